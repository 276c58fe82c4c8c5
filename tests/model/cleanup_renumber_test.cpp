#include "edit/cleanup_renumber.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include "core/deck_cartesian_read.h"
#include "edit/cleanup_remove.h"
#include "core/geometry.h"
#include "model/io_support.h"
#include "support/test_data.h"
#include "support/molecule.h"

namespace vextal::edit {
namespace {

using test::Molecule;

std::string order(const Molecule& m) {
  std::string s;
  for (int64_t i = 1; i <= m.g.natoms; ++i) s += m.g.atom[i] + " ";
  return s;
}

Molecule cartesian(std::initializer_list<test::Atom> atoms) {
  Molecule m(atoms);
  m.g.Qxyz = true;
  return m;
}

struct ChainCase {
  const char* name;
  Molecule (*make)();
  const char* expected;
};

TEST(OptimizeAtomNumbers, ChainsHeavyAtomsByPenalisedDistance) {
  const ChainCase cases[] = {
      // From a carbon, C at 1.54 (score 1.54) beats O at 1.43 (1.93).
      {"carbon bonus", [] { return cartesian({{"C"}, {"O", 1.43}, {"C", 0, 1.54}}); }, "C C O "},
      // Equal scores keep the lower-numbered candidate, whichever element it is.
      {"tie N first", [] { return cartesian({{"C"}, {"N", -1.2}, {"O", 1.2}}); }, "C N O "},
      {"tie O first", [] { return cartesian({{"C"}, {"O", 1.2}, {"N", -1.2}}); }, "C O N "},
      // From C2 the N at 1.47 scores 1.97 > 1.8, so the O 1.20 from C1 goes first.
      {"fall-back",
       [] { return cartesian({{"C"}, {"C", 1.54}, {"N", 3.01}, {"O", -1.2}}); },
       "C C O N "},
      // The anchor is not among the fall-back's placed atoms: from C1 alone nothing else runs.
      {"no fall-back from atom 1",
       [] { return cartesian({{"C"}, {"N", 1.47}, {"O", 3.5}}); },
       "C N O "},
      // Hydrogens (any case) go last in their order; D stays a heavy atom.
      {"hydrogens last",
       [] { return cartesian({{"H", 9}, {"C"}, {"h", 8}, {"D", 0.9}, {"O", 2}}); },
       "C D O H h "},
      {"no hydrogens", [] { return cartesian({{"O", 3}, {"C"}, {"C", 1.5}}); }, "O C C "},
  };
  for (const ChainCase& c : cases) {
    SCOPED_TRACE(c.name);
    Molecule m = c.make();
    const core::CommandOutcome out = optimize_atom_numbers(m.g, m.w, 1, "");
    EXPECT_FALSE(out.refused);
    EXPECT_TRUE(out.message.empty());
    EXPECT_EQ(order(m), c.expected);
    EXPECT_TRUE(out.rewrite_deck && out.redraw && out.end_renumber_mode);
    EXPECT_FALSE(out.push_undo);
  }
}

TEST(OptimizeAtomNumbers, EveryDatumTravelsWithItsAtom) {
  Molecule m = cartesian({{"H", 9}, {"C"}, {"O", 1.43}});
  for (int64_t i = 1; i <= 3; ++i) m.g.atomcharge[i] = 0.1 * static_cast<double>(i);
  m.g.residuename[1] = "HOH";
  m.w.Qhide[1] = true;
  m.w.forced_singles.set(1, 2, true);
  m.w.forced_singles.set(2, 1, true);
  m.w.forced_numbers[3] = true;
  m.g.selected[2] = true;
  m.g.Qselected = true;

  optimize_atom_numbers(m.g, m.w, 1, "");
  ASSERT_EQ(order(m), "C O H ");
  EXPECT_DOUBLE_EQ(m.g.x[3], 9);
  EXPECT_DOUBLE_EQ(m.g.atomcharge[3], 0.1);
  EXPECT_DOUBLE_EQ(m.g.atomcharge[1], 0.2);
  EXPECT_EQ(m.g.residuename[3], "HOH");
  EXPECT_TRUE(m.w.Qhide[3]);
  EXPECT_FALSE(m.w.Qhide[1]);
  EXPECT_TRUE(m.w.forced_singles(3, 1) && m.w.forced_singles(1, 3));
  EXPECT_EQ(m.w.forced_singles.count(), 2);
  EXPECT_TRUE(m.w.forced_numbers[2]);
  // No atom stays selected; the snapshot holds the molecule in its old numbering.
  EXPECT_FALSE(m.g.selected[1] || m.g.selected[2] || m.g.selected[3] || m.g.Qselected);
  EXPECT_EQ(m.w.natoms_undo, 3);
  EXPECT_EQ(m.w.atomundo[1], "H");
}

TEST(OptimizeAtomNumbers, StartAtN1KeepsTheAtomsBefore) {
  struct Case {
    const char* n1;
    bool refused;
    const char* expected;
  };
  // O C C C: atoms far apart on X except the last, near the second.
  const Case cases[] = {
      {"3", false, "O C C C "},     // anchor 2 (C at 10): atom 4 at 11 comes before atom 3
      {"3.9", false, "O C C C "},   // the fraction is dropped
      {"4", false, "O C C C "},     // n1 = natoms: the last atom stays last
      {"5", true, "O C C C "},      // beyond the molecule
      {"1", true, "O C C C "},      // the anchor would be position 0
      {"", true, "O C C C "},
      {"-2", true, "O C C C "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n1);
    Molecule m = cartesian({{"O"}, {"C", 10}, {"C", 30}, {"C", 11}});
    const core::CommandOutcome out = optimize_atom_numbers(m.g, m.w, 2, c.n1);
    EXPECT_EQ(out.refused, c.refused);
    EXPECT_EQ(order(m), c.expected);
    if (c.refused) {
      EXPECT_EQ(out.message, kRenumberBadStart);
      EXPECT_FALSE(out.rewrite_deck || out.redraw || out.end_renumber_mode);
      EXPECT_EQ(m.w.natoms_undo, 0);  // no snapshot either
      EXPECT_DOUBLE_EQ(m.g.x[3], 30);
    } else if (std::string(c.n1) != "4") {
      EXPECT_DOUBLE_EQ(m.g.x[3], 11);
    }
  }
}

TEST(OptimizeAtomNumbers, RefusesAZMatrixDeckUntouched) {
  Molecule m({{"O", 3}, {"C"}});
  m.g.Qint = true;
  const core::CommandOutcome out = optimize_atom_numbers(m.g, m.w, 1, "");
  EXPECT_TRUE(out.refused);
  EXPECT_EQ(out.message, kRenumberNeedsCartesian);
  EXPECT_EQ(order(m), "O C ");
  EXPECT_TRUE(m.g.Qint);
}

TEST(OptimizeAtomNumbers, EmptyMoleculeBecomesAnEmptyCartesianDeck) {
  Molecule m;
  m.g.Qxyz = true;
  m.g.Qint = false;
  const core::CommandOutcome out = optimize_atom_numbers(m.g, m.w, 1, "");
  EXPECT_FALSE(out.refused);
  EXPECT_TRUE(out.rewrite_deck);
  EXPECT_TRUE(m.g.Qxyz);
}

TEST(ForceStandardGeometry, SnapsLengthsAndKeepsCharges) {
  // A distorted methanol with the hydrogens first.
  Molecule m = cartesian({{"H", -0.4, 1.0, 0.1},
                          {"C"},
                          {"H", -0.35, -0.52, 0.93},
                          {"O", 1.47, 0.02, -0.03},
                          {"H", -0.41, -0.5, -0.95},
                          {"H", 1.8, 0.9, 0.05}});
  for (int64_t i = 1; i <= 6; ++i) m.g.atomcharge[i] = 0.01 * static_cast<double>(i);
  m.g.Qcharges = true;
  const core::CommandOutcome out = force_standard_geometry(m.g, m.w, false);
  EXPECT_FALSE(out.refused);
  EXPECT_TRUE(out.push_undo && out.rewrite_deck && out.redraw);
  ASSERT_EQ(order(m), "C O H H H H ");
  EXPECT_TRUE(m.g.Qxyz);
  EXPECT_FALSE(m.g.Qint);
  EXPECT_TRUE(m.g.Qcharges);
  EXPECT_DOUBLE_EQ(m.g.atomcharge[2], 0.04);  // the O kept its charge
  for (int64_t h = 3; h <= 5; ++h) EXPECT_NEAR(core::distance(m.g, 1, h), 1.09, 1e-9) << h;
  // The snapshot is the molecule as the user had it.
  EXPECT_EQ(m.w.atomundo[1], "H");
  EXPECT_DOUBLE_EQ(m.w.xundo[4], 1.47);
}

TEST(ClearForcedMatrices, ClearsTheWholeTablesOfAnyMolecule) {
  Molecule m;
  m.g.natoms = 1500;
  m.w.forced_doubles.set(1200, 1300, true);
  m.w.forced_doubles.set(1300, 1200, true);
  m.w.forced_singles.set(3, 1000, true);
  m.w.forced_nobond.set(5, 5, true);
  m.w.forced_H_bond.set(7, 8, true);
  m.w.forced_numbers[1400] = true;
  clear_forced_matrices(m.g, m.w);
  EXPECT_EQ(m.w.forced_doubles.count() + m.w.forced_singles.count() + m.w.forced_nobond.count() +
                m.w.forced_H_bond.count(),
            0);
  EXPECT_FALSE(m.w.forced_numbers[1400]);

  // With no atoms at all, marks left from an earlier molecule stay.
  m.g.natoms = 0;
  m.w.forced_singles.set(1, 2, true);
  clear_forced_matrices(m.g, m.w);
  EXPECT_TRUE(m.w.forced_singles(1, 2));
}

}  // namespace
}  // namespace vextal::edit

namespace vextal::edit {
namespace {

// Open Babel's canonical SMILES of the molecule, written as an XYZ file.
std::string smiles(const core::Globals& g, const std::string& name) {
  const std::string path = ::testing::TempDir() + name + ".xyz";
  {
    std::ofstream f(path);
    f << g.natoms << "\n\n";
    for (int64_t i = 1; i <= g.natoms; ++i)
      f << g.atom[i] << ' ' << g.x[i] << ' ' << g.y[i] << ' ' << g.z[i] << '\n';
  }
  const test::CommandOutput r = test::run_command("obabel -ixyz '" + path + "' -ocan 2>/dev/null");
  return r.text.substr(0, r.text.find_first_of(" \t\n"));
}

TEST(CleanupOnRealData, DivinylbenzeneKeepsItsBondsThroughRenumberingAndStandardGeometry) {
  if (!test::have_obabel()) GTEST_SKIP() << "Open Babel (obabel) is not installed";
  Molecule m;
  ASSERT_TRUE(core::Collect_Cartesian(m.g, test::read_data("mopac/mopac2016_dvb_gopt.mop")).ok);
  ASSERT_EQ(smiles(m.g, "dvb_read"), "C=Cc1ccc(cc1)C=C");
  m.g.Qxyz = true;

  ASSERT_FALSE(optimize_atom_numbers(m.g, m.w, 1, "").refused);
  EXPECT_EQ(smiles(m.g, "dvb_renumbered"), "C=Cc1ccc(cc1)C=C");
  for (int64_t i = 1; i <= 10; ++i) EXPECT_EQ(m.g.atom[i], "C") << i;
  // Each carbon of the chain is bonded to one placed before it.
  for (int64_t i = 2; i <= 10; ++i) {
    double nearest = 1e9;
    for (int64_t j = 1; j < i; ++j) nearest = std::min(nearest, core::distance(m.g, i, j));
    EXPECT_LT(nearest, 1.6) << i;
  }

  ASSERT_FALSE(force_standard_geometry(m.g, m.w, false).refused);
  EXPECT_EQ(smiles(m.g, "dvb_standard"), "C=Cc1ccc(cc1)C=C");
}

}  // namespace
}  // namespace vextal::edit

namespace vextal::edit {
namespace {

TEST(CleanupOnRealData, BenzeneWithEveryAtomRepeatedLosesTheRepeats) {
  if (!test::have_obabel()) GTEST_SKIP() << "Open Babel (obabel) is not installed";
  Molecule m;
  ASSERT_TRUE(core::Collect_Cartesian(m.g, test::read_data("mopac/benzene_cart.mop")).ok);
  m.g.Qxyz = true;
  ASSERT_EQ(m.g.natoms, 12);
  const std::string before = smiles(m.g, "benzene");
  for (int64_t i = 1; i <= 12; ++i) {
    const int64_t k = m.add({m.g.atom[i], m.g.x[i] + 0.00003, m.g.y[i], m.g.z[i]});
    m.g.atomcharge[k] = 0;
  }
  const core::CommandOutcome out = remove_identical(m.g, m.w);
  EXPECT_EQ(out.message, "12 atoms were found on top of a previously defined atom and were removed.");
  EXPECT_EQ(m.g.natoms, 12);
  EXPECT_EQ(smiles(m.g, "benzene_after"), before);
}

}  // namespace
}  // namespace vextal::edit
