// Valence typing of the pi-system tools: the charged and neutral rules on small geometries, the
// census refusals and warnings of both commands, and the neighbour lists of the cell grid
// against the scan of every atom.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/main_window_state.h"
#include "support/molecule.h"
#include "verivu/valence_typing.h"

namespace vextal::verivu {
namespace {

using Vec = std::array<double, 3>;

// The distance and the direction are kept apart so that a row can state a bond length as it is and
// reuse one of the shapes below.
struct Neighbour {
  const char* symbol;
  double d;  // Angstrom from the centre
  Vec dir;   // direction, normalised here
};

// Unit directions of the usual shapes.
const double kS3 = 1 / std::sqrt(3.0);
// Any two of these directions have the dot product -1/3, which is an angle of about 109.5 degrees.
// kS3 has to be defined above this line, because these constants are initialised in the order they
// appear.
const Vec kTet[4] = {{kS3, kS3, kS3}, {-kS3, -kS3, kS3}, {-kS3, kS3, -kS3}, {kS3, -kS3, -kS3}};
// Three directions in the xy plane, 120 degrees apart; each has length 1, as 0.25 + 0.75 = 1.
const Vec kTri[3] = {{1, 0, 0}, {-0.5, std::sqrt(0.75), 0}, {-0.5, -std::sqrt(0.75), 0}};
const Vec kLin[2] = {{1, 0, 0}, {-1, 0, 0}};
// Gives a direction at this angle from +x, so pairing it with kLin[0] makes the angle at the
// centre equal to the argument.
Vec bent(double degrees) {
  const double a = degrees * M_PI / 180;
  return {std::cos(a), std::sin(a), 0};
}

// The centre atom 1 at the origin, its neighbours, then (when wanted) a far hydrogen, so the
// census passes without touching atom 1's list.
test::Molecule centred(const char* centre, const std::vector<Neighbour>& around,
                       bool far_hydrogen = true, const char* old_code = "") {
  test::Molecule m;
  // The centre has to be added first: the tests read the code and the selection of atom 1.
  m.add({centre, 0, 0, 0});
  for (const Neighbour& n : around) {
    // Scaling by the length makes the neighbour's distance equal to d whatever the length of dir.
    // A zero direction would divide by zero, so rows must give a real one.
    const double len = std::sqrt(n.dir[0] * n.dir[0] + n.dir[1] * n.dir[1] + n.dir[2] * n.dir[2]);
    m.add({n.symbol, n.d * n.dir[0] / len, n.d * n.dir[1] / len, n.d * n.dir[2] / len});
  }
  if (far_hydrogen) m.add({"H", 0, 0, 40});
  m.g.atom_valence[1] = old_code;
  // Both commands refuse a deck that is not Cartesian, so without this flag no row would reach the
  // typing rules.
  m.g.Qxyz = true;
  return m;
}

// The four window flags that the selection sets for charged groups. With false as default and a
// memberwise comparison, a row names the one flag it expects, and the check fails as well if
// another flag is raised.
struct Flags {
  bool qimine = false, Qcarboxylate = false, Qammonium = false, Qperchlorate = false;
  bool operator==(const Flags&) const = default;
};
Flags flags_of(const core::MainWindowState& w) {
  return {w.qimine, w.Qcarboxylate, w.Qammonium, w.Qperchlorate};
}

TEST(PiTyping, RulesOnSmallGeometries) {
  // The two code columns differ in four rows, where the selection writes a charge: carboxylate,
  // protonated imine, ammonium and perchlorate. Bond lengths decide the first two: C-O of 1.26 and
  // 1.27 is a carboxylate, but 1.21 and 1.34 is an acid and stays 3P(sp2); C-N of 1.30 beside 1.45
  // is an imine, while 1.40 beside 1.42 is a plain amine.
  const struct {
    const char* name;
    test::Molecule m;
    const char* pi_code;  // what the pi-atom selection writes on atom 1
    // Selection does not follow from the code alone. A bent 2B nitrogen is selected but a bent 2B
    // ether oxygen is not, and a 1(sp) oxygen is selected on carbon but not on sulfur.
    bool selected;
    Flags flags;
    const char* neutral_code;  // what the valence assignment writes
  } cases[] = {
      {"carboxylate 1.26/1.27",
       centred("C", {{"O", 1.26, kTri[0]}, {"O", 1.27, kTri[1]}, {"C", 1.52, kTri[2]}}),
       "3P(-)",
       true,
       {.Qcarboxylate = true},
       "3P(sp2)"},
      {"acid 1.21/1.34",
       centred("C", {{"O", 1.21, kTri[0]}, {"O", 1.34, kTri[1]}, {"C", 1.52, kTri[2]}}),
       "3P(sp2)",
       true,
       {},
       "3P(sp2)"},
      {"protonated imine 1.30/1.45",
       centred("N", {{"H", 1.01, kTri[0]}, {"C", 1.30, kTri[1]}, {"C", 1.45, kTri[2]}}),
       "3P(+)",
       true,
       {.qimine = true},
       "3P"},
      {"planar amine 1.40/1.42",
       centred("N", {{"H", 1.01, kTri[0]}, {"C", 1.40, kTri[1]}, {"C", 1.42, kTri[2]}}),
       "3P",
       true,
       {},
       "3P"},
      {"pyramidal nitrogen",
       centred("N", {{"H", 1.01, kTet[0]}, {"H", 1.01, kTet[1]}, {"C", 1.47, kTet[2]}}),
       "3B",
       false,
       {},
       "3B"},
      {"linear carbon",
       centred("C", {{"O", 1.16, kLin[0]}, {"O", 1.16, kLin[1]}}),
       "2P(sp1)",
       true,
       {},
       "2P(sp1)"},
      {"linear nitrogen",
       centred("N", {{"C", 1.16, kLin[0]}, {"C", 1.3, kLin[1]}}),
       "2P",
       true,
       {},
       "2P"},
      {"170 degrees exactly is bent",
       centred("C", {{"C", 1.3, kLin[0]}, {"C", 1.3, bent(170)}}),
       "2B",
       true,
       {},
       "2B"},
      {"bent ether oxygen",
       centred("O", {{"C", 1.43, kLin[0]}, {"C", 1.43, bent(110)}}),
       "2B",
       false,
       {},
       "2B"},
      {"bent nitrogen",
       centred("N", {{"C", 1.35, kLin[0]}, {"C", 1.35, bent(118)}}),
       "2B",
       true,
       {},
       "2B"},
      {"bent sulfur, bonds below 2.1",
       centred("S", {{"C", 1.8, kLin[0]}, {"C", 1.8, bent(100)}}),
       "2B",
       true,
       {},
       "2B"},
      {"carbonyl oxygen", centred("O", {{"C", 1.21, kLin[0]}}), "1(sp)", true, {}, "1(sp)"},
      {"oxygen on sulfur", centred("O", {{"S", 1.45, kLin[0]}}), "1(sp)", false, {}, "1(sp)"},
      {"terminal nitrogen", centred("N", {{"C", 1.16, kLin[0]}}), "1", false, {}, "1"},
      {"chlorine on carbon, lower case",
       centred("cl", {{"c", 1.77, kLin[0]}}),
       "1",
       false,
       {},
       "1"},
      {"tetrahedral carbon",
       centred("c", {{"H", 1.09, kTet[0]},
                     {"H", 1.09, kTet[1]},
                     {"H", 1.09, kTet[2]},
                     {"C", 1.53, kTet[3]}}),
       "4T(sp3)",
       false,
       {},
       "4T(sp3)"},
      {"square carbon is still sp3",
       centred("C", {{"C", 1.5, kTri[0]},
                     {"C", 1.5, {0, 1, 0}},
                     {"C", 1.5, {-1, 0, 0}},
                     {"C", 1.5, {0, -1, 0}}}),
       "4T(sp3)",
       false,
       {},
       "4T(sp3)"},
      {"ammonium",
       centred("N", {{"H", 1.03, kTet[0]},
                     {"H", 1.03, kTet[1]},
                     {"H", 1.03, kTet[2]},
                     {"C", 1.49, kTet[3]}}),
       "4T(+)",
       false,
       {.Qammonium = true},
       "4T"},
      {"perchlorate",
       centred("Cl", {{"O", 1.44, kTet[0]},
                      {"O", 1.44, kTet[1]},
                      {"O", 1.44, kTet[2]},
                      {"O", 1.44, kTet[3]}}),
       "4T(-)",
       false,
       {.Qperchlorate = true},
       "4T"},
      {"square planar sulfur",
       centred("S", {{"O", 1.5, {1, 0, 0}},
                     {"O", 1.5, {0, 1, 0}},
                     {"O", 1.5, {-1, 0, 0}},
                     {"O", 1.5, {0, -1, 0}}}),
       "4P",
       true,
       {},
       "4P"},
      {"six neighbours",
       centred("S", {{"F", 1.56, {1, 0, 0}},
                     {"F", 1.56, {-1, 0, 0}},
                     {"F", 1.56, {0, 1, 0}},
                     {"F", 1.56, {0, -1, 0}},
                     {"F", 1.56, {0, 0, 1}},
                     {"F", 1.56, {0, 0, -1}}}),
       "6P",
       false,
       {},
       "6P"},
      {"five neighbours keep the old code",
       centred("P",
               {{"F", 1.58, {1, 0, 0}},
                {"F", 1.58, {-1, 0, 0}},
                {"F", 1.53, {0, 1, 0}},
                {"F", 1.53, {0, -1, 0}},
                {"F", 1.53, {0, 0, 1}}},
               true, "old"),
       "old",
       false,
       {},
       "old"},
      {"limits are strict: H at 1.4, O at 1.9, S at 2.1",
       centred("C", {{"H", 1.4, kTet[0]}, {"O", 1.9, kTet[1]}, {"S", 2.1, kTet[2]}}, true, "old"),
       "old",
       false,
       {},
       "old"},
      {"a hydrogen near 1.4 is no bond, a sulfur below 2.1 is",
       centred("C", {{"H", 1.45, kTri[0]}, {"S", 2.05, kTri[1]}}),
       "1",
       false,
       {},
       "1"},
      {"bromine at 1.9 is no bond",
       centred("C", {{"Br", 1.9, kLin[0]}}, true, "old"),
       "old",
       false,
       {},
       "old"},
  };
  for (const auto& c : cases) {
    // Each command gets its own copy of the molecule, so the codes and selection written by the
    // first can't help or hide a result of the second.
    test::Molecule m = c.m;
    // All four flags start raised, so a row that expects none proves that the selection clears
    // them and does not merely leave them alone.
    m.w.qimine = m.w.Qcarboxylate = m.w.Qammonium = m.w.Qperchlorate = true;
    const TypingOutcome out = select_piatoms(m.g, m.w);
    EXPECT_TRUE(out.typed) << c.name;
    // Rows that start from "old" show what happens when no rule applies: with five neighbours, or
    // none within bonding distance, the earlier code stays. The limits are exclusive, so a
    // hydrogen at exactly 1.4, an oxygen at 1.9 or a sulfur at 2.1 is not bonded. Bromine falls
    // under the 1.9 limit, not sulfur's longer one.
    EXPECT_EQ(m.g.atom_valence[1], c.pi_code) << c.name;
    EXPECT_EQ(m.g.selected[1], c.selected) << c.name;
    EXPECT_EQ(flags_of(m.w), c.flags) << c.name;

    test::Molecule n = c.m;
    // Selection and flag are set by hand before the assignment, which must leave both as they are.
    // It receives the globals alone, so the window flags are out of its reach.
    n.g.selected[1] = true;
    n.w.Qammonium = true;
    ASSERT_TRUE(assign_atom_valencies(n.g).typed) << c.name;
    EXPECT_EQ(n.g.atom_valence[1], c.neutral_code) << c.name;
    EXPECT_TRUE(n.g.selected[1]) << c.name;  // the selection is not the assignment's
    EXPECT_EQ(flags_of(n.w), Flags{.Qammonium = true}) << c.name;
  }
}

TEST(PiTyping, HydrogensKeepTheirCodesInTheSelectionAndAreTypedByTheAssignment) {
  const double t = 1.09 * kS3;
  test::Molecule m(
      {{"C", 0, 0, 0}, {"H", t, t, t}, {"h", -t, -t, t}, {"H", -t, t, -t}, {"H", t, -t, -t}});
  m.g.Qxyz = true;
  // Atom 2 starts with a code and selected, to tell apart the two things the selection does to a
  // hydrogen: it keeps the code but clears the selected mark. Atom 3, which starts without a code,
  // must stay without one.
  m.g.atom_valence[2] = "kept";
  m.g.selected[2] = true;
  ASSERT_TRUE(select_piatoms(m.g, m.w).typed);
  EXPECT_EQ(m.g.atom_valence[2], "kept");
  EXPECT_FALSE(m.g.selected[2]);
  EXPECT_EQ(m.g.atom_valence[3], "");
  // No message is expected, as four of the five atoms are hydrogens. The assignment then
  // overwrites "kept" and types the lower case "h" like the others.
  ASSERT_TRUE(assign_atom_valencies(m.g).messages.empty());
  for (int64_t i = 2; i <= 5; ++i) EXPECT_EQ(m.g.atom_valence[i], "1(s1)") << i;
  EXPECT_EQ(m.g.atom_valence[1], "4T(sp3)");
}

TEST(PiTyping, AnglesUseTheNearestAtomsBondedOrNot) {
  // A hydrogen at 1.45 (no bond) comes before carbons at 1.5: n = 2, theta is H-C1-C between
  // the first two entries (90 degrees here), not C-C1-C (180).
  test::Molecule m({{"C", 0, 0, 0}, {"H", 0, 1.45, 0}, {"C", 1.5, 0, 0}, {"C", -1.5, 0, 0}});
  m.g.Qxyz = true;
  ASSERT_TRUE(assign_atom_valencies(m.g).typed);
  // Taking the angle from the two bonded carbons would give 180 degrees and the code 2P(sp1). The
  // bond count and the angle thus come from different atoms, and a change that filters the list
  // before measuring the angle breaks this case.
  EXPECT_EQ(m.g.atom_valence[1], "2B");
}

TEST(PiTyping, CensusRefusalsAndWarnings) {
  // Builds a row of carbons 1.4 Angstrom apart with hydrogens 1.09 above it. The census looks at
  // the numbers of atoms, so the geometry need not be a real molecule; there may even be more
  // hydrogens than carbons.
  auto chain = [](int carbons, int hydrogens, bool cartesian) {
    test::Molecule m;
    for (int i = 0; i < carbons; ++i) m.add({"C", 1.4 * i, 0, 0});
    for (int i = 0; i < hydrogens; ++i) m.add({"H", 1.4 * i, 1.09, 0});
    m.g.Qxyz = cartesian;
    // Exactly one of the two deck kinds is set, which lets the same atoms be tried as a Cartesian
    // deck and as a Z-matrix.
    m.g.Qint = !cartesian;
    return m;
  };
  auto cartesian = [](test::Molecule m) {
    m.g.Qxyz = true;
    return m;
  };
  const std::string none = kNoHydrogensMessage, few = kFewHydrogensMessage;
  // The commands judge the same atoms differently. Without hydrogens the assignment refuses every
  // molecule, while the selection refuses from two carbons up and accepts one or none. One
  // hydrogen in five atoms warns in the assignment but not in the selection when there is no
  // carbon. The Z-matrix rows fix the order: a census refusal ends the command with one message,
  // but a warning lets it go on to the deck kind, so both messages appear.
  const struct {
    const char* name;
    test::Molecule m;
    std::vector<std::string> pi_messages;
    bool pi_typed;
    std::vector<std::string> valence_messages;
    bool valence_typed;
  } cases[] = {
      {"three carbons, no hydrogen", chain(3, 0, true), {none}, false, {none}, false},
      {"two carbons, no hydrogen", chain(2, 0, true), {none}, false, {none}, false},
      {"one carbon, no hydrogen", chain(1, 0, true), {}, true, {none}, false},
      {"no carbon, no hydrogen",
       cartesian(test::Molecule({{"O", 0, 0, 0}, {"O", 1.21, 0, 0}})),
       {},
       true,
       {none},
       false},
      {"eight carbons, one hydrogen", chain(8, 1, true), {few}, true, {few}, true},
      {"one of four atoms a hydrogen",
       cartesian(
           test::Molecule({{"O", 0, 0, 0}, {"N", 1.2, 0, 0}, {"O", 2.4, 0, 0}, {"H", -1, 0, 0}})),
       {},
       true,
       {},
       true},
      {"one of five atoms a hydrogen",
       cartesian(test::Molecule({{"O", 0, 0, 0},
                                 {"N", 1.2, 0, 0},
                                 {"O", 2.4, 0, 0},
                                 {"N", 3.6, 0, 0},
                                 {"H", -1, 0, 0}})),
       {},
       true,
       {few},
       true},
      {"Z-matrix failing both", chain(3, 0, false), {none}, false, {none}, false},
      {"Z-matrix with few hydrogens",
       chain(8, 1, false),
       {few, kPiNeedsCartesian},
       false,
       {few, kValenceNeedsCartesian},
       false},
      {"Z-matrix", chain(2, 6, false), {kPiNeedsCartesian}, false, {kValenceNeedsCartesian}, false},
      {"empty Cartesian molecule", chain(0, 0, true), {}, true, {none}, false},
  };
  for (const auto& c : cases) {
    test::Molecule m = c.m;
    // Remembered before the command runs, so that a command which switched the deck kind would be
    // caught by the comparison afterwards.
    const bool zmatrix = !m.g.Qxyz;
    // The empty molecule has no atom 1 to mark. The checks on atom 1 after a refusal are still in
    // bounds, because every row the selection refuses has at least two atoms.
    if (m.g.natoms > 0) {
      m.g.selected[1] = true;
      m.g.atom_valence[1] = "was";
    }
    m.w.Qcarboxylate = m.w.qimine = true;
    const TypingOutcome pi = select_piatoms(m.g, m.w);
    EXPECT_EQ(pi.messages, c.pi_messages) << c.name;
    EXPECT_EQ(pi.typed, c.pi_typed) << c.name;
    EXPECT_EQ(flags_of(m.w), Flags{}) << c.name;  // cleared first, also when refused
    if (!pi.typed) {
      // A refusal leaves the selection, the codes and the deck kind as they were.
      EXPECT_TRUE(m.g.selected[1]) << c.name;
      EXPECT_EQ(m.g.atom_valence[1], "was") << c.name;
      EXPECT_EQ(m.g.Qxyz, !zmatrix) << c.name;
    }

    // Starts again from the row's own molecule, since the selection may have changed codes in m.
    test::Molecule n = c.m;
    const TypingOutcome v = assign_atom_valencies(n.g);
    EXPECT_EQ(v.messages, c.valence_messages) << c.name;
    EXPECT_EQ(v.typed, c.valence_typed) << c.name;
    EXPECT_EQ(n.g.Qxyz, !zmatrix) << c.name;
  }
}

// Every molecule typed through the grid and through the scan: codes, selection and flags equal.
void expect_same_typing(const core::Globals& g0, const char* name) {
  // One window state for each search, so that the flags raised by one can't mask a difference in
  // the other.
  core::MainWindowState w1, w2;
  core::Globals a = g0, b = g0;
  // Without this both searches would be refused for the deck kind and compare equal with nothing
  // typed.
  a.Qxyz = b.Qxyz = true;
  select_piatoms(a, w1, NeighbourSearch::grid);
  select_piatoms(b, w2, NeighbourSearch::scan);
  for (int64_t i = 1; i <= g0.natoms; ++i) {
    // A failed ASSERT leaves this helper but not the test that called it, so the remaining random
    // molecules are still tried.
    ASSERT_EQ(a.atom_valence[i], b.atom_valence[i]) << name << " atom " << i;
    ASSERT_EQ(a.selected[i], b.selected[i]) << name << " atom " << i;
  }
  EXPECT_EQ(flags_of(w1), flags_of(w2)) << name;
  core::Globals c = g0, d = g0;
  // The neutral typing is called directly and on fresh copies, so it starts from the original
  // codes and not from those the selection wrote.
  type_neutral(c, NeighbourSearch::grid);
  type_neutral(d, NeighbourSearch::scan);
  for (int64_t i = 1; i <= g0.natoms; ++i)
    ASSERT_EQ(c.atom_valence[i], d.atom_valence[i]) << name << " neutral atom " << i;
}

TEST(PiTyping, GridEqualsScanOnRandomMoleculesWithTies) {
  // The fixed seed gives the same molecules on each run. Taking remainders of the raw generator,
  // whose sequence the C++ standard fixes, also keeps them the same across standard libraries,
  // which a distribution object would not.
  std::mt19937 rng(12345);
  const char* symbols[] = {"C", "H", "N", "O", "S", "Cl", "c", "h"};
  for (int trial = 0; trial < 40; ++trial) {
    test::Molecule m;
    // Between 5 and 154 atoms on 6 x 6 x 4 = 144 lattice points, so both sparse and crowded
    // molecules occur.
    const int atoms = 5 + static_cast<int>(rng() % 150);
    // Lattice points with spacings that give many equal distances (1.2, 1.3, 1.4 Angstrom
    // steps), a few atoms coinciding.
    const double step = 1.2 + 0.1 * static_cast<double>(rng() % 3);
    for (int k = 0; k < atoms; ++k) {
      // The coordinates are drawn in separate statements to fix the order of the calls; reordering
      // them, or drawing the symbol earlier, changes every molecule that follows.
      const double x = step * static_cast<double>(rng() % 6);
      const double y = step * static_cast<double>(rng() % 6);
      const double z = step * static_cast<double>(rng() % 4);
      m.add({symbols[rng() % 8], x, y, z});
    }
    expect_same_typing(m.g, "random lattice");
  }
}

TEST(PiTyping, NeighbourListsAgreeWhereTheyAreRead) {
  std::mt19937 rng(7);
  test::Molecule m;
  // 300 atoms share 5 x 5 x 5 = 125 points, so many coincide and equal distances are common.
  // Different points are 1.5 apart along an axis and 2.12 across a face diagonal, which puts the
  // nearest ones inside the 2.1 limit and the diagonals just outside.
  for (int k = 0; k < 300; ++k) {
    m.add({"C", 1.5 * static_cast<double>(rng() % 5), 1.5 * static_cast<double>(rng() % 5),
           1.5 * static_cast<double>(rng() % 5)});
  }
  const NeighbourLists grid(m.g, NeighbourSearch::grid), scan(m.g, NeighbourSearch::scan);
  for (int64_t r = 1; r <= m.g.natoms; ++r) {
    const NeighbourList a = grid.of(r), b = scan.of(r);
    for (size_t k = 0; k < 7; ++k) {
      // From 2.1 Angstrom on, the two lists may differ: the scan still reports an atom there,
      // while the grid has to leave the entry at atom 0. The longest bond limit is 2.1 and
      // exclusive, so typing loses no bond by it.
      if (b[k].d >= 2.1) {
        EXPECT_EQ(a[k].atom, 0) << r << " entry " << k + 1;
        continue;
      }
      // The atom numbers must match as well as the distances, so both searches have to put equally
      // distant atoms in the same order. The distance is compared exactly, without a tolerance.
      EXPECT_EQ(a[k].atom, b[k].atom) << r << " entry " << k + 1;
      EXPECT_EQ(a[k].d, b[k].d) << r << " entry " << k + 1;
    }
  }
}

}  // namespace
}  // namespace vextal::verivu
