/*
 * Computes the chooser's colours and texts without touching any window. The spectral and hue
 * models each turn a slider number into a hue and a brightness at full saturation, and the strips
 * sample those same functions over 400 columns, so a strip and its slider cannot drift apart.
 */
#include "dialogs/colour_models.h"

#include <algorithm>
#include <cstdlib>

#include "base/text.h"
#include "core/globals.h"

namespace vextal::dialogs {

namespace {

double d(int64_t v) { return static_cast<double>(v); }

// The brightness of the spectral model: the ramps beyond 400 and 800 nm, then the three dips.
// Differences are taken in integers, then divided as doubles.
double spectral_value(int64_t a) {
  double v = 1.0;
  if (a < 400) v = 1.0 - 0.005 * d(400 - a);
  if (a > 800) v = 1.0 - 0.005 * d(a - 800);
  // Deepest at the centre: 500 gives 0.5, while 451 gives 49 / 100 + 0.5 = 0.99. At 550 neither
  // dip applies and the value stays 1.
  if (a >= 451 && a <= 549) v = d(std::llabs(500 - a)) / 100.0 + 0.5;
  if (a >= 551 && a <= 649) v = d(std::llabs(600 - a)) / 100.0 + 0.5;
  // Half as deep as the other two: 0.75 at 700.
  if (a >= 651 && a <= 749) v = d(std::llabs(700 - a)) / 200.0 + 0.75;
  return v;
}

}  // namespace

base::Color spectral_color(int64_t lambda) {
  // Only the hue uses the clamped wavelength; the brightness needs the raw one to fade beyond the
  // ends. 600 nm gives hue 200 / 600, green.
  const double c = std::min(800.0, std::max(400.0, d(lambda)));
  return base::hsv((800.0 - c) / 600.0, 1.0, spectral_value(lambda));
}

base::Color hue_color(int64_t position, int64_t value_slider) {
  const double b = std::max(0.0, 200.0 - d(value_slider));
  const double p = std::min(std::max(0.0, d(position)), 1000.0);
  return base::hsv(p / 1000.0, 1.0, b / 200.0);
}

std::array<base::Color, 400> spectral_strip() {
  std::array<base::Color, 400> out{};
  // Multiplies before the integer division, so x = 1 gives 302 and x = 399 gives 899.
  for (int64_t x = 0; x < 400; ++x) out[static_cast<size_t>(x)] = spectral_color(301 + 3 * x / 2);
  return out;
}

std::array<base::Color, 400> hue_strip(int64_t value_slider) {
  std::array<base::Color, 400> out{};
  for (int64_t j = 0; j < 400; ++j)
    out[static_cast<size_t>(j)] = hue_color(static_cast<int64_t>(2.5 * d(j)), value_slider);
  return out;
}

ColourTarget colour_target(ColourIntent intent, bool gaussian_modes) {
  if (intent == ColourIntent::Background) return ColourTarget::Background;
  return gaussian_modes ? ColourTarget::Mode : ColourTarget::Element;
}

std::string target_prompt(ColourTarget target) {
  switch (target) {
    case ColourTarget::Background:
      return "Select background color";
    case ColourTarget::Mode:
      return "Select mode color";
    case ColourTarget::Element:
      break;
  }
  return "Select Atomic Number -->";
}

std::string element_label(const core::Globals& g, int64_t z) {
  // The range is checked before the table is indexed; ubound() covers tables not yet filled.
  if (z < 1 || z > 102 || z > g.elemnt.ubound()) return "";
  std::string s = base::Trim(g.elemnt[z]);
  return s == "??" ? std::string() : s;
}

}  // namespace vextal::dialogs
