// Desktop conventions in the real window: the menu titles open from the keyboard with letters
// of their own, and Ctrl+A where the user types selects the typed text, not the atoms.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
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
    const QKeySequence key = QKeySequence::mnemonic(a->text());
    EXPECT_FALSE(key.isEmpty()) << a->text().toStdString();
    if (!key.isEmpty()) {
      EXPECT_TRUE(keys.insert(key.toString()).second) << a->text().toStdString();
    }
  }
  EXPECT_GE(titles, 8);
}

TEST(DesktopKeys, CtrlAInATextFieldSelectsItsText) {
  test::TestWindow w;
  test::set_drawing_defaults(*w);
  w->TextField().setText(vextal::test::read_data("mopac/water_zmat.mop"));
  w->cleanup_input_file(0);
  ASSERT_EQ(globals().natoms, 3);
  w->Show();
  QWidget* field = w->n1_input().widget();
  QApplication::setActiveWindow(field->window());
  field->setFocus();
  ASSERT_TRUE(w->n1_input().HasFocus());
  w->n1_input().setText("12");
  QKeyEvent down(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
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

}  // namespace
}  // namespace vextal::app
