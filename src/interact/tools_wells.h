#pragma once
// The five tool wells at the foot of the left panel: 0 zoom out, 1 zoom in, 2 hand (pan), 3
// rotation about the screen's z axis, 4 the arrow (the canvas's ordinary behaviour). The well
// of the tool in force shows its highlighted picture.

#include <cstdint>
#include <string>

namespace vextal::core {
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::interact {

inline constexpr int64_t kWellCount = 5;
inline constexpr int64_t kArrowWellIndex = 4;
inline constexpr double kZoomOutFactor = 0.82;
inline constexpr double kZoomInFactor = 1.05;

/// What the window does after a press, in this order: give every well its plain picture and
/// repaint the five at once; give well `highlight` its highlighted picture and repaint it; for a
/// zoom, repaint the arrow well, redraw with drawmol_fast, then give the arrow well its
/// highlighted picture and the zoom well its plain one back; last, draw `readout` straight onto
/// Canvas1 with its left end at readout_x and its baseline at readout_y, in the canvas's
/// default text settings. The handler then answers false.
struct WellOutcome {
  int64_t highlight = kArrowWellIndex;
  bool zoom = false;
  std::string readout;
  int64_t readout_x = 20, readout_y = 0;
};

/// imagewellset_MouseDown on well `index` of window w whose canvas is canvas_height pixels high:
/// ends the hand and z-rotation tools, then starts the pressed well's tool, or multiplies
/// image_magnification by 0.82 (zoom out) or 1.05 (zoom in), with no bound. The molecule's
/// coordinates are not touched: the renderers fit the drawing to the molecule's extent, so
/// moving its centroid would only put the deck text out of step. An index outside 0..4 leaves
/// the arrow tool.
WellOutcome imagewellset_MouseDown(core::MainWindowState& w, int64_t index, int64_t canvas_height);

/// "mag = " and the magnification in the short form of a number.
std::string magnification_readout(double magnification);

}  // namespace vextal::interact
