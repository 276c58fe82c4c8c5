/*
 * Turns one stored pi orbital into contour strokes and captions. The n1 text becomes an offset and
 * then a coefficient column; the signed squares of that column become weights at the atoms' screen
 * positions. orbital_field sums their decaying contributions over a grid, orbital_levels spreads
 * levels over the field's extremes, and orbital_strokes traces and colours them. The weighting
 * functions only set atom flags, so clear_orbital_flags must come before them when the orbital
 * changes.
 */
#include "fields/orbital_contour.h"

#include <algorithm>
#include <cmath>

#include "base/convert.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "fields/contour_levels.h"
#include "fields/contour_trace.h"

namespace vextal::fields {

namespace {

// 2^63: the first magnitude a 64-bit whole number cannot hold.
constexpr double kInt64Limit = 9223372036854775808.0;

// The cap keeps the cast to a whole number defined. It costs no detail when used as the field's m,
// because e^-m is already zero in a double far below this value.
constexpr int64_t kFieldOffsetMax = 1000000;

// The atoms the per-atom tables can hold, of those the molecule has.
int64_t flagged_atoms(const core::Globals& g, const core::MainWindowState& s) {
  return std::min({g.natoms, s.Qatom.ubound(), s.mo_contour.ubound()});
}

double coefficient(const core::MainWindowState& s, bool homo, int64_t row, int64_t column) {
  return homo ? s.mo_filled_vecs(row, column) : s.mo_open_vecs(row, column);
}

}  // namespace

OrbitalOffset orbital_offset(std::string_view n1_text) {
  const double v = std::trunc(base::val(n1_text));
  // Converting such a value to a 64-bit integer would be undefined, so it is flagged instead.
  // Large negative numbers are flagged too, and choose_orbital then refuses them like large
  // positive ones.
  if (!std::isfinite(v) || std::fabs(v) >= kInt64Limit) return {0, true};
  return {static_cast<int64_t>(v), false};
}

std::string orbital_range_message(int64_t count, bool homo) {
  return "There are only " + base::str_integer(count) +
         (homo ? " you can only plot to homo - " : " you can only plot to lumo + ") +
         base::str_integer(count - 1);
}

// Valid offsets run from 0 to count - 1, so with no orbital stored even 0 is refused. A negative
// offset is either refused with the range message or rejected without one, as the caller asks.
OrbitalChoice choose_orbital(const core::MainWindowState& s, bool homo, const OrbitalOffset& n,
                             bool refuse_negative) {
  OrbitalChoice c;
  const int64_t count = s.mo_number_of_vecs;
  const auto refuse = [&] {
    c.verdict = OrbitalVerdict::Refused;
    c.message = orbital_range_message(count, homo);
    return c;
  };
  if (n.too_large || n.n >= count) return refuse();
  if (n.n < 0) {
    if (refuse_negative) return refuse();
    c.verdict = OrbitalVerdict::Rejected;
    return c;
  }
  // Filled orbitals are counted down from the last column and open ones up from the first. With
  // five stored, offset 0 is column 5 for HOMO and 1 for LUMO; offset 2 is column 3 for both.
  c.column = homo ? count - n.n : n.n + 1;
  const base::Array<double>& energies = homo ? s.mo_filled_energy : s.mo_open_energy;
  if (c.column > energies.ubound() || c.column > s.mo_filled_vecs.ubound(2)) return refuse();
  c.energy = energies(c.column);
  return c;
}

// Squaring alone would lose the phase, so the sign is put back: -0.5 becomes -0.25.
double signed_density(double c) { return c > 0 ? c * c : -(c * c); }

int64_t orbital_field_offset(std::string_view cycle_text) {
  const double v = base::val(cycle_text);
  if (!(v >= 1)) return 1;  // also NaN
  // The limit is applied before the cast, so an infinite value also ends at the cap.
  return static_cast<int64_t>(std::min(v, static_cast<double>(kFieldOffsetMax)));
}

void clear_orbital_flags(const core::Globals& g, core::MainWindowState& s, bool weights_too) {
  const int64_t n = flagged_atoms(g, s);
  for (int64_t a = 1; a <= n; ++a) {
    s.Qatom(a) = false;
    if (weights_too) s.mo_contour(a) = 0.0;
  }
}

// Weights are stored by row while flags and positions go by atom: if row 2 names atom 7,
// mo_contour(2) and Qatom(7) are set. A bad atom number stops the work with false, and the flags,
// weights and points of earlier rows remain.
bool orbital_weights_by_row(const core::Globals& g, core::MainWindowState& s, bool homo,
                            int64_t column, std::vector<OrbitalPoint>& out) {
  out.clear();
  const int64_t atoms = flagged_atoms(g, s);
  for (int64_t q = 1; q <= s.mo_number_pi_atoms; ++q) {
    const int64_t a = s.mo_atoms(q);
    if (a < 1 || a > atoms) return false;
    s.Qatom(a) = true;
    s.mo_contour(q) = signed_density(coefficient(s, homo, q, column));
    out.push_back({static_cast<double>(g.igx(a)), static_cast<double>(g.igy(a)), s.mo_contour(q)});
  }
  return true;
}

// Here the weight is stored under the atom number and bad rows are skipped. An atom named twice
// keeps the weight of its last row and gives one point. The second loop takes every flagged atom,
// so a flag left from before adds a point with whatever weight mo_contour holds.
std::vector<OrbitalPoint> orbital_weights_by_atom(const core::Globals& g, core::MainWindowState& s,
                                                  bool homo, int64_t column) {
  const int64_t atoms = flagged_atoms(g, s);
  for (int64_t q = 1; q <= s.mo_number_pi_atoms; ++q) {
    const int64_t a = s.mo_atoms(q);
    if (a < 1 || a > atoms) continue;
    s.Qatom(a) = true;
    s.mo_contour(a) = signed_density(coefficient(s, homo, q, column));
  }
  std::vector<OrbitalPoint> out;
  for (int64_t a = 1; a <= atoms; ++a)
    if (s.Qatom(a))
      out.push_back(
          {static_cast<double>(g.igx(a)), static_cast<double>(g.igy(a)), s.mo_contour(a)});
  return out;
}

// The field at a single position, by the same formula as orbital_field up to rounding. At scale 1
// a point of weight 1 at distance 20 with m = 1 gives e^-2, about 0.135.
double orbital_amplitude_at(const std::vector<OrbitalPoint>& points, int scale, int64_t m, double x,
                            double y) {
  const double decay = 20.0 * scale;
  const double offset = decay * static_cast<double>(m);
  double v = 0;
  for (const OrbitalPoint& p : points) {
    const double dx = p.x - x, dy = p.y - y;
    v += p.weight * std::exp(-(std::sqrt(dx * dx + dy * dy) + offset) / decay);
  }
  return v;
}

bool orbital_field(const std::vector<OrbitalPoint>& points, int scale, int64_t m,
                   const GridShape& shape, ContourGrid& out, const ColumnGate& gate) {
  out.shape = shape;
  // Both extremes start at zero, so the range includes zero even when the field has one sign
  // throughout.
  out.potential_min = out.potential_max = 0;
  const int64_t columns = std::max<int64_t>(0, shape.columns);
  const int64_t rows = std::max<int64_t>(0, shape.rows);
  out.values.assign(static_cast<size_t>(columns * rows), 0.0);

  // e^-(r + D m)/D = e^-m e^-r/D: the common factor once, and the rows innermost so the loop
  // over them runs in vector lanes.
  const double inverse_decay = -1.0 / (20.0 * scale);
  const double common = std::exp(-static_cast<double>(m));
  std::vector<double> ys(static_cast<size_t>(rows));
  for (int64_t r = 1; r <= rows; ++r) ys[static_cast<size_t>(r - 1)] = grid_y(shape, r);
  for (int64_t c = 1; c <= columns; ++c) {
    // The gate is asked before each column, and a refusal ends the work. The grid then has its
    // full size, but the remaining columns are zero and the extremes cover the finished ones only.
    if (gate && !gate(c)) return false;
    const double x = grid_x(shape, c);
    // Values are stored column after column: with 100 rows, column 3, row 5 is element 204. The
    // restrict promise holds because the grid and ys are separate vectors.
    double* __restrict col = out.values.data() + (c - 1) * rows;
    const double* __restrict yp = ys.data();
    for (const OrbitalPoint& p : points) {
      const double dx2 = (p.x - x) * (p.x - x);
      const double w = p.weight * common;
      for (int64_t r = 0; r < rows; ++r) {
        const double dy = p.y - yp[r];
        col[r] += w * std::exp(std::sqrt(dx2 + dy * dy) * inverse_decay);
      }
    }
    for (int64_t r = 0; r < rows; ++r) {
      out.potential_max = std::max(col[r], out.potential_max);
      out.potential_min = std::min(col[r], out.potential_min);
    }
  }
  return true;
}

OrbitalLevels orbital_levels(double field_max, double field_min, bool n3_checked, double n3,
                             bool with_zero) {
  OrbitalLevels out;
  int64_t n = 20;
  if (n3_checked) {
    const double t = std::trunc(n3);
    // Half of n3 goes to each sign, at most 60: 30 gives 15 and 200 gives 60. An n3 of 1 gives 0,
    // which leaves just the zero level, or none without with_zero. Values below 1 or not finite
    // keep the 20.
    if (std::isfinite(t) && t >= 1 && t < kInt64Limit)
      n = static_cast<int64_t>(std::min(t * 0.5, 60.0));
  }
  out.per_sign = n;
  // The larger magnitude sets the step for both signs, so the levels are symmetric about zero. A
  // field from -0.2 to 0.8 with n = 20 has a step of 0.04 and levels from -0.8 to 0.8.
  const double extreme = std::max(field_max, -field_min);
  const double step = n > 0 ? extreme / static_cast<double>(n) : 0.0;
  for (int64_t i = -n; i <= n; ++i) {
    if (i == 0 && !with_zero) continue;
    out.index.push_back(i);
    out.values.push_back(step * static_cast<double>(i));
    // A lone zero level takes the zero level's colour of any n.
    out.shades.push_back(level_shade(i, std::max<int64_t>(1, n)));
  }
  return out;
}

std::vector<OrbitalStroke> orbital_strokes(const ContourGrid& grid, const OrbitalLevels& levels,
                                           const OrbitalStrokeStyle& style) {
  const std::vector<ExactSegment> segments = trace_exact_segments(grid, levels.values);
  // Colours are worked out once per level, and each segment's level indexes them from 0, so colors
  // must keep the order of levels.values.
  const LineColors lines = protein_line_colors(style.grayscale);
  std::vector<base::Color> colors;
  for (size_t k = 0; k < levels.values.size(); ++k)
    colors.push_back(contour_line_color(lines, static_cast<int64_t>(k) + 1, levels.values[k],
                                        style.shading, levels.shades[k]));
  const auto pen = [&](double width) {
    // Width is scaled before it is cut to whole pixels: 0.5 becomes 2 at scale 4 but 0 at scale 1.
    // That zero is what shadow_pen_at_least_one raises to 1.
    const double p = std::trunc(static_cast<double>(style.scale) * width);
    return std::isfinite(p) ? static_cast<int64_t>(std::clamp(p, -1.0e6, 1.0e6)) : 0;
  };
  // Far beyond any picture; keeps the casts defined.
  const auto px = [](double v) { return static_cast<int64_t>(std::clamp(v, -1.0e9, 1.0e9)); };

  std::vector<OrbitalStroke> out;
  out.reserve(segments.size() * (style.shadows ? 2 : 1));
  if (style.shadows) {
    int64_t shadow_pen = pen(style.shadow_width);
    if (style.shadow_pen_at_least_one) shadow_pen = std::max<int64_t>(1, shadow_pen);
    const int64_t s = style.shadow_lightness;
    const base::Color grey = base::rgb(s, s, s);
    const double dx = static_cast<double>(style.shadow_dx);
    const double dy = static_cast<double>(style.shadow_dy);
    // All shadows are added before the first line, so drawing the strokes in order never puts a
    // shadow over a line.
    for (const ExactSegment& p : segments)
      out.push_back({0, p.column, shadow_pen, grey, px(p.x1 + dx), px(p.y1 + dy), px(p.x2 + dx),
                     px(p.y2 + dy)});
  }
  const int64_t line_pen = pen(style.line_width);
  for (const ExactSegment& p : segments)
    out.push_back({1, p.column, line_pen, colors[p.level], px(p.x1), px(p.y1), px(p.x2), px(p.y2)});
  return out;
}

// At scale 1 the energy stands alone; in larger pictures it also carries the short name, such as
// "(homo - 2)". The name sits 20 canvas pixels above the bottom: scale 4 and height 600 give y =
// 2320.
std::vector<OrbitalCaption> orbital_captions(int scale, bool homo, int64_t n, double energy,
                                             int64_t canvas_height) {
  const std::string number = base::str_integer(n);
  const std::string e = "  MO Energy = " + base::format(energy, "+##0.0000") + " eV";
  std::string name;
  bool long_name = n == 0;
  if (homo)
    name =
        long_name ? "  Homo (Highest Energy Occupied Molecular Pi Orbital)" : "  Homo - " + number;
  else
    name =
        long_name ? "  Lumo (Lowest Energy Unoccupied Molecular Pi Orbital)" : "  Lumo + " + number;
  if (scale == 1) return {{e, 5, 20}, {name, 5, canvas_height - 20}};
  const std::string short_name =
      std::string(homo ? "homo" : "lumo") + (n == 0 ? "" : (homo ? " - " : " + ") + number);
  return {{e + " (" + short_name + ")", 20, 20 * scale},
          {name, long_name ? 5 : 20, scale * canvas_height - 20 * scale}};
}

// Takes the same height as the orbital name in orbital_captions, so either text appears in the
// same place.
OrbitalCaption orbital_rejection_caption(int scale, int64_t canvas_height) {
  return {kOrbitalRejected, 5, scale * canvas_height - 20 * scale};
}

}  // namespace vextal::fields
