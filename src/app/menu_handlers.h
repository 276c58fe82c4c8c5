#pragma once
// Menu handler registration: every main window binds item names to its own member functions, one
// row per name. A plain handler takes nothing; an indexed one (for a group) receives the chosen
// member's Index. The bar matches names ignoring case, so the row "Selectbymouse" serves the item
// "selectbymouse". An item whose name has no row does nothing when chosen.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/exceptions.h"
#include "ui/menu.h"

namespace vextal::app {

class MainWindow;

template <class W>
struct MenuHandlerRowOf {
  const char* name;
  bool (W::*plain)();
  bool (W::*indexed)(int64_t);
};

using MenuHandlerRow = MenuHandlerRowOf<MainWindow>;

/// The main window's rows, in registration order. A command's row comes with the command.
std::span<const MenuHandlerRow> mainwindow_menu_handlers();

/// Runs before every chosen command of a window that has a before_command() (the main window
/// reads text typed into its deck first).
/// Not for Undo while the user types in the deck: that takes back the typing, which is then not
/// read.
template <class W>
void before_menu_command(W& w, std::string_view command) {
  if constexpr (requires { w.TextField().CanUndo(); }) {
    if (command == "EditUndo" && w.TextField().HasFocus() && w.TextField().CanUndo()) return;
  }
  if constexpr (requires { w.before_command(); }) w.before_command();
}

/// Registers every row into `handlers`, bound to `w` (which must outlive them). A row with both
/// or neither handler, or a name registered before (ignoring case), throws base::Exception; the
/// rows before it stay registered.
template <class W>
void register_menu_handlers(W& w, std::span<const MenuHandlerRowOf<std::type_identity_t<W>>> rows,
                            ui::MenuHandlers& handlers) {
  for (const auto& row : rows) {
    if (!row.plain == !row.indexed) {
      throw base::Exception(std::string("menu handler row ") + row.name +
                            " needs exactly one of a plain and an indexed handler");
    }
    if (handlers.has(row.name)) {
      throw base::Exception(std::string("menu handler ") + row.name + " registered twice");
    }
    if (row.plain) {
      handlers.add(row.name, [&w, f = row.plain, name = row.name] {
        before_menu_command(w, name);
        return (w.*f)();
      });
    } else {
      handlers.addIndexed(row.name, [&w, f = row.indexed, name = row.name](int64_t index) {
        before_menu_command(w, name);
        return (w.*f)(index);
      });
    }
  }
}

}  // namespace vextal::app
