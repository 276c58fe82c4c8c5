#pragma once
// Which atoms a charge contour map takes, with which charges, at which screen positions.

#include <cstdint>
#include <vector>

#include "base/array.h"
#include "fields/contour_grid.h"

namespace vextal::core {
struct Globals;
}

namespace vextal::fields {

/// How the charges of a contour map are chosen (check marks of the contour options).
struct ChargeChoice {
  bool renormalize = false;  ///< charges minus their mean (over the unmerged charges)
  bool merge = false;        ///< hydrogen charges merged onto their heavy atoms
  /// Appended: only the backbone C=O atoms held after the molecule's own (i > natoms).
  enum class Atoms { All, Range, Selected, Unselected, Appended } atoms = Atoms::All;
  int64_t n1 = 0, n2 = 0;  ///< the range, both ends included (Atoms::Range)
  /// Charges to contour in place of Globals::atomcharge (the stabilisation energies); null for
  /// the molecule's own charges.
  const base::Array<double>* replacement = nullptr;
};

/// The charge of atoms 1..count to contour: from atomcharge (or the replacement), the merged
/// charge where merging is on and the merge covered the atom, less the mean of the unmerged
/// charges while renormalising. The merge covers atoms 1 to the merged list's bound less 5
/// (the molecule it was made for); atoms above it, the appended C=O atoms among them, keep
/// their own charge. Atoms beyond an array's bound count as 0.
std::vector<double> contour_charges(const core::Globals& g, int64_t count, const ChargeChoice& c);

/// The charges of the atoms 1..count that take part, in atom order, at their last projected
/// positions (igx, igy; igz as depth). scale multiplies the positions: 1 where they are in the
/// picture's pixels already.
std::vector<ScreenCharge> contour_screen_charges(const core::Globals& g, int64_t count,
                                                 const ChargeChoice& c, double scale = 1);

/// The charged atoms of the selected residues (entries 1..nselected_residue_atoms of
/// residue_atom_charge, at igx/igy): an atom takes part when its raw charge is not 0, with that
/// charge less the mean over all the residues' atoms while renormalising.
struct ResidueCharges {
  std::vector<ScreenCharge> charged;
  int64_t count = 0;  ///< atoms with a charge other than 0
  double net = 0;     ///< the sum of their raw charges
};
ResidueCharges residue_contour_charges(const core::Globals& g, bool renormalize);

}  // namespace vextal::fields
