/*
 * Pulls numbers, fields and values out of single lines, and places an archive's geometry block:
 * callers feed lines in order to StartMarkers::see, then ask vote for the agreed start.
 */
#include "jobs/mopac_text.h"

#include <cmath>
#include <limits>

#include "base/convert.h"
#include "base/text.h"
#include "core/deck_text.h"

namespace vextal::jobs {

int64_t leading_number(std::string_view line) {
  const double v = std::trunc(base::val(line));
  if (std::isnan(v)) return 0;
  // The limit lies just below 2^63 (about 9.22e18), so the final cast stays in range; "1e19" takes
  // the clamp instead.
  constexpr double lim = 9.0e18;
  if (v >= lim) return std::numeric_limits<int64_t>::max();
  if (v <= -lim) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(v);
}

std::vector<std::string> collapsed_fields(std::string_view line) {
  const std::string cleaned = core::deck::clean_line(line);
  std::vector<std::string> fields;
  // The fields are views into cleaned, which dies on return, so each is copied into a string of
  // its own.
  for (std::string_view f : core::deck::split_fields(cleaned)) fields.emplace_back(f);
  return fields;
}

namespace {
std::string trim_blanks(std::string_view s) {
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}
}  // namespace

std::string between_equals(std::string_view line) {
  const size_t a = line.find('=');
  if (a == std::string_view::npos) return {};
  const size_t b = line.find('=', a + 1);
  return trim_blanks(line.substr(a + 1, b == std::string_view::npos ? line.npos : b - a - 1));
}

void StartMarkers::see(std::string_view line, int64_t k) {
  if (obtained == 0 && base::InStr(line, "OBTAINED") > 0) obtained = k + 1;
  if (time == 0 && base::InStr(line, "TIME =") > 0) time = k + 4;
  if (zero == 0 && base::InStr(line, "0.0000000  0") > 0) zero = k - 3;
}

int64_t StartMarkers::vote() const {
  int64_t s = 0;
  if (obtained == time || obtained == zero) {
    s = obtained;
  } else if (time == zero) {
    s = time;
  }
  // Two markers both missing agree on 0: only "OBTAINED" alone may then still place the block.
  if (s == 0 && obtained != 0 && time == 0 && zero == 0) s = obtained;
  return s > 5 ? s : 0;
}

std::string title_from_file_name(std::string_view name, bool csh) {
  std::string t(name);
  for (const char* ext : {".out", ".log", ".txt", ".doc"}) t = base::Replace(t, ext, "");
  if (csh) t = base::Replace(t, ".csh", "");
  return t;
}

bool is_gaussian_line(std::string_view line) { return base::InStr(line, "Gaussian, Inc") > 0; }

}  // namespace vextal::jobs
