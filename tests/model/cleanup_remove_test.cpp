#include "edit/cleanup_remove.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/molecule.h"

namespace vextal::edit {
namespace {

using test::Molecule;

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
  Molecule m({{"H", -5}, {"C"}, {"O", 1.2}, {"H", 9}});
  m.g.Qxyz = true;
  for (int64_t i = 1; i <= 4; ++i) m.g.atomcharge[i] = 0.1 * static_cast<double>(i);
  m.g.residuename[3] = "ALA";
  m.g.oppx[3] = 1;
  m.w.Qhide[3] = true;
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
