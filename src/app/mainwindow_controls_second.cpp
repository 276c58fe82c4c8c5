// The second control set of the main window: the job option labels and fields, the text area,
// the molecule canvas, the tool wells, the creation palette, the Reset buttons with their
// frame (tab indexes 30 to 51), and the window's timers among them.

#include "app/mainwindow.h"
#include "app/mainwindow_records.h"
#include "app/project_pictures.h"

namespace vextal::app {

namespace {

using namespace records;

// Left, right and bottom are held and the top is free, so the text area widens with the window and
// follows its lower edge at an unchanged height.
constexpr Locks kLockLeftRightBottom{true, false, true, true};

std::vector<ControlRow> make_second_set() {
  std::vector<ControlRow> rows;
  // This label and the next belong to the first set's HamiltonianMenu and SystemMenu, each one
  // lower than its popup: 193 against 192 and 214 against 213.
  rows.push_back(label("StaticText11", {{7, 193, 82, 19}, {}, 30, "Ham:", 0, kSystem12}));
  rows.push_back(label("StaticText12", {{7, 214, 51, 19}, {}, 31, "Sys:", 0, kSystem12}));
  // The four option rows are 21 apart, with fields at 280, 301, 322 and 343; each label ends at 5
  // + 101 = 106, 4 short of its field.
  rows.push_back(
      label("StaticText13", {{5, 282, 101, 19}, {}, 32, "Gradient norm:", 2, kSystem12}));
  rows.push_back(text_field("EditField1", {{110, 280, 59, 22}, {}, 33, ""}));
  rows.push_back(label("StaticText14", {{5, 303, 101, 19}, {}, 34, "Max Time (s):", 2, kSystem12}));
  rows.push_back(text_field("EditField2", {{110, 301, 59, 22}, {}, 35, ""},
                            {VEXTAL_ON(EditField2, TextChange)}));
  rows.push_back(label("StaticText15", {{5, 324, 101, 19}, {}, 36, "Charge=", 2, kSystem12}));
  rows.push_back(text_field("EditField3", {{110, 322, 59, 22}, {}, 37, ""},
                            {VEXTAL_ON(EditField3, TextChange)}));
  rows.push_back(
      label("StaticText16", {{5, 345, 101, 19}, {}, 38, "Other options:", 2, kSystem12}));
  rows.push_back(text_field("EditField4", {{110, 343, 59, 22}, {}, 39, ""},
                            {VEXTAL_ON(EditField4, MouseExit)}));
  rows.push_back(push_button("clear_exclusions", {{8, 368, 159, 17}, 40, "Clear Exclusions"},
                             {VEXTAL_ON(clear_exclusions, Action)}));
  rows.push_back(text_area("TextField",
                           {{6, 454, 705, 122}, kLockLeftRightBottom, 41, {"Monaco", 10}, true},
                           {VEXTAL_ON(TextField, MouseEnter), VEXTAL_ON(TextField, LostFocus),
                            VEXTAL_ON(TextField, GotFocus), VEXTAL_ON(TextField, Open),
                            VEXTAL_ON(TextField, TextChange)}));
  // Named by the program and never started; it exists so that every timer a caller may name
  // is there.
  rows.push_back(timer("updatemopac", {0, 1000}));
  rows.push_back(timer("Timer1", {1, 1000}, {VEXTAL_ON(Timer1, Action)}));
  rows.push_back(canvas(
      "Canvas1", {{176, 2, 550, 450}, kLockAll, 42, true, true}, nullptr,
      {VEXTAL_ON(Canvas1, MouseUp), VEXTAL_ON(Canvas1, MouseEnter), VEXTAL_ON(Canvas1, MouseExit),
       VEXTAL_ON(Canvas1, MouseDrag), VEXTAL_ON(Canvas1, MouseDown), VEXTAL_ON(Canvas1, MouseMove),
       VEXTAL_ON(Canvas1, Paint), VEXTAL_ON(Canvas1, KeyDown)}));
  // Mode 0 as for updatemopac: made stopped, so its handler does not run until other code starts
  // it.
  rows.push_back(timer("gaussian_timer", {0, 10000}, {VEXTAL_ON(gaussian_timer, Action)}));
  // The order of this table is the tool number. It lists functions rather than pictures, so a
  // picture is fetched only when a window's controls are being made.
  const struct {
    int64_t left;
    const ui::Picture& (*picture)();
  } wells[] = {{5, smaller}, {38, bigger}, {72, hand2}, {105, rotate}, {139, Yarrow}};
  for (int64_t i = 0; i < 5; ++i) {
    // The five wells share one name and one handler and are told apart by index. Their tab indexes
    // run from 43 to 47, so creation_canvas goes on at 48.
    rows.push_back(image_well("imagewellset", i, {{wells[i].left, 421, 32, 32}, 43 + i},
                              wells[i].picture, {VEXTAL_ON(imagewellset, MouseDown)}));
  }
  rows.push_back(timer("new_gaussian_timer", {0, 10000}, {VEXTAL_ON(new_gaussian_timer, Action)}));
  // Lies within Canvas1's width but reaches past its lower edge: 293 + 240 = 533, while Canvas1
  // ends at 452 and the text area begins at 454.
  rows.push_back(canvas("creation_canvas", {{333, 293, 170, 240}, kLockLeftTop, 48, false, false},
                        image_well_splash_5, {VEXTAL_ON(creation_canvas, MouseDown)}));
  rows.push_back(timer("keydown_timer", {0, 1000}, {VEXTAL_ON(keydown_timer, Action)}));
  rows.push_back(timer("redraw_timer", {2, 1000}, {VEXTAL_ON(redraw_timer, Action)}));
  rows.push_back(
      push_button("resetrot", {{103, 122, 55, 12}, 49, "Reset"}, {VEXTAL_ON(resetrot, Action)}));
  rows.push_back(push_button("reset_selected_button", {{103, 146, 55, 12}, 50, "Reset"},
                             {VEXTAL_ON(reset_selected_button, Action)}));
  // Spans 10 to 166 across and 121 to 167 down, which takes in the first set's Rotate and Select
  // buttons and both Reset buttons.
  rows.push_back(group_box("GroupBox1", {{10, 121, 156, 46}, 51, "", false, false}));
  return rows;
}

}  // namespace

std::span<const ControlRow> second_control_set() {
  // One list for all windows, made on first use; create_controls only reads it, and the window is
  // supplied when the events are attached.
  static const std::vector<ControlRow> rows = make_second_set();
  return rows;
}

}  // namespace vextal::app
