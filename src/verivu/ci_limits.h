#pragma once
// The arithmetic behind the MNDO-CI set-up window's CI controls: how many configurations a CI
// space holds, when the "Auto" box is checked, how help texts are respaced and faded in, the
// caution marks of the multiplier fields, and the numbers read from typed text.

#include <cstdint>
#include <string>
#include <string_view>

namespace vextal::verivu {

/// What the CI space allows: k pi orbitals on each side, the orbital atoms chosen (each adds
/// an occupied n orbital), the extra occupied and unoccupied sigma orbitals, the CI option
/// ("SCI", "CISD" or other) and whether coupled triplets are excluded.
struct CiSpace {
  int64_t k = 0;
  int64_t orbital_atoms = 0;
  int64_t extra_occupied = 0;
  int64_t extra_unoccupied = 0;
  std::string ci_option;
  bool nct = false;
};

struct CiLimits {
  int64_t occupied = 0;    // o
  int64_t unoccupied = 0;  // u
  int64_t singles = 0;     // o * u
  int64_t doubles = 0;     // D
};

/// o = k + orbital atoms + extra occupied, u = k + extra unoccupied, singles o·u; doubles 0
/// for SCI, P(o)P(u) + Q(o)Q(u) for CISD (P(o)P(u) with NCT), else k²(k²+1)/2 with k at least 1
/// ((k(k+1)/2)² with NCT). P(x) = x(x+1)/2, Q(x) = x(x-1)/2. Counts saturate at INT64_MAX.
CiLimits ci_limits(const CiSpace& space);

/// The slider values update_ci_options gives: the full counts while Auto is checked, else at
/// most 1000 singles and 2080 doubles.
int64_t singles_value(int64_t full, bool auto_checked);
int64_t doubles_value(int64_t full, bool auto_checked);
/// Line 1 writes the singles in four digits and the doubles in five, the pi window in two and
/// the multipliers as "0.000": larger values would shift the later columns the deck cleanup
/// reads back.
inline constexpr int64_t kMaxSingles = 9999;
inline constexpr int64_t kMaxDoubles = 99999;
inline constexpr int64_t kMaxPiWindow = 99;
inline constexpr double kMaxFactor = 9.99;

/// A CI slider's maximum: the full count, at least 10, at most `cap`.
int64_t ci_slider_maximum(int64_t full, int64_t cap);

/// The Auto box after one CI slider moved: unchecked below its maximum; checked when it and
/// the other slider both stand at their maxima; else as it was.
bool auto_after_move(bool checked, int64_t value, int64_t maximum, bool other_at_maximum);

/// A new help text as the window shows it: trimmed, every two blanks made one, then every
/// period followed by a blank given a second blank (one pass each, from the left).
std::string normalise_help_text(std::string_view text);
/// The grey level of the help text after one tick: 255 for a new text (compared case-blind
/// with the last one), else 25 darker, down to 0.
int64_t fade_step(int64_t level, bool new_text);

/// A slider position in hundredths of an option: the nearest, not the truncated one (0.57 * 100
/// is 56.99999...).
int64_t slider_hundredths(double option);

/// A value in hundredths as the 0.01 steps reach it: 1.2000000000000002 reads 1.2.
double to_hundredths(double value);

/// The DCI multiplier field: "0.000", with " (caution!)" above 1.2 (and below 0.8 when `low`
/// counts), compared as shown.
std::string ddmult_text(double value, bool low);
/// The caution for a DCI multiplier as shown: above 1.2, below 0.8 (with `low`), else empty.
std::string ddmult_caution(double value, bool low);
/// The Rijm field: "0.000", with " (Ohno-like)" below 1.25 and " (Mataga-like)" above 1.75.
std::string rijm_text(double value);

/// A count typed into a field: the number at the text's start, truncated toward zero; text
/// that is no number, a negative, non-finite or beyond 64 bits gives 0.
int64_t typed_count(std::string_view text);

/// The MNDO-CI charge of a charge popup row: row - 4, 0 with no row.
int64_t charge_of_row(int64_t row);

/// The atom number of an orbital atom box caption (" O002", " N1234"): the whole number after
/// the element symbol, 0 when there is none.
int64_t caption_atom_number(std::string_view caption);

}  // namespace vextal::verivu
