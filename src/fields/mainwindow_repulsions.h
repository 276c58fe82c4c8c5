#pragma once
// The window's pair display commands (repulsions, attractions, hydrogen bonds and their contour
// view) and the shadow settings of the orbital contour plots. None of them redraws: the change
// shows at the next drawing. Each answers false.

#include <cstdint>
#include <functional>

namespace vextal::fields {
struct PairDisplayCommand;
}  // namespace vextal::fields

namespace vextal::app {

class MainWindow;

/// A stand-in for the pair list routine the display commands recompute with; empty (as it
/// starts), they run the window's own `genatreps`, which fills Globals::atreps for the window's
/// fields and marks.
std::function<void(MainWindow&)>& pair_list_routine();

class MainWindowRepulsions {
 public:
  /// 1..12: the items of "Repulsions and Attraction Display Options".
  bool show_repulsions_attractions_Action(int64_t index);
  bool contour_repulsion_Action(int64_t index);
  bool show_created_repulsions_Action();

  bool contour_shadows_Action();
  bool shadow_shift_up_down_Action(int64_t index);
  bool shadow_thick_dark_Action(int64_t index);

 private:
  MainWindow& self();
  void apply_pair_display(const fields::PairDisplayCommand& c);
};

}  // namespace vextal::app
