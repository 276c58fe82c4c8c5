// Row kernels for processors with wide vector registers, chosen when the program runs; the
// plain loops they stand in for stay the reference and the fallback, and give the same pixels.

#include <algorithm>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define VEXTAL_WIDE_X86 1
#endif

#include "ui/graphics_impl.h"

namespace vextal::ui {

namespace {
bool g_wide = true;
}  // namespace

void use_wide_kernels(bool on) { g_wide = on; }

#if defined(VEXTAL_WIDE_X86)

namespace {

bool has_avx512() {
  static const bool yes = __builtin_cpu_supports("avx512f") &&
                          __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl");
  return yes && g_wide;
}

// Sixteen pixels a step: their oval indexes widened to 32 bits pick their colours out of the
// 32-entry palette held in two registers; pixels no oval covers, and those past the row's end,
// are masked out of the store.
__attribute__((target("avx512f,avx512bw,avx512vl"))) void fill_avx512(
    const OvalStack& st, const Raster& r, int64_t X, int64_t Y, const uint32_t* pal) {
  alignas(64) uint32_t colours[32] = {};
  std::copy_n(pal, st.ovals, colours);
  const __m512i low = _mm512_load_si512(colours), high = _mm512_load_si512(colours + 16);
  const __m128i none = _mm_set1_epi8(static_cast<char>(OvalStack::kNoOval));
  const int64_t j0 = std::max<int64_t>(Y, 0), j1 = std::min(Y + st.height - 1, r.height - 1);
  for (int64_t j = j0; j <= j1; ++j) {
    const OvalStack::Row& sr = st.rows[static_cast<size_t>(j - Y)];
    const int64_t lo = std::max<int64_t>(sr.lo, -X), hi = std::min(sr.hi, r.width - 1 - X);
    if (lo > hi) continue;
    const uint8_t* idx = st.index.data() + (j - Y) * st.width;
    uint32_t* row = r.bits + j * r.stride + X;
    for (int64_t c = lo; c <= hi; c += 16) {
      const int64_t left = hi - c + 1;
      __mmask16 m = left >= 16 ? __mmask16{0xFFFF} : static_cast<__mmask16>((1u << left) - 1);
      const __m128i k = _mm_maskz_loadu_epi8(m, idx + c);
      if (sr.gaps) m &= _mm_cmpneq_epi8_mask(k, none);
      // (The zero-masked widening: GCC 12 warns of the plain one's undefined register.)
      const __m512i px = _mm512_permutex2var_epi32(low, _mm512_maskz_cvtepu8_epi32(0xFFFF, k), high);
      _mm512_mask_storeu_epi32(row + c, m, px);
    }
  }
}

// Qt's t / 255 of each 16-bit lane, t at most 255 * 255.
__attribute__((target("avx512f,avx512bw,avx512vl"))) inline __m512i div255(__m512i t) {
  const __m512i half = _mm512_set1_epi16(0x80);
  return _mm512_srli_epi16(_mm512_add_epi16(_mm512_add_epi16(t, _mm512_srli_epi16(t, 8)), half),
                           8);
}

// Eight pixels a step, each channel in 16 bits: the ink's share at the pixel's coverage plus the
// pixel's own share at what the ink leaves, both as Qt's x * a / 255 (exact in 16 bits:
// 255 * 255 + 255 + 128 < 65536). Coverage 0 gives the pixel back unchanged and 255 the ink,
// so whole runs of either need no case of their own.
__attribute__((target("avx512f,avx512bw,avx512vl"))) void blend_avx512(
    uint32_t* px, int64_t stride, const uint8_t* cov, int64_t cov_stride, int64_t n, int64_t rows,
    uint32_t ink) {
  const __m512i k255 = _mm512_set1_epi16(255);
  const __m512i ink16 = _mm512_maskz_cvtepu8_epi16(~__mmask32{0}, _mm256_set1_epi32(static_cast<int>(ink)));
  // Word k of the eight coverages goes to the four channels of pixel k.
  const __m512i spread =
      _mm512_set_epi16(7, 7, 7, 7, 6, 6, 6, 6, 5, 5, 5, 5, 4, 4, 4, 4, 3, 3, 3, 3, 2, 2, 2, 2, 1,
                       1, 1, 1, 0, 0, 0, 0);
  const __m256i solid = _mm256_set1_epi32(static_cast<int>(ink));
  for (int64_t j = 0; j < rows; ++j, px += stride, cov += cov_stride) {
    for (int64_t c = 0; c < n; c += 8) {
      const int64_t left = n - c;
      const auto m = left >= 8 ? __mmask8{0xFF} : static_cast<__mmask8>((1u << left) - 1);
      const __m128i c8 = _mm_maskz_loadu_epi8(m, cov + c);
      const auto bytes = static_cast<uint64_t>(_mm_cvtsi128_si64(c8));
      if (bytes == 0) continue;
      if (bytes == ~uint64_t{0}) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(px + c), solid);
        continue;
      }
      const __m512i c16 =
          _mm512_permutexvar_epi16(spread, _mm512_maskz_cvtepu8_epi16(0xFF, _mm256_castsi128_si256(c8)));
      const __m512i d16 = _mm512_maskz_cvtepu8_epi16(~__mmask32{0}, _mm256_maskz_loadu_epi32(m, px + c));
      const __m512i share = div255(_mm512_mullo_epi16(ink16, c16));
      const __m512i rest = _mm512_sub_epi16(k255, div255(_mm512_mullo_epi16(k255, c16)));
      const __m512i out = _mm512_add_epi16(share, div255(_mm512_mullo_epi16(d16, rest)));
      _mm256_mask_storeu_epi32(px + c, m, _mm512_maskz_cvtepi16_epi8(~__mmask32{0}, out));
    }
  }
}

}  // namespace

bool blend_wide(uint32_t* px, int64_t stride, const uint8_t* cov, int64_t cov_stride, int64_t n,
                int64_t rows, uint32_t ink) {
  if (!has_avx512()) return false;
  blend_avx512(px, stride, cov, cov_stride, n, rows, ink);
  return true;
}

bool fill_wide(const OvalStack& st, const Raster& r, int64_t x, int64_t y, const uint32_t* pal) {
  if (st.ovals > 32 || !has_avx512()) return false;
  fill_avx512(st, r, x, y, pal);
  return true;
}

#else

bool fill_wide(const OvalStack&, const Raster&, int64_t, int64_t, const uint32_t*) {
  return false;
}
bool blend_wide(uint32_t*, int64_t, const uint8_t*, int64_t, int64_t, int64_t, uint32_t) {
  return false;
}

#endif

}  // namespace vextal::ui
