// The charge-column commands.

#include "core/charge_commands.h"

#include <gtest/gtest.h>

#include "core_fixture.h"

namespace vextal::core {
namespace {

using test::Molecule;

// Without Qxyz the command refuses before it changes anything, so the charges and Qcharges stay as
// they were. With it, the charges are zeroed and the column is switched on, and the outcome asks
// for an undo step and a rewritten deck but no redraw.
TEST(ChargeColumn, NullChargesOnACartesianDeckOnly) {
  Molecule m{{"C", 0, 0, 0}, {"O", 1.2, 0, 0}};
  m.g.atomcharge[1] = 0.3;
  m.g.atomcharge[2] = -0.3;
  CommandOutcome out = add_charge_column(m.g);
  EXPECT_TRUE(out.refused);
  EXPECT_EQ(out.message, "You must convert to cartesian before calling this module.");
  EXPECT_FALSE(out.push_undo);
  EXPECT_EQ(m.g.atomcharge[1], 0.3);
  EXPECT_FALSE(m.g.Qcharges);

  m.g.Qxyz = true;
  out = add_charge_column(m.g);
  EXPECT_FALSE(out.refused);
  EXPECT_TRUE(out.push_undo);
  EXPECT_TRUE(out.rewrite_deck);
  EXPECT_FALSE(out.redraw);
  EXPECT_TRUE(m.g.Qcharges);
  EXPECT_EQ(m.g.atomcharge[1], 0);
  EXPECT_EQ(m.g.atomcharge[2], 0);
}

TEST(ChargeTotals, RecalculateAndClearVisible) {
  Molecule none;
  ChargeTotal t = calculate_total_charges(none.g);
  EXPECT_EQ(t.label, "charge");
  EXPECT_EQ(t.text, "+0.00000");

  Molecule m;
  const double q[] = {0.25, -0.5, 0.1, 0.05, -0.4, 0.2};
  // add returns the number of the new atom, counted from 1, so q[0] lands on atom 1.
  for (double c : q) m.g.atomcharge[m.add({"C", 0, 0, 0})] = c;
  EXPECT_EQ(calculate_total_charges(m.g).text, "-0.30000");
  EXPECT_EQ(m.g.atomcharge[1], 0.25);

  // Hidden atoms keep their charges and still count in the total: -0.5 and -0.4 remain, giving
  // -0.90000. Once they are shown again, a second clearing brings the total to zero, printed with
  // a plus sign.
  m.w.Qhide[2] = m.w.Qhide[5] = true;
  t = clear_charges_on_visible(m.g, m.w);
  EXPECT_EQ(t.text, "-0.90000");
  EXPECT_EQ(m.g.atomcharge[1], 0);
  EXPECT_EQ(m.g.atomcharge[2], -0.5);
  EXPECT_EQ(m.g.atomcharge[6], 0);

  m.w.Qhide[2] = m.w.Qhide[5] = false;
  EXPECT_EQ(clear_charges_on_visible(m.g, m.w).text, "+0.00000");
}

TEST(ChargeTotals, ClearCoversAtomsBeyondTheOldHiddenTable) {
  Molecule m;
  m.g.natoms = 6000;
  m.g.atomcharge[6000] = 0.7;
  m.g.atomcharge[5999] = 0.2;
  m.w.Qhide[6000] = true;
  // Only the visible atom 5999 loses its charge. If the flag of atom 6000 were not looked at, its
  // 0.7 would be cleared too and the total would be zero.
  EXPECT_EQ(clear_charges_on_visible(m.g, m.w).text, "+0.70000");
  EXPECT_EQ(m.g.atomcharge[5999], 0);
}

TEST(MergeHydrogenCharges, OntoTheNearestHeavyAtom) {
  // Methane: carbon -0.4, four hydrogens +0.1.
  Molecule methane{{"C", 0, 0, 0},
                   {"H", 0.63, 0.63, 0.63},
                   {"h", -0.63, -0.63, 0.63},
                   {"D", -0.63, 0.63, -0.63},
                   {"H", 0.63, -0.63, -0.63}};
  methane.g.atomcharge[1] = -0.4;
  for (int64_t i = 2; i <= 5; ++i) methane.g.atomcharge[i] = 0.1;
  const std::string message = merge_charges(methane.g, true);
  // The four hydrogens, "h" and "D" among them, bring 4 * 0.1 to the carbon's -0.4. The tolerance
  // is there because 0.1 has no exact binary form.
  EXPECT_NEAR(methane.g.atomcharge_merged[1], 0.0, 1e-15);
  for (int64_t i = 2; i <= 5; ++i) {
    EXPECT_EQ(methane.g.atomcharge_merged[i], 0);
    EXPECT_EQ(methane.g.atomcharge[i], 0.1);  // the charges themselves stay
  }
  EXPECT_EQ(methane.g.atomcharge_merged.ubound(), 10);
  // Searching backwards from position 0 can match only at the start, so this tests the beginning
  // of the message and leaves its figures out.
  EXPECT_EQ(message.rfind("Hydrogen charges have been merged into the heavy atoms to which they "
                          "were bonded.  Original total charge = ",
                          0),
            0u);
  EXPECT_NE(message.find(", new total charge = "), std::string::npos);

  // Unchecking changes nothing.
  methane.g.atomcharge_merged[1] = 9;
  // With false the call returns an empty message and writes nothing, so the 9 planted in the
  // merged charges survives.
  EXPECT_EQ(merge_charges(methane.g, false), "");
  EXPECT_EQ(methane.g.atomcharge_merged[1], 9);
}

TEST(MergeHydrogenCharges, HydrogensTiesDistanceAndLabels) {
  // A hydrogen is never the target of a merge, so with no heavy atom present both keep their own
  // charges instead of cancelling out.
  Molecule h2{{"H", 0, 0, 0}, {"H", 0.74, 0, 0}};
  h2.g.atomcharge[1] = 0.1;
  h2.g.atomcharge[2] = -0.1;
  merge_charges(h2.g, true);
  EXPECT_EQ(h2.g.atomcharge_merged[1], 0.1);
  EXPECT_EQ(h2.g.atomcharge_merged[2], -0.1);

  // Atoms 3 and 7 equally near: the lower number takes it; 10 Angstrom away still counts; a
  // label H1 is no hydrogen.
  Molecule m{{"H", 0, 0, 0},  {"C", 9, 9, 9},  {"O", 2, 0, 0},  {"C", 9, 9, -9}, {"C", 9, -9, 9},
             {"C", -9, 9, 9}, {"N", -2, 0, 0}, {"H", 30, 0, 0}, {"O", 40, 0, 0}, {"H1", 2, 1, 0}};
  // Atom 1 lies 2 from both atom 3 and atom 7, and atom 3 takes the whole 0.3 with no sharing.
  // Atom 8 gives its 0.2 to atom 9, 10 away. Atom 10 is only 1 from atom 3, so if its label
  // counted as hydrogen, its 0.5 would move there and atom 3 would hold 0.8.
  m.g.atomcharge[1] = 0.3;
  m.g.atomcharge[8] = 0.2;
  m.g.atomcharge[10] = 0.5;
  merge_charges(m.g, true);
  EXPECT_EQ(m.g.atomcharge_merged[3], 0.3);
  EXPECT_EQ(m.g.atomcharge_merged[7], 0);
  EXPECT_EQ(m.g.atomcharge_merged[9], 0.2);
  EXPECT_EQ(m.g.atomcharge_merged[10], 0.5);

  // A lone hydrogen has nothing to merge into and keeps its charge.
  Molecule lone{{"H", 0, 0, 0}};
  lone.g.atomcharge[1] = 0.4;
  merge_charges(lone.g, true);
  EXPECT_EQ(lone.g.atomcharge_merged[1], 0.4);
}

}  // namespace
}  // namespace vextal::core
