#pragma once
// Line rules shared by the readers of MOPAC output, archive and Cache files: lines split at any
// line end, the leading number of a line, blank-collapsed fields, the start of a geometry block
// voted from three marker lines, and a window title made from a file's name.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vextal::jobs {

/// The lines of a text, split at CR LF, CR or LF; a final line end opens no further line.
std::vector<std::string_view> split_any_lines(std::string_view text);

/// The text's leading number cut toward zero (0 when it begins with no number); values beyond
/// the 64-bit range are clamped.
int64_t leading_number(std::string_view line);

/// The line with the blanks at both ends cut and every pair of blanks made one, five times
/// over: runs of up to 32 blanks become one, longer runs leave empty fields.
std::string collapse_blanks(std::string_view line);
/// The fields of a collapsed line, split at single blanks (an empty line has none).
std::vector<std::string> blank_fields(std::string_view collapsed);

/// The text between a line's first and second '=' (to its end without a second one, "" with
/// none), blanks at both ends cut.
std::string between_equals(std::string_view line);

/// Where an archive's geometry block starts (its keyword line, 1-based), voted from the first
/// line of each marker: "OBTAINED" points one line down, "TIME =" four lines down,
/// "0.0000000  0" (the first atom line) three lines up; 0 for a marker not found. At least two
/// must agree; when none agree and only "OBTAINED" was found, the line after it is taken
/// (newer archives print neither of the other two). 0 when no start past line 5 results.
struct StartMarkers {
  int64_t obtained = 0, time = 0, zero = 0;
  /// Tests line k (1-based) for each marker not found yet.
  void see(std::string_view line, int64_t k);
  int64_t vote() const;
};

/// The file's name for a window title: the first ".out", ".log", ".txt" and ".doc" (and, with
/// csh, ".csh") each removed once, in that order, ignoring case.
std::string title_from_file_name(std::string_view name, bool csh = false);

/// True for a line a Gaussian output prints near its top ("Gaussian, Inc").
bool is_gaussian_line(std::string_view line);

}  // namespace vextal::jobs
