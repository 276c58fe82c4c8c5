/*
 * Turns a style, the globals and the window state into the numbers a frame is drawn with, and
 * draws nothing itself. In frame_sizes the atom size comes first; the ball follows from it and the
 * zoom, and the hydrogen ball from the ball. Ball, pen and tile sizes are clamped to
 * 0..kMaxFramePixels, and a zoom, fog level, gradient or magnification that is not finite is
 * replaced before use. Bond colour and atom number depend on their arguments alone, while the
 * contour functions change the nresolution they are given.
 */
#include "render/frame_plan.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::render {

namespace {

int64_t bounded_pixels(double v) {
  return std::clamp<int64_t>(base::itrunc(v), 0, kMaxFramePixels);
}

}  // namespace

// The range is tested on the double, before the conversion. Both tests are negated comparisons, so
// a NaN product also ends at the fallback.
int64_t frame_atom_size(const FrameStyle& style, int64_t atomsize) {
  const double v = static_cast<double>(atomsize) * style.atom_size_factor;
  // trunc(v) lies within 0..max exactly when v does not reach max + 1 nor -1.
  if (!(v < static_cast<double>(style.atom_size_max) + 1.0) || !(v > -1.0))
    return style.atom_size_fallback;
  return base::itrunc(v);
}

double frame_bond_width(int64_t width, int64_t limit) {
  return static_cast<double>(width > limit || width < 0 ? limit : width);
}

FrameSizes frame_sizes(const FrameStyle& style, const core::Globals& g,
                       const core::MainWindowState& w, bool foggy) {
  return frame_sizes(style, g, w, foggy, w.scale_multiplier);
}

FrameSizes frame_sizes(const FrameStyle& style, const core::Globals& g,
                       const core::MainWindowState& w, bool foggy, double scale_multiplier) {
  FrameSizes f;
  f.atom_size = frame_atom_size(style, g.atomsize);
  f.single_width = frame_bond_width(g.single_bond_width, style.single_width_max);
  f.double_width = frame_bond_width(g.double_bond_width, style.double_width_max);
  // A zoom that is not finite counts as 0, which gives a ball of 0.
  const double sm = std::isfinite(scale_multiplier) ? scale_multiplier : 0.0;
  const double a = static_cast<double>(f.atom_size) / 50.0;
  const double factor = w.Qsmallatoms ? style.small_disc_factor : style.disc_factor;
  // Cylinder spheres use the squared size ratio twice and drop the fraction before zooming. With
  // atom size 55, factor 10 and zoom 2, the ratio squared is 1.21: 12.1 becomes 12, then 12 x 2 x
  // 1.21 gives 29. The other styles get 2 x 10 x 1.21, so 24.
  f.ball = style.cylinder_spheres
               ? bounded_pixels(static_cast<double>(bounded_pixels(a * a * factor)) * sm * (a * a))
               : bounded_pixels(sm * factor * (a * a));
  f.h_ball = bounded_pixels(style.hydrogen_factor * static_cast<double>(f.ball));
  // Inverse size ratio: smaller atoms get a larger step. Size 25 gives r = 2, so a step that goes
  // by r * r is four times that of size 50.
  const double r = 50.0 / static_cast<double>(std::max<int64_t>(f.atom_size, 1));
  const double fog = std::isfinite(w.foglevel) ? w.foglevel : 0.0;
  f.foggy = foggy;
  if (style.gradient_spheres) {
    const double k = std::isfinite(g.atom_shading_gradient) ? g.atom_shading_gradient : 0.0;
    // With fog on, level 1 keeps the full gradient and level 0 halves it.
    f.shade_step = foggy ? k * (fog + 1.0) * 0.5 : k;
  } else if (style.cylinder_spheres) {
    const double step = style.shade * std::pow(r, 1.2);
    f.shade_step = static_cast<double>(base::itrunc(foggy ? step * (fog + 1.0) / 2.0 : step));
  } else {
    f.shade_step = foggy ? style.fog_shade * (1.0 + fog) * (r * r) : style.shade * (r * r);
  }
  const BondPens pens = bond_pens(f.single_width, f.double_width, sm);
  f.pens = {std::clamp<int64_t>(pens.single_pen, 0, kMaxFramePixels),
            std::clamp<int64_t>(pens.double_pen, 0, kMaxFramePixels)};
  if (style.picture_atoms) {
    const double m = w.image_magnification;
    const double mag = m > 0 && std::isfinite(m) ? m : 1.0;
    // Without a ball factor the tile ignores the zoom and is truncated twice: size 55 at
    // magnification 1 gives 220, then 176.
    f.tile = style.tile_from_ball > 0
                 ? bounded_pixels(style.tile_from_ball * static_cast<double>(f.ball))
                 : bounded_pixels(static_cast<double>(
                                      base::itrunc(mag * 4.0 * static_cast<double>(f.atom_size))) *
                                  0.8);
    f.small_tile = bounded_pixels(style.small_tile_factor * static_cast<double>(f.tile));
  }
  return f;
}

// Under fog the grey runs from black at zrat 1 to white at zrat 0. For zrat 0.25 the linear rule
// gives 191 and SqrtGray 127, as its root is 0.5. While vibrations are shown, LinearGray drops the
// fog and uses the fixed mode grey; SqrtGray stays fogged. A NaN zrat counts as 1.
base::Color frame_bond_color(BondColorRule rule, bool foggy, double zrat, bool vibrations) {
  const base::Color modes = base::rgb(100, 100, 100), black = base::rgb(0, 0, 0);
  if (rule == BondColorRule::Unfogged || !foggy || (rule == BondColorRule::LinearGray && vibrations))
    return vibrations ? modes : black;
  const double z = std::clamp(std::isnan(zrat) ? 1.0 : zrat, 0.0, 1.0);
  const double q = rule == BondColorRule::SqrtGray ? std::sqrt(z) : z;
  const auto gray = base::itrunc(255.0 - q * 255.0);
  return base::rgb(gray, gray, gray);
}

FrameNumber frame_number(const FrameStyle& style, int64_t atom, bool hydrogen, double ball,
                         double scale_multiplier, bool number_h_atoms) {
  FrameNumber n;
  const bool large = atom >= 100;
  n.text = std::to_string(atom);
  const double f = large ? style.large_number_size : style.number_size;
  if (style.scaled_numbers) {
    const double sm = std::isfinite(scale_multiplier) ? scale_multiplier : 0.0;
    // The drop follows the clamped size, so text and baseline scale together: 12 at zoom 2 gives
    // size 24 and drop 8.
    const double size = std::clamp(f * sm, 0.0, static_cast<double>(kMaxFramePixels));
    n.size = static_cast<float>(size);
    n.drop = base::itrunc(size / 3.0);
  } else {
    n.size = static_cast<float>(f);
    n.drop = base::itrunc(
        ball / static_cast<double>(large ? style.large_number_drop_divisor
                                         : style.number_drop_divisor));
  }
  n.drawn = !hydrogen || (number_h_atoms && style.number_hydrogens);
  return n;
}

// Starting from 8, successive calls leave 6 and 4 and return false; the next reaches 2, puts 4
// back and returns true. With end_now the result is 4 whatever the value was.
bool refine_contour_step(int64_t& nresolution, bool end_now) {
  nresolution -= 2;
  if (nresolution > 3 && !end_now) return false;
  nresolution = 4;
  return true;
}

bool refine_contour_step(core::MainWindowState& w, bool end_now) {
  return refine_contour_step(w.nresolution, end_now);
}

bool finest_contour_step(core::MainWindowState& w) {
  w.nresolution = 4;
  return true;
}

}  // namespace vextal::render
