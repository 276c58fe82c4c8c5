#pragma once
// Line and field handling shared by the structure readers: splitting a text into lines,
// normalising a line's blanks and cutting it into fields the way the readers count them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vextal::io {

/// The pieces of text between the occurrences of sep (an empty text has one empty piece; a
/// final sep leaves an empty last piece). An empty sep gives the text whole.
std::vector<std::string_view> split_at(std::string_view text, std::string_view sep);

/// "\n" when the text holds more line feeds than carriage returns, else "\r" (a tie, as with
/// CR LF line ends, takes the carriage return).
std::string_view cr_or_lf(std::string_view text);

/// A text cut at its line ends in one pass, with what else the pass saw on the way.
struct TextLines {
  std::vector<std::string_view> lines;  ///< as split_at(text, eol) cuts it
  std::string_view eol;                 ///< as cr_or_lf(text) gives it
  bool nul = false;                     ///< a NUL byte somewhere (text that is no text)
  bool stray_breaks = false;            ///< a form feed, or the other line end, somewhere
};
TextLines split_lines(std::string_view text);

/// The line with blanks stripped at both ends and runs of blanks shortened in five passes (each
/// turns every pair of blanks into one): a run of up to 32 blanks becomes one blank. With
/// tabs_are_blanks, white space is stripped at both ends and tabs turn into blanks after the
/// first pass.
std::string normalise_line(std::string_view line, bool tabs_are_blanks = false);

/// normalise_line into a buffer the caller keeps (no allocation once it is large enough).
void normalise_into(std::string_view line, bool tabs_are_blanks, std::string& out);

/// The fields of a normalised line, between single blanks; none for an empty line.
std::vector<std::string_view> fields_of(std::string_view normalised);
/// fields_of into a vector the caller keeps.
void fields_into(std::string_view normalised, std::vector<std::string_view>& out);

/// Field n (1-based) or "" when the line has fewer.
inline std::string_view field(const std::vector<std::string_view>& f, size_t n) {
  return n >= 1 && n <= f.size() ? f[n - 1] : std::string_view{};
}

/// Characters start..end (1-based, inclusive) of the line, as many as it has.
inline std::string_view columns(std::string_view line, size_t start, size_t end) {
  if (start < 1 || start > line.size() || end < start) return {};
  const size_t last = end < line.size() ? end : line.size();
  return line.substr(start - 1, last - start + 1);
}

/// The atomic number 1..95 whose symbol the text is (case-blind, blanks at both ends ignored),
/// else 0.
int element_number(std::string_view symbol);

/// The entry of the element table at atomic number z as the table holds it (" C", "Cl", "XX",
/// "??" above 102); empty outside 1..256.
std::string element_table_entry(int64_t z);

/// A line as a refusal quotes it: control characters as blanks, blanks at both ends trimmed,
/// more than 60 characters cut to 57 and "...".
std::string line_excerpt(std::string_view line);
/// "line 12 ('H 0.7 1e400 0.1')": a line of a file (numbered from 1) as a refusal names it.
std::string named_line(int64_t number, std::string_view line);

/// A field written as a number, finite or not: after an optional sign it begins with a digit,
/// a point or Fortran's overflow asterisks, or it is NaN or Inf. A label ("C1") is not.
bool meant_as_number(std::string_view field);

/// v truncated toward zero as a whole number; NaN gives 0 and magnitudes are held within 1e15,
/// so a number from a file never overflows the conversion.
int64_t truncated(double v);

/// The atom field of a coordinate line: the table's symbol when its leading number is above 0
/// (only the integer part counts; 256 at most), else the field as written.
std::string label_or_element(std::string_view field);

}  // namespace vextal::io
