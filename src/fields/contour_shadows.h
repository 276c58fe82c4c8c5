#pragma once
// The shadow settings of the orbital contour plots: switching shadows on installs the working
// values, and the step items shift, thicken and darken them. Every caption names the value the
// next use of its item gives.

#include <cstdint>

#include "app/lifecycle_edits.h"

namespace vextal::core {
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::fields {

/// Shadows switched on: shift 8 both ways, width 2, grey 200, and the six step captions.
app::WindowEdits contour_shadows_on(core::MainWindowState& w);
/// Index 0 shifts by +1, any other by -1 (both offsets take the new x value).
app::WindowEdits shadow_shift_up_down(core::MainWindowState& w, int64_t index);
/// 0 width +0.2, 1 width -0.2, 2 darker by 20, any other lighter by 20. The width is kept to
/// one decimal so it is what the captions show. No bounds.
app::WindowEdits shadow_thick_dark(core::MainWindowState& w, int64_t index);

/// v rounded to one decimal: repeated steps of 0.1 or 0.2 stay on the values they name.
double round_tenth(double v);

}  // namespace vextal::fields
