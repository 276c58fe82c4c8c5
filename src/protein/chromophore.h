#pragma once
// The three ways to make a chromophore, the reference site of the binding-site extraction, the
// current molecule: the retinal of a protein loaded for analysis, a small PDB file of its own,
// or the atoms of the loaded protein whose serial numbers lie from n1 to n2. Each judges its
// input first: a refusal changes nothing in the molecule. An accepted one leaves the atoms,
// the Cartesian flags and the chromophore copy (mgx, mgy, mgz of atoms 1..natoms).

#include <string>
#include <string_view>
#include <vector>

#include "protein/pdb_analysis.h"

namespace vextal::core {
struct Globals;
}  // namespace vextal::core

namespace vextal::protein {

struct ChromophoreVerdict {
  bool ok = false;
  std::string message;  ///< to show as it stands
  std::string reason;   ///< a silent refusal of the PDB reader, for the command to show
};

/// The RET atom records of `ret_lines` (11 to 499 of them) become the molecule, in file order;
/// the first lysine NZ record of `lys_nz_lines` strictly within 1.8 Angstrom of atom 15 (when
/// there are 15 atoms) follows as an N labelled from its record.
ChromophoreVerdict define_ret_chromophore(core::Globals& g,
                                          const std::vector<std::string>& ret_lines,
                                          const std::vector<std::string>& lys_nz_lines);

/// Every atom of a chromophore PDB file (at most 499) becomes the molecule.
ChromophoreVerdict define_file_chromophore(core::Globals& g, std::string_view text);

/// The ATOM and HETATM records of the loaded protein whose serial (columns 7-11) lies from n1
/// to n2, both read from the field texts as numbers and truncated, replace the molecule or,
/// with `add`, follow its atoms. Labels read "LYS296 (2360)"; the element is the PDB reader's.
ChromophoreVerdict define_n1_n2_chromophore(core::Globals& g, const AnalysisText& protein,
                                            std::string_view n1_text, std::string_view n2_text,
                                            bool add);

inline constexpr std::string_view kNoRetResidue =
    "No RET residue was found in this file; the protein lines are loaded, define the "
    "chromophore with atoms n1 - n2 or a chromophore file";
inline constexpr std::string_view kChromophoreFailed = "Attempt to load chromophore failed";
inline constexpr std::string_view kChromophoreTooLarge =
    "This file is too large to use as a chromophore reference file";
inline constexpr std::string_view kStrangeSelection =
    "Your selection of atom numbers for the chromophore is strange- please make sure they are "
    "loaded into n1 and n2 above left before selecting this option";
inline constexpr std::string_view kPortionTooLarge =
    "The total chromophore portion must be 500 atoms or less";
inline constexpr std::string_view kNoSerialInRange =
    "No atom of the loaded protein has a serial number from n1 to n2";
inline constexpr std::string_view kChromophoreHeader = "Coordinates of the chromophore follow:";

/// Distance (Angstrom) under which a lysine NZ is the retinal's Schiff-base nitrogen.
inline constexpr double kSchiffBaseDistance = 1.8;

}  // namespace vextal::protein
