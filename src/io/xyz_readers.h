#pragma once
// Coordinate texts of other programs: the generic atom-XYZ table (one label column and three
// coordinate columns in any layout), Siesta's coordinate listings and protein decks (a MOPAC
// Cartesian deck with a residue label on every atom line).
//
// The read_* functions are pure: text in, everything found out. The Collect_* functions of the
// molecule write a result only when it is accepted; a refusal leaves the molecule as it was.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/deck_cleanup.h"
#include "io/pdb_reader.h"

namespace vextal::core {
struct Globals;
}  // namespace vextal::core

namespace vextal::io {

struct XyzAtom {
  std::string atom;            ///< the label as written, or the element table's symbol for a number
  double x = 0, y = 0, z = 0;  ///< Angstrom
};

struct GenericXyzResult {
  bool ok = false;
  std::string message;  ///< the refusal to show
  std::string firstline, secondline, thirdline;
  std::vector<XyzAtom> atoms;
};

/// The generic reader; lines are split at eol. max_atoms bounds the molecule (more atom lines
/// give the capacity message).
GenericXyzResult read_generic_xyz(std::string_view text, std::string_view eol = "\n",
                                  int64_t max_atoms = 8000);

struct SiestaXyzResult {
  bool ok = false;             ///< at least one atom
  std::string message;         ///< capacity message
  std::string reason;          ///< why nothing was read: no coordinates, a bad row (named), no text
  std::vector<XyzAtom> atoms;  ///< Angstrom
};

/// Siesta coordinates: the last coordinate block or listing of the text, an input's
/// %block AtomicCoordinatesAndAtomicSpecies (x, y, z, species index) in its
/// AtomicCoordinatesFormat (Ang, Bohr, ScaledCartesian by LatticeConstant, Fractional of the
/// LatticeVectors; Bohr when none is given), or an output's "siesta: Atomic coordinates (Bohr)
/// and species" or "outcoor:" listing. A row is an atom when its coordinates are finite numbers
/// and its species index names a species of the file (%block ChemicalSpeciesLabel, "Species
/// number: ... Label:" lines, or the label an outcoor row carries); any other row refuses the
/// text, naming its line.
SiestaXyzResult read_siesta_xyz(std::string_view text, std::string_view eol = "\n",
                                int64_t max_atoms = 8000);

struct ProteinXyzAtom {
  std::string atom;
  double x = 0, y = 0, z = 0;
  int64_t oppx = 0, oppy = 0, oppz = 0;
  std::optional<double> charge;  ///< only for lines of more than 7 fields
  std::string residue;           ///< residue label ("" when the line has none)
};

struct ProteinXyzInput {
  bool Qlistresidue = false;  ///< residue labels already known: the residue test passes
  bool Qkeepcharges = false;  ///< keep charges whatever their sum
  int64_t max_atoms = 8000;
};

struct ProteinXyzResult {
  bool ok = false;
  std::string message;  ///< to show (residue message, capacity)
  std::string reason;   ///< a silent refusal's cause
  std::string rtrn;     ///< the text's line end, "\n" or "\r"
  std::string firstline, secondline, thirdline;
  std::vector<ProteinXyzAtom> atoms;
  bool Qlistresidue = false, Qcharges = false, Qkeepcharges = false, Qmaybearc = false;
  /// The charge sum for the job panel's heat-of-formation field ("+0.00000"), when shown.
  std::optional<std::string> charge_display;
};

ProteinXyzResult read_protein_xyz(std::string_view text, const ProteinXyzInput& in = {});

/// The generic reader on the molecule (lines split at g.rtrn): header lines, atoms with every
/// flag 1, force-field data. The verdict's message is the refusal.
core::ReaderVerdict Collect_GenericXYZ(core::Globals& g, std::string_view text);
/// The Siesta reader on the molecule (lines split at g.rtrn). A text without atom lines is
/// refused with its reason, changing nothing.
ReadOutcome Collect_SiestaXYZ(core::Globals& g, std::string_view text);

struct ProteinXyzOutcome : ReadOutcome {
  std::optional<std::string> charge_display;  ///< for hof, with "charge" above it
};
/// The most atoms a protein deck may put on the molecule.
int64_t protein_xyz_room(const core::Globals& g);
/// An accepted protein read on the molecule as it stands, with no second parse: rtrn, header
/// lines, atoms, charges, labels and the ribbon model. Ribbon mode is the caller's to switch
/// on (the window's enter_ribbon_mode keeps the job fields).
void apply_protein_xyz(core::Globals& g, ProteinXyzResult&& r);
/// read_protein_xyz with the molecule's residue and charge flags, then apply_protein_xyz. A
/// refusal changes nothing but Qmaybearc (set when the text looks like MOPAC output).
ProteinXyzOutcome collect_protein_XYZ(core::Globals& g, std::string_view text);

inline constexpr std::string_view kColumnsChange =
    "This file cannot be converted as a generic file because the columns appears to change";
inline constexpr std::string_view kArcFile = "This appears to be an arc file, please do conversion";
inline constexpr std::string_view kNoLabelColumn = "Unable to find a unique atom label column";
inline constexpr std::string_view kMissingResidues =
    "This file is missing residue information in the last field. Open with standard vextal "
    "input option.";

}  // namespace vextal::io
