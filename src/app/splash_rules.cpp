/*
 * Supplies the panel's control list and computes the splash and canvas rectangles from sizes
 * alone, without touching a window or keeping state.
 */
#include "app/splash_rules.h"

#include <algorithm>
#include <array>

#include "base/numeric.h"

namespace vextal::app {

namespace {

// The fixed size guards one way only: a 51st entry fails to compile, but a removed entry leaves a
// blank-named one at the end. Plain controls have index -1 here, unlike the marker in the panel
// placement records.
constexpr std::array<PanelControl, 50> kPanel{{
    {"StaticText1"},   {"StaticText2"},     {"StaticText3"},
    {"StaticText4"},   {"StaticText5"},     {"StaticText6"},
    {"StaticText7"},   {"StaticText8"},     {"StaticText9"},
    {"StaticText10"},  {"StaticText11"},    {"StaticText12"},
    {"StaticText13"},  {"StaticText14"},    {"StaticText15"},
    {"StaticText16"},  {"statictexthof"},   {"n1_input"},
    {"n2_input"},      {"n3_input"},        {"sym_slider"},
    {"SymLevel"},      {"xrot"},            {"yrot"},
    {"zrot"},          {"GroupBox1"},       {"clear_exclusions"},
    {"EditField1"},    {"EditField2"},      {"EditField3"},
    {"EditField4"},    {"Gradient"},        {"HamiltonianMenu"},
    {"hof"},           {"TextField"},       {"rotate_button"},
    {"select_button"}, {"ProgressBar1"},    {"resetrot"},
    {"reset_selected_button"}, {"SystemMenu"}, {"OptionMenu1"},
    {"OptionMenu2"},   {"Cycle"},           {"MethodMenu"},
    {"imagewellset", 0}, {"imagewellset", 1}, {"imagewellset", 2},
    {"imagewellset", 3}, {"imagewellset", 4},
}};

constexpr int64_t kRestoredLeft = 174, kRightMargin = 5, kBottomMargin = 127;

}  // namespace

std::span<const PanelControl> control_panel() { return kPanel; }

bool visible_after_restore(const PanelControl& c) { return c.name != kHiddenAfterRestore; }

SplashRect splash_pass_rect(int64_t W, int64_t H, int64_t o) {
  // Must come before the ratio, which divides by the height.
  if (W <= 0 || H <= 0) return {};
  const double w = static_cast<double>(W), h = static_cast<double>(H);
  const double r = w / h;
  SplashRect d;
  if (r >= kSplashShape) {
    // The excess e is what the canvas has beyond the picture's shape. For 1000 x 400 it is about
    // 504.9; offset 1 makes n 505, so left is 252 and the size 495 x 399. An offset larger than
    // the canvas gives a negative size, which empty() reports.
    const double e = w - w * kSplashShape / r;
    const int64_t n = base::itrunc(e + static_cast<double>(o));
    d = {base::itrunc(static_cast<double>(n) * 0.5), 0, W - n, H - o};
  } else {
    const double e = h - h * r / kSplashShape;
    const int64_t n = base::itrunc(e + static_cast<double>(o));
    d = {0, base::itrunc(static_cast<double>(n) * 0.5), W - o, H - n};
  }
  return d;
}

std::vector<SplashRect> splash_pass_rects(int64_t W, int64_t H) {
  std::vector<SplashRect> out;
  for (int64_t o = kFirstPassOffset; o < kPassOffsetEnd; o += kPassOffsetStep)
    out.push_back(splash_pass_rect(W, H, o));
  return out;
}

SplashRect restored_canvas(int64_t window_width, int64_t window_height) {
  // The explicit int64_t is needed because the literal 0 is an int. A window 100 wide would give
  // -79, held at 0.
  return {kRestoredLeft, 0, std::max<int64_t>(0, window_width - kRestoredLeft - kRightMargin),
          std::max<int64_t>(0, window_height - kBottomMargin)};
}

}  // namespace vextal::app
