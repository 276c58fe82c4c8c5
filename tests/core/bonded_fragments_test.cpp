// The split into bonded fragments: the cut-offs, hydrogen labels, numbering and atoms that sit
// nowhere.

#include "core/bonded_fragments.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core_fixture.h"

namespace vextal::core {
namespace {

using Fragments = std::vector<std::vector<int64_t>>;

constexpr FragmentRule kWindowRule{3.7, 1.9};

TEST(BondedFragments, PairsJoinOnlyStrictlyBelowTheirCutOff) {
  const struct {
    const char* a;
    const char* b;
    double d2;
    bool bonded;
  } cases[] = {
      {"C", "C", 3.6864, true},     // 1.92 A
      {"C", "C", 3.7, false},       // exactly the heavy cut-off
      {"C", "H", 1.8769, true},     // 1.37 A
      {"C", "H", 1.9044, false},    // 1.38 A
      {"H", "H", 1.69, true},       // 1.3 A
      {"S", "S", 4.2025, false},    // a disulfide bridge, 2.05 A
      {"c", " h ", 1.9044, false},  // labels trimmed, any case
      {"C", "H1", 3.6864, true},    // a numbered label is no hydrogen
      {"C", "D", 3.6864, true},     // nor is deuterium here
  };
  for (const auto& c : cases) {
    test::Molecule m{{c.a, 0, 0, 0}, {c.b, std::sqrt(c.d2), 0, 0}};
    const Fragments f = bonded_fragments(m.g, m.g.natoms, kWindowRule);
    EXPECT_EQ(f.size(), c.bonded ? 1u : 2u) << c.a << "-" << c.b << " at d2 " << c.d2;
  }
}

TEST(BondedFragments, FragmentsComeByLowestAtomWithAscendingMembers) {
  // 1 bonded to 5, 5 to 3; 2 and 4 alone.
  test::Molecule m{
      {"C", 0, 0, 0}, {"C", 10, 0, 0}, {"C", 3, 0, 0}, {"C", 20, 0, 0}, {"C", 1.5, 0, 0}};
  EXPECT_EQ(bonded_fragments(m.g, 5, kWindowRule), (Fragments{{1, 3, 5}, {2}, {4}}));
  // Only atoms 1..natoms are split.
  EXPECT_EQ(bonded_fragments(m.g, 3, kWindowRule), (Fragments{{1}, {2}, {3}}));
  EXPECT_TRUE(bonded_fragments(m.g, 0, kWindowRule).empty());
}

TEST(BondedFragments, ChainsJoinThroughManyCellsAndCoincidentAtomsJoin) {
  test::Molecule m;
  // A zig-zag chain of 200 carbons 1.5 A apart, listed from both ends inwards.
  for (int k = 0; k < 100; ++k) {
    m.add({"C", 1.5 * k, k % 2 * 0.3, 0});
    m.add({"C", 1.5 * (199 - k), (199 - k) % 2 * 0.3, 0});
  }
  m.add({"O", 500, 0, 0});
  m.add({"N", 500, 0, 0});
  const Fragments f = bonded_fragments(m.g, m.g.natoms, kWindowRule);
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[0].size(), 200u);
  EXPECT_EQ(f[1], (std::vector<int64_t>{201, 202}));
}

TEST(BondedFragments, AnAtomNotFiniteIsAFragmentOfItsOwn) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  test::Molecule m{{"C", 0, 0, 0},
                   {"C", nan, 0, 0},
                   {"C", 1.5, 0, 0},
                   {"C", std::numeric_limits<double>::infinity(), 0, 0}};
  EXPECT_EQ(bonded_fragments(m.g, 4, kWindowRule), (Fragments{{1, 3}, {2}, {4}}));
}

TEST(BondedFragments, ANatomsBeyondTheArraysIsHeldWithinThem) {
  test::Molecule m{{"C", 0, 0, 0}};
  size_t atoms = 0;
  for (const auto& f : bonded_fragments(m.g, m.g.x.ubound() + 10, kWindowRule)) atoms += f.size();
  EXPECT_EQ(atoms, static_cast<size_t>(m.g.x.ubound()));
}

}  // namespace
}  // namespace vextal::core
