/*
 * Declares a design struct and a builder function for each kind of control covered here. A caller
 * fills the struct, passes it with the control's name and, where the kind allows, its bindings,
 * and gets back a finished ControlRow. The structs are plain aggregates: fields left out take the
 * defaults given here, and inserting or reordering fields changes what positional initialisers
 * mean.
 */
#pragma once
// The layout records of the main window's controls, each in its kind's full order of entries.
// A row states only what is its own (place, locks, tab index, texts); every other entry gets
// the value the window's controls share.

#include <cstdint>
#include <string>

#include "app/mainwindow_layout.h"

namespace vextal::app::records {

// Position and size, not two corners: {10, 20, 100, 22} ends at 110 across and 42 down.
struct Box {
  int64_t left = 0, top = 0, width = 0, height = 0;
};

// By default no edge is locked, and builders whose design has no locks field rely on that.
struct Locks {
  bool left = false, top = false, right = false, bottom = false;
};
inline constexpr Locks kLockLeftTop{true, true, false, false};
inline constexpr Locks kLockAll{true, true, true, true};

struct Font {
  std::string name = "System";
  double size = 12;
};

// One object shared by all files that include this header, equal to a default-built Font.
inline const Font kSystem12{};

struct LabelDesign {
  Box box;
  Locks locks;
  int64_t tab = 0;
  std::string text;
  int64_t align = 0;  ///< 0 left, 1 centred, 2 right
  Font font;
};

struct FieldDesign {
  Box box;
  Locks locks;
  int64_t tab = 0;
  std::string text;
};

struct AreaDesign {
  Box box;
  Locks locks;
  int64_t tab = 0;
  Font font;
  bool check_spelling = false;
};

struct ButtonDesign {
  Box box;
  int64_t tab = 0;
  std::string caption;
};

struct CanvasDesign {
  Box box;
  Locks locks;
  int64_t tab = 0;
  bool visible = true;
  bool accept_focus = false;
};

// Holds neither picture nor index; image_well takes both as separate arguments.
struct WellDesign {
  Box box;
  int64_t tab = 0;
};

struct GroupBoxDesign {
  Box box;
  int64_t tab = 0;
  std::string caption;
  bool visible = true;
  // Only group boxes can change this; the other kinds that have the entry write true.
  bool auto_deactivate = true;
};

struct TimerDesign {
  int64_t mode = 0;  ///< 0 off, 1 fires once, 2 fires repeatedly
  int64_t period = 1000;
};

struct PopupDesign {
  Box box;
  Locks locks;
  int64_t tab = 0;
  std::string rows;  ///< separated by CR
};

struct RadioDesign {
  Box box;
  int64_t tab = 0;
  std::string caption;
};

// Minimum, maximum and value are adjacent and of one type, so swapped positional values would
// still compile.
struct SliderDesign {
  Box box;
  Locks locks;
  int64_t tab = 0;
  int64_t minimum = 0, maximum = 100, value = 0, line_step = 1, page_step = 1;
};

struct ProgressDesign {
  Box box;
  int64_t tab = 0;
  int64_t value = 0, maximum = 100;
};

ControlRow label(const char* name, const LabelDesign& s);
ControlRow text_field(const char* name, const FieldDesign& s, std::vector<Binding> events = {});
ControlRow text_area(const char* name, const AreaDesign& s, std::vector<Binding> events = {});
ControlRow push_button(const char* name, const ButtonDesign& s, std::vector<Binding> events = {});
// The backdrop has no default and must be given; nullptr is what rows without a picture hold.
ControlRow canvas(const char* name, const CanvasDesign& s, const ui::Picture& (*backdrop)(),
                  std::vector<Binding> events);
ControlRow image_well(const char* name, int64_t index, const WellDesign& s,
                      const ui::Picture& (*image)(), std::vector<Binding> events);
ControlRow group_box(const char* name, const GroupBoxDesign& s);
ControlRow timer(const char* name, const TimerDesign& s, std::vector<Binding> events = {});
ControlRow popup(const char* name, const PopupDesign& s, std::vector<Binding> events = {});
ControlRow radio(const char* name, const RadioDesign& s, std::vector<Binding> events = {});
ControlRow slider(const char* name, const SliderDesign& s, std::vector<Binding> events = {});
ControlRow progress_bar(const char* name, const ProgressDesign& s);

}  // namespace vextal::app::records
