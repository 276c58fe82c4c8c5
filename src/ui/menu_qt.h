#pragma once
// Private to src/ui: the link between the menu model (menu.cpp) and its Qt mirrors
// (menu_mirror.cpp), and the shortcut text shared by the mirrors and the key filter.

#include <QKeyCombination>
#include <optional>
#include <string>
#include <string_view>

namespace vextal::ui {

class MenuBar;
class MenuItem;

namespace detail {

/// A property that shows (caption, check mark, enabled, visible, shortcut) changed.
void mirrors_item_changed(MenuBar& bar, MenuItem& item);
/// item (with its subtree) has just joined the bar.
void mirrors_item_added(MenuBar& bar, MenuItem& item);
/// The bar is being destroyed: its mirrors go.
void mirrors_bar_gone(MenuBar& bar);

/// "Cmd+X" (also "Ctrl+", "Command+", "Shift+", "Option+", "Alt+" in any case and order) as the
/// key Qt reports; nullopt for "" and for anything it cannot read. Cmd is Qt's Control, which
/// Qt puts on the Command key on macOS.
std::optional<QKeyCombination> parse_shortcut(std::string_view text);

/// Starts watching key presses for menu shortcuts (once per process).
void install_menu_key_filter();

}  // namespace detail
}  // namespace vextal::ui
