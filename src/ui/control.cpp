/*
 * Keeps a control's place, visibility and enabled state in its own fields and mirrors them onto a
 * Qt widget when there is one. A subclass hands its widget to setWidget, which pushes the stored
 * state onto it and attaches an event filter. Pointer and focus events then travel from Qt through
 * the filter to the raise methods, which run the bound handler under a name built from the control
 * and the event. The setters work without a widget too, since the fields hold the state until one
 * arrives.
 */
#include "ui/control.h"

#include <QEvent>
#include <QFocusEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <limits>

#include "ui/dispatch.h"
#include "ui/window_qt.h"

namespace vextal::ui {

namespace {

// Half the int range leaves room for Qt to add a position and a size without overflow: 5000000000
// becomes 1073741823, and twice that still fits in an int.
int to_pixels(int64_t v) {
  constexpr int64_t lo = std::numeric_limits<int>::min() / 2;
  constexpr int64_t hi = std::numeric_limits<int>::max() / 2;
  return static_cast<int>(std::clamp(v, lo, hi));
}

// Turns the widget's pointer and focus events into the control's events. A popup menu taking
// the focus for a moment is not a change of focus for the program.
class ControlEventFilter : public QObject {
 public:
  explicit ControlEventFilter(Control& c) : m_control(c) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != m_control.widget()) return false;
    switch (event->type()) {
      case QEvent::Enter:
        m_control.raiseMouseEnter();
        break;
      case QEvent::Leave:
        m_control.raiseMouseExit();
        break;
      case QEvent::FocusIn:
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
          m_control.raiseGotFocus();
        break;
      case QEvent::FocusOut:
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
          m_control.raiseLostFocus();
        break;
      default:
        break;
    }
    // False lets the widget handle the event as well; the filter only observes.
    return false;
  }

 private:
  Control& m_control;
};

}  // namespace

struct Control::Hooks {
  QPointer<QWidget> widget;
  std::unique_ptr<ControlEventFilter> filter;
};

Control::Control(Window& window, ControlKind kind, std::string name, int64_t index)
    : m_window(window),
      m_kind(kind),
      m_name(std::move(name)),
      m_index(index),
      m_hooks(std::make_unique<Hooks>()) {}

Control::~Control() {
  // The filter goes first, so the focus change of a dying widget reaches no handler.
  if (m_hooks->widget && m_hooks->filter) m_hooks->widget->removeEventFilter(m_hooks->filter.get());
  m_hooks->filter.reset();
  // The guarded pointer is null if a Qt parent has already destroyed the widget, and the delete
  // then does nothing.
  delete m_hooks->widget.data();
}

void Control::setWidget(QWidget* w) {
  if (m_hooks->widget == w) return;
  // The one filter is reused for a new widget, so it has to leave the old one first.
  if (m_hooks->widget && m_hooks->filter) m_hooks->widget->removeEventFilter(m_hooks->filter.get());
  m_widget = w;
  m_hooks->widget = w;
  if (!w) return;
  if (!m_hooks->filter) m_hooks->filter = std::make_unique<ControlEventFilter>(*this);
  w->installEventFilter(m_hooks->filter.get());
  // The new widget still has Qt's defaults, so the stored place and flags are applied here; values
  // set before the widget existed take effect now.
  place_widget();
  w->setEnabled(m_enabled);
  w->setVisible(m_visible);
}

void Control::place_widget() {
  if (!m_hooks->widget) return;
  // Only the widget sees the limited values. A width of -20 is shown as 0 while m_width stays -20,
  // so adding 50 later gives 30.
  m_hooks->widget->setGeometry(to_pixels(m_left), to_pixels(m_top),
                               to_pixels(std::max<int64_t>(m_width, 0)),
                               to_pixels(std::max<int64_t>(m_height, 0)));
}

int64_t Control::Left() const { return m_left; }
int64_t Control::Top() const { return m_top; }
int64_t Control::Width() const { return m_width; }
int64_t Control::Height() const { return m_height; }

void Control::setLeft(int64_t v) {
  if (v == m_left) return;
  m_left = v;
  place_widget();
}

void Control::setTop(int64_t v) {
  if (v == m_top) return;
  m_top = v;
  place_widget();
}

void Control::setWidth(int64_t v) {
  if (v == m_width) return;
  m_width = v;
  place_widget();
}

void Control::setHeight(int64_t v) {
  if (v == m_height) return;
  m_height = v;
  place_widget();
}

bool Control::Visible() const { return m_visible; }

void Control::setVisible(bool v) {
  m_visible = v;
  if (m_hooks->widget) m_hooks->widget->setVisible(v);
}

bool Control::Enabled() const { return m_enabled; }

void Control::setEnabled(bool v) {
  m_enabled = v;
  if (m_hooks->widget) m_hooks->widget->setEnabled(v);
}

void Control::Refresh(bool erase_background) {
  (void)erase_background;  // a plain widget always paints its whole background
  if (m_hooks->widget) m_hooks->widget->repaint();
}

void Control::SetFocus() {
  if (m_hooks->widget) m_hooks->widget->setFocus(Qt::OtherFocusReason);
}

bool Control::HasFocus() const { return m_hooks->widget && m_hooks->widget->hasFocus(); }

void Control::applyLayout(const LayoutRecord& r) {
  // The current values serve as fallbacks, and the fields are written directly so that the widget
  // moves once rather than four times.
  m_left = r.getInt("Left", m_left);
  m_top = r.getInt("Top", m_top);
  m_width = r.getInt("Width", m_width);
  m_height = r.getInt("Height", m_height);
  place_widget();
  m_lock_left = r.getBool("LockLeft", m_lock_left);
  m_lock_top = r.getBool("LockTop", m_lock_top);
  m_lock_right = r.getBool("LockRight", m_lock_right);
  m_lock_bottom = r.getBool("LockBottom", m_lock_bottom);
  m_tab_index = r.getInt("TabIndex", m_tab_index);
  m_tab_parent = r.getString("InitialParent", m_tab_parent);
  // These two go through the setters, which also update the widget, and only when the record names
  // the key.
  if (r.has("Enabled")) setEnabled(r.getBool("Enabled", true));
  if (r.has("Visible")) setVisible(r.getBool("Visible", true));
}

namespace {

// Gives "Name.Open" for a single control and "Name(3).Open" for the array member with index 3.
std::string event_name(const Control& c, const char* event) {
  std::string s = c.Name();
  if (c.Index() != kNoIndex) s += "(" + std::to_string(c.Index()) + ")";
  return s + "." + event;
}

void raise(const Control& c, const std::function<void()>& handler, const char* event) {
  // No handler runs once the window's frame is marked as dying, even if tearing down widgets still
  // produces events.
  if (!handler || c.window().impl().frame->dying) return;
  // A copy, so a handler that replaces itself keeps running intact.
  const std::function<void()> run = handler;
  guarded(event_name(c, event).c_str(), run);
}

}  // namespace

void Control::raiseOpen() { raise(*this, m_open, "Open"); }
void Control::raiseMouseEnter() { raise(*this, m_mouse_enter, "MouseEnter"); }
void Control::raiseMouseExit() { raise(*this, m_mouse_exit, "MouseExit"); }
void Control::raiseGotFocus() { raise(*this, m_got_focus, "GotFocus"); }
void Control::raiseLostFocus() { raise(*this, m_lost_focus, "LostFocus"); }

}  // namespace vextal::ui
