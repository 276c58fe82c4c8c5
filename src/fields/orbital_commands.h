#pragma once
// "Contour Pi HOMO - n1" and "Contour Pi LUMO + n1": they switch the contour overlay between the
// potential and one stored pi orbital. They only set the mode (check marks, the orbital flag,
// n1 back to 0 and the pi atoms' flags); the plot picks the orbital from n1 at each drawing.

#include "fields/contour_switches.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::fields {

/// The HOMO command, with its item's check mark as it is. On: orbital contours on, "Show
/// Contours" checked, the LUMO item cleared, n1 "0", Qatom true exactly for the stored pi atoms
/// (atoms outside 1..natoms skipped). Off: orbital contours and "Show Contours" off. Either way
/// both repulsion contour items are cleared and canvas message 2 emptied.
ContourToggle contour_homo_minus_n1(const core::Globals& g, core::MainWindowState& s, bool checked);

/// The LUMO command likewise; it clears the HOMO item either way, keeps canvas message 2, and
/// when switched on with no orbital stored says so ("There are only 0 you can only plot to
/// lumo + -1") and stays on.
ContourToggle contour_lumo_plus_n1(const core::Globals& g, core::MainWindowState& s, bool checked);

}  // namespace vextal::fields
