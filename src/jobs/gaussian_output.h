#pragma once
// Reading a Gaussian output (a finished job or the growing log of a running one) in one
// streaming pass: geometry tables, SCF energies and RMS forces, the route with its method and
// frequency scaling, charge and multiplicity, point group, Mulliken charges, the dipole,
// harmonic frequencies with their normal modes, and the points of a relaxed scan.

#include <array>
#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "jobs/gaussian_output_header.h"
#include "jobs/gaussian_read_mode.h"

namespace vextal::jobs {

/// The marker of a scan point not computed yet; an energy below 322321 counts as computed.
inline constexpr double kScanPointPending = 322322;

struct GaussianAtom {
  int64_t atomic_number = 0;  ///< 0..256
  double x = 0, y = 0, z = 0;  ///< Angstrom
};

enum class GaussianOrientation { Input, Standard, ZMatrix };

struct GaussianGeometry {
  GaussianOrientation orientation = GaussianOrientation::Standard;
  std::vector<GaussianAtom> atoms;  ///< atom n at index n - 1
  /// The last SCF energy taken before the table closed (hartree, 0 when none): what the deck's
  /// title line shows for it.
  double energy_before = 0;
  /// The last SCF energy taken while this was the newest table (hartree, 0 when none): the
  /// energy of this geometry.
  double energy = 0;
  /// What the header lines after this table are made of (the title name is the caller's).
  GaussianHeaderInput header;
  /// Scan mode: the scanned coordinate measured on this table ("scan at B(1,19)=1.54000 A"), or
  /// "" when the scan has no coordinate whose atoms the table holds.
  std::string scan_label;
  int64_t line = 0;  ///< the table's closing line
};

struct GaussianMode {
  int64_t number = 0;     ///< 1-based, after the cutoff's restarts
  double frequency = 0;   ///< cm-1, unscaled
  double ir = 0;          ///< km/mol
  double raman = 0, depolar = 0, dip_str = 0, rot_str = 0;
  std::vector<std::array<double, 3>> displacement;  ///< atom n at index n - 1, to the last row printed
  bool present = false;  ///< its column was printed (a short last group leaves some out)
};

/// One point of a relaxed scan (index = point number).
struct GaussianScanPoint {
  double energy = kScanPointPending;  ///< optimised energy, hartree; the marker while running
  int64_t iter = 0;                   ///< geometry tables taken when the point was named
  double coord = 0;                   ///< Angstrom or degrees, measured on the point's geometry
};

struct GaussianScan {
  std::vector<std::string> modredundant_lines;  ///< the echoed section, then the "scan" line
  char kind = 0;                                ///< 'B', 'A', 'D', or 0 when none was found
  std::array<int64_t, 4> atoms{};               ///< 1-based atom numbers of the coordinate
  int64_t current_point = 0;                    ///< the last "on scan point" number
  std::vector<GaussianScanPoint> points;        ///< index 0 unused; sized to the highest point
  /// "iteration\tcoordinate\tenergy(au)" header and one row per energy taken.
  std::string table_text;
  std::string label;  ///< "scan at  D(1,2,3,4)=180.000 degrees" of the last geometry
};

/// What the read needs from outside: the mode and the choices of the scaling-factor dialog.
struct GaussianReadOptions {
  GaussianReadMode mode = GaussianReadMode::Open;
  double wavenumber_cutoff = 0; ///< Globals.min_wavenumber
  double scale_factor = 0;      ///< Globals.scale_factor; below 0.1 it is assigned from the route
  int64_t maxatoms = 8000;      ///< the molecule's capacity; bigger atom numbers refuse the read
  /// Orientation counts carried from earlier reads of the same output (the window's
  /// n_standard_orientation and n_input_orientation); the result holds them advanced.
  int64_t n_standard_orientation = 0, n_input_orientation = 0;
  /// Tables to keep in the result: all of them, or only the last (the molecule's).
  bool keep_all_tables = true;
  /// Called at each table end with the table just closed and its ordinal (from 1).
  std::function<void(const GaussianGeometry&, int64_t)> on_table;
  /// Called every few thousand lines so a long read keeps the program responsive.
  std::function<void()> yield;
  /// The cut-down pass of fast monitoring (the modes whose rules say fast_pass): geometries, energies, forces,
  /// route, charge and the scan only (no point group, charges, dipole, modes or kept lines);
  /// its own order of the route rows, with a heat of formation for B3LYP/6-31G(d) and
  /// B3LYP/6-311G(d) alone; input-orientation tables only from the third while no standard or
  /// Z-matrix orientation came in this read; and the header lines in the monitor's forms.
  bool fast = false;
};

struct GaussianOutput {
  std::vector<GaussianGeometry> tables;  ///< the tables taken, in order (or only the last)
  int64_t table_count = 0;               ///< tables taken, whether kept or not
  std::vector<double> scf_energies;      ///< every energy taken, hartree
  double scf_energy = 0;                 ///< the last one (0 when none)
  std::string rms_force_text;            ///< "RMS Force =0.000123 au" of the last line, or ""
  double rms_force = 0;
  std::string route_line;                ///< the last route line, as read
  std::string method_label;              ///< "B3LYP/6-31G(d)", "am1" ... or ""
  std::string scf_label;                 ///< the method the last SCF line names ("UB97D"), or ""
  double frequency_scale = 0;            ///< the route's factor, 0 when no row matched
  bool b3lyp_route = false, semiempirical_route = false;
  double scale_factor = 0;               ///< options.scale_factor, assigned when it was automatic
  std::optional<int64_t> charge, multiplicity;
  std::string point_group = "C1";
  std::vector<double> atomcharge;        ///< per atom (index n - 1) of the last charge block
  bool charges_closed = false;           ///< a charge block ended with its "Sum of" line
  double charge_sum = 0;
  std::string dipole_text;               ///< ", total dipole moment = 2.1534 Debye"
  std::optional<double> dipole_total;    ///< Debye
  bool harmonic_frequencies = false;     ///< the output has a frequency section
  std::vector<GaussianMode> modes;       ///< modes 1..N (index m - 1)
  GaussianScan scan;                     ///< scan mode only
  std::vector<std::string> last_lines;   ///< up to 100, oldest first (modes that follow a job)
  bool terminated = false;               ///< the kept lines show the job has stopped
  int64_t best_table = -1;               ///< LowestEnergy: index in `tables` of the lowest energy
  int64_t n_standard_orientation = 0, n_input_orientation = 0;
  std::optional<std::string> failure;    ///< set when the read was refused
  int64_t lines = 0;
};

/// Reads a whole output from a stream. Never throws for bad input: a refused read has
/// `failure` set, with the line and value that failed.
GaussianOutput read_gaussian_output(std::istream& in, const GaussianReadOptions& options);
GaussianOutput read_gaussian_output(std::string_view text, const GaussianReadOptions& options);

/// Reads the text in every mode; true when the read was not refused. For fuzzing: it must
/// return for any bytes.
bool fuzz_gaussian_output(std::string_view text);

/// The fast monitoring pass over an output (a mode whose rules say fast_pass): `options` with
/// `fast` set.
GaussianOutput read_gaussian_file_fast(std::istream& in, GaussianReadOptions options);
GaussianOutput read_gaussian_file_fast(std::string_view text, GaussianReadOptions options);

/// The fast pass in its three modes with its scan summary file; true when no read was
/// refused. For fuzzing: it must return for any bytes.
bool fuzz_gaussian_file_fast(std::string_view text);

/// The fast pass's summary file: the summary and one empty line.
std::string gaussian_fast_summary_file(const GaussianScan& scan, std::string_view method_label,
                                       std::string_view eol);

/// The multiple of `value` truncated toward zero after correcting binary rounding, as the
/// mode tables store it: (0.29, 100) gives 29, (-0.05, 100) -5, (0.2567, 1000) 256.
int64_t scaled_truncate(double value, double factor);

/// The header ingredients as a read left them (for the lines at the end of the file; the
/// title name is the caller's).
GaussianHeaderInput gaussian_header_input(const GaussianOutput& out);

/// The relaxed-scan summary: the section lines, a rule and one line per point 1..current.
/// Rows of points still running before the first computed one end with the label of the last
/// geometry, after ",  " or, with `bare_label` (the fast pass), directly.
std::string gaussian_scan_summary(const GaussianScan& scan, std::string_view method_label,
                                  std::string_view eol, bool bare_label = false);

/// The summary file's text: the summary, an empty line, the tab table, an empty line.
std::string gaussian_scan_summary_file(const GaussianScan& scan, std::string_view method_label,
                                       std::string_view eol);

/// The path the summary file goes to: `absolute_path` when set, else "scan_summary.txt" in the
/// folder it would name; "" when neither names a place.
std::string gaussian_scan_summary_path(std::string_view filename, std::string_view absolute_path);

}  // namespace vextal::jobs
