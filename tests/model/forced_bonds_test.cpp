/*
 * Forces a bond between the two selected atoms and checks that the pair, readable in either order,
 * stands in just one of three tables: singles, doubles or no bond. Atoms come from the selection
 * flags, which the call leaves set, and an empty return text means success. With any other number
 * selected a message comes back instead.
 */
#include "edit/forced_bonds.h"

#include <gtest/gtest.h>

#include "support/molecule.h"

namespace vextal::edit {
namespace {

using test::Molecule;

TEST(ForceBond, MarksThePairInOneTableOnly) {
  Molecule m({{"C"}, {"C", 1}, {"C", 2}, {"C", 3}, {"C", 4}, {"C", 5}, {"C", 6}});
  m.g.selected[3] = m.g.selected[7] = true;
  EXPECT_EQ(force_bond(m.g, m.w, ForcedBond::double_bond), "");
  EXPECT_TRUE(m.w.forced_doubles(3, 7) && m.w.forced_doubles(7, 3));
  EXPECT_EQ(force_bond(m.g, m.w, ForcedBond::single), "");
  EXPECT_TRUE(m.w.forced_singles(3, 7) && m.w.forced_singles(7, 3));
  EXPECT_FALSE(m.w.forced_doubles(3, 7) || m.w.forced_doubles(7, 3));
  // The same pair is forced a third time, so the earlier marks must be gone, which the zero counts
  // below confirm.
  EXPECT_EQ(force_bond(m.g, m.w, ForcedBond::none), "");
  EXPECT_TRUE(m.w.forced_nobond(7, 3));
  EXPECT_EQ(m.w.forced_singles.count() + m.w.forced_doubles.count(), 0);
  EXPECT_TRUE(m.g.selected[3] && m.g.selected[7]);  // the selection stays
}

TEST(ForceBond, NeedsExactlyTwoSelected) {
  Molecule m({{"C"}, {"C", 1}, {"C", 2}, {"C", 3}, {"C", 4}, {"C", 5}, {"C", 6}, {"C", 7},
              {"C", 8}});
  m.g.selected[2] = m.g.selected[5] = m.g.selected[9] = true;
  EXPECT_EQ(force_bond(m.g, m.w, ForcedBond::single), kTooManySelected);
  EXPECT_EQ(m.w.forced_singles.count(), 0);
  // Only atom 2 stays selected.
  m.g.selected[5] = m.g.selected[9] = false;
  EXPECT_EQ(force_bond(m.g, m.w, ForcedBond::single), kTooFewSelected);
  Molecule empty;
  EXPECT_EQ(force_bond(empty.g, empty.w, ForcedBond::none), kTooFewSelected);
}

}  // namespace
}  // namespace vextal::edit
