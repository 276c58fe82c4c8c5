#pragma once
// The five tool wells at the foot of the left panel: 0 zoom out, 1 zoom in, 2 pan, 3 rotation
// about the viewing axis, 4 the arrow. The well of the tool in force shows its highlighted
// picture.

#include <cstdint>

namespace vextal::app {

inline constexpr int64_t kToolWells = 5;
inline constexpr int64_t kArrowWell = 4;

struct WellPress {
  bool Qhand = false;   ///< pan: canvas drags move the drawing
  bool Qzonly = false;  ///< canvas drags rotate about the z axis only
  /// The magnification is multiplied by this (0.82 zooms out, 1.05 in, 1 leaves it).
  double zoom = 1;
  /// The well that stays highlighted once the press is done; a zoom well is highlighted only
  /// while its step is drawn, and the arrow after it.
  int64_t highlighted = kArrowWell;
};

/// What a press on well `index` does. Every press ends pan and z-rotation first; an index
/// outside 0..4 chooses the arrow.
WellPress well_press(int64_t index);

}  // namespace vextal::app
