#pragma once
// Pixel probes shared by the graphics tests.

#include <cstdint>

#include "base/color.h"
#include "ui/picture.h"

namespace vextal::test {

inline constexpr uint32_t kWhite = 0xFFFFFF;

/// The smallest rectangle holding every pixel that is not white; empty when there is none.
struct Ink {
  int64_t left = 0, top = 0, right = -1, bottom = -1, count = 0;
  bool empty() const { return count == 0; }
};

inline Ink ink_of(const ui::Picture& p) {
  Ink ink;
  for (int64_t y = 0; y < p.Height(); ++y)
    for (int64_t x = 0; x < p.Width(); ++x) {
      if (p.Pixel(x, y).value() == kWhite) continue;
      if (ink.count++ == 0) {
        ink.left = ink.right = x;
        ink.top = ink.bottom = y;
      }
      if (x < ink.left) ink.left = x;
      if (x > ink.right) ink.right = x;
      if (y < ink.top) ink.top = y;
      if (y > ink.bottom) ink.bottom = y;
    }
  return ink;
}

/// Non-white pixels in rows [y0, y1].
inline int64_t ink_in_rows(const ui::Picture& p, int64_t y0, int64_t y1) {
  int64_t n = 0;
  for (int64_t y = y0; y <= y1; ++y)
    for (int64_t x = 0; x < p.Width(); ++x) n += p.Pixel(x, y).value() != kWhite;
  return n;
}

}  // namespace vextal::test
