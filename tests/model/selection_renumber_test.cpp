/*
 * Checks that giving a selected atom the number n1 exchanges it with the atom that holds that
 * number, and that per-atom data and window marks move along. The outcome returns the next n1,
 * which a caller feeds into the following click. Refusals must leave the order untouched. The last
 * test runs the deck line tools for reordering and removal, then hands their order list to
 * carry_window_marks so that hidden flags and forced bonds follow their atoms.
 */
#include "interact/selection_renumber.h"

#include <gtest/gtest.h>

#include <string>

#include "core/deck_cartesian_write.h"
#include "core/deck_lines.h"
#include "model/selection_fixture.h"
#include "support/molecule.h"

namespace vextal::interact {
namespace {

using test::SelectionMolecule;

// C, H, O with distinct data on every per-atom table the exchange carries.
SelectionMolecule cho() {
  // Each table gets a value derived from the atom number, so after an exchange the value tells
  // which atom it came from. The O is hidden and has a forced single bond to the H.
  SelectionMolecule m({{"C", 1, 0, 0}, {"H", 2, 0, 0}, {"O", 3, 0, 0}});
  for (int64_t i = 1; i <= 3; ++i) {
    m.g.oppx[i] = i;
    m.g.atomcharge[i] = 0.1 * static_cast<double>(i);
    m.g.residuename[i] = "RES" + std::to_string(i);
    m.g.atom_valence[i] = "4T" + std::to_string(i);
    m.g.atom_vdw[i] = static_cast<float>(i);
    m.g.xmode[i] = 10.0 * static_cast<double>(i);
    m.w.xvib[i] = 100.0 * static_cast<double>(i);
    m.w.normal_coords(1, i, 0) = i;
  }
  m.w.Qhide[3] = true;
  m.w.forced_singles.set(3, 2, true);
  m.w.forced_singles.set(2, 3, true);
  return m;
}

// Joins the element symbols in atom order, for example "CHO", so that one string comparison shows
// the whole numbering.
std::string order(const SelectionMolecule& m) {
  std::string s;
  for (int64_t i = 1; i <= m.g.natoms; ++i) s += m.g.atom[i];
  return s;
}

TEST(Renumber, ClicksGiveNumbersFromN1) {
  SelectionMolecule m = cho();
  m.select({3});  // the click on the O
  // Atoms 3 and 1 trade places and the H stays at 2, giving OHC. It is an exchange, not a shift,
  // which would have given OCH.
  RenumberOutcome out = renumberselected(m.g, m.w, "1");
  EXPECT_EQ(order(m), "OHC");
  EXPECT_EQ(out.n1_field, "2");
  EXPECT_TRUE(out.push_undo);
  EXPECT_TRUE(out.rewrite_deck);
  EXPECT_TRUE(out.redraw);
  EXPECT_TRUE(m.selection().empty());

  // Every datum went with its atom, the window's flags included.
  EXPECT_EQ(m.g.x[1], 3);
  EXPECT_EQ(m.g.oppx[1], 3);
  EXPECT_DOUBLE_EQ(m.g.atomcharge[1], 0.3);
  EXPECT_EQ(m.g.residuename[1], "RES3");
  EXPECT_EQ(m.g.atom_valence[3], "4T1");
  EXPECT_EQ(m.g.atom_vdw[1], 3.0f);
  EXPECT_EQ(m.g.xmode[3], 10.0);
  EXPECT_EQ(m.w.xvib[1], 300.0);
  EXPECT_EQ(m.w.normal_coords(1, 1, 0), 3);
  EXPECT_TRUE(m.w.Qhide[1]);
  EXPECT_FALSE(m.w.Qhide[3]);
  // The forced bond O-H was 3-2 and must now be 1-2 in both directions, with the old entry
  // cleared.
  EXPECT_TRUE(m.w.forced_singles.get(1, 2));
  EXPECT_TRUE(m.w.forced_singles.get(2, 1));
  EXPECT_FALSE(m.w.forced_singles.get(3, 2));

  m.select({3});  // the C, now atom 3
  // The returned field "2" is used as the next n1, so the C at 3 trades with the H at 2.
  out = renumberselected(m.g, m.w, *out.n1_field);
  EXPECT_EQ(order(m), "OCH");
  EXPECT_EQ(out.n1_field, "3");
}

TEST(Renumber, FieldReadingAndTheSameNumber) {
  SelectionMolecule m = cho();
  m.select({3});
  // "2.9" is read as 2, so the O moves from 3 to 2 and the field advances to 3.
  EXPECT_EQ(renumberselected(m.g, m.w, "2.9").n1_field, "3");
  EXPECT_EQ(order(m), "COH");

  m.select({3});
  // Atom 3 already has number 3, so the order stays the same, but the step still counts: the deck
  // is rewritten, the selection is cleared and the field moves on to 4.
  const RenumberOutcome out = renumberselected(m.g, m.w, "3");  // n1 is the atom count
  EXPECT_EQ(order(m), "COH");
  EXPECT_EQ(out.n1_field, "4");
  EXPECT_TRUE(out.rewrite_deck);
  EXPECT_TRUE(m.selection().empty());
}

// A bad n1 or a Z-matrix deck ends the mode. With nothing selected there is only a beep, and with
// two atoms the selection is cleared; in both of these the mode goes on. The value 4 is what the
// field shows after the last atom of three, so a further click ends the series.
TEST(Renumber, Refusals) {
  const struct {
    const char* name;
    const char* n1;
    bool zmatrix;
    int selected;  // 0, 1 or 2 atoms
    std::string_view message;
    bool beep, ends_mode, clears;
  } cases[] = {
      {"empty field", "", false, 1, kRenumberRangeMessage, false, true, false},
      {"letters", "abc", false, 1, kRenumberRangeMessage, false, true, false},
      {"past the last atom", "4", false, 1, kRenumberRangeMessage, false, true, false},
      {"negative", "-1", false, 1, kRenumberRangeMessage, false, true, false},
      {"Z-matrix deck", "1", true, 1, kRenumberCartesianMessage, false, true, false},
      {"nothing selected", "1", false, 0, "", true, false, false},
      {"two selected", "1", false, 2, kRenumberOneAtomMessage, false, false, true},
  };
  for (const auto& c : cases) {
    SelectionMolecule m = cho();
    m.g.Qxyz = !c.zmatrix;
    m.g.Qint = c.zmatrix;
    // Switched on first, so that the check below can tell whether the refusal turned it off.
    m.w.Qselectbymouse = true;
    if (c.selected >= 1) m.select({2});
    if (c.selected >= 2) m.select({3});
    const RenumberOutcome out = renumberselected(m.g, m.w, c.n1);
    EXPECT_EQ(out.message, c.message) << c.name;
    EXPECT_EQ(out.beep, c.beep) << c.name;
    EXPECT_EQ(out.end_renumber_mode, c.ends_mode) << c.name;
    EXPECT_EQ(m.w.Qselectbymouse, !c.ends_mode) << c.name;
    EXPECT_EQ(m.selection().empty(), c.clears || c.selected == 0) << c.name;
    EXPECT_FALSE(out.n1_field.has_value()) << c.name;
    EXPECT_FALSE(out.rewrite_deck || out.push_undo) << c.name;
    EXPECT_EQ(order(m), "CHO") << c.name;
  }
  SelectionMolecule empty;
  EXPECT_EQ(renumberselected(empty.g, empty.w, "1").message, kRenumberRangeMessage);
}

// The line tools' reorder (Selected to Top) and removal (Remove Selected) on a five-atom deck:
// the window's hidden flags, forced bonds and forced numbers stay with their atoms, and a
// removed atom's marks go.
TEST(CarryWindowMarks, ReorderAndRemovalKeepMarksWithTheirAtoms) {
  test::Molecule m{
      {"C", 0, 0, 0}, {"O", 1.2, 0, 0}, {"N", 2.4, 0, 0}, {"S", 3.6, 0, 0}, {"F", 4.8, 0, 0}};
  m.g.firstline = "PM7";
  m.g.secondline = "t";
  m.g.rtrn = "\n";
  m.g.Qxyz = true;
  m.w.Qhide[2] = true;  // O
  m.w.forced_doubles.set(1, 2, true);
  m.w.forced_doubles.set(2, 1, true);
  m.w.forced_nobond.set(4, 5, true);
  m.w.forced_nobond.set(5, 4, true);
  m.w.forced_numbers[5] = 1;  // F
  m.g.selected[4] = m.g.selected[5] = true;
  // The line tools work on the deck's text, so the text is written from the molecule first.
  const std::string text = core::cartesian_deck_text(m.g);
  const core::DeckToolResult top = core::SelToTop(m.g, text);
  ASSERT_FALSE(top.refused);
  // Entry k of the order is the old number of the atom now at place k: old 4 and 5 come first,
  // then 1, 2 and 3.
  EXPECT_EQ(top.order, (std::vector<int64_t>{4, 5, 1, 2, 3}));
  carry_window_marks(m.w, top.order, 5);
  // Now S1, F2, C3, O4, N5.
  EXPECT_TRUE(m.w.Qhide[4]);
  EXPECT_FALSE(m.w.Qhide[2]);
  EXPECT_TRUE(m.w.forced_doubles(3, 4) && m.w.forced_doubles(4, 3));
  EXPECT_TRUE(m.w.forced_nobond(1, 2) && m.w.forced_nobond(2, 1));
  // Two forced bonds stored in both directions make four entries; more would mean that old entries
  // were left behind.
  EXPECT_EQ(m.w.forced_doubles.count() + m.w.forced_nobond.count(), 4);
  EXPECT_EQ(m.w.forced_numbers[2], 1);
  EXPECT_EQ(m.w.forced_numbers[5], 0);

  // Remove the carbon (atom 3): its bond to O goes, O's hidden flag moves to 3.
  for (int64_t i = 1; i <= 5; ++i) m.g.selected[i] = i == 3;
  const core::DeckToolResult cut =
      core::remove_selected(m.g, core::cartesian_deck_text(m.g), false, "\n");
  ASSERT_FALSE(cut.refused);
  // The 5 is the atom count before the removal, although the order now has only four atoms.
  carry_window_marks(m.w, cut.order, 5);
  EXPECT_EQ(m.g.natoms, 4);
  EXPECT_TRUE(m.w.Qhide[3]);
  // The O left slot 4 and slot 5 no longer has an atom, so neither may keep a hidden flag.
  EXPECT_FALSE(m.w.Qhide[4] || m.w.Qhide[5]);
  EXPECT_EQ(m.w.forced_doubles.count(), 0);
  EXPECT_TRUE(m.w.forced_nobond(1, 2));
}

}  // namespace
}  // namespace vextal::interact
