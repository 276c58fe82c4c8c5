#pragma once
// The binding site of a chromophore cut out of a protein by distance: the fields and options
// of a run, the residues measured against the chromophore (keyed by chain, segment, number and
// insertion code), their include and exclude marks, and the atoms the site takes. Pure: the
// window command reads the fields, shows the messages and writes the molecule.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "protein/analysis_atoms.h"

namespace vextal::protein {

/// The chromophore a run measures from: symbols and coordinates of its atoms 1..n at [0..n-1].
struct ChromophoreAtoms {
  std::vector<std::string> symbols;
  std::vector<double> x, y, z;
  size_t count() const { return symbols.size(); }
};

/// The four job-panel fields of the extraction, read.
struct SiteFields {
  double delta_r = 0;
  std::vector<int64_t> include, exclude;
  std::vector<std::string> excluded_codes;  ///< one-letter codes (or names) of excluded types
  std::string excluded_types;               ///< the whole field converted, for the report
};

struct SiteFieldsVerdict {
  bool ok = false;
  std::string message;
  SiteFields fields;
};

/// Delta R (0 to 20, beginning with a number), include and exclude residue numbers (comma
/// lists; empty entries skipped, every other entry a number) and the excluded types.
SiteFieldsVerdict read_site_fields(std::string_view delta, std::string_view include,
                                   std::string_view exclude, std::string_view types);

/// The menu options a run reads once.
struct SiteOptions {
  bool gluasp = false, hislysarg = false, backbone = false, localbackbone = false;
  bool include_lyr = false, in_plane = false;
  std::array<double, 9> plane{};  ///< the chromophore plane's three points
};

inline constexpr double kNoDistance = 10000.0;

struct SiteResidue {
  std::string name;  ///< of the first record
  int64_t number = 0;
  char chain = ' ', icode = ' ';
  std::string segid;
  double nearest = kNoDistance;  ///< Angstrom to the nearest chromophore atom
  std::string label;             ///< closest pair, then the marks
  double plane = kNoDistance;    ///< Angstrom of its nearest atom from the chromophore plane
  std::vector<size_t> atoms;     ///< its records in the table
};

struct SiteRun {
  std::vector<SiteResidue> residues;  ///< in order of first record
  std::vector<uint32_t> residue_of;   ///< per record of the table
  std::string conflict_message;       ///< two names under one residue (once per run)
  std::vector<std::string> messages;  ///< the lookups' messages, in order
  std::string report;
  int64_t above = 0;     ///< residues listed above the cut-off line
  double nd_at_cut = 1;  ///< refractive index at the cut-off line
};

/// The distance pass: every record filed under its residue, each residue's nearest approach
/// (strict per-residue minimum, first pair kept on a tie) with its pair label
/// "C15 <-> NZ (2360)" and, with the plane option, its distance from the plane. A residue 60 A
/// or more from every chromophore atom (it never joins the report) may keep kNoDistance and no
/// label; every nearer one has its exact nearest approach.
SiteRun measure_residues(const std::vector<AnalysisAtom>& atoms,
                         const ChromophoreAtoms& chromophore, const SiteOptions& options);

/// The include, exclude and aromatic marks.
void classify_residues(SiteRun& run, const std::vector<AnalysisAtom>& atoms,
                       const ChromophoreAtoms& chromophore, const SiteFields& fields,
                       const SiteOptions& options);

/// The records the site takes, in file order: marked residues by the taking rules, the backbone
/// atoms of every residue with the whole-backbone option.
std::vector<size_t> taken_records(const std::vector<AnalysisAtom>& atoms, const SiteRun& run,
                                  const SiteOptions& options);

/// One atom of the site molecule.
struct SiteAtom {
  std::string symbol, label;  ///< label LYS296(CE)
  double x = 0, y = 0, z = 0, charge = 0;
};

/// The taken records as atoms; `ca_to_f` writes the alpha carbons of amino acids other than
/// proline as fluorine while neither backbone option is on.
std::vector<SiteAtom> site_atoms(const std::vector<AnalysisAtom>& atoms,
                                 const std::vector<size_t>& taken, const SiteOptions& options,
                                 bool ca_to_f);

/// Deck line 3: one entry per run of non-hydrogen atoms sharing a residue label, each followed
/// by a blank, the twenty amino-acid names as one-letter codes.
std::string residue_sequence(const std::vector<SiteAtom>& site);

/// The site has more atoms than the molecule holds.
std::string site_capacity_message(int64_t atoms, int64_t capacity);

inline constexpr std::string_view kNoChromophore =
    "You cannot perform the extraction without having a chromophore pdb file entered";
inline constexpr std::string_view kNoProtein =
    "You cannot perform the extraction without loading the protein pdb file";
inline constexpr std::string_view kBadDelta =
    "Enter a more realistic value for delta below, and then run again";
inline constexpr std::string_view kSiteHeader = "Coordinates of the binding site follow:";
inline constexpr std::string_view kExtracting = "Extracting binding site from pdb file......";
inline constexpr std::string_view kReplaceCa = "Replace CA with F";

}  // namespace vextal::protein
