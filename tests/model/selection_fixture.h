#pragma once
// Small molecules for the selection tests: a molecule and a window record sized as an opened
// main window sizes them, with the element and radius tables and the symbol characters.

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <set>
#include <string>

#include "base/symbols.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "core/sizing.h"
#include "support/molecule.h"

namespace vextal::test {

using SelAtom = Atom;

struct SelectionMolecule : Molecule {
  SelectionMolecule() {
    g.degsym = std::string(base::degree_sign);
    g.angsym = std::string(base::angstrom_sign);
    g.chksym = std::string(base::bullet);
    g.Qxyz = true;
  }
  SelectionMolecule(std::initializer_list<SelAtom> atoms) : SelectionMolecule() { set(atoms); }

  void select(std::initializer_list<int64_t> atoms) {
    for (int64_t i : atoms) g.selected[i] = true;
  }
  /// The selected atom numbers.
  std::set<int64_t> selection() const {
    std::set<int64_t> s;
    for (int64_t i = 1; i <= g.natoms; ++i)
      if (g.selected[i]) s.insert(i);
    return s;
  }
  /// The hidden atom numbers.
  std::set<int64_t> hidden() const {
    std::set<int64_t> s;
    for (int64_t i = 1; i <= g.natoms; ++i)
      if (w.Qhide[i]) s.insert(i);
    return s;
  }
};

/// Staggered ethane: C1, C2 on X (C-C 1.54 Angstrom), H3-H5 on C1 and H6-H8 on C2 (C-H 1.09,
/// tetrahedral).
inline void build_ethane(SelectionMolecule& m) {
  const double cc = 1.54, ch = 1.09, rad = std::numbers::pi / 180;
  const double along = ch * std::cos(70.5 * rad), across = ch * std::sin(70.5 * rad);
  m.set({{"C", 0, 0, 0}, {"C", cc, 0, 0}});
  for (int k = 0; k < 3; ++k) {
    const double t = 120.0 * k * rad;
    m.add({"H", -along, across * std::cos(t), across * std::sin(t)});
  }
  for (int k = 0; k < 3; ++k) {
    const double t = (120.0 * k + 60) * rad;
    m.add({"H", cc + along, across * std::cos(t), across * std::sin(t)});
  }
}

}  // namespace vextal::test
