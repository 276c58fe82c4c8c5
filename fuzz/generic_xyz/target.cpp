// The generic XYZ reader at both line ends it is given: an accepted read holds at least one atom
// and stays within the capacity.

#include <string_view>

#include "io/xyz_readers.h"
#include "support/entry.h"

namespace vextal::fuzz {

void one_input(std::string_view data) {
  for (std::string_view eol : {"\n", "\r"}) {
    const io::GenericXyzResult r = io::read_generic_xyz(data, eol, 8000);
    if (r.ok)
      check(!r.atoms.empty() && r.atoms.size() <= 8000, "generic XYZ atom count");
    else
      check(!r.message.empty(), "generic XYZ refused without a message");
  }
}

}  // namespace vextal::fuzz
