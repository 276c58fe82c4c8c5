// The main window's life: opening, the document defaults and option reset as window methods,
// File > Close and the close request with a scripted save question, further windows, resize
// and the stand-in project pictures.

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/globals_access.h"
#include "app/lifecycle_close.h"
#include "app/lifecycle_defaults.h"
#include "app/lifecycle_open.h"
#include "app/mainwindow.h"
#include "app/menu_bar.h"
#include "app/stand_in_pictures.h"
#include "core/globals.h"
#include "mainwindow_support.h"
#include "ui/controls.h"
#include "ui/menu.h"
#include "ui/picture.h"
#include "ui/services.h"
#include "ui/window.h"

namespace vextal::app {
namespace {

using test::TestWindow;

// Records the save question and answers it from a script.
struct ScriptedQuestion {
  // With no answer chosen by the test, the script says Cancel, which calls the close off.
  std::string answer = "Cancel";
  bool save_succeeds = true;
  int asked = 0;
  std::vector<std::string> saved_texts;
  std::vector<MainWindow*> saved_windows;

  // Both callbacks read answer and save_succeeds at the moment they are called, so a test can
  // change them between two closes. They hold the address of this object, so it must not be moved
  // or copied while they are installed.
  ScriptedQuestion() {
    MainWindowLife::set_save_question(
        [this](MainWindow&) {
          ++asked;
          return answer;
        },
        [this](MainWindow& w, const std::string&, const std::string& text) {
          saved_windows.push_back(&w);
          saved_texts.push_back(text);
          return save_succeeds;
        });
  }
  // The callbacks point into this object and must go before it does. In the tests that declare it
  // after a TestWindow it is destroyed first, so the window then closes without the script; such a
  // test has to leave TextHasChanged false.
  ~ScriptedQuestion() { MainWindowLife::set_save_question(nullptr, nullptr); }
};

// Probes the numbered items from 0 upward until a lookup fails, so a gap in the numbering would
// end the count early.
int64_t font_items() {
  int64_t n = 0;
  while (Menu().find("fontfontname", n)) ++n;
  return n;
}

TEST(WindowOpening, SetsControlsMenusTablesAndTiles) {
  TestWindow w;
  const core::Globals& g = globals();
  EXPECT_EQ(g.maxatoms, 8000);
  EXPECT_EQ(g.maxresidues, 9000);
  EXPECT_EQ(g.elemnt(6), " C");
  EXPECT_EQ(g.elemnt(17), "Cl");
  // The forced-bond table reaches the same 8000 as maxatoms, so an atom number can index it
  // directly.
  EXPECT_EQ(w->state().forced_singles.ubound(1), 8000);

  EXPECT_EQ(w->Timer1().Period(), 100);
  EXPECT_EQ(w->Timer1().Mode(), 0);
  EXPECT_FALSE(w->clear_exclusions().Visible());
  EXPECT_EQ(w->TextField().Text(), directions_page("\n"));
  EXPECT_FALSE(w->state().TextHasChanged);
  EXPECT_EQ(w->creation_canvas().Top(), 185);

  EXPECT_EQ(menu_item("set_rij_test", 0).Text(), "Increase bond length threshold (R=3)");
  EXPECT_TRUE(menu_item("number_heavies").Checked());
  EXPECT_FALSE(menu_item("Draw_cylindrical_bonds").Checked());

  // Tiles are numbered from 1 to 12 and the vector has 13 entries, so that a tile's number is its
  // index; entry 0 is not looked at.
  ASSERT_EQ(w->atoms.size(), 13u);
  for (int64_t n = 1; n <= 12; ++n) {
    const ui::Picture& tile = *w->atoms[static_cast<size_t>(n)];
    EXPECT_EQ(tile.Width(), kAtomTileSide);
    EXPECT_EQ(tile.Height(), kAtomTileSide);
    EXPECT_EQ(tile.Transparent(), 1);
    // Each tile holds an atom at its centre, not white sheet.
    EXPECT_NE(tile.Pixel(76, 76), base::Color(0xFFFFFF)) << "tile " << n;
  }
}

// Globals and the menu bar are shared between main windows. The flags and the deck are given
// recognisable values first, so that a second opening that ran the first-time setup again would
// overwrite them, or add fonts, and be noticed.
TEST(WindowOpening, FurtherWindowLeavesFontMenuAndSharedDeckAlone) {
  TestWindow w;
  const int64_t fonts = font_items();
  core::Globals& g = globals();
  g.Qxyz = true;
  g.Qcharges = true;
  g.originaltext = "first window's deck";

  w->FileNew_Action();
  // FileNew_Action does not hand back the window it makes, so the main windows are picked out of
  // the window list by type.
  std::vector<MainWindow*> mains;
  for (ui::Window* win : ui::window_list())
    if (auto* m = dynamic_cast<MainWindow*>(win)) mains.push_back(m);
  ASSERT_EQ(mains.size(), 2u);
  // Takes whichever entry is not the fixture's window, so the choice does not depend on the order
  // of the list.
  MainWindow& second = mains[0] == &*w ? *mains[1] : *mains[0];

  EXPECT_EQ(font_items(), fonts);
  EXPECT_TRUE(g.Qxyz);
  EXPECT_TRUE(g.Qcharges);
  EXPECT_EQ(g.originaltext, "first window's deck");
  EXPECT_EQ(second.TextField().Text(), directions_page(g.rtrn));
  EXPECT_FALSE(second.state().TextHasChanged);

  // The frontmost shown main window is the one commands act on.
  EXPECT_EQ(&default_mainwindow(), mains[0]);
  // The new window holds unedited text, so it closes without a save question, and closing it must
  // leave the first window open.
  EXPECT_TRUE(second.Close());
  EXPECT_FALSE(w->closed());
  // These flags outlive the window, so they are put back for the tests that follow.
  g.Qxyz = g.Qcharges = false;
}

TEST(DocumentDefaults, ResetShowsDirectionsAndKeepsOldTextForRevert) {
  TestWindow w;
  // Setting the text raises TextHasChanged by itself. The reset also writes to this field, so the
  // flag has to be down once the directions are in place, and the old text has to be copied to
  // originaltext before it is overwritten.
  w->TextField().setText("my deck");
  EXPECT_TRUE(w->state().TextHasChanged);
  w->reset_defaults();
  EXPECT_EQ(globals().originaltext, "my deck");
  EXPECT_EQ(w->TextField().Text(), directions_page("\n"));
  EXPECT_FALSE(w->state().TextHasChanged);
  EXPECT_EQ(w->MethodMenu().ListIndex(), 0);
}

TEST(OptionReset, ClearsEveryAtomAndForcedBondWhateverItsNumber) {
  TestWindow w;
  core::Globals& g = globals();
  core::MainWindowState& s = w->state();
  // The numbers lie on both sides of 1024 and close to the 8000 limit, so a loop that stops at
  // 1024 or short of the end leaves a value behind.
  for (int64_t i : {1, 1024, 1025, 7999}) {
    g.selected(i) = true;
    g.verivu_pi_atoms(i) = true;
    g.atom_valence(i) = "4";
  }
  // One pair has both atoms above 1024, the other only its second. The counts below cover the
  // whole table, so zero means no pair survived anywhere.
  s.forced_singles.set(2000, 3000, true);
  s.forced_doubles.set(5, 7000, true);
  w->clearoptions();
  for (int64_t i : {1, 1024, 1025, 7999}) {
    EXPECT_FALSE(g.selected(i)) << i;
    EXPECT_FALSE(g.verivu_pi_atoms(i)) << i;
    EXPECT_EQ(g.atom_valence(i), "") << i;
  }
  EXPECT_EQ(s.forced_singles.count(), 0);
  EXPECT_EQ(s.forced_doubles.count(), 0);
  EXPECT_EQ(menu_item("show_valence").Text(), "Show valencies");
}

TEST(FileClose, UnchangedTextAsksNothingAndEmptiesTheDocument) {
  TestWindow w;
  ScriptedQuestion q;
  globals().natoms = 3;
  w->state().Qdata = true;
  // False means the close was not called off: it went through and the document was emptied.
  EXPECT_FALSE(w->FileClose_Action());
  EXPECT_EQ(q.asked, 0);
  EXPECT_EQ(globals().natoms, 0);
  EXPECT_FALSE(w->state().Qdata);
  EXPECT_EQ(w->TextField().Text(), close_directions(globals().rtrn));
  EXPECT_FALSE(w->state().TextHasChanged);
}

TEST(FileClose, SaveQuestionAnswers) {
  struct Case {
    const char* answer;
    bool save_succeeds;
    bool called_off;  // FileClose_Action's answer: nothing cleared
    // Counts calls of the save callback, not successes: the last row expects 1 although that save
    // fails.
    size_t saves;
  };
  const Case cases[] = {
      {"Cancel", true, true, 0},
      {"", true, true, 0},  // Esc or a dialog gone otherwise never discards
      {"Don't Save", true, false, 0},
      {"Save", true, false, 1},
      {"Save", false, true, 1},  // the save dialog cancelled: nothing is cleared
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.answer) + (c.save_succeeds ? " ok" : " failed"));
    // Each row gets its own window and script, so the counters start at zero.
    TestWindow w;
    ScriptedQuestion q;
    q.answer = c.answer;
    q.save_succeeds = c.save_succeeds;
    w->TextField().setText("typed by hand");
    ASSERT_TRUE(w->state().TextHasChanged);
    EXPECT_EQ(w->FileClose_Action(), c.called_off);
    EXPECT_EQ(q.asked, 1);
    ASSERT_EQ(q.saved_texts.size(), c.saves);
    if (c.saves) {
      // The saved text gains a line end that the field itself does not have; after a cancelled
      // close the field still reads without it.
      EXPECT_EQ(q.saved_texts[0], "typed by hand\n");
      EXPECT_EQ(q.saved_windows[0], &*w);
    }
    if (c.called_off) {
      EXPECT_EQ(w->TextField().Text(), "typed by hand");
      EXPECT_TRUE(w->state().TextHasChanged);
    } else {
      EXPECT_EQ(w->TextField().Text(), close_directions(globals().rtrn));
    }
    w->state().TextHasChanged = false;  // lets the fixture close the window
  }
}

TEST(WindowClose, UnsavedEditsKeepTheWindowOpenOnCancel) {
  ScriptedQuestion q;
  // Made directly rather than through TestWindow because the test closes it itself. The reference
  // is not used after the Close that succeeds.
  MainWindow& w = ui::make_window<MainWindow>();
  w.TextField().setText("unsaved");
  // The timer is set running first to show that a close request stops it even when the user then
  // cancels.
  w.Timer1().setMode(2);
  EXPECT_FALSE(w.Close());
  EXPECT_EQ(q.asked, 1);
  EXPECT_EQ(w.Timer1().Mode(), 0);
  q.answer = "Don't Save";
  EXPECT_TRUE(w.Close());
  EXPECT_EQ(q.asked, 2);
}

TEST(WindowResize, PanelFollowsTheTextArea) {
  TestWindow w;
  // The text area's top is the height less 125: 1033 - 125 = 908, and 908 / 454 = 2.
  w->setHeight(454 * 2 + 125);  // text area top 908: ratio 2
  EXPECT_EQ(w->TextField().Top(), 908);
  EXPECT_EQ(w->creation_canvas().Top(), 601);
  // Here 579 - 125 = 454, so the ratio is 1 and the panel moves back up.
  w->setHeight(579);
  EXPECT_EQ(w->creation_canvas().Top(), 180);
}

TEST(StandInPictures, RenderedOnceAtTheirSizes) {
  const ui::Picture& sheet = atomset();
  // Comparing addresses shows that the second call returns the same picture instead of rendering
  // another.
  EXPECT_EQ(&atomset(), &sheet);
  EXPECT_EQ(sheet.Width(), kAtomSheetWidth);
  EXPECT_EQ(sheet.Height(), kAtomSheetHeight);
  EXPECT_EQ(splash2().Width(), 2100);
  EXPECT_EQ(nums2().Height(), 1200);
  // An empty string reports no problem; an unknown name is answered with an exception, not an
  // empty picture.
  EXPECT_EQ(project_picture_problem(), "");
  EXPECT_THROW(project_picture("no_such_picture"), std::invalid_argument);
}

}  // namespace
}  // namespace vextal::app
