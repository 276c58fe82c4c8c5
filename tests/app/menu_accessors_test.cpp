// The main window's item accessors against the bar: one per name, each reaching its items.

#include "app/menu_accessors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "base/exceptions.h"

namespace vextal::app {
namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which
// plain char can give for bytes above 127.
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// Adds the folded names of everything below root, at any depth, but not the name of root itself.
// Members of a group share a name and so collapse into one set entry.
void collect_names(const ui::MenuItem& root, std::set<std::string>& out) {
  for (int64_t i = 0; i < root.Count(); ++i) {
    out.insert(lower(root.Item(i).Name()));
    collect_names(root.Item(i), out);
  }
}

// VEXTAL_MENU_NAMES applies its first macro to plain names and its second to group names. One of
// the two expands to nothing here, so each constant becomes a sum such as 0 +1 +1, worked out
// while compiling.
#define VEXTAL_COUNT_ONE(name) +1
#define VEXTAL_COUNT_NONE(name)
constexpr int kPlainNames = 0 VEXTAL_MENU_NAMES(VEXTAL_COUNT_ONE, VEXTAL_COUNT_NONE);
constexpr int kGroupNames = 0 VEXTAL_MENU_NAMES(VEXTAL_COUNT_NONE, VEXTAL_COUNT_ONE);
#undef VEXTAL_COUNT_ONE
#undef VEXTAL_COUNT_NONE

// One row per accessor, checked in a loop: a check written out per name made one function of
// several hundred expanded assertions, which the sanitizer build compiled for minutes.
struct PlainAccessor {
  const char* name;
  ui::MenuItem& (MainWindowMenus::*get)() const;
};
struct GroupAccessor {
  const char* name;
  ui::MenuItem& (MainWindowMenus::*get)(int64_t) const;
};
// The text and the member pointer come from the same token, so a row cannot pair one name with
// another accessor.
#define VEXTAL_PLAIN_ROW(name) PlainAccessor{#name, &MainWindowMenus::name},
#define VEXTAL_GROUP_ROW(name) GroupAccessor{#name, &MainWindowMenus::name},
#define VEXTAL_NO_ROW(name)
const PlainAccessor kPlainAccessors[] = {VEXTAL_MENU_NAMES(VEXTAL_PLAIN_ROW, VEXTAL_NO_ROW)};
const GroupAccessor kGroupAccessors[] = {VEXTAL_MENU_NAMES(VEXTAL_NO_ROW, VEXTAL_GROUP_ROW)};
#undef VEXTAL_PLAIN_ROW
#undef VEXTAL_GROUP_ROW
#undef VEXTAL_NO_ROW

TEST(MenuAccessors, OnePerNameOfTheBar) {
  // Together these make 429, the number of distinct names menu_table_test.cpp finds in the tables.
  EXPECT_EQ(kPlainNames, 354);
  EXPECT_EQ(kGroupNames, 75);
  EXPECT_EQ(std::size(kPlainAccessors), static_cast<size_t>(kPlainNames));
  EXPECT_EQ(std::size(kGroupAccessors), static_cast<size_t>(kGroupNames));

  const MainWindowMenus w;
  std::set<std::string> covered;
  // A plain accessor answers the one item of its name; a group accessor answers, for the index
  // of each member, a member of that name and index.
  for (const PlainAccessor& row : kPlainAccessors) {
    ui::MenuItem& item = (w.*row.get)();
    EXPECT_EQ(lower(item.Name()), lower(row.name));
    EXPECT_EQ(item.Index(), ui::kNoIndex) << row.name;
    // A single match is what lets a plain accessor do without an index.
    EXPECT_EQ(Menu().findAll(row.name).size(), 1u) << row.name;
    covered.insert(lower(row.name));
  }
  for (const GroupAccessor& row : kGroupAccessors) {
    for (const ui::MenuItem* member : Menu().findAll(row.name)) {
      // Name and index are compared rather than addresses, because add_remove_dummy_atoms carries
      // 0 and 1 twice and one lookup can answer only one of the twins.
      ui::MenuItem& item = (w.*row.get)(member->Index());
      EXPECT_EQ(lower(item.Name()), lower(row.name));
      EXPECT_EQ(item.Index(), member->Index()) << row.name;
    }
    covered.insert(lower(row.name));
  }

  std::set<std::string> names;
  collect_names(Menu(), names);
  // Equality works both ways: it fails for an item without an accessor as well as for an accessor
  // whose name is not on the bar.
  EXPECT_EQ(covered, names);
}

TEST(MenuAccessors, ReachItemsWhateverTheirBuiltSpelling) {
  const MainWindowMenus w;
  EXPECT_EQ(w.save_PC_file(1).Text(), "Save As...");
  EXPECT_EQ(w.save_PC_file(0).Text(), "Save File in PC/DOS or UNIX/OSX Format");
  EXPECT_EQ(w.AboutThisProgram(0).kind(), ui::MenuItem::Kind::App);
  EXPECT_EQ(w.AboutThisProgram(1).kind(), ui::MenuItem::Kind::Normal);
  EXPECT_EQ(w.Optimize(1).Text(), "Optimize (10 iterations)");
  EXPECT_EQ(w.Optimize(6).Text(), "Optimize (200 iterations)");
  EXPECT_EQ(w.Fontsize(3).Text(), "size=10");
  EXPECT_EQ(w.selectbymouse().Text(), "Select by mouse");
  // The two members of Revert stand in different menus, so a group lookup cannot stop at one
  // parent.
  EXPECT_EQ(w.Revert(1).Parent(), &w.UntitledMenu97());
  EXPECT_EQ(w.Revert(0).Parent(), &w.UntitledMenu73());
  EXPECT_EQ(w.FileQuit().kind(), ui::MenuItem::Kind::Quit);
  EXPECT_TRUE(w.UntitledMenu98().IsSeparator());
}

TEST(MenuAccessors, AnIndexNoMemberCarriesIsANilObject) {
  const MainWindowMenus w;
  // The group exists but its indices are 2 and 1, so 0 misses. Likewise bond_order_reversal jumps
  // from 2 to 10, leaving 3 unused.
  EXPECT_THROW(w.open_generic_xyz(0), base::NilObjectException);
  EXPECT_THROW(w.save_open_backbone_internals(0), base::NilObjectException);
  EXPECT_THROW(w.rotate_using_arrows(0), base::NilObjectException);
  EXPECT_THROW(w.bond_order_reversal(3), base::NilObjectException);
  EXPECT_THROW(w.open_gaussian_output(7), base::NilObjectException);
  EXPECT_THROW(menu_item("no_such_item"), base::NilObjectException);
}

TEST(MenuAccessors, AChangeThroughOneWindowIsSeenThroughAnother) {
  const MainWindowMenus first;
  const MainWindowMenus second;
  // Equal addresses show that the window objects hold no items of their own.
  EXPECT_EQ(&first.high_resolution(), &second.high_resolution());
  first.high_resolution().setChecked(true);
  EXPECT_TRUE(second.high_resolution().Checked());
  EXPECT_TRUE(menu_item("HIGH_RESOLUTION").Checked());
  // The bar outlives this test, so the mark is taken off again.
  first.high_resolution().setChecked(false);

  // Kept as a copy so that the caption can be put back after the test.
  const std::string built = first.restore_window(2).Text();
  first.restore_window(2).setText("load window(2)=test");
  EXPECT_EQ(second.restore_window(2).Text(), "load window(2)=test");
  first.restore_window(2).setText(built);
}

}  // namespace
}  // namespace vextal::app
