#include "interact/selection_residue.h"

#include <algorithm>

#include "base/convert.h"
#include "base/numeric.h"
#include "base/text.h"
#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::interact {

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
  const int64_t m = base::itrunc(std::min(base::val(n1_text) + 10, static_cast<double>(top)));
  out.field_text = base::str(m);

  // Every inset table has the same bound; places 1..capacity hold atoms.
  const int64_t capacity = std::min(
      {g.mgx.ubound(), g.mgy.ubound(), g.mgz.ubound(), g.mgatom.ubound(), g.mglabel.ubound()});
  std::string label;
  int64_t p = 0;
  for (int64_t k = 1; k <= g.natoms; ++k) {
    const std::string& s = g.residuename[k];
    if (residue_label_number(s) != m) continue;
    label = residue_label_name(s) + base::str(m);
    if (p >= capacity) {
      out.truncated = true;
      continue;
    }
    ++p;
    g.mgx[p] = g.x[k];
    g.mgy[p] = g.y[k];
    g.mgz[p] = g.z[k];
    g.mgatom[p] = g.atom[k];
    g.mglabel[p] = residue_label_atom(s);
  }
  g.nresidueatoms = p;
  w.Qshowonthefly = true;
  w.gtext[1] = label;
  out.draw_residue = true;
  return out;
}

}  // namespace vextal::interact
