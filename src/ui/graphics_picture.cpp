// Drawing one picture into another: a plain copy at 1:1, area averaging otherwise.

#include <QImage>
#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/numeric.h"
#include "ui/graphics.h"
#include "ui/graphics_impl.h"
#include "ui/picture_qt.h"

namespace vextal::ui {

namespace {

constexpr int64_t kOwnSize = -10000;

int64_t floor_div(int64_t a, int64_t b) {  // b > 0
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}
int64_t ceil_div(int64_t a, int64_t b) { return -floor_div(-a, b); }

// ky source rows from top, stride bytes apart.
struct BlockRows {
  const uchar* top;
  qsizetype stride;
  int64_t ky;
};

// Each channel's mean over a block, halves rounded up.
inline uint32_t block_mean(uint64_t v, uint64_t block) {
  return static_cast<uint32_t>((2 * v + block) / (2 * block));
}

// n destination pixels, each the mean of a KX x KY block of source pixels starting at first
// (column offset into the rows). Red and blue are summed side by side in one 32-bit word, green
// (beside the alpha, which is dropped) in another; KX KY 255 must fit in 16 bits.
template <int KX, int KY>
void average_blocks(const BlockRows& rows, const uint32_t* first, uint32_t* dest, int64_t n,
                    std::vector<uint64_t>& scratch) {
  static_assert(KX * KY * 255 < 65536);
  scratch.assign(static_cast<size_t>(n), 0);
  auto* sums = reinterpret_cast<uint32_t*>(scratch.data());  // red-blue, green-alpha pairs
  const auto offset = first - reinterpret_cast<const uint32_t*>(rows.top);
  for (int a = 0; a < KY; ++a) {
    const uint32_t* in = reinterpret_cast<const uint32_t*>(rows.top + a * rows.stride) + offset;
    for (int64_t i = 0; i < n; ++i) {
      uint32_t rb = 0, ga = 0;
      for (int b = 0; b < KX; ++b) {
        const uint32_t px = in[i * KX + b];
        rb += px & 0x00FF00FFu;
        ga += (px >> 8) & 0x00FF00FFu;
      }
      sums[2 * i] += rb;
      sums[2 * i + 1] += ga;
    }
  }
  constexpr uint32_t block = KX * KY;
  auto mean = [](uint32_t v) { return (2 * v + block) / (2 * block); };
  for (int64_t i = 0; i < n; ++i) {
    const uint32_t rb = sums[2 * i], ga = sums[2 * i + 1];
    dest[i] = 0xFF000000u | (mean(rb >> 16) << 16) | (mean(ga & 0xFFFFu) << 8) | mean(rb & 0xFFFFu);
  }
}

#if defined(__SSE2__)
// The 4:1 of the high-resolution renderers: the 16 pixels of a block are widened to 16-bit
// channels and summed across the four rows, then the two halves and the two pixel pairs of the
// row are folded onto one pixel: (v + 8) / 16 is the rounded mean of the 4 x 4 block.
// next_top, when not null, is the first of the next four source rows, fetched meanwhile.
void average_blocks_4x4(const BlockRows& rows, const uchar* next_top, const uint32_t* first,
                        uint32_t* dest, int64_t n) {
  const auto offset = first - reinterpret_cast<const uint32_t*>(rows.top);
  const uint32_t* in[4];
  const uint32_t* next[4];
  for (int a = 0; a < 4; ++a) {
    in[a] = reinterpret_cast<const uint32_t*>(rows.top + a * rows.stride) + offset;
    if (next_top) next[a] = reinterpret_cast<const uint32_t*>(next_top + a * rows.stride) + offset;
  }
  const int64_t done = reduce4_wide(in, next_top ? next : nullptr, dest, n);
  for (const uint32_t*& row : in) row += 4 * done;
  dest += done;
  n -= done;
  const __m128i zero = _mm_setzero_si128();
  const __m128i half = _mm_set1_epi16(8);
  auto block = [&](int64_t i) {
    __m128i lo = zero, hi = zero;
    for (const uint32_t* row : in) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 4 * i));
      lo = _mm_add_epi16(lo, _mm_unpacklo_epi8(v, zero));
      hi = _mm_add_epi16(hi, _mm_unpackhi_epi8(v, zero));
    }
    return _mm_add_epi16(lo, hi);  // pixels 0 + 2 in the low half, 1 + 3 in the high one
  };
  int64_t i = 0;
  for (; i + 1 < n; i += 2) {
    const __m128i a = block(i), b = block(i + 1);
    __m128i s = _mm_add_epi16(_mm_unpacklo_epi64(a, b), _mm_unpackhi_epi64(a, b));
    s = _mm_srli_epi16(_mm_add_epi16(s, half), 4);
    s = _mm_or_si128(_mm_packus_epi16(s, s), _mm_set1_epi32(static_cast<int>(0xFF000000u)));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(dest + i), s);
  }
  if (i < n) {
    const __m128i a = block(i);
    __m128i s = _mm_add_epi16(a, _mm_srli_si128(a, 8));
    s = _mm_srli_epi16(_mm_add_epi16(s, half), 4);
    dest[i] = 0xFF000000u | static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(s, s)));
  }
}
#endif

void average_blocks_any(const BlockRows& rows, const uint32_t* first, int64_t kx, uint32_t* dest,
                        int64_t n, std::vector<uint64_t>& sums) {
  sums.assign(static_cast<size_t>(3 * n), 0);
  const auto offset = first - reinterpret_cast<const uint32_t*>(rows.top);
  for (int64_t a = 0; a < rows.ky; ++a) {
    const uint32_t* in = reinterpret_cast<const uint32_t*>(rows.top + a * rows.stride) + offset;
    uint64_t* s = sums.data();
    for (int64_t i = 0; i < n; ++i, s += 3)
      for (int64_t b = 0; b < kx; ++b, ++in) {
        s[0] += (*in >> 16) & 0xFF;
        s[1] += (*in >> 8) & 0xFF;
        s[2] += *in & 0xFF;
      }
  }
  const uint64_t block = static_cast<uint64_t>(kx) * static_cast<uint64_t>(rows.ky);
  const uint64_t* s = sums.data();
  for (int64_t i = 0; i < n; ++i, s += 3)
    dest[i] = 0xFF000000u | (block_mean(s[0], block) << 16) | (block_mean(s[1], block) << 8) |
              block_mean(s[2], block);
}

// For each destination index i in [i0, i1] the source interval [s0 + i f, s0 + (i + 1) f],
// cut to [0, n), as a list of source indices and the length of each one's overlap.
void make_taps(int64_t i0, int64_t i1, double s0, double f, int64_t n,
               std::vector<Graphics::Impl::Tap>& taps, std::vector<double>& weights) {
  taps.clear();
  weights.clear();
  for (int64_t i = i0; i <= i1; ++i) {
    const double a = s0 + static_cast<double>(i) * f, b = a + f;
    Graphics::Impl::Tap t;
    t.total = f;
    t.offset = weights.size();
    const double lo = std::max(a, 0.0), hi = std::min(b, static_cast<double>(n));
    if (hi > lo) {
      t.first = base::itrunc(std::floor(lo));
      const int64_t last = std::min(n - 1, base::itrunc(std::ceil(hi)) - 1);
      for (int64_t c = t.first; c <= last; ++c) {
        const double w =
            std::min(hi, static_cast<double>(c + 1)) - std::max(lo, static_cast<double>(c));
        weights.push_back(w > 0 ? w : 0);
      }
      t.count = last - t.first + 1;
    }
    taps.push_back(t);
  }
}

}  // namespace

void Graphics::Impl::draw_picture(const Picture& p, int64_t x, int64_t y, int64_t w, int64_t h,
                                  int64_t sx, int64_t sy, int64_t sw, int64_t sh) {
  const bool self = &p == &owner;
  QImage copy;
  if (self) copy = qimage(p).copy();  // source and destination overlap
  // A source still holding drawing back is reduced band by band as its bands are drawn, each
  // read while it is still in the cache; any other source is made complete first.
  Graphics::Impl& source = graphics_impl(*picture_impl(p).graphics);
  const bool banded = !self && !source.held.empty() && !(w == sw && h == sh);
  const QImage& src = self ? copy : banded ? picture_impl(p).image : qimage(p);
  const int64_t pw = src.width(), ph = src.height();
  if (w == kOwnSize) w = pw;
  if (h == kOwnSize) h = ph;
  if (sw == kOwnSize) sw = pw;
  if (sh == kOwnSize) sh = ph;
  if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return;

  const Raster r = raster(0);
  const bool transparent = p.Transparent() == 1;
  // Destination indices that land inside this picture.
  const int64_t i0 = std::max<int64_t>(0, -x), i1 = std::min(w - 1, r.width - 1 - x);
  const int64_t j0 = std::max<int64_t>(0, -y), j1 = std::min(h - 1, r.height - 1 - y);
  if (i0 > i1 || j0 > j1) return;

  if (w == sw && h == sh) {
    for (int64_t j = j0; j <= j1; ++j) {
      const int64_t srow = sy + j;
      if (srow < 0 || srow >= ph) continue;
      const auto* in = reinterpret_cast<const uint32_t*>(src.constScanLine(static_cast<int>(srow)));
      uint32_t* out = r.bits + (y + j) * r.stride;
      const int64_t a = std::max(i0, -sx), b = std::min(i1, pw - 1 - sx);
      for (int64_t i = a; i <= b; ++i) {
        const uint32_t px = in[sx + i];
        if (!transparent || !is_near_white(px)) out[x + i] = px;
      }
    }
    return;
  }

  const double fx = static_cast<double>(sw) / static_cast<double>(w);
  const double fy = static_cast<double>(sh) / static_cast<double>(h);
  make_taps(i0, i1, static_cast<double>(sx), fx, pw, col_taps, col_weights);
  make_taps(j0, j1, static_cast<double>(sy), fy, ph, row_taps, row_weights);
  const double area = fx * fy;
  const uchar* src_bits = src.constBits();
  const qsizetype src_stride = src.bytesPerLine();
  auto& block_sums = block_sum_scratch;
  auto src_row = [&](int64_t row) {
    return reinterpret_cast<const uint32_t*>(src_bits + row * src_stride);
  };
  // Whole-number reductions (the 4:1 of the high-resolution renderers) average in integers
  // wherever the block lies wholly inside the source; same result, several times faster.
  const bool whole = !transparent && sw % w == 0 && sh % h == 0;
  const int64_t kx = sw / w, ky = sh / h;
  // Destination columns whose block lies wholly inside the source.
  const int64_t ia = whole ? std::max(i0, ceil_div(-sx, kx)) : i1 + 1;
  const int64_t ib = whole ? std::min(i1, floor_div(pw - sx, kx) - 1) : i0 - 1;
  auto draw_row = [&](int64_t j) {
    const Tap& rt = row_taps[static_cast<size_t>(j - j0)];
    if (rt.count == 0) return;
    uint32_t* out = r.bits + (y + j) * r.stride;
    const bool fast = whole && rt.count == ky && ia <= ib;
    if (fast) {
      BlockRows rows{src_bits + rt.first * src_stride, src_stride, ky};
      const uint32_t* first = reinterpret_cast<const uint32_t*>(rows.top) + sx + ia * kx;
      uint32_t* dest = out + x + ia;
      const int64_t n = ib - ia + 1;
      if (kx == 4 && ky == 4)
#if defined(__SSE2__)
        average_blocks_4x4(rows, rt.first + 2 * ky <= ph ? rows.top + ky * src_stride : nullptr,
                           first, dest, n);
#else
        average_blocks<4, 4>(rows, first, dest, n, block_sums);
#endif
      else if (kx == 2 && ky == 2)
        average_blocks<2, 2>(rows, first, dest, n, block_sums);
      else
        average_blocks_any(rows, first, kx, dest, n, block_sums);
    }
    for (int64_t i = i0; i <= i1; ++i) {
      if (fast && i >= ia && i <= ib) continue;
      const Tap& ct = col_taps[static_cast<size_t>(i - i0)];
      if (ct.count == 0) continue;
      double red = 0, green = 0, blue = 0, sum = 0;
      for (int64_t a = 0; a < rt.count; ++a) {
        const double wr = row_weights[rt.offset + static_cast<size_t>(a)];
        const uint32_t* in = src_row(rt.first + a);
        for (int64_t b = 0; b < ct.count; ++b) {
          const uint32_t px = in[ct.first + b];
          if (transparent && is_near_white(px)) continue;
          const double wgt = wr * col_weights[ct.offset + static_cast<size_t>(b)];
          red += wgt * static_cast<double>((px >> 16) & 0xFF);
          green += wgt * static_cast<double>((px >> 8) & 0xFF);
          blue += wgt * static_cast<double>(px & 0xFF);
          sum += wgt;
        }
      }
      // A pixel mostly outside the source, or mostly transparent, is left as it was.
      if (sum <= 0 || sum < 0.5 * area) continue;
      auto channel = [&](double v) {
        return static_cast<uint32_t>(std::clamp<int64_t>(base::itrunc(v / sum + 0.5), 0, 255));
      };
      out[x + i] = 0xFF000000u | (channel(red) << 16) | (channel(green) << 8) | channel(blue);
    }
  };
  // Rows whose source rows are all drawn, in order.
  int64_t next = j0;
  auto draw_rows = [&](int64_t source_rows_done) {
    for (; next <= j1; ++next) {
      const Tap& rt = row_taps[static_cast<size_t>(next - j0)];
      if (rt.count > 0 && rt.first + rt.count > source_rows_done) break;
      draw_row(next);
    }
  };
  if (banded) source.draw_held(draw_rows);
  draw_rows(ph);
  if (banded) (void)qimage(p);  // ends its painter, as for any other source
}

void Graphics::DrawPicture(const Picture& p, double x, double y) {
  m_impl->draw_picture(p, clamp_coordinate(x), clamp_coordinate(y), p.Width(), p.Height(), 0, 0,
                       p.Width(), p.Height());
  m_impl->changed();
}

void Graphics::DrawPicture(const Picture& p, double x, double y, double w, double h, double sx,
                           double sy, double sw, double sh) {
  m_impl->draw_picture(p, clamp_coordinate(x), clamp_coordinate(y), clamp_coordinate(w),
                       clamp_coordinate(h), clamp_coordinate(sx), clamp_coordinate(sy),
                       clamp_coordinate(sw), clamp_coordinate(sh));
  m_impl->changed();
}

}  // namespace vextal::ui
