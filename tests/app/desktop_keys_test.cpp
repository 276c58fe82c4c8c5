// Desktop conventions in the real window: the menu titles open from the keyboard with letters
// of their own, and Ctrl+A where the user types selects the typed text, not the atoms.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "app/menu_bar.h"
#include "core/globals.h"
#include "mainwindow_support.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/controls_text.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

// Checks keyboard and dialog behaviour on the Qt widgets beneath the window's own controls. Key
// tests make the window active, focus a field and send a key event straight to it, then look at
// the field, the menu bar or the atom selection. The other tests set window state or script the
// file dialogs, choose menu commands, and read back the enabled marks or the recorded dialog
// requests. For scripted dialogs the answer has to be queued before the command that opens the
// dialog.
TEST(DesktopKeys, EveryMenuTitleHasAnAltLetterOfItsOwn) {
  test::TestWindow w;
  auto* frame = qobject_cast<QMainWindow*>(w->frame());
  ASSERT_NE(frame, nullptr);
  auto* bar = qobject_cast<QMenuBar*>(frame->menuWidget());
  ASSERT_NE(bar, nullptr);
  std::set<QString> keys;
  int titles = 0;
  for (QAction* a : bar->actions()) {
    if (a->text().trimmed().isEmpty()) continue;
    ++titles;
    // Qt takes the letter after an ampersand: a title "&File" gives Alt+F, and one without an
    // ampersand gives an empty sequence.
    const QKeySequence key = QKeySequence::mnemonic(a->text());
    EXPECT_FALSE(key.isEmpty()) << a->text().toStdString();
    // An empty sequence is left out of the set, so two titles without a letter are not also
    // reported as duplicates.
    if (!key.isEmpty()) {
      EXPECT_TRUE(keys.insert(key.toString()).second) << a->text().toStdString();
    }
  }
  // Guards against a bar with few or no titles, for which the loop would pass without checking
  // much.
  EXPECT_GE(titles, 8);
}

TEST(DesktopKeys, CtrlAInATextFieldSelectsItsText) {
  test::TestWindow w;
  test::set_drawing_defaults(*w);
  w->TextField().setText(vextal::test::read_data("mopac/water_zmat.mop"));
  w->cleanup_input_file(0);
  // Atoms must be present, or the checks that none became selected would prove nothing.
  ASSERT_EQ(globals().natoms, 3);
  w->Show();
  QWidget* field = w->n1_input().widget();
  // Qt gives keyboard focus only to a widget in the active window, so this has to come before
  // setFocus.
  QApplication::setActiveWindow(field->window());
  field->setFocus();
  ASSERT_TRUE(w->n1_input().HasFocus());
  w->n1_input().setText("12");
  QKeyEvent down(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
  // sendEvent handles the key before it returns and does not take ownership, so an event on the
  // stack is fine.
  QApplication::sendEvent(field, &down);
  EXPECT_EQ(qobject_cast<QLineEdit*>(field)->selectedText(), "12");
  EXPECT_FALSE(globals().Qselected);
  for (int64_t i = 1; i <= 3; ++i) EXPECT_FALSE(globals().selected[i]);
}

TEST(DesktopKeys, ItemsThatCannotWorkAreGrey) {
  test::TestWindow w;
  test::set_drawing_defaults(*w);
  w->TextField().setText(vextal::test::read_data("mopac/water_zmat.mop"));
  w->cleanup_input_file(0);
  // Enabled marks are brought up to date by this pass, so it is run again after the flags change
  // below.
  Menu().runEnablingPass();
  // No job followed, no modes read.
  EXPECT_FALSE(menu_item("open_gaussian_output", 4).Enabled());
  EXPECT_TRUE(menu_item("open_gaussian_output", 0).Enabled());
  for (const char* name : {"reverse_phase_gaussian_modes", "mode_to_coordinates", "bigger_arrow_heads"})
    EXPECT_FALSE(menu_item(name).Enabled()) << name;
  w->state().Qmonitor_gaussian = true;
  w->state().Qgaussian_modes = true;
  Menu().runEnablingPass();
  EXPECT_TRUE(menu_item("open_gaussian_output", 4).Enabled());
  for (const char* name : {"reverse_phase_gaussian_modes", "mode_to_coordinates", "bigger_arrow_heads"})
    EXPECT_TRUE(menu_item(name).Enabled()) << name;
  w->state().Qmonitor_gaussian = false;
  w->state().Qgaussian_modes = false;
}

TEST(DesktopKeys, F10OpensTheMenuBarFromAField) {
  test::TestWindow w;
  w->Show();
  QWidget* field = w->n1_input().widget();
  QApplication::setActiveWindow(field->window());
  field->setFocus();
  auto* bar = qobject_cast<QMenuBar*>(qobject_cast<QMainWindow*>(w->frame())->menuWidget());
  ASSERT_NE(bar, nullptr);
  // With no title active beforehand, the one found afterwards must come from the key.
  ASSERT_EQ(bar->activeAction(), nullptr);
  QKeyEvent down(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
  QApplication::sendEvent(field, &down);
  ASSERT_NE(bar->activeAction(), nullptr);
  EXPECT_EQ(bar->activeAction(), bar->actions().front());
  ASSERT_NE(bar->activeAction()->menu(), nullptr);
  EXPECT_TRUE(bar->activeAction()->menu()->isVisible());
  // Closes the popup so that it does not stay open while the window is torn down.
  bar->activeAction()->menu()->hide();
}

// File dialogs start in the folder of the file the window holds, else where the last one
// ended; Save proposes the opened file's own folder.
TEST(DesktopKeys, FileDialogsStartInTheCurrentFilesFolder) {
  namespace fs = std::filesystem;
  test::TestWindow w;
  test::set_drawing_defaults(*w);
  w->Show();
  const std::string mopac = fs::path(vextal::test::data_path("mopac/water_zmat.mop")).parent_path().string();
  const std::string pdb = fs::path(vextal::test::data_path("pdb/acrolein.pdb")).parent_path().string();
  // Starts the request list empty, so index 1 below is the second dialog of this test.
  ui::clear_dialog_scripts();
  ui::script_open_file(vextal::test::data_path("mopac/water_zmat.mop"));
  Menu().choose(menu_item("FileOpen"));
  ASSERT_EQ(globals().natoms, 3);
  // An empty answer cancels the dialog. Its starting folder is still recorded, and the loaded
  // molecule stays in place.
  ui::script_open_file(std::nullopt);
  Menu().choose(*Menu().find("open_molecule_pdb_file", 0));
  ASSERT_EQ(ui::dialog_requests().size(), 2u);
  EXPECT_EQ(ui::dialog_requests()[1].folder, mopac);

  // Opening a file from another folder moves the window's own folder, which the Save request then
  // has to follow.
  ui::script_open_file(vextal::test::data_path("pdb/acrolein.pdb"));
  Menu().choose(*Menu().find("open_molecule_pdb_file", 0));
  ui::script_save_file(std::nullopt);
  w->state().TextHasChanged = true;
  Menu().choose(menu_item("FileSave"));
  ASSERT_EQ(ui::dialog_requests().back().kind, ui::DialogKind::SaveFile);
  EXPECT_EQ(ui::dialog_requests().back().folder, pdb);

  // A window with no file of its own starts where the last dialog ended.
  test::TestWindow second;
  second->Show();
  // The menu bar is shared, so the second window is made active before a command is chosen.
  QApplication::setActiveWindow(second->frame());
  ui::script_open_file(std::nullopt);
  Menu().choose(menu_item("FileOpen"));
  EXPECT_EQ(ui::dialog_requests().back().folder, pdb);
  w->state().TextHasChanged = false;
}

}  // namespace
}  // namespace vextal::app
