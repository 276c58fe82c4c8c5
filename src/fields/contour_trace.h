#pragma once
// Tracing contour lines through a potential grid, cell by cell (marching squares): each cell
// gives one straight segment per level that crosses it, two in the saddle cases.

#include <cstdint>
#include <functional>
#include <vector>

#include "base/color.h"
#include "fields/contour_grid.h"

namespace vextal::fields {

/// A segment to draw, its ends truncated toward zero to picture pixels.
struct ContourSegment {
  int64_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  base::Color color;
  bool operator==(const ContourSegment&) const = default;
};

/// A cell's corner values: p0 at (x0, y0), p1 at (x0, y1), p2 at (x1, y1), p3 at (x1, y0).
struct Cell {
  double p0 = 0, p1 = 0, p2 = 0, p3 = 0;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

/// The code of level L in a cell (bit j set when corner j lies strictly above L), and the
/// segments of that level appended to out in colour. Codes 0 and 15 draw nothing; the saddles
/// 5 and 10 cut off each corner above L by its own segment. Ends that are not finite draw
/// nothing.
int contour_cell(const Cell& cell, double level, base::Color color,
                 std::vector<ContourSegment>& out);

/// Line colours of the levels by sign and by parity of the level's position (even positions
/// darker). Zero levels are black.
struct LineColors {
  base::Color negative_even, negative_odd, positive_even, positive_odd;
};

/// The charge overlays' line colours, or their grays.
LineColors charge_line_colors(bool grayscale);

/// The protein overlays' line colours, or their grays.
LineColors protein_line_colors(bool grayscale);

/// The atom-pair overlays' line colours: greens below zero, reds above, or their grays.
LineColors pair_line_colors(bool grayscale);

/// The colour of the level at 1-based position pos with value v: black at 0; else by sign and
/// parity, or its shade while shading is on.
base::Color contour_line_color(const LineColors& c, int64_t pos, double v, bool shading,
                               base::Color shade);

/// Traces every level (ascending values, each with its colour) through the grid, whose points
/// lie where grid_x and grid_y place them. A cell above the highest level is skipped and a
/// cell's levels stop at the first one no corner exceeds. gate is asked before each column of
/// cells; returning false ends the tracing with the segments so far.
std::vector<ContourSegment> trace_contours(const ContourGrid& grid,
                                           const std::vector<double>& levels,
                                           const std::vector<base::Color>& colors,
                                           const ColumnGate& gate = {});

/// A segment of a contour line with its ends as traced, in picture pixels (not truncated), the
/// 0-based position of its level and the column of its cell (from 1).
struct ExactSegment {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  size_t level = 0;
  int64_t column = 0;
};

/// The segments trace_contours finds, in the same order, with their exact ends, for overlays that
/// shift or restyle them before drawing.
std::vector<ExactSegment> trace_exact_segments(const ContourGrid& grid,
                                               const std::vector<double>& levels,
                                               const ColumnGate& gate = {});

}  // namespace vextal::fields
