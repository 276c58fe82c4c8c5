// Pair energies, the non-bonded test and the ranked table of strongest repulsions and
// attractions.

#include "edit/pair_energies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <tuple>
#include <vector>

#include "conformation_fixture.h"
#include "support/molecule.h"
#include "support/test_data.h"

namespace vextal::edit {
namespace {

using test::Molecule;

Molecule pair(const char* a, const char* b, double r) {
  Molecule m{{a, 0, 0, 0}, {b, r, 0, 0}};
  m.g.assign_vanderwalls();
  return m;
}

TEST(PairEnergies, WorkedValues) {
  EXPECT_NEAR(vdwij(pair("C", "C", 3.88).g, 1, 2, 0), -0.0514, 1e-4);
  EXPECT_NEAR(vdwij(pair("H", "H", 0.9).g, 1, 2, 0), 175.5586, 1e-4);
  Molecule ho = pair("H", "O", 2.0);
  EXPECT_NEAR(vdwij(ho.g, 1, 2, 0), 5.0036, 1e-4);
  EXPECT_NEAR(vdwij(ho.g, 1, 2, 1), 5.0036, 1e-4);  // no charges yet
  ho.g.atomcharge[1] = 0.3;
  ho.g.atomcharge[2] = -0.5;
  ho.g.Qcharges = true;
  EXPECT_NEAR(vdwij(ho.g, 1, 2, 1), -57.2584, 1e-4);
  EXPECT_NEAR(vdwij(ho.g, 2, 1, 1), -57.2584, 1e-4);
  EXPECT_NEAR(vdwij(ho.g, 1, 2, 2), 5.0036, 1e-4);  // only mode 1 adds the charges
  Molecule co = pair("C", "o", 3.0);
  co.g.atomcharge[1] = 0.3;
  co.g.atomcharge[2] = -0.5;
  co.g.Qcharges = true;
  EXPECT_NEAR(vdwij(co.g, 1, 2, 1), -3.9737, 1e-4);
  EXPECT_EQ(vdwij(pair("C", "C", 0).g, 1, 2, 0), HUGE_VAL);
}

TEST(PairEnergies, MethylGroupAgainstTheRest) {
  // Methane's hydrogens against a far argon; the carbon itself is an outside atom.
  Molecule m{{"C", 0, 0, 0},
             {"H", 1.09, 0, 0},
             {"h", -0.36, 1.03, 0},
             {"H", -0.36, -0.51, 0.89},
             {"H", -0.36, -0.51, -0.89},
             {"Ar", 0, 0, 3.5}};
  m.g.assign_vanderwalls();
  double expect = 0;
  for (int64_t h = 2; h <= 5; ++h) expect += vdwij(m.g, h, 1, 0) + vdwij(m.g, h, 6, 0);
  EXPECT_NEAR(methyl_repulsion(m.g, 1), expect, 1e-12);
  Molecule empty;
  EXPECT_EQ(methyl_repulsion(empty.g, 1), 0);
}

TEST(PairEnergies, NonBondedTest) {
  // Ethane: C1, C2, H3-H5 on C1, H6-H8 on C2.
  Molecule m = test::ethane();
  const auto nb = bonded_neighbours(m.g, m.w);
  struct Case {
    int64_t i, j;
    bool notcommon;
  };
  for (const Case& c : {Case{1, 3, false}, Case{3, 4, false}, Case{3, 2, false}, Case{3, 6, true},
                        Case{4, 8, true}}) {
    EXPECT_EQ(Qnotcommon(m.g, m.w, c.i, c.j), c.notcommon) << c.i << "," << c.j;
    EXPECT_EQ(Qnotcommon(m.g, m.w, c.j, c.i), c.notcommon) << c.j << "," << c.i;
    EXPECT_EQ(Qnotcommon(m.g, m.w, nb, c.i, c.j), c.notcommon) << c.i << "," << c.j;
  }
  // A bond as long as the pre-filter makes no neighbour: the 1-3 pair H3...C2 becomes free.
  m.w.rij2test = 1.54 * 1.54;
  EXPECT_TRUE(Qnotcommon(m.g, m.w, 3, 2));
  m.w.rij2test *= 1.25;
  EXPECT_FALSE(Qnotcommon(m.g, m.w, 3, 2));
}

// The table as the plain definition gives it: every pair measured, tested and ranked.
std::vector<std::tuple<int64_t, int64_t, int64_t>> by_definition(const core::Globals& g,
                                                                 const core::MainWindowState& w,
                                                                 bool attractions, size_t n) {
  // Strongest first by the stored integer; of equal integers the pair met later goes first
  // (these energies all have a fractional part).
  std::vector<std::tuple<int64_t, int64_t, int64_t, int64_t>> all;
  int64_t met = 0;
  for (int64_t i = 1; i < g.natoms; ++i)
    for (int64_t k = i + 1; k <= g.natoms; ++k) {
      if (!(g.rij(i, k) < 7.0) || !Qnotcommon(g, w, i, k)) continue;
      const double e = vdwij(g, i, k, 1) * 100000;
      ++met;
      if (attractions ? e < 0 : e > 0) {
        const auto stored = static_cast<int64_t>(e);
        all.emplace_back(attractions ? stored : -stored, -met, i, k);
      }
    }
  std::sort(all.begin(), all.end());
  std::vector<std::tuple<int64_t, int64_t, int64_t>> out;
  for (size_t r = 0; r < n && r < all.size(); ++r) {
    const auto& [e, order, i, k] = all[r];
    out.emplace_back(attractions ? e : -e, i, k);
  }
  return out;
}

TEST(PairEnergies, TableKeepsTheStrongestOfEachKind) {
  Molecule m = test::read_xyz_molecule("gaussian/ob_test3d.xyz");
  m.g.natreps = 8;
  genatreps(m.g, m.w, {});
  ASSERT_EQ(m.g.natreps, 10);
  std::vector<std::tuple<int64_t, int64_t, int64_t>> att, rep;
  for (int64_t r = 1; r <= 10; ++r)
    (r % 2 ? att : rep).emplace_back(m.g.atreps(r, 0), m.g.atreps(r, 1), m.g.atreps(r, 2));
  EXPECT_EQ(att, by_definition(m.g, m.w, true, 5));
  EXPECT_EQ(rep, by_definition(m.g, m.w, false, 5));

  // Twenty places of each kind: the table grows to hold them.
  m.g.natreps = 40;
  genatreps(m.g, m.w, {});
  EXPECT_GE(m.g.atreps.ubound(1), 40);
  EXPECT_EQ(m.g.atreps(2, 0), std::get<0>(rep[0]));
}

TEST(PairEnergies, TableSettings) {
  // Water and a far methane-like pair: hydrogen-bond mode keeps H...O pairs only.
  Molecule m{{"O", 0, 0, 0},   {"H", 0.96, 0, 0},   {"H", -0.24, 0.93, 0},
             {"O", 2.9, 0, 0}, {"H", 3.5, 0.75, 0}, {"H", 3.5, -0.75, 0}};
  m.g.assign_vanderwalls();
  m.w.rij2test = 8;
  m.g.max_h_bond_distance = 2.0;
  AtrepsSettings hb;
  hb.hydrogen_bonds_only = true;
  genatreps(m.g, m.w, hb);
  for (int64_t r = 1; r <= 10; ++r)
    if (m.g.atreps(r, 1) != 0) {
      const std::string a = m.g.atom[m.g.atreps(r, 1)], b = m.g.atom[m.g.atreps(r, 2)];
      EXPECT_TRUE((a == "H") != (b == "H")) << a << b;
      EXPECT_LT(m.g.rij(m.g.atreps(r, 1), m.g.atreps(r, 2)), 2.0);
    }
  EXPECT_EQ(m.g.atreps(2, 1), 2);  // H2...O4 at 1.94, repulsive without charges
  EXPECT_EQ(m.g.atreps(2, 2), 4);
  // Origins n1..n2 against the atoms after n2; n2 at the end leaves nothing.
  AtrepsSettings range;
  range.limit_to_n1_n2 = true;
  range.n1_text = "";
  range.n2_text = "3";
  genatreps(m.g, m.w, range);
  for (int64_t r = 1; r <= 10; ++r)
    if (m.g.atreps(r, 1) != 0) {
      EXPECT_LE(m.g.atreps(r, 1), 3);
      EXPECT_GE(m.g.atreps(r, 2), 4);
    }
  range.n2_text = "6";
  genatreps(m.g, m.w, range);
  for (int64_t r = 1; r <= 10; ++r) EXPECT_EQ(m.g.atreps(r, 1), 0);
  // Methyl-rotor mode: hydrogen pairs only.
  AtrepsSettings methyls;
  methyls.optmethyls = true;
  genatreps(m.g, m.w, methyls);
  for (int64_t r = 1; r <= 10; ++r)
    if (m.g.atreps(r, 1) != 0) {
      EXPECT_EQ(m.g.atom[m.g.atreps(r, 1)], "H");
      EXPECT_EQ(m.g.atom[m.g.atreps(r, 2)], "H");
    }
  // Two atoms at one place: the energy is kept at the end of the Integer range.
  // (No bond decision joins two atoms of an element it has no radius for.)
  Molecule same{{"Q", 0, 0, 0}, {"C", 5, 0, 0}, {"Q", 0, 0, 0}};
  same.g.assign_vanderwalls();
  same.w.rij2test = 8;
  genatreps(same.g, same.w, {});
  EXPECT_GT(same.g.atreps(2, 0), int64_t{9000000000000000000});
  EXPECT_EQ(same.g.atreps(2, 1), 1);
  EXPECT_EQ(same.g.atreps(2, 2), 3);
}

}  // namespace
}  // namespace vextal::edit
