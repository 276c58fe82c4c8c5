// The clear-molecule question and the canvas messages editor on real windows: their records,
// each button, the close box, the instance rules, a saved crambin read back, and the messages
// drawn on the canvas.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "app/menu_bar.h"
#include "clear_dialog_script.h"
#include "dialog_places.h"
#include "dialogs/clear_molecule_dialog.h"
#include "dialogs/set_messages.h"
#include "mainwindow_support.h"
#include "save_support.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/picture.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

using dialogs::clear_molecule_dialog;
using dialogs::set_messages;
using test::answer_clear;
using test::TestWindow;

using test::expect_places;

// While the window is open, instance() hands back the same object, so d stays the one under test
// until Close().
TEST(SmallDialogs, ClearQuestionRecords) {
  clear_molecule_dialog& d = clear_molecule_dialog::instance();
  EXPECT_EQ(&d, &clear_molecule_dialog::instance()) << "one window while it is open";
  EXPECT_EQ(d.Title(), "Clear the Molecule with Save Options");
  EXPECT_EQ(d.Width(), 524);
  EXPECT_EQ(d.Height(), 179);
  EXPECT_TRUE(d.Resizeable());
  EXPECT_EQ(d.MinWidth(), 64);
  EXPECT_EQ(d.MaxHeight(), 32000);
  // In each row -1 marks a control without an index; the messages editor below has rows with 1 and
  // 2 for its indexed controls. The number before the text counts up from 0 in the order of the
  // controls.
  expect_places(d, {
      {"StaticText1", -1, 4, 8, 522, 20, 0, "Please verify that you want to clear the molecule."},
      {"StaticText2", -1, 4, 27, 522, 20, 1,
       "Return to the program without clearing molecule by pressing cancel."},
      {"StaticText3", -1, 4, 46, 522, 20, 2,
       "You can also save the current molecule by pressing \"save and then clear\"."},
      {"StaticText4", -1, 4, 64, 522, 20, 3,
       "or you can clear without saving by pressing \"Yes, Clear Entire Molecule\"."},
      {"calcel_button", -1, 26, 96, 478, 20, 4, "Cancel (return to program without clear)"},
      {"save_button", -1, 26, 122, 478, 20, 5, "Save Molecule in File and then Clear"},
      {"clear_button", -1, 26, 149, 478, 20, 6, "Yes, Clear the Entire Molecule"},
  });
  EXPECT_EQ(d.StaticText1().TextAlign(), 1);
  d.Close();
  // The reference is used once more after Close(), so the object has to outlive the closing of its
  // window.
  EXPECT_TRUE(d.closed());
}

TEST(SmallDialogs, MessagesEditorRecords) {
  set_messages& d = set_messages::instance();
  EXPECT_EQ(&d, &set_messages::instance());
  EXPECT_EQ(d.Title(), "Add or Delete Messages");
  EXPECT_EQ(d.Width(), 553);
  EXPECT_EQ(d.Height(), 289);
  EXPECT_FALSE(d.Resizeable());
  // The carriage returns and the blanks at line ends are part of the expected text. The row below
  // holds a pointer into this string, so it must live until expect_places returns.
  const std::string help = "Message 1, if present, is printed at upper left.\r"
                           "Message 2, if present, is printed at lower left.  \r"
                           "You have the option of deleting, adding or flipping these messages. ";
  expect_places(d, {
      {"StaticText1", -1, 4, 7, 634, 48, 0, help.c_str()},
      {"message", 1, 93, 67, 445, 80, 1, ""},
      {"StaticText2", -1, 4, 68, 84, 20, 2, "Message 1:"},
      {"message", 2, 93, 171, 445, 80, 3, ""},
      {"StaticText3", -1, 2, 168, 84, 20, 4, "Message 2:"},
      {"delete_button", 1, 8, 264, 128, 20, 5, "Delete Message 1"},
      {"delete_button", 2, 142, 264, 133, 20, 6, "Delete Message 2"},
      {"flip_button", -1, 280, 264, 111, 20, 7, "Flip Messages"},
      {"done_button", -1, 476, 264, 62, 20, 8, "Done"},
      {"revert_button", -1, 396, 264, 76, 20, 9, "Revert"},
  });
  EXPECT_TRUE(d.message(1).LockTop());
  EXPECT_TRUE(d.message(2).LockBottom());
  EXPECT_EQ(d.StaticText2().TextAlign(), 2);
  d.Close();
}

// Each test starts from crambin, read through the menu as a user would, with a scratch folder for
// what it saves.
class ClearQuestion : public vextal::test::ScratchFolderTest {
 protected:
  void SetUp() override {
    // The base class goes first because it prepares the folder that path() refers to.
    vextal::test::ScratchFolderTest::SetUp();
    menu_item("assume_xy_plane").setChecked(false);
    ui::script_open_file(vextal::test::data_path("pdb/1crn_crambin.pdb"));
    Menu().choose(menu_item("open_molecule_pdb_file", 0));
    // A fatal failure in SetUp makes googletest skip the test body, so no test runs on a molecule
    // that was not read.
    ASSERT_EQ(globals().natoms, 327);
    // Messages from loading are dropped, so the unwritable save can take a non-empty list as its
    // own doing.
    vextal::test::clear_messages();
  }
  // The question opens inside this call, so answer_clear, and the file answer if Save is pressed,
  // must come before it.
  void clear() { Menu().choose(menu_item("clear_entire_molecule", 0)); }
  TestWindow w;
};

TEST_F(ClearQuestion, SaveThenClearWritesADeckThatReadsBack) {
  // The positions are copied out because clearing and reading back both overwrite the globals.
  // Atoms count from 1 and the vector from 0, so atom i is compared with before[i - 1].
  std::vector<std::array<double, 3>> before;
  for (int64_t i = 1; i <= 327; ++i)
    before.push_back({globals().x[i], globals().y[i], globals().z[i]});
  answer_clear("save_button");
  ui::script_save_file(path("crambin.mop"));
  clear();
  EXPECT_EQ(globals().natoms, 0);
  EXPECT_EQ(w->Title(), "Vextal");
  EXPECT_EQ(w->TextField().Text(), "");

  ui::script_open_file(path("crambin.mop"));
  Menu().choose(menu_item("FileOpen"));
  ASSERT_EQ(globals().natoms, 327);
  double worst = 0;
  for (int64_t i = 1; i <= 327; ++i) {
    const auto& b = before[static_cast<size_t>(i - 1)];
    // The largest difference on a single axis over all atoms is kept, so one misplaced atom fails
    // the test and cannot be hidden by an average.
    worst = std::max({worst, std::abs(globals().x[i] - b[0]), std::abs(globals().y[i] - b[1]),
                      std::abs(globals().z[i] - b[2])});
  }
  EXPECT_LT(worst, 1e-4) << "to the deck's digits";
}

TEST_F(ClearQuestion, AnUnwritableSaveClearsNothing) {
  // The temporary stream closes at the end of the statement, so the file exists before the save. A
  // path below a regular file cannot be created whatever the user's rights, which makes the
  // failure certain even for an administrator.
  std::ofstream(path("plain")) << "a file, not a folder\n";
  answer_clear("save_button");
  ui::script_save_file(path("plain/crambin.mop"));
  clear();
  // The molecule may go only after the save has succeeded; a failed write leaves all 327 atoms and
  // a message.
  EXPECT_EQ(globals().natoms, 327);
  EXPECT_FALSE(vextal::test::messages().empty()) << "the write message";
}

TEST_F(ClearQuestion, CloseBoxAfterAnEarlierYesKeepsTheMolecule) {
  // This is the value an earlier "Yes" leaves behind. The close box makes no choice of its own, so
  // a value not reset on opening would clear the molecule.
  w->state().iclear_dialog_selection = 2;
  menu_item("assume_xy_plane").setChecked(true);
  answer_clear(nullptr);
  clear();
  EXPECT_EQ(globals().natoms, 327);
  EXPECT_TRUE(menu_item("assume_xy_plane").Checked());
  // The menu item is not part of w, so the mark is taken off again before the next test.
  menu_item("assume_xy_plane").setChecked(false);
}

// The caption colour in the band of a message's baseline, from x 5 on: how far to the right.
int64_t caption_extent(MainWindow& w, int64_t baseline) {
  // Scans rows from 14 above the baseline to 2 below it, so baseline 20 covers y 6 to 22, with the
  // top held at 0. Only the exact colour counts; blended edge pixels of another shade do not. The
  // result is -1 when no caption is there.
  const ui::Picture& p = w.Canvas1().picture();
  int64_t right = -1;
  for (int64_t y = std::max<int64_t>(0, baseline - 14); y <= baseline + 2; ++y)
    for (int64_t x = 0; x < p.Width(); ++x)
      if (p.Pixel(x, y) == base::rgb(60, 0, 0)) right = std::max(right, x);
  return right;
}

class Messages : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::script_open_file(vextal::test::data_path("mopac/mopac2012_formaldehyde-sym.mop"));
    Menu().choose(menu_item("FileOpen"));
    ASSERT_GT(globals().natoms, 0);
    // Set by hand so that the redraw after the editor closes has a molecule to draw with its
    // messages.
    w->state().Qdata = true;
  }
  /// The editor opens, `edit` acts on it as a user would, and its close box ends it.
  void edit(std::function<void(set_messages&)> act) {
    // The cast throws if the menu item opens another window, so act cannot run on the wrong
    // dialog.
    ui::script_modal([act](ui::Window& win) { act(dynamic_cast<set_messages&>(win)); });
    EXPECT_TRUE(Menu().choose(menu_item("add_clear_messages")));
  }
  TestWindow w;
};

TEST_F(Messages, TypedMessagesAreDrawnAndFlipSwapsThem) {
  edit([](set_messages& d) {
    d.message(1).setText("formaldehyde, C2v symmetry");
    d.message(2).setText("second message, lower left");
    d.done_button().Push();
  });
  EXPECT_EQ(w->state().important_message[1], "formaldehyde, C2v symmetry");
  EXPECT_EQ(w->state().important_message[2], "second message, lower left");
  const int64_t h = w->Canvas1().Height();
  // Message 1 sits on the baseline 20 below the top, message 2 on the one 20 above the bottom. The
  // two widths are kept as references for the flip.
  const int64_t top = caption_extent(*w, 20), bottom = caption_extent(*w, h - 20);
  EXPECT_GT(top, 50) << "the closing redraw drew message 1";
  EXPECT_GT(bottom, 50);

  edit([](set_messages& d) {
    // sav holds the texts as they were when the editor opened, which is what Revert goes back to.
    EXPECT_EQ(d.sav[1], "formaldehyde, C2v symmetry");
    d.flip_button().Push();
    d.Close();
  });
  EXPECT_EQ(w->state().important_message[1], "second message, lower left");
  // Both messages start at the same x, so the right edge depends on the text alone and the two
  // measured values must change places exactly.
  EXPECT_EQ(caption_extent(*w, 20), bottom) << "the texts changed places";
  EXPECT_EQ(caption_extent(*w, h - 20), top);
}

TEST_F(Messages, DeleteHidesAMessageUntilATextIsTypedAgain) {
  w->state().important_message[1] = "old title";
  w->state().important_message[2] = "a legend that commands rewrite";
  edit([](set_messages& d) {
    // Both messages are deleted, but a new text is typed for message 1 only. Typing lifts its
    // hidden flag, while message 2 stays empty and hidden, so its band has no caption pixel and
    // gives -1.
    d.delete_button(2).Push();
    d.delete_button(1).Push();
    d.message(1).setText("new title");
    d.Close();
  });
  // A reference, not a copy, so the checks after the second opening see the flags as they are
  // then.
  const core::MainWindowState& s = w->state();
  EXPECT_FALSE(s.Qclearmessage[1]) << "the new text is drawn";
  EXPECT_TRUE(s.Qclearmessage[2]) << "the deleted message stays hidden";
  EXPECT_EQ(s.important_message[2], "");
  EXPECT_EQ(caption_extent(*w, w->Canvas1().Height() - 20), -1);
  EXPECT_GT(caption_extent(*w, 20), 20);

  // Revert gives back the texts of this opening, and opening clears both flags.
  edit([](set_messages& d) {
    // The text is typed and then deleted before Revert, which must undo both steps. It gives "new
    // title", the text at this opening, and not "old title" from before the last one.
    d.message(1).setText("typed");
    d.delete_button(1).Push();
    d.revert_button().Push();
    EXPECT_EQ(d.message(1).Text(), "new title");
    d.done_button().Push();
  });
  EXPECT_FALSE(s.Qclearmessage[1]);
  // Nothing in the second opening touched message 2, so its flag, still set after the first, was
  // cleared by opening the editor.
  EXPECT_FALSE(s.Qclearmessage[2]);
}

}  // namespace
}  // namespace vextal::app
