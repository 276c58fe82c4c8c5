#pragma once
// The charge-field colour map: the potential grid centred on its mean and scaled into -1..1,
// then painted red above zero, blue below and white near it.

#include <cstdint>
#include <vector>

#include "base/color.h"
#include "fields/contour_grid.h"

namespace vextal::fields {

/// Centres the grid on its mean when its largest and its most negative values differ in
/// magnitude by more than 0.001, then divides it by its largest magnitude (in place; the
/// extremes follow). A grid of no magnitude, or one that is not finite, becomes all 0.
void scale_colour_field(ContourGrid& grid);

/// The painter's scale of a grid: its largest value taken with 0 (the zero row the painter adds
/// past the data); 1 when that is 0 or not finite.
double painter_top(const std::vector<double>& values);

/// The colour of value v on a scale whose top is top: k = trunc(v x 255 gain / top); k > 0
/// (255, 255 - k, 255 - k), else (255 + k, 255 + k, 255), each step at most 255. Not finite:
/// white.
base::Color painter_colour(double v, double top, int64_t gain = 1);

}  // namespace vextal::fields
