#pragma once
// A line of a Gaussian output as every reader sees it: the markers it holds, found in one scan,
// and the field and number rules; and the rows of a geometry table.

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "jobs/gaussian_output.h"

namespace vextal::jobs::gaussian {

/// A refused read: what failed, with the line it failed on.
struct ReadRefused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The markers the steps look for, lower case; every line is scanned once for all of them.
enum class Marker : uint8_t {
  PointGroup,
  ModRedundant,
  StandardOrientation,
  ZMatrixOrientation,
  InputOrientation,
  Charge,
  Multiplicity,
  Model,
  Mid,
  FiniteField,
  ScfDone,
  NIter,
  RmsForce,
  Coordinates,
  TotalAtomicCharges,
  MullikenAtomicCharges,
  MullikenCharges,
  MullikenSpinCharges,
  SumOf,
  Dipole,
  Oniom,
  DipoleFib,
  Harmonic,
  Frequencies,
  HpFrequencies,
  IrInten,
  RamanActiv,
  Depolar,
  DipStr,
  RotStr,
  AtomAn1,
  AtomAn2,
  OnScanPoint,
  OptimizationCompleted,
  Count
};
inline constexpr std::string_view kMarkerTexts[] = {
    "full point group",
    "the following modredundant input section has been read:",
    "standard orientation:",
    "z-matrix orientation:",
    "input orientation:",
    "charge =",
    "multiplicity =",
    "model",
    "mid ",
    "the following finite field(s) will be applied:",
    "scf done:  e(",
    "niter=",
    "rms     force",
    "coordinates (angstroms)",
    "total atomic charges",
    "mulliken atomic charges:",
    "mulliken charges:",
    "mulliken charges and spin densities:",
    "sum of",
    "dipole moment (debye):",
    "oniom",
    "dipole moment (field-independent basis, debye):",
    "harmonic frequencies",
    "frequencies --",
    "frequencies ---",
    "ir inten    --",
    "raman activ --",
    "depolar     --",
    "dip. str.   --",
    "rot. str.   --",
    "atom an      x      y      z",
    "atom  an      x      y      z",
    "on scan point",
    "optimization completed",
};

/// A line as read and where each marker first occurs in it, ignoring case.
class Line {
 public:
  Line(std::string_view text, int64_t number);
  /// A line of the archive block at a job's end, whose fields are separated by backslashes,
  /// is none of the blocks: any line holding a backslash is taken as an empty line.
  struct ArchiveCleared {};
  Line(std::string_view text, int64_t number, ArchiveCleared);
  /// A line to be read with scan_through() and taken().
  Line() = default;
  /// Finds the markers of the line starting at `p` in the same pass that finds where it ends:
  /// the first LF or CR before `end`, or `end` itself when there is none (the line is all of
  /// [p, end)), as base::LineReader asks of a split.
  const char* scan_through(const char* p, const char* end);
  /// The line just scanned through is `text`, numbered `number`; a backslash in it empties it
  /// as ArchiveCleared does.
  void taken(std::string_view t, int64_t n) {
    text = m_backslash ? std::string_view() : t;
    number = n;
    if (m_backslash) m_found = 0;
  }
  std::string_view text;
  int64_t number = 0;
  bool has(Marker m) const { return (m_found >> static_cast<unsigned>(m)) & 1u; }
  /// Whether the line holds no marker at all (most lines).
  bool none() const { return m_found == 0; }
  /// The marker's first position; npos when the line does not hold it.
  size_t find(Marker m) const { return has(m) ? m_at[static_cast<size_t>(m)] : std::string_view::npos; }

 private:
  /// Finds the markers of `text`; true when it holds a backslash.
  bool scan();
  /// Keeps the markers beginning at byte i of s (i + 1 < held), none reaching past `held`.
  void markers_at(const unsigned char* s, size_t i, size_t held);
  /// markers_at at each start that `starts` marks, bit k standing for byte at + k.
  void markers_at_starts(const unsigned char* s, size_t at, uint32_t starts, size_t held);
  /// scan_through of [p, end) from byte i on (the bytes before it are scanned), 16 bytes a step.
  const char* scan_narrow(const char* p, size_t i, const char* end);
  /// The same from the start, 32 bytes a step (x86 with AVX2 only).
  const char* scan_wide(const char* p, const char* end);
  uint64_t m_found = 0;
  bool m_backslash = false;  // what scan_through found
  std::array<uint32_t, static_cast<size_t>(Marker::Count)> m_at;
};

/// Whether scan_through may take 32 bytes a step (AVX2) where the processor can; on by default,
/// off for the sixteen-byte path that other processors take.
void use_wide_scan(bool on);

/// No Gaussian output has a line this long (bytes); a text that does is refused unread.
inline constexpr size_t kMaxOutputLine = size_t{1} << 20;
/// The refusal of a text whose line `line_number` is longer than kMaxOutputLine.
std::string overlong_line_message(int64_t line_number);

/// Fields split at runs of blanks (and tabs).
std::vector<std::string_view> fields(std::string_view s);
/// Calls `take` with each field of `s` in turn, split as fields() splits them.
template <typename Take>
void for_each_field(std::string_view s, Take&& take) {
  size_t i = 0;
  const size_t n = s.size();
  while (i < n) {
    while (i < n && (s[i] == ' ' || s[i] == '\t')) ++i;
    if (i >= n) break;
    const size_t start = i;
    while (i < n && s[i] != ' ' && s[i] != '\t') ++i;
    take(s.substr(start, i - start));
  }
}
/// The first N fields of `s` as fields() splits them, into `out`; gives how many `s` holds.
template <size_t N>
size_t fields_into(std::string_view s, std::array<std::string_view, N>& out) {
  size_t count = 0;
  for_each_field(s, [&](std::string_view f) {
    if (count < N) out[count] = f;
    ++count;
  });
  return count;
}
/// The number at the start of `s` after leading blanks; 0 when none starts it.
double number_at(std::string_view s);
/// The number starting at 1-based column `column` of `s` (0 past the end).
double number_at_column(std::string_view s, size_t column);
/// `s` with blanks and tabs trimmed at both ends.
std::string_view trimmed(std::string_view s);
/// The first field of `s` by the number rule: a field that is not a finite number (NaN, a
/// Fortran overflow "******", 1e400, a word, nothing) refuses the read with ReadRefused,
/// naming line `line_number` and `what` the field is.
double finite_at(std::string_view s, int64_t line_number, std::string_view what);
/// The method an "SCF Done:  E(UB97D) = ..." line names ("UB97D"); "" when it names none.
std::string scf_method_label(std::string_view line);

/// What a line met inside a geometry table is.
enum class TableLine {
  Header,  ///< before the first row: the column heads and their rules
  Row,     ///< the next atom, numbered in turn
  Rule,    ///< the rule of dashes after the rows: the table is whole
  Cut,     ///< anything else after a row: the table was cut short
};
/// Classifies `text` in a table holding `rows` rows so far; `columns` (5, or 6 with the
/// atomic-type column) is widened by the column head naming that column. A Row is written to
/// `atom`. A row out of turn, beyond `max_atoms`, with an atomic number outside 0..256 or with
/// a coordinate that is not a finite number refuses the read (ReadRefused, the line named).
TableLine table_line(std::string_view text, int64_t& columns, size_t rows, int64_t max_atoms,
                     int64_t line_number, GaussianAtom& atom);

}  // namespace vextal::jobs::gaussian
