// The dihedral tool: the atom choice, the side that turns, the rotor, the ring refusal and
// the Z-matrix that lets one dihedral turn that side alone.

#include "edit/dihedral_tool.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>
#include <vector>

#include "conformation_fixture.h"
#include "core/geometry_internal.h"
#include "support/molecule.h"
#include "support/test_data.h"

namespace vextal::edit {
namespace {

using test::Molecule;

TEST(DihedralSetUp, TwoAtomChoice) {
  struct Case {
    std::vector<test::Atom> atoms;
    int64_t a, d;  // 0, 0: no choice
  };
  const Case cases[] = {
      // B-C exactly 2.0 passes, 2.01 does not.
      {{{"C", -1.5, 0, 0}, {"C", 0, 0, 0}, {"C", 2.0, 0, 0}, {"C", 3.0, 1.0, 0}}, 1, 4},
      {{{"C", -1.5, 0, 0}, {"C", 0, 0, 0}, {"C", 2.01, 0, 0}, {"C", 3.0, 1.0, 0}}, 0, 0},
      // D: a carbon at 1.54 beats a hydrogen at 1.09 (1.79), which beats an oxygen at 1.80.
      {{{"C", -1.5, 0, 0},
        {"C", 0, 0, 0},
        {"C", 1.5, 0, 0},
        {"H", 2.0, 1.0, 0},
        {"C", 1.5, 1.54, 0}},
       1,
       5},
      {{{"C", -1.5, 0, 0},
        {"C", 0, 0, 0},
        {"C", 1.5, 0, 0},
        {"H", 1.5, 1.09, 0},
        {"O", 1.5, -1.8, 0}},
       1,
       4},
      // " H" is a hydrogen for A (trimmed), not for D; no heavy atom by B: nothing.
      {{{" H", -1.0, 0, 0}, {"C", 0, 0, 0}, {"C", 1.5, 0, 0}, {"C", 2.0, 1.4, 0}}, 0, 0},
  };
  for (const Case& c : cases) {
    Molecule m;
    for (const test::Atom& a : c.atoms) m.add(a);
    test::select_only(m, {2, 3});
    const DihedralChoice r = choose_dihedral_atoms(m.g);
    EXPECT_TRUE(r.count_message.empty());
    if (c.a == 0) {
      EXPECT_FALSE(r.atoms.has_value());
      continue;
    }
    ASSERT_TRUE(r.atoms.has_value());
    EXPECT_EQ(r.atoms->a, c.a);
    EXPECT_EQ(r.atoms->b, 2);
    EXPECT_EQ(r.atoms->c, 3);
    EXPECT_EQ(r.atoms->d, c.d);
  }
}

TEST(DihedralSetUp, FourAtomChoiceAndCount) {
  // Bonded 5-2-9-1: A = 1, B = 9, C = 2, D = 5.
  Molecule m;
  for (int i = 1; i <= 9; ++i) m.add({"Ar", 20.0 * i, 20, 20});
  m.g.x[5] = 0, m.g.y[5] = 0, m.g.z[5] = 0;
  m.g.x[2] = 1.5, m.g.y[2] = 0, m.g.z[2] = 0;
  m.g.x[9] = 2.0, m.g.y[9] = 1.4, m.g.z[9] = 0;
  m.g.x[1] = 3.5, m.g.y[1] = 1.4, m.g.z[1] = 0.3;
  test::select_only(m, {1, 2, 5, 9});
  const DihedralChoice r = choose_dihedral_atoms(m.g);
  ASSERT_TRUE(r.atoms.has_value());
  EXPECT_EQ(r.atoms->a, 1);
  EXPECT_EQ(r.atoms->b, 9);
  EXPECT_EQ(r.atoms->c, 2);
  EXPECT_EQ(r.atoms->d, 5);
  test::select_only(m, {1, 2, 5});
  EXPECT_EQ(choose_dihedral_atoms(m.g).count_message,
            "error- set_dihedral is called with 3 atoms selected");
}

TEST(DihedralSetUp, BondTestOfTheFill) {
  struct Case {
    const char *p, *q;
    double r;
    bool bonded;
  };
  const Case cases[] = {
      {"H", "H", 0.9, false},  {"C", "H", 1.41, true},  {"C", "H", 1.42, false},
      {"C", "S", 1.82, true},  {"C", "Cl", 1.77, true}, {"P", "O", 1.65, true},
      {"Cu", "N", 2.0, true},  {"P", "C", 2.6, false},  {"C", "C", 1.64, true},
      {"C", "C", 1.65, false},
  };
  for (const Case& c : cases) {
    Molecule m{{c.p, 0, 0, 0}, {c.q, c.r, 0, 0}};
    EXPECT_EQ(turning_bond(m.g, m.w, 1, 2), c.bonded) << c.p << "-" << c.q << " " << c.r;
  }
}

TEST(DihedralSetUp, FillRunsToClosureAndFindsTheRotor) {
  // A = 1, B = 2, C = 3, D = 12, and 12-11-10-...-4 beyond D: every atom from 3 on turns.
  Molecule chain{{"C", -1.5, 0, 0}, {"C", 0, 0, 0}, {"C", 1.0, 1.1, 0}};
  std::vector<std::array<double, 3>> at(13);
  for (int k = 0; k < 9; ++k) at[12 - k] = {1.0 + 1.25 * (k + 1), 1.1 + (k % 2 ? 0.0 : 0.8), 0};
  for (int64_t i = 4; i <= 12; ++i) chain.add({"C", at[i][0], at[i][1], at[i][2]});
  DihedralAtoms t{1, 2, 3, 12};
  MovingSide s = find_moving_side(chain.g, chain.w, t);
  ASSERT_TRUE(s.message.empty()) << s.message;
  for (int64_t i = 1; i <= 12; ++i) EXPECT_EQ(s.moving[i] != 0, i >= 3) << i;

  // Ethane 3-1-2-8: D becomes 6, the others 8 and 7.
  Molecule ethane = test::ethane();
  DihedralAtoms e{3, 1, 2, 8};
  s = find_moving_side(ethane.g, ethane.w, e);
  ASSERT_TRUE(s.message.empty()) << s.message;
  EXPECT_TRUE(s.rotor);
  EXPECT_EQ(e.d, 6);
  EXPECT_EQ(s.rotor_h[0], 8);
  EXPECT_EQ(s.rotor_h[1], 7);
  for (int64_t i = 1; i <= 8; ++i) EXPECT_EQ(s.moving[i] != 0, i == 2 || i >= 6) << i;
}

TEST(DihedralSetUp, RingsAndBlockingAreRefused) {
  // Cyclohexane-like ring: the fill comes back to B's side.
  Molecule ring;
  for (int k = 0; k < 6; ++k)
    ring.add({"C", 1.5 * std::cos(k * M_PI / 3), 1.5 * std::sin(k * M_PI / 3), 0});
  DihedralAtoms t{1, 2, 3, 4};
  MovingSide s = find_moving_side(ring.g, ring.w, t);
  EXPECT_TRUE(s.ring);
  EXPECT_EQ(s.message, kDihedralInRing);
  // A ring through B and C that A is not on is a ring too.
  Molecule r2;
  for (int k = 0; k < 6; ++k)
    r2.add({"C", 1.5 * std::cos(k * M_PI / 3), 1.5 * std::sin(k * M_PI / 3), 0});
  r2.add({"C", 3.0, 0, 0.5});   // 7 on atom 1
  r2.add({"C", -3.0, 0, 0.5});  // 8 on atom 4
  DihedralAtoms t2{7, 1, 2, 3};
  EXPECT_TRUE(find_moving_side(r2.g, r2.w, t2).ring);
  // D 2.1 Angstrom from both B and C cannot be blocked.
  Molecule far{{"C", -1.5, 0, 0}, {"C", 0, 0, 0}, {"C", 1.5, 0, 0}, {"C", 0.75, 2.0, 0}};
  DihedralAtoms t3{1, 2, 3, 4};
  const MovingSide f = find_moving_side(far.g, far.w, t3);
  EXPECT_FALSE(f.ring);
  EXPECT_NE(f.message.find("failure to block dihedral"), std::string::npos);
  EXPECT_NE(f.message.find("n1=2, n2=3, n3=4"), std::string::npos);
}

TEST(DihedralSetUp, ChainReferencesAndStoredDihedrals) {
  for (double phi : {90.0, 180.0, 270.0}) {
    Molecule m{{"C", -1.0, 1.2, 0}, {"C", 0, 0, 0}, {"C", 1.5, 0, 0}};
    const double r = phi * M_PI / 180;
    m.add({"C", 2.5, 1.2 * std::cos(r), 1.2 * std::sin(r)});
    m.w.rij2test = 8;
    test::select_only(m, {1, 2, 3, 4});
    const SetDihedralResult out = set_dihedral(m.g, m.w, {}, false, false);
    ASSERT_TRUE(out.ready);
    EXPECT_EQ(m.g.n3[4], 3);
    EXPECT_EQ(m.g.n2[4], 2);
    EXPECT_EQ(m.g.n1[4], 1);
    EXPECT_NEAR(m.g.t4321[4], phi < 180 ? phi : phi - 360, 1e-9);
    EXPECT_EQ(m.w.iscan, 4);
    EXPECT_TRUE(m.w.Qundo);
  }
}

// Turning a methyl group of a real molecule moves its hydrogens only, keeps every bond, and
// leaves the rest where it was.
TEST(DihedralSetUp, TurningKeepsBondsAndTheFixedSide) {
  Molecule m = test::read_xyz_molecule("gaussian/ob_test3d.xyz");
  const Molecule before = m;
  test::select_only(m, {7, 18});
  const SliderState slider{100, 7, "7", "significant digits:"};
  const SetDihedralResult out = set_dihedral(m.g, m.w, slider, false, false);
  ASSERT_TRUE(out.ready) << (out.messages.empty() ? "" : out.messages[0]);
  EXPECT_TRUE(m.w.Qset_dihedral && m.w.Qslider_borrowed && m.w.Qmethylgroup_rotation);
  EXPECT_EQ(m.w.sym_slider_max_save, 100);
  EXPECT_EQ(m.w.statictext3_save, "significant digits:");
  EXPECT_EQ(m.w.iscan, 20);
  m.g.t4321[m.w.iscan] += 60;
  ASSERT_TRUE(core::internal_to_xyz(m.g).ok);
  for (int64_t i = 1; i <= m.g.natoms; ++i) {
    const bool turns = i >= 20 && i <= 22;
    const double moved =
        std::hypot(m.g.x[i] - before.g.x[i], m.g.y[i] - before.g.y[i], m.g.z[i] - before.g.z[i]);
    if (turns) {
      EXPECT_GT(moved, 0.5) << i;
    } else {
      EXPECT_LT(moved, 1e-6) << i;
    }
    for (int64_t j = i + 1; j <= m.g.natoms; ++j) {
      if (before.g.rij(i, j) < 1.6) {
        EXPECT_NEAR(m.g.rij(i, j), before.g.rij(i, j), 1e-6);
      }
    }
  }
  // A second run keeps the slider settings saved by the first.
  test::select_only(m, {7, 18});
  set_dihedral(m.g, m.w, {360, 60, "60", "dihedral angle:"}, false, false);
  EXPECT_EQ(m.w.statictext3_save, "significant digits:");
  // Ring bonds are refused: C1-C2.
  test::select_only(m, {1, 2});
  const SetDihedralResult ring = set_dihedral(m.g, m.w, slider, true, false);
  EXPECT_TRUE(ring.locked);
  EXPECT_FALSE(m.w.Qset_dihedral);
  EXPECT_EQ(m.w.iscan, 0);
  ASSERT_EQ(ring.messages.size(), 2u);
  EXPECT_EQ(ring.messages[0], kNoFirstThreeReference);
  EXPECT_EQ(ring.messages[1], kDihedralInRing);
}

}  // namespace
}  // namespace vextal::edit
