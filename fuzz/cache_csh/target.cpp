// The Cache structure-file reader.

#include <string_view>

#include "jobs/cache_read.h"
#include "support/molecule_check.h"

namespace vextal::fuzz {

void one_input(std::string_view data) {
  const jobs::CacheRead r = jobs::read_cache_csh(data);
  if (!r.refusal.empty()) check(r.atoms.empty(), "refused Cache file gives atoms");
  // As the window takes it: a structure file with atoms, within the capacity.
  core::Globals g = earlier_molecule().g;
  if (r.kind != 0 || !r.refusal.empty() || r.atoms.empty() ||
      static_cast<int64_t>(r.atoms.size()) > g.maxatoms)
    return;
  jobs::apply_cache_atoms(g, r);
  check_read_molecule(g);
}

}  // namespace vextal::fuzz
