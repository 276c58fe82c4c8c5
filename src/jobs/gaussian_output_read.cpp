// The read loop: every line passes the block steps in a fixed order; the end of the file
// closes what a running job left open.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <sstream>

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
