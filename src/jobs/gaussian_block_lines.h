#pragma once
// What one line of the blocks every Gaussian output reader takes says: the orientation headers
// and their take rule, the charge and multiplicity, SCF energies and RMS forces, Mulliken
// charges with the dipole, and the mode tables. The buffered, fast and direct readers keep
// their own state around these and apply what a line says in their own way.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "jobs/gaussian_output_line.h"

namespace vextal::jobs::gaussian {

/// The orientation headers a line holds.
struct OrientationHeaders {
  bool standard = false, zmatrix = false, input = false;
};
OrientationHeaders orientation_headers(const Line& line);

/// Whether the next coordinates table becomes a geometry after a line with headers `h`
/// (`take`: what the lines before decided): after a standard or Z-matrix header always; after
/// an input header when `input_first` (no table taken yet); and, whatever the line, from the
/// third input header on (`n_input`, this line counted) in a job that prints no standard
/// orientation (`no_standard`).
bool take_next_table(const OrientationHeaders& h, bool take, bool input_first, bool no_standard,
                     int64_t n_input);

struct ChargeMultiplicity {
  int64_t charge = 0, multiplicity = 0;
};
/// The "Charge = ... Multiplicity = ..." line of the real system (ONIOM's layer lines are
/// passed over); a count that is not a finite number refuses the read.
std::optional<ChargeMultiplicity> charge_multiplicity_line(const Line& line);

/// The energy of an "SCF Done:  E(" line, or of an iteration summary ("NIter=") after a
/// semi-empirical route (hartree); one that is not a finite number refuses the read.
std::optional<double> scf_energy_line(const Line& line, bool semiempirical);
/// The RMS force of a convergence table's "RMS     Force" line (hartree/bohr), by the number
/// rule.
std::optional<double> rms_force_line(const Line& line);
/// "RMS Force =0.000123 au", as the header lines show it.
std::string rms_force_text(double value);

/// A Mulliken charge block and the dipole line, across lines.
struct ChargeBlock {
  bool on = false;
  size_t fields = 3;  ///< 4 where a spin density follows each charge
  bool dipole_next = false;
};
struct ChargeLine {
  bool closed = false;  ///< the block's "Sum of" line
  int64_t atom = 0;     ///< a row of atom 1..natoms, else 0
  double charge = 0;
  std::optional<double> dipole;  ///< the total of the dipole line (Debye)
  std::string dipole_text;       ///< ", total dipole moment = 2.1534 Debye", as printed
};
/// Reads `line` in block `b` of a molecule of `natoms` atoms; a charge or dipole that is not a
/// finite number refuses the read.
ChargeLine charge_line(ChargeBlock& b, const Line& line, int64_t natoms);

/// The mode tables of a frequency section, across lines.
struct ModeTable {
  bool on = false;             ///< a "Harmonic frequencies" section was met
  bool displacements = false;  ///< inside a group's displacement rows
  int64_t count = 0;           ///< the current group's last mode (its first is count - 2)
  int columns = 0;             ///< the modes the current group prints (a short last one 1 or 2)
};
enum class ModeValue { Ir, Raman, Depolar, DipStr, RotStr };
/// What a reader does with the rows of the mode tables.
class ModeRows {
 public:
  virtual ~ModeRows() = default;
  /// "Harmonic frequencies": the section begins (other blocks stop).
  virtual void section() {}
  /// A group's frequencies (cm-1, `printed` of them); the table's count is already advanced.
  virtual void frequencies(const std::array<double, 3>& v, int printed) = 0;
  /// An intensity row of the group (km/mol and the like, as printed).
  virtual void values(ModeValue which, const std::array<double, 3>& v, int printed) = 0;
  /// The displacements of atom `atom` in the group's modes: x, y, z of the first mode, then
  /// the next (3 * columns values).
  virtual void displacements(int64_t atom, const std::array<double, 9>& d) = 0;
};
/// Reads `line` of the mode tables: below `cutoff` (cm-1) the numbering starts again; rows of
/// atoms beyond `natoms` are passed over; a value that is not a finite number refuses the
/// read.
void mode_line(ModeTable& t, const Line& line, double cutoff, int64_t natoms, ModeRows& rows);

}  // namespace vextal::jobs::gaussian
