#include "protein/auto_extraction_cleanup.h"

#include <vector>

#include "core/globals.h"
#include "edit/cleanup_remove.h"
#include "protein/auto_extraction.h"

namespace vextal::protein {

namespace {

constexpr double kOnTop = 0.1;  // square Angstrom

// The selection of 1..natoms becomes the atoms on top of an earlier one; returns how many.
int64_t select_coincident(core::Globals& g) {
  const std::vector<bool> marks = edit::mark_coincident_atoms(g, kOnTop);
  int64_t n = 0;
  for (int64_t i = 1; i <= g.natoms; ++i) {
    g.selected[i] = marks[static_cast<size_t>(i)];
    n += g.selected[i] ? 1 : 0;
  }
  g.Qselected = n > 0;
  return n;
}

void store_atoms(core::Globals& g, int64_t from, const std::vector<AutoAtom>& atoms) {
  for (const AutoAtom& a : atoms) {
    const int64_t i = ++from;
    g.atom[i] = a.symbol;
    g.residuename[i] = a.label;
    g.x[i] = a.x;
    g.y[i] = a.y;
    g.z[i] = a.z;
    g.atomcharge[i] = a.charge;
  }
}

}  // namespace

void store_auto_model(core::Globals& g, const AutoModel& m) {
  g.natoms = 0;
  store_atoms(g, 0, m.atoms);
  g.natoms = static_cast<int64_t>(m.atoms.size());
  g.natoms_total = 0;
  if (!m.cutoffs.add_carbonyls) return;
  store_atoms(g, g.natoms, m.carbonyl_atoms);
  g.natoms_normal = g.natoms;
  g.natoms_total = g.natoms + static_cast<int64_t>(m.carbonyl_atoms.size());
}

CoincidentAtoms clean_up_coincident_atoms(core::Globals& g, core::MainWindowState& w) {
  CoincidentAtoms out;
  out.marked = select_coincident(g);
  if (out.marked == 0) return out;
  out.removed = edit::remove_identical_atoms(g, w);
  out.coincident_atoms_remain = select_coincident(g) > 0;
  if (out.coincident_atoms_remain) out.message = std::string(kAtomsOnAtoms);
  return out;
}

}  // namespace vextal::protein
