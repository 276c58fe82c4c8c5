#pragma once
// Forcing a molecule onto one symmetry element by pairing its atoms with their images: the mirror
// plane z = 0 (Cs) and the twofold axis along X (C2). Both centre the coordinate across the
// element, put the atoms near it onto it, pair the others with an image on the other side in ten
// sweeps of growing tolerance, and give each pair one distance from the element and common
// coordinates along it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/commands.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
struct ZmatOptions;
}  // namespace vextal::core

namespace vextal::edit {

inline constexpr std::string_view kSymmetryNeedsCartesian =
    "You can only force symmetrize in cartesian coordinates";
inline constexpr std::string_view kMirrorRefused =
    "This molecule is either poorly positioned, or cannot be mirrored across the XY plane";
inline constexpr std::string_view kAxisRefused =
    "This molecule is either poorly positioned, or cannot be mirrored across the X axis";

inline constexpr std::string_view kYAxisRefused =
    "This molecule is either poorly positioned, or cannot be mirrored across the Y axis";

struct PairSymmetryResult {
  core::CommandOutcome outcome;
  /// Atoms that found no image (the search was incomplete and no pair was equalised).
  std::vector<int64_t> unpaired;
};

/// Force Cs (XY plane). Atoms with |z| <= 0.05 Angstrom (before centring) go to z = 0; the others
/// pair by the distance of their XY projections with an atom on the other side of the plane.
/// An odd number of atoms off the plane is refused with kMirrorRefused, nothing changed.
PairSymmetryResult force_mirror_xy(core::Globals& g);
/// Force C2 (X axis): the same across the XZ plane, on Y, matching by X and |Y|; Z is not used.
PairSymmetryResult force_twofold_x(core::Globals& g);

/// Force C2 (X axis) within n1/100 Angstrom: each unplaced atom in turn gathers every later
/// unplaced atom within the tolerance by X and |Y|; a group of even size is accepted and given
/// its mean X and one |Y| (each atom keeping its side). Atoms left out stay where they were and
/// are left selected, the others deselected. Z is not used.
PairSymmetryResult force_twofold_x_bounded(core::Globals& g, double tolerance);

/// Force C4 (X, Y axes) within n1/100 Angstrom: the C2 stage on Y, the same on X (across the Y
/// axis, refused with kYAxisRefused, leaving the molecule as it was), then groups of four or
/// more (even) atoms sharing |X| and |Y| within the tolerance get common magnitudes (equal ones
/// when they differ by the tolerance or less), and atoms sharing |Z| within tolerance / 1.4 a
/// common |Z|. The atoms in no X-Y group are named in the message.
PairSymmetryResult force_fourfold(core::Globals& g, double tolerance);

/// Force OOP dihedral symmetry within n1/100 Angstrom: renumbers the atoms from atom 1 (hydrogens
/// last), snaps every dihedral within 10 degrees of a multiple of 30 to it, rebuilds and centres
/// the molecule, then gives each group of atoms sharing |z| within the tolerance (any size but 1
/// and 3) their mean |z| (0 below the tolerance), each keeping its side, and centres again. The
/// message lists the groups set and the atoms in none. `options` are the Z-matrix builder's.
PairSymmetryResult force_oop_dihedral(core::Globals& g, core::MainWindowState& w,
                                      const core::ZmatOptions& options, double tolerance);

/// A dihedral (degrees) within 10 of a multiple of 30 (0 to 360) becomes it, keeping its sign.
double snap_dihedral(double degrees);

/// The message naming the atoms of an incomplete search.
std::string unpaired_message(const std::vector<int64_t>& atoms);

}  // namespace vextal::edit
