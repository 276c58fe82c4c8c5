#include "protein/backbone.h"

#include <string>

#include "base/text.h"
#include "core/globals.h"

namespace vextal::protein {

bool is_hidden_backbone(std::string_view label) {
  for (const std::string_view pattern : {"(N)", "(C)", "(O)", "(HN)", "(HA)"})
    if (base::find_nocase(label, pattern) != std::string::npos) return true;
  return false;
}

std::vector<int64_t> hidden_backbone_atoms(const core::Globals& g) {
  std::vector<int64_t> atoms;
  for (int64_t i = 1; i <= g.natoms && i <= g.residuename.ubound(); ++i)
    if (is_hidden_backbone(g.residuename[i])) atoms.push_back(i);
  return atoms;
}

}  // namespace vextal::protein
