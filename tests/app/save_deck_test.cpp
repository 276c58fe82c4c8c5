// Saving the deck: File > Save, the save-changes question of both close paths (a real dialog
// shown modally, answered by scripted button presses), and MOPAC as the judge of a saved deck.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/globals_access.h"
#include "app/lifecycle_close.h"
#include "app/menu_accessors.h"
#include "app/menu_bar.h"
#include "base/convert.h"
#include "core/deck_cleanup_outcome.h"
#include "core/globals.h"
#include "dialogs/SaveChanges.h"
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
using dialogs::SaveChanges;
using test::TestWindow;
using vextal::test::messages;

using SaveTest = vextal::test::ScratchFolderTest;
using vextal::test::slurp;

// The next modal window is the save-changes dialog, answered by pressing the button captioned
// `caption`, or left by closing it when caption is empty.
void answer_save_changes(const std::string& caption) {
  ui::script_modal([caption](ui::Window& win) {
    auto& d = dynamic_cast<SaveChanges&>(win);
    for (ui::PushButton* b : {&d.PushButton1(), &d.PushButton2(), &d.PushButton3()})
      if (b->Caption() == caption) return b->Push();
    d.Hide();
  });
}

void press_key(SaveChanges& d, Qt::Key key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(d.content(), &press);
}

TEST(SaveChangesDialog, LaidOutAsItsRecordsSay) {
  SaveChanges& d = SaveChanges::instance();
  EXPECT_EQ(d.Title(), "Save Results");
  EXPECT_EQ(d.Width(), 344);
  EXPECT_EQ(d.Height(), 145);
  EXPECT_FALSE(d.Resizeable());
  EXPECT_EQ(d.ButtonPressed, "");
  struct Expect {
    ui::PushButton& button;
    int64_t left, top, width;
    const char* caption;
    bool is_default, is_cancel;
  };
  for (const Expect& e : {Expect{d.PushButton1(), 272, 113, 60, "Save", true, false},
                          Expect{d.PushButton2(), 191, 114, 60, "Cancel", false, true},
                          Expect{d.PushButton3(), 13, 114, 78, "Don't Save", false, true}}) {
    SCOPED_TRACE(e.caption);
    EXPECT_EQ(e.button.Caption(), e.caption);
    EXPECT_EQ(e.button.Left(), e.left);
    EXPECT_EQ(e.button.Top(), e.top);
    EXPECT_EQ(e.button.Width(), e.width);
    EXPECT_EQ(e.button.Height(), 20);
    EXPECT_EQ(e.button.Default(), e.is_default);
    EXPECT_EQ(e.button.Cancel(), e.is_cancel);
  }
  EXPECT_EQ(d.StaticText1().Text(), "Save changes before closing?");
  EXPECT_EQ(d.StaticText1().Left(), 72);
  EXPECT_TRUE(d.StaticText1().Multiline());
  EXPECT_EQ(d.Canvas1().Left(), 13);
  EXPECT_EQ(d.Canvas1().Width(), 47);
  EXPECT_FALSE(d.Canvas1().AcceptFocus());
  // The caution sign is painted at the canvas's corner.
  d.Canvas1().Refresh();
  EXPECT_NE(d.Canvas1().picture().Pixel(16, 20), base::Color(0xFFFFFF));
  d.Close();
}

TEST(SaveChangesDialog, ReturnPressesSaveAndEscapeOnlyCancel) {
  {
    SaveChanges& d = SaveChanges::instance();
    d.Show();
    press_key(d, Qt::Key_Return);
    EXPECT_EQ(d.ButtonPressed, "Save");
    EXPECT_FALSE(d.Visible());
    d.Show();
    press_key(d, Qt::Key_Escape);
    // Both Cancel and Don't Save carry the Cancel setting: the key must not discard the edits.
    EXPECT_EQ(d.ButtonPressed, "Cancel");
    EXPECT_FALSE(d.Visible());
    EXPECT_FALSE(d.closed());
    d.PushButton3().Push();
    EXPECT_EQ(d.ButtonPressed, "Don't Save");
    d.Close();
  }
}

TEST(SaveChangesDialog, KeptAfterCancelAndBuiltAnewAfterAnyOtherAnswer) {
  answer_save_changes("Cancel");
  EXPECT_EQ(dialogs::ask_save_changes(), "Cancel");
  SaveChanges* kept = &SaveChanges::instance();
  EXPECT_EQ(kept->ButtonPressed, "Cancel");

  // The next question shows the same dialog; leaving it without a press keeps "Cancel".
  answer_save_changes("");
  EXPECT_EQ(dialogs::ask_save_changes(), "Cancel");
  EXPECT_EQ(&SaveChanges::instance(), kept);

  answer_save_changes("Don't Save");
  EXPECT_EQ(dialogs::ask_save_changes(), "Don't Save");
  EXPECT_TRUE(kept->closed());
  // A new dialog: a showing left without a press answers empty, which the close paths take as
  // Cancel.
  answer_save_changes("");
  EXPECT_EQ(dialogs::ask_save_changes(), "");
  EXPECT_EQ(save_answer(""), SaveAnswer::Cancel);
}

// How often the close paths asked for a file to save into.
size_t save_dialogs() {
  size_t n = 0;
  for (const ui::DialogRequest& r : ui::dialog_requests())
    if (r.kind == ui::DialogKind::SaveFile) ++n;
  return n;
}

TEST_F(SaveTest, QuitAndCloseAskWithTheDialog) {
  {
    TestWindow w;
    w->TextField().setText("pasted deck");
    w->state().TextHasChanged = true;
    ui::clear_dialog_scripts();
    answer_save_changes("Cancel");
    EXPECT_TRUE(w->FileQuit_Action());
    EXPECT_FALSE(w->closed());
    EXPECT_EQ(save_dialogs(), 0u);
    EXPECT_EQ(w->TextField().Text(), "pasted deck");

    // Esc in the dialog is Cancel too.
    ui::script_modal(
        [](ui::Window& d) { press_key(dynamic_cast<SaveChanges&>(d), Qt::Key_Escape); });
    EXPECT_TRUE(w->FileClose_Action());
    EXPECT_EQ(w->TextField().Text(), "pasted deck");

    // Save with its dialog cancelled keeps everything.
    ui::clear_dialog_scripts();
    answer_save_changes("Save");
    ui::script_save_file(std::nullopt);
    EXPECT_TRUE(w->FileClose_Action());
    EXPECT_EQ(save_dialogs(), 1u);
    EXPECT_EQ(w->TextField().Text(), "pasted deck");
    EXPECT_TRUE(w->state().TextHasChanged);

    // Save to a file: written, then the close goes on.
    ui::clear_dialog_scripts();
    answer_save_changes("Save");
    ui::script_save_file(path("closing.mop"));
    EXPECT_FALSE(w->FileClose_Action());
    EXPECT_EQ(ui::dialog_requests().back().proposed_name, w->Title());
    EXPECT_EQ(slurp(path("closing.mop")), "pasted deck\n");
    EXPECT_EQ(w->Document.Name(), "closing.mop");
    EXPECT_FALSE(w->state().TextHasChanged);
  }
  ui::clear_dialog_scripts();
  MainWindow& w = ui::make_window<MainWindow>();
  w.TextField().setText("pasted deck");
  w.state().TextHasChanged = true;
  answer_save_changes("Don't Save");
  EXPECT_TRUE(w.Close());
  EXPECT_EQ(save_dialogs(), 0u);
  EXPECT_TRUE(messages().empty());
}

TEST_F(SaveTest, FileSaveWritesTheTextWithOneLineEndOfItsOwnKind) {
  struct Case {
    const char* text;
    const char* file;
  };
  const Case cases[] = {
      {"a\r\nb\rc\nd", "a\r\nb\rc\nd\r\n"},  // mixed: the kind the text uses most
      {"a\r\nb", "a\r\nb\r\n"},
      {"a\rb", "a\rb\r"},
      {"one line", "one line\n"},
      {"ends\r\n", "ends\r\n"},  // never a second line end
      {"ends\r", "ends\r"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::string(c.text)));
    TestWindow w;
    w->TextField().setText(c.text);
    w->state().TextHasChanged = true;
    ui::script_save_file(path("deck.mop"));
    EXPECT_FALSE(w->FileSave_Action());
    EXPECT_EQ(slurp(path("deck.mop")), c.file);
    EXPECT_FALSE(w->state().TextHasChanged);
    EXPECT_EQ(w->Document.AbsolutePath(), fs::absolute(path("deck.mop")).string());
  }
  EXPECT_TRUE(messages().empty());
}

TEST_F(SaveTest, FileSaveEndsRenumberModeAndProposesTheMoleculesName) {
  TestWindow w;
  MainWindow& m = *w;
  m.renumber_n1_via_mouse().setChecked(true);
  m.state().Qselectbymouse = true;
  m.state().savewindowname = "water.mop";
  m.setTitle("Click on atom to renumber");  // a prompt left in the title
  m.TextField().setText("deck");
  m.state().TextHasChanged = true;
  ui::clear_dialog_scripts();
  ui::script_save_file(std::nullopt);
  // Through the shared menu bar, as the user chooses it.
  Menu().choose(*Menu().find("FileSave"));
  EXPECT_FALSE(m.renumber_n1_via_mouse().Checked());
  EXPECT_EQ(m.renumber_n1_via_mouse().Text(), core::kRenumberModeCaption);
  EXPECT_FALSE(m.state().Qselectbymouse);
  EXPECT_EQ(m.Title(), "water.mop");
  ASSERT_EQ(ui::dialog_requests().size(), 1u);
  EXPECT_EQ(ui::dialog_requests()[0].filter, "text");
  EXPECT_EQ(ui::dialog_requests()[0].proposed_name, "water.mop");
  // Cancelled: nothing written, the edits still unsaved.
  EXPECT_TRUE(m.state().TextHasChanged);
  EXPECT_FALSE(m.Document.valid());

  // A new document has no name: its title stays and is proposed.
  m.state().savewindowname = "";
  m.setTitle("Untitled");
  ui::clear_dialog_scripts();
  ui::script_save_file(path("named.mop"));
  EXPECT_FALSE(m.FileSave_Action());
  EXPECT_EQ(m.Title(), "Untitled");
  EXPECT_EQ(ui::dialog_requests()[0].proposed_name, "Untitled");
  // Saving under another name renames nothing.
  EXPECT_EQ(m.state().savewindowname, "");
  EXPECT_TRUE(messages().empty());
}

TEST_F(SaveTest, AFailedWriteKeepsTheOldFileAndTheChangedFlag) {
  std::ofstream(path("old.mop"), std::ios::binary) << "old text\n";
  TestWindow w;
  w->TextField().setText("new text");
  w->state().TextHasChanged = true;
  // A file where the folder should be: nothing can be made there.
  ui::script_save_file(path("old.mop") + "/deck.mop");
  EXPECT_FALSE(w->FileSave_Action());
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], "The file \"deck.mop\" could not be written.");
  EXPECT_EQ(slurp(path("old.mop")), "old text\n");
  EXPECT_TRUE(w->state().TextHasChanged);
  EXPECT_FALSE(w->Document.valid());

  // Save in the close question with a failed write keeps the window open.
  vextal::test::clear_messages();
  answer_save_changes("Save");
  ui::script_save_file(path("old.mop") + "/deck.mop");
  EXPECT_TRUE(w->FileClose_Action());
  EXPECT_EQ(w->TextField().Text(), "new text");
  EXPECT_EQ(messages().size(), 1u);
}

TEST_F(SaveTest, SavedDecksReadBackWithTheirAtomsFlagsAndCoordinates) {
  for (const char* name : {"benzene_cart", "dvb_cart", "water_zmat"}) {
    SCOPED_TRACE(name);
    struct Atom {
      std::string symbol;
      double x, y, z;
      int64_t fx, fy, fz;
    };
    std::vector<Atom> atoms;
    std::string saved;
    {
      TestWindow w;
      test::set_drawing_defaults(*w);
      w->TextField().setText(vextal::test::read_data(std::string("mopac/") + name + ".mop"));
      w->cleanup_input_file(0);
      const core::Globals& g = globals();
      for (int64_t i = 1; i <= g.natoms; ++i)
        atoms.push_back({g.atom[i], g.x[i], g.y[i], g.z[i], g.oppx[i], g.oppy[i], g.oppz[i]});
      w->state().TextHasChanged = true;
      ui::script_save_file(path(std::string(name) + ".mop"));
      w->FileSave_Action();
      saved = slurp(path(std::string(name) + ".mop"));
      EXPECT_EQ(saved, deck_text_to_save(w->TextField().Text(), "\n"));
    }
    TestWindow back;
    test::set_drawing_defaults(*back);
    back->TextField().setText(saved);
    back->cleanup_input_file(0);
    const core::Globals& g = globals();
    ASSERT_EQ(g.natoms, static_cast<int64_t>(atoms.size()));
    for (int64_t i = 1; i <= g.natoms; ++i) {
      const Atom& a = atoms[static_cast<size_t>(i - 1)];
      EXPECT_EQ(g.atom[i], a.symbol);
      EXPECT_NEAR(g.x[i], a.x, 1e-8);
      EXPECT_NEAR(g.y[i], a.y, 1e-8);
      EXPECT_NEAR(g.z[i], a.z, 1e-8);
      EXPECT_EQ(g.oppx[i], a.fx);
      EXPECT_EQ(g.oppy[i], a.fy);
      EXPECT_EQ(g.oppz[i], a.fz);
    }
  }
}

TEST_F(SaveTest, SavedDeckReadsBackAndRunsInMopac) {
  TestWindow w;
  test::set_drawing_defaults(*w);
  w->TextField().setText(vextal::test::read_data("mopac/dvb_cart.mop"));
  w->cleanup_input_file(0);
  Menu().choose(menu_item("update_for_mopac_2005"));
  const core::Globals& g = globals();
  const int64_t natoms = g.natoms;
  ASSERT_GT(natoms, 0);
  std::vector<double> x, y, z;
  for (int64_t i = 1; i <= natoms; ++i) {
    x.push_back(g.x[i]);
    y.push_back(g.y[i]);
    z.push_back(g.z[i]);
  }
  const std::string deck = w->TextField().Text();
  w->state().TextHasChanged = true;
  ui::script_save_file(path("dvb.mop"));
  w->FileSave_Action();
  const std::string saved = slurp(path("dvb.mop"));
  EXPECT_EQ(saved.substr(0, deck.size()), deck);

  // Read back through the cleanup: the same atoms and coordinates.
  TestWindow back;
  test::set_drawing_defaults(*back);
  back->TextField().setText(saved);
  back->cleanup_input_file(0);
  ASSERT_EQ(g.natoms, natoms);
  for (int64_t i = 1; i <= natoms; ++i) {
    EXPECT_NEAR(g.x[i], x[static_cast<size_t>(i - 1)], 1e-8);
    EXPECT_NEAR(g.y[i], y[static_cast<size_t>(i - 1)], 1e-8);
    EXPECT_NEAR(g.z[i], z[static_cast<size_t>(i - 1)], 1e-8);
  }

  if (!vextal::test::mopac_installed()) GTEST_SKIP() << vextal::test::kMopacMissing;
  vextal::test::MopacRun mopac("save_deck");
  const std::string out = mopac.run("dvb", saved);
  ASSERT_NE(out.find("JOB ENDED NORMALLY"), std::string::npos) << out;
  const auto heat = [](const std::string& text) -> double {
    const size_t at = text.find("FINAL HEAT OF FORMATION");
    if (at == std::string::npos) return NAN;
    return base::val(text.substr(text.find('=', at) + 1));
  };
  EXPECT_NEAR(heat(out), heat(vextal::test::read_data("mopac/dvb_cart.out")), 0.01);
}

}  // namespace
}  // namespace vextal::app
