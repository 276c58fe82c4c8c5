// The molecule slots on a real main window, through the Windows menu: storing and loading with
// their captions, enabling and undo; an average; the charge-difference comparison drawn at four
// times, its atoms hidden, and compare mode left again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/menu_bar.h"
#include "core/globals.h"
#include "fields/set_scaling_factor.h"
#include "mainwindow_support.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/picture.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

using test::TestWindow;
using vextal::test::messages;
using vextal::test::read_data;

// The name has internal linkage, so this helper can exist beside one of the same name in another
// test source. An index below 0 means the item has no index.
void choose(const char* name, int64_t index = -1) {
  Menu().choose(index < 0 ? menu_item(name) : menu_item(name, index));
}

// Returns what follows the line holding the first marker. If the marker is not found, both
// searches give npos, npos + 1 wraps to 0, and the whole text is returned.
std::string final_geometry(const std::string& arc) {
  const std::string text = read_data(arc);
  const size_t at = text.find("FINAL GEOMETRY OBTAINED");
  return text.substr(text.find('\n', at) + 1);
}

// The tests work on globals() as well as on w, and the globals are not part of the window. SetUp
// therefore gives them and the menu marks known values, and TearDown takes compare mode and its
// marks back even when an ASSERT ended the test early.
class SlotsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    test::set_drawing_defaults(*w);
    core::Globals& g = globals();
    g.loadelements();
    g.rtrn = "\n";
    w->gaussian_mode().setChecked(false);
    w->high_resolution().setChecked(false);
    w->hide_atoms_during_compare().setChecked(false);
    // The starting value 3 is what the charge-difference test builds on: the comparison doubles it
    // to 6, and leaving compare mode sets 1, not 3.
    w->state().kmodethickness = 3;
    w->state().Qdata = w->state().Qdrawmolecule = true;
    vextal::test::clear_messages();
  }
  void TearDown() override {
    w->high_resolution().setChecked(false);
    w->hide_atoms_during_compare().setChecked(false);
    globals().Qcompare_structures = false;
    w->state().TextHasChanged = false;
  }
  /// The deck typed into the text area, stored in slot n under the title `name`.
  void store(int64_t n, const std::string& deck, const std::string& name) {
    // Title and text go in first because save_window_state takes the slot's name from the title
    // and its contents from the text area. Storing thus replaces what the text area showed, and
    // tests that still need that text must put it back.
    w->setTitle(name);
    w->TextField().setText(deck);
    choose("save_window_state", n);
  }
  bool enabled(const char* name, int64_t index = -1) {
    // Enabled() gives what the last enabling pass decided, so a pass is run first to bring it up
    // to date with the slots.
    Menu().runEnablingPass();
    return (index < 0 ? menu_item(name) : menu_item(name, index)).Enabled();
  }
  TestWindow w;
};

TEST_F(SlotsWindow, StoreLoadAndUndoThroughTheMenu) {
  // Index 0 is the undo slot, 1 to 5 are the slots a user fills. Before the first store none can
  // be loaded, but each of 1 to 5 can be saved to.
  for (int64_t n = 0; n <= 5; ++n) EXPECT_FALSE(enabled("restore_window", n)) << n;
  for (int64_t n = 1; n <= 5; ++n) EXPECT_TRUE(enabled("save_window_state", n)) << n;

  const std::string zmat = read_data("mopac/formaldehyde_zmat.mop");
  const std::string cart = read_data("mopac/dvb_cart.mop");
  store(3, zmat, "");
  EXPECT_EQ(menu_item("restore_window", 3).Text(), "load window(3)=");
  store(1, zmat, "formaldehyde.mop");
  store(2, cart, "dvb.mop");
  EXPECT_EQ(menu_item("restore_window", 2).Text(), "load window(2)=dvb.mop");
  EXPECT_TRUE(enabled("restore_window", 1));
  // Storing does not fill slot 0; a load does, with the text it replaces.
  EXPECT_FALSE(enabled("restore_window", 0));

  // Modes read for the molecule before belong to it alone.
  w->state().stored_modes = 6;
  w->state().stored_mode_atoms = 4;
  w->state().Qshowvibrations = true;
  w->TextField().setText("typed, not a deck");
  // The count is taken after the typed text is in place, so the three loads that follow should
  // raise it by exactly 3.
  const int64_t held = w->state().undo_windows_available;
  choose("restore_window", 1);
  EXPECT_EQ(globals().natoms, 4);
  EXPECT_EQ(w->Title(), "formaldehyde.mop");
  EXPECT_EQ(w->state().savewindowname, "formaldehyde.mop");
  EXPECT_EQ(w->state().stored_modes, 0);
  EXPECT_FALSE(w->state().Qshowvibrations);
  // Taken from the text area after the load, since that is the text the next load must put in slot
  // 0.
  const std::string first = w->TextField().Text();
  choose("restore_window", 2);
  EXPECT_EQ(globals().natoms, 20);
  EXPECT_EQ(w->state().window_text[0], first);
  EXPECT_TRUE(enabled("restore_window", 0));
  // Slot 0 is good for one use: loading it brings back the formaldehyde deck and its 4 atoms, and
  // the entry is disabled afterwards.
  choose("restore_window", 0);
  EXPECT_EQ(w->TextField().Text(), first) << "slot 1's deck, not the typed text";
  EXPECT_EQ(globals().natoms, 4);
  EXPECT_FALSE(enabled("restore_window", 0));
  EXPECT_EQ(w->Title(), "dvb.mop") << "the undo leaves the title";
  // Nothing is lost: the five-deep undo holds the decks the slot commands replaced.
  EXPECT_EQ(w->state().undo_windows_available, held + 3);
  // The undo store runs backwards through the three loads: first the dvb deck that slot 0
  // replaced, then formaldehyde, which slot 2 replaced, then the typed text, which slot 1
  // replaced.
  choose("EditUndo");
  choose("EditUndo");
  choose("EditUndo");
  EXPECT_EQ(w->TextField().Text(), "typed, not a deck");
  EXPECT_TRUE(messages().size() >= 1);  // the typed text does not read as a deck

  // Slot 5 shows its text as a report: the molecule stays, and no timer reads it.
  vextal::test::clear_messages();
  choose("restore_window", 2);
  w->TextField().setText("An SCF report\nline 2\n");
  choose("save_window_state", 5);
  // Slot 1 is loaded between storing and showing the report, so 4 atoms is the count that must
  // survive. Reading the report as a deck would change it or leave a message.
  choose("restore_window", 1);
  choose("restore_window", 5);
  EXPECT_EQ(w->TextField().Text(), "An SCF report\nline 2\n");
  EXPECT_EQ(globals().natoms, 4);
  // The report on display is stored word for word in an ordinary slot, again without being read as
  // a molecule.
  choose("save_window_state", 4);
  EXPECT_EQ(w->state().window_text[4], "An SCF report\nline 2\n");
  EXPECT_EQ(globals().natoms, 4);
  // googletest evaluates the streamed part only when the check fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(messages().empty()) << messages().front();
}

TEST_F(SlotsWindow, TwoWindowsKeepTheirOwnSlotsAndShareTheCaptions) {
  TestWindow other;
  other->TextField().setText("PM7\nother\n\n");
  // The action returns false although the slot is filled, as the next check shows, so its result
  // is no sign of failure.
  EXPECT_FALSE(other->save_window_state_Action(2));
  EXPECT_TRUE(other->state().Qwindow[2]);
  EXPECT_FALSE(w->state().Qwindow[2]);
  // The flag is kept per window, but the caption is shared: w's menu shows the store made in the
  // other window.
  EXPECT_EQ(w->restore_window(2).Text(), "load window(2)=" + default_mainwindow().Title());
  // TearDown clears the changed mark of w only, so the second window needs its own reset.
  other->state().TextHasChanged = false;
}

TEST_F(SlotsWindow, TwoSlotAverageKeepsTheUndoSlotAndRefusalsChangeNothing) {
  store(1, read_data("mopac/formaldehyde_zmat.mop"), "start.in");
  store(2, final_geometry("mopac/formaldehyde_zmat.arc"), "final.xyz");
  w->setTitle("before");
  w->TextField().setText(read_data("mopac/dvb_cart.mop"));
  // The text is read and tidied before it is remembered, so slot 0 is compared with what the text
  // area held and not with the raw file.
  w->cleanup_input_file(0);
  const std::string before = w->TextField().Text();
  // Entry 1 averages slots 1 and 2, which are filled. Entry 0 averages slots 1 to 4 and stays
  // disabled while 3 and 4 are empty.
  EXPECT_TRUE(enabled("load_average", 1));
  EXPECT_FALSE(enabled("load_average", 0));
  choose("load_average", 1);
  EXPECT_TRUE(messages().empty());
  // The new title joins the two slot names without their extensions: "start.in" and "final.xyz"
  // give "start+final".
  EXPECT_EQ(w->Title(), "start+final");
  EXPECT_EQ(globals().natoms, 4);
  EXPECT_TRUE(globals().Qint);
  EXPECT_NEAR(globals().r43[2], 1.21309515, 1e-6);
  EXPECT_EQ(w->state().window_text[0], before);
  EXPECT_EQ(w->state().window_name[0], "before");
  choose("restore_window", 0);
  EXPECT_EQ(globals().natoms, 20);

  // A refusal: one message, the molecule, text and slot 0 as they were.
  const std::string now = w->TextField().Text();
  store(4, "PM7\nbroken\n\nthis is no atom line\n", "bad");
  // store() left the broken deck in the text area, so the earlier text is put back before the
  // refusal is tested against it.
  w->TextField().setText(now);
  // Entry 3 averages slots 3 and 4. Slot 3 is still empty and is reported first, so the broken
  // deck in slot 4 adds no second message. Once slot 3 is filled, the same command gets as far as
  // reading slot 4.
  choose("load_average", 3);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], "There is no data loaded in window 3 so averaging is canceled");
  store(3, read_data("mopac/formaldehyde_zmat.mop"), "x");
  w->TextField().setText(now);
  vextal::test::clear_messages();
  choose("load_average", 3);
  ASSERT_EQ(messages().size(), 1u);
  // Only the start of the message is compared; the reader's own reason follows it.
  EXPECT_EQ(messages()[0].rfind("window 4 does not read as a deck: ", 0), 0u) << messages()[0];
  EXPECT_EQ(w->TextField().Text(), now);
  EXPECT_EQ(globals().natoms, 20);
  // Loading slot 0 above used up the undo, and a refused average must not mark it as filled again.
  EXPECT_FALSE(w->state().Qwindow_undo);
}

TEST_F(SlotsWindow, DeltaQIsDrawnAtFourTimesHiddenAndLeft) {
  w->Canvas1().setWidth(600);
  w->Canvas1().setHeight(450);
  store(1, read_data("mopac/dvb_cart.mop"), "start");
  store(2, final_geometry("mopac/dvb_cart.arc"), "final");
  // A third molecule is on display before the comparison, so the text it replaces can be told from
  // both compared decks when the undos are checked.
  w->TextField().setText(read_data("mopac/formaldehyde_zmat.mop"));
  w->cleanup_input_file(0);
  const std::string before = w->TextField().Text();
  EXPECT_TRUE(enabled("delQ_windows_1_minus_2", 0));
  EXPECT_FALSE(enabled("exit_compare_structures"));
  choose("delQ_windows_1_minus_2", 0);
  core::Globals& g = globals();
  EXPECT_EQ(messages(), (std::vector<std::string>{
                            "window 1 carries no atomic charges: its atoms count as uncharged",
                            "window 2 carries no atomic charges: its atoms count as uncharged"}));
  // Both structures of 20 atoms are held together as one molecule of 40.
  ASSERT_EQ(g.natoms, 40);
  EXPECT_TRUE(g.Qcompare_structures);
  EXPECT_TRUE(w->high_resolution().Checked());
  EXPECT_EQ(w->state().kmodethickness, 6);
  EXPECT_EQ(w->state().last_frame_scale, 4);
  EXPECT_EQ(w->state().undo_windows_available, 1);
  EXPECT_NE(w->TextField().Text().find(
                "{Compare Structures} <natoms_first_structure=20>  start  -  final"),
            std::string::npos);
  // The middle of bond C1-C2 on the canvas (the frame's positions are four times the canvas').
  const int64_t mx = (g.igx[1] + g.igx[2]) / 8, my = (g.igy[1] + g.igy[2]) / 8;
  const base::Color background = w->Canvas1().picture().Pixel(2, 2);
  EXPECT_NE(w->Canvas1().picture().Pixel(mx, my), background);

  choose("hide_atoms_during_compare");
  EXPECT_TRUE(w->hide_atoms_during_compare().Checked());
  EXPECT_NE(w->Canvas1().picture().Pixel(mx, my), background) << "no redraw of its own";
  // The menu item changes only the mark, so a redraw is asked for here before the bond's middle
  // can turn into background.
  w->drawmolfancy();
  EXPECT_EQ(w->Canvas1().picture().Pixel(mx, my), background);

  // A second run with the mark already set does not double the thickness again.
  choose("delQ_windows_1_minus_2", 0);
  EXPECT_EQ(w->state().kmodethickness, 6);

  EXPECT_TRUE(enabled("exit_compare_structures"));
  // Leaving keeps 20 of the 40 atoms and not the 4 atoms shown before the comparison. That earlier
  // text comes back only through the undo steps below.
  choose("exit_compare_structures");
  EXPECT_FALSE(g.Qcompare_structures);
  EXPECT_EQ(g.natoms, 20);
  EXPECT_FALSE(w->high_resolution().Checked());
  EXPECT_EQ(w->high_resolution().Text(), "Use high resolution (slow)");
  EXPECT_EQ(w->state().kmodethickness, 1);
  EXPECT_EQ(w->state().last_frame_scale, 1);
  EXPECT_EQ(g.thirdline, "");
  EXPECT_EQ(w->TextField().Text().find("Compare Structures"), std::string::npos);
  choose("hide_atoms_during_compare");
  EXPECT_FALSE(w->hide_atoms_during_compare().Checked());
  // Each replaced text went on the undo store: exit, second DeltaQ, first DeltaQ.
  choose("EditUndo");
  choose("EditUndo");
  choose("EditUndo");
  EXPECT_EQ(w->TextField().Text(), before);
}

TEST_F(SlotsWindow, CartesianAverageOfTheLastFourGaussianGeometries) {
  w->gaussian_mode().setChecked(true);
  // Two dialogs come up while the file is loaded, one for the scaling factor and one for the file.
  // Both answers are queued before the action starts.
  ui::script_modal(
      [](ui::Window& win) { dynamic_cast<fields::set_scaling_factor&>(win).Accept(1).Push(); });
  ui::script_open_file(vextal::test::data_path("gaussian/g09_dvb_gopt.out"));
  w->load_last_4_in_windows_Action();
  vextal::test::clear_messages();
  // Slot n holds geometry n + 3, so slots 1 to 4 carry the labels [4] to [7], in the order of the
  // file.
  for (int64_t n = 1; n <= 4; ++n)
    EXPECT_EQ(w->state().window_name[n], "g09_dvb_gopt.xyz [" + std::to_string(n + 3) + "]");
  // The average of four leaves the title alone, unlike the average of two, which builds a new one.
  // Slot 0 is filled in both cases.
  w->setTitle("kept");
  choose("load_average", 0);
  EXPECT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(globals().natoms, 20);
  EXPECT_EQ(w->Title(), "kept");
  EXPECT_TRUE(w->state().Qwindow_undo);
  w->gaussian_mode().setChecked(false);
}

}  // namespace
}  // namespace vextal::app
