/*
 * Works out an odometer strip without drawing it: a count becomes zero-padded text, the text
 * becomes cell numbers, and each cell gets a jittered source row.
 */
#include "render/odometer.h"

namespace vextal::render {

namespace {

std::string padded(int64_t value, size_t digits) {
  // The sign is set aside while padding, so -12 with 4 digits gives "-0012".
  std::string s = std::to_string(value < 0 ? -value : value);
  if (s.size() < digits) s.insert(0, digits - s.size(), '0');
  return value < 0 ? "-" + s : s;
}

}  // namespace

std::string odometer_text(int64_t value, int digits) {
  return padded(value, static_cast<size_t>(digits < 0 ? 0 : digits));
}

std::string odometer_gradient_text(int64_t counted, int64_t moved) {
  return padded(counted, 4) + "." + padded(moved, 3);
}

std::vector<int> odometer_cells(std::string_view text) {
  std::vector<int> cells;
  cells.reserve(text.size());
  for (char c : text)
    cells.push_back(c >= '0' && c <= '9' ? c - '0' : c == '.' ? kOdometerPointCell : 0);
  return cells;
}

int64_t odometer_source_row(int cell, double r) {
  // For cell 3, r = 0 gives 302.
  return static_cast<int64_t>((0.5 - r) * 5 + static_cast<double>(kOdometerCellHeight * cell));
}

}  // namespace vextal::render
