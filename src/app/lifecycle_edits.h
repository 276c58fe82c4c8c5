#pragma once
// What a step of the window's life (opening, resets, closing, resize) asks of the window's
// controls and of the shared menu bar, as one ordered list. The window applies the edits front
// to back: order matters, since choosing a popup row runs the popup's change handler, which
// may rewrite labels and fields set by earlier edits (as when the user picks the row).
//
// The state records (Globals, MainWindowState) are already final when the list is handed over,
// so handlers run by the edits see the finished state.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vextal::app {

enum class ControlProperty {
  Text,       ///< label, text field or text area text (`text`)
  Visible,    ///< `number` 1 shown, 0 hidden
  Value,      ///< radio button chosen (`number` 1); choosing one runs its action
  ListIndex,  ///< popup row (`number`); a change runs the popup's change handler
  Refresh,    ///< repaint the control at once
  Left,       ///< pixels (`number`), likewise Top, Width and Height
  Top,
  Width,
  Height,
  TimerMode,    ///< `number` 0 off, 1 single, 2 multiple
  TimerPeriod,  ///< `number` milliseconds
  Maximum,      ///< slider maximum (`number`); a value pushed out of range moves with it
};

struct ControlEdit {
  std::string control;
  std::optional<int64_t> index;  ///< member of a control array (the tool wells)
  ControlProperty property = ControlProperty::Text;
  int64_t number = 0;
  std::string text;
  bool operator==(const ControlEdit&) const = default;
};

/// A caption and/or check mark of an item of the shared menu bar (found by name, and by index
/// within an indexed group).
struct MenuEdit {
  std::string item;
  std::optional<int64_t> index;
  std::optional<std::string> caption;
  std::optional<bool> checked;
  bool operator==(const MenuEdit&) const = default;
};

/// A new member of an indexed menu group, taking the group's next index.
struct MenuAppend {
  std::string group;
  std::string caption;
  bool operator==(const MenuAppend&) const = default;
};

using WindowEdit = std::variant<ControlEdit, MenuEdit, MenuAppend>;

class WindowEdits {
 public:
  void text(std::string control, std::string value);
  void set(std::string control, ControlProperty property, int64_t number,
           std::optional<int64_t> index = std::nullopt);
  void show(std::string control, bool visible) {
    set(std::move(control), ControlProperty::Visible, visible ? 1 : 0);
  }
  void refresh(std::string control);
  void caption(std::string item, std::string caption, std::optional<int64_t> index = std::nullopt);
  void check(std::string item, bool checked, std::optional<int64_t> index = std::nullopt);
  void append_item(std::string group, std::string caption);
  void append(const WindowEdits& more);

  const std::vector<WindowEdit>& list() const { return m_list; }
  bool empty() const { return m_list.empty(); }

  /// The last edit of one property of a control, or nullptr when there is none.
  const ControlEdit* last(std::string_view control, ControlProperty property,
                          std::optional<int64_t> index = std::nullopt) const;
  /// The last caption, or check mark, written for an item; nullopt when none was.
  std::optional<std::string> caption_of(std::string_view item,
                                        std::optional<int64_t> index = std::nullopt) const;
  std::optional<bool> checked_of(std::string_view item,
                                 std::optional<int64_t> index = std::nullopt) const;
  /// Position of the first edit touching a control (any property) or a menu item, or -1.
  int64_t position_of(std::string_view name) const;
  /// True when some edit touches the shared menu bar.
  bool touches_menu_bar() const;

 private:
  std::vector<WindowEdit> m_list;
};

}  // namespace vextal::app
