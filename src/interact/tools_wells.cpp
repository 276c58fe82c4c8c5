/*
 * Applies a press on a tool well to the window state and returns what the window must repaint and
 * draw.
 */
#include "interact/tools_wells.h"

#include "base/convert.h"
#include "core/main_window_state.h"

namespace vextal::interact {

std::string magnification_readout(double magnification) {
  return "mag = " + base::str(magnification);
}

WellOutcome imagewellset_MouseDown(core::MainWindowState& w, int64_t index, int64_t canvas_height) {
  WellOutcome out;
  w.Qhand = false;
  w.Qzonly = false;
  switch (index) {
    case 0:
    case 1:
      out.highlight = index;
      out.zoom = true;
      // The factors are not inverses: out and then in leaves 0.82 * 1.05 = 0.861 of the start.
      w.image_magnification *= index == 0 ? kZoomOutFactor : kZoomInFactor;
      break;
    case 2:
      out.highlight = 2;
      w.Qhand = true;
      break;
    case 3:
      out.highlight = 3;
      w.Qzonly = true;
      break;
    default:
      out.highlight = kArrowWellIndex;
      break;
  }
  // Read after the switch, so it shows the new magnification.
  out.readout = magnification_readout(w.image_magnification);
  out.readout_y = canvas_height - 40;
  return out;
}

}  // namespace vextal::interact
