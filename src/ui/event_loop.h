#pragma once
// The two ways a running routine lets the event loop in, and the live state of the keyboard and
// the mouse button.
//
// do_events() handles every pending event (a timer or a click may run a handler inside it).
// yield_point() is for the inner loops of long computations: it is cheap (at most one pass every
// 20 ms or so), keeps the windows painted and the input state below current, and lets no command,
// menu, timer or user input reach the program; input arriving during a pass is recorded and
// dropped.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace vextal::base {
class Platform;
}

namespace vextal::ui {

/// Handles the pending events once; re-entrant.
void do_events();
/// Handles events for up to ms milliseconds, or until none are pending.
void do_events_for(int ms);
/// See above. Returns at once unless some 20 ms have passed since the last pass.
void yield_point();

/// True once Esc has been pressed (anywhere in the program) since the last clear_escape().
bool esc_pressed();
void clear_escape();
/// A mouse button is held now.
bool mouse_button_down();
/// The key is held now, by its classic key code: 123 left, 124 right, 125 down, 126 up arrow;
/// letters and digits by their ASCII code (either case of a letter).
bool key_held(int classic_code);
bool shift_held();
/// The Option (Alt) key.
bool option_held();
bool control_held();

/// Microseconds since some fixed moment (steady, never goes back).
double clock_micros();
/// Uniform in [0, 1); seeded differently in every run.
double random01();
void beep();
/// The local date and time as "YYYY-MM-DD HH:MM:SS".
std::string now_sql_datetime();

namespace detail {
/// Puts the application-wide input recorder in place (idempotent; needs the QApplication).
void install_input_tracking();
/// The platform services ui installs into base::platform().
base::Platform& ui_platform();
/// Event passes yield_point() has run, and whether one is running now (for tests and the layer).
uint64_t yield_passes();
bool in_yield_pass();
/// Forgets every key and button held (the program lost the keyboard and mouse).
void release_all_input();
/// The clock that paces the layer itself (the yield interval, a canvas's repaint interval):
/// the steady clock, unless a test set one it moves by hand (an empty function: the steady
/// clock again).
std::chrono::steady_clock::time_point pacing_now();
void set_pacing_clock(std::function<std::chrono::steady_clock::time_point()> now);
}  // namespace detail

}  // namespace vextal::ui
