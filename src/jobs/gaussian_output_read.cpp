// The read loop: every line passes the block steps in a fixed order; the end of the file
// closes what a running job left open.

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <exception>
#include <sstream>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/line_reader.h"
#include "base/number_field.h"
#include "base/trim.h"
#include "jobs/gaussian_output.h"
#include "jobs/gaussian_output_blocks.h"

namespace vextal::jobs {
namespace gaussian {

std::vector<std::string_view> fields(std::string_view s) {
  std::vector<std::string_view> f;
  for_each_field(s, [&](std::string_view field) { f.push_back(field); });
  return f;
}

std::string_view trimmed(std::string_view s) { return base::trimmed(s, " \t"); }

double number_at(std::string_view s) {
  size_t i = s.find_first_not_of(" \t");
  if (i == std::string_view::npos) return 0;
  s.remove_prefix(i);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  double v = 0;
  // Gaussian writes exponents with D now and then (-0.502D-01); take them as E.
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc()) return 0;
  const size_t used = static_cast<size_t>(ptr - s.data());
  if (used < s.size() && (s[used] == 'D' || s[used] == 'd')) {
    std::string t(s.substr(0, std::min<size_t>(s.size(), used + 6)));
    t[used] = 'E';
    double w = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), w);
    if (r.ec == std::errc()) v = w;
  }
  return std::isfinite(v) ? v : 0;
}

std::string overlong_line_message(int64_t line_number) {
  return "The output could not be read: line " + std::to_string(line_number) + " is longer than " +
         std::to_string(kMaxOutputLine) + " bytes, which no Gaussian output holds.";
}

double finite_at(std::string_view s, int64_t line_number, std::string_view what) {
  const auto f = fields(s);
  const std::string_view field = f.empty() ? std::string_view() : f[0];
  if (const std::optional<double> v = base::finite_number(field)) return *v;
  throw ReadRefused("The output could not be read: line " + std::to_string(line_number) + ", " +
                    std::string(what) + " \"" + std::string(field) + "\" is not a finite number.");
}

std::string scf_method_label(std::string_view line) {
  const size_t open = line.find("E(");
  if (open == std::string_view::npos) return {};
  const size_t close = line.find(')', open + 2);
  if (close == std::string_view::npos) return {};
  return std::string(trimmed(line.substr(open + 2, close - open - 2)));
}

double number_at_column(std::string_view s, size_t column) {
  if (column == 0 || column > s.size()) return 0;
  return number_at(s.substr(column - 1));
}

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

}  // namespace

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
  const auto* s = reinterpret_cast<const unsigned char*>(p);
  // A line longer than any output's is refused unread: the scan goes no further than that.
  if (static_cast<size_t>(end - p) > kMaxOutputLine + 1) end = p + kMaxOutputLine + 1;
  const auto held = static_cast<size_t>(end - p);
  size_t i = 0;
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

void Line::taken(std::string_view t, int64_t n) {
  text = t;
  number = n;
  if (m_backslash) {
    text = {};
    m_found = 0;
  }
}

}  // namespace gaussian

GaussianHeaderInput gaussian_header_input(const GaussianOutput& out) {
  GaussianHeaderInput h;
  h.route_line = out.route_line;
  h.method_label = out.method_label;
  h.scf_label = out.scf_label;
  h.point_group = out.point_group;
  h.rms_force_text = out.rms_force_text;
  h.rms_force = out.rms_force;
  h.dipole_text = out.dipole_text;
  h.scf_energy = out.scf_energy;
  h.scf_count = out.table_count;
  h.b3lyp_route = out.b3lyp_route;
  h.charge = out.charge.value_or(0);
  h.multiplicity = out.multiplicity.value_or(0);
  return h;
}

namespace gaussian {

void point_group_step(ReadState& st, const Line& line) {
  const size_t at = line.find(Marker::PointGroup);
  if (at == std::string_view::npos) return;
  const auto f = fields(line.text.substr(at + 16));
  if (f.empty() || f[0].size() < 2 || f[0].size() > 3) return;
  std::string g(f[0]);
  for (char& c : g) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  st.out.point_group = g;
}

}  // namespace gaussian

namespace {

using gaussian::Line;
using gaussian::ReadState;

void lower_into(std::string_view s, std::string& out) {
  out.resize(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    out[i] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
  }
}

/// A job that has stopped: a kept line holds "termination" and Gaussian did not go on to a
/// further job step after it (an opt+freq job prints one termination per step).
bool job_terminated(const std::deque<std::string>& ring) {
  bool stopped = false;
  std::string lower;
  for (const std::string& l : ring) {
    lower_into(l, lower);
    if (lower.find("termination") != std::string::npos) stopped = true;
    if (lower.find("proceeding to internal job step") != std::string::npos ||
        lower.find("entering link 1") != std::string::npos)
      stopped = false;
  }
  return stopped;
}

void read_lines(base::LineReader& reader, ReadState& st) {
  std::string_view text;
  int64_t since_yield = 0;
  // Each line's end and its markers are found in one pass over its bytes.
  Line line;
  const auto split = [&line](const char* start, const char*, const char* end) {
    return line.scan_through(start, end);
  };
  while (reader.next(text, split)) {
    line.taken(text, static_cast<int64_t>(reader.line_number()));
    // The steps that act on markers alone change nothing on a line without any; those with a
    // block open read every line of it.
    const bool plain = line.none();
    if (!st.fast && !plain) gaussian::point_group_step(st, line);
    if (st.scan_mode) gaussian::modredundant_step(st, line);
    if (st.monitoring_read) {
      st.ring.emplace_back(line.text);
      if (st.ring.size() > 100) st.ring.pop_front();
    }
    // The orientation rule settles on the first line what holds until the next header.
    if (!plain || line.number == 1) gaussian::orientation_step(st, line);
    if (!plain) gaussian::charge_multiplicity_step(st, line);
    if (gaussian::may_be_route(line.text)) gaussian::route_step(st, line);
    if (!plain) {
      gaussian::energy_step(st, line);
      gaussian::rms_force_step(st, line);
    }
    if (st.scan_mode) gaussian::scan_point_step(st, line);
    if (!plain || st.reading_table || st.reading_held || st.cut_line != 0)
      gaussian::geometry_step(st, line);
    if (!st.fast) {
      if (!plain || st.charges.on || st.charges.dipole_next) gaussian::charges_dipole_step(st, line);
      if (!plain || st.modes.on) gaussian::frequencies_step(st, line);
    }
    if (++since_yield == 4096) {
      since_yield = 0;
      if (st.options.yield) st.options.yield();
    }
  }
  st.out.lines = static_cast<int64_t>(reader.line_number());
  if (reader.too_long())
    throw gaussian::ReadRefused(
        gaussian::overlong_line_message(static_cast<int64_t>(reader.line_number()) + 1));
}

GaussianOutput run(base::LineReader& reader, const GaussianReadOptions& options) {
  GaussianOutput out;
  out.scale_factor = options.scale_factor;
  out.n_standard_orientation = options.n_standard_orientation;
  out.n_input_orientation = options.n_input_orientation;
  ReadState st(options, out);
  const GaussianReadRules rules = read_rules(options.mode);
  st.show_iterations = rules.shows_steps;
  st.fast = options.fast;
  // The fast pass keeps no lines: it has no end-of-job test.
  st.monitoring_read = !st.fast && rules.follows;
  st.scan_mode = rules.scan;
  out.scan.table_text = "iteration       \tcoordinate     \tenergy(au)\n";
  try {
    read_lines(reader, st);
    gaussian::take_held_table(st);
  } catch (const gaussian::ReadRefused& e) {
    out.failure = e.what();
  } catch (const std::exception& e) {
    out.failure = std::string("The output could not be read: ") + e.what();
  }
  gaussian::finish_modes(st);
  if (rules.lowest_energy) {
    // The geometry with the lowest energy of its own.
    double best = 0;
    for (size_t i = 0; i < out.tables.size(); ++i) {
      const double e = out.tables[i].energy;
      if (e != 0 && (out.best_table < 0 || e < best)) {
        best = e;
        out.best_table = static_cast<int64_t>(i);
      }
    }
  }
  out.last_lines.assign(st.ring.begin(), st.ring.end());
  if (st.monitoring_read && rules.end_test) out.terminated = job_terminated(st.ring);
  return out;
}

}  // namespace

GaussianOutput read_gaussian_output(std::istream& in, const GaussianReadOptions& options) {
  base::LineReader reader(in, gaussian::kMaxOutputLine);
  return run(reader, options);
}

GaussianOutput read_gaussian_output(std::string_view text, const GaussianReadOptions& options) {
  base::LineReader reader(text, gaussian::kMaxOutputLine);
  return run(reader, options);
}

bool fuzz_gaussian_output(std::string_view text) {
  bool ok = true;
  for (const GaussianReadMode mode : {GaussianReadMode::Open, GaussianReadMode::Watch,
                                      GaussianReadMode::Scan, GaussianReadMode::LowestEnergy}) {
    GaussianReadOptions o;
    o.mode = mode;
    o.keep_all_tables = false;
    o.wavenumber_cutoff = read_rules(mode).scan ? 500 : 0;
    const GaussianOutput r = read_gaussian_output(text, o);
    if (read_rules(mode).scan) (void)gaussian_scan_summary_file(r.scan, r.method_label, "\n");
    ok = ok && !r.failure;
  }
  return ok;
}

int64_t scaled_truncate(double value, double factor) {
  if (!std::isfinite(value)) return 0;
  const double v = value * factor;
  // Values are printed with a few decimals; a product within 1e-9 of an integer is that
  // integer, not the one below it.
  const double r = std::round(v);
  const double t = std::fabs(v - r) < 1e-9 * std::max(1.0, std::fabs(r)) ? r : std::trunc(v);
  if (t > 9.2e18) return INT64_MAX;
  if (t < -9.2e18) return INT64_MIN;
  return static_cast<int64_t>(t);
}

}  // namespace vextal::jobs
