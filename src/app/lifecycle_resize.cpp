/*
 * Works out what a change of window size does to the panel and the canvas, as a list of edits and
 * a few state changes, without touching a control itself. Panel rows are scaled by the text area's
 * top; then the state decides between placing the canvas and asking for the splash. The mouse-move
 * handler raises the flag that this decision reads, so a molecule's arrival affects the next plan.
 */
#include "app/lifecycle_resize.h"

#include <algorithm>
#include <optional>

#include "base/numeric.h"
#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::app {

namespace {

using P = ControlProperty;

// Design tops where they differ from the layout records (GroupBox1, rotate_button,
// select_button, resetrot) are the panel's resize tops: it settles on them after a resize.
constexpr PanelRow kRows[] = {
    {"sym_slider", -1, P::Top, 29, 0},
    {"SymLevel", -1, P::Top, 45, 0},
    {"StaticText3", -1, P::Top, 47, 0},
    {"StaticText4", -1, P::Top, 68, 0},
    {"StaticText5", -1, P::Top, 86, 0},
    {"StaticText6", -1, P::Top, 104, 0},
    {"xrot", -1, P::Top, 68, 0},
    {"yrot", -1, P::Top, 86, 0},
    {"zrot", -1, P::Top, 105, 0},
    {"GroupBox1", -1, P::Top, 122, 0},
    {"rotate_button", -1, P::Top, 123, 0},
    {"select_button", -1, P::Top, 145, 0},
    {"GroupBox1", -1, P::Height, 46, 0},
    {"resetrot", -1, P::Top, 125, 0},
    {"reset_selected_button", -1, P::Top, 146, 0},
    {"MethodMenu", -1, P::Top, 171, 0},
    {"HamiltonianMenu", -1, P::Top, 192, 0},
    {"SystemMenu", -1, P::Top, 213, 0},
    {"OptionMenu1", -1, P::Top, 235, 0},
    {"OptionMenu2", -1, P::Top, 257, 0},
    {"StaticText10", -1, P::Top, 172, 0},
    {"StaticText11", -1, P::Top, 193, 0},
    {"StaticText12", -1, P::Top, 214, 0},
    {"StaticText13", -1, P::Top, 282, 0},
    {"StaticText14", -1, P::Top, 303, 0},
    {"StaticText15", -1, P::Top, 324, 0},
    {"StaticText16", -1, P::Top, 345, 0},
    {"EditField1", -1, P::Top, 280, 0},
    {"EditField2", -1, P::Top, 301, 0},
    {"EditField3", -1, P::Top, 322, 0},
    {"EditField4", -1, P::Top, 343, 0},
    {"creation_canvas", -1, P::Top, 421, -241},
    {"clear_exclusions", -1, P::Top, 368, 0},
    {"ProgressBar1", -1, P::Top, 368, 0},
    {"StaticText8", -1, P::Top, 385, 0},
    {"StaticText9", -1, P::Top, 385, 0},
    {"statictexthof", -1, P::Top, 385, 0},
    {"Cycle", -1, P::Top, 399, 0},
    {"Gradient", -1, P::Top, 399, 0},
    {"hof", -1, P::Top, 399, 0},
    {"imagewellset", 0, P::Top, 421, 0},
    {"imagewellset", 1, P::Top, 421, 0},
    {"imagewellset", 2, P::Top, 421, 0},
    {"imagewellset", 3, P::Top, 421, 0},
    {"imagewellset", 4, P::Top, 421, 0},
};

constexpr int64_t kPanelWidth = 171;  // the canvas starts where the fifth tool well ends
// At the design height of 579 this leaves the canvas 452.
constexpr int64_t kBelowCanvas = 127;

}  // namespace

// The span views the constant table that `resize_plan` walks, so it stays valid for the whole run.
std::span<const PanelRow> panel_rows() { return kRows; }

// For a 729 x 579 window this gives left 171, width 558 and height 452, or 0, 729 and 579 with
// `Qmaxcanvas`. A window narrower than the panel gets width 0.
CanvasPlace canvas_place(int64_t window_width, int64_t window_height, bool Qmaxcanvas) {
  CanvasPlace c;
  c.left = Qmaxcanvas ? 0 : kPanelWidth;
  c.width = std::max<int64_t>(window_width - c.left, 0);
  c.height = std::max<int64_t>(Qmaxcanvas ? window_height : window_height - kBelowCanvas, 0);
  return c;
}

// Reads the flags in `w` and also writes to it, so a call is more than a query. Rows go into the
// plan in table order, ahead of the canvas edits.
ResizePlan resize_plan(core::MainWindowState& w, const ResizeInput& in) {
  ResizePlan plan;
  // Both sides are converted first, as an integer division would drop the fraction. A text top of
  // 554 gives about 1.22, which takes `xrot` from 68 to 82.98, cut to 82.
  const double ratio = static_cast<double>(in.textarea_top) / static_cast<double>(kDesignTextTop);
  for (const PanelRow& row : kRows) {
    int64_t v =
        base::itrunc(static_cast<double>(row.design) * ratio + static_cast<double>(row.offset));
    // A negative height is no size; a window shorter than the text area's strip flattens the
    // group box instead.
    if (row.property == P::Height) v = std::max<int64_t>(v, 0);
    // The table marks a control outside an array with -1; the edit list takes an absent index for
    // that, while tool wells pass 0 to 4.
    const std::optional<int64_t> index =
        row.index < 0 ? std::nullopt : std::optional<int64_t>(row.index);
    plan.edits.set(row.control, row.property, v, index);
  }

  // The canvas is not moved in this branch, so the size that came in is still the one to stretch
  // the splash to.
  if (w.Qabout || !w.Qdata) {
    plan.paint_splash = true;
    plan.splash_width = in.canvas_width;
    plan.splash_height = in.canvas_height;
  } else {
    w.nresolution = 24;
    plan.edits.set("Timer1", P::TimerMode, 2);
    const CanvasPlace c = canvas_place(in.window_width, in.window_height, w.Qmaxcanvas);
    plan.edits.set("Canvas1", P::Left, c.left);
    plan.edits.set("Canvas1", P::Width, c.width);
    plan.edits.set("Canvas1", P::Height, c.height);
  }
  w.irefresh = 0;
  return plan;
}

// Sets the flag and never clears it: with no atoms the earlier value stands.
void mark_data_on_mouse_move(const core::Globals& g, core::MainWindowState& w) {
  if (g.natoms > 0) w.Qdata = true;
}

}  // namespace vextal::app
