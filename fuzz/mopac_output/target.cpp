// The MOPAC output reader in both of its Cartesian modes: what it reads stays consistent.

#include <string_view>

#include "jobs/mopac_output_read.h"
#include "support/molecule_check.h"

namespace vextal::fuzz {

void one_input(std::string_view data) {
  for (bool every_line : {false, true}) {
    const jobs::MopacOutput r = jobs::read_mopac_output(data, every_line);
    check(r.natoms >= 0, "negative atom count");
    if (!r.refusal.empty()) {
      check(r.natoms == 0, "refused output gives atoms");
      continue;
    }
    // As the window takes it: some geometry, within the capacity.
    core::Globals g = earlier_molecule().g;
    if (r.natoms == 0 || r.natoms > g.maxatoms) continue;
    jobs::apply_mopac_output(g, r);
    check_read_molecule(g, r.Qxyz ? Internals::derived : Internals::read);
  }
}

}  // namespace vextal::fuzz
