#pragma once
// The main window's controls as data: one row per control or timer, in creation order, with its
// layout record, the picture it shows from construction on, and its event bindings. A binding
// names its handler after the control and the event (Canvas1_MouseDown), and the macro that
// writes it takes the window's method of exactly that name.

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "ui/control.h"
#include "ui/layout.h"

namespace vextal::ui {
class Graphics;
class Picture;
}  // namespace vextal::ui

namespace vextal::app {

class MainWindow;

enum class Event {
  Action,
  Change,
  GotFocus,
  KeyDown,
  LostFocus,
  MouseDown,
  MouseDrag,
  MouseEnter,
  MouseExit,
  MouseMove,
  MouseUp,
  Open,
  Paint,
  TextChange,
  ValueChanged,
};

using PlainHandler = void (MainWindow::*)();
using KeyHandler = bool (MainWindow::*)(const std::string&);
using PressHandler = bool (MainWindow::*)(int64_t, int64_t);
using PointHandler = void (MainWindow::*)(int64_t, int64_t);
using PaintHandler = void (MainWindow::*)(ui::Graphics&);
/// A control array's handler: the member's index, then the event's arguments.
using MemberPressHandler = bool (MainWindow::*)(int64_t, int64_t, int64_t);
using Handler = std::variant<PlainHandler, KeyHandler, PressHandler, PointHandler, PaintHandler,
                             MemberPressHandler>;

struct Binding {
  Event event;
  const char* handler_name;
  Handler handler;
};

/// The binding of `event` of `control` to the window's method control_event.
#define VEXTAL_ON(control, event)                                                    \
  ::vextal::app::Binding {                                                           \
    ::vextal::app::Event::event, #control "_" #event, &MainWindow::control##_##event \
  }

struct ControlRow {
  const char* name;
  ui::ControlKind kind;
  int64_t index;  ///< ui::kNoIndex outside a control array
  ui::LayoutRecord record;
  /// Shown from construction on, before the record is applied: a well's Image, a canvas's
  /// Backdrop. nullptr for none.
  const ui::Picture& (*picture)() = nullptr;
  std::vector<Binding> events;
};

/// The first control set (the left panel's popups, atom-number fields, sliders, radio buttons
/// and read-outs, tab indexes 0 to 29) and the second (job option fields, text area, canvas,
/// wells, palette, buttons, frame and the timers, tab indexes 30 to 51).
std::span<const ControlRow> first_control_set();
std::span<const ControlRow> second_control_set();

/// Makes the rows' controls in order: each is made, registered under its name (and index),
/// looked up again with its class checked, given its picture, its record and then its
/// bindings, so setting up its values runs none of its handlers. The first failure stops the
/// sequence and passes on; the controls made before it stay.
void create_controls(MainWindow& w, std::span<const ControlRow> rows);

}  // namespace vextal::app
