#pragma once
// The services pure code needs from its surroundings: message boxes, the cheap yield point of
// long loops, the live state of Esc, the mouse button and the keyboard, a clock and random
// numbers. The ui layer installs the real ones at start-up; with nothing installed (pure tests)
// a recorder answers "nothing pressed" and keeps every message shown.

#include <cstdint>
#include <string>
#include <vector>

namespace vextal::base {

class Platform {
 public:
  virtual ~Platform() = default;

  /// A modal message with one OK button; returns when it is dismissed.
  virtual void msgbox(const std::string& text) = 0;
  /// Handles pending events once (re-entrant; timers and clicks may run inside).
  virtual void do_events() = 0;
  /// Called inside long loops: keeps the screen and input state current, runs no command.
  virtual void yield_point() = 0;
  /// True once Esc has been pressed since the last call to clear_escape().
  virtual bool esc_pressed() = 0;
  virtual void clear_escape() = 0;
  /// The mouse button is held now.
  virtual bool mouse_down() = 0;
  /// The key with this classic virtual key code (123 left, 124 right, 125 down, 126 up) is held.
  virtual bool key_held(int code) = 0;
  virtual bool shift_held() = 0;
  virtual bool option_held() = 0;
  virtual bool control_held() = 0;
  /// Microseconds since some fixed moment.
  virtual double microseconds() = 0;
  /// Uniform in [0, 1).
  virtual double random01() = 0;
  virtual void beep() = 0;
  /// The local date and time as "YYYY-MM-DD HH:MM:SS".
  virtual std::string now_sql() = 0;
};

/// The default: records message boxes and beeps, answers "nothing pressed", real clock and
/// random numbers. Tests read or clear `messages`, and may press keys by setting the fields.
class RecordingPlatform : public Platform {
 public:
  std::vector<std::string> messages;
  int beeps = 0;
  bool escape = false;
  bool button = false;
  bool shift = false, option = false, control = false;
  std::vector<int> keys;

  void msgbox(const std::string& text) override { messages.push_back(text); }
  void do_events() override {}
  void yield_point() override {}
  bool esc_pressed() override { return escape; }
  void clear_escape() override { escape = false; }
  bool mouse_down() override { return button; }
  bool key_held(int code) override;
  bool shift_held() override { return shift; }
  bool option_held() override { return option; }
  bool control_held() override { return control; }
  double microseconds() override;
  double random01() override;
  void beep() override { ++beeps; }
  std::string now_sql() override;
};

/// The services in force; never null.
Platform& platform();
/// Installs services (nullptr puts the default recorder back). The caller keeps ownership.
void set_platform(Platform* p);
/// The default recorder, for tests that run without the ui layer.
RecordingPlatform& default_platform();

inline void msgbox(const std::string& text) { platform().msgbox(text); }

}  // namespace vextal::base
