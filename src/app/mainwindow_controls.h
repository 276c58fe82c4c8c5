#pragma once
// Every control of the main window by name and class, for the window's accessors: each looks
// its control up again on every use and checks its class (a missing control throws
// base::NilObjectException, one of another class base::TypeMismatchException).

#include <cstdint>
#include <string>

#include "ui/controls.h"

// clang-format off
#define VEXTAL_MAINWINDOW_CONTROLS(CONTROL) \
  CONTROL(MethodMenu, ui::PopupMenu) CONTROL(HamiltonianMenu, ui::PopupMenu) \
  CONTROL(SystemMenu, ui::PopupMenu) CONTROL(OptionMenu1, ui::PopupMenu) \
  CONTROL(OptionMenu2, ui::PopupMenu) CONTROL(rotate_button, ui::RadioButton) \
  CONTROL(select_button, ui::RadioButton) CONTROL(StaticText1, ui::Label) \
  CONTROL(n1_input, ui::TextField) CONTROL(StaticText2, ui::Label) \
  CONTROL(n2_input, ui::TextField) CONTROL(sym_slider, ui::Slider) \
  CONTROL(StaticText3, ui::Label) CONTROL(SymLevel, ui::TextField) CONTROL(xrot, ui::Slider) \
  CONTROL(StaticText4, ui::Label) CONTROL(StaticText5, ui::Label) CONTROL(yrot, ui::Slider) \
  CONTROL(StaticText6, ui::Label) CONTROL(zrot, ui::Slider) CONTROL(StaticText7, ui::Label) \
  CONTROL(n3_input, ui::TextField) CONTROL(Cycle, ui::TextField) \
  CONTROL(Gradient, ui::TextField) CONTROL(hof, ui::TextField) CONTROL(StaticText8, ui::Label) \
  CONTROL(StaticText9, ui::Label) CONTROL(statictexthof, ui::Label) \
  CONTROL(ProgressBar1, ui::ProgressBar) CONTROL(StaticText10, ui::Label) \
  CONTROL(StaticText11, ui::Label) CONTROL(StaticText12, ui::Label) \
  CONTROL(StaticText13, ui::Label) CONTROL(EditField1, ui::TextField) \
  CONTROL(StaticText14, ui::Label) CONTROL(EditField2, ui::TextField) \
  CONTROL(StaticText15, ui::Label) CONTROL(EditField3, ui::TextField) \
  CONTROL(StaticText16, ui::Label) CONTROL(EditField4, ui::TextField) \
  CONTROL(clear_exclusions, ui::PushButton) CONTROL(TextField, ui::TextArea) \
  CONTROL(updatemopac, ui::Timer) CONTROL(Timer1, ui::Timer) CONTROL(Canvas1, ui::Canvas) \
  CONTROL(gaussian_timer, ui::Timer) CONTROL(new_gaussian_timer, ui::Timer) \
  CONTROL(creation_canvas, ui::Canvas) CONTROL(keydown_timer, ui::Timer) \
  CONTROL(redraw_timer, ui::Timer) CONTROL(resetrot, ui::PushButton) \
  CONTROL(reset_selected_button, ui::PushButton) CONTROL(GroupBox1, ui::GroupBox)
// clang-format on

namespace vextal::app {

/// The main window's tool wells, the control array "imagewellset" (members 0 to 4): image
/// wells that carry their index from construction on.
class imagewellset : public ui::ImageWell {
 public:
  imagewellset(ui::Window& w, std::string name, int64_t index)
      : ui::ImageWell(w, std::move(name), index) {}
};

}  // namespace vextal::app
