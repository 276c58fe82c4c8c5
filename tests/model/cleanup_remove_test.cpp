/*
 * Checks the edits that remove stray hydrogens and coinciding atoms, swap hydrogen and deuterium,
 * reset optimization flags and put a dummy frame in front of a molecule. The tests build a small
 * molecule with atoms numbered from 1, run an edit on its data in m.g and often its display state
 * in m.w, and read both back. Charges, labels, flags, hidden marks and forced bonds sit in
 * parallel arrays, so an atom that changes place must take them all along. Removing or adding
 * atoms by command needs Cartesian coordinates and is refused when Qint is set. The last test
 * holds the fast neighbour search against a plain test of every pair.
 */
#include "edit/cleanup_remove.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/geometry.h"
#include "support/molecule.h"

namespace vextal::edit {
namespace {

using test::Molecule;

// A space follows every symbol, the last one too, so expected strings end in a space and an empty
// molecule gives an empty string.
std::string order(const Molecule& m) {
  std::string s;
  for (int64_t i = 1; i <= m.g.natoms; ++i) s += m.g.atom[i] + " ";
  return s;
}

TEST(RemoveDanglingHydrogens, DropsHydrogensBeyondBondingDistance) {
  struct Case {
    const char* name;
    Molecule m;
    const char* kept;
  };
  // The limit is 1.4 on the squared distance, and the limit itself still counts as bonded: 1.09
  // squared is 1.1881 and stays, 1.20 squared is 1.44 and goes. Another hydrogen is partner
  // enough, as in H2. In the last case the H at 30 moves into the place of the h removed before
  // it, and must still be examined there.
  Case cases[] = {
      {"C-H 1.09 stays", Molecule({{"C"}, {"H", 1.09}}), "C H "},
      {"1.20 goes", Molecule({{"C"}, {"H", 1.20}}), "C "},
      {"c exactly 1.4 stays", Molecule({{"C"}, {"h", std::sqrt(1.4)}}), "C h "},
      {"H2 at 0.74 stays", Molecule({{"H"}, {"H", 0.74}}), "H H "},
      {"lone hydrogen goes", Molecule({{"H"}}), ""},
      // Two danglers in a row both go in one run.
      {"neighbouring danglers", Molecule({{"C"}, {"H", 1.09}, {"O", 9}, {"h", 20}, {"H", 30}}),
       "C H O "},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.m.g.Qxyz = true;
    const core::CommandOutcome out = remove_dangling_hydrogens(c.m.g, c.m.w);
    EXPECT_FALSE(out.refused);
    EXPECT_TRUE(out.push_undo && out.rewrite_deck && out.redraw);
    EXPECT_EQ(order(c.m), c.kept);
  }
}

TEST(RemoveDanglingHydrogens, LaterAtomsKeepTheirDataAndRemovedMarksGo) {
  // Both hydrogens go: one is 5 from the carbon, the other 7.8 from the oxygen. C moves from place
  // 2 to 1 and O from 3 to 2.
  Molecule m({{"H", -5}, {"C"}, {"O", 1.2}, {"H", 9}});
  m.g.Qxyz = true;
  for (int64_t i = 1; i <= 4; ++i) m.g.atomcharge[i] = 0.1 * static_cast<double>(i);
  m.g.residuename[3] = "ALA";
  m.g.oppx[3] = 1;
  m.w.Qhide[3] = true;
  // A forced bond is stored in both directions. The pair 2-3 must turn into 1-2, and the count of
  // 2 below is that one bond seen from both ends.
  m.w.forced_doubles.set(2, 3, true);
  m.w.forced_doubles.set(3, 2, true);
  m.w.forced_singles.set(1, 2, true);
  m.w.forced_singles.set(2, 1, true);
  remove_dangling_hydrogens(m.g, m.w);
  ASSERT_EQ(order(m), "C O ");
  EXPECT_DOUBLE_EQ(m.g.atomcharge[2], 0.3);
  EXPECT_EQ(m.g.residuename[2], "ALA");
  EXPECT_EQ(m.g.oppx[2], 1);
  EXPECT_TRUE(m.w.Qhide[2]);
  // The place the oxygen left must not keep its hidden mark, or an atom added there later would
  // start out hidden.
  EXPECT_FALSE(m.w.Qhide[3]);
  EXPECT_TRUE(m.w.forced_doubles(1, 2) && m.w.forced_doubles(2, 1));
  EXPECT_EQ(m.w.forced_doubles.count(), 2);
  EXPECT_EQ(m.w.forced_singles.count(), 0);  // the removed hydrogen's bond is gone
}

TEST(RemoveDanglingHydrogens, RefusesAZMatrixDeck) {
  Molecule m({{"C"}, {"H", 3}});
  m.g.Qint = true;
  const core::CommandOutcome out = remove_dangling_hydrogens(m.g, m.w);
  EXPECT_TRUE(out.refused);
  EXPECT_EQ(out.message, kDanglersNeedCartesian);
  EXPECT_EQ(m.g.natoms, 2);
}

}  // namespace
}  // namespace vextal::edit

namespace vextal::edit {
namespace {

TEST(RemoveIdentical, KeepsTheFirstAtomOfEachPlace) {
  struct Case {
    const char* name;
    Molecule m;
    const char* kept;
    const char* message;
  };
  // Two atoms coincide when their coordinate differences add up to less than 0.0001, whatever
  // their symbols. In the chain O is 0.00012 from C but only 0.00006 from N, and it goes although
  // N goes too. In the next case three differences of 0.00004 make 0.00012, so both atoms stay.
  Case cases[] = {
      // A chain of near neighbours goes down to its first atom.
      {"chain", Molecule({{"C"}, {"N", 0.00006}, {"O", 0.00012}}), "C ",
       "2 atoms were found on top of a previously defined atom and were removed."},
      // Sum of differences 0.00012: both kept.
      {"each axis", Molecule({{"C"}, {"N", 0.00004, 0.00004, 0.00004}}), "C N ",
       kNoIdenticalAtoms.data()},
      {"different symbols", Molecule({{"XX", 1, 1, 1}, {"C", 1, 1, 1}}), "XX ",
       "1 atoms were found on top of a previously defined atom and were removed."},
      {"one atom", Molecule({{"C"}}), "C ", kNoIdenticalAtoms.data()},
      {"none", Molecule(), "", kNoIdenticalAtoms.data()},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.m.g.Qxyz = true;
    const core::CommandOutcome out = remove_identical(c.m.g, c.m.w);
    EXPECT_EQ(order(c.m), c.kept);
    EXPECT_EQ(out.message, c.message);
    // This holds for the cases in which nothing was removed as well.
    EXPECT_TRUE(out.push_undo && out.rewrite_deck);
  }
}

TEST(RemoveIdentical, LaterAtomsKeepTheirOwnFlagsAndTheSelectionGoes) {
  // Atom 3 lies on atom 2 and goes, and H moves from place 4 to 3. It must bring its own flag 0
  // and not take over the 1 of the removed atom. The selection is dropped even for atoms that
  // stay.
  Molecule m({{"C"}, {"C", 1}, {"C", 1}, {"H", 2}});
  m.g.Qxyz = true;
  m.g.oppx[3] = 1;
  m.g.oppx[4] = 0;
  m.g.atomcharge[4] = -0.3;
  m.g.selected[1] = m.g.selected[4] = true;
  remove_identical(m.g, m.w);
  ASSERT_EQ(order(m), "C C H ");
  EXPECT_EQ(m.g.oppx[3], 0);
  EXPECT_DOUBLE_EQ(m.g.atomcharge[3], -0.3);
  EXPECT_FALSE(m.g.selected[1] || m.g.selected[3]);

  Molecule z({{"C"}, {"C"}});
  z.g.Qint = true;
  const core::CommandOutcome refused = remove_identical(z.g, z.w);
  EXPECT_TRUE(refused.refused);
  EXPECT_EQ(refused.message, kIdenticalNeedsCartesian);
  EXPECT_EQ(z.g.natoms, 2);
}

// Mode 0 turns selected hydrogens into D, ignoring blanks and case, so " h " changes. The
// unselected H stays, as do C and H1 although they are selected. Mode 1 needs no selection: the
// unselected d becomes H as well.
TEST(ReplaceHD, RelabelsSelectedHydrogensAndAllDeuteriumBack) {
  Molecule m({{"H"}, {"C"}, {" h "}, {"H"}, {"H1"}, {"d"}});
  m.g.selected[1] = m.g.selected[2] = m.g.selected[3] = m.g.selected[5] = true;
  replace_H_D(m.g, 0);
  EXPECT_EQ(order(m), "D C D H H1 d ");
  replace_H_D(m.g, 1);
  EXPECT_EQ(order(m), "H C H H H1 H ");
}

}  // namespace
}  // namespace vextal::edit

namespace vextal::edit {
namespace {

TEST(DontOptDihedrals, FixesDihedralsAndFreesLengthsAndAnglesWhenNoneIsMarked) {
  struct Case {
    const char* name;
    std::vector<int> r, a;  // length and angle flags of atoms 1..3 before
    std::vector<int> r_after, a_after;
  };
  // If no length or angle flag is 1, every 0 among them becomes 1 and a -1 stays. A single 1
  // anywhere in either list leaves both lists as they were, as the last two cases show.
  const Case cases[] = {
      {"all 1", {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}},
      {"all 0", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {1, 1, 1}},
      {"one -1, none marked: the -1 stays", {-1, 0, 0}, {0, 0, 0}, {-1, 1, 1}, {1, 1, 1}},
      {"one 1 and one -1", {1, 0, 0}, {0, -1, 0}, {1, 0, 0}, {0, -1, 0}},
      {"several 1 and a -1", {1, 1, 0}, {0, -1, 0}, {1, 1, 0}, {0, -1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Molecule m({{"C"}, {"C", 1.5}, {"C", 2, 1}});
    for (int64_t i = 1; i <= 3; ++i) {
      m.g.oppr43[i] = c.r[static_cast<size_t>(i - 1)];
      m.g.oppa432[i] = c.a[static_cast<size_t>(i - 1)];
      // The dihedral flags start as 1, -1, 1, so the zeros expected below show that here a -1 is
      // not spared.
      m.g.oppt4321[i] = i == 2 ? -1 : 1;
    }
    dont_opt_dihedrals(m.g);
    for (int64_t i = 1; i <= 3; ++i) {
      EXPECT_EQ(m.g.oppr43[i], c.r_after[static_cast<size_t>(i - 1)]) << i;
      EXPECT_EQ(m.g.oppa432[i], c.a_after[static_cast<size_t>(i - 1)]) << i;
      EXPECT_EQ(m.g.oppt4321[i], 0) << i;
    }
  }
}

}  // namespace
}  // namespace vextal::edit

namespace vextal::edit {
namespace {

TEST(AddDummyAtoms, FrameAtTheFrontClearOfTheMolecule) {
  Molecule m({{"C", 5}, {"O", -5}});
  m.g.Qxyz = true;
  m.g.atomcharge[2] = -0.4;
  m.w.Qhide[2] = true;
  const core::CommandOutcome out = add_dummy_atoms(m.g, m.w);
  ASSERT_FALSE(out.refused);
  EXPECT_TRUE(out.push_undo && out.rewrite_deck && out.end_renumber_mode);
  ASSERT_EQ(order(m), "X X X C O ");
  // The frame is laid at (0, 0), (0.5, 0) and (0.5, 0.5), then all five atoms are moved to put
  // their mean at the origin. The x values add up to 1.0 and the y values to 0.5, so the shift is
  // -0.2 and -0.1, and C goes from 5 to 4.8.
  const double want[5][2] = {{-0.2, -0.1}, {0.3, -0.1}, {0.3, 0.4}, {4.8, -0.1}, {-5.2, -0.1}};
  for (int64_t i = 1; i <= 5; ++i) {
    EXPECT_NEAR(m.g.x[i], want[i - 1][0], 1e-12) << i;
    EXPECT_NEAR(m.g.y[i], want[i - 1][1], 1e-12) << i;
    EXPECT_NEAR(m.g.z[i], 0, 1e-12) << i;
  }
  EXPECT_DOUBLE_EQ(m.g.atomcharge[5], -0.4);  // the O kept its charge and hidden flag
  EXPECT_TRUE(m.w.Qhide[5]);
  EXPECT_EQ(m.g.atomcharge[1], 0);
  // Place 2 held the hidden oxygen before and now holds a dummy, which must be visible.
  EXPECT_FALSE(m.w.Qhide[2]);
  EXPECT_EQ(m.w.atomundo[1], "C");  // the snapshot is the molecule before

  // An atom at the centre: the frame goes where random trials find room.
  Molecule one({{"C"}});
  one.g.Qxyz = true;
  ASSERT_FALSE(add_dummy_atoms(one.g, one.w).refused);
  // The carbon is now atom 4, behind the three dummies. The usual frame would have put a dummy
  // right on it.
  for (int64_t d = 1; d <= 3; ++d) EXPECT_GT(core::distance(one.g, d, 4), 2.0) << d;

  Molecule z({{"C"}});
  z.g.Qint = true;
  EXPECT_EQ(add_dummy_atoms(z.g, z.w).message, kDummiesNeedCartesian);
}

}  // namespace
}  // namespace vextal::edit

namespace vextal::edit {
namespace {

// Atoms named A1, A2, ... by their place in the input, so an order shows which stayed.
Molecule named(const std::vector<std::array<double, 3>>& places) {
  Molecule m;
  for (const auto& p : places) {
    const int64_t i = m.add({"A", p[0], p[1], p[2]});
    m.g.atom[i] += std::to_string(i);
  }
  return m;
}

TEST(RemoveIdenticalAtoms, KeepsTheFirstOfEachPlaceInOrder) {
  std::vector<std::array<double, 3>> ten;
  for (int k = 1; k <= 10; ++k) ten.push_back({static_cast<double>(k), 0, 0});
  ten[4] = ten[8] = ten[1];  // atoms 5 and 9 on atom 2
  // The sum of differences has to be below 0.0001, so exactly that much is no copy. Zero and minus
  // zero are the same place. A difference with NaN, or between two equal infinities, is NaN and
  // passes no comparison, so those four atoms all stay.
  const struct {
    const char* name;
    std::vector<std::array<double, 3>> places;
    const char* kept;
  } cases[] = {
      {"no atoms", {}, ""},
      {"one atom", {{1, 2, 3}}, "A1 "},
      {"three copies at 2, 5 and 9", ten, "A1 A2 A3 A4 A6 A7 A8 A10 "},
      {"0.0001 apart is no copy", {{0, 0, 0}, {0.0001, 0, 0}}, "A1 A2 "},
      {"0.00004 on each axis", {{0, 0, 0}, {0.00004, 0.00004, 0.00004}}, "A1 A2 "},
      // The third goes because of the second, 0.00012 from the first.
      {"0.00006 chain", {{0, 0, 0}, {0.00006, 0, 0}, {0.00012, 0, 0}}, "A1 "},
      {"0.2 apart", {{0, 0, 0}, {0, 0.2, 0}}, "A1 A2 "},
      {"signed zeros", {{0, 0, 0}, {-0.0, -0.0, 0}}, "A1 "},
      {"not finite lies on nothing",
       {{NAN, 0, 0}, {NAN, 0, 0}, {INFINITY, 1, 1}, {INFINITY, 1, 1}},
       "A1 A2 A3 A4 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Molecule m = named(c.places);
    const int64_t before = m.g.natoms;
    const int64_t removed = remove_identical_atoms(m.g, m.w);
    EXPECT_EQ(removed, before - m.g.natoms);
    EXPECT_EQ(order(m), c.kept);
  }
}

TEST(RemoveIdenticalAtoms, EveryRecordGoesWithItsAtomAndTheStoredBlockFollows) {
  // Model: atoms 1-3 with atom 2 a copy of atom 1; carbonyl pair stored at 4-5.
  Molecule m = named({{0, 0, 0}, {0, 0, 0}, {2, 0, 0}, {5, 0, 0}, {6, 0, 0}});
  // Lowering the count leaves the records of atoms 4 and 5 in the arrays behind the model, which
  // is how a stored block is kept.
  m.g.natoms = 3;
  m.g.natoms_normal = 3;
  m.g.natoms_total = 5;
  m.g.atom[2] = "O";
  m.g.residuename[1] = "LYS1(C)";
  m.g.atomcharge[1] = 0.4;
  m.g.atomcharge[2] = -0.4;
  m.g.atom_valence[2] = "2";
  m.g.selected[2] = true;
  m.g.oppx[2] = 1;
  m.g.oppx[3] = 7;
  m.g.selected[3] = true;
  m.w.Qhide[3] = true;
  m.g.residuename[4] = "GLY5(C)";
  m.g.residuename[5] = "GLY5(O)";
  m.g.atomcharge[4] = 0.4;
  EXPECT_EQ(remove_identical_atoms(m.g, m.w), 1);
  EXPECT_EQ(m.g.natoms, 2);
  EXPECT_EQ(m.g.natoms_normal, 2);
  EXPECT_EQ(m.g.natoms_total, 4);
  // Raising the count to the total brings the stored block into view, so that order() lists it
  // too.
  m.g.natoms = m.g.natoms_total;
  EXPECT_EQ(order(m), "A1 A3 A4 A5 ");
  // The first copy keeps its own data; the old third atom brings its flags to place 2.
  EXPECT_EQ(m.g.residuename[1], "LYS1(C)");
  EXPECT_DOUBLE_EQ(m.g.atomcharge[1], 0.4);
  EXPECT_EQ(m.g.atom_valence[1], "");
  EXPECT_TRUE(m.g.selected[2]);
  EXPECT_EQ(m.g.oppx[2], 7);
  EXPECT_TRUE(m.w.Qhide[2]);
  EXPECT_EQ(m.g.residuename[3], "GLY5(C)");
  EXPECT_DOUBLE_EQ(m.g.atomcharge[3], 0.4);
  EXPECT_EQ(m.g.residuename[4], "GLY5(O)");
  // The place freed at the end holds no atom.
  EXPECT_EQ(m.g.residuename[5], "");
  EXPECT_FALSE(m.g.selected[5]);
  EXPECT_EQ(m.g.x[5], 0);

  // The block in view: a copy in the model and one in the block go, each count by its own.
  Molecule v = named({{0, 0, 0}, {0, 0, 0}, {2, 0, 0}, {5, 0, 0}, {5, 0, 0}});
  // All five atoms are in view here. The model loses one of its three, and the total loses that
  // one and the copy in the block: 5 - 2 = 3.
  v.g.natoms_normal = 3;
  v.g.natoms_total = 5;
  EXPECT_EQ(remove_identical_atoms(v.g, v.w), 2);
  EXPECT_EQ(order(v), "A1 A3 A4 ");
  EXPECT_EQ(v.g.natoms_normal, 2);
  EXPECT_EQ(v.g.natoms_total, 3);

  // A copy inside the stored block is no model atom: left alone, as is a block past the arrays.
  Molecule b = named({{1, 0, 0}, {0, 0, 0}, {0, 0, 0}});
  b.g.natoms = 1;
  b.g.natoms_normal = 1;
  b.g.natoms_total = 3;
  EXPECT_EQ(remove_identical_atoms(b.g, b.w), 0);
  EXPECT_EQ(b.g.natoms_total, 3);
  Molecule far = named({{0, 0, 0}, {0, 0, 0}});
  // A total one past the upper bound describes a block that the arrays cannot hold. Moving it down
  // would read outside them, so the total stays while the model's own copy is still removed.
  far.g.natoms_total = far.g.atom.ubound() + 1;
  EXPECT_EQ(remove_identical_atoms(far.g, far.w), 1);
  EXPECT_EQ(far.g.natoms, 1);
  EXPECT_EQ(far.g.natoms_total, far.g.atom.ubound() + 1);
}

// The grid's marks against every pair tested in turn, on heaps of places where many coincide and
// many lie just inside or outside either limit; the second adds places that are not finite and
// a spread beyond what cells of a fraction of an Angstrom can cover.
TEST(MarkCoincidentAtoms, GridMarksEqualThoseOfEveryPair) {
  // The steps lie close to the limits. The root of 0.1 is about 0.316228, between 0.31622 and
  // 0.31623, and the root of 2.5 is about 1.581, just below 1.6.
  const std::vector<double> near = {0,   -0.0, 0.00005, 0.0001, 0.00011, 0.2, 0.3, 0.31622, 0.31623,
                                    0.4, 0.5,  0.50001, 0.65,   0.7,     1,   1.3, 1.6,     2.2};
  const std::vector<double> wild = [&] {
    std::vector<double> v = near;
    v.insert(v.end(), {NAN, INFINITY, 1e300, -1e300});
    return v;
  }();
  const auto count = [](const std::vector<bool>& v) {
    return std::count(v.begin(), v.end(), true);
  };
  for (const std::vector<double>* steps : {&near, &wild}) {
    SCOPED_TRACE(steps->size());
    Molecule m;
    uint64_t seed = 88;
    auto pick = [&] {
      // A fixed seed gives the same heap in every run. The multiplication wraps at 64 bits by
      // design, and the shift takes the high bits because the low bits of such a generator repeat
      // quickly.
      seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
      return (*steps)[(seed >> 33) % steps->size()];
    };
    for (int i = 0; i < 600; ++i) {
      const double x = pick(), y = pick(), z = pick();
      m.add({"C", x, y, z});
    }
    const int64_t n = m.g.natoms;
    std::vector<bool> identical(static_cast<size_t>(n) + 1), within(identical.size()),
        loose(identical.size());
    // An atom is marked for any earlier atom near it, even one that is marked itself. This is the
    // rule by which a chain goes down to its first atom.
    for (int64_t j = 1; j <= n; ++j)
      for (int64_t k = j + 1; k <= n; ++k) {
        const double dx = m.g.x[j] - m.g.x[k], dy = m.g.y[j] - m.g.y[k], dz = m.g.z[j] - m.g.z[k];
        if (std::abs(dx) + std::abs(dy) + std::abs(dz) < 0.0001) identical[k] = true;
        if (dx * dx + dy * dy + dz * dz < 0.1) within[k] = true;
        if (dx * dx + dy * dy + dz * dz < 2.5) loose[k] = true;
      }
    EXPECT_EQ(mark_identical_atoms(m.g), identical);
    EXPECT_EQ(mark_coincident_atoms(m.g, 0.1), within);
    EXPECT_EQ(mark_coincident_atoms(m.g, 2.5), loose);
    // The pairs behind the marks: between atoms each first at its exact place.
    std::vector<std::pair<int64_t, int64_t>> pairs;
    // Comparing bits makes 0.0 and -0.0 two places and equal NaN patterns one, unlike ==. A pair
    // of atoms at those two zeros is therefore listed, while further exact copies add no pairs.
    const auto first_at_place = [&](int64_t i) {
      for (int64_t j = 1; j < i; ++j)
        if (std::bit_cast<uint64_t>(m.g.x[j]) == std::bit_cast<uint64_t>(m.g.x[i]) &&
            std::bit_cast<uint64_t>(m.g.y[j]) == std::bit_cast<uint64_t>(m.g.y[i]) &&
            std::bit_cast<uint64_t>(m.g.z[j]) == std::bit_cast<uint64_t>(m.g.z[i]))
          return false;
      return true;
    };
    for (int64_t j = 1; j <= n; ++j)
      for (int64_t k = j + 1; k <= n; ++k) {
        const double dx = m.g.x[j] - m.g.x[k], dy = m.g.y[j] - m.g.y[k], dz = m.g.z[j] - m.g.z[k];
        if (dx * dx + dy * dy + dz * dz < 0.1 && first_at_place(j) && first_at_place(k))
          pairs.emplace_back(j, k);
      }
    // The last argument limits the number of pairs. Room for exactly all of them counts as
    // complete, and one less, tried below, must be reported as incomplete.
    NearAtoms found = near_atoms(m.g, 0.1, pairs.size());
    EXPECT_EQ(found.identical, identical);
    EXPECT_EQ(found.coincident, within);
    EXPECT_TRUE(found.pairs_complete);
    // The search may find pairs in another order than the double loop, which lists them ascending.
    std::sort(found.pairs.begin(), found.pairs.end());
    EXPECT_EQ(found.pairs, pairs);
    EXPECT_FALSE(near_atoms(m.g, 0.1, pairs.size() - 1).pairs_complete);
    // Each heap holds both kinds of neighbours and atoms of neither.
    EXPECT_GT(count(identical), 20);
    // Without enough atoms of each kind the comparisons above could agree and prove little.
    EXPECT_GT(count(within), count(identical) + 20);
    EXPECT_LT(count(within), n - 20);
    EXPECT_GT(count(loose), count(within) + 20);
  }
}

}  // namespace
}  // namespace vextal::edit
