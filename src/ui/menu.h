#pragma once
// The menu bar model. One MenuBar is shared by every main window and mirrored onto each window's
// own Qt menu bar: a caption or check mark set through any window shows in all. Names are looked
// up ignoring case; items sharing a name form an indexed group. The layer never toggles a check
// mark by itself and shows "&" literally.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ui/layout.h"

namespace vextal::ui {

class Window;

class MenuItem {
 public:
  enum class Kind { Normal, Quit, App };

  explicit MenuItem(std::string name, std::string text = "", int64_t index = kNoIndex,
                    Kind kind = Kind::Normal);
  virtual ~MenuItem();
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  const std::string& Name() const { return m_name; }
  Kind kind() const { return m_kind; }
  /// The caption exactly as set ("-" is a separator, "" a blank item).
  const std::string& Text() const { return m_text; }
  void setText(std::string text);
  bool IsSeparator() const { return m_text == "-"; }
  /// kNoIndex outside a group.
  int64_t Index() const { return m_index; }
  void setIndex(int64_t index);
  bool Checked() const { return m_checked; }
  void setChecked(bool v);
  bool Enabled() const { return m_enabled; }
  void setEnabled(bool v);
  void Enable() { setEnabled(true); }
  bool AutoEnable() const { return m_autoenable; }
  void setAutoEnable(bool v) { m_autoenable = v; }
  bool Visible() const { return m_visible; }
  void setVisible(bool v);
  /// "Cmd+X" for Command/Control with X, "" for none.
  const std::string& KeyboardShortcut() const { return m_shortcut; }
  void setKeyboardShortcut(std::string s);

  /// Appends a child (on a menu: an item; on an item: it becomes a submenu) and returns it.
  MenuItem& Append(std::unique_ptr<MenuItem> child);
  int64_t Count() const { return static_cast<int64_t>(m_children.size()); }
  MenuItem& Item(int64_t i) const;
  /// The direct child of that name, nullptr when none.
  MenuItem* Child(std::string_view name) const;
  MenuItem* Parent() const { return m_parent; }

  /// Called by the layer whenever a property that shows changes (for the Qt mirrors).
  void setObserver(std::function<void(MenuItem&)> f) { m_observer = std::move(f); }

 protected:
  void changed();

 private:
  std::string m_name;
  std::string m_text;
  int64_t m_index;
  Kind m_kind;
  bool m_checked = false;
  bool m_enabled = true;
  bool m_autoenable = true;
  bool m_visible = true;
  std::string m_shortcut;
  MenuItem* m_parent = nullptr;
  std::vector<std::unique_ptr<MenuItem>> m_children;
  std::function<void(MenuItem&)> m_observer;

  friend class MenuBar;
};

class MenuBar : public MenuItem {
 public:
  MenuBar();
  ~MenuBar() override;

  /// Any item of that name anywhere in the bar (the first found), nullptr when none.
  MenuItem* find(std::string_view name) const;
  /// The group member of that name and index (one of them if the index repeats), nullptr when none.
  MenuItem* find(std::string_view name, int64_t index) const;
  std::vector<MenuItem*> findAll(std::string_view name) const;
  /// Installs a copy of item (name, caption, shortcut, AutoEnable, Visible, kind) after the last
  /// member of its group that shares item's menu (any member's menu when item is not in the bar),
  /// with the group's highest index + 1, and returns it. Throws NilObjectException when the bar
  /// holds no item of that name.
  MenuItem& InstallClone(const MenuItem& item);
  /// Every item back to its AutoEnable state (the first step of each enabling pass).
  void resetEnabling();
  /// The whole enabling pass: reset, then the frontmost window's Event_EnableMenuItems, then the
  /// application's. Run before a menu opens, before a shortcut is matched, and on request. A
  /// request made from inside a running pass returns at once. A failure of the window's pass
  /// still lets the application's run, then passes on.
  void runEnablingPass();
  /// Sends a chosen item to the frontmost window's handler registered under its name (the
  /// indexed form gets the item's Index). False when no handler took it. What the handler throws
  /// is shown and swallowed. A Quit item with no handler registered quits the application.
  bool choose(MenuItem& item);

 private:
  friend class MenuItem;
  // Indexes a subtree that has just joined the bar and shows it in every mirror.
  void adopt(MenuItem& subtree);
  struct Names;
  std::unique_ptr<Names> m_names;
  bool m_in_pass = false;
  // Items a running pass changed, each once: their mirrors are brought up to date when it ends,
  // so an item reset and enabled again costs one update, not two.
  std::vector<MenuItem*> m_pass_changed;
};

/// One window's handlers by item name (ignoring case). Plain handlers take nothing; indexed ones
/// take the chosen member's index. Both return true when they handled the item.
class MenuHandlers {
 public:
  void add(std::string name, std::function<bool()> handler);
  void addIndexed(std::string name, std::function<bool(int64_t)> handler);
  bool has(std::string_view name) const;
  std::size_t size() const { return m_rows.size(); }
  /// Runs the handler for this item; false when there is none or it declined.
  bool dispatch(const MenuItem& item) const;

 private:
  struct Row {
    std::string name;
    std::function<bool()> plain;
    std::function<bool(int64_t)> indexed;
  };
  /// The row of a name, the name's letters folded to lower case (a name has one row).
  Row* find(std::string_view name);
  const Row* find(std::string_view name) const;
  std::vector<Row> m_rows;
  std::unordered_map<std::string, std::size_t> m_by_name;
};

namespace detail {
// For window.cpp: shows the bar on a window's frame (builds its Qt mirror) or takes it off.
void attach_menubar(Window& window, MenuBar* bar);
/// Windows that show a menu bar now, one Qt mirror each.
std::size_t mirror_count();
}  // namespace detail

}  // namespace vextal::ui
