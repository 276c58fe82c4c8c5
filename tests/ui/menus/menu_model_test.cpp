// The menu model on its own: lookup by name and index ignoring case, captions kept exactly,
// clones installed into a group, submenus made by Append, the AutoEnable reset.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/exceptions.h"
#include "ui/menu.h"

namespace vextal::ui {
namespace {

MenuItem& add(MenuItem& parent, const std::string& name, const std::string& text,
              int64_t index = kNoIndex) {
  return parent.Append(std::make_unique<MenuItem>(name, text, index));
}

// A small bar shaped like the program's: a group spread over two menus, a group whose index
// repeats, a group with names in mixed case, a submenu.
struct SmallBar {
  MenuBar bar;
  MenuItem* file;
  MenuItem* convert;
  MenuItem* font;
  SmallBar() {
    file = &add(bar, "UntitledMenu97", "File");
    add(*file, "FileOpen", "Open...");
    add(*file, "Revert", "Revert to saved", 1);
    add(*file, "UntitledMenu98", "-");
    convert = &add(bar, "UntitledMenu73", "Convert ");
    add(*convert, "Revert", "Revert deck", 0);
    add(*convert, "add_remove_dummy_atoms", "Add dummy atoms", 1);
    add(*convert, "add_remove_dummy_atoms", "Remove Dummy Atoms", 0);
    MenuItem& sym = add(*convert, "sym_options", "Force Symmetry or Hyper-Symmetrize");
    add(sym, "force_symmetry", "C2v", 3);
    add(sym, "force_symmetry", "Cs", 0);
    font = &add(bar, "FontMenu", "Font");
    add(*font, "Fontsize", "size=7", 0);
    add(*font, "fontsize", "size=9", 2);
    add(*font, "UntitledMenu88", "-");
    add(*font, "fontfontname", "Courier", 0);
    add(*font, "UntitledMenu130", "");
  }
};

TEST(MenuModel, LooksUpNamesIgnoringCaseAcrossTheWholeBar) {
  SmallBar b;
  struct Case {
    const char* name;
    int64_t index;     // kNoIndex: lookup by name alone
    const char* text;  // nullptr: no item
  };
  const Case cases[] = {
      {"fileopen", kNoIndex, "Open..."},
      {"FILEOPEN", kNoIndex, "Open..."},
      {"revert", kNoIndex, "Revert to saved"},  // the first in the bar, depth-first
      {"Revert", 0, "Revert deck"},
      {"REVERT", 1, "Revert to saved"},
      {"Revert", 2, nullptr},
      {"FORCE_SYMMETRY", 0, "Cs"},  // inside a submenu
      {"FontSize", 2, "size=9"},    // "Fontsize" and "fontsize" are one group
      {"fontsize", 0, "size=7"},
      {"nothing_here", kNoIndex, nullptr},
      {"", kNoIndex, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.index));
    MenuItem* found = c.index == kNoIndex ? b.bar.find(c.name) : b.bar.find(c.name, c.index);
    if (!c.text) {
      EXPECT_EQ(found, nullptr);
    } else {
      ASSERT_NE(found, nullptr);
      EXPECT_EQ(found->Text(), c.text);
    }
  }
  // A repeated index answers one of its members.
  MenuItem* dummy = b.bar.find("Add_Remove_Dummy_Atoms", 1);
  ASSERT_NE(dummy, nullptr);
  EXPECT_EQ(dummy->Index(), 1);
  EXPECT_EQ(b.bar.findAll("ADD_REMOVE_DUMMY_ATOMS").size(), 2u);
  EXPECT_EQ(b.bar.findAll("fontsize").size(), 2u);
  EXPECT_TRUE(b.bar.findAll("none").empty());
  // Child looks only one level down.
  EXPECT_EQ(b.bar.Child("untitledmenu73"), b.convert);
  EXPECT_EQ(b.bar.Child("FileOpen"), nullptr);
  EXPECT_EQ(b.file->Child("FILEOPEN")->Text(), "Open...");
}

TEST(MenuModel, ItemsBuiltOutsideTheBarAreFoundOnceAttached) {
  MenuBar bar;
  auto menu = std::make_unique<MenuItem>("UntitledMenu0", "Help");
  add(*menu, "show_periodic_table", "Periodic table");
  MenuItem& sub = add(*menu, "more", "More");
  add(sub, "deep", "Deep item");
  EXPECT_EQ(bar.find("deep"), nullptr);
  bar.Append(std::move(menu));
  ASSERT_NE(bar.find("DEEP"), nullptr);
  EXPECT_EQ(bar.find("deep")->Parent(), &sub);
  // Appended later, at run time, anywhere below the bar.
  add(sub, "deeper", "Deeper", 4);
  ASSERT_NE(bar.find("Deeper", 4), nullptr);
}

TEST(MenuModel, TextReadsBackExactlyAsSet) {
  MenuBar bar;
  MenuItem& item = add(bar, "x", "start");
  for (const char* text : {"Convert ", "Include Arg && Lys (<8 A)", "Update & CleanUp", "", "-",
                           "  two  blanks  ", "size=12",
                           "\xE2\x80\xA2"
                           "bullet"}) {
    item.setText(text);
    EXPECT_EQ(item.Text(), text);
  }
  item.setText("-");
  EXPECT_TRUE(item.IsSeparator());
  item.setText("- ");
  EXPECT_FALSE(item.IsSeparator());
}

TEST(MenuModel, AppendOnAnItemMakesASubmenu) {
  MenuBar bar;
  MenuItem& menu = add(bar, "m", "Menu");
  MenuItem& head = add(menu, "head", "Head");
  EXPECT_EQ(head.Count(), 0);
  MenuItem& child = add(head, "child", "Child", 0);
  EXPECT_EQ(head.Count(), 1);
  EXPECT_EQ(&head.Item(0), &child);
  EXPECT_EQ(child.Parent(), &head);
  EXPECT_THROW(head.Item(1), base::OutOfBounds);
  EXPECT_THROW(head.Item(-1), base::OutOfBounds);
  EXPECT_THROW(head.Append(nullptr), base::NilObjectException);
}

TEST(MenuModel, CloneGoesAfterTheGroupsLastMemberWithTheNextIndex) {
  SmallBar b;
  MenuItem& first = *b.bar.find("fontfontname", 0);
  first.setKeyboardShortcut("Cmd+T");
  first.setAutoEnable(false);
  first.setChecked(true);

  MenuItem& one = b.bar.InstallClone(first);
  one.setText("Helvetica");
  MenuItem& two = b.bar.InstallClone(first);
  two.setText("Times");

  EXPECT_EQ(one.Index(), 1);
  EXPECT_EQ(two.Index(), 2);
  EXPECT_EQ(one.Name(), "fontfontname");
  EXPECT_EQ(one.KeyboardShortcut(), "Cmd+T");
  EXPECT_FALSE(one.AutoEnable());
  EXPECT_FALSE(one.Checked());  // a check mark is state, not part of the copy
  // Font menu: sizes, separator, Courier, Helvetica, Times, then the blank trailing item.
  ASSERT_EQ(b.font->Count(), 7);
  EXPECT_EQ(&b.font->Item(4), &one);
  EXPECT_EQ(&b.font->Item(5), &two);
  EXPECT_EQ(b.font->Item(6).Name(), "UntitledMenu130");
  EXPECT_EQ(b.bar.find("FONTFONTNAME", 2), &two);
  ASSERT_EQ(b.bar.findAll("fontfontname").size(), 3u);
  EXPECT_EQ(b.bar.findAll("fontfontname")[1], &one);  // kept in menu order

  // A free-standing item of the group's name (the font item type makes one) joins the same way.
  MenuItem loose("FontFontName", "", 0);
  MenuItem& three = b.bar.InstallClone(loose);
  EXPECT_EQ(three.Index(), 3);
  EXPECT_EQ(&b.font->Item(6), &three);

  // A group spread over two menus: the clone stays in the menu of the item it copies, and takes
  // the index after the group's highest.
  MenuItem& revert0 = *b.bar.find("revert", 0);
  MenuItem& revert2 = b.bar.InstallClone(revert0);
  EXPECT_EQ(revert2.Index(), 2);
  EXPECT_EQ(revert2.Parent(), b.convert);
  EXPECT_EQ(&b.convert->Item(1), &revert2);

  MenuItem stranger("no_such_group", "x", 0);
  EXPECT_THROW(b.bar.InstallClone(stranger), base::NilObjectException);
}

TEST(MenuModel, ResetEnablingPutsEveryItemBackToItsAutoEnable) {
  SmallBar b;
  MenuItem& open = *b.bar.find("FileOpen");
  MenuItem& cs = *b.bar.find("force_symmetry", 0);
  cs.setAutoEnable(false);
  open.setEnabled(false);
  cs.setEnabled(true);
  b.bar.resetEnabling();
  EXPECT_TRUE(open.Enabled());
  EXPECT_FALSE(cs.Enabled());  // nested items are reached too
  cs.Enable();
  EXPECT_TRUE(cs.Enabled());
}

TEST(MenuHandlers, NamesIgnoreCaseAndIndexedHandlersGetTheIndex) {
  MenuHandlers h;
  int plain = 0;
  int64_t got = -1;
  h.add("Selectbymouse", [&] {
    ++plain;
    return true;
  });
  h.addIndexed("Fontsize", [&](int64_t i) {
    got = i;
    return false;
  });
  EXPECT_TRUE(h.has("SELECTBYMOUSE"));
  EXPECT_FALSE(h.has("select"));
  EXPECT_EQ(h.size(), 2u);

  MenuItem mouse("selectbymouse", "Select by mouse");
  EXPECT_TRUE(h.dispatch(mouse));
  EXPECT_EQ(plain, 1);
  MenuItem size9("fontsize", "size=9", 2);
  EXPECT_FALSE(h.dispatch(size9));  // the handler's own answer
  EXPECT_EQ(got, 2);
  MenuItem other("EditClear", "Clear");
  EXPECT_FALSE(h.dispatch(other));

  // Registering a name again replaces the handler rather than adding a second one.
  h.add("SELECTBYMOUSE", [&] {
    plain += 10;
    return true;
  });
  EXPECT_EQ(h.size(), 2u);
  h.dispatch(mouse);
  EXPECT_EQ(plain, 11);
  // ... and an indexed handler takes the place of a plain one, in any case.
  h.addIndexed("selectByMouse", [&](int64_t i) {
    got = 100 + i;
    return true;
  });
  EXPECT_EQ(h.size(), 2u);
  EXPECT_TRUE(h.dispatch(MenuItem("SelectByMouse", "Select by mouse", 3)));
  EXPECT_EQ(got, 103);
  EXPECT_EQ(plain, 11);
}

}  // namespace
}  // namespace vextal::ui
