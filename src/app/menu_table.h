#pragma once
// The menu bar as data: one table of build records per top-level menu. Row 0 of a table is the
// menu's title, appended to the bar itself; every later row is appended, in table order, to the
// title or to the submenu head it names. Captions are kept byte for byte (trailing blanks,
// doubled blanks, "&"), since code compares and rewrites them.

#include <cstdint>
#include <span>

#include "ui/layout.h"
#include "ui/menu.h"

namespace vextal::app {

struct MenuRecord {
  const char* name;
  /// ui::kNoIndex outside a group.
  int64_t index;
  /// "-" makes a separator, "" a blank item.
  const char* text;
  /// "Cmd+<letter>", or "" for none.
  const char* shortcut;
  bool autoenable;
  /// The submenu head (a direct child of the title) the row goes under; nullptr for the title
  /// itself.
  const char* under = nullptr;
  ui::MenuItem::Kind kind = ui::MenuItem::Kind::Normal;
};

struct MenuTable {
  /// The builder's name, for failure messages ("Untitled5").
  const char* builder;
  std::span<const MenuRecord> rows;
};

extern const MenuTable kBlankFirstMenu;
extern const MenuTable kFileMenu;
extern const MenuTable kEditMenu;
extern const MenuTable kFontMenu;
extern const MenuTable kCreateMenu;
extern const MenuTable kConvertMenu;
extern const MenuTable kOrientMenu;
extern const MenuTable kPdbFilesMenu;
extern const MenuTable kGaussianMenu;
extern const MenuTable kDrawSelectMenu;
extern const MenuTable kRunMenu;
extern const MenuTable kMopacVerivuMenu;
extern const MenuTable kWindowsMenu;
extern const MenuTable kHelpMenu;
extern const MenuTable kDrawDefineMenu;
extern const MenuTable kBlankLastMenu;

/// The sixteen menus in menu-bar order.
std::span<const MenuTable* const> menu_tables();

}  // namespace vextal::app
