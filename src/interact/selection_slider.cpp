/*
 * Lets the symmetry slider and its level box double as a dihedral control while Qset_dihedral is
 * on. A click steps to the next mark and a drag takes the slider's value; both write the angle of
 * atom iscan, rebuild the Cartesian coordinates and return what the window has to show. Both first
 * check the selection, and when it no longer fits they end the tool and hand back the saved slider
 * state.
 */
#include "interact/selection_slider.h"

#include <algorithm>

#include "base/convert.h"
#include "core/geometry_internal.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "interact/selection_flags.h"

namespace vextal::interact {

namespace {

// The tool works on two or four selected atoms; any other count ends it.
bool dihedral_selection(const core::Globals& g) {
  const int64_t n = count_selected(g);
  return g.natoms >= 1 && (n == 2 || n == 4);
}

// Atom iscan's dihedral becomes `degrees` and the Cartesian coordinates follow. An iscan that
// names no atom changes nothing.
void set_scan_dihedral(core::Globals& g, const core::MainWindowState& w, int64_t degrees,
                       SliderOutcome& out) {
  if (w.iscan == 0) return;
  if (std::string r = atom_number_refusal("The dihedral tool's atom", w.iscan, g.natoms);
      !r.empty()) {
    out.message = std::move(r);
    return;
  }
  // The angle has to be stored first, since internal_to_xyz builds the coordinates from g. If that
  // fails, its message is passed on and neither a deck rewrite nor a drawing is asked for.
  g.t4321[w.iscan] = static_cast<double>(degrees);
  const core::InternalToXyzResult made = core::internal_to_xyz(g);
  out.message = made.message;
  if (!made.ok) return;
  out.rewrite_deck = true;
  out.draw_creation = true;
}

}  // namespace

int64_t next_dihedral_mark(int64_t v) {
  // From 311 on, the step would reach 360 or more, so it wraps to -360, the same angle as 360.
  if (v >= 311) return -360;
  int64_t t = v + 20;
  const int64_t r = t % 30;
  // Rounds up to a multiple of 30. 45 gives 65, remainder 5, then 90. For negative values the
  // remainder is negative and subtracting it also moves up: -60 gives -40, remainder -10, then
  // -30.
  if (r > 0) t += 30 - r;
  if (r < 0) t -= r;
  return std::max<int64_t>(t, -360);
}

std::string SymLevel_Open(int64_t slider_value) { return base::str(slider_value + 1); }

std::optional<SliderOutcome::Restore> end_dihedral_tool(core::Globals& g,
                                                        core::MainWindowState& w) {
  w.Qset_dihedral = false;
  g.Qlock_first_three = false;
  w.iscan = 0;
  // The saved state is handed back once: the flag is cleared below, so a second call returns
  // nothing and cannot overwrite later slider settings.
  if (!w.Qslider_borrowed) return std::nullopt;
  w.Qslider_borrowed = false;
  return SliderOutcome::Restore{w.statictext3_save, w.sym_slider_max_save, w.sym_level_save,
                                w.sym_slider_value_save};
}

SliderOutcome SymLevel_MouseDown(core::Globals& g, core::MainWindowState& w, int64_t slider_value) {
  SliderOutcome out;
  // Outside the tool dihedral_role is left unset and nothing changes.
  if (!w.Qset_dihedral) return out;
  out.dihedral_role = true;
  if (!dihedral_selection(g)) {
    out.restore = end_dihedral_tool(g, w);
    return out;
  }
  const int64_t next = next_dihedral_mark(slider_value);
  out.slider_value = next;
  out.box_text = next == 0 ? std::string("0.0") : base::format(static_cast<double>(next), "-###0");
  set_scan_dihedral(g, w, next, out);
  // A click is one step of the molecule's geometry, so it can be undone.
  out.push_undo = out.rewrite_deck;
  return out;
}

SliderOutcome sym_slider_ValueChanged(core::Globals& g, core::MainWindowState& w, int64_t value,
                                      bool gaussian_mode) {
  SliderOutcome out;
  if (w.Qbelay || gaussian_mode || !w.Qset_dihedral) return out;
  out.dihedral_role = true;
  if (!dihedral_selection(g)) {
    out.restore = end_dihedral_tool(g, w);
    return out;
  }
  out.dihedral_range = true;
  out.box_text = base::format(static_cast<double>(value), "-###0");
  // Unlike a click, a value change asks for no undo copy.
  set_scan_dihedral(g, w, value, out);
  return out;
}

}  // namespace vextal::interact
