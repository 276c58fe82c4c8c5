#pragma once
// Controls that hold a choice or a number: popup menus, sliders and progress bars.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/controls_text.h"

namespace vextal::ui {

/// A list of rows with at most one selected. Rows count from 0; ListIndex -1 is no row.
/// Layout keys InitialValue (the rows, separated by CR or LF) and ListIndex.
class PopupMenu : public TextControl {
 public:
  PopupMenu(Window& w, std::string name, int64_t index);
  ~PopupMenu() override;

  /// Appends a row; selects nothing and raises nothing.
  void AddRow(const std::string& text);
  /// Removes every row, leaving ListIndex -1; raises nothing.
  void DeleteAllRows();
  int64_t RowCount() const { return static_cast<int64_t>(m_rows.size()); }
  /// The text of a row; "" for a row the popup does not have.
  std::string RowText(int64_t row) const;

  int64_t ListIndex() const { return m_index; }
  /// Selects a row (-1: none) and raises Change. Selecting the selected row, or a row the popup
  /// does not have (below -1 or past the last), changes nothing and raises nothing.
  void setListIndex(int64_t row);
  /// The selected row's text, "" when none is selected.
  std::string Text() const;

  /// After every change of the selected row, by the user or by the program.
  void onChange(std::function<void()> f) { m_change = std::move(f); }

  void applyLayout(const LayoutRecord& record) override;

  struct Impl;

 private:
  void show(int64_t row);
  std::unique_ptr<Impl> m_impl;
  std::vector<std::string> m_rows;
  int64_t m_index = -1;
  std::function<void()> m_change;
};

/// A slider over Minimum..Maximum; Value always lies in that range. Horizontal unless the layout
/// makes it taller than wide. Layout keys Minimum, Maximum, Value, LineStep, PageStep, LiveScroll.
class Slider : public Control {
 public:
  Slider(Window& w, std::string name, int64_t index);
  ~Slider() override;

  int64_t Minimum() const { return m_min; }
  int64_t Maximum() const { return m_max; }
  int64_t Value() const { return m_value; }
  /// A minimum above the maximum raises the maximum with it; a maximum below the minimum lowers
  /// the minimum. A value pushed out of the range moves to its nearer end, raising ValueChanged
  /// once.
  void setMinimum(int64_t v);
  void setMaximum(int64_t v);
  /// Clamped into the range; raises ValueChanged when the value changes.
  void setValue(int64_t v);
  int64_t LineStep() const { return m_line_step; }
  void setLineStep(int64_t v);
  int64_t PageStep() const { return m_page_step; }
  void setPageStep(int64_t v);
  /// True: ValueChanged while the thumb is dragged; false: once, when it is let go.
  bool LiveScroll() const { return m_live; }
  void setLiveScroll(bool v);

  void onValueChanged(std::function<void()> f) { m_value_changed = std::move(f); }
  /// (x, y) from the slider's top-left; true consumes the click, false lets the slider take it.
  void onMouseDown(std::function<bool(int64_t, int64_t)> f) { m_mouse_down = std::move(f); }

  void applyLayout(const LayoutRecord& record) override;

  struct Impl;

 private:
  friend struct Impl;
  void show();
  void changeValue(int64_t v);
  std::unique_ptr<Impl> m_impl;
  int64_t m_min = 0, m_max = 100, m_value = 0;
  int64_t m_line_step = 1, m_page_step = 20;
  bool m_live = true;
  std::function<void()> m_value_changed;
  std::function<bool(int64_t, int64_t)> m_mouse_down;
};

/// A bar filled Value/Maximum of its length; a Maximum of 0 shows an endless busy bar. Values
/// outside 0..Maximum read back as set and show as an empty or a full bar.
class ProgressBar : public Control {
 public:
  ProgressBar(Window& w, std::string name, int64_t index);
  ~ProgressBar() override;

  int64_t Maximum() const { return m_max; }
  void setMaximum(int64_t v);
  int64_t Value() const { return m_value; }
  void setValue(int64_t v);

  void applyLayout(const LayoutRecord& record) override;

 private:
  void show();
  int64_t m_max = 100, m_value = 0;
};

}  // namespace vextal::ui
