#pragma once
// The deck's header lines made from what a Gaussian output has said so far: the route as the
// keyword line, a title with the energy, heat of formation and RMS force, and a comment with
// the energy, charge, dipole and point group.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vextal::jobs {

/// The energy's label when neither the route nor an SCF line names the method.
inline constexpr std::string_view kDefaultEnergyLabel = "RB+HF-LYP";

/// What the header lines are made of, as it stood when they are built.
struct GaussianHeaderInput {
  std::string route_line, title_name, method_label, point_group = "C1";
  /// The method of the SCF lines ("RM062X"): the energy's label when the route names no method
  /// of the table.
  std::string scf_label;
  std::string rms_force_text, dipole_text;
  double scf_energy = 0;   ///< hartree
  double rms_force = 0;    ///< hartree/bohr, of rms_force_text
  int64_t scf_count = 0;   ///< geometry tables taken so far
  bool b3lyp_route = false;
  int64_t charge = 0, multiplicity = 0;
};

/// Where the lines are built: after a geometry table, at the end of the file, or after the
/// watched job has stopped.
enum class GaussianHeaderPlace { AfterTable, EndOfFile, JobStopped };

/// The Gaussian deck services the lines need from the molecule: its formula ("C6H6") and its
/// heat of formation in kJ/mol for a total energy in hartree (which also stores it in the
/// molecule). Either may be empty: no formula, no heat of formation.
struct GaussianHeaderHooks {
  std::function<std::string()> analyze_stochiometry;
  std::function<double(double)> heat_of_formation;
};

struct GaussianHeaderLines {
  std::string firstline, secondline;
  /// The comment line and what follows it; absent in the short form (the comment line, the
  /// deck comment and the status texts keep what they had).
  std::optional<std::string> thirdline, gaussian_comment, gtext1, gtext4;
  double energy_hof = 0;  ///< kJ/mol, 0 when not computed
};

/// `short_form` is the after-table form of reads that do not follow each geometry. `fast` gives
/// the fast monitor's forms: after a table the title keeps the iteration count and the
/// comment line has the formula; both places end the comment line with charge and
/// multiplicity; the deck comment after a table is the title up to its count; and the status
/// line 1 at the end of the file is the comment line.
GaussianHeaderLines gaussian_header_lines(const GaussianHeaderInput& in, GaussianHeaderPlace place,
                                          const GaussianHeaderHooks& hooks, bool short_form = false,
                                          bool fast = false);

}  // namespace vextal::jobs
