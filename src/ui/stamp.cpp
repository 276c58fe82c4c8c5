/*
 * Splits a picture into horizontal runs of pixels that are not near white, then draws it by
 * copying those runs into the canvas, clipped to its edges.
 */
#include "ui/stamp.h"

#include <algorithm>
#include <cstring>

#include "ui/graphics.h"
#include "ui/graphics_impl.h"
#include "ui/picture_qt.h"

namespace vextal::ui {

Stamp::Stamp(const Picture& p) : m_width(p.Width()), m_height(p.Height()) {
  const QImage& image = qimage(p);
  for (int64_t y = 0; y < m_height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(image.constScanLine(static_cast<int>(y)));
    int64_t x = 0;
    while (x < m_width) {
      while (x < m_width && is_near_white(row[x])) ++x;
      const int64_t start = x;
      while (x < m_width && !is_near_white(row[x])) ++x;
      if (x == start) continue;
      // Taken before the insert, the pixel count is where this run's pixels begin.
      m_runs.push_back({y, start, x - start, m_pixels.size()});
      m_pixels.insert(m_pixels.end(), row + start, row + x);
    }
  }
}

void Graphics::DrawStamp(const Stamp& s, double x, double y) {
  const Raster r = m_impl->raster(0);
  const int64_t left = clamp_coordinate(x), top = clamp_coordinate(y);
  for (const Stamp::Run& run : s.m_runs) {
    const int64_t row = top + run.row;
    if (row < 0 || row >= r.height) continue;
    // With left -3, column 1 and length 5 the run covers -2 up to 3, so a is 0, b is 3 on a wider
    // raster, and the copy skips 2 stored pixels.
    const int64_t a = std::max<int64_t>(left + run.column, 0);
    const int64_t b = std::min<int64_t>(left + run.column + run.length, r.width);
    // A negative length would become a huge size_t in the copy.
    if (a >= b) continue;
    std::memcpy(r.bits + row * r.stride + a, s.m_pixels.data() + run.first +
                                                 static_cast<size_t>(a - left - run.column),
                static_cast<size_t>(b - a) * sizeof(uint32_t));
  }
  m_impl->changed();
}

}  // namespace vextal::ui
