#pragma once
// The point-charge dipole moment of the molecule or of some of its atoms (n1 to n2, the
// selected or the unselected atoms), about the plain centroid of the atoms taken, and the
// command that switches its arrow on and off. In protein gradient mode the command shows the
// comparison's gradient vector in the dipole's place.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/lifecycle_edits.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::fields {

/// Debye per elementary charge times Angstrom.
inline constexpr double kDebyePerEAngstrom = 4.8032068;

/// What the last computation found. Components and moment in Debye; angle in degrees in the
/// x-y plane from +x towards +y (atan2 scaled by 180 / 3.1415927, so +y gives 89.99999867);
/// charge in elementary charges.
struct DipoleSums {
  int64_t included = 0;
  double mx = 0, my = 0, mz = 0;
  double moment = 0;
  double angle = 0;
  double charge = 0;
};

/// Takes the atoms first..last (none when last < first; the caller keeps both within
/// 1..natoms) that the rule admits: with neither flag every atom, else the selected ones when
/// `selected_only`, the unselected ones when `unselected_only` (both: every atom). Writes
/// w.Qdipole_include over the range, w.n1_dipole, w.n2_dipole, w.Qdipole_selected,
/// w.Qdipole_unselected, and w.dipole_moment (unit vector in 1..3, moment in 4; a zero moment
/// stores 0 in all four).
DipoleSums point_charge_dipole(const core::Globals& g, core::MainWindowState& w, int64_t first,
                               int64_t last, bool selected_only, bool unselected_only);

/// The four items of "Draw dipole moment vector": 0 all atoms (the master switch), 1 atoms n1
/// to n2, 2 selected atoms, 3 unselected atoms.
struct DipoleChoice {
  int64_t index = 0;
  std::array<bool, 4> checked{};  ///< the items' check marks before the choice
  int64_t n1 = 0, n2 = 0;         ///< whole parts of the n1 and n2 fields
  bool show_contours = false;     ///< check mark of Show_Contours
};

/// One stage of the command: the window applies the edits, then shows the message (if any),
/// then redraws (if asked).
struct DipoleStep {
  app::WindowEdits edits;
  std::string message;
  bool redraw = false;
};

struct DipoleCommand {
  /// Not empty: n1 or n2 names no atom while item 1 takes part; nothing was changed and this
  /// is the message to show.
  std::string refusal;
  std::vector<DipoleStep> steps;
  DipoleSums sums;  ///< of the computation, when one ran
};

/// The multipurpose slider as the magnifier of an arrow: maximum 100, value 30, then its label
/// `StaticText3` (after the slider, whose own handler writes a caption of its role).
void magnifier(app::WindowEdits& e, std::string label);

/// A protein gradient's norm (Angstrom) on the main window: w.dipole_moment(4), the `Gradient`
/// field ("#0.000") and the slider as "Gradient Magnifier".
void show_gradient_norm(core::MainWindowState& w, double length, app::WindowEdits& e);

/// The command of the item group draw_dipole, with its state already written into g and w.
DipoleCommand draw_dipole(core::Globals& g, core::MainWindowState& w, const DipoleChoice& in);

}  // namespace vextal::fields
