// The deck cleanup and the Convert commands through a real main window: decks typed or loaded
// into the text area, read into the molecule and written back, the job panel loaded from the
// keyword line, the flag and conversion commands, and the text area's mouse-enter.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/text.h"
#include "core/deck_cleanup.h"
#include "core/deck_cleanup_convert.h"
#include "core/deck_zmatrix_write.h"
#include "core/globals.h"
#include "mainwindow_support.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"

namespace vextal::app {
namespace {

// Closes without the save question (the tests' edits are not the user's) and gives the shared
// menu bar back the captions the commands change.
class TestWindow : public test::TestWindow {
 public:
  TestWindow() {
    for (ui::MenuItem* item : items()) m_captions.push_back(item->Text());
  }
  ~TestWindow() {
    (*this)->state().TextHasChanged = false;
    for (size_t i = 0; i < m_captions.size(); ++i) items()[i]->setText(m_captions[i]);
  }

 private:
  std::vector<ui::MenuItem*> items() const {
    MainWindow& w = **this;
    return {&w.EditUndo(), &w.renumber_n1_via_mouse(), &w.force_sequential(), &w.force_planar()};
  }
  std::vector<std::string> m_captions;
};

// The line of the text that starts with `prefix` after its blanks; "" when none does.
std::string line_starting(const std::string& text, const std::string& prefix) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    const size_t first = line.find_first_not_of(' ');
    if (first != std::string::npos && line.compare(first, prefix.size(), prefix) == 0) return line;
    start = end + 1;
  }
  return {};
}

// Three atoms, every flag 0, so a command that frees them shows in the flag arrays.
constexpr const char* kThreeAtoms =
    "PM3 CHARGE=0\n"
    "three atoms\n"
    " \n"
    " O     0.0000  0    0.0000  0    0.0000  0\n"
    " C     1.2000  0    0.0000  0    0.0000  0\n"
    " H     1.7000  0    0.9000  0    0.0000  0\n"
    "\n";

void load(MainWindow& w, const std::string& text) {
  w.TextField().setText(text);
  w.cleanup_input_file(0);
}

TEST(WindowCleanup, DecksOfBothKindsAreReadAndWrittenBack) {
  const struct {
    const char* file;
    bool zmatrix;
    int64_t natoms;
  } cases[] = {{"mopac/water_zmat.mop", true, 3}, {"mopac/acetate_charge.mop", false, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    TestWindow w;
    w->n1_input().setText("5");
    w->sym_slider().setMaximum(360);  // lowers the slider, whose role asks for a clean deck
    vextal::test::clear_messages();
    load(*w, vextal::test::read_data(c.file));
    const core::Globals& g = globals();
    EXPECT_TRUE(vextal::test::messages().empty())
        << (vextal::test::messages().empty() ? "" : vextal::test::messages().front());
    EXPECT_EQ(g.natoms, c.natoms);
    EXPECT_EQ(g.Qint, c.zmatrix);
    EXPECT_EQ(g.Qxyz, !c.zmatrix);
    EXPECT_TRUE(g.Qclean);
    EXPECT_TRUE(w->state().Qdata);
    const std::string& shown = w->TextField().Text();
    EXPECT_EQ(shown, c.zmatrix ? g.originalint : g.originalxyz);
    // What the cleanup wrote counts as the program's own text, not as typed.
    EXPECT_FALSE(w->deck_record().typed_since(shown));
    EXPECT_EQ(w->n1_input().Text(), "1");
    EXPECT_EQ(w->n3_input().Text(), "3");
    EXPECT_EQ(w->sym_slider().Maximum(), 400);
    EXPECT_EQ(w->StaticText3().Text(), core::kDigitsCaption);
    EXPECT_FALSE(w->state().Qbelay);
    // The panel's rows lack PM7: the deck's Hamiltonian becomes a further row, shown.
    EXPECT_EQ(base::NthField(shown, g.rtrn, 1).substr(0, 3), "PM7");
    EXPECT_EQ(w->HamiltonianMenu().Text(), "PM7");
  }
  TestWindow w;
  load(*w, vextal::test::read_data("mopac/water_zmat.mop"));
  // The Z-matrix gave Cartesian coordinates: the second hydrogen at 104.5 degrees.
  EXPECT_NEAR(globals().x[2], 0.96, 1e-9);
  EXPECT_GT(globals().y[3], 0.9);
}

TEST(WindowCleanup, RefusedDeckLeavesTextAndMolecule) {
  TestWindow w;
  load(*w, vextal::test::read_data("mopac/water_zmat.mop"));
  const double y3 = globals().y[3];
  const std::string junk = "this is\nno deck\nat all\n";
  load(*w, junk);
  // One box: the readers' notes follow in it, never as boxes of their own.
  ASSERT_EQ(vextal::test::messages().size(), 1u);
  EXPECT_EQ(vextal::test::messages()[0].rfind(std::string(core::kBothFalsePrefix), 0), 0u);
  EXPECT_NE(vextal::test::messages()[0].find(std::string(core::kCannotParse)), std::string::npos);
  EXPECT_EQ(w->TextField().Text(), junk);
  EXPECT_EQ(globals().natoms, 3);
  EXPECT_EQ(globals().y[3], y3);
  EXPECT_FALSE(globals().Qclean);
  // The refused text is not the molecule's deck: the next mouse-enter must not replace it.
  EXPECT_TRUE(w->deck_record().typed_since(junk));
  w->TextField().raiseMouseEnter();
  EXPECT_EQ(w->TextField().Text(), junk);
}

TEST(WindowCleanup, KeywordLineSetsTheJobPanel) {
  TestWindow w;
  std::string deck = kThreeAtoms;
  deck.replace(0, deck.find('\n'), "AM1 TRIPLET EF GNORM=0.05 CHARGE=-1");
  load(*w, deck);
  EXPECT_EQ(w->MethodMenu().ListIndex(), 0);
  EXPECT_EQ(w->HamiltonianMenu().ListIndex(), 1);
  EXPECT_EQ(w->SystemMenu().ListIndex(), 2);
  EXPECT_EQ(w->OptionMenu1().ListIndex(), 2);
  EXPECT_EQ(w->EditField1().Text(), "0.05");
  EXPECT_EQ(w->EditField3().Text(), "-1");
  EXPECT_EQ(globals().charge, -1);
  EXPECT_EQ(globals().multiplicity, 3);
  // A re-parse leaves the panel as it stands.
  w->HamiltonianMenu().setListIndex(2);
  w->cleanup_input_file(1);
  EXPECT_EQ(w->HamiltonianMenu().ListIndex(), 2);
}

TEST(WindowConvert, OptAllFreesTheAtomsAndPushesAnUndoCopy) {
  TestWindow w;
  load(*w, kThreeAtoms);
  const std::string before = w->TextField().Text();
  w->Convertall1_Action();
  const core::Globals& g = globals();
  const int64_t expected[4][3] = {{}, {0, 0, 0}, {1, 1, 1}, {1, 1, 1}};
  for (int64_t i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(g.oppx[i], expected[i][0]);
    EXPECT_EQ(g.oppy[i], expected[i][1]);
    EXPECT_EQ(g.oppz[i], expected[i][2]);
  }
  EXPECT_NE(w->TextField().Text(), before);
  EXPECT_NE(line_starting(w->TextField().Text(), "C").find("1.20000000  1"), std::string::npos);
  EXPECT_EQ(w->state().undo_windows_available, 1);
  EXPECT_EQ(w->state().undo_window[1], before);
  EXPECT_EQ(w->EditUndo().Text(), core::TextUndoStore::undo_caption(1));
  EXPECT_FALSE(w->deck_record().typed_since(w->TextField().Text()));
}

TEST(WindowConvert, XyzToInternalAndItsRefusal) {
  TestWindow w;
  load(*w, vextal::test::read_data("mopac/acetate_charge.mop"));
  w->state().Qselectbymouse = true;
  w->renumber_n1_via_mouse().setChecked(true);
  w->Convertxyzin_Action();
  EXPECT_TRUE(vextal::test::messages().empty());
  EXPECT_TRUE(globals().Qint);
  EXPECT_FALSE(globals().Qxyz);
  EXPECT_FALSE(w->state().Qselectbymouse);
  EXPECT_FALSE(w->renumber_n1_via_mouse().Checked());
  const std::string zmatrix = w->TextField().Text();
  EXPECT_EQ(zmatrix, core::Internal_To_Text(globals()));

  // The text is a Z-matrix now: refused, and the molecule stays as it was.
  const double x2 = globals().x[2];
  w->Convertxyzin_Action();
  ASSERT_EQ(vextal::test::messages().size(), 1u);
  EXPECT_EQ(vextal::test::messages()[0], core::kAlreadyInternal);
  EXPECT_EQ(w->TextField().Text(), zmatrix);
  EXPECT_EQ(globals().natoms, 7);
  EXPECT_EQ(globals().x[2], x2);
}

TEST(WindowConvert, InternalToXyzRefusedOnACartesianDeckStillPushesUndo) {
  TestWindow w;
  load(*w, kThreeAtoms);
  const std::string text = w->TextField().Text();
  w->Convertinxyz_Action();
  ASSERT_EQ(vextal::test::messages().size(), 1u);
  EXPECT_EQ(vextal::test::messages()[0], core::kNotInternal);
  EXPECT_EQ(w->TextField().Text(), text);
  EXPECT_EQ(w->state().undo_windows_available, 1);
}

TEST(WindowConvert, RevertBringsTheLoadedZmatrixBackFromEitherMenu) {
  for (int64_t index : {0, 1}) {
    SCOPED_TRACE(index);
    TestWindow w;
    globals().newtext = true;
    load(*w, vextal::test::read_data("mopac/water_zmat.mop"));
    const std::string loaded = w->TextField().Text();
    w->Convertinxyz_Action();
    ASSERT_TRUE(globals().Qxyz);
    const std::string cartesian = w->TextField().Text();
    const int64_t depth = w->state().undo_windows_available;
    w->Revert_Action(index);
    EXPECT_TRUE(vextal::test::messages().empty());
    EXPECT_EQ(w->TextField().Text(), loaded);
    EXPECT_TRUE(globals().Qint);
    EXPECT_TRUE(globals().Qclean);
    // One Undo takes the Revert back.
    EXPECT_EQ(w->state().undo_windows_available, depth + 1);
    EXPECT_EQ(w->state().undo_window[1], cartesian);
  }
}

TEST(WindowConvert, RevertWithNothingRecordedKeepsTheText) {
  TestWindow w;
  globals().originaltext.clear();
  load(*w, kThreeAtoms);
  const std::string text = w->TextField().Text();
  w->Revert_Action(1);
  ASSERT_EQ(vextal::test::messages().size(), 1u);
  EXPECT_EQ(vextal::test::messages()[0], core::kReversionError);
  EXPECT_EQ(w->TextField().Text(), text);
}

TEST(WindowConvert, PositioningOptionsToggleWithABulletAndOneMessage) {
  TestWindow w;
  w->force_sequential_Action();
  EXPECT_TRUE(w->state().Qn1n2sequential);
  EXPECT_EQ(w->force_sequential().Text(), globals().chksym + std::string(core::kSequentialCaption));
  w->force_sequential_Action();
  EXPECT_FALSE(w->state().Qn1n2sequential);
  EXPECT_EQ(w->force_sequential().Text(), core::kSequentialCaption);
  EXPECT_EQ(vextal::test::messages().size(), 1u);
  EXPECT_FALSE(w->state().Qn1n2planar);
}

TEST(WindowTextArea, MouseEnterReadsTypedTextAndNeverDropsIt) {
  TestWindow w;
  load(*w, kThreeAtoms);
  const std::string deck = w->TextField().Text();

  // Typed text that reads as a deck goes into the molecule before the deck is written anew.
  std::string typed = deck;
  const std::string c_line = line_starting(typed, "C");
  ASSERT_FALSE(c_line.empty());
  std::string moved = c_line;
  moved.replace(moved.find("1.2000"), 6, "1.3500");
  typed.replace(typed.find(c_line), c_line.size(), moved);
  w->TextField().setText(typed);
  w->TextField().raiseMouseEnter();
  EXPECT_NEAR(globals().x[2], 1.35, 1e-9);
  EXPECT_FALSE(w->deck_record().typed_since(w->TextField().Text()));

  // Typed text that does not read stays, and the molecule with it.
  w->TextField().setText(deck.substr(0, 20) + "??");
  const std::string kept = w->TextField().Text();
  w->TextField().raiseMouseEnter();
  EXPECT_EQ(w->TextField().Text(), kept);
  EXPECT_EQ(globals().natoms, 3);
  EXPECT_NEAR(globals().x[2], 1.35, 1e-9);
  EXPECT_TRUE(vextal::test::messages().empty());

  // The program's own deck follows the molecule, unless a help chart takes the canvas.
  w->put_deck_text(deck);
  globals().x[3] = 2.25;
  w->show_periodic_table().setChecked(true);
  w->show_basis_sets().setChecked(true);
  w->TextField().raiseMouseEnter();
  const bool table = w->show_periodic_table().Checked(), basis = w->show_basis_sets().Checked();
  w->show_periodic_table().setChecked(false);
  EXPECT_TRUE(table);
  EXPECT_FALSE(basis);
  EXPECT_EQ(w->TextField().Text(), deck);
  // In Gaussian mode the same molecule comes as a Gaussian deck, and back.
  w->gaussian_mode().setChecked(true);
  w->TextField().raiseMouseEnter();
  EXPECT_NE(w->TextField().Text().find("\n   0   1\n O       0.00000000"), std::string::npos);
  w->gaussian_mode().setChecked(false);
  w->TextField().raiseMouseEnter();
  EXPECT_NE(line_starting(w->TextField().Text(), "H").find("2.25000000"), std::string::npos);
}

}  // namespace
}  // namespace vextal::app
