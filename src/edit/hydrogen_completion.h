#pragma once
// Completing a structure with hydrogens: each C, N, O and S atom counts its bonded partners
// among its four nearest atoms and gets the hydrogens its element, count and partner distances
// (from the geometry alone) or its valence code call for, as Z-matrix lines referred to the
// atom and its two nearest atoms. The lines go after the last atom line of the molecule's
// Z-matrix deck, which is read back; the new atoms follow the old ones.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/geometry_zmatrix.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::edit {

/// The Z-matrix line of a hydrogen at r Angstrom from atom na, angle H-na-nb theta and dihedral
/// H-na-nb-nc phi (degrees), every flag 1, without a line end (74 columns in the usual range).
std::string ssh(double r, double theta, double phi, int64_t na, int64_t nb, int64_t nc);

/// The column behind a hydrogen line of an atom with residue label `residue`, line end
/// included: "       Hadd" for a label of up to 3 characters, else the residue with "(H)".
std::string hydrogen_label(std::string_view residue, std::string_view rtrn);

/// The five nearest atoms to k among atoms 1..n_all, nearest first (distance 99999 and atom 0
/// where there are fewer).
struct NearestTable {
  std::array<double, 6> distance{};
  std::array<std::string, 6> symbol{};
  std::array<int64_t, 6> atom{};
};
NearestTable nearest_atoms(const core::Globals& g, int64_t k, int64_t n_all);

/// Bonded partners among entries 1..4: H below h_limit (1.4 for the completion from the
/// geometry, 1.3 for the one from valence codes), any other below 1.9, S below 2.1.
int64_t bonded_count(const NearestTable& t, double h_limit = 1.4);

/// One hydrogen to add: bond length, angle and dihedral against (atom, entry 1, entry 2).
struct HydrogenPlace {
  double r = 0, theta = 0, phi = 0;
};
/// The hydrogens atom k lacks by its element, partner count and partners.
std::vector<HydrogenPlace> missing_hydrogens(const core::Globals& g, int64_t k,
                                             const NearestTable& t);
/// The hydrogens atom k gets by its element, partner count (hydrogens bonded below 1.3) and the
/// first two characters of its trimmed valence code.
std::vector<HydrogenPlace> hydrogens_by_valence(const core::Globals& g, int64_t k,
                                                const NearestTable& t);

enum class HydrogenRules { structure, valence };

/// The hydrogens for atoms 1..n_model (only selected ones when selected_only), partners
/// searched among 1..n_all, as Z-matrix lines numbered from n_all + 1, and each new hydrogen's
/// Cartesian place (Angstrom). In a molecule of one or two atoms the references missing from
/// the nearest list are the centre's hydrogens already placed (the row's shape kept).
struct HydrogenBlock {
  std::string lines;
  int64_t count = 0;
  std::vector<std::array<double, 3>> positions;
};
HydrogenBlock hydrogen_block(const core::Globals& g, int64_t n_model, int64_t n_all,
                             bool selected_only, HydrogenRules rules = HydrogenRules::structure);
/// The lines of hydrogen_block alone.
std::string hydrogen_lines(const core::Globals& g, int64_t n_model, int64_t n_all,
                           bool selected_only, int64_t* count = nullptr);

struct CompletionResult {
  bool ok = false;
  std::string deck_text;  ///< the new deck (Cartesian when the deck was)
  std::string message;    ///< the refusal
  int64_t added = 0;
};

/// The valence code the added hydrogens carry.
inline constexpr std::string_view kAddedHydrogenValence = "1(s1)";

/// The completion of atoms 1..n_model with partners among 1..natoms: the Z-matrix of the
/// arrays (the deck's own when it is no Cartesian deck), the hydrogen lines after the last atom
/// line and before any trailer, read back, and the Cartesian coordinates computed, the old
/// atoms keeping theirs. A Cartesian deck comes back Cartesian (`deck_text`). Passing the
/// capacity, or a read-back that fails, is refused with the molecule as it was. Takes no undo.
CompletionResult complete_hydrogens(core::Globals& g, int64_t n_model, bool selected_only,
                                    HydrogenRules rules, const core::ZmatOptions& zmat);

/// Clears the window's hidden flags of atoms first..natoms (atoms just added).
void show_added_atoms(const core::Globals& g, core::MainWindowState& w, int64_t first);

/// rectifyatoms: hydrogens from the geometry for every atom (index 0) or the selected ones
/// (any other index); takes the one-level undo snapshot first.
CompletionResult rectifyatoms(core::Globals& g, core::MainWindowState& w, int64_t index,
                              const core::ZmatOptions& zmat);

/// rectifyatoms_with_carbonyls_present: hydrogens for the model atoms 1..natoms, partners
/// among 1..natoms_total. Takes the undo snapshot; the deck is built from the arrays as a
/// Z-matrix with the hydrogen lines before the trailer, read back, and Cartesian coordinates
/// computed. A refusal (capacity, a read-back that fails) leaves the molecule as it was with
/// natoms = natoms_total.
CompletionResult rectifyatoms_with_carbonyls_present(core::Globals& g, core::MainWindowState& w,
                                                     bool selected_only);

}  // namespace vextal::edit
