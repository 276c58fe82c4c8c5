// The Siesta coordinate reader: an accepted read holds at least one atom within the capacity.

#include <string_view>

#include "io/xyz_readers.h"
#include "support/entry.h"

namespace vextal::fuzz {

void one_input(std::string_view data) {
  for (std::string_view eol : {"\n", "\r"}) {
    const io::SiestaXyzResult r = io::read_siesta_xyz(data, eol, 8000);
    if (r.ok) check(!r.atoms.empty() && r.atoms.size() <= 8000, "Siesta atom count");
  }
}

}  // namespace vextal::fuzz
