#pragma once
// The main window after a size change: the left panel spreads or compresses vertically with
// the text area's top (ratio top / 454, 454 being its top at the design size 729 x 579), and
// the molecule canvas fills the room beside the panel and above the text area, or, with no
// molecule on show, keeps its place and shows the splash picture.
//
// Event_Resized: plan = resize_plan(w, input); apply plan.edits in order; if plan.paint_splash,
// draw splash2's kSplashSource stretched onto (0, 0, plan.splash_width, plan.splash_height) of
// Canvas1. Event_Resizing: the same splash drawing onto Canvas1's current size, nothing moved.
// Event_MouseMove: mark_data_on_mouse_move(g, w).

#include <cstdint>
#include <span>

#include "app/lifecycle_edits.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::app {

/// TextField's top at the design size; the panel's design tops hold at this top.
inline constexpr int64_t kDesignTextTop = 454;
/// The text area follows the window's bottom edge: its top is the window's height less this.
inline constexpr int64_t kTextBelowBottom = 125;

/// The part of splash2 drawn whole into the canvas (pixels).
struct SplashSource {
  int64_t width = 2100, height = 1500;
};
inline constexpr SplashSource kSplashSource{};

/// One control the panel rescaling moves, in the order it moves them.
struct PanelRow {
  const char* control;
  int64_t index;  ///< tool-well index 0..4, or -1 for a control outside an array
  ControlProperty property;
  int64_t design;  ///< the value at ratio 1 (before the offset)
  int64_t offset;  ///< added after scaling: the palette ends just above the tool wells
};
std::span<const PanelRow> panel_rows();

struct ResizeInput {
  int64_t window_width = 729, window_height = 579;
  int64_t textarea_top = kDesignTextTop;            ///< TextField's current top
  int64_t canvas_width = 550, canvas_height = 450;  ///< Canvas1's current size
};

struct ResizePlan {
  /// Panel tops (and the group box height), then, with a molecule on show, Timer1 repeating and
  /// Canvas1's left, width and height.
  WindowEdits edits;
  bool paint_splash = false;
  int64_t splash_width = 0, splash_height = 0;  ///< the canvas size the splash is stretched to
};

struct CanvasPlace {
  int64_t left = 0, width = 0, height = 0;
};
/// Canvas1 beside the panel (left 171, height the window's less 127), or over the whole window
/// with the maximum canvas area on (Qmaxcanvas); its top does not change. Width and height
/// never go below 0.
CanvasPlace canvas_place(int64_t window_width, int64_t window_height, bool Qmaxcanvas);

/// Event_Resized's values: each panel row gets design x ratio (+ offset) truncated toward zero,
/// with ratio = textarea_top / 454 (nothing bounds it; a short window packs the controls and
/// may overlap them, a height never goes below 0). With w.Qdata and not w.Qabout the canvas goes
/// to left 171, height window - 127 (w.Qmaxcanvas: left 0, the whole height), width window -
/// left, never below 0, and w.nresolution is 24; otherwise the splash is painted at the
/// canvas's current size. w.irefresh is 0 either way.
ResizePlan resize_plan(core::MainWindowState& w, const ResizeInput& in);

/// The window's mouse-move: a molecule with atoms counts as on show (Qdata only ever rises).
void mark_data_on_mouse_move(const core::Globals& g, core::MainWindowState& w);

}  // namespace vextal::app
