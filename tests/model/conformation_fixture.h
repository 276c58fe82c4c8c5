#pragma once
// Molecules for the conformation tests: an XYZ file of the test data with its force-field data
// and the window's bond threshold set, and a selection of given atoms only.

#include <initializer_list>
#include <sstream>
#include <string>

#include "support/molecule.h"
#include "support/test_data.h"

namespace vextal::test {

inline Molecule read_xyz_molecule(const std::string& file) {
  std::istringstream in(read_data(file));
  int n = 0;
  std::string line;
  in >> n;
  std::getline(in, line);
  std::getline(in, line);
  Molecule m;
  for (int i = 0; i < n; ++i) {
    Atom a;
    in >> a.symbol >> a.x >> a.y >> a.z;
    m.add(a);
  }
  m.g.assign_vanderwalls();
  m.w.rij2test = 8;
  return m;
}

/// Staggered ethane: C1, C2, hydrogens 3-5 on C1 and 6-8 on C2.
inline Molecule ethane() {
  Molecule m{{"C", 0, 0, 0},
             {"C", 1.54, 0, 0},
             {"H", -0.36, 1.03, 0},
             {"H", -0.36, -0.51, 0.89},
             {"H", -0.36, -0.51, -0.89},
             {"H", 1.90, -1.03, 0},
             {"H", 1.90, 0.51, 0.89},
             {"H", 1.90, 0.51, -0.89}};
  m.w.rij2test = 8;
  return m;
}

inline void select_only(Molecule& m, std::initializer_list<int64_t> atoms) {
  for (int64_t i = 1; i <= m.g.natoms; ++i) m.g.selected[i] = false;
  for (int64_t i : atoms) m.g.selected[i] = true;
}

}  // namespace vextal::test
