// Shortcuts: routed by the layer to the frontmost window after a fresh enabling pass, taken
// away from a focused text field when a handler exists, left to the widget otherwise.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextEdit>

#include "menu_fixture.h"
#include "support/ui_scripts.h"

namespace vextal::ui::test {
namespace {

// What happened shows in the handlers and the widgets: Qt reports a key event as handled
// whether or not a widget used it.
void press(QWidget* target, Qt::Key key, Qt::KeyboardModifiers mods, const QString& text = {}) {
  QKeyEvent e(QEvent::KeyPress, key, mods, text);
  QCoreApplication::sendEvent(target, &e);
}

struct Shortcuts : ::testing::Test {
  MenuBar bar;
  MenuItem* cut;
  std::map<std::string, int> runs;
  bool selected = false;
  std::unique_ptr<MenuWindow> main;
  QLineEdit* field = nullptr;

  Shortcuts() {
    MenuItem& edit = add(bar, "UntitledMenu89", "Edit");
    cut = &add(edit, "EditCut", "Cut");
    cut->setKeyboardShortcut("Cmd+X");
    cut->setAutoEnable(false);
    add(edit, "EditCopy", "Copy").setKeyboardShortcut("Cmd+C");
    add(edit, "select_all_atoms", "Select All").setKeyboardShortcut("Cmd+A");
    add(edit, "EditClear", "Clear").setKeyboardShortcut("Cmd+K");  // no handler anywhere
    MenuItem& file = add(bar, "UntitledMenu97", "File");
    file.Append(std::make_unique<MenuItem>("FileQuit", "Quit", kNoIndex, MenuItem::Kind::Quit))
        .setKeyboardShortcut("Cmd+Q");
    bar.resetEnabling();

    main = std::make_unique<MenuWindow>("main", &bar, [this](MenuHandlers& h) {
      for (const char* name : {"EditCut", "EditCopy", "select_all_atoms", "FileQuit"}) {
        h.add(name, [this, name] {
          ++runs[name];
          return false;
        });
      }
    });
    main->on_enable = [this] {
      if (selected) cut->Enable();
    };
    field = new QLineEdit(main->content());
    field->setText("abc");
    field->selectAll();
    field->setFocus();
  }
};

TEST_F(Shortcuts, AMenuKeyInATextFieldRunsTheHandlerOnce) {
  selected = true;
  press(field, Qt::Key_X, Qt::ControlModifier, "\x18");
  EXPECT_EQ(runs["EditCut"], 1);
  EXPECT_EQ(field->text(), "abc");  // the handler decides; the field did not cut as well

  // Cmd+A goes to the program's Select All, also from a text area.
  auto* area = new QTextEdit(main->content());
  area->setPlainText("deck");
  press(area, Qt::Key_A, Qt::ControlModifier, "\x01");
  EXPECT_EQ(runs["select_all_atoms"], 1);
  EXPECT_FALSE(area->textCursor().hasSelection());
  EXPECT_TRUE(vextal::test::messages().empty());
}

TEST_F(Shortcuts, TheKeyIsMatchedAfterAFreshPass) {
  // The last pass left Cut disabled, in the model and in Qt ...
  bar.runEnablingPass();
  ASSERT_FALSE(qt_action(qt_menu(*main, 0), 0)->isEnabled());
  // ... but the pass run for the key enables it, so the key reaches the handler.
  selected = true;
  const int passes = main->passes;
  press(field, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(runs["EditCut"], 1);
  EXPECT_EQ(main->passes, passes + 1);

  // The other way round: disabled by the key's pass, the item does not run and the field gets
  // its standard key.
  selected = false;
  field->selectAll();
  press(field, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(runs["EditCut"], 1);
  EXPECT_EQ(field->text(), "");
}

TEST_F(Shortcuts, KeysNoItemTakesGoOnToTheWidget) {
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    const char* text;
    const char* expect;  // the field's text afterwards, from "abc" all selected
  };
  const Case cases[] = {
      {Qt::Key_Q, Qt::NoModifier, "q", "q"},                            // typing is typing
      {Qt::Key_X, Qt::ShiftModifier, "X", "X"},                         // no Command
      {Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier, "", "abc"},  // not "Cmd+X"
      {Qt::Key_K, Qt::ControlModifier, "", "abc"},                      // an item, but no handler
      {Qt::Key_F5, Qt::NoModifier, "", "abc"},                          // climbs to the parents
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    field->setText("abc");
    field->selectAll();
    const int passes = main->passes;
    press(field, c.key, c.mods, c.text);
    EXPECT_EQ(field->text(), c.expect);
    EXPECT_EQ(main->passes, passes + 1);  // one pass per key press, however far it climbs
  }
  for (const auto& [name, n] : runs) EXPECT_EQ(n, 0) << name;
}

TEST_F(Shortcuts, TheShortcutOverrideIsClaimedForMenuKeysOnly) {
  QKeyEvent copy(QEvent::ShortcutOverride, Qt::Key_C, Qt::ControlModifier);
  copy.ignore();
  QCoreApplication::sendEvent(field, &copy);
  EXPECT_TRUE(copy.isAccepted());
  EXPECT_EQ(runs["EditCopy"], 0);  // the handler runs on the key press only

  // No item, or an item no handler serves: the key stays free for Qt's own shortcuts.
  for (Qt::Key key : {Qt::Key_J, Qt::Key_K}) {
    QKeyEvent other(QEvent::ShortcutOverride, key, Qt::ControlModifier);
    other.ignore();
    QCoreApplication::sendEvent(field, &other);
    EXPECT_FALSE(other.isAccepted()) << key;
  }
}

TEST_F(Shortcuts, ADialogInFrontKeepsItsOwnTextKeys) {
  MenuWindow dialog("dialog");
  auto* own = new QLineEdit(dialog.content());
  own->setText("dialog text");
  own->selectAll();
  selected = true;
  press(own, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(own->text(), "");
  EXPECT_EQ(runs["EditCut"], 0);

  // Keys to widgets outside the program's windows are not looked at.
  QLineEdit loose;
  loose.setText("free");
  loose.selectAll();
  const int passes = dialog.passes;
  press(&loose, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(loose.text(), "");
  EXPECT_EQ(dialog.passes, passes);
}

TEST_F(Shortcuts, TheQuitKeyGoesToAQuitHandler) {
  press(field, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(runs["FileQuit"], 1);
}

}  // namespace
}  // namespace vextal::ui::test
