#pragma once
// The program's one menu bar, built from the menu tables on first use and shared by the
// application and every main window: a caption or check mark set through any of them is seen
// through all. Items are reached by name (ignoring case), group members by name and index.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/menu.h"

namespace vextal::app {

struct MenuTable;

/// The shared bar. The first call builds all sixteen menus; a failed build keeps nothing and
/// passes the failure on, so the next call starts again from an empty bar.
ui::MenuBar& Menu();

/// Appends the menus of `tables` to `bar` in order, each title first and then its rows. A row
/// whose menu or submenu head is missing throws base::NilObjectException naming the builder and
/// the item; the menus appended before stay, and no later row or menu is built.
void build_menus(ui::MenuBar& bar, std::span<const MenuTable* const> tables);

/// The item of that name in Menu(); throws base::NilObjectException when there is none.
ui::MenuItem& menu_item(std::string_view name);
/// The group member of that name and index in Menu(); throws base::NilObjectException when no
/// member carries the index. Where two members share the index, one of them.
ui::MenuItem& menu_item(std::string_view name, int64_t index);

/// Fills the Font menu's font group from `fonts` (the platform's order): member 0 takes font 0's
/// name and each further font gets the member of its position, installed as a clone of member 0
/// when the group does not reach that far yet. Filling again (every main window fills on
/// opening) recaptions the members it finds instead of adding a second set. Returns the highest
/// index filled (fonts.size() - 1), or 0 for an empty list, which leaves the group untouched.
int64_t fill_font_menu(ui::MenuBar& bar, const std::vector<std::string>& fonts);
/// The same on Menu() with the platform's installed fonts; a main window keeps the answer as its
/// number_of_font_menu_items.
int64_t fill_font_menu();

}  // namespace vextal::app
