#pragma once
// Text rules the deck readers and writers share: splitting a deck into lines, cleaning a line
// into blank-separated fields, telling MOPAC archive and output text from an input deck, and
// the few value forms of an atom line (numbers, integers, the tail of charge, label and extra
// column).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vextal::core {

struct Globals;

namespace deck {

/// The lines of a text, split at every line end (CR+LF, lone CR, lone LF). A text that ends
/// with a line end has an empty last line; "" is one empty line.
std::vector<std::string_view> split_lines(std::string_view text);

/// A line trimmed of blanks, tabs and line ends at both ends, then with every pair of blanks
/// replaced by one in five passes: a run of up to 32 blanks becomes one blank, a longer run
/// keeps two or more (and so makes an empty field). Tabs inside the line stay.
std::string clean_line(std::string_view line);

/// The fields of a cleaned line split at single blanks; an empty line has none.
std::vector<std::string_view> split_fields(std::string_view cleaned);

/// The fields split_fields(clean_line(line)) gives, as views into the line itself, into
/// `fields` (cleared first, so one vector serves every line of a deck): the runs of other
/// characters between blanks, and between two of them an empty field for every blank a run of
/// more than 32 blanks keeps beyond its first.
void line_fields(std::string_view line, std::vector<std::string_view>& fields);

/// True for a line MOPAC writes into its archive or output files and never into an input
/// deck: the program banner, "SUMMARY OF PM7 CALCULATION", "PM7 CALCULATION RESULTS",
/// "CALCULATION DONE:", "FINAL GEOMETRY OBTAINED", "JOB ENDED NORMALLY". MOPAC writes these in
/// capitals, so they are matched as written: a title such as "Calculation of benzene" or
/// "MOPAC input" is no marker.
bool is_archive_marker(std::string_view line);

/// The field starts like a number ("+0.2500", "-1", ".5", "3"), so it is a charge and not an
/// atom label.
bool is_number_field(std::string_view f);
/// The field is a whole number: an optional sign and digits only.
bool is_integer_field(std::string_view f);

/// The columns after the coordinates of an atom line: an optional charge, the label, and one
/// further column (valence code or residue name) as the writers put them.
struct AtomTail {
  bool has_charge = false;
  double charge = 0;
  bool has_label = false;
  std::string_view label;
  bool has_extra = false;
  std::string_view extra;
};
/// Splits fields first.. (from 1) of an atom line: a first field that is a number is the
/// charge, then come the label and the extra column.
AtomTail split_tail(const std::vector<std::string_view>& f, size_t first);

/// The valence code a field holds: it begins with one of "2B", "2L", "3P", "4T", "4P" (any
/// letter case) and holds none of the others.
bool is_valence_code(std::string_view f);

/// The most atoms a deck may bring into g: maxatoms, and never more than the per-atom arrays
/// hold.
int64_t capacity(const Globals& g);

/// Charges read from a deck are kept when they were kept before (keep) or their total lies
/// within 0.8 of a whole charge from -4 to +4.
bool charges_accepted(double total, bool keep);

/// The line holds at least three decimal points (coordinates as the writers write them).
bool has_three_points(std::string_view line);

/// Mask of the charge total shown under the "charge" caption.
inline constexpr std::string_view kChargeTotalMask = "+0.00000";

}  // namespace deck
}  // namespace vextal::core
