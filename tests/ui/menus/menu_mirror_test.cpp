// The Qt mirrors: every window shows the one model, captions show "&" literally, no item takes
// a platform role, shortcuts show in the menus, run-time items appear everywhere.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeySequence>

#include "menu_fixture.h"
#include "support/ui_scripts.h"

namespace vextal::ui::test {
namespace {

// Builds a MenuBar model, shows it in one or more windows, and reads the resulting QMenu and
// QAction objects back by position. Changes go in through the model, and the tests expect them in
// the mirror of each window attached to it. Positions in Qt match those in the model, so an index
// serves for both. Windows are declared after their bar and so are destroyed before it, except in
// the last test, which reverses that order on purpose.
QString tr8(const char* s) { return QString::fromUtf8(s); }

// The pointers refer to items owned by the bar and are valid only while it lives. Tests rely on
// the order built here: File is at top-level position 1 and Font at 2. Within File, Open is 0,
// High resolution 1 and the separator 2.
struct Bar {
  MenuBar bar;
  MenuItem* blank;
  MenuItem* file;
  MenuItem* open;
  MenuItem* mark;
  MenuItem* font;
  Bar() {
    blank = &add(bar, "UntitledMenu108", "");
    file = &add(bar, "UntitledMenu97", "File");
    open = &add(*file, "FileOpen", "Open...");
    // With a shortcut set, the action's text is the caption, a tab and the shortcut, which is why
    // tests cut this item's text at the tab.
    open->setKeyboardShortcut("Cmd+O");
    mark = &add(*file, "high_resolution", "High resolution");
    add(*file, "UntitledMenu98", "-");
    font = &add(bar, "FontMenu", "Font");
    add(*font, "fontfontname", "Courier", 0);
    add(*font, "UntitledMenu130", "");
  }
};

TEST(MenuMirror, TwoWindowsShowTheOneModel) {
  Bar b;
  MenuWindow one("one", &b.bar);
  MenuWindow two("two", &b.bar);
  for (const Window* w : {static_cast<Window*>(&one), static_cast<Window*>(&two)}) {
    ASSERT_NE(qt_bar(*w), nullptr);
    EXPECT_EQ(qt_bar(*w)->actions().size(), 3);
    // The model's caption is plain "File"; the mirror adds the "&" that gives the title its
    // keyboard letter.
    EXPECT_EQ(qt_menu(*w, 1)->title(), "&File");
    EXPECT_EQ(qt_menu(*w, 1)->actions().size(), 3);
    EXPECT_TRUE(qt_action(qt_menu(*w, 1), 2)->isSeparator());
    // A separator's "-" is its kind, not a caption to draw beside the line.
    EXPECT_TRUE(qt_action(qt_menu(*w, 1), 2)->text().isEmpty());
  }
  // Changes made once, through the model, show in both windows.
  b.open->setText("Open file...");
  b.mark->setChecked(true);
  b.open->setEnabled(false);
  b.mark->setVisible(false);
  for (const Window* w : {static_cast<Window*>(&one), static_cast<Window*>(&two)}) {
    QAction* open = qt_action(qt_menu(*w, 1), 0);
    QAction* mark = qt_action(qt_menu(*w, 1), 1);
    EXPECT_EQ(open->text().section('\t', 0, 0), "Open file...");
    EXPECT_FALSE(open->isEnabled());
    // Qt ignores a check on an action that is not checkable, so the mirror has to set both.
    EXPECT_TRUE(mark->isCheckable());
    EXPECT_TRUE(mark->isChecked());
    EXPECT_FALSE(mark->isVisible());
  }
  b.mark->setChecked(false);
  EXPECT_FALSE(qt_action(qt_menu(two, 1), 1)->isChecked());
}

// Qt reads a single "&" as the mark of a keyboard letter and draws "&&" as one "&". The mirror
// therefore doubles each one, turning "Arg && Lys" into "Arg &&&& Lys", while the model keeps the
// text as it was given.
TEST(MenuMirror, CaptionsShowAmpersandsLiterallyAndReadBackExactly) {
  MenuBar bar;
  MenuItem& menu = add(bar, "UntitledMenu73", "Convert ");
  struct Case {
    const char* text;
    const char* shown;
  };
  const Case cases[] = {
      {"Update & CleanUp", "Update && CleanUp"},
      {"Include Arg && Lys (<8 A)", "Include Arg &&&& Lys (<8 A)"},
      {"&", "&&"},
      {"", ""},
      {"trailing  ", "trailing  "},
      {"size=12", "size=12"},
  };
  // The items all share one name, so they are told apart by position here.
  for (const Case& c : cases) add(menu, "item", c.text);
  MenuWindow w("w", &bar);
  EXPECT_EQ(qt_menu(w, 0)->title(), "&Convert ");
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    SCOPED_TRACE(cases[i].text);
    QAction* a = qt_action(qt_menu(w, 0), i);
    EXPECT_EQ(a->text(), tr8(cases[i].shown));
    EXPECT_TRUE(QKeySequence::mnemonic(a->text()).isEmpty());
    EXPECT_EQ(menu.Item(i).Text(), cases[i].text);
  }
  // A caption changed later is escaped the same way.
  menu.Item(0).setText("A & B");
  EXPECT_EQ(qt_action(qt_menu(w, 0), 0)->text(), "A && B");
}

// A title takes its first letter that no earlier title has taken. File takes F, so Font falls back
// to o and Fit to i; Draw/Select takes D, so Draw gets r. "F&E" finds both F and E gone and is
// left without a letter, its own "&" merely doubled.
TEST(MenuMirror, TitlesOpenFromTheKeyboardWithLettersOfTheirOwn) {
  MenuBar bar;
  const struct {
    const char* text;
    const char* shown;
  } titles[] = {{"File", "&File"},     {"Font", "F&ont"},         {"Edit", "&Edit"},
                {"F&E", "F&&E"},      {"Fit", "F&it"},           {"", ""},
                {"Draw/Select", "&Draw/Select"}, {"Draw", "D&raw"}};
  for (const auto& t : titles) add(add(bar, "title", t.text), "item", "x");
  MenuWindow w("w", &bar);
  for (int i = 0; i < static_cast<int>(std::size(titles)); ++i) {
    SCOPED_TRACE(titles[i].text);
    EXPECT_EQ(qt_menu(w, i)->title(), tr8(titles[i].shown));
    EXPECT_EQ(bar.Item(i).Text(), titles[i].text);
  }
  // Items below the titles stay without one.
  EXPECT_EQ(qt_action(qt_menu(w, 0), 0)->text(), "x");
}

TEST(MenuMirror, EmptyTopLevelMenusKeepAPlaceInTheBar) {
  Bar b;
  add(b.bar, "UntitledMenu1", "");
  MenuWindow w("w", &b.bar);
  // Lets Qt lay out the menu bar before its geometry is read.
  QApplication::processEvents();
  QMenuBar* qbar = qt_bar(w);
  ASSERT_EQ(qbar->actions().size(), 4);
  // These are the two menus without children, the fixture's first and the one just added. Dropping
  // either from the bar would break the match between Qt positions and model positions.
  for (int i : {0, 3}) {
    QAction* title = qbar->actions()[i];
    EXPECT_TRUE(title->isVisible());
    EXPECT_TRUE(title->menu() != nullptr);
    EXPECT_GT(qbar->actionGeometry(title).width(), 0);
  }
}

// On macOS, Qt can move an item into the application menu because of its caption, such as "About"
// or "Preferences". An explicit NoRole prevents that. Items 0 and 4 have the same caption and
// differ in role, so the item's kind decides and not its text.
TEST(MenuMirror, OnlyQuitAndApplicationItemsTakeAPlatformRole) {
  MenuBar bar;
  MenuItem& help = add(bar, "UntitledMenu0", "Help");
  add(help, "Aboutthisprogram", "About This Program", 1);
  add(help, "open_preferences_window", "Preferences...");
  add(help, "copy", "Copy");
  help.Append(std::make_unique<MenuItem>("FileQuit", "Quit", kNoIndex, MenuItem::Kind::Quit));
  help.Append(
      std::make_unique<MenuItem>("AboutThisProgram", "About This Program", 0, MenuItem::Kind::App));
  MenuWindow w("w", &bar);
  QMenu* menu = qt_menu(w, 0);
  EXPECT_EQ(menu->menuAction()->menuRole(), QAction::NoRole);
  EXPECT_EQ(qt_action(menu, 0)->menuRole(), QAction::NoRole);
  EXPECT_EQ(qt_action(menu, 1)->menuRole(), QAction::NoRole);
  EXPECT_EQ(qt_action(menu, 2)->menuRole(), QAction::NoRole);
  EXPECT_EQ(qt_action(menu, 3)->menuRole(), QAction::QuitRole);
  EXPECT_EQ(qt_action(menu, 4)->menuRole(), QAction::ApplicationSpecificRole);
}

TEST(MenuMirror, ShortcutsShowInTheMenu) {
  struct Case {
    const char* shortcut;
    QKeySequence shown;  // empty: no shortcut shows
  };
  // Cmd becomes Qt::CTRL, which Qt maps to the Command key on macOS. Letter case in the string
  // does not matter. A string without Cmd, without a key, or with an unknown modifier or key shows
  // no shortcut.
  const Case cases[] = {
      {"Cmd+X", QKeySequence(Qt::CTRL | Qt::Key_X)},
      {"cmd+g", QKeySequence(Qt::CTRL | Qt::Key_G)},
      {"Cmd+Shift+Z", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
      {"Cmd+1", QKeySequence(Qt::CTRL | Qt::Key_1)},
      {"", QKeySequence()},
      {"X", QKeySequence()},  // no Command: it would take typed letters
      {"Cmd+", QKeySequence()},
      {"Hyper+X", QKeySequence()},
      {"Cmd+NoSuchKey", QKeySequence()},
  };
  MenuBar bar;
  MenuItem& edit = add(bar, "UntitledMenu89", "Edit");
  for (const Case& c : cases) add(edit, "item", "Item").setKeyboardShortcut(c.shortcut);
  MenuWindow w("w", &bar);
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    SCOPED_TRACE(cases[i].shortcut);
    QAction* a = qt_action(qt_menu(w, 0), i);
    const QString text = a->text();
    if (cases[i].shown.isEmpty()) {
      EXPECT_EQ(text, "Item");
    } else {
      // Qt draws the part of an action's text after a tab in the shortcut column, so the shortcut
      // can be seen without being registered.
      EXPECT_EQ(text, "Item\t" + cases[i].shown.toString(QKeySequence::NativeText));
    }
    // Qt itself holds no shortcut, so it can never fire an item a second time.
    EXPECT_TRUE(a->shortcut().isEmpty());
    // The model returns the string exactly as it was set, even one that could not be shown.
    EXPECT_EQ(edit.Item(i).KeyboardShortcut(), cases[i].shortcut);
  }
  // A shortcut set later shows too.
  edit.Item(4).setKeyboardShortcut("Cmd+N");
  // Case 4 showed no shortcut above, so the mirror has to add the tab part to an existing action.
  EXPECT_TRUE(qt_action(qt_menu(w, 0), 4)
                  ->text()
                  .endsWith(QKeySequence(Qt::CTRL | Qt::Key_N).toString(QKeySequence::NativeText)));
}

TEST(MenuMirror, ItemsAddedAtRunTimeAppearInEveryWindow) {
  Bar b;
  MenuWindow one("one", &b.bar);
  MenuWindow two("two", &b.bar);

  MenuItem& first = *b.bar.find("fontfontname", 0);
  // A clone goes in after the last member of its group, not at the end of the menu and not
  // directly after the item it copies. Two clones of Courier thus give Courier, Helvetica, Times,
  // with the fixture's last item still at the end.
  MenuItem& helv = b.bar.InstallClone(first);
  helv.setText("Helvetica");
  MenuItem& times = b.bar.InstallClone(first);
  times.setText("Times");
  add(*b.file, "FileClose", "Close");
  // Append on a plain item makes it a submenu, in place.
  add(*b.mark, "resolution", "360 dpi", 0);
  add(*b.mark, "resolution", "72 dpi", 1);
  add(b.bar, "UntitledMenu1", "Later");

  for (const Window* w : {static_cast<Window*>(&one), static_cast<Window*>(&two)}) {
    QMenu* font = qt_menu(*w, 2);
    ASSERT_EQ(font->actions().size(), 4);
    EXPECT_EQ(qt_action(font, 0)->text(), "Courier");
    EXPECT_EQ(qt_action(font, 1)->text(), "Helvetica");
    EXPECT_EQ(qt_action(font, 2)->text(), "Times");
    EXPECT_EQ(qt_action(font, 3)->text(), "");

    QMenu* file = qt_menu(*w, 1);
    ASSERT_EQ(file->actions().size(), 4);
    // High resolution keeps position 1 and its caption when it gains children, so the items after
    // it do not shift: the separator stays at 2 and Close follows at 3.
    QAction* head = qt_action(file, 1);
    ASSERT_NE(head->menu(), nullptr);
    EXPECT_EQ(head->text(), "High resolution");
    ASSERT_EQ(head->menu()->actions().size(), 2);
    EXPECT_EQ(qt_action(head->menu(), 1)->text(), "72 dpi");
    EXPECT_EQ(qt_action(file, 3)->text(), "Close");
    EXPECT_EQ(qt_menu(*w, 3)->title(), "&Later");
  }
  // The new actions follow the model like the others.
  times.setEnabled(false);
  // Times is at position 2 in both windows, and one call on the model has to reach both of its
  // actions.
  EXPECT_FALSE(qt_action(qt_menu(one, 2), 2)->isEnabled());
  EXPECT_FALSE(qt_action(qt_menu(two, 2), 2)->isEnabled());
}

TEST(MenuMirror, WindowsAndBarsComeAndGoSafely) {
  // Bar and window are held by pointer so that the test can choose the order in which they are
  // destroyed.
  auto b = std::make_unique<Bar>();
  auto one = std::make_unique<MenuWindow>("one", &b->bar);
  { MenuWindow two("two", &b->bar); }
  // The closed window's mirror is gone; the model and the other window carry on.
  b->open->setText("Open again");
  EXPECT_EQ(qt_action(qt_menu(*one, 1), 0)->text().section('\t', 0, 0), "Open again");

  // Detaching removes the window's Qt bar. A caption changed meanwhile must still show after
  // attaching again, so the new mirror has to reflect the model as it is then.
  one->setMenuBar(nullptr);
  EXPECT_EQ(qt_bar(*one), nullptr);
  b->open->setText("Unseen");
  one->setMenuBar(&b->bar);
  EXPECT_EQ(qt_action(qt_menu(*one, 1), 0)->text().section('\t', 0, 0), "Unseen");

  // A bar destroyed before its window takes its mirrors with it.
  b.reset();
  // No event loop is running here, so objects that Qt was asked to delete later go only when those
  // events are sent by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(qt_bar(*one), nullptr);
  // The window goes last, with its bar already destroyed, so its destructor must not reach for the
  // old model.
  one.reset();
}

}  // namespace
}  // namespace vextal::ui::test
