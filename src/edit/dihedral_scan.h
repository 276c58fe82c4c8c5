#pragma once
// Scanning the dihedral set up with the dihedral tool for its lowest energy: whole degrees
// around the present angle (90 or 180 either way), then tenths around the best, the energy
// the pair energies of every pair plus, for a twist about a short carbon-carbon bond, a
// resonance term R sin^2(angle).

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

inline constexpr std::string_view kSelectDihedralFirst = "Please select dihedral angle first";

struct DihedralScanHooks {
  /// After each step's geometry: the two status lines and the read-out box text.
  std::function<void(const std::string& status1, const std::string& status4,
                     const std::string& box)>
      after_step;
  /// The slider takes this value (the window keeps its own handler out of it).
  std::function<void(int64_t)> set_slider;
  SliderState slider;
  bool first_three_option = false;
  bool creation_mode = false;
};

struct DihedralScanResult {
  std::vector<std::string> messages;  ///< in the order they are shown
  bool scanned = false;
  bool clear_first_three_option = false;
  double best = 0;    ///< the angle left, degrees
  double lowest = 0;  ///< its energy, kcal/mol
  double resonance = 0;
};

/// The energy of every pair (vdwij, no charges), kcal/mol.
double pair_energy_sum(const core::Globals& g);

/// minimize_selected_dihedral for items 0 (local, +-90) and 1 (full, +-180) on the selection:
/// two atoms, or four once a dihedral is set up. The molecule is left at the best angle.
DihedralScanResult minimize_selected_dihedral(core::Globals& g, core::MainWindowState& w,
                                              int64_t index, const DihedralScanHooks& hooks);

}  // namespace vextal::edit
