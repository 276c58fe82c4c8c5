// The direct read's line loop, its ring of the last lines and its failure report.

#include <array>
#include <cstdint>
#include <cstring>
#include <exception>
#include <sstream>

#include "base/line_reader.h"
#include "base/text.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "jobs/gaussian_direct.h"
#include "jobs/gaussian_direct_steps.h"
#include "jobs/gaussian_output_blocks.h"

namespace vextal::jobs {

namespace {

/// The letter bit (direct::letter_bits) of each lower-case letter; 0 for any other byte.
constexpr std::array<uint32_t, 256> kLetterBits = [] {
  std::array<uint32_t, 256> t{};
  for (unsigned c = 'a'; c <= 'z'; ++c) t[c] = uint32_t{1} << (c - 'a');
  return t;
}();

/// `s` in lower case into `out`; gives the letters it holds (direct::letter_bits). The first
/// loop has no branch and no look-up, so the compiler runs it on many bytes at once.
uint32_t lower_into(std::string_view s, std::string& out) {
  out.resize(s.size());
  const auto* in = reinterpret_cast<const unsigned char*>(s.data());
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  const size_t n = s.size();
  for (size_t i = 0; i < n; ++i) {
    const unsigned char c = in[i];
    o[i] = static_cast<unsigned char>(c + (static_cast<unsigned char>(c - 'A') < 26 ? 32 : 0));
  }
  // Every letter has bit 0x40 set: eight bytes without it (numbers, blanks and signs, most of
  // most lines) hold no letter. Four sums, so that no byte waits on the one before it.
  constexpr uint64_t kLetterBit = 0x4040404040404040ull;
  uint32_t bits[4] = {0, 0, 0, 0};
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t word;
    std::memcpy(&word, o + i, 8);
    if ((word & kLetterBit) == 0) continue;
    for (size_t k = 0; k < 8; ++k) bits[k & 3] |= kLetterBits[o[i + k]];
  }
  for (; i < n; ++i) bits[0] |= kLetterBits[o[i]];
  return bits[0] | bits[1] | bits[2] | bits[3];
}

/// What every line is first tested for: whether it may hold a marker of the direct steps
/// (each has an 'a', and a 't' or a 'p', in either case), and whether it holds a backslash.
struct FirstLook {
  bool may_hold_marker = false, backslash = false;
};
inline FirstLook first_look(std::string_view s) {
  // Sixteen bytes at a time (SSE2 or NEON): a run shorter than that is padded with zeros,
  // and the last run of a longer line overlaps the one before it.
  using Bytes = unsigned char __attribute__((vector_size(16)));
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  const size_t n = s.size();
  Bytes a{}, t{}, backslash{};
  const auto take = [&](const unsigned char* at) {
    Bytes v;
    std::memcpy(&v, at, 16);
    const Bytes folded = v | 0x20;
    a |= reinterpret_cast<Bytes>(folded == 'a');
    t |= reinterpret_cast<Bytes>((folded == 't') | (folded == 'p'));
    backslash |= reinterpret_cast<Bytes>(v == '\\');
  };
  if (n < 16) {
    unsigned char padded[16] = {};
    if (n != 0) std::memcpy(padded, p, n);  // an empty view may have no bytes behind it
    take(padded);
  } else {
    for (size_t i = 0; i + 16 <= n; i += 16) take(p + i);
    take(p + n - 16);
  }
  const auto any = [](const Bytes& v) {
    uint64_t half[2];
    std::memcpy(half, &v, 16);
    return (half[0] | half[1]) != 0;
  };
  return {any(a) && any(t), any(backslash)};
}

template <typename Source>
DirectReadResult read_all(core::Globals& g, core::MainWindowState& w, DirectReadState& st,
                          Source& lines, DirectSink& sink) {
  DirectReadResult r;
  try {
    std::string_view line;
    // The first line is read before the first end test: an empty text makes one pass.
    while (lines.next(line)) {
      if (!direct_read_line(g, w, st, line, sink)) {
        r.end = DirectEnd::Stopped;
        return r;
      }
    }
    if (lines.too_long()) {
      r.end = DirectEnd::Failed;
      r.message = gaussian::overlong_line_message(st.line_number + 1);
      return r;
    }
    if (!direct_take_held_table(g, w, st, sink)) {
      r.end = DirectEnd::Stopped;
      return r;
    }
  } catch (const std::exception&) {
    r.end = DirectEnd::Failed;
    r.message = direct_failure_message(st);
  }
  return r;
}

}  // namespace

namespace direct {

void lower_line(DirectReadState& st) {
  st.letters = lower_into(st.current_line(), st.lowered);
  st.lowered_ready = true;
}

}  // namespace direct

bool direct_read_line(core::Globals& g, core::MainWindowState& w, DirectReadState& st,
                      std::string_view raw, DirectSink& sink) {
  ++st.line_number;
  const FirstLook look = first_look(raw);
  // A line with a backslash (the archive block) is seen empty by every step.
  if (look.backslash) raw = {};
  st.previous_slot = static_cast<size_t>(st.recent_index);
  st.current_slot = st.recent_index >= 100 ? 1 : static_cast<size_t>(st.recent_index) + 1;
  st.recent_lines[st.current_slot].assign(raw);
  st.may_hold_marker = look.may_hold_marker && !look.backslash;
  st.lowered_ready = false;
  const gaussian::Line line(st.current_line(), st.line_number);

  // Outside the label list only a line that may hold one of its markers counts.
  if (st.may_hold_marker || st.in_symmetry_list || line.has(gaussian::Marker::PointGroup))
    direct::levels_step(w, st, line);
  if (++st.recent_index > 100) {
    st.recent_wrapped = true;
    st.recent_index = 1;
  }
  // Most lines hold no marker: those pass only the steps of a block that is open (a table's
  // rows, the charges, the dipole's values, the displacements) and the route test.
  const bool marked = !line.none();
  if (!direct::orientation_step(g, w, st, line, sink)) return false;
  if (marked) direct::charge_step(g, st, line);
  if (direct::may_be_route(st.current_line())) direct::route_step(g, st, sink);
  direct::energy_step(st, line);
  if (marked) direct::rms_force_step(st, line, sink);
  if ((marked || st.in_coordinates || st.cut_table_line != 0) &&
      !direct::geometry_step(g, w, st, line, sink))
    return false;
  if (marked || st.charges.on || st.charges.dipole_next)
    direct::charges_dipole_step(g, st, line, sink);
  if (marked || st.modes.displacements) direct::frequencies_step(g, w, st, line);
  sink.yield();
  return true;
}

DirectReadResult open_gaussian_output_directly(core::Globals& g, core::MainWindowState& w,
                                               DirectReadState& st, std::istream& in,
                                               DirectSink& sink) {
  base::LineReader lines(in, gaussian::kMaxOutputLine);
  return read_all(g, w, st, lines, sink);
}

DirectReadResult open_gaussian_output_directly(core::Globals& g, core::MainWindowState& w,
                                               DirectReadState& st, std::string_view text,
                                               DirectSink& sink) {
  base::LineReader lines(text, gaussian::kMaxOutputLine);
  return read_all(g, w, st, lines, sink);
}

std::string direct_output_title(std::string_view file_name) {
  std::string t(file_name);
  for (const char* ext : {".out", ".log", ".txt", ".doc"}) t = base::Replace(t, ext, ".xyz");
  return t;
}

std::string direct_failure_message(const DirectReadState& st) {
  if (st.line_number < 2) return "File open failure or user cancelled operation.";
  // A geometry table cut short is reported at its cut, not at the line after it.
  const bool cut = st.cut_table_line != 0;
  return "Fatal error in reading line number " +
         std::to_string(cut ? st.cut_table_line : st.line_number) + " shown below." + st.eol_text +
         st.eol_text + (cut ? st.cut_table_text : st.current_line());
}

void direct_prepare_tables(core::MainWindowState& w) {
  w.evalocc.redim(std::max<int64_t>(600, w.evalocc.ubound()));
  w.symocc.redim(std::max<int64_t>(600, w.symocc.ubound()));
  w.evalvir.redim(std::max<int64_t>(1200, w.evalvir.ubound()));
  w.symvir.redim(std::max<int64_t>(1200, w.symvir.ubound()));
  const int64_t last_mode = std::min<int64_t>(300, w.normal_coords.ubound(1));
  // No mode of an earlier read stays countable.
  w.stored_modes = w.stored_mode_atoms = 0;
  for (int64_t m = 1; m <= last_mode; ++m) {
    for (int64_t c = 0; c <= 2; ++c) w.normal_coords(m, 0, c) = 0;
    for (int64_t a = 1; a <= w.normal_coords.ubound(2); ++a)
      for (int64_t c = 0; c <= 2; ++c) w.normal_coords(m, a, c) = -322;
    if (m <= w.raman_vcd.ubound(1))
      for (int64_t c = 0; c <= 4; ++c) w.raman_vcd(m, c) = 0;
  }
}

namespace {

class AcceptingSink : public DirectSink {
 public:
  bool table_completed(DirectReadState&) override { return true; }
  void charges_summed(double) override {}
  void rms_force(double) override {}
  void method_recognised() override {}
};

}  // namespace

bool fuzz_gaussian_direct(std::string_view text) {
  core::Globals g;
  g.maxatoms = 8000;
  g.size_to_capacity();
  g.loadelements();
  core::MainWindowState w;
  direct_prepare_tables(w);
  DirectReadState st;
  st.output_title = "fuzz.xyz";
  AcceptingSink sink;
  const DirectReadResult r = open_gaussian_output_directly(g, w, st, text, sink);
  if (r.end != DirectEnd::Failed) {
    direct_end_levels(w, st);
    (void)direct_summary(g, st, DirectSummaryKind::Final);
    (void)direct_tail(st);
  }
  return r.end != DirectEnd::Failed;
}

}  // namespace vextal::jobs
