#pragma once
// The Cartesian input deck written from the molecule: keyword line, title, comment, one line
// per atom (symbol, x, y, z in Angstrom, each with its optimisation flag, then the charge, the
// label and a valence or residue column), and the closing lines "  " and " ", every line
// followed by Globals::rtrn.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vextal::core {

struct Globals;

/// What the writer needs of the window, passed in by its caller.
struct CartesianWriteOptions {
  /// Runs first: brings Globals::charge up to date from the window's charge items
  /// (assign_charge_and_multiplicity). Skipped when empty.
  std::function<void(Globals&)> assign_charge_and_multiplicity;
  /// The check mark of "Work in Gaussian Mode (input,output)".
  bool gaussian_mode = false;
  /// The Gaussian deck writer (XYZ_To_Gaussian), used in Gaussian mode.
  std::function<std::string(Globals&)> gaussian_writer;
  /// The Gaussian deck reader (Collect_Gaussian_XYZ), for text typed in Gaussian mode: true
  /// when it took the text; `message` says why not, or what it noted.
  std::function<bool(Globals&, std::string_view, std::string& message)> gaussian_reader;
};

/// The deck and what the window must do besides showing it.
struct CartesianDeck {
  std::string text;
  /// The text came from the Gaussian writer (no charge handling was done).
  bool gaussian = false;
  /// An atom lies more than 0.1 Angstrom off the XY plane: uncheck "Assume Atoms in XY Plane".
  bool clear_assume_xy_plane = false;
  /// The net charge written into the keyword line; 0 when none was written.
  int64_t net_charge = 0;
  /// New text of the job panel's charge field (EditField3); empty to leave it.
  std::string charge_field;
  /// Row of the MNDO-CI charge popup (OptionMenu2) to select, counted from 0; -1 to leave it.
  int charge_popup_row = -1;
};

/// XYZ_To_Text: writes the deck for atoms 1..natoms (any number the arrays hold). The net
/// charge is Globals::charge when it is not 0, else the partial charges' sum rounded to the
/// nearest integer; when it is not 0 it becomes Globals::charge and the deck's keyword line
/// gets " CHARGE=" and the value, or has the value of its CHARGE= keyword rewritten
/// (Globals::firstline keeps its text). With Qmopac2005 a title of at most one character
/// becomes "[No Title]" in Globals::secondline.
CartesianDeck XYZ_To_Text(Globals& g, const CartesianWriteOptions& options = {});

/// The atom line of atom i (1..natoms) in the current form (Qmopac2005, Qcharges,
/// Qshow_valence, Qlistresidue), without its line end.
std::string cartesian_atom_line(const Globals& g, int64_t i);

/// The header, atom lines and closing lines of the molecule with no charge keyword or other
/// side effect: the deck the atom-line tools hand back.
std::string cartesian_deck_text(const Globals& g);

/// The keyword line with net charge c: every CHARGE= keyword (any letter case) gets the value
/// c; a line without one gets " CHARGE=" and c appended. Other words holding the letters
/// (CHARGES) are no CHARGE= keyword.
std::string keyword_line_with_charge(std::string_view line, int64_t c);

}  // namespace vextal::core
