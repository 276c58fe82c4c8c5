#pragma once
// The fragment charge window's working data: every bonded fragment of the molecule with its
// name, formula and charge, and the copy of the current fragment that the window shows, turns
// and computes.

#include <cstdint>
#include <string>
#include <vector>

#include "base/array.h"

namespace vextal::core {
struct Globals;
}  // namespace vextal::core

namespace vextal::scf {

struct Fragment {
  std::vector<int64_t> atoms;  ///< molecule atom numbers, ascending
  std::string Rfrag;           ///< residue name, "H2O", or the composition code
  std::string Sfrag;           ///< formula
  int64_t Qfragment = 0;       ///< the charge its SCF run and normalisation aim at
  double hof_fragment = 0;     ///< heat of formation of its last SCF run
  double dipole = 0;           ///< dipole moment of its last SCF run (debye), 0 before one
};

/// Fragments numbered from 1 by their lowest atom; no bound on their number or size.
struct FragmentSet {
  std::vector<Fragment> list;
  int64_t nfragments() const { return static_cast<int64_t>(list.size()); }
  /// Fragment i (1..nfragments); throws base::OutOfBounds outside.
  Fragment& at(int64_t i);
  const Fragment& at(int64_t i) const;
};

/// Atoms 1..natoms of g split, named and charged: bonds by distance (below 1.924 A, or 1.378 A
/// when one of the two is a hydrogen). Loads the element table first when it is not loaded.
FragmentSet analyze_all_fragments(core::Globals& g, int64_t natoms);

/// The current fragment's own copy: positions 1..nfatoms stand for the molecule atoms of the
/// fragment in its order.
struct CurrentFragment {
  int64_t nfatoms = 0;
  base::Array<double> xf, yf, zf;  ///< Angstrom, centred on the unweighted mean when loaded
  base::Array<std::string> atomf;  ///< the molecule's labels as they stand
  base::Array<double> atomfcharge;
  base::Array<std::string> residuename_fragment;
};

/// Copies the fragment's atoms out of g (coordinates, labels, charges, residue labels), sized
/// to the fragment, and moves the coordinates so that their mean is the origin. Answers the
/// sum of the copied charges. Atom numbers outside g's arrays throw base::OutOfBounds.
double load_fragment_copy(const core::Globals& g, const Fragment& f, CurrentFragment& c);

/// Turns the copy about x by a, then about y by b, then about z by c (degrees, each skipped
/// when its magnitude is not above 0.001 or it is no number): per pair (u, v), u' = u cos t +
/// v sin t, v' = v cos t - u sin t, on (y, z), (x, z), then (x, y).
void frotate(CurrentFragment& c, double a, double b, double cz);

}  // namespace vextal::scf
