// The selection commands on a real main window: ranges typed into n1 and n2, hiding and
// showing atoms with the Show All enabling, and renumbering by click.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/menu_bar.h"
#include "base/symbols.h"
#include "core/globals.h"
#include "core/sizing.h"
#include "interact/selection_renumber.h"
#include "mainwindow_support.h"
#include "support/ui_scripts.h"

namespace vextal::app {
namespace {

using test::TestWindow;

struct Atom {
  const char* symbol;
  double x, y, z;
};

/// Puts the atoms into the process molecule (sized as an opened window sizes it), Cartesian.
void load(MainWindow& w, std::initializer_list<Atom> atoms) {
  core::Globals& g = globals();
  core::setmemory(4, g, w.state(), {});
  g.loadelements();
  g.chksym = std::string(base::bullet);
  g.natoms = 0;
  for (const Atom& a : atoms) {
    const int64_t i = ++g.natoms;
    g.atom[i] = a.symbol;
    g.x[i] = a.x;
    g.y[i] = a.y;
    g.z[i] = a.z;
    g.selected[i] = false;
  }
  g.Qxyz = true;
  g.Qint = false;
  g.Qselected = false;
}

std::set<int64_t> selection() {
  std::set<int64_t> s;
  for (int64_t i = 1; i <= globals().natoms; ++i)
    if (globals().selected[i]) s.insert(i);
  return s;
}

/// The first letter of the first deck line that holds `needle` (0 when none does).
char deck_line_symbol(const std::string& deck, const std::string& needle) {
  const size_t at = deck.find(needle);
  if (at == std::string::npos) return 0;
  const size_t start = deck.find_last_of("\r\n", at);
  const size_t letter = deck.find_first_not_of(" \t", start == std::string::npos ? 0 : start + 1);
  return letter == std::string::npos ? 0 : deck[letter];
}

void load_water_pair(MainWindow& w) {
  load(w, {{"O", 0, 0, 0}, {"H", 0.96, 0, 0}, {"H", -0.24, 0.93, 0}, {"O", 3, 0, 0}});
}

TEST(SelectionCommands, RangeFromTheFieldsThroughTheMenuAndRefusalNamingTheField) {
  TestWindow w;
  load_water_pair(*w);
  w->renumber_n1_via_mouse().setChecked(true);
  w->n1_input().setText("2");
  w->n2_input().setText("3");
  Menu().choose(w->Selectn1n2());
  EXPECT_EQ(selection(), (std::set<int64_t>{2, 3}));
  EXPECT_TRUE(globals().Qselected);
  EXPECT_FALSE(w->renumber_n1_via_mouse().Checked());
  EXPECT_EQ(w->renumber_n1_via_mouse().Text(), "Renumber atoms starting at n1 via mouse click");

  // The Edit menu's plain range, with a number past the molecule: refused, nothing changed.
  w->n2_input().setText("9");
  Menu().choose(w->select_n1_n2());
  ASSERT_EQ(vextal::test::messages().size(), 1u);
  EXPECT_EQ(vextal::test::messages()[0], "n2 must be an atom number from 1 to 4.");
  EXPECT_EQ(selection(), (std::set<int64_t>{2, 3}));

  // Deselect all clears the flag with the selection, so commands needing one see none.
  Menu().choose(*Menu().find("deselect_atoms", 322));
  EXPECT_TRUE(selection().empty());
  EXPECT_FALSE(globals().Qselected);
}

TEST(SelectionCommands, HideSelectedThenShowAllShowsEveryAtom) {
  TestWindow w;
  load_water_pair(*w);
  globals().selected[4] = true;
  w->hide_selected_Action(0);
  EXPECT_TRUE(w->state().Qhide[4]);
  EXPECT_FALSE(w->state().Qhide[1]);
  EXPECT_TRUE(selection().empty());
  EXPECT_TRUE(w->state().Qhidden);

  w->hide_nonpolar_hydrogens().setChecked(true);
  w->hide_all_hydrogens().setChecked(true);
  globals().selected[1] = true;
  Menu().choose(w->show_all());
  for (int64_t i = 1; i <= 4; ++i) EXPECT_FALSE(w->state().Qhide[i]) << i;
  EXPECT_FALSE(w->hide_nonpolar_hydrogens().Checked());
  EXPECT_FALSE(w->hide_all_hydrogens().Checked()) << "all atoms shown, hydrogens included";
  EXPECT_EQ(selection(), (std::set<int64_t>{1}));  // Show All keeps the selection

  // Hide unselected with nothing selected hides everything.
  globals().selected[1] = false;
  w->hide_selected_Action(1);
  for (int64_t i = 1; i <= 4; ++i) EXPECT_TRUE(w->state().Qhide[i]) << i;
}

TEST(SelectionCommands, DisplayOptionResetShowsTheHydrogensAgain) {
  TestWindow w;
  load_water_pair(*w);
  // The backbone mark is the protein tools' own and stays.
  menu_item("hide_backbone_atoms").setChecked(true);
  for (const char* item : {"hide_all_hydrogens", "hide_nonpolar_hydrogens"}) {
    menu_item(item).setChecked(true);
    w->reset_display_options();
    EXPECT_FALSE(menu_item(item).Checked()) << item;
  }
  EXPECT_TRUE(menu_item("hide_backbone_atoms").Checked());
  menu_item("hide_backbone_atoms").setChecked(false);
}

TEST(SelectionCommands, RenumberByClickSwapsAtomsRewritesTheDeckAndAdvancesN1) {
  TestWindow w;
  load(*w, {{"C", 0, 0, 0}, {"H", 1.09, 0, 0}, {"O", -1.2, 0, 0}});
  w->state().Qhide[3] = true;
  w->put_deck_text("before");
  w->n1_input().setText("1");
  Menu().choose(w->renumber_n1_via_mouse());
  EXPECT_TRUE(w->renumber_n1_via_mouse().Checked());
  EXPECT_TRUE(w->state().Qselectbymouse);

  globals().selected[3] = true;
  w->renumberselected();
  EXPECT_EQ(globals().atom[1], "O");
  EXPECT_EQ(globals().atom[3], "C");
  EXPECT_DOUBLE_EQ(globals().x[1], -1.2);
  EXPECT_TRUE(w->state().Qhide[1]);  // the hidden flag went with its atom
  EXPECT_FALSE(w->state().Qhide[3]);
  EXPECT_EQ(w->n1_input().Text(), "2");
  EXPECT_TRUE(selection().empty());
  EXPECT_EQ(deck_line_symbol(w->TextField().Text(), "-1.2"), 'O');
  EXPECT_EQ(w->EditUndo().Text(), "Undo (1)");
  EXPECT_TRUE(vextal::test::messages().empty());

  // Two selected atoms: refused, and the selection is cleared for another try.
  globals().selected[1] = globals().selected[2] = true;
  w->renumberselected();
  ASSERT_EQ(vextal::test::messages().size(), 1u);
  EXPECT_EQ(vextal::test::messages()[0], interact::kRenumberOneAtomMessage);
  EXPECT_TRUE(selection().empty());
  EXPECT_EQ(globals().atom[1], "O");
  EXPECT_EQ(w->n1_input().Text(), "2");

  // n1 past the molecule ends the mode.
  w->n1_input().setText("7");
  globals().selected[2] = true;
  w->renumberselected();
  ASSERT_EQ(vextal::test::messages().size(), 2u);
  EXPECT_EQ(vextal::test::messages()[1], interact::kRenumberRangeMessage);
  EXPECT_FALSE(w->renumber_n1_via_mouse().Checked());
  EXPECT_FALSE(w->state().Qselectbymouse);
  w->state().TextHasChanged = false;  // closing asks for no save
}

TEST(SelectionCommands, PointerOnN3StepsTenResiduesOnlyInProteinMode) {
  TestWindow w;
  load(*w, {{"C", 0, 0, 0}, {"C", 1.5, 0, 0}, {"N", 2.5, 1, 0}});
  globals().residuename[1] = "ALA1(CA)";
  globals().residuename[2] = "GLY11(CA)";
  globals().residuename[3] = "GLY11(N)";
  w->n1_input().setText("1");
  const std::string n3_before = w->n3_input().Text();
  w->n3_input_MouseEnter();
  EXPECT_EQ(w->n3_input().Text(), n3_before);  // not protein mode: nothing changes
  EXPECT_EQ(w->n1_input().Text(), "1");

  w->state().Qprotein_mode = true;
  w->n3_input_MouseEnter();
  for (ui::TextField* field : {&w->n1_input(), &w->n2_input(), &w->n3_input()}) {
    EXPECT_EQ(field->Text(), "11") << field->Name();
  }
  EXPECT_EQ(globals().nresidueatoms, 2);
  EXPECT_EQ(w->state().gtext[1], "GLY11");
  w->n3_input_MouseEnter();  // the highest residue holds
  EXPECT_EQ(w->n1_input().Text(), "11");
}

}  // namespace
}  // namespace vextal::app
