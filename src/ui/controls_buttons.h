#pragma once
// Buttons: push buttons, check boxes, radio buttons and the up-down arrows. Captions show "&"
// as written (it is never a keyboard mnemonic) and read back exactly as set.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/controls_text.h"

namespace vextal::ui {

/// Layout keys Caption, Default and Cancel (plus the font keys). Return presses the window's first
/// enabled Default button, Escape its first enabled Cancel button, in the order of creation.
class PushButton : public TextControl {
 public:
  PushButton(Window& w, std::string name, int64_t index);
  ~PushButton() override;

  const std::string& Caption() const { return m_caption; }
  void setCaption(const std::string& c);
  /// Runs Action as a click would.
  void Push();
  bool Default() const { return m_default; }
  bool Cancel() const { return m_cancel; }
  void setDefault(bool v) { m_default = v; }
  void setCancel(bool v) { m_cancel = v; }
  /// A press from the keyboard (Return or Escape): as a click, nothing while disabled.
  void pressFromKey();

  void onAction(std::function<void()> f) { m_action = std::move(f); }

  void applyLayout(const LayoutRecord& record) override;

  struct Impl;

 private:
  std::unique_ptr<Impl> m_impl;
  std::string m_caption;
  bool m_default = false;
  bool m_cancel = false;
  std::function<void()> m_action;
};

/// Layout keys Caption, Value (true checked) and State (0 unchecked, 1 checked).
class CheckBox : public TextControl {
 public:
  CheckBox(Window& w, std::string name, int64_t index);
  ~CheckBox() override;

  const std::string& Caption() const { return m_caption; }
  void setCaption(const std::string& c);
  bool Value() const { return m_value; }
  /// Raises Action when the state changes, as a click does.
  void setValue(bool v);
  /// 0 unchecked, 1 checked; other values are ignored.
  int64_t State() const { return m_value ? 1 : 0; }
  void setState(int64_t s);

  /// After every change of the check mark, by a click or by the program.
  void onAction(std::function<void()> f) { m_action = std::move(f); }

  void applyLayout(const LayoutRecord& record) override;

  struct Impl;

 private:
  friend struct Impl;
  std::unique_ptr<Impl> m_impl;
  std::string m_caption;
  bool m_value = false;
  std::function<void()> m_action;
};

/// Radio buttons with the same parent form one group: those whose layout names the same group
/// box in InitialParent, or those naming none (the window). Choosing one clears the others of its
/// group; a group may have no member chosen. Layout keys Caption, Value, InitialParent.
class RadioButton : public TextControl {
 public:
  RadioButton(Window& w, std::string name, int64_t index);
  ~RadioButton() override;

  const std::string& Caption() const { return m_caption; }
  void setCaption(const std::string& c);
  /// True while chosen.
  bool Value() const { return m_value; }
  /// True chooses the button as a click would: the others of its group are cleared (they raise
  /// nothing) and Action runs. False clears it and raises nothing. No change, no Action.
  void setValue(bool v);
  /// The group box the button belongs to ("" for the window), as the layout named it.
  const std::string& InitialParent() const { return m_parent; }

  /// When the button becomes chosen, by a click or by the program.
  void onAction(std::function<void()> f) { m_action = std::move(f); }

  void applyLayout(const LayoutRecord& record) override;

  struct Impl;

 private:
  friend struct Impl;
  void show(bool v);
  void clearPartners();
  std::unique_ptr<Impl> m_impl;
  std::string m_caption;
  std::string m_parent;
  bool m_value = false;
  std::function<void()> m_action;
};

/// A pair of small arrow buttons, one above the other; holding one repeats it. Layout key
/// AcceptFocus.
class UpDownArrows : public Control {
 public:
  UpDownArrows(Window& w, std::string name, int64_t index);
  ~UpDownArrows() override;

  void onUp(std::function<void()> f) { m_up = std::move(f); }
  void onDown(std::function<void()> f) { m_down = std::move(f); }
  /// A press of either arrow from code, as PushButton::Push.
  void PressUp();
  void PressDown();
  bool AcceptFocus() const { return m_accept_focus; }
  void setAcceptFocus(bool v);

  void applyLayout(const LayoutRecord& record) override;

  struct Impl;

 private:
  std::unique_ptr<Impl> m_impl;
  bool m_accept_focus = false;
  std::function<void()> m_up, m_down;
};

}  // namespace vextal::ui
