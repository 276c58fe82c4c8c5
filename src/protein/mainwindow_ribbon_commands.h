#pragma once
// The ribbon commands of the main window: the ribbon-mode switch (the job panel's fields turn
// into the four residue colour lists and back), the helix, strand and green switches, and the
// fatter and thinner ribbons.

#include <cstdint>
#include <string>

namespace vextal::app {

class MainWindow;

/// The caption of the width items after a change to `factor`: fatter offers factor + 0.2,
/// thinner factor - 0.2 (never below the least factor).
std::string fatter_caption(double factor);
std::string thinner_caption(double factor);
/// The factor after a Fatter (index 0) or Thinner step: one decimal, at least 0.2.
double next_ribbon_width(double factor, int64_t index);

class MainWindowRibbonCommands {
 public:
  // Each answers false.
  bool ribbon_mode_Action();
  bool auto_set_alpha_helices_Action();
  bool auto_set_beta_strands_Action();
  bool green_ribbons_Action();
  bool ribbon_width_handler_Action(int64_t index);

  /// Ribbon mode on: the job texts of the four fields kept, the fields labelled and filled as
  /// residue lists, the grid off, the ribbon model built (nothing drawn). With `bullet` the
  /// item's caption starts with the check mark.
  void enter_ribbon_mode(bool bullet);
  /// Ribbon mode off: the job texts and the captions of the program set put back.
  void leave_ribbon_mode();

 private:
  MainWindow& self();
};

}  // namespace vextal::app
