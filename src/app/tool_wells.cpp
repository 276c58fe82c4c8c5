/*
 * Maps a well index to the settings a press leaves behind, starting from the arrow's defaults so
 * that each case sets only what differs.
 */
#include "app/tool_wells.h"

namespace vextal::app {

WellPress well_press(int64_t index) {
  WellPress p;
  switch (index) {
    case 0:
      p.zoom = 0.82;
      break;
    case 1:
      p.zoom = 1.05;
      break;
    case 2:
      p.Qhand = true;
      p.highlighted = 2;
      break;
    case 3:
      p.Qzonly = true;
      p.highlighted = 3;
      break;
    default:
      break;
  }
  return p;
}

}  // namespace vextal::app
