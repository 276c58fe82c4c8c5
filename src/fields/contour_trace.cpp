/*
 * Turns a grid of potential values into line segments, one cell and one level at a time.
 * walk_cells visits the cells column by column and hands each cell and level to a callback;
 * cell_segments classifies the corners, interpolates the crossings and passes the segments to a
 * sink. The two public tracers share this path and differ in the sink: one stores coloured
 * segments in whole pixels, the other exact ends with level and column. Levels must ascend,
 * because the walk leaves a cell at the first level that no corner exceeds. The colour functions
 * are separate and supply palettes and the choice of colour per level.
 */
#include "fields/contour_trace.h"

#include <algorithm>
#include <cmath>

namespace vextal::fields {

namespace {

struct Point {
  double x, y;
};

// One bad end drops the whole segment, and this happens before the clamp, because std::clamp would
// pass a NaN through to the integer cast.
void add(std::vector<ContourSegment>& out, Point a, Point b, base::Color color) {
  if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y))
    return;
  // Far beyond any picture; keeps the casts defined.
  const auto px = [](double v) { return static_cast<int64_t>(std::clamp(v, -1.0e9, 1.0e9)); };
  out.push_back(ContourSegment{px(a.x), px(a.y), px(b.x), px(b.y), color});
}

// The segments of level L in a cell, handed to sink(a, b) in order; returns the cell's code.
template <class Sink>
int cell_segments(const Cell& c, double level, Sink&& sink) {
  // The comparison is strict, so a corner exactly at the level counts as not above it. With
  // corners 5, 1, 1, 1 and level 3 only bit 0 is set, giving code 1; with level 5 the code is 0.
  const int code = (c.p0 > level ? 1 : 0) | (c.p1 > level ? 2 : 0) | (c.p2 > level ? 4 : 0) |
                   (c.p3 > level ? 8 : 0);
  if (code == 0 || code == 15) return code;
  const double w = c.x1 - c.x0, h = c.y1 - c.y0;
  // The crossings below are lambdas so that only the edges a case uses are computed. Such an edge
  // has one corner above the level and one not above, so its two values differ and the divisor is
  // not zero. With p0 = 5, p1 = 1, level 3 and h = 10, x01 lies 10 * 2 / 4 = 5 from y0.
  const double L = level;
  // X(a, b): where L crosses the edge from corner a towards corner b, measured from a.
  const auto x01 = [&] { return Point{c.x0, c.y0 + (h * (c.p0 - L)) / (c.p0 - c.p1)}; };
  // This is the same crossing as x01 but measured from the other corner, so the two can differ by
  // rounding. Each corner's segment measures from that corner.
  const auto x10 = [&] { return Point{c.x0, c.y1 - (h * (c.p1 - L)) / (c.p1 - c.p0)}; };
  const auto x12 = [&] { return Point{c.x0 + (w * (c.p1 - L)) / (c.p1 - c.p2), c.y1}; };
  const auto x21 = [&] { return Point{c.x1 - (w * (c.p2 - L)) / (c.p2 - c.p1), c.y1}; };
  const auto x23 = [&] { return Point{c.x1, c.y1 - (h * (c.p2 - L)) / (c.p2 - c.p3)}; };
  const auto x32 = [&] { return Point{c.x1, c.y0 + (h * (c.p3 - L)) / (c.p3 - c.p2)}; };
  const auto x30 = [&] { return Point{c.x1 - (w * (c.p3 - L)) / (c.p3 - c.p0), c.y0}; };
  const auto x03 = [&] { return Point{c.x0 + (w * (c.p0 - L)) / (c.p0 - c.p3), c.y0}; };
  const auto corner0 = [&] { sink(x01(), x03()); };
  const auto corner1 = [&] { sink(x10(), x12()); };
  const auto corner2 = [&] { sink(x21(), x23()); };
  const auto corner3 = [&] { sink(x30(), x32()); };
  const auto across_x = [&] { sink(x12(), x03()); };  // edges 1-2 and 3-0
  const auto across_y = [&] { sink(x10(), x23()); };  // edges 0-1 and 2-3
  switch (code) {
    // Complementary codes share a segment, since the line runs the same way whichever side is
    // higher: code 1 has only corner 0 above the level, code 14 has only corner 0 not above it.
    case 1:
    case 14:
      corner0();
      break;
    case 2:
    case 13:
      corner1();
      break;
    case 4:
    case 11:
      corner2();
      break;
    case 7:
    case 8:
      corner3();
      break;
    case 3:
    case 12:
      across_x();
      break;
    case 6:
    case 9:
      across_y();
      break;
    // In a saddle, opposite corners are above the level and all four edges are crossed, so two
    // segments are needed. The cell's centre value is not consulted.
    case 5:
      corner0();
      corner2();
      break;
    case 10:
      corner1();
      corner3();
      break;
    default:
      break;
  }
  return code;
}

// Every cell of the grid against the ascending levels: a cell above the highest level is
// skipped, and a cell's levels stop at the first one no corner exceeds. visit(cell, k, column)
// returns the cell's code for level k.
template <class Visit>
void walk_cells(const ContourGrid& grid, const std::vector<double>& levels, size_t n,
                const ColumnGate& gate, Visit&& visit) {
  const GridShape& s = grid.shape;
  double highest = -12345678.0;
  // The highest level is used only to skip cells early. A cell wholly above it would give code 15
  // for each level and draw nothing anyway.
  for (size_t k = 0; k < n; ++k) highest = std::max(highest, levels[k]);
  // Points count from 1 and a cell needs the next column too, so the last cell starts at columns -
  // 1. The rows below follow the same rule.
  for (int64_t i = 1; i < s.columns; ++i) {
    // The gate is asked before the test for an empty level list, so it still runs once per column
    // when there is nothing to trace.
    if (gate && !gate(i)) break;
    if (n == 0) continue;
    Cell c;
    c.x0 = grid_x(s, i);
    c.x1 = grid_x(s, i + 1);
    for (int64_t j = 1; j < s.rows; ++j) {
      c.p0 = grid.at(i, j);
      c.p1 = grid.at(i, j + 1);
      c.p2 = grid.at(i + 1, j + 1);
      c.p3 = grid.at(i + 1, j);
      if (c.p0 > highest && c.p1 > highest && c.p2 > highest && c.p3 > highest) continue;
      c.y0 = grid_y(s, j);
      c.y1 = grid_y(s, j + 1);
      // Code 0 ends the cell, because a higher level cannot be exceeded either. With levels 1, 2,
      // 3 and a highest corner of 1.5, level 1 is traced, level 2 gives 0 and level 3 is not
      // tried.
      for (size_t k = 0; k < n; ++k)
        if (visit(c, k, i) == 0) break;
    }
  }
}

}  // namespace

// The returned code is what lets walk_cells stop early, so it must be passed on even when no
// segment was added.
int contour_cell(const Cell& c, double level, base::Color color, std::vector<ContourSegment>& out) {
  return cell_segments(c, level, [&](Point a, Point b) { add(out, a, b, color); });
}

LineColors charge_line_colors(bool grayscale) {
  if (grayscale)
    return {base::rgb(140, 140, 140), base::rgb(180, 180, 180), base::rgb(10, 10, 10),
            base::rgb(50, 50, 50)};
  return {base::rgb(0, 0, 150), base::rgb(0, 0, 220), base::rgb(180, 0, 0), base::rgb(220, 0, 0)};
}

LineColors protein_line_colors(bool grayscale) {
  if (grayscale)
    return {base::rgb(130, 130, 130), base::rgb(180, 180, 180), base::rgb(20, 20, 20),
            base::rgb(80, 80, 80)};
  return charge_line_colors(false);
}

LineColors pair_line_colors(bool grayscale) {
  if (grayscale)
    return {base::rgb(140, 140, 140), base::rgb(180, 180, 180), base::rgb(10, 10, 10),
            base::rgb(50, 50, 50)};
  return {base::rgb(0, 100, 0), base::rgb(0, 180, 0), base::rgb(180, 0, 0), base::rgb(220, 0, 0)};
}

base::Color contour_line_color(const LineColors& c, int64_t pos, double v, bool shading,
                               base::Color shade) {
  // Zero is tested before shading, so the zero line keeps its own colour when the other levels
  // take their shades.
  if (v == 0) return base::Color{};
  if (shading) return shade;
  const bool even = pos % 2 == 0;
  if (v < 0) return even ? c.negative_even : c.negative_odd;
  return even ? c.positive_even : c.positive_odd;
}

std::vector<ContourSegment> trace_contours(const ContourGrid& grid,
                                           const std::vector<double>& levels,
                                           const std::vector<base::Color>& colors,
                                           const ColumnGate& gate) {
  std::vector<ContourSegment> out;
  // Levels without a colour are left out, which keeps both lookups below in range: three levels
  // with two colours trace the first two.
  const size_t n = std::min(levels.size(), colors.size());
  walk_cells(grid, levels, n, gate, [&](const Cell& c, size_t k, int64_t) {
    return contour_cell(c, levels[k], colors[k], out);
  });
  return out;
}

std::vector<ExactSegment> trace_exact_segments(const ContourGrid& grid,
                                               const std::vector<double>& levels,
                                               const ColumnGate& gate) {
  std::vector<ExactSegment> out;
  walk_cells(grid, levels, levels.size(), gate, [&](const Cell& c, size_t k, int64_t column) {
    // The finite test matches the one in add, so both tracers drop the same segments. An end at
    // 12.7 stays 12.7 here, where trace_contours stores 12.
    return cell_segments(c, levels[k], [&](Point a, Point b) {
      if (std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(b.x) && std::isfinite(b.y))
        out.push_back(ExactSegment{a.x, a.y, b.x, b.y, k, column});
    });
  });
  return out;
}

}  // namespace vextal::fields
