// Handler rows: registration, dispatch through the shared bar to the frontmost window, and the
// main window's own rows checked against the bar.

#include "app/menu_handlers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "app/menu_bar.h"
#include "app/menu_table.h"
#include "base/exceptions.h"
#include "ui/window.h"

namespace vextal::app {
namespace {

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// Records what its handlers receive.
struct Recorder {
  std::vector<std::string> calls;
  bool on_new() {
    calls.push_back("new");
    return true;
  }
  bool on_save_as(int64_t index) {
    calls.push_back("save " + std::to_string(index));
    return true;
  }
};

using RecorderRow = MenuHandlerRowOf<Recorder>;
constexpr RecorderRow kRecorderRows[] = {
    {"FileNew", &Recorder::on_new, nullptr},
    // Registered in another case than either item: names match ignoring case.
    {"SAVE_pc_FILE", nullptr, &Recorder::on_save_as},
};

TEST(MenuHandlers, RowsRegisterAndDispatchPlainAndIndexed) {
  Recorder r;
  ui::MenuHandlers handlers;
  register_menu_handlers(r, kRecorderRows, handlers);
  EXPECT_EQ(handlers.size(), 2u);
  EXPECT_TRUE(handlers.has("filenew"));

  EXPECT_TRUE(handlers.dispatch(*Menu().find("FileNew")));
  EXPECT_TRUE(handlers.dispatch(*Menu().find("save_pc_file", 1)));
  EXPECT_TRUE(handlers.dispatch(*Menu().find("save_PC_file", 0)));
  EXPECT_FALSE(handlers.dispatch(*Menu().find("FileOpen")));
  EXPECT_EQ(r.calls, (std::vector<std::string>{"new", "save 1", "save 0"}));
}

TEST(MenuHandlers, ABadRowStopsTheRegistrationThere) {
  struct Case {
    const char* what;
    std::vector<RecorderRow> rows;
    std::size_t registered;
  };
  const Case cases[] = {
      {"twice, ignoring case",
       {{"FileNew", &Recorder::on_new, nullptr}, {"filenew", &Recorder::on_new, nullptr}},
       1},
      {"no handler", {{"FileNew", &Recorder::on_new, nullptr}, {"FileOpen", nullptr, nullptr}}, 1},
      {"both handlers", {{"Revert", &Recorder::on_new, &Recorder::on_save_as}}, 0},
  };
  for (const Case& c : cases) {
    Recorder r;
    ui::MenuHandlers handlers;
    EXPECT_THROW(register_menu_handlers(r, c.rows, handlers), base::Exception) << c.what;
    EXPECT_EQ(handlers.size(), c.registered) << c.what;
  }
}

// Every row the main window registers must name items of the bar, in the matching form.
TEST(MenuHandlers, MainWindowRowsMatchTheBar) {
  std::set<std::string> seen;
  for (const MenuHandlerRow& row : mainwindow_menu_handlers()) {
    SCOPED_TRACE(row.name);
    EXPECT_TRUE(seen.insert(lower(row.name)).second) << "registered twice";
    const std::vector<ui::MenuItem*> items = Menu().findAll(row.name);
    ASSERT_FALSE(items.empty()) << "no item of that name";
    const bool group = items.front()->Index() != ui::kNoIndex;
    EXPECT_EQ(row.indexed != nullptr, group);
    EXPECT_EQ(row.plain != nullptr, !group);
  }
}

// A window binding rows to its own member functions, as the main window does.
class HandlerWindow : public ui::Window {
 public:
  std::vector<std::string> calls;
  bool FileNew_Action() {
    calls.push_back("new");
    return true;
  }
  bool save_PC_file_Action(int64_t index) {
    calls.push_back("save " + std::to_string(index));
    return false;
  }

 protected:
  ui::LayoutRecord layout() override {
    return {{"Title", "handlers"}, {"Width", 200}, {"Height", 120}, {"Visible", true}};
  }
  void addMenuHandlers() override;
};

constexpr MenuHandlerRowOf<HandlerWindow> kWindowRows[] = {
    {"FileNew", &HandlerWindow::FileNew_Action, nullptr},
    {"save_PC_file", nullptr, &HandlerWindow::save_PC_file_Action},
};

void HandlerWindow::addMenuHandlers() {
  register_menu_handlers(*this, kWindowRows, menuHandlers());
}

TEST(MenuHandlers, AChosenItemReachesTheFrontmostWindowsHandler) {
  auto* w = new HandlerWindow();  // the window list owns it once built; Close() ends it
  w->setMenuBar(&Menu());
  w->build();
  w->Show();
  ASSERT_EQ(ui::frontmost_window(), w);

  EXPECT_TRUE(Menu().choose(*Menu().find("FileNew")));
  Menu().choose(*Menu().find("save_pc_file", 1));
  Menu().choose(*Menu().find("save_PC_file", 0));
  EXPECT_EQ(w->calls, (std::vector<std::string>{"new", "save 1", "save 0"}));

  // Items without a row do nothing and raise nothing.
  for (const char* name : {"EditClear", "FileOpen", "UntitledMenu98", "UntitledMenu97"}) {
    EXPECT_NO_THROW(EXPECT_FALSE(Menu().choose(*Menu().find(name))) << name);
  }
  EXPECT_EQ(w->calls.size(), 3u);
  w->Close();
}

TEST(FontMenu, FilledFromTheFontListOncePerPosition) {
  ui::MenuBar bar;
  build_menus(bar, menu_tables());
  ui::MenuItem& font_menu = *bar.Child("FontMenu");

  EXPECT_EQ(fill_font_menu(bar, {"Alpha", "Beta", "Gamma"}), 2);
  std::vector<std::string> captions;
  for (int64_t i = 0; i < 3; ++i) captions.push_back(bar.find("fontfontname", i)->Text());
  EXPECT_EQ(captions, (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
  EXPECT_EQ(font_menu.Count(), 13);
  EXPECT_EQ(font_menu.Item(9).Text(), "Alpha");
  EXPECT_EQ(font_menu.Item(10).Text(), "Beta");
  EXPECT_EQ(font_menu.Item(11).Text(), "Gamma");
  for (int64_t i = 1; i < 3; ++i) {
    const ui::MenuItem& clone = *bar.find("fontfontname", i);
    EXPECT_TRUE(clone.AutoEnable());
    EXPECT_EQ(clone.KeyboardShortcut(), "");
    EXPECT_FALSE(clone.Checked());
  }

  // A second window fills the same bar: no second set of items.
  EXPECT_EQ(fill_font_menu(bar, {"Alpha", "Beta", "Gamma"}), 2);
  EXPECT_EQ(bar.findAll("fontfontname").size(), 3u);
  EXPECT_EQ(font_menu.Count(), 13);

  // A longer list adds only the missing positions.
  EXPECT_EQ(fill_font_menu(bar, {"Alpha", "Beta", "Gamma", "Delta"}), 3);
  EXPECT_EQ(bar.findAll("fontfontname").size(), 4u);
  EXPECT_EQ(bar.find("fontfontname", 3)->Text(), "Delta");

  // One font recaptions item 0 and reports index 0; none leaves the group alone.
  EXPECT_EQ(fill_font_menu(bar, {"Solo"}), 0);
  EXPECT_EQ(bar.find("fontfontname", 0)->Text(), "Solo");
  EXPECT_EQ(fill_font_menu(bar, {}), 0);
  EXPECT_EQ(bar.find("fontfontname", 0)->Text(), "Solo");
  EXPECT_EQ(bar.findAll("fontfontname").size(), 4u);

  ui::MenuBar empty;
  EXPECT_THROW(fill_font_menu(empty, {"Alpha"}), base::NilObjectException);
}

}  // namespace
}  // namespace vextal::app
