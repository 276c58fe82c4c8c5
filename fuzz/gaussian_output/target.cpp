// The Gaussian output reader in its read modes, and what an accepted read puts into the
// molecule of an opened window: the atoms it takes stay within the capacity.

#include <string_view>

#include "jobs/gaussian_output.h"
#include "jobs/gaussian_output_apply.h"
#include "support/molecule_check.h"

namespace vextal::fuzz {

void one_input(std::string_view data) {
  (void)jobs::fuzz_gaussian_output(data);
  jobs::GaussianReadOptions o;
  const jobs::GaussianOutput r = jobs::read_gaussian_output(data, o);
  if (r.failure) return;
  test::Molecule m = earlier_molecule();
  jobs::apply_gaussian_output(m.g, m.w, r, o.mode);
  check(m.g.natoms >= 0 && m.g.natoms <= m.g.maxatoms, "Gaussian output atom count out of range");
}

}  // namespace vextal::fuzz
