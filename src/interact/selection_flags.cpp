/*
 * Answers the small questions the selection commands share about field text, atom numbers,
 * selected and hidden flags, hydrogens and distances. The two update functions recompute their
 * flag from the per-atom table on every call, so they give the right value only after the last
 * write to that table.
 */
#include "interact/selection_flags.h"

#include <algorithm>

#include "base/convert.h"
#include "base/numeric.h"
#include "base/text.h"
#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::interact {

int64_t field_number(std::string_view text) { return base::itrunc(base::val(text)); }

std::string atom_number_refusal(std::string_view field, int64_t value, int64_t natoms) {
  if (value >= 1 && value <= natoms) return {};
  // With natoms 0 the range would read "from 1 to 0", so an empty molecule gets its own sentence.
  if (natoms < 1) return std::string(field) + " must name an atom, but the molecule has none.";
  return std::string(field) + " must be an atom number from 1 to " + base::str(natoms) + ".";
}

int64_t count_selected(const core::Globals& g) {
  // Capping at the table's upper bound makes atoms beyond a short selection table count as
  // unselected instead of being read out of range.
  const int64_t last = std::min(g.natoms, g.selected.ubound());
  int64_t n = 0;
  for (int64_t i = 1; i <= last; ++i)
    if (g.selected[i]) ++n;
  return n;
}

bool update_Qselected(core::Globals& g) {
  g.Qselected = count_selected(g) > 0;
  return g.Qselected;
}

bool is_hidden(const core::MainWindowState& w, int64_t i) {
  return i >= 0 && i <= w.Qhide.ubound() && w.Qhide[i];
}

bool any_hidden(const core::Globals& g, const core::MainWindowState& w) {
  for (int64_t i = 1; i <= g.natoms; ++i)
    if (is_hidden(w, i)) return true;
  return false;
}

bool update_Qhidden(const core::Globals& g, core::MainWindowState& w) {
  w.Qhidden = any_hidden(g, w);
  return w.Qhidden;
}

bool is_hydrogen(std::string_view symbol) { return base::equals_nocase(base::Trim(symbol), "H"); }

double distance2(const core::Globals& g, int64_t i, int64_t j) {
  const double dx = g.x[i] - g.x[j], dy = g.y[i] - g.y[j], dz = g.z[i] - g.z[j];
  return dx * dx + dy * dy + dz * dz;
}

}  // namespace vextal::interact
