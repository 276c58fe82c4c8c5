#pragma once
// Completing a structure with hydrogens from its geometry: each C, N, O and S atom counts its
// bonded partners among its four nearest atoms and gets the hydrogens its element, count and
// partner distances call for, as Z-matrix lines referred to the atom and its two nearest atoms.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

/// Bonded partners among entries 1..4: H below 1.4, any other below 1.9, S below 2.1.
int64_t bonded_count(const NearestTable& t);

/// One hydrogen to add: bond length, angle and dihedral against (atom, entry 1, entry 2).
struct HydrogenPlace {
  double r = 0, theta = 0, phi = 0;
};
/// The hydrogens atom k lacks by its element, partner count and partners.
std::vector<HydrogenPlace> missing_hydrogens(const core::Globals& g, int64_t k,
                                             const NearestTable& t);

/// The hydrogen lines for atoms 1..n_model (only selected ones when selected_only), partners
/// searched among 1..n_all. Atoms whose two nearest references do not both exist get none.
/// count receives the number of lines.
std::string hydrogen_lines(const core::Globals& g, int64_t n_model, int64_t n_all,
                           bool selected_only, int64_t* count = nullptr);

struct CompletionResult {
  bool ok = false;
  std::string deck_text;  ///< the new deck (Cartesian when the deck was)
  std::string message;    ///< the refusal
  int64_t added = 0;
};

/// rectifyatoms_with_carbonyls_present: hydrogens for the model atoms 1..natoms, partners
/// among 1..natoms_total. Takes the undo snapshot; the deck is built from the arrays as a
/// Z-matrix with the hydrogen lines before the trailer, read back, and Cartesian coordinates
/// computed. A refusal (capacity, a read-back that fails) leaves the molecule as it was with
/// natoms = natoms_total.
CompletionResult rectifyatoms_with_carbonyls_present(core::Globals& g, core::MainWindowState& w,
                                                     bool selected_only);

}  // namespace vextal::edit
