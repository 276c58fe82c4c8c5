#pragma once
// PDB text: the whole-file readers (with and without hydrogens) and the one-line parser.
//
// Atom records are lines that begin with ATOM or HETATM (blanks before them allowed; columns
// are counted from the start of the line). Only the first MODEL of a multi-model file is read.
// Columns 77-78, when they hold an element symbol, give the element; otherwise it is derived
// from the atom name (a two-letter element only when the name starts in column 13). Residues
// are told apart by chain, number, insertion code and name. The readers are pure: read_pdb gives
// everything it found, and Collect_PDB / Collect_PDB_NoHs write it into the molecule only when the
// read is accepted.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vextal::core {
struct Globals;
}  // namespace vextal::core

namespace vextal::io {

struct PdbAtom {
  std::string element;         ///< as in the file ("C", "FE", "Cl")
  double x = 0, y = 0, z = 0;  ///< Angstrom
  double charge = 0;           ///< first item from column 56 on (only read when asked)
  std::string label;           ///< ASP85(CA), HOH301(O], "dangling H"
  int64_t residue = 0;         ///< 1-based index into residue_names (0 for a dangling H)
};

enum class PdbStatus {
  accepted,
  not_accepted,  ///< read, but fewer than 3 atoms or too many stray lines
  refused,       ///< fewer than 2 lines mention ATOM or HETATM, or the text is no text
  capacity,      ///< more atoms than max_atoms, or more residues than max_residues
  bad_record,    ///< an atom record without three finite coordinates (the message names it)
};

struct PdbReadOptions {
  bool with_charges = false;    ///< read a charge for every atom
  bool drop_hydrogens = false;  ///< the reader without hydrogens
  int64_t max_atoms = 8000;
  int64_t max_residues = 9000;
};

struct PdbReadResult {
  PdbStatus status = PdbStatus::refused;
  std::vector<PdbAtom> atoms;
  /// The three-character name of every residue in order of first appearance, dropped
  /// hydrogens' residues included; PdbAtom::residue counts from 1 into it.
  std::vector<std::string> residue_names;
  std::string message;  ///< the text to show (refusal and capacity)
  std::string reason;   ///< why a read was not accepted (no message of its own)
  int64_t lines = 0;

  bool ok() const { return status == PdbStatus::accepted; }
};

/// A case-blind search for a word written in capital letters (no blanks in it).
bool contains_capitals(std::string_view s, std::string_view capitals);

/// An ATOM or HETATM record: the line begins with one, blanks before it allowed, any case.
bool is_atom_record(std::string_view line);

/// The reader's first judgement of a text cut into lines: fewer than two lines mention ATOM or
/// HETATM (anywhere, any case) gives its refusal message (kPdbNoAtomLines from five lines on,
/// else kPdbNotPdb); nullopt passes.
std::optional<std::string> atom_lines_refusal(const std::vector<std::string_view>& lines);

/// Reads a whole PDB text. Never throws for any input. Residue numbers are -999..9999 or
/// hybrid-36 ("A000" is 10000).
PdbReadResult read_pdb(std::string_view text, const PdbReadOptions& options = {});

/// Columns 23-26 of an atom record (as they stand) as a residue number: a decimal, or
/// hybrid-36 beyond 9999 ("A000" is 10000); blank is 0, anything else nullopt.
std::optional<int64_t> pdb_residue_number(std::string_view columns_23_26);

/// A whole coordinate or charge field (no blanks) as a finite number: plain decimals read
/// exactly and fast, anything else by base::finite_number; nullopt when it is none.
std::optional<double> pdb_field_number(std::string_view field);

/// The element the one-line parser gives an atom record (columns 77-78, else from the name),
/// whether or not it accepts the record.
std::string pdb_record_element(std::string_view line);

/// What the one-line parser found.
struct PdbLineAtom {
  bool ok = false;         ///< an atom accepted
  bool is_record = false;  ///< an ATOM or HETATM record (ok may still be false: rejected)
  std::string resname = "none";
  int64_t resnum = 0;
  std::string element;
  std::string atomname;
  double x = 0, y = 0, z = 0;
};

/// Parses one line (without its line end). HETATM ring nitrogens NA..ND outside a residue
/// whose name begins with CL, HETATM hydrogens of residue 0, and records without three finite
/// coordinates are rejected.
PdbLineAtom analyze_pdb_line(std::string_view line);

/// Outcome of a reader applied to the molecule.
struct ReadOutcome {
  bool ok = false;
  std::string message;  ///< to show: a refusal or capacity message
  std::string reason;   ///< a silent refusal's cause, for the commands to show
};

/// Reads the text into the molecule (atoms 1..natoms, labels, residue list, force-field data,
/// Qlistresidue; with Qcharges the charges; in ribbon mode the ribbon model). Anything but an
/// accepted read changes nothing but Qpdb (false after a pre-count refusal).
ReadOutcome Collect_PDB(core::Globals& g, std::string_view text);
/// The same without hydrogens: every H (and D) atom is left out and the rest are numbered
/// without gaps; no charge is read; the ribbon model is always built on acceptance.
ReadOutcome Collect_PDB_NoHs(core::Globals& g, std::string_view text);

/// Writes a read into the molecule when it was accepted (atoms 1..natoms, labels, residue list,
/// force-field data, Qlistresidue; with `charges` the charges; with `ribbons` the ribbon model);
/// otherwise changes nothing but Qpdb (false after a pre-count refusal).
ReadOutcome apply_pdb_read(core::Globals& g, const PdbReadResult& r, bool charges, bool ribbons);
/// The largest molecule the arrays can take, whatever maxatoms says.
int64_t pdb_atom_room(const core::Globals& g);

/// The x, y, z (Angstrom) of columns 31-38, 39-46 and 47-54 of an ATOM or HETATM record,
/// columns counted after white space is trimmed from both ends; a field cut short or blank
/// reads as far as it goes (0 when empty). Any other line, or a field that overflows, gives
/// false and leaves x, y, z as they were.
bool grab_pdb_xyz(std::string_view line, double& x, double& y, double& z);

/// The one-line parser with by-reference outputs. A line that is no atom record leaves
/// pdb_atomname as it was and gives "none", 0, "" and zero coordinates; a rejected atom the
/// same with its atom name written. Never shows a message.
bool analyze_single_pdb_line(core::Globals& g, std::string_view pdb_line, std::string& pdb_resname,
                             int64_t& pdb_resnum, std::string& pdb_element,
                             std::string& pdb_atomname, double& pdb_x, double& pdb_y,
                             double& pdb_z);

inline constexpr std::string_view kPdbNoAtomLines = "This file has neither ATOM or HETATM lines?";
inline constexpr std::string_view kPdbNotPdb =
    "This is either not a pdb file, or it has non-standard EOL characters";
inline constexpr std::string_view kTooFewAtoms = "fewer than 3 atom records";
inline constexpr std::string_view kTooManyStrays = "too many lines that are not atom records";

}  // namespace vextal::io
