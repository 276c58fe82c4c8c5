#include "app/menu_bar.h"

#include <memory>

#include "app/menu_table.h"
#include "base/exceptions.h"
#include "ui/system.h"

namespace vextal::app {

std::span<const MenuTable* const> menu_tables() {
  static constexpr const MenuTable* kTables[] = {
      &kBlankFirstMenu, &kFileMenu,       &kEditMenu,       &kFontMenu,
      &kCreateMenu,     &kConvertMenu,    &kOrientMenu,     &kPdbFilesMenu,
      &kGaussianMenu,   &kDrawSelectMenu, &kRunMenu,        &kMopacVerivuMenu,
      &kWindowsMenu,    &kHelpMenu,       &kDrawDefineMenu, &kBlankLastMenu,
  };
  return kTables;
}

namespace {

std::unique_ptr<ui::MenuItem> make_item(const MenuRecord& r) {
  auto item = std::make_unique<ui::MenuItem>(r.name, r.text, r.index, r.kind);
  item->setAutoEnable(r.autoenable);
  item->setKeyboardShortcut(r.shortcut);
  return item;
}

// Found afresh by name for every row, as the tables say where each row goes, not the order.
ui::MenuItem& parent_of(const ui::MenuBar& bar, const MenuTable& table, const MenuRecord& r) {
  const char* title = table.rows.front().name;
  ui::MenuItem* parent = bar.Child(title);
  if (parent && r.under) parent = parent->Child(r.under);
  if (!parent) {
    throw base::NilObjectException(std::string(table.builder) + ": no menu named " +
                                   (r.under ? r.under : title) + " to hold the item " + r.name);
  }
  return *parent;
}

}  // namespace

void build_menus(ui::MenuBar& bar, std::span<const MenuTable* const> tables) {
  for (const MenuTable* table : tables) {
    if (table->rows.empty()) {
      throw base::NilObjectException(std::string(table->builder) + ": the menu has no title");
    }
    bar.Append(make_item(table->rows.front()));
    for (const MenuRecord& r : table->rows.subspan(1)) {
      parent_of(bar, *table, r).Append(make_item(r));
    }
  }
}

ui::MenuBar& Menu() {
  // Never destroyed: windows, dialogs and module code may reach the bar until the process ends,
  // and tearing it down after the Qt objects it mirrors into is not worth the ordering trouble.
  static ui::MenuBar* instance = nullptr;
  if (!instance) {
    auto bar = std::make_unique<ui::MenuBar>();
    build_menus(*bar, menu_tables());
    instance = bar.release();
  }
  return *instance;
}

ui::MenuItem& menu_item(std::string_view name) {
  if (ui::MenuItem* item = Menu().find(name)) return *item;
  throw base::NilObjectException("no menu item named " + std::string(name));
}

ui::MenuItem& menu_item(std::string_view name, int64_t index) {
  if (ui::MenuItem* item = Menu().find(name, index)) return *item;
  throw base::NilObjectException("no menu item named " + std::string(name) + " with index " +
                                 std::to_string(index));
}

int64_t fill_font_menu(ui::MenuBar& bar, const std::vector<std::string>& fonts) {
  ui::MenuItem* first = bar.find("fontfontname", 0);
  if (!first) throw base::NilObjectException("the Font menu has no font item");
  if (fonts.empty()) return 0;
  first->setText(fonts.front());
  for (std::size_t j = 1; j < fonts.size(); ++j) {
    const auto index = static_cast<int64_t>(j);
    ui::MenuItem* item = bar.find("fontfontname", index);
    // Members 0 to j - 1 exist by now, so the clone takes index j.
    if (!item) item = &bar.InstallClone(*first);
    item->setText(fonts[j]);
  }
  return static_cast<int64_t>(fonts.size()) - 1;
}

int64_t fill_font_menu() { return fill_font_menu(Menu(), ui::installed_fonts()); }

}  // namespace vextal::app
