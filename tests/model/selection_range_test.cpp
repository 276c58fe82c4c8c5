/*
 * Checks selection by typed atom numbers: a range n1 to n2 in two variants, and the part of a
 * molecule on one side of the bond n1-n2 that holds n3. Each case builds a molecule from the
 * fixture, calls the command with text fields, then compares the selection flags and the outcome's
 * message and mode flags. The bond-side tests share check_sides, which reuses one molecule for a
 * list of cases and clears the flags between them.
 */
#include "interact/selection_range.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>

#include "model/selection_fixture.h"

namespace vextal::interact {
namespace {

using Set = std::set<int64_t>;
using test::SelectionMolecule;

// Atoms 10 apart on the x axis, so a range test depends on the numbers alone.
SelectionMolecule ten_atoms() {
  SelectionMolecule m;
  for (int k = 1; k <= 10; ++k) m.add({"C", 10.0 * k, 0, 0});
  return m;
}

// The range joins what is already selected, so 1 and 2 stay in each expected set. A blank n2, or
// one below n1, leaves n1 alone: "7","5" adds only 7. Fractions are cut off, so "4.9","4" reads as
// 4 to 4.
TEST(SelectN1N2, AddsTheRange) {
  const struct {
    const char *n1, *n2;
    Set expected;
  } cases[] = {
      {"5", "7", {1, 2, 5, 6, 7}}, {"5", "", {1, 2, 5}},     {"7", "5", {1, 2, 7}},
      {"4.9", "4", {1, 2, 4}},     {"10", "10", {1, 2, 10}},
  };
  for (const auto& c : cases) {
    SelectionMolecule m = ten_atoms();
    m.select({1, 2});
    const SelectionOutcome out = select_n1_n2(m.g, c.n1, c.n2);
    EXPECT_EQ(m.selection(), c.expected) << c.n1 << "," << c.n2;
    EXPECT_TRUE(out.end_renumber_mode);
    EXPECT_TRUE(out.redraw);
    EXPECT_TRUE(m.g.Qselected);
  }
}

// The limits are 1 and the atom count, here 10. A blank n1 is refused while a blank n2 is allowed,
// and a refusal still ends renumber mode.
TEST(SelectN1N2, NumbersOutsideTheMoleculeAreRefused) {
  const struct {
    const char *n1, *n2, *message;
  } cases[] = {
      {"8", "20", "n2 must be an atom number from 1 to 10."},
      {"0", "3", "n1 must be an atom number from 1 to 10."},
      {"", "3", "n1 must be an atom number from 1 to 10."},
      {"-2", "", "n1 must be an atom number from 1 to 10."},
      {"3", "0", "n2 must be an atom number from 1 to 10."},
  };
  for (const auto& c : cases) {
    SelectionMolecule m = ten_atoms();
    const SelectionOutcome out = select_n1_n2(m.g, c.n1, c.n2);
    EXPECT_EQ(out.message, c.message) << c.n1 << "," << c.n2;
    EXPECT_TRUE(out.refused);
    EXPECT_TRUE(out.end_renumber_mode);
    EXPECT_TRUE(m.selection().empty());
  }
  // With no atoms there is no range to quote, so the message has its own wording.
  SelectionMolecule empty;
  EXPECT_EQ(select_n1_n2(empty.g, "1", "").message,
            "n1 must name an atom, but the molecule has none.");
}

// The plain variant leaves renumber mode alone and refuses a blank n2, which select_n1_n2 accepts.
// A reversed range such as 7 to 5 selects nothing but still asks for a redraw.
TEST(SelectN1N2Plain, RangeOnlyInOrder) {
  SelectionMolecule m = ten_atoms();
  SelectionOutcome out = select_n1_n2_plain(m.g, "7", "5");
  EXPECT_TRUE(m.selection().empty());
  EXPECT_TRUE(out.redraw);
  EXPECT_FALSE(out.end_renumber_mode);
  select_n1_n2_plain(m.g, "3", "5");
  EXPECT_EQ(m.selection(), (Set{3, 4, 5}));
  // A refused range must leave the earlier selection 3 to 5 as it was.
  out = select_n1_n2_plain(m.g, "9", "9999999");
  EXPECT_EQ(out.message, "n2 must be an atom number from 1 to 10.");
  EXPECT_EQ(m.selection(), (Set{3, 4, 5}));
  EXPECT_EQ(select_n1_n2_plain(m.g, "5", "").message, "n2 must be an atom number from 1 to 10.");
}

// For a refusal of the fields, expected is not read, because check_sides compares with the
// selection from before the call.
struct SideCase {
  const char *n1, *n2, *n3;
  Set expected;
  std::string_view message;
};

void check_sides(SelectionMolecule& m, std::initializer_list<SideCase> cases) {
  for (const SideCase& c : cases) {
    m.select({1, 2, 3});  // replaced on success, kept on a refusal of the fields
    const Set before = m.selection();
    const SelectionOutcome out = select_n1_n2_n3(m.g, m.w, c.n1, c.n2, c.n3);
    const std::string name = std::string(c.n1) + "," + c.n2 + "," + c.n3;
    EXPECT_EQ(out.message, c.message) << name;
    // A field refusal keeps the old selection. The not-bonded message goes to the other branch:
    // there the fields were readable, the old selection is dropped, and expected is the empty set.
    if (c.message == kBondFieldsMessage || (!c.message.empty() && c.message != kNotBondedMessage))
      EXPECT_EQ(m.selection(), before) << name;
    else
      EXPECT_EQ(m.selection(), c.expected) << name;
    EXPECT_EQ(m.g.Qselected, !m.selection().empty()) << name;
    EXPECT_TRUE(out.end_renumber_mode);
    // select() adds to the flags already set, so without this reset one case's result would leak
    // into the next case's starting selection.
    for (int64_t i = 1; i <= m.g.natoms; ++i) m.g.selected[i] = false;
  }
}

// The atom n3 decides the side, not the order of n1 and n2: 1,2,3 and 2,1,3 both give carbon 1
// with its hydrogens, while n3 = 6 gives the other methyl group.
TEST(SelectBondSide, Ethane) {
  SelectionMolecule m;
  test::build_ethane(m);
  check_sides(m, {
                     {"1", "2", "3", {1, 3, 4, 5}, ""},
                     {"2", "1", "3", {1, 3, 4, 5}, ""},
                     {"1", "2", "6", {2, 6, 7, 8}, ""},
                     {"3", "4", "6", {}, kNotBondedMessage},
                     {"1", "1", "3", {}, kBondFieldsMessage},
                     {"", "", "", {}, kBondFieldsMessage},
                     {"1", "2", "9", {}, "n3 must be an atom number from 1 to 8."},
                     {"1", "12", "3", {}, "n2 must be an atom number from 1 to 8."},
                 });
}

TEST(SelectBondSide, ChainClosureAndNoFarPartner) {
  // A zigzag of seven carbons (1.54 Angstrom, 112 degrees) numbered along the chain.
  SelectionMolecule m;
  // Half the 112 degree angle. Each step moves 1.54 sin 56 = 1.28 in x and 1.54 cos 56 = 0.86 in
  // y, which makes neighbours exactly 1.54 apart.
  const double half = 56 * std::numbers::pi / 180;
  for (int k = 0; k < 7; ++k)
    m.add({"C", 1.54 * std::sin(half) * k, (k % 2) * 1.54 * std::cos(half), 0});
  check_sides(m, {
                     {"6", "7", "5", {1, 2, 3, 4, 5, 6}, ""},
                     {"2", "1", "3", {2, 3, 4, 5, 6, 7}, ""},
                 });

  // Atom 4 lies 10 Angstrom away and bonds to nothing.
  SelectionMolecule far({{"C", 0, 0, 0}, {"C", 1.5, 0, 0}, {"C", -1.0, 0, 0}, {"C", 0, 10, 0}});
  check_sides(far, {{"1", "2", "3", {1, 3}, ""}});
}

TEST(SelectBondSide, LongerBondsAndForcedBonds) {
  // C-S 1.82 and C-Cl 1.78 are bonds; beyond the old fixed 1.58 Angstrom limit.
  SelectionMolecule m(
      {{"C", 0, 0, 0}, {"C", 1.54, 0, 0}, {"S", -1.82, 0, 0}, {"Cl", 2.2, 1.65, 0}});
  check_sides(m, {{"1", "2", "3", {1, 3}, ""}, {"1", "2", "4", {2, 4}, ""}});

  // A forced no-bond parts C1 from S3; a forced single bond joins a far atom 5.
  m.add({"O", -10, 0, 0});
  // The forced tables hold each pair in both directions, so both entries are set.
  m.w.forced_nobond.set(1, 3, true);
  m.w.forced_nobond.set(3, 1, true);
  m.w.forced_singles.set(1, 5, true);
  m.w.forced_singles.set(5, 1, true);
  check_sides(m, {{"1", "2", "3", {}, kNotBondedMessage}, {"1", "2", "5", {1, 5}, ""}});
}

TEST(SelectBondSide, RingCarriesTheSideRound) {
  // In cyclobutane the side of bond 1-2 holding atom 4 comes back round to atom 3.
  SelectionMolecule m({{"C", 0, 0, 0}, {"C", 1.55, 0, 0}, {"C", 1.55, 1.55, 0}, {"C", 0, 1.55, 0}});
  // Atom 3 also touches atom 2, yet 2 stays out: the walk round the ring must not cross to the far
  // end of the chosen bond.
  check_sides(m, {{"1", "2", "4", {1, 3, 4}, ""}});
}

}  // namespace
}  // namespace vextal::interact
