// The first control set of the main window: the left panel's job popups, mouse-mode buttons,
// atom-number fields, sliders, progress bar and read-outs (tab indexes 0 to 29).

#include "app/mainwindow.h"
#include "app/mainwindow_records.h"

namespace vextal::app {

namespace {

using namespace records;

// Starting rows shared by four popups; the carriage returns part them into three entries.
constexpr const char* kPlaceholderRows = "AM1\rPM3\rMNDO";
const Font kGeneva10{"Geneva", 10};

// Each name and kind here must agree with VEXTAL_MAINWINDOW_CONTROLS, since the accessors look a
// control up by name and throw when it is missing or of another class. create_controls works
// through the rows in this order.
std::vector<ControlRow> make_first_set() {
  std::vector<ControlRow> rows;
  // Places are left, top, width, height. The popups line up on the right: 73 + 94, 52 + 115 and 6
  // + 161 all give 167.
  rows.push_back(popup("MethodMenu",
                       {{73, 171, 94, 20}, kLockLeftTop, 0, "MOPAC\rverivu\rGaussian"},
                       {VEXTAL_ON(MethodMenu, Change)}));
  rows.push_back(popup("HamiltonianMenu", {{52, 192, 115, 20}, kLockLeftTop, 1, kPlaceholderRows},
                       {VEXTAL_ON(HamiltonianMenu, Change)}));
  rows.push_back(popup("SystemMenu", {{52, 213, 115, 20}, kLockLeftTop, 2, kPlaceholderRows},
                       {VEXTAL_ON(SystemMenu, Change)}));
  rows.push_back(popup("OptionMenu1", {{6, 235, 161, 20}, kLockLeftTop, 3, kPlaceholderRows},
                       {VEXTAL_ON(OptionMenu1, Change)}));
  rows.push_back(popup("OptionMenu2", {{6, 257, 160, 20}, kLockLeftTop, 4, kPlaceholderRows},
                       {VEXTAL_ON(OptionMenu2, Change)}));
  // The second set puts a Reset button beside each of these two and a frame around them, so they
  // have to be moved together.
  rows.push_back(
      radio("rotate_button", {{16, 122, 63, 20}, 5, "Rotate"}, {VEXTAL_ON(rotate_button, Action)}));
  rows.push_back(
      radio("select_button", {{16, 144, 83, 20}, 6, "Select"}, {VEXTAL_ON(select_button, Action)}));
  rows.push_back(label("StaticText1", {{5, 7, 23, 16}, kLockLeftTop, 7, "n1:", 0, kSystem12}));
  rows.push_back(text_field("n1_input", {{26, 4, 32, 20}, kLockLeftTop, 8, "1"},
                            {VEXTAL_ON(n1_input, KeyDown), VEXTAL_ON(n1_input, MouseEnter),
                             VEXTAL_ON(n1_input, GotFocus), VEXTAL_ON(n1_input, Open)}));
  rows.push_back(label("StaticText2", {{58, 7, 21, 16}, kLockLeftTop, 9, "n2:", 2, kSystem12}));
  rows.push_back(text_field("n2_input", {{82, 4, 32, 20}, kLockLeftTop, 10, "2"},
                            {VEXTAL_ON(n2_input, MouseEnter), VEXTAL_ON(n2_input, Open)}));
  // After the tab index come the minimum, the maximum and the starting value, so this slider opens
  // at its upper end, 400.
  rows.push_back(slider("sym_slider", {{5, 29, 160, 12}, kLockLeftTop, 11, 0, 400, 400, 1, 4},
                        {VEXTAL_ON(sym_slider, MouseDown), VEXTAL_ON(sym_slider, MouseExit),
                         VEXTAL_ON(sym_slider, ValueChanged)}));
  rows.push_back(
      label("StaticText3", {{2, 47, 125, 14}, {}, 12, "significant digits:", 2, kSystem12}));
  rows.push_back(text_field("SymLevel", {{130, 45, 40, 20}, {}, 13, ""},
                            {VEXTAL_ON(SymLevel, MouseDown), VEXTAL_ON(SymLevel, Open)}));
  // The three rotation sliders open at 0, midway between -180 and 180, leaving equal travel both
  // ways.
  rows.push_back(slider("xrot", {{43, 68, 127, 12}, {}, 14, -180, 180, 0, 1, 1},
                        {VEXTAL_ON(xrot, MouseExit), VEXTAL_ON(xrot, ValueChanged)}));
  rows.push_back(label("StaticText4", {{5, 68, 36, 16}, {}, 15, "X rot:", 0, kSystem12}));
  rows.push_back(label("StaticText5", {{6, 86, 36, 16}, {}, 16, "Y rot:", 0, kSystem12}));
  rows.push_back(slider("yrot", {{43, 86, 127, 12}, {}, 17, -180, 180, 0, 1, 1},
                        {VEXTAL_ON(yrot, MouseExit), VEXTAL_ON(yrot, ValueChanged)}));
  rows.push_back(label("StaticText6", {{6, 104, 36, 16}, {}, 18, "Z rot:", 0, kSystem12}));
  rows.push_back(slider("zrot", {{43, 105, 127, 12}, {}, 19, -180, 180, 0, 1, 1},
                        {VEXTAL_ON(zrot, MouseExit), VEXTAL_ON(zrot, ValueChanged)}));
  // On the same line as n1 and n2, but tab indexes 20 and 21 put it after the rotation sliders in
  // the tab order.
  rows.push_back(label("StaticText7", {{115, 7, 21, 16}, kLockLeftTop, 20, "n3:", 2, kSystem12}));
  rows.push_back(text_field("n3_input", {{137, 4, 32, 20}, kLockLeftTop, 21, "3"},
                            {VEXTAL_ON(n3_input, MouseEnter)}));
  rows.push_back(text_field("Cycle", {{7, 399, 28, 22}, {}, 22, ""}));
  rows.push_back(text_field("Gradient", {{38, 399, 51, 22}, {}, 23, ""}));
  rows.push_back(text_field("hof", {{93, 399, 77, 22}, {}, 24, ""}));
  rows.push_back(label("StaticText8", {{6, 385, 28, 16}, {}, 25, "Cycle", 1, kGeneva10}));
  rows.push_back(label("StaticText9", {{38, 385, 51, 16}, {}, 26, "Gradient", 1, kGeneva10}));
  rows.push_back(
      label("statictexthof", {{94, 385, 76, 16}, {}, 27, "HOF (kcal/mol)", 1, kGeneva10}));
  // Shares its place with the second set's clear_exclusions: both have their top at 368, and 6 to
  // 169 across covers the button's 8 to 167. Showing both at once would make them overlap.
  rows.push_back(progress_bar("ProgressBar1", {{6, 368, 163, 12}, 28, 0, 100}));
  rows.push_back(label("StaticText10", {{7, 172, 60, 19}, {}, 29, "Program:", 0, kSystem12}));
  return rows;
}

}  // namespace

std::span<const ControlRow> first_control_set() {
  // Built on the first call and kept until the program ends, so the returned span stays valid. The
  // rows hold handler pointers but no window, which lets every main window be made from the same
  // list.
  static const std::vector<ControlRow> rows = make_first_set();
  return rows;
}

}  // namespace vextal::app
