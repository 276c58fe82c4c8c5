// Row kernels for processors with wide vector registers, chosen when the program runs; the
// plain loops they stand in for stay the reference and the fallback, and give the same pixels.

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define VEXTAL_WIDE_X86 1
#endif

#include "base/cpu_features.h"
#include "ui/graphics_impl.h"

namespace vextal::ui {

namespace {
bool g_wide = true;
}  // namespace

void use_wide_kernels(bool on) { g_wide = on; }

#if defined(VEXTAL_WIDE_X86)

namespace {

bool has_avx2() { return g_wide && base::cpu_has_avx2(); }

bool has_avx512() { return g_wide && base::cpu_has_avx512(); }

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
__attribute__((target("avx2"))) inline __m256i div255(__m256i t) {
  const __m256i half = _mm256_set1_epi16(0x80);
  return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), half),
                           8);
}

// Byte shuffles of eight coverages held in both 128-bit lanes: each pixel's coverage as four
// 16-bit words, for pixels 0, 1 | 4, 5 (kLowWords) and 2, 3 | 6, 7 (kHighWords) as the unpacks
// of the pixels order them, and in the alpha byte of each pixel (kAlphaBytes).
constexpr char Z = static_cast<char>(0x80);  // a zero byte
alignas(32) constexpr char kLowWords[32] = {
    0, Z, 0, Z, 0, Z, 0, Z, 1, Z, 1, Z, 1, Z, 1, Z, 4, Z, 4, Z, 4, Z, 4, Z, 5, Z, 5, Z, 5, Z, 5, Z};
alignas(32) constexpr char kHighWords[32] = {
    2, Z, 2, Z, 2, Z, 2, Z, 3, Z, 3, Z, 3, Z, 3, Z, 6, Z, 6, Z, 6, Z, 6, Z, 7, Z, 7, Z, 7, Z, 7, Z};
alignas(32) constexpr char kAlphaBytes[32] = {Z, Z, Z, 0, Z, Z, Z, 1, Z, Z, Z, 2, Z, Z, Z, 3,
                                              Z, Z, Z, 4, Z, Z, Z, 5, Z, Z, Z, 6, Z, Z, Z, 7};

// Eight pixels a step, each channel in 16 bits: the ink's share at the pixel's coverage c plus
// the pixel's own share at what the ink leaves, both as Qt's x * a / 255 (exact in 16 bits:
// 255 * 255 + 255 + 128 < 65536). The ink's alpha is 255, so its share's alpha is c itself,
// added to the packed bytes (the sum is at most 255), and black ink has no other share.
// Coverage 0 gives the pixel back unchanged and 255 the ink, so runs of either need no case of
// their own (nor a branch that guesses wrong on the ragged edges of glyphs). The pixels' bytes
// are widened by 128-bit lane, pixels 0, 1 of each lane from the low unpack and 2, 3 from the
// high one, the pack putting them back in order; c8 holds the coverages in both lanes.
template <bool kBlack>
__attribute__((target("avx2"))) inline __m256i blend8(__m256i c8, __m256i d, __m256i ink16) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i low = _mm256_load_si256(reinterpret_cast<const __m256i*>(kLowWords));
  const __m256i high = _mm256_load_si256(reinterpret_cast<const __m256i*>(kHighWords));
  const __m256i left = _mm256_xor_si256(c8, _mm256_set1_epi8(-1));  // 255 - c
  __m256i lo = div255(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero),
                                          _mm256_shuffle_epi8(left, low)));
  __m256i hi = div255(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero),
                                          _mm256_shuffle_epi8(left, high)));
  if constexpr (!kBlack) {
    // The ink's alpha share is added below with the others' alpha, which is 0.
    lo = _mm256_add_epi16(lo, div255(_mm256_mullo_epi16(ink16, _mm256_shuffle_epi8(c8, low))));
    hi = _mm256_add_epi16(hi, div255(_mm256_mullo_epi16(ink16, _mm256_shuffle_epi8(c8, high))));
  }
  const __m256i alpha = _mm256_load_si256(reinterpret_cast<const __m256i*>(kAlphaBytes));
  return _mm256_add_epi8(_mm256_packus_epi16(lo, hi), _mm256_shuffle_epi8(c8, alpha));
}

// AVX2 alone: with AVX-512 in reach, GCC makes the ^ ~0 above a ternary logic instruction
// that waits on an operand it does not use, the step before's last result, which chains every
// step to the one before.
template <bool kBlack>
__attribute__((target("avx2"))) void blend_avx2(uint32_t* px, int64_t stride, const uint8_t* cov,
                                                int64_t cov_stride, const CoveredColumns* covered,
                                                int64_t c0, int64_t limit, int64_t rows,
                                                uint32_t ink) {
  // The ink's channels but alpha in 16 bits, as the low unpack of its copies gives them.
  const __m256i ink16 = _mm256_unpacklo_epi8(
      _mm256_set1_epi32(static_cast<int>(ink & 0xFFFFFFu)), _mm256_setzero_si256());
  const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  for (int64_t j = 0; j < rows; ++j, px += stride, cov += cov_stride) {
    const int64_t from = std::max<int64_t>(covered[j].from, c0) - c0;
    const int64_t n = std::min<int64_t>(covered[j].to, limit) - c0 - from;
    if (n <= 0) continue;
    uint32_t* out = px + from;
    const uint8_t* in = cov + from;
    // A row's last step runs on over the row's zero padding, leaving those pixels as they
    // are, unless the picture ends first.
    const int64_t steps = std::min<int64_t>((n + 7) & ~int64_t{7}, limit - c0 - from);
    const int64_t whole = steps & ~int64_t{7};
    int64_t c = 0;
    int64_t bytes;
    for (; c < whole; c += 8) {
      std::memcpy(&bytes, in + c, 8);
      auto* at = reinterpret_cast<__m256i*>(out + c);
      _mm256_storeu_si256(
          at, blend8<kBlack>(_mm256_set1_epi64x(bytes), _mm256_loadu_si256(at), ink16));
    }
    if (c < n) {
      std::memcpy(&bytes, in + c, 8);  // within the padding
      const __m256i m = _mm256_cmpgt_epi32(_mm256_set1_epi32(static_cast<int>(n - c)), lanes);
      auto* at = reinterpret_cast<int*>(out + c);
      _mm256_maskstore_epi32(
          at, m, blend8<kBlack>(_mm256_set1_epi64x(bytes), _mm256_maskload_epi32(at, m), ink16));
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

bool blend_wide(uint32_t* px, int64_t stride, const uint8_t* cov, int64_t cov_stride,
                const CoveredColumns* covered, int64_t c0, int64_t limit, int64_t rows,
                uint32_t ink) {
  if (!has_avx2()) return false;
  if ((ink & 0xFFFFFFu) == 0)
    blend_avx2<true>(px, stride, cov, cov_stride, covered, c0, limit, rows, ink);
  else
    blend_avx2<false>(px, stride, cov, cov_stride, covered, c0, limit, rows, ink);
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
bool blend_wide(uint32_t*, int64_t, const uint8_t*, int64_t, const CoveredColumns*, int64_t,
                int64_t, int64_t, uint32_t) {
  return false;
}
int64_t reduce4_wide(const uint32_t* const[4], const uint32_t* const[4], uint32_t*, int64_t) {
  return 0;
}

#endif

}  // namespace vextal::ui
