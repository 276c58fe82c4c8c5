// The MOPAC output reader in both of its Cartesian modes: what it reads stays consistent.

#include <string_view>

#include "jobs/mopac_output_read.h"
#include "support/entry.h"

namespace vextal::fuzz {

void one_input(std::string_view data) {
  for (bool every_line : {false, true}) {
    const jobs::MopacOutput r = jobs::read_mopac_output(data, every_line);
    check(r.natoms >= 0, "negative atom count");
  }
}

}  // namespace vextal::fuzz
