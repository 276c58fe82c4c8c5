#pragma once
// The Qt side shared by the control classes, for src/ui/*.cpp only: text and colour conversion,
// fonts, key names, and the guard that tells a control's Qt slot that the change it sees is the
// echo of the control's own setter.

#include <QColor>
#include <QFont>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QString>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "ui/control.h"
#include "ui/dispatch.h"

namespace vextal::ui {

/// UTF-8 text as a QString; text that is not valid UTF-8 is read as Latin-1.
QString to_qstring(std::string_view text);
/// A QString as UTF-8.
std::string to_std(const QString& text);
/// The text with every CR LF and lone CR turned into LF, the only line end Qt widgets know.
QString to_display_lines(std::string_view text);
/// A caption with "&" doubled, so Qt shows it instead of taking it as a mnemonic.
QString caption_text(std::string_view caption);

inline QColor to_qcolor(base::Color c) { return QColor(c.red(), c.green(), c.blue()); }

/// The rows of a text split at CR LF, CR or LF. A text ending in a line end gives no empty last
/// row; an empty text gives no rows.
std::vector<std::string> split_rows(std::string_view text);

/// Qt's widgets take int; the program's integers are clamped into that range.
int to_int(int64_t v);

/// The font a control shows: family as the program names it ("System" is the platform's
/// default), size in points (0 or less: the default size).
QFont control_font(const QFont& base, const std::string& family, double points, bool bold,
                   bool italic, bool underline);

/// The key of a key press as the program receives it: the typed character (UTF-8), or for the
/// editing keys the classic codes (left 28, right 29, up 30, down 31, Return 13, Enter 3,
/// Backspace 8, Tab 9, Esc 27, Delete 127, Home 1, End 4, Page Up 11, Page Down 12). Empty for
/// presses that type nothing (a modifier alone).
std::string key_text(const QKeyEvent& e);

/// "Name(index).Event" for messages about a handler that failed.
std::string event_where(const Control& c, const char* event);

/// Runs a handler the user's action raised (from a Qt event or signal) through the dispatch
/// guard. Handlers a setter raises are called directly instead, so a failure reaches the code
/// that made the change.
template <class F, class... Args>
void raise_user(const Control& c, const char* event, const F& f, Args... args) {
  if (!f) return;
  const F handler = f;  // a handler may bind another one to its event while it runs
  guarded(event_where(c, event).c_str(), [&] { handler(args...); });
}

/// As raise_user for a handler that answers; false when there is none or it failed.
template <class F, class... Args>
bool raise_user_bool(const Control& c, const char* event, const F& f, Args... args) {
  if (!f) return false;
  const F handler = f;
  return guarded_bool(
      event_where(c, event).c_str(), [&] { return handler(args...); }, false);
}

/// Offers a press to the control's MouseDown handler at the press's point; its answer (false
/// when there is none).
template <class F>
bool raise_mouse_down(const Control& c, const F& f, const QMouseEvent& e) {
  const QPoint p = e.position().toPoint();
  return raise_user_bool(c, "MouseDown", f, int64_t{p.x()}, int64_t{p.y()});
}

/// Offers a key press to the control's KeyDown handler (keys as key_text gives them); true
/// when the handler consumed it, so the widget must not take the key.
template <class F>
bool raise_key_down(const Control& c, const F& f, const QKeyEvent& e) {
  if (!f) return false;
  const std::string key = key_text(e);
  return !key.empty() && raise_user_bool(c, "KeyDown", f, key);
}

/// Runs a handler a setter raises, directly: what it throws goes to the code that made the
/// change.
template <class F, class... Args>
void raise_code(const F& f, Args... args) {
  if (!f) return;
  const F handler = f;
  handler(args...);
}

/// Marks a setter's change of its widget, so the widget's signal is not taken for the user's.
class Echo {
 public:
  explicit Echo(bool& flag) : m_flag(flag), m_old(flag) { m_flag = true; }
  ~Echo() { m_flag = m_old; }
  Echo(const Echo&) = delete;
  Echo& operator=(const Echo&) = delete;

 private:
  bool& m_flag;
  bool m_old;
};

}  // namespace vextal::ui
