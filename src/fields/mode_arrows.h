#pragma once
// The arrow of one atom's displacement in the mode on display: (2t + 1)^2 one-pixel copies at
// canvas size, or on a four-times picture copies 1 or 4 pixels apart with a 2 or 4 pixel pen,
// with the display threshold, the minimum length and the head carried into the larger picture.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace vextal::core {
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::fields {

/// The pen (width and height) and the offsets of the copies along each axis, for thickness t.
/// No offsets for a negative t.
struct ModeArrowPlan {
  int64_t pen = 1;
  std::vector<int64_t> offsets;
};
ModeArrowPlan mode_arrow_plan(int64_t t, bool high_resolution);

/// The settings one arrow reads, and what tells the two resolutions apart.
struct ModeArrowSettings {
  int64_t karrowlength = 0, karrowwidth = 0;
  double rmodelength = 0;
  int64_t kthreshold = 0, min_mode_length = 0;
  /// 1 at canvas size; 4 (threshold and minimum) and 3 (head) on a four-times picture.
  int64_t scale = 1, head_scale = 1;
};
ModeArrowSettings mode_arrow_settings(const core::MainWindowState& w, bool high_resolution);

/// (2 sqrt(mass) + 1) / 3 under mass weighting, else 1.
double mode_mass_factor(bool weighted, double mass);

/// The projected vector (pixels, y down) passes the display test: its squared length is above
/// the threshold.
bool mode_arrow_shown(double mgx, double mgy, const ModeArrowSettings& s);

/// One copy, shifted by (ox, oy), of the arrow from the atom at (x, y) along (mgx, mgy): the
/// shaft and the head (tip first; none when the shaft has no length).
struct ModeArrowCopy {
  int64_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::optional<std::array<int64_t, 6>> head;
  bool operator==(const ModeArrowCopy&) const = default;
};
ModeArrowCopy mode_arrow_copy(int64_t x, int64_t y, double mgx, double mgy, double mass_factor,
                              const ModeArrowSettings& s, int64_t ox, int64_t oy);

}  // namespace vextal::fields
