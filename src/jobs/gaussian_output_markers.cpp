// The marker scan every Gaussian reader shares: each line is searched once, in any case, for
// all the markers the block steps look for, and the full and fast reads find the line's end
// in the same pass.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__SSE2__)
#include <immintrin.h>
#define VEXTAL_WIDE_SCAN 1
#endif

#include "base/cpu_features.h"
#include "jobs/gaussian_output_line.h"

namespace vextal::jobs::gaussian {

namespace {

constexpr unsigned char fold(unsigned char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c;
}

}  // namespace

constexpr bool markers_begin_with_letters() {
  for (std::string_view t : kMarkerTexts)
    if (t.size() < 2 || t[0] < 'a' || t[0] > 'z') return false;
  return true;
}
// The scan below passes over bytes that hold no letter, so none of them begins a marker.
static_assert(markers_begin_with_letters());

constexpr bool second_bytes_are_letters_or_dashes() {
  for (std::string_view t : kMarkerTexts)
    if ((static_cast<unsigned char>(t[1]) & 0x40) == 0 && t[1] != '-') return false;
  return true;
}
// ... nor a letter followed by a byte that can be no marker's second ("R1", "D-01").
static_assert(second_bytes_are_letters_or_dashes());

namespace {

/// Marker indexes by their first two letters, folded to lower case; built by the compiler.
struct MarkerIndex {
  std::array<unsigned char, 256> folded{};  // the byte in lower case
  // Bit `a << 8 | b` set: some marker begins with the bytes a, b in some case.
  std::array<uint64_t, 1024> pairs{};
  /// Where a pair that `pairs` admits is kept in `first`: its first byte folded is a letter
  /// and its second a letter or a dash, so five and seven bits tell every such pair apart.
  static constexpr unsigned key(unsigned folded_first, unsigned folded_second) {
    return (folded_first & 0x1f) << 7 | (folded_second & 0x7f);
  }
  std::array<uint8_t, 32 * 128> first{};  // 1 + the first marker with that pair, 0 for none
  std::array<uint8_t, static_cast<size_t>(Marker::Count)> next{};  // 1 + the next one, 0 for none
  /// The byte and its capital (the byte twice when it is no lower-case letter).
  static constexpr std::array<unsigned, 2> cases(char c) {
    const auto u = static_cast<unsigned char>(c);
    return {u, u >= 'a' && u <= 'z' ? u - 32u : u};
  }
  constexpr MarkerIndex() {
    for (unsigned c = 0; c < 256; ++c) folded[c] = fold(static_cast<unsigned char>(c));
    for (size_t m = std::size(kMarkerTexts); m-- > 0;) {
      const std::string_view t = kMarkerTexts[m];
      const unsigned at = key(static_cast<unsigned char>(t[0]), static_cast<unsigned char>(t[1]));
      for (const unsigned a : cases(t[0]))
        for (const unsigned b : cases(t[1])) {
          const unsigned pair = a << 8 | b;
          pairs[pair >> 6] |= uint64_t{1} << (pair & 63);
        }
      next[m] = first[at];
      first[at] = static_cast<uint8_t>(m + 1);
    }
  }
};

constexpr bool pair_keys_apart() {
  for (std::string_view a : kMarkerTexts)
    for (std::string_view b : kMarkerTexts)
      if (a.substr(0, 2) != b.substr(0, 2) &&
          MarkerIndex::key(static_cast<unsigned char>(a[0]), static_cast<unsigned char>(a[1])) ==
              MarkerIndex::key(static_cast<unsigned char>(b[0]), static_cast<unsigned char>(b[1])))
        return false;
  return true;
}
static_assert(pair_keys_apart());

constexpr MarkerIndex kIndex;

/// A marker may begin at byte c followed by d: c has the letter bit 0x40, d has it or is a dash.
constexpr bool may_start(unsigned char c, unsigned char d) { return (c & 0x40) && ((d & 0x40) || d == '-'); }

#if defined(__SSE2__)
/// The marker starts at bytes s .. s + 15 as bits (s[16] is read too); `here` gets those bytes.
/// A marker begins at a byte with the letter bit 0x40 followed by a byte with it or a dash.
inline unsigned marker_starts(const unsigned char* s, __m128i& here) {
  const __m128i letter = _mm_set1_epi8(0x40), dash = _mm_set1_epi8('-');
  here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
  const __m128i after = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 1));
  const __m128i first = _mm_cmpeq_epi8(_mm_and_si128(here, letter), letter);
  const __m128i second =
      _mm_or_si128(_mm_cmpeq_epi8(_mm_and_si128(after, letter), letter), _mm_cmpeq_epi8(after, dash));
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(first, second)));
}
#endif

/// The pairs that begin markers (every marker's first two bytes, lower case), in eight groups
/// chosen so that few other pairs in Gaussian's text pass the filter below.
constexpr std::string_view kPairGroups[8] = {"ch mo sc co", "ha ra op", "fu mu fr ir", "in mi ni on",
                                             "th rm to ro", "st z- su", "di de", "at"};

/// A filter of the byte pairs a marker may begin with, by the halves of each byte, so that 32
/// starts are tested in a few shuffles: a pair passes when one group's bit is set for all four
/// halves. Every pair of a group passes, in any case; some others do too, and the full test
/// (markers_at) turns them down.
struct PairFilter {
  std::array<uint8_t, 16> first_low{}, first_high{}, second_low{}, second_high{};
  constexpr PairFilter() {
    for (unsigned g = 0; g < std::size(kPairGroups); ++g)
      for (size_t at = 0; at + 1 < kPairGroups[g].size(); at += 3)
        for (const unsigned a : MarkerIndex::cases(kPairGroups[g][at]))
          for (const unsigned b : MarkerIndex::cases(kPairGroups[g][at + 1])) {
            const auto bit = static_cast<uint8_t>(1u << g);
            first_low[a & 15] |= bit;
            first_high[a >> 4] |= bit;
            second_low[b & 15] |= bit;
            second_high[b >> 4] |= bit;
          }
  }
  constexpr bool passes(unsigned a, unsigned b) const {
    return (first_low[a & 15] & first_high[a >> 4] & second_low[b & 15] & second_high[b >> 4]) != 0;
  }
};

constexpr PairFilter kPairFilter;

// The filter may pass no marker by: each begins with a pair it passes, in every case.
static_assert([] {
  for (std::string_view t : kMarkerTexts)
    for (const unsigned a : MarkerIndex::cases(t[0]))
      for (const unsigned b : MarkerIndex::cases(t[1]))
        if (!kPairFilter.passes(a, b)) return false;
  return true;
}());

#if defined(VEXTAL_WIDE_SCAN)
// Settled once, so a line pays a single test for it.
bool g_wide_scan = base::cpu_has_avx2();

/// The filter's tables and the bytes the wide scan compares with, each filling a register.
struct WideTables {
  static constexpr std::array<uint8_t, 32> twice(const std::array<uint8_t, 16>& t) {
    std::array<uint8_t, 32> r{};
    for (size_t k = 0; k < 32; ++k) r[k] = t[k % 16];
    return r;
  }
  static constexpr std::array<uint8_t, 32> all(uint8_t c) {
    std::array<uint8_t, 32> r{};
    for (uint8_t& x : r) x = c;
    return r;
  }
  alignas(32) std::array<uint8_t, 32> first_low = twice(kPairFilter.first_low);
  alignas(32) std::array<uint8_t, 32> first_high = twice(kPairFilter.first_high);
  alignas(32) std::array<uint8_t, 32> second_low = twice(kPairFilter.second_low);
  alignas(32) std::array<uint8_t, 32> second_high = twice(kPairFilter.second_high);
  alignas(32) std::array<uint8_t, 32> halves = all(0x0f);
  alignas(32) std::array<uint8_t, 32> lf = all('\n'), cr = all('\r'), back = all('\\');
};
constexpr WideTables kWide;

__attribute__((target("avx2"))) inline __m256i wide(const std::array<uint8_t, 32>& t) {
  return _mm256_load_si256(reinterpret_cast<const __m256i*>(t.data()));
}

/// The groups each byte of `v` may stand in by the tables of its halves (a byte from 0x80
/// finds zeros in `high`).
__attribute__((target("avx2"))) inline __m256i groups_of(__m256i v, const std::array<uint8_t, 32>& low,
                                                         const std::array<uint8_t, 32>& high) {
  const __m256i halves = wide(kWide.halves);
  return _mm256_and_si256(_mm256_shuffle_epi8(wide(low), _mm256_and_si256(v, halves)),
                          _mm256_shuffle_epi8(wide(high), _mm256_and_si256(_mm256_srli_epi16(v, 4), halves)));
}

/// The 32 bytes at s (s[32] is read too) as bits: the line ends, the starts the pair filter
/// passes and the backslashes.
struct GroupBits {
  uint32_t ends, starts, backslashes;
};
__attribute__((target("avx2"))) inline GroupBits group_bits(const unsigned char* s) {
  const __m256i here = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s));
  const __m256i after = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + 1));
  const __m256i groups = _mm256_and_si256(groups_of(here, kWide.first_low, kWide.first_high),
                                          groups_of(after, kWide.second_low, kWide.second_high));
  const __m256i ends =
      _mm256_or_si256(_mm256_cmpeq_epi8(here, wide(kWide.lf)), _mm256_cmpeq_epi8(here, wide(kWide.cr)));
  return {static_cast<uint32_t>(_mm256_movemask_epi8(ends)),
          ~static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(groups, _mm256_setzero_si256()))),
          static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(here, wide(kWide.back))))};
}

#endif

}  // namespace

void use_wide_scan([[maybe_unused]] bool on) {
#if defined(VEXTAL_WIDE_SCAN)
  g_wide_scan = on && base::cpu_has_avx2();
#endif
}

Line::Line(std::string_view t, int64_t n) : text(t), number(n) { (void)scan(); }

Line::Line(std::string_view t, int64_t n, ArchiveCleared) : text(t), number(n) {
  if (scan()) {
    text = {};
    m_found = 0;
  }
}

[[gnu::always_inline]] inline void Line::markers_at(const unsigned char* s, size_t i, size_t held) {
  const unsigned pair = static_cast<unsigned>(s[i]) << 8 | s[i + 1];
  if (!((kIndex.pairs[pair >> 6] >> (pair & 63)) & 1u)) return;
  for (unsigned m = kIndex.first[MarkerIndex::key(kIndex.folded[s[i]], kIndex.folded[s[i + 1]])]; m != 0;
       m = kIndex.next[m - 1]) {
    const size_t id = m - 1;
    if ((m_found >> id) & 1u) continue;
    const std::string_view marker = kMarkerTexts[id];
    if (i + marker.size() > held) continue;
    size_t k = 2;
    while (k < marker.size() && kIndex.folded[s[i + k]] == static_cast<unsigned char>(marker[k])) ++k;
    if (k < marker.size()) continue;
    m_found |= uint64_t{1} << id;
    m_at[id] = static_cast<uint32_t>(i);
  }
}

// Out of line: most groups have no start, and the wide loop keeps its registers for itself.
[[gnu::noinline]] void Line::markers_at_starts(const unsigned char* s, size_t at, uint32_t starts, size_t held) {
  for (; starts != 0; starts &= starts - 1) markers_at(s, at + static_cast<size_t>(std::countr_zero(starts)), held);
}

bool Line::scan() {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const size_t size = text.size();
  const auto markers_at = [&](size_t i) { this->markers_at(s, i, size); };
  bool backslash = false;
#if defined(__SSE2__)
  // Sixteen starts at once: a marker begins at a byte with the letter bit 0x40 followed by a
  // byte with it or a dash. Numbers, blanks, signs and atom labels ("R12", "D-01") give no
  // start, so most lines pass with no start at all; the starts left are visited in order, so
  // the first of each marker is kept. A backslash is looked for on the way.
  const __m128i back = _mm_set1_epi8('\\');
  unsigned backslashes = 0;
  // The starts at bytes at .. at + 15 (at + 17 <= size), as bits.
  const auto starts_at = [&](size_t at) -> unsigned {
    __m128i here;
    const unsigned starts = marker_starts(s + at, here);
    backslashes |= static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(here, back)));
    return starts;
  };
  const auto visit = [&](size_t at, uint64_t starts) {
    for (; starts != 0; starts &= starts - 1) markers_at(at + static_cast<size_t>(std::countr_zero(starts)));
  };
  size_t i = 0;
  for (; i + 65 <= size; i += 64) {
    const uint64_t starts = starts_at(i) | uint64_t{starts_at(i + 16)} << 16 |
                            uint64_t{starts_at(i + 32)} << 32 | uint64_t{starts_at(i + 48)} << 48;
    if (starts != 0) visit(i, starts);
  }
  for (; i + 17 <= size; i += 16)
    if (const unsigned starts = starts_at(i)) visit(i, starts);
  if (size >= 17) {
    // The last starts: the window ending at the last byte, without the starts already seen.
    if (i + 1 < size) visit(size - 17, starts_at(size - 17) >> (i - (size - 17)) << (i - (size - 17)));
    backslash = backslashes != 0 || s[size - 1] == '\\';
  } else {
    for (; i < size; ++i) {
      backslash |= s[i] == '\\';
      if (i + 1 < size && may_start(s[i], s[i + 1])) markers_at(i);
    }
  }
#else
  for (size_t i = 0; i < size; ++i) {
    backslash |= s[i] == '\\';
    if (i + 1 < size && may_start(s[i], s[i + 1])) markers_at(i);
  }
#endif
  return backslash;
}

// No marker holds a line end, so a marker that lies whole within the bytes held lies within
// the line: the bytes after the line's end are read by the comparisons but never match.
static_assert([] {
  for (std::string_view t : kMarkerTexts)
    if (t.find_first_of("\r\n") != std::string_view::npos) return false;
  return true;
}());

const char* Line::scan_through(const char* p, const char* end) {
  m_found = 0;
  m_backslash = false;
  // A line longer than any output's is refused unread: the scan goes no further than that.
  if (static_cast<size_t>(end - p) > kMaxOutputLine + 1) end = p + kMaxOutputLine + 1;
#if defined(VEXTAL_WIDE_SCAN)
  if (g_wide_scan) return scan_wide(p, end);
#endif
  return scan_narrow(p, 0, end);
}

#if defined(VEXTAL_WIDE_SCAN)
// The scan of scan_narrow, 32 bytes a step: the starts visited are those the pair filter
// passes, fewer than the bytes with a letter.
__attribute__((target("avx2"))) const char* Line::scan_wide(const char* p, const char* end) {
  const auto* s = reinterpret_cast<const unsigned char*>(p);
  const auto held = static_cast<size_t>(end - p);
  bool backslash = false;
  size_t i = 0;
  for (; i + 33 <= held; i += 32) {
    GroupBits b = group_bits(s + i);
    if (b.ends != 0) {
      const uint32_t before = (b.ends & -b.ends) - 1;  // the bytes before the first end
      b.starts &= before;
      b.backslashes &= before;
    }
    backslash |= b.backslashes != 0;
    if (b.starts != 0) markers_at_starts(s, i, b.starts, held);
    if (b.ends != 0) {
      m_backslash = backslash;
      return p + i + static_cast<size_t>(std::countr_zero(b.ends));
    }
  }
  m_backslash = backslash;
  return scan_narrow(p, i, end);
}
#endif

const char* Line::scan_narrow(const char* p, size_t i, const char* end) {
  const auto* s = reinterpret_cast<const unsigned char*>(p);
  const auto held = static_cast<size_t>(end - p);
#if defined(__SSE2__)
  // The scan above, sixteen bytes at a time, with the line's end looked for in the same loads:
  // the starts and backslashes at and after it are not the line's.
  const __m128i back = _mm_set1_epi8('\\'), lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
  for (; i + 17 <= held; i += 16) {
    __m128i here;
    unsigned starts = marker_starts(s + i, here);
    const __m128i ends_here = _mm_or_si128(_mm_cmpeq_epi8(here, lf), _mm_cmpeq_epi8(here, cr));
    // Line ends and backslashes are rare: one test for both.
    unsigned ends = 0;
    if (_mm_movemask_epi8(_mm_or_si128(ends_here, _mm_cmpeq_epi8(here, back))) != 0) {
      ends = static_cast<unsigned>(_mm_movemask_epi8(ends_here));
      auto backslashes = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(here, back)));
      if (ends != 0) {
        const unsigned before = (ends & -ends) - 1;  // the bytes before the first end
        starts &= before;
        backslashes &= before;
      }
      m_backslash |= backslashes != 0;
    }
    for (; starts != 0; starts &= starts - 1) markers_at(s, i + static_cast<size_t>(std::countr_zero(starts)), held);
    if (ends != 0) return p + i + static_cast<size_t>(std::countr_zero(ends));
  }
#endif
  // The last bytes held, one at a time.
  for (; i < held; ++i) {
    const unsigned char c = s[i];
    if (c == '\n' || c == '\r') return p + i;
    m_backslash |= c == '\\';
    if (i + 1 < held && may_start(c, s[i + 1])) markers_at(s, i, held);
  }
  return end;
}

}  // namespace vextal::jobs::gaussian
