#include "edit/planes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "core/geometry_zmatrix.h"
#include "support/molecule.h"

namespace vextal::edit {
namespace {

TEST(PlanarDihedral, SnapsToZeroOrHalfTurn) {
  const std::pair<double, double> cases[] = {
      {89.9, 0},  {90, 180},   {269.9, 180}, {270, 180}, {300, 0},   {-0.5, 0}, {-90, -180},
      {-91, -180}, {-300, 0}, {0, 0},        {540, 180}, {-540, -180}, {720, 0}};
  for (const auto& [in, out] : cases) EXPECT_EQ(planar_dihedral(in), out) << in;
}

TEST(FlattenDihedrals, StopsAfterAtomN2AndRebuildsACartesianMolecule) {
  // A twisted chain of six carbons.
  test::Molecule m({{"C"}, {"C", 1.5}, {"C", 2, 1.4}, {"C", 3.4, 1.5, 0.6}, {"C", 4, 2.8, 0.9},
                    {"C", 5.4, 3, 1.5}});
  m.g.Qxyz = true;
  flatten_dihedrals(m.g, core::ZmatOptions{}, 5, false);
  EXPECT_TRUE(m.g.Qxyz);
  EXPECT_TRUE(std::abs(m.g.t4321[4]) == 180 || m.g.t4321[4] == 0);
  EXPECT_TRUE(std::abs(m.g.t4321[5]) == 180 || m.g.t4321[5] == 0);
  EXPECT_FALSE(std::abs(m.g.t4321[6]) == 180 || m.g.t4321[6] == 0);  // beyond n2
  // Atoms 1 to 5 now lie in one plane (that of atoms 1-3, the XY plane after the rebuild).
  for (int64_t i = 1; i <= 5; ++i) EXPECT_NEAR(m.g.z[i], 0, 1e-9) << i;
}

}  // namespace
}  // namespace vextal::edit
