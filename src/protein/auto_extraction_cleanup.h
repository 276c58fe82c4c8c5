#pragma once
// The automatic binding-site model's atoms that lie on top of others: overlapping picks put an
// atom into the model twice, alternate locations a fraction of an Angstrom apart. Exact copies
// go; what is left near another atom stays selected for the user to look at.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::protein {

struct AutoAtom;
struct AutoModel;

/// `atoms` written from atom `from` + 1 on: symbol, label, position and charge.
void store_auto_atoms(core::Globals& g, int64_t from, const std::vector<AutoAtom>& atoms);

/// With a carbonyl option the carbonyl pairs stored behind atom natoms, out of view:
/// natoms_normal the model's count, natoms_total the count with them; else natoms_total 0.
void store_auto_carbonyls(core::Globals& g, const AutoModel& m);

/// The model as the command stores it: its atoms from atom 1 (symbol, label, position, charge),
/// natoms their count; with a carbonyl option the carbonyl pairs behind them, natoms_normal the
/// model's count and natoms_total the count with them (0 without the option). The caller makes
/// sure both fit the arrays.
void store_auto_model(core::Globals& g, const AutoModel& m);

inline constexpr std::string_view kAtomsOnAtoms =
    "There are atoms on top of atoms due to degenerate selection.  The atoms have been selected "
    "and can be removed using the remove_identical menu option.  However, if you selected C=O "
    "atoms, they must be expanded into view to this removal.";

struct CoincidentAtoms {
  int64_t marked = 0;   ///< atoms the first search selected
  int64_t removed = 0;  ///< exact copies removed after it
  /// The search after the removal still found atoms on top of atoms: they stay selected, the
  /// message is to be shown and no hydrogens are to be added.
  bool coincident_atoms_remain = false;
  std::string message;  ///< kAtomsOnAtoms when they remain, else empty
};

/// The selection of atoms 1..natoms cleared, then every atom within 0.316 Angstrom (squared
/// distance below 0.1, strictly) of an atom with a lower number selected. When any is, the exact
/// copies are removed (edit::remove_identical_atoms: the stored carbonyl block moves down behind
/// the model, natoms_normal and natoms_total follow) and the search runs again on what is left;
/// its marks stay. The carbonyl atoms stored beyond natoms take no part in the searches.
CoincidentAtoms clean_up_coincident_atoms(core::Globals& g, core::MainWindowState& w);

}  // namespace vextal::protein
