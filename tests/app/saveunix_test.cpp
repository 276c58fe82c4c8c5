// The save-as dialog through a real main window: its layout, the opening by kind of deck, the
// three saves with their line ends and names, the PDB conversion, and MOPAC running what the
// dialog saved.

#include "dialogs/SaveUnix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/globals_access.h"
#include "app/menu_accessors.h"
#include "app/menu_bar.h"
#include "base/convert.h"
#include "core/globals.h"
#include "mainwindow_support.h"
#include "save_support.h"
#include "support/mopac_run.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/menu.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

namespace fs = std::filesystem;
using dialogs::SaveUnix;
using test::TestWindow;
using vextal::test::messages;

using vextal::test::slurp;

// Fixture that gives each test a scratch folder, an empty message list and its own main window.
// Tests go through open, which loads the deck and title into the window before asking SaveUnix for
// that window's dialog, then press its controls or call its actions and compare the dialog's text,
// the written file and the window. The molecule, the solvent number and several flags live in
// globals shared with the other tests, so whatever a test changes there must be reset here or by
// the test itself.
class SaveUnixTest : public vextal::test::ScratchFolderTest {
 protected:
  void SetUp() override {
    ScratchFolderTest::SetUp();
    // The opening picks the "xyz" extension when this flag is set, and the extension test ends
    // with it true, so a later test would otherwise start with the wrong radio.
    globals().Qxyz = false;
  }
  void TearDown() override {
    // The window is a member, so it is still alive here and its mode can be switched off before
    // the folder goes.
    if (w->gaussian_mode().Checked()) w->gaussian_mode().setChecked(false);
    ScratchFolderTest::TearDown();
  }
  // The dialog opened on the window's deck.
  SaveUnix& open(const std::string& deck, const std::string& title = "water.mop") {
    // Deck and title go in before the dialog is asked for, because the opening takes its text, its
    // extension and the checkpoint name from them.
    w->TextField().setText(deck);
    w->setTitle(title);
    return SaveUnix::instance(*w);
  }
  TestWindow w;
};

TEST_F(SaveUnixTest, LaidOutAsItsRecordsSay) {
  SaveUnix& d = open("deck");
  EXPECT_EQ(d.Title(), "Save File in Unix (XP, OSX), Mac (OS9) or DOS Format");
  EXPECT_EQ(d.Width(), 695);
  EXPECT_EQ(d.Height(), 390);  // outside Gaussian mode; every bottom-locked control 75 higher
  EXPECT_EQ(d.cancel().Top(), 304 - 75);
  EXPECT_EQ(d.savefield().Height(), 294 - 75);
  EXPECT_EQ(d.savefield().Width(), 687);
  EXPECT_EQ(d.save_mac().Left(), 82);
  EXPECT_EQ(d.convert_to_pdb().Top(), 430 - 75);
  // The radios are made in the order 2..7, 0, 1; their index gives their place.
  std::vector<std::string> made;
  // All the radios share one name and differ only by index, so the order of the list shows the
  // order in which they were created.
  for (const auto& c : d.controls())
    if (c->Name() == "extension_select") made.push_back(std::to_string(c->Index()));
  EXPECT_EQ(made, (std::vector<std::string>{"2", "3", "4", "5", "6", "7", "0", "1"}));
  EXPECT_EQ(d.extension_select(0).Caption(), "none");
  EXPECT_EQ(d.extension_select(0).Left(), 178);
  EXPECT_EQ(d.extension_select(7).Caption(), "*.mop");
  EXPECT_EQ(d.memory_select(6).Caption(), "14GB");
  EXPECT_EQ(d.extension_select(4).InitialParent(), "GroupBox1");
  EXPECT_TRUE(d.update_window_name().Value());
  EXPECT_FALSE(d.save_checkpoint().Value());
  // None of these buttons has the Default or Cancel setting, unlike those of the save-changes
  // dialog, where Return and Esc act through them.
  for (ui::PushButton* b : {&d.cancel(), &d.save_dos(), &d.save_unix(), &d.save_mac()})
    EXPECT_FALSE(b->Default() || b->Cancel()) << b->Name();
  // Outside Gaussian mode the Gaussian options are hidden.
  EXPECT_FALSE(d.GroupBox2().Visible());
  EXPECT_FALSE(d.memory_select(3).Visible());
  EXPECT_FALSE(d.solvent_menu().Visible());
  EXPECT_FALSE(d.use_multiple_rwfs().Visible());
  EXPECT_TRUE(d.convert_to_pdb().Visible());
  // An assertion that stops the test, because the row reads below need the list to be filled. Row
  // 0 is a prompt, and the solvent keywords start at row 1.
  ASSERT_EQ(d.solvent_menu().RowCount(), 185);
  EXPECT_EQ(d.solvent_menu().RowText(0), "Add Solvent");
  EXPECT_TRUE(d.solvent_menu().RowText(1).starts_with("SCRF=(PCM,Solvent="));
  EXPECT_EQ(d.solvent_menu().ListIndex(), 0);
  EXPECT_EQ(d.savefield().Text(), "deck");
  d.cancel().Push();
  EXPECT_TRUE(d.closed());
}

TEST_F(SaveUnixTest, OpeningChoosesTheExtensionByTheKindOfDeck) {
  struct Case {
    bool xyz, gaussian;
    const char* deck;
    const char* title;
    const char* extension;
    int64_t radio;
    const char* chk;
  };
  // The flag, not the word XYZ in the deck, selects "xyz", and Gaussian mode wins when both are
  // set. The text "verivu={" has eight characters: starting at 13 it ends at 20 and is found,
  // starting at 14 it ends at 21 and is missed. Checkpoint names drop a known ending in either
  // case, so benzene.XYZ gives benzene.chk, while pi.cin keeps its own and gives pi.cin.chk.
  const Case cases[] = {
      {false, false, "AM1 PRECISE", "water.mop", "in", 1, "water.chk"},
      {true, false, "AM1 PRECISE", "benzene.XYZ", "xyz", 2, "benzene.chk"},
      {false, false, "AM1 XYZ     verivu={", "pi.cin", "cin", 3, "pi.cin.chk"},  // at 13: found
      {false, false, "AM1 XYZ      verivu={", "a.gj.inf", "in", 1, "a.chk"},     // at 14: cut off
      {true, true, "# HF/3-21G", "job.com", "gjf", 4, "job.chk"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deck);
    // Both settings must be in place before open, since the choice is made as the dialog opens.
    globals().Qxyz = c.xyz;
    w->gaussian_mode().setChecked(c.gaussian);
    SaveUnix& d = open(c.deck, c.title);
    EXPECT_EQ(d.file_extension, c.extension);
    EXPECT_TRUE(d.extension_select(c.radio).Value());
    EXPECT_EQ(d.check_point_filename, c.chk);
    EXPECT_EQ(d.Height(), c.gaussian ? 425 : 390);
    EXPECT_EQ(d.solvent_menu().Visible(), c.gaussian);
    // Closed before the next round, whose checks are of values chosen at an opening.
    d.Close();
  }
}

TEST_F(SaveUnixTest, EachSaveWritesItsLineEndsUnderTheProposedName) {
  struct Case {
    // A pointer to member lets one loop body drive the three save actions.
    void (SaveUnix::*save)();
    const char* filter;
    const char* file;
  };
  // The text mixes all three line ends and has none after "d". Each save turns every end into its
  // own kind and adds one at the close.
  const Case cases[] = {
      {&SaveUnix::save_dos_Action, "", "a\r\nb\r\nc\r\nd\r\n"},
      {&SaveUnix::save_unix_Action, "text", "a\nb\nc\nd\n"},
      {&SaveUnix::save_mac_Action, "text", "a\rb\rc\rd\r"},
  };
  w->state().TextHasChanged = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    SaveUnix& d = open("a\r\nb\rc\nd", "mol.input.xyz");
    // Set again in the field itself, so the bytes being saved do not depend on how the opening
    // passes the deck on.
    d.savefield().setText("a\r\nb\rc\nd");
    // Also forgets the requests recorded so far; without it the count of one below would fail from
    // the second round.
    ui::clear_dialog_scripts();
    ui::script_save_file(path("out"));
    (d.*c.save)();
    EXPECT_EQ(slurp(path("out")), c.file);
    ASSERT_EQ(ui::dialog_requests().size(), 1u);
    // The ".in" inside ".input" is taken out as well as the ".xyz": "mol.input.xyz" becomes
    // "molput", and the chosen extension "in" is added.
    EXPECT_EQ(ui::dialog_requests()[0].proposed_name, "molput.in");
    EXPECT_EQ(ui::dialog_requests()[0].filter, c.filter);
    // Renamed after the file it wrote; an export leaves the deck unsaved.
    EXPECT_EQ(w->Title(), "out");
    EXPECT_TRUE(w->state().TextHasChanged);
    EXPECT_EQ(d.savefield().Text(), "a\r\nb\rc\nd");
    EXPECT_FALSE(d.closed());  // no save closes the dialog
    d.Close();
  }
  // Cancelled, or unchecked: the title stays.
  SaveUnix& d = open("deck", "benzene.xyz");
  ui::script_save_file(std::nullopt);
  d.save_unix_Action();
  EXPECT_EQ(w->Title(), "benzene.xyz");
  d.update_window_name().setValue(false);
  ui::script_save_file(path("kept.in"));
  d.save_dos_Action();
  EXPECT_EQ(w->Title(), "benzene.xyz");
  // A failed write shows the message and renames nothing.
  d.update_window_name().setValue(true);
  // The save just above made kept.in a plain file, so no folder of that name can exist and the
  // write must fail.
  ui::script_save_file(path("kept.in") + "/x.in");
  d.save_mac_Action();
  // Comparing the whole list also proves that the cancelled save and the two good ones showed no
  // message.
  EXPECT_EQ(messages(), (std::vector<std::string>{"The file \"x.in\" could not be written."}));
  EXPECT_EQ(w->Title(), "benzene.xyz");
  d.Close();
}

TEST_F(SaveUnixTest, PdbConversionReplacesTheTextAndTheInExtension) {
  test::set_drawing_defaults(*w);
  w->TextField().setText(vextal::test::read_data("mopac/dvb_cart.mop"));
  // The cleanup reads the deck into the globals, and the conversion takes its atoms from there.
  w->cleanup_input_file(0);
  const std::string deck = w->TextField().Text();
  SaveUnix& d = SaveUnix::instance(*w);
  // Radio 1 is chosen first so that the conversion has to change the extension in use as well as
  // the caption.
  d.extension_select(1).setValue(true);
  d.convert_to_pdb_Action();
  EXPECT_TRUE(d.savefield().Text().starts_with("REMARK   3\n"));
  EXPECT_TRUE(d.savefield().Text().ends_with("END\n"));
  EXPECT_EQ(d.extension_select(1).Caption(), ".pdb");
  EXPECT_EQ(d.file_extension, "pdb");
  d.extension_select(2).setValue(true);
  EXPECT_EQ(d.file_extension, "xyz");
  d.extension_select(1).setValue(true);
  EXPECT_EQ(d.file_extension, "pdb");
  d.extension_select(0).setValue(true);
  EXPECT_EQ(d.file_extension, "");
  EXPECT_EQ(w->TextField().Text(), deck);

  // Out of the columns' reach: refused, the text kept.
  globals().x[1] = 12345.0;
  const std::string shown = d.savefield().Text();
  d.convert_to_pdb_Action();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_TRUE(messages()[0].starts_with("Atom 1 (")) << messages()[0];
  EXPECT_EQ(d.savefield().Text(), shown);
  d.Close();
}

TEST_F(SaveUnixTest, Link0OptionsEditTheDialogsTextOnly) {
  w->gaussian_mode().setChecked(true);
  const std::string dvb = vextal::test::read_data("gaussian/cclib_dvb_gopt.gjf");
  SaveUnix& d = open(dvb, "dvb.gjf");
  EXPECT_TRUE(d.use_multiple_rwfs().Visible());
  d.memory_select(3).setValue(true);  // "4GB"
  d.save_checkpoint().setValue(true);
  d.run_multiprocessors().setValue(true);
  // The expected text is the original deck with three edits, so any other changed byte fails. The
  // lengths 10, 15 and 8 are those of the replaced strings.
  std::string want = dvb;
  want.replace(want.find("%mem=100MB"), 10, "%mem=4GB");
  want.replace(want.find("%chk=PhCCCC.chk"), 15, "%chk=dvb.chk");
  want.replace(want.find("%nproc=1"), 8, "%nproc=2");
  EXPECT_EQ(d.savefield().Text(), want);
  d.run_multiprocessors().setValue(false);
  // Switching the option off removes the whole line, ten characters with its CR LF, and does not
  // bring back the deck's "%nproc=1".
  want.erase(want.find("%nproc=2\r\n"), 10);
  EXPECT_EQ(d.savefield().Text(), want);
  d.use_multiple_rwfs().setValue(true);
  // Only the end of the inserted block is checked: the last size, then %NoSave, directly before
  // the route line, with the deck's CR LF kept.
  EXPECT_NE(d.savefield().Text().find(",600GB\r\n%NoSave\r\n#p"), std::string::npos);
  d.use_multiple_rwfs().setValue(false);
  EXPECT_EQ(d.savefield().Text(), want);
  EXPECT_EQ(w->TextField().Text(), dvb);
  d.Close();
}

// Each window's dialog names the checkpoint after that window, whichever was opened before.
TEST_F(SaveUnixTest, CheckpointTakesTheNameOfTheWindowThatOpenedTheDialog) {
  w->gaussian_mode().setChecked(true);
  const std::string dvb = vextal::test::read_data("gaussian/cclib_dvb_gopt.gjf");
  SaveUnix& first = open(dvb, "dvb.gjf");
  first.save_checkpoint().setValue(true);
  TestWindow other;
  other->TextField().setText(dvb);
  other->setTitle("other.gjf");
  SaveUnix& second = SaveUnix::instance(*other);
  // Two separate dialogs are needed here; with a single one the checks below would say nothing
  // about mixed-up names.
  ASSERT_NE(&second, &first);
  second.save_checkpoint().setValue(true);
  EXPECT_NE(second.savefield().Text().find("%chk=other.chk\r\n"), std::string::npos);
  EXPECT_NE(first.savefield().Text().find("%chk=dvb.chk\r\n"), std::string::npos);
  second.Close();
  first.Close();
}

TEST_F(SaveUnixTest, SolventRowsEditRouteAndTitle) {
  w->gaussian_mode().setChecked(true);
  const std::string deck = vextal::test::read_data("gaussian/cclib_water_hf_pcm.com");
  SaveUnix& d = open(deck, "water.com");
  EXPECT_EQ(d.savefield().Text(), deck);  // the opening's "Add Solvent" changes nothing
  int64_t water = -1;
  for (int64_t i = 0; i < d.solvent_menu().RowCount(); ++i)
    if (d.solvent_menu().RowText(i) == "SCRF=(PCM,Solvent=Water)") water = i;
  // Rejects both -1, for no such row, and 0, the prompt row.
  ASSERT_GT(water, 0);
  d.solvent_menu().setListIndex(water);
  EXPECT_EQ(globals().epsilon_solvent, 78.3553);
  EXPECT_NE(d.savefield().Text().find("Symmetry=(Tight) SCRF=(PCM,Solvent=Water)\n"),
            std::string::npos);
  EXPECT_NE(d.savefield().Text().find("STO_3G (solvent eps=78.3553)\n"), std::string::npos);
  // Going back to the prompt clears the global number, but the note already written into the title
  // stays.
  d.solvent_menu().setListIndex(0);
  EXPECT_EQ(globals().epsilon_solvent, 0);
  EXPECT_NE(d.savefield().Text().find("(solvent eps=78.3553)"), std::string::npos);
  d.Close();
}

TEST_F(SaveUnixTest, ModRedundantUpdateLeavesTheLink0BlockAlone) {
  w->gaussian_mode().setChecked(true);
  core::Globals& g = globals();
  const std::string deck = "%mem=4GB\n#p hf/sto-3g opt\n\ntitle\n\n0 1\nH 0 0 0\nH 0 0 0.74\n\n";
  // Element 1 is read and written below, so the array must reach at least that far.
  if (g.gaussian_redundants.ubound() < 1) g.gaussian_redundants.redim(500);
  const std::string kept = g.gaussian_redundants[1];
  g.gaussian_redundants[1] = "B 1 2 F";
  g.Qlistwindow = false;
  SaveUnix& d = open(deck, "h2.gjf");
  d.update_modreduns().Push();
  const std::string t = d.savefield().Text();
  EXPECT_TRUE(t.starts_with("%mem=4GB\n#p hf/sto-3g opt=modredundant\n")) << t;
  EXPECT_NE(t.find("B 1 2 F"), std::string::npos) << t;
  EXPECT_TRUE(g.Qaddredundant);
  // The shared globals are put back by hand. The checks above are all EXPECT, which do not leave
  // the test, so a failed one still reaches this line.
  g.gaussian_redundants[1] = kept;
  g.Qaddredundant = false;
  d.Close();
}

TEST_F(SaveUnixTest, OnlyTheWritersOwnMopacDeckIsShownInThe2005Form) {
  test::set_drawing_defaults(*w);
  w->TextField().setText(vextal::test::read_data("mopac/water_zmat.mop"));
  w->cleanup_input_file(0);
  const std::string deck = w->TextField().Text();
  const std::string title = globals().secondline;
  std::string form;
  {
    SaveUnix& d = SaveUnix::instance(*w);
    form = d.savefield().Text();
    d.Close();
  }
  EXPECT_NE(form, deck);
  EXPECT_EQ(globals().secondline, title);
  // Run only after the dialog's text was taken, because the command rewrites the main window's
  // deck.
  Menu().choose(menu_item("update_for_mopac_2005"));
  EXPECT_EQ(form, w->TextField().Text());  // the same text the 2005 command writes

  // Typed into, or in Gaussian mode, the text is shown as it stands.
  w->TextField().setText(deck + "typed");
  {
    SaveUnix& d = SaveUnix::instance(*w);
    EXPECT_EQ(d.savefield().Text(), deck + "typed");
    d.Close();
  }
}

TEST_F(SaveUnixTest, FontSizeItemsReachTheDialogsTextArea) {
  SaveUnix& d = open("deck");
  const float main_size = w->TextField().TextSize();
  EXPECT_TRUE(d.menuHandlers().has("fontsize"));
  d.menuHandlers().dispatch(menu_item("Fontsize", 6));  // "size=14"
  EXPECT_EQ(d.savefield().TextSize(), 14.0f);
  EXPECT_EQ(w->TextField().TextSize(), main_size);
  for (int64_t i = 0; i <= 7; ++i) EXPECT_EQ(menu_item("Fontsize", i).Checked(), i == 6);
  // The check mark is cleared by hand so that it is not left on the menu item.
  menu_item("Fontsize", 6).setChecked(false);
  d.Close();
}

TEST_F(SaveUnixTest, SaveAsItemsShowTheDialogUntilExit) {
  w->TextField().setText("deck");
  for (int64_t index : {0, 1}) {
    // The script is queued first because choosing the item shows a modal dialog, which returns
    // only once the script has pressed cancel. The empty queue afterwards proves the dialog really
    // appeared and the check inside ran.
    ui::script_modal([](ui::Window& win) {
      auto& d = dynamic_cast<SaveUnix&>(win);
      EXPECT_EQ(d.savefield().Text(), "deck");
      d.cancel().Push();
    });
    Menu().choose(menu_item("save_PC_file", index));
    EXPECT_EQ(ui::pending_dialog_scripts(), 0u);
  }
}

// Reads the number after the first "=" that follows the heading. Output without the heading gives
// NAN, which fails any EXPECT_NEAR, so a missing result cannot pass as a match.
double final_heat(const std::string& out) {
  const size_t at = out.find("FINAL HEAT OF FORMATION");
  if (at == std::string::npos) return NAN;
  return base::val(out.substr(out.find('=', at) + 1));
}

TEST_F(SaveUnixTest, MopacRunsTheDeckSavedWithEachLineEnd) {
  if (!vextal::test::mopac_installed()) GTEST_SKIP() << vextal::test::kMopacMissing;
  test::set_drawing_defaults(*w);
  for (const char* name : {"benzene_cart", "dvb_cart", "water_zmat"}) {
    SCOPED_TRACE(name);
    w->TextField().setText(vextal::test::read_data(std::string("mopac/") + name + ".mop"));
    w->cleanup_input_file(0);
    // The cleanup writes the older form, which MOPAC 22 stops on; the dialog offers the 2005
    // form of the same molecule.
    const std::string deck = w->TextField().Text();
    const double heat = final_heat(vextal::test::read_data(std::string("mopac/") + name + ".out"));
    for (void (SaveUnix::*save)() :
         {&SaveUnix::save_dos_Action, &SaveUnix::save_unix_Action, &SaveUnix::save_mac_Action}) {
      SaveUnix& d = SaveUnix::instance(*w);
      EXPECT_NE(d.savefield().Text(), deck);
      ui::script_save_file(path("saved.mop"));
      (d.*save)();
      d.Close();
      vextal::test::MopacRun mopac("saveas");
      // The file is read back in binary, so MOPAC gets the very line ends the save wrote.
      const std::string out = mopac.run(name, slurp(path("saved.mop")));
      ASSERT_NE(out.find("JOB ENDED NORMALLY"), std::string::npos) << out;
      EXPECT_NEAR(final_heat(out), heat, 0.01);
      // The main deck must stay as the cleanup wrote it, since the next round opens the dialog on
      // it again and expects the 2005 form.
      EXPECT_EQ(w->TextField().Text(), deck);
    }
  }
}

}  // namespace
}  // namespace vextal::app
