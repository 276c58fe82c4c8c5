#pragma once
// The working state of one Gaussian output read and the block steps that every line passes,
// in the order the driver calls them.

#include <array>
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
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
  std::string_view text;
  int64_t number = 0;
  bool has(Marker m) const { return (m_found >> static_cast<unsigned>(m)) & 1u; }
  /// The marker's first position; npos when the line does not hold it.
  size_t find(Marker m) const { return has(m) ? m_at[static_cast<size_t>(m)] : std::string_view::npos; }

 private:
  uint64_t m_found = 0;
  std::array<uint32_t, static_cast<size_t>(Marker::Count)> m_at;
};

struct ReadState {
  ReadState(const GaussianReadOptions& o, GaussianOutput& r) : options(o), out(r) {}
  const GaussianReadOptions& options;
  GaussianOutput& out;
  bool scan_mode = false;
  bool fast = false;  // options.fast
  bool monitoring_read = false;
  bool show_iterations = false;

  // geometry
  bool take_next_table = false;
  bool first_table_pending = true;
  bool reading_table = false;
  int64_t table_columns = 0;
  GaussianGeometry table;  // the table being read
  GaussianOrientation next_orientation = GaussianOrientation::Standard;
  int64_t standard_headers = 0;  // standard and Z-matrix headers of this read
  bool have_last_table = false;  // a table was taken: out.tables.back() is the molecule
  // A table the orientation rule passed over (full read only): in an output that prints input
  // orientations only it is taken when no standard or Z-matrix orientation follows it.
  bool reading_held = false, held_complete = false;
  int64_t held_columns = 0;
  GaussianGeometry held;
  // A table cut short: the read is refused at the next line; a log that ends there (a running
  // job's half-written table) keeps its last whole table.
  int64_t cut_line = 0;
  size_t cut_rows = 0;
  size_t last_natoms() const { return have_last_table ? out.tables.back().atoms.size() : 0; }

  // energy
  bool finite_field_seen = false;

  // charges and dipole
  bool charges_on = false;
  size_t charge_fields = 3;  // 4 where a spin column follows the charge
  bool dipole_next = false;

  // frequencies
  bool frequencies_on = false;
  bool displacements_on = false;
  int64_t mode_count = 0;
  int group_columns = 0;  // the modes the current group prints (a short last group: 1 or 2)

  // scan
  int64_t modredundant_counter = 1000;
  int64_t modredundant_last = 0;
  bool scan_line_found = false;
  double pending_coord = 0;
  bool pending_coord_set = false;

  // ring of the last lines
  std::deque<std::string> ring;
};

/// No Gaussian output has a line this long (bytes); a text that does is refused unread.
inline constexpr size_t kMaxOutputLine = size_t{1} << 20;
/// The refusal of a text whose line `line_number` is longer than kMaxOutputLine.
std::string overlong_line_message(int64_t line_number);

/// Fields split at runs of blanks (and tabs).
std::vector<std::string_view> fields(std::string_view s);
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

void point_group_step(ReadState& st, const Line& line);
void orientation_step(ReadState& st, const Line& line);
void charge_multiplicity_step(ReadState& st, const Line& line);
void route_step(ReadState& st, const Line& line);
void energy_step(ReadState& st, const Line& line);
void rms_force_step(ReadState& st, const Line& line);
void geometry_step(ReadState& st, const Line& line);
/// A table held back becomes the molecule (at an input orientation and at the end of the file).
void take_held_table(ReadState& st);
void charges_dipole_step(ReadState& st, const Line& line);
void frequencies_step(ReadState& st, const Line& line);
/// After the last line: the modes kept are those of the last numbering.
void finish_modes(ReadState& st);

/// Mode 10: the ModRedundant section and the scanned coordinate.
void modredundant_step(ReadState& st, const Line& line);
/// Mode 10: "on scan point" and "Optimization completed" lines.
void scan_point_step(ReadState& st, const Line& line);
/// Mode 10: an energy just taken goes into the tab table.
void scan_energy_taken(ReadState& st, double energy);
/// Mode 10, at a table's end: measure the scanned coordinate and make the label.
void scan_table_closed(ReadState& st, const GaussianGeometry& table);

}  // namespace vextal::jobs::gaussian
