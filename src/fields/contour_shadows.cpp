/*
 * Keeps the shadow settings of contour lines in the window state and the menu captions in step
 * with them. Switching shadows on sets the starting values; the two menu handlers then change one
 * setting at a time. Each function returns the caption edits for its caller to apply, and a
 * caption announces the value its item would lead to, not the current one.
 */
#include "fields/contour_shadows.h"

#include <cmath>
#include <string>

#include "base/convert.h"
#include "core/main_window_state.h"

namespace vextal::fields {

namespace {

std::string arrow_caption(const char* before, const std::string& value) {
  return before + value + ")";
}

void shift_captions(app::WindowEdits& e, int64_t s) {
  e.caption("shadow_shift_up_down", arrow_caption("Increase shadow shift (-->", base::str(s + 1)),
            0);
  e.caption("shadow_shift_up_down", arrow_caption("Decrease shadow shift (-->", base::str(s - 1)),
            1);
}

void width_captions(app::WindowEdits& e, double width) {
  // The lower-case "increase" is the item's run-time caption.
  e.caption("shadow_thick_dark",
            arrow_caption("increase shadow thickness (-->", base::str(round_tenth(width + 0.2))),
            0);
  e.caption("shadow_thick_dark",
            arrow_caption("Decrease shadow thickness (-->", base::str(round_tenth(width - 0.2))),
            1);
}

void grey_captions(app::WindowEdits& e, int64_t grey) {
  e.caption("shadow_thick_dark", arrow_caption("Make shadows darker (-->", base::str(grey - 20)),
            2);
  e.caption("shadow_thick_dark", arrow_caption("Make shadows lighter (-->", base::str(grey + 20)),
            3);
}

}  // namespace

// Rounding after every step stops the binary error of 0.2 from building up over repeated clicks
// and showing in the captions.
double round_tenth(double v) { return std::round(v * 10) / 10; }

app::WindowEdits contour_shadows_on(core::MainWindowState& w) {
  app::WindowEdits e;
  w.ixshadow = w.iyshadow = 8;
  w.shadow_width = 2.0;
  w.shadow_lightness = 200;
  // From these starting values the captions offer 9 and 7 for the shift, 2.2 and 1.8 for the
  // width, and 180 and 220 for the grey.
  shift_captions(e, w.ixshadow);
  width_captions(e, w.shadow_width);
  grey_captions(e, w.shadow_lightness);
  return e;
}

app::WindowEdits shadow_shift_up_down(core::MainWindowState& w, int64_t index) {
  app::WindowEdits e;
  // Only ixshadow is read, and both offsets are then set from it, so they stay equal. Any index
  // other than 0 decreases.
  const int64_t s = w.ixshadow + (index == 0 ? 1 : -1);
  shift_captions(e, s);
  w.ixshadow = w.iyshadow = s;
  return e;
}

app::WindowEdits shadow_thick_dark(core::MainWindowState& w, int64_t index) {
  app::WindowEdits e;
  if (index == 0)
    w.shadow_width = round_tenth(w.shadow_width + 0.2);
  else if (index == 1)
    w.shadow_width = round_tenth(w.shadow_width - 0.2);
  else if (index == 2)
    w.shadow_lightness -= 20;
  else
    w.shadow_lightness += 20;
  // The captions must be built after the change, since they count from the new values; both pairs
  // are rewritten whichever setting moved.
  width_captions(e, w.shadow_width);
  grey_captions(e, w.shadow_lightness);
  return e;
}

}  // namespace vextal::fields
