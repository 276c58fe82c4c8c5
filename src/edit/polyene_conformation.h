#pragma once
// Constrained geometries of a polyene chain for a Gaussian optimisation: the bond-order reversal
// of an excited state (every chain bond one length, or the covalent carotenoid model's lengths,
// the chain made planar) and the corkscrew distortion (every chain dihedral twisted by one angle
// about single bonds and another about double bonds, or by the scaled pair that gives the
// largest point-charge dipole). The changed bonds and dihedrals are frozen by ModRedundant lines.
//
// The chain is the run of atoms marked as MNDO-CI pi atoms, numbered along its bonds: chain atom
// i takes atom i-1 as its bond reference, and i-2, i-3 as its angle and dihedral references. A
// Cartesian deck is converted to a Z-matrix with those references; a molecule that cannot have
// them is refused and left as it was.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/geometry_zmatrix.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::edit {

/// The marked pi atoms: the first and last number, how many, and whether they form one run
/// without gaps.
struct PiRun {
  int64_t first = 0, last = 0, count = 0;
  bool unbroken = false;
};
PiRun pi_run(const core::Globals& g);

/// Puts line into the first entry of gaussian_redundants 1..500 that holds fewer than two
/// characters, unless the list holds it already. False when there was no room for it.
bool add_modredundant(core::Globals& g, const std::string& line);

/// What the window supplies: messages shown as the command reaches them, and the showing of
/// one pass of the dipole scan (a redraw).
struct PolyeneHooks {
  std::function<void(const std::string&)> say;
  std::function<void()> pass_drawn;
};

struct PolyeneResult {
  bool refused = false;  ///< nothing changed; the refusal was said
  /// What rebuilding the coordinates had to report (coincident or collinear references).
  std::string conversion_message;
};

/// "Simulate excited state bond order reversal": index 1 sets every bond of the chain 1..L to
/// their mean, 10 to the carotenoid model's 21 lengths (22 pi atoms only), any other to 1.3 +
/// n1/10 Angstrom; dihedrals 4..L become 180 (beyond +-90 degrees) or 0. The list is cleared
/// and gets "B i-1 i  F" for 2..L and "D i-3 i-2 i-1 i  F" for 4..L; every internal flag 1 but
/// the frozen ones. Ends with the Cartesian coordinates rebuilt and the deck marked Cartesian.
PolyeneResult bond_order_reversal(core::Globals& g, int64_t index, std::string_view n1_text,
                                  core::ZmatOptions zmat, const PolyeneHooks& hooks);

/// "Corkscrew distort pi system": the dihedrals F+3..L get n1 (single bonds) or n2 degrees
/// (double: shorter than the chain's mean bond), plus 180 where they were trans-like; indices 3
/// and 4 scan the pair scaled by 1.00, 0.98 ... 0.02 for the largest dipole (charges needed;
/// the canvas texts follow the scan), indices 2 and 4 first clear the list and reset the flags.
/// The twisted dihedrals are frozen with D lines.
PolyeneResult corkscrew_polyene(core::Globals& g, core::MainWindowState& w, int64_t index,
                                std::string_view n1_text, std::string_view n2_text,
                                core::ZmatOptions zmat, const PolyeneHooks& hooks);

/// The dipole of the point charges about the origin, in Debye.
double point_charge_dipole(const core::Globals& g);

}  // namespace vextal::edit
