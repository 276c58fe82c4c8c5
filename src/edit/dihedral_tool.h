#pragma once
// The dihedral tool: from two selected atoms (the rotation bond) or four (the dihedral) it
// chooses the chain A-B-C-D, finds the atoms that turn with D, and writes a Z-matrix in which
// that side hangs on D's dihedral alone, measured from the present geometry. The slider then
// turns the side by writing t4321 of iscan and rebuilding the Cartesian coordinates.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::edit {

inline constexpr std::string_view kDihedralInRing =
    "Dihedral is inside a closed ring- no rotation is allowed";
inline constexpr std::string_view kNoFirstThreeReference =
    "You can't use only the first three atoms for reference and scan a dihedral.  This option "
    "will be turned off.";

/// The dihedral atoms in chain order; D, the higher-numbered end, turns.
struct DihedralAtoms {
  int64_t a = 0, b = 0, c = 0, d = 0;
};

/// The choice from the selection: two atoms within 2.0 Angstrom are B and C, A the nearest
/// heavy atom to B (below 2.0) and D the nearest atom to C with 0.7 added for a hydrogen
/// (below 2.0); four atoms are tried in every order for a chain of links below 2.0. Empty when
/// no choice (silently); `count_message` for another count of selected atoms.
struct DihedralChoice {
  std::optional<DihedralAtoms> atoms;
  std::string count_message;
};
DihedralChoice choose_dihedral_atoms(const core::Globals& g);

/// The flood fill's bond: d2 (square Angstrom, +0.7 with a hydrogen, -1.0 with a sulfur) below
/// 2.7 and not two hydrogens; or, for a pair with an element other than H, C, N and O, a bond
/// by bond_analysis shorter than 1.25 times the two atoms' radii.
bool turning_bond(const core::Globals& g, const core::MainWindowState& w, int64_t p, int64_t q);

/// The side that turns with D (atoms 1..natoms, entry 0 unused), the rotor found there.
struct MovingSide {
  std::string message;  ///< the blocking failure or the ring refusal; empty when sound
  bool ring = false;
  std::vector<char> moving;
  bool rotor = false;           ///< D and exactly two more hydrogens turn
  int64_t rotor_h[2] = {0, 0};  ///< the other two rotor hydrogens, above D
};
/// The fill from D and the nearer of B and C, to closure, never onto B or C. D must lie within
/// 2.0 Angstrom of that atom. A rotor makes the lowest of its three hydrogens D. Reaching A or
/// any atom bonded to B is the ring refusal.
MovingSide find_moving_side(const core::Globals& g, const core::MainWindowState& w,
                            DihedralAtoms& atoms);

/// New references for every atom: the moving side placed from moving atoms, the rest from the
/// rest (4000 square Angstrom across), the rotor's two other hydrogens from C, B and D; then
/// the values measured from the coordinates (references kept, flags untouched).
void block_dihedral_references(core::Globals& g, const MovingSide& side, const DihedralAtoms& atoms,
                               bool rotor, bool creation_mode);

/// What set_dihedral did, for the window to carry out.
struct SetDihedralResult {
  bool entered = false;               ///< dihedral mode on with the slider borrowed
  std::vector<std::string> messages;  ///< in the order they are shown
  int64_t slider_value = 0;           ///< the dihedral A-B-C-D in whole degrees
  std::string box_text;               ///< the same with the mask "-##0"
  bool clear_first_three_option = false;
  bool locked = false;       ///< the ring refusal: the label reads "dihedral locked at"
  bool ready = false;        ///< the Z-matrix is set up: the slider turns the side
  DihedralAtoms atoms;       ///< the dihedral as set up (D the final one)
  std::vector<char> moving;  ///< the side that turns (atoms 1..natoms)
};

/// The window's slider as it stands (saved when the tool first borrows it).
struct SliderState {
  int64_t maximum = 0, value = 0;
  std::string box_text, label;
};

/// set_dihedral on the selection: atom choice, slider, moving side, references, values and the
/// one-level undo copy; changes no Cartesian coordinate.
SetDihedralResult set_dihedral(core::Globals& g, core::MainWindowState& w,
                               const SliderState& slider, bool first_three_option,
                               bool creation_mode);

}  // namespace vextal::edit
