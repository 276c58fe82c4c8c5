#pragma once
// The base of every control: name and array index, place in the window's content area, edge
// locks, visibility. Setting a property from code raises the same event a user's change would,
// synchronously inside the setter, and raises nothing when the value is already the one set.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/layout.h"

class QWidget;

namespace vextal::ui {

class Window;

enum class ControlKind {
  Label,
  TextField,
  TextArea,
  PushButton,
  CheckBox,
  RadioButton,
  PopupMenu,
  Slider,
  ProgressBar,
  Canvas,
  ImageWell,
  GroupBox,
  Line,
  Rectangle,
  Separator,
  UpDownArrows,
  Timer,
};

class Control {
 public:
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  ControlKind kind() const { return m_kind; }
  const std::string& Name() const { return m_name; }
  /// kNoIndex unless the control is a member of a control array.
  int64_t Index() const { return m_index; }
  Window& window() const { return m_window; }

  /// Pixels in the window's content area (also for controls inside a group box).
  int64_t Left() const;
  int64_t Top() const;
  int64_t Width() const;
  int64_t Height() const;
  void setLeft(int64_t v);
  void setTop(int64_t v);
  void setWidth(int64_t v);
  void setHeight(int64_t v);

  /// A set lock keeps that edge's distance to the same window edge when the window is resized;
  /// left and right together stretch the control.
  bool LockLeft() const { return m_lock_left; }
  bool LockTop() const { return m_lock_top; }
  bool LockRight() const { return m_lock_right; }
  bool LockBottom() const { return m_lock_bottom; }
  void setLockLeft(bool v) { m_lock_left = v; }
  void setLockTop(bool v) { m_lock_top = v; }
  void setLockRight(bool v) { m_lock_right = v; }
  void setLockBottom(bool v) { m_lock_bottom = v; }

  /// The place in the tab order among the controls of the same tab parent (layout key TabIndex;
  /// ties keep the order of creation).
  int64_t TabIndex() const { return m_tab_index; }
  /// The control whose place in the tab order this one's group takes (layout key
  /// InitialParent; "" for the window).
  const std::string& tabParent() const { return m_tab_parent; }

  /// An invisible control is not drawn and takes no input; its place, text and value remain.
  bool Visible() const;
  void setVisible(bool v);
  bool Enabled() const;
  void setEnabled(bool v);

  /// An immediate repaint (not a deferred invalidation).
  virtual void Refresh(bool erase_background = true);
  void SetFocus();
  bool HasFocus() const;

  void onOpen(std::function<void()> f) { m_open = std::move(f); }
  void onMouseEnter(std::function<void()> f) { m_mouse_enter = std::move(f); }
  void onMouseExit(std::function<void()> f) { m_mouse_exit = std::move(f); }
  void onGotFocus(std::function<void()> f) { m_got_focus = std::move(f); }
  void onLostFocus(std::function<void()> f) { m_lost_focus = std::move(f); }

  /// Applies a layout record (common keys here, kind-specific keys in the subclasses). Runs no
  /// handler: records are applied before any event is bound.
  virtual void applyLayout(const LayoutRecord& record);

  /// Raised by the window after every control exists, before the window's own Open.
  void raiseOpen();

  // For the ui layer's own .cpp files: the Qt widget behind the control (nullptr for a timer).
  QWidget* widget() const { return m_widget; }
  // Called by the ui layer when the pointer enters or leaves, or focus moves.
  void raiseMouseEnter();
  void raiseMouseExit();
  void raiseGotFocus();
  void raiseLostFocus();

 protected:
  Control(Window& window, ControlKind kind, std::string name, int64_t index);
  /// Subclasses make their widget (parented to the window's content area) and hand it over here.
  void setWidget(QWidget* w);

 private:
  Window& m_window;
  ControlKind m_kind;
  std::string m_name;
  int64_t m_index;
  QWidget* m_widget = nullptr;
  bool m_lock_left = false, m_lock_top = false, m_lock_right = false, m_lock_bottom = false;
  int64_t m_tab_index = 0;
  std::string m_tab_parent;
  std::function<void()> m_open, m_mouse_enter, m_mouse_exit, m_got_focus, m_lost_focus;
  // The place as set; the widget mirrors it (clamped to what Qt can show), so a size that a
  // shrinking window drove below zero comes back intact when the window grows again.
  int64_t m_left = 0, m_top = 0, m_width = 0, m_height = 0;
  bool m_visible = true, m_enabled = true;
  struct Hooks;  // the widget's event filter and a guarded pointer to it
  std::unique_ptr<Hooks> m_hooks;
  void place_widget();
};

}  // namespace vextal::ui
