#pragma once
// Line rules shared by the readers of MOPAC output, archive and Cache files: the leading number
// of a line, blank-collapsed fields, the start of a geometry block
// voted from three marker lines, and a window title made from a file's name.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vextal::jobs {

/// The text's leading number cut toward zero (0 when it begins with no number); values beyond
/// the 64-bit range are clamped.
int64_t leading_number(std::string_view line);

/// The line's blank-separated fields as the deck readers count them (core::deck::clean_line):
/// runs of up to 32 blanks separate two fields, longer runs leave empty fields.
std::vector<std::string> collapsed_fields(std::string_view line);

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
