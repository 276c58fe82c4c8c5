#pragma once
// The window's vibrational-mode commands (the display switch, the arrow settings, the
// displaced geometry into a slot) and the mode arrows the renderers draw after each atom.

#include <cstdint>

#include "base/color.h"

namespace vextal::ui {
class Graphics;
class Picture;
}  // namespace vextal::ui

namespace vextal::core {
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::fields {
enum class ArrowStep;
}  // namespace vextal::fields

namespace vextal::app {

class MainWindow;

/// The copies of one mode arrow from (x, y) along (mgx, mgy) in the current colour, with the
/// pen, threshold, length and head of the window's settings at canvas size or (hr) on a
/// four-times picture.
void draw_mode_arrow(ui::Graphics& gr, int64_t x, int64_t y, double mgx, double mgy,
                     double mass_factor, const core::MainWindowState& s, bool hr);
/// The same, every copy drawn one by one: the pixels draw_mode_arrow must equal.
void draw_mode_arrow_copies(ui::Graphics& gr, int64_t x, int64_t y, double mgx, double mgy,
                            double mass_factor, const core::MainWindowState& s, bool hr);

/// What the mode arrows of one drawing read of the menu bar and the colours, gathered once.
struct ModeArrowLook {
  base::Color color;
  bool fog = false;
  bool fog_high_resolution = false;  ///< the high_resolution mark, for the fog's offset
  bool reverse = false;              ///< reverse_phase_gaussian_modes
};

class MainWindowModes {
 public:
  bool show_vibrations_Action();
  bool mode_to_coordinates_Action();
  bool bigger_arrow_heads_Action();
  bool smaller_arrow_heads_Action();
  bool longer_arrows_Action();
  bool shorter_arrows_Action();
  bool thicker_arrows_Action();
  bool thinner_arrows_Action();
  bool mode_length_min_up_Action();
  bool mode_length_min_down_Action();
  bool increase_threshold_Action();
  bool decrease_threshold_Action();
  bool reset_vibrational_defaults_Action();
  bool reverse_phase_gaussian_modes_Action();
  bool mode_change_Action();

  ModeArrowLook mode_arrow_look();
  /// Atom k's arrow into a canvas-size picture (igx, igy, mgx, mgy of the drawing; zrat for fog).
  void showmode(ui::Picture& pic, int64_t k, const ModeArrowLook& look);
  /// The same on a picture four times the canvas size.
  void showmode_hr(ui::Picture& pic, int64_t k, const ModeArrowLook& look);

 private:
  MainWindow& self();
  bool arrow_step(fields::ArrowStep step);
  void draw_atom_arrow(ui::Picture& pic, int64_t k, const ModeArrowLook& look, bool hr);
};

}  // namespace vextal::app
