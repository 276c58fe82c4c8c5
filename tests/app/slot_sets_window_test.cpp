// Slots 1 to 4 saved to a window-set file and loaded back through scripted dialogs, and two
// slots exchanged through the n1 and n2 fields.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/menu_bar.h"
#include "dialogs/SaveUnix.h"
#include "edit/set_window_name.h"
#include "mainwindow_support.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

using test::TestWindow;
using vextal::test::messages;
namespace fs = std::filesystem;

// A negative index picks the item registered under the name alone, while 0 and above pick a member
// of an indexed item, so index 0 is a real choice and not a default.
void choose(const char* name, int64_t index = -1) {
  Menu().choose(index < 0 ? menu_item(name) : menu_item(name, index));
}

// googletest builds a new fixture object for each test, so w and what fill() puts in its slots
// belong to one test. The message list is a free function's and outlives the window, which is why
// SetUp empties it.
class SlotSetsWindow : public ::testing::Test {
 protected:
  void SetUp() override { vextal::test::clear_messages(); }
  // TearDown runs before the member w is destroyed, so the window goes away with its changed mark
  // already off.
  void TearDown() override { w->state().TextHasChanged = false; }
  void fill(int64_t n, const std::string& text, const std::string& name) {
    w->fill_slot(n, text, name);
  }
  TestWindow w;
};

TEST_F(SlotSetsWindow, SaveAndLoadASet) {
  core::MainWindowState& s = w->state();
  fill(1, vextal::test::read_data("mopac/benzene_zmat.mop"), "benzene1");
  fill(2, vextal::test::read_data("mopac/benzene_cart.mop"), "benzene2");
  // The process id in the name keeps two test runs that share the temporary folder from writing
  // the same file.
  const fs::path file = fs::path(::testing::TempDir()) / ("set_" + std::to_string(::getpid()));
  // The file dialog opens inside choose(), so its answer has to be queued first. The same order
  // holds for each scripted dialog below.
  ui::script_save_file(file.string());
  choose("save_load_all_windows_to_disk", 0);
  ASSERT_TRUE(fs::exists(file));
  EXPECT_TRUE(messages().empty());

  // A cancelled open changes nothing; the set loads into other slots' places exactly.
  fill(1, "other", "other");
  // Slot 3 was empty when the set was saved and is filled now, so the load has to empty it again
  // and not merely overwrite slots 1 and 2.
  fill(3, "kept?", "three");
  // An answer of nullopt stands for a cancelled dialog. Slot 1 must then still hold "other".
  ui::script_open_file(std::nullopt);
  choose("save_load_all_windows_to_disk", 1);
  EXPECT_EQ(s.window_name[1], "other");
  ui::script_open_file(file.string());
  choose("save_load_all_windows_to_disk", 1);
  EXPECT_EQ(s.window_name[1], "benzene1");
  EXPECT_EQ(s.window_text[1], vextal::test::read_data("mopac/benzene_zmat.mop"));
  // The menu caption is checked apart from window_name because a load has to refresh both.
  EXPECT_EQ(w->restore_window(2).Text(), "load window(2)=benzene2");
  EXPECT_FALSE(s.Qwindow[3]) << "slot 3 was empty when saved";
  EXPECT_EQ(s.window_text[3], "");
  EXPECT_TRUE(messages().empty());

  // A file that holds no set is refused by name; nothing changes.
  const fs::path junk = vextal::test::data_path("windowset/binary_junk.bkw");
  ui::script_open_file(junk.string());
  choose("save_load_all_windows_to_disk", 1);
  // No message had come up to this point, so the single one counted here belongs to the refused
  // file.
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(s.window_name[1], "benzene1");
  fs::remove(file);
}

TEST_F(SlotSetsWindow, FlipTwoSlots) {
  core::MainWindowState& s = w->state();
  fill(1, "text one", "one");
  fill(4, "text four", "four");
  // Fractions are cut off, not rounded: "4.9" becomes 4 and "1.2" becomes 1, so slots 1 and 4
  // change places. Rounding would turn 4.9 into 5 and the flip would be refused.
  w->n1_input().setText("4.9");
  w->n2_input().setText("1.2");
  // Called directly because the result matters here: true for an exchange, false for the refusals
  // at the end of the test.
  EXPECT_TRUE(w->flip_windows_n1_n2_Action());
  EXPECT_EQ(s.window_text[1], "text four");
  EXPECT_EQ(w->restore_window(1).Text(), "load window(1)=four");
  EXPECT_EQ(w->restore_window(4).Text(), "load window(4)=one");
  // A filled slot with an empty one: text, name and flag move.
  s.window_text[2].clear();
  s.window_name[2].clear();
  s.Qwindow[2] = false;
  // Slot 4 holds "one" after the first flip and slot 2 is empty. The flip moves "one" to slot 2
  // and leaves slot 4 without text, name or flag; the same flip run again brings it back.
  w->n1_input().setText("2");
  w->n2_input().setText("4");
  choose("flip_windows_n1_n2");
  EXPECT_TRUE(s.Qwindow[2]);
  EXPECT_FALSE(s.Qwindow[4]);
  EXPECT_EQ(w->restore_window(4).Text(), "load window(4)=");
  choose("flip_windows_n1_n2");
  EXPECT_EQ(s.window_name[4], "one");
  EXPECT_TRUE(messages().empty());
  // Each pair has one value outside 1 to 4: "0.7" is cut to 0, "5" is too high, "0" and "-1" too
  // low, "" holds no number, and 1e30 is far beyond what a 64-bit integer can hold.
  for (auto [n1, n2] :
       {std::pair{"0.7", "2"}, {"1", "5"}, {"1", "0"}, {"1", "-1"}, {"1", ""}, {"1e30", "1"}}) {
    // Messages pile up, so the list is emptied for each pair; otherwise the comparison with a
    // one-element vector would fail from the second pair on.
    vextal::test::clear_messages();
    w->n1_input().setText(n1);
    w->n2_input().setText(n2);
    EXPECT_FALSE(w->flip_windows_n1_n2_Action());
    EXPECT_EQ(messages(), std::vector<std::string>{"There are only 4 windows.  Make sure both n1 "
                                                   "and n2 are in the range 1-4."});
    // "four" came to slot 1 with the first flip, so a refused pair that still moved something
    // would show here.
    EXPECT_EQ(s.window_name[1], "four");
  }
}

TEST_F(SlotSetsWindow, QstDeckUpToTheSaveDialog) {
  const std::string dvb = vextal::test::read_data("gaussian/cclib_dvb_scan_relaxed.gjf");
  fill(1, dvb, "reactant");
  fill(2, dvb, "product");
  const std::string before = "PM7\nkept\n\n";
  w->TextField().setText(before);
  // With Gaussian mode off the command gives one message and leaves the text area alone. That
  // message stays in the list, which is why the count is still 1 after the successful run below.
  w->gaussian_mode().setChecked(false);
  choose("QST23_generate", 0);
  EXPECT_EQ(messages().size(), 1u);
  EXPECT_EQ(w->TextField().Text(), before);

  w->gaussian_mode().setChecked(true);
  std::string shown, extension;
  // The lambda runs while the modal window is open, inside choose(), and copies what it sees into
  // the two locals, which are checked afterwards. The cast to a reference throws if a window of
  // another type opens.
  ui::script_modal([&](ui::Window& win) {
    auto& d = dynamic_cast<dialogs::SaveUnix&>(win);
    shown = d.savefield().Text();
    extension = d.file_extension;
    d.Close();
  });
  // The undo count is compared as a difference, so texts set earlier in the test do not matter.
  const int64_t held = w->state().undo_windows_available;
  choose("QST23_generate", 0);
  EXPECT_EQ(messages().size(), 1u);
  EXPECT_EQ(extension, "gjf");
  // rfind with position 0 can match only at the start, so this tests for a prefix without
  // searching the rest of the deck.
  EXPECT_EQ(shown.rfind("# B3LYP/6-31G(d) Opt=QST2 FREQ\n\nDVB scan dihedral\n", 0), 0u) << shown;
  EXPECT_EQ(w->TextField().Text(), shown);
  EXPECT_EQ(w->state().undo_windows_available, held + 1) << "the text before is kept";
  // The deck is a report: the next command does not read it as a deck.
  vextal::test::clear_messages();
  choose("save_window_state", 3);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(w->state().window_text[3], shown);
  w->gaussian_mode().setChecked(false);
}

TEST_F(SlotSetsWindow, NamingThroughTheDialog) {
  core::MainWindowState& s = w->state();
  // Entry 0 of the dialog stands for the main window itself and shows its title, so the title is
  // set before the dialog opens.
  w->setTitle("main.mop");
  fill(2, "deck", "old name");
  fill(3, "deck", "three");
  std::vector<std::string> opened;
  // Rename slot 2 to a one-character name and clear slot 3, then Exit.
  ui::script_modal([&](ui::Window& win) {
    auto& d = dynamic_cast<edit::set_window_name&>(win);
    // The captions are collected before any button is pushed. A slot without a name gets the text
    // "window n has no name" in place of an empty caption.
    for (int64_t i = 0; i <= 4; ++i) opened.push_back(d.window_name_button(i).Caption());
    EXPECT_EQ(d.new_name().Text(), "");
    d.window_name_button(2).setValue(true);
    d.new_name().setText("x");
    d.change_button().Push();
    // A name of one character is shown as no name in the dialog, although "x" is stored and
    // appears in the menu caption later. Two characters are enough, as the two blanks given to
    // slot 3 show.
    EXPECT_EQ(d.window_name_button(2).Caption(), "window 2 has no name");
    d.window_name_button(3).setValue(true);
    EXPECT_FALSE(d.window_name_button(2).Value()) << "one radio group";
    d.new_name().setText("  ");
    d.change_button().Push();
    EXPECT_EQ(d.window_name_button(3).Caption(), "  ");
    d.window_name_button(1).setValue(true);
    d.new_name().setText("");
    d.change_button().Push();
    d.exit_button().Push();
  });
  choose("change_window_name", 0);
  EXPECT_EQ(opened, (std::vector<std::string>{"main.mop", "window 1 has no name", "old name",
                                              "three", "window 4 has no name"}));
  EXPECT_EQ(s.window_name[2], "x");
  EXPECT_EQ(w->restore_window(2).Text(), "load window(2)=x") << "a changed name is shown";
  EXPECT_EQ(w->restore_window(3).Text(), "load window(3)=  ");
  EXPECT_EQ(w->Title(), "main.mop");
  // The caption of entry 0 in the load menu is fixed text for the undo and does not take the
  // window's title.
  EXPECT_EQ(w->restore_window(0).Text(), "Undo last window load/average");

  // The close box ends it as Exit does, and nothing of the last opening is carried over.
  ui::script_modal([&](ui::Window& win) {
    auto& d = dynamic_cast<edit::set_window_name&>(win);
    EXPECT_EQ(d.new_name().Text(), "");
    for (int64_t i = 0; i <= 4; ++i) EXPECT_FALSE(d.window_name_button(i).Value());
    EXPECT_EQ(d.Title(), "Set/Change Window Name");
    EXPECT_EQ(d.Width(), 514);
    EXPECT_EQ(d.window_name_button(4).Left(), 147);
    EXPECT_EQ(d.window_name_button(4).Top(), 125);
    // Renaming entry 0 changes the window's title. Change is pushed before the close box, and the
    // new title has to survive closing without Exit.
    d.window_name_button(0).setValue(true);
    d.new_name().setText("renamed");
    d.change_button().Push();
    d.Close();
  });
  choose("change_window_name", 1);
  EXPECT_EQ(w->Title(), "renamed");
  EXPECT_TRUE(messages().empty());
}

}  // namespace
}  // namespace vextal::app
