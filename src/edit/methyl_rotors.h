#pragma once
// Turning every methyl group about its bond to the rest of the molecule, in shrinking steps,
// to lower the van der Waals energy of its hydrogens against the other atoms.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "edit/dihedral_tool.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::edit {

/// The carbon's partner when it carries a methyl group: exactly three hydrogens and at least one
/// other atom among the atoms bonded to it (the rule of Select Nearest Neighbors); the partner
/// is the highest-numbered of those others. 0 when it is no methyl carbon.
int64_t methyl_partner(core::Globals& g, int64_t carbon);

/// The sum of 1/r over every pair of atoms (1/Angstrom).
double inverse_distance_sum(const core::Globals& g);

struct MethylRunHooks {
  /// After each pass: the status line, for the window to show and redraw.
  std::function<void(const std::string& status)> after_pass;
  /// After passes 20, 30, 40 ...: the deck is rebuilt from the coordinates.
  std::function<void()> rewrite_deck;
  /// The slider as the window has it, for the set-ups of the dihedral tool.
  SliderState slider;
  bool creation_mode = false;
};

struct MethylRunResult {
  int64_t passes = 0;  ///< passes that reached their end
  int64_t groups = 0;  ///< methyl groups visited
  std::string report;  ///< the final line for the canvas
  std::vector<std::string> messages;
};

/// minimize_methyl_groups: coordinate descent over every methyl group's driving dihedral, one
/// step for all (5.5422 degrees, times 0.6 after a pass that moved nothing and every tenth
/// pass, until below 0.02), stopped early while the mouse button is down. Qoptmethyls is set
/// while it runs. Leaves the molecule with the accepted angles and no atom selected.
MethylRunResult minimize_methyl_groups(core::Globals& g, core::MainWindowState& w,
                                       const MethylRunHooks& hooks);

struct MethylScanHooks {
  /// After each trial angle: the two status lines and the read-out box text.
  std::function<void(const std::string& status1, const std::string& status4,
                     const std::string& box)>
      after_trial;
  /// The report so far, for the text area.
  std::function<void(const std::string& report)> report;
  SliderState slider;
  bool creation_mode = false;
};

/// minimize_methyl_groups_old: three passes over the methyl groups, each group scanned for the
/// lowest inverse-distance sum (passes 1 and 2: +-40 degrees in 2s; pass 3: +-20 in 1s, then
/// +-1.6 in tenths), stopped while the mouse button is down. Returns the report; `status`
/// receives the final line.
std::string minimize_methyl_groups_old(core::Globals& g, core::MainWindowState& w,
                                       const MethylScanHooks& hooks, std::string* status = nullptr);

}  // namespace vextal::edit
