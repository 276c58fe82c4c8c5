/*
 * Reads residue labels by character position and uses them to fill the inset with one residue. The
 * step makes two passes over the atoms, first for the highest residue number, then for the atoms
 * carrying the chosen one, and copies those into the inset arrays after these have been made large
 * enough.
 */
#include "interact/selection_residue.h"

#include <algorithm>
#include <vector>

#include "base/convert.h"
#include "base/numeric.h"
#include "base/text.h"
#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::interact {

namespace {

// Only ever grows the array, so slots past nresidueatoms can hold an earlier, larger residue.
template <typename T>
void hold(base::Array<T>& a, int64_t n) {
  if (a.ubound() < n) a.redim(n);
}

}  // namespace

int64_t residue_label_number(std::string_view label) {
  return base::itrunc(base::val(base::Mid(label, 4)));
}

std::string residue_label_name(std::string_view label) { return base::Left(label, 3); }

std::string residue_label_atom(std::string_view label) {
  return base::Replace(base::NthField(label, "(", 2), ")", "");
}

ResidueStepOutcome n3_input_MouseEnter(core::Globals& g, core::MainWindowState& w,
                                       std::string_view n1_text) {
  ResidueStepOutcome out;
  if (!w.Qprotein_mode) return out;
  out.acted = true;

  int64_t top = 0;
  for (int64_t i = 1; i <= g.natoms; ++i)
    top = std::max(top, residue_label_number(g.residuename[i]));
  // With n1 = 85 and a highest number of 92, m is 92, not 95. top starts at 0, so labels without a
  // number give m = 0 at most.
  const int64_t m = base::itrunc(std::min(base::val(n1_text) + 10, static_cast<double>(top)));
  out.field_text = base::str(m);

  std::vector<int64_t> atoms;
  std::string label;
  for (int64_t k = 1; k <= g.natoms; ++k) {
    const std::string& s = g.residuename[k];
    // Only the number is compared; the residue name plays no part in the match.
    if (residue_label_number(s) != m) continue;
    label = residue_label_name(s) + base::str(m);
    atoms.push_back(k);
  }
  // The inset tables grow to the residue; every place names its molecule atom.
  const auto count = static_cast<int64_t>(atoms.size());
  for (auto* a : {&g.mgx, &g.mgy, &g.mgz}) hold(*a, count);
  hold(g.mgatom, count);
  hold(g.mglabel, count);
  hold(g.mgn, count);
  int64_t p = 0;
  for (const int64_t k : atoms) {
    ++p;
    g.mgx[p] = g.x[k];
    g.mgy[p] = g.y[k];
    g.mgz[p] = g.z[k];
    g.mgatom[p] = g.atom[k];
    g.mglabel[p] = residue_label_atom(g.residuename[k]);
    // The link back from an inset place to its atom, which slot_atom needs to turn a pick into a
    // molecule atom.
    g.mgn[p] = k;
  }
  g.nresidueatoms = p;
  w.Qshowonthefly = true;
  w.gtext[1] = label;
  out.draw_residue = true;
  return out;
}

}  // namespace vextal::interact
