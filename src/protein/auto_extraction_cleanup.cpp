#include "protein/auto_extraction_cleanup.h"

#include <algorithm>
#include <vector>

#include "core/globals.h"
#include "edit/cleanup_remove.h"
#include "protein/auto_extraction.h"

namespace vextal::protein {

namespace {

constexpr double kOnTop = 0.1;  // square Angstrom

// The selection of 1..natoms becomes the marked atoms; returns how many.
int64_t select_marked(core::Globals& g, const std::vector<bool>& marks) {
  int64_t n = 0;
  for (int64_t i = 1; i <= g.natoms; ++i) {
    g.selected[i] = marks[static_cast<size_t>(i)];
    n += g.selected[i] ? 1 : 0;
  }
  g.Qselected = n > 0;
  return n;
}

// The search again after the copies went: of the pairs on top of each other, those whose two
// atoms both stayed, under the atoms' new numbers.
std::vector<bool> marks_after_removal(const edit::NearAtoms& near) {
  std::vector<int64_t> number(near.identical.size(), 0);
  int64_t kept = 0;
  for (size_t i = 1; i < number.size(); ++i)
    if (!near.identical[i]) number[i] = ++kept;
  std::vector<bool> marks(static_cast<size_t>(kept) + 1, false);
  for (const auto& [i, j] : near.pairs) {
    const int64_t a = number[static_cast<size_t>(i)], b = number[static_cast<size_t>(j)];
    if (a > 0 && b > 0) marks[static_cast<size_t>(b)] = true;
  }
  return marks;
}

}  // namespace

void store_auto_atoms(core::Globals& g, int64_t from, const std::vector<AutoAtom>& atoms) {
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

void store_auto_carbonyls(core::Globals& g, const AutoModel& m) {
  g.natoms_total = 0;
  if (!m.cutoffs.add_carbonyls) return;
  store_auto_atoms(g, g.natoms, m.carbonyl_atoms);
  g.natoms_normal = g.natoms;
  g.natoms_total = g.natoms + static_cast<int64_t>(m.carbonyl_atoms.size());
}

void store_auto_model(core::Globals& g, const AutoModel& m) {
  g.natoms = 0;
  store_auto_atoms(g, 0, m.atoms);
  g.natoms = static_cast<int64_t>(m.atoms.size());
  store_auto_carbonyls(g, m);
}

CoincidentAtoms clean_up_coincident_atoms(core::Globals& g, core::MainWindowState& w) {
  CoincidentAtoms out;
  // A heap of atoms all near each other would make the pairs too many to keep: then the
  // search runs again instead.
  const edit::NearAtoms near =
      edit::near_atoms(g, kOnTop, 8 * static_cast<size_t>(std::max<int64_t>(g.natoms, 0)) + 1024);
  out.marked = select_marked(g, near.coincident);
  if (out.marked == 0) return out;
  out.removed = edit::remove_identical_atoms(g, w, near.identical);
  const std::vector<bool> again =
      near.pairs_complete ? marks_after_removal(near) : edit::mark_coincident_atoms(g, kOnTop);
  out.coincident_atoms_remain = select_marked(g, again) > 0;
  if (out.coincident_atoms_remain) out.message = std::string(kAtomsOnAtoms);
  return out;
}

}  // namespace vextal::protein
