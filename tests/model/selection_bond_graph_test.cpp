#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <vector>

#include "core/bond_graph.h"
#include "model/selection_fixture.h"

namespace vextal::interact {
namespace {

using core::BondGraph;
using core::real_bond;
using test::SelectionMolecule;

// The remembered decisions must give what bond_analysis gives pair by pair, in whatever order
// the distances come; and the grid must find every bonded atom.
TEST(BondGraph, AgreesWithTheDirectDecision) {
  SelectionMolecule m;
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> u(0, 9);
  const char* symbols[] = {"C", "h", "N", "O", "S", "Cl", "Si", "Br", "D", "X", "Fe", "P"};
  for (int k = 0; k < 240; ++k) m.add({symbols[k % 12], u(rng), u(rng), u(rng)});
  m.add({"C", std::numeric_limits<double>::quiet_NaN(), 0, 0});
  m.add({"C", 1e300, 0, 0});
  m.add({"O", 40, 40, 40});
  const int64_t far = m.g.natoms;
  m.w.forced_singles.set(1, far, true);  // a forced bond reaches any distance
  m.w.forced_nobond.set(2, 3, true);

  BondGraph graph(m.g, m.w);
  int64_t bonds = 0;
  for (int64_t i = 1; i <= m.g.natoms; ++i) {
    std::vector<int64_t> expected;
    for (int64_t j = 1; j <= m.g.natoms; ++j) {
      const bool direct = real_bond(m.g, m.w, i, j);
      ASSERT_EQ(graph.bonded(i, j), direct) << i << "-" << j;
      if (direct) expected.push_back(j);
    }
    EXPECT_EQ(graph.neighbours(i), expected) << i;
    bonds += static_cast<int64_t>(expected.size());
  }
  EXPECT_GT(bonds, 200);  // the sample holds plenty of bonds of many kinds
  EXPECT_TRUE(graph.bonded(far, 1));
  EXPECT_FALSE(graph.bonded(3, 2));
}

}  // namespace
}  // namespace vextal::interact
