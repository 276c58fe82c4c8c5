// Row kernels for processors with wide vector registers, chosen when the program runs; the
// plain loops they stand in for stay the reference and the fallback, and give the same pixels.

#include <algorithm>
#include <cstdint>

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

bool has_avx2() {
  static const bool yes = __builtin_cpu_supports("avx2");
  return yes && g_wide;
}

bool has_avx512() {
  static const bool yes = __builtin_cpu_supports("avx512f") &&
                          __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl");
  return yes && g_wide;
}

// The colours of sixteen oval indexes out of a palette of 32 in two registers.
__attribute__((target("avx512f,avx512bw,avx512vl"))) inline __m512i colours_of(__m128i k,
                                                                              __m512i low,
                                                                              __m512i high) {
  // (The zero-masked widening: GCC 12 warns of the plain one's undefined register.)
  return _mm512_permutex2var_epi32(low, _mm512_maskz_cvtepu8_epi32(0xFFFF, k), high);
}

// Sixteen pixels a step: their oval indexes widened to 32 bits pick their colours out of the
// 32-entry palette held in two registers; pixels no oval covers, and those past the row's end,
// are masked out of the store.
__attribute__((target("avx512f,avx512bw,avx512vl"))) void fill_avx512(
    const OvalStack& st, const Raster& r, int64_t X, int64_t Y, const uint32_t* pal) {
  const auto ovals = static_cast<uint32_t>(st.ovals);
  const auto first = static_cast<__mmask16>(ovals >= 16 ? 0xFFFFu : (1u << ovals) - 1);
  const auto rest = static_cast<__mmask16>(ovals <= 16 ? 0u : (1u << (ovals - 16)) - 1);
  const __m512i low = _mm512_maskz_loadu_epi32(first, pal);
  const __m512i high = _mm512_maskz_loadu_epi32(rest, pal + 16);
  const __m128i none = _mm_set1_epi8(static_cast<char>(OvalStack::kNoOval));
  const int64_t j0 = std::max<int64_t>(Y, 0), j1 = std::min(Y + st.height - 1, r.height - 1);
  for (int64_t j = j0; j <= j1; ++j) {
    const OvalStack::Row& sr = st.rows[static_cast<size_t>(j - Y)];
    const int64_t lo = std::max<int64_t>(sr.lo, -X), hi = std::min(sr.hi, r.width - 1 - X);
    if (lo > hi) continue;
    const uint8_t* idx = st.index.data() + (j - Y) * st.width + lo;
    uint32_t* out = r.bits + j * r.stride + X + lo;
    const int64_t count = hi - lo + 1;
    int64_t c = 0;
    if (!sr.gaps) {
      for (; c + 16 <= count; c += 16) {
        const __m128i k = _mm_loadu_si128(reinterpret_cast<const __m128i*>(idx + c));
        _mm512_storeu_si512(out + c, colours_of(k, low, high));
      }
    }
    for (; c < count; c += 16) {
      const int64_t left = count - c;
      __mmask16 m = left >= 16 ? __mmask16{0xFFFF} : static_cast<__mmask16>((1u << left) - 1);
      const __m128i k = _mm_maskz_loadu_epi8(m, idx + c);
      if (sr.gaps) m &= _mm_cmpneq_epi8_mask(k, none);
      _mm512_mask_storeu_epi32(out + c, m, colours_of(k, low, high));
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
// 255 * 255 + 255 + 128 < 65536). The ink's alpha is 255, so its share's alpha is the coverage
// itself, and black ink has no other share. Coverage 0 gives the pixel back unchanged and 255
// the ink, so whole runs of either need no case of their own.
// Eight pixels d8 under eight coverages c8 (in its low bytes).
template <bool kBlack>
__attribute__((target("avx512f,avx512bw,avx512vl"))) inline __m256i blend8(__m128i c8, __m256i d8,
                                                                          __m512i ink16) {
  const __m512i k255 = _mm512_set1_epi16(255);
  constexpr __mmask32 kAlpha = 0x88888888u;
  // Word k of the eight coverages goes to the four channels of pixel k.
  const __m512i spread =
      _mm512_set_epi16(7, 7, 7, 7, 6, 6, 6, 6, 5, 5, 5, 5, 4, 4, 4, 4, 3, 3, 3, 3, 2, 2, 2, 2, 1,
                       1, 1, 1, 0, 0, 0, 0);
  const __m512i c16 = _mm512_permutexvar_epi16(
      spread, _mm512_maskz_cvtepu8_epi16(0xFF, _mm256_castsi128_si256(c8)));
  const __m512i d16 = _mm512_maskz_cvtepu8_epi16(~__mmask32{0}, d8);
  const __m512i share =
      kBlack ? _mm512_maskz_mov_epi16(kAlpha, c16) : div255(_mm512_mullo_epi16(ink16, c16));
  const __m512i rest = div255(_mm512_mullo_epi16(d16, _mm512_sub_epi16(k255, c16)));
  return _mm512_maskz_cvtepi16_epi8(~__mmask32{0}, _mm512_add_epi16(share, rest));
}

template <bool kBlack>
__attribute__((target("avx512f,avx512bw,avx512vl"))) void blend_avx512(
    uint32_t* px, int64_t stride, const uint8_t* cov, int64_t cov_stride, int64_t n, int64_t rows,
    uint32_t ink) {
  const __m512i ink16 =
      _mm512_maskz_cvtepu8_epi16(~__mmask32{0}, _mm256_set1_epi32(static_cast<int>(ink)));
  const __m256i solid = _mm256_set1_epi32(static_cast<int>(ink));
  for (int64_t j = 0; j < rows; ++j, px += stride, cov += cov_stride) {
    int64_t c = 0;
    for (; c + 8 <= n; c += 8) {
      const __m128i c8 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(cov + c));
      const auto bytes = static_cast<uint64_t>(_mm_cvtsi128_si64(c8));
      if (bytes == 0) continue;
      auto* at = reinterpret_cast<__m256i*>(px + c);
      if (bytes == ~uint64_t{0}) {
        _mm256_storeu_si256(at, solid);
        continue;
      }
      _mm256_storeu_si256(at, blend8<kBlack>(c8, _mm256_loadu_si256(at), ink16));
    }
    if (c < n) {
      const auto m = static_cast<__mmask8>((1u << (n - c)) - 1);
      const __m128i c8 = _mm_maskz_loadu_epi8(m, cov + c);
      if (_mm_cvtsi128_si64(c8) != 0)
        _mm256_mask_storeu_epi32(px + c, m,
                                 blend8<kBlack>(c8, _mm256_maskz_loadu_epi32(m, px + c), ink16));
    }
  }
}

// The eight pixels at column at of each of the four rows, widened and summed down the rows;
// each 64-bit quarter holds the sums of two columns of one block.
__attribute__((target("avx2"))) inline __m256i block_pair(const uint32_t* const in[4],
                                                          int64_t at) {
  const __m256i zero = _mm256_setzero_si256();
  __m256i lo = zero, hi = zero;
  for (int a = 0; a < 4; ++a) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in[a] + at));
    lo = _mm256_add_epi16(lo, _mm256_unpacklo_epi8(v, zero));
    hi = _mm256_add_epi16(hi, _mm256_unpackhi_epi8(v, zero));
  }
  return _mm256_add_epi16(lo, hi);
}

// Eight canvas pixels a step from four rows of 32 source pixels: each row's bytes widened to
// 16-bit channels (pixels 0, 1 | 4, 5 from the low unpack, 2, 3 | 6, 7 from the high one, by
// 128-bit lane) and summed down the rows, then the four pixels of each block folded onto one
// and (v + 8) / 16 taken, the rounded mean as the plain loops take it.
// The source rows are 9600 bytes apart at 2400 pixels, so each crosses a 4 kB page every few
// steps, where the processor's own fetching ahead stops: the next canvas row's four rows are
// fetched by hand, two cache lines of each a step, one canvas row ahead.
template <bool kFetch>
__attribute__((target("avx2"))) int64_t reduce4_avx2(const uint32_t* const in[4],
                                                     const uint32_t* const next[4],
                                                     uint32_t* dest, int64_t n) {
  const __m256i half = _mm256_set1_epi16(8);
  const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
  int64_t i = 0;
  for (; i + 8 <= n; i += 8) {
    const int64_t at = 4 * i;
    if constexpr (kFetch) {
      for (int k = 0; k < 4; ++k) {
        _mm_prefetch(reinterpret_cast<const char*>(next[k] + at), _MM_HINT_T0);
        _mm_prefetch(reinterpret_cast<const char*>(next[k] + at + 16), _MM_HINT_T0);
      }
    }
    const __m256i a = block_pair(in, at), b = block_pair(in, at + 8);
    const __m256i c = block_pair(in, at + 16), d = block_pair(in, at + 24);
    // Lane 0: blocks 0 | 2 and 4 | 6, lane 1: 1 | 3 and 5 | 7.
    __m256i s = _mm256_add_epi16(_mm256_unpacklo_epi64(a, b), _mm256_unpackhi_epi64(a, b));
    __m256i t = _mm256_add_epi16(_mm256_unpacklo_epi64(c, d), _mm256_unpackhi_epi64(c, d));
    s = _mm256_srli_epi16(_mm256_add_epi16(s, half), 4);
    t = _mm256_srli_epi16(_mm256_add_epi16(t, half), 4);
    const __m256i px = _mm256_permutevar8x32_epi32(_mm256_packus_epi16(s, t), order);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dest + i), _mm256_or_si256(px, opaque));
  }
  return i;
}

}  // namespace

int64_t reduce4_wide(const uint32_t* const in[4], const uint32_t* const next[4], uint32_t* dest,
                     int64_t n) {
  // (AVX-512 is no faster here: the reduction waits on memory.)
  if (!has_avx2()) return 0;
  return next ? reduce4_avx2<true>(in, next, dest, n) : reduce4_avx2<false>(in, next, dest, n);
}

bool blend_wide(uint32_t* px, int64_t stride, const uint8_t* cov, int64_t cov_stride, int64_t n,
                int64_t rows, uint32_t ink) {
  if (!has_avx512()) return false;
  if ((ink & 0xFFFFFFu) == 0)
    blend_avx512<true>(px, stride, cov, cov_stride, n, rows, ink);
  else
    blend_avx512<false>(px, stride, cov, cov_stride, n, rows, ink);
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
int64_t reduce4_wide(const uint32_t* const[4], const uint32_t* const[4], uint32_t*, int64_t) {
  return 0;
}

#endif

}  // namespace vextal::ui
