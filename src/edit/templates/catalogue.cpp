/*
 * Finds a built-in molecule by name and copies its atoms over the current molecule. Selection,
 * valence codes and pi marks are wiped before the lookup, so an unknown name still loses those
 * marks while natoms and the coordinates stay.
 */
#include <algorithm>
#include <string>

#include "base/text.h"
#include "core/globals.h"
#include "edit/templates/template.h"

namespace vextal::edit::templates {

const Template* find_template(std::string_view name) {
  // Families are searched in this order and the first match wins, so a name repeated later would
  // never be reached.
  for (const auto& family : {small_molecules(), polyenes(), porphyrins(), tetraphenyl_porphyrin(),
                             retinals(), peridinin()})
    for (const Template& t : family)
      if (base::equals_nocase(name, t.name)) return &t;
  return nullptr;
}

bool load_molecules(core::Globals& g, std::string_view name) {
  const int64_t capacity = std::min(
      {g.maxatoms, g.selected.ubound(), g.atom_valence.ubound(), g.verivu_pi_atoms.ubound()});
  for (int64_t i = 1; i <= capacity; ++i) {
    g.selected[i] = false;
    g.atom_valence[i].clear();
    g.verivu_pi_atoms[i] = false;
  }
  g.Qselected = false;
  const Template* t = find_template(name);
  if (t == nullptr) return false;
  g.natoms = static_cast<int64_t>(t->atoms.size());
  // Globals counts atoms from 1, the template span from 0.
  for (int64_t i = 1; i <= g.natoms; ++i) {
    const TemplateAtom& a = t->atoms[static_cast<size_t>(i - 1)];
    g.atom[i] = std::string(a.symbol);
    g.x[i] = a.x;
    g.y[i] = a.y;
    g.z[i] = a.z;
    g.atomcharge[i] = 0;
    g.residuename[i].clear();
  }
  // A template never shows the charges of the molecule before it.
  g.Qcharges = false;
  return true;
}

}  // namespace vextal::edit::templates
