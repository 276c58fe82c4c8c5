#pragma once
// The odometer counters: a number shown as a strip of digit cells cut from the digit picture,
// each set a pixel or two off its row. What the strip shows is worked out here; drawing it is
// odometer_draw.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vextal::render {

/// Width and height in pixels of one cell of the digit picture; cell d starts at row 100 d.
inline constexpr int64_t kOdometerCellWidth = 95;
inline constexpr int64_t kOdometerCellHeight = 100;
/// The cell of the decimal point.
inline constexpr int kOdometerPointCell = 11;

/// The value with at least `digits` digits, leading zeros in front; every digit is kept.
std::string odometer_text(int64_t value, int digits);
/// The counted and the moved count as "counted.moved": at least 4 digits before the point and
/// at least 3 after it (12 and 3 give "0012.003").
std::string odometer_gradient_text(int64_t counted, int64_t moved);

/// One cell per character: digit d is cell d, "." the point cell, anything else cell 0.
std::vector<int> odometer_cells(std::string_view text);

/// The top row in the digit picture that a cell is copied from, set off its row at random
/// (r from 0 up to 1): trunc((0.5 - r) 5 + 100 cell).
int64_t odometer_source_row(int cell, double r);

}  // namespace vextal::render
