#pragma once
// The quarter turn the Gaussian output readers give the molecule after each geometry they show,
// as chosen in the submenu "Rotate Molecule during Monitoring" (group rotate_monitored_molecule,
// items 1 to 3).

#include <cstdint>
#include <functional>

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::render {

/// The check marks of the submenu's items 1 ("Rotate around X axis 90 degrees"), 2 ("Rotate
/// around Y axis 90 degrees") and 3 ("Autorotate to provide for maximal viewing").
struct MonitorRotation {
  bool about_x = false;
  bool about_y = false;
  bool maximal_viewing = false;
  bool operator==(const MonitorRotation&) const = default;
};

/// The group's handler for item `index`: the item's mark flips; when it is now on it is the
/// only one on, otherwise all three are off. Index 0 (the submenu's title) or another number
/// changes nothing.
MonitorRotation rotate_monitored_molecule_Action(MonitorRotation checks, int64_t index);

enum class QuarterTurn { none, about_x, about_y, about_z };

/// The maximal-viewing turn for the extents dx, dy, dz (Angstrom) along the screen axes, so the
/// molecule's widest side faces the viewer: when the depth is not the smallest extent, the
/// smallest in-plane one is exchanged with it (about Y for dx, about X for dy; about Y on a
/// tie); otherwise, when dy > dx, the in-plane extents are exchanged (about Z). Equal extents
/// never turn.
QuarterTurn maximal_viewing_turn(double dx, double dy, double dz);

/// auto_rotate(0): with Q_rotation_in_progress and Q_draw_faster set for its duration, turns
/// by the first checked item (90 degrees about X, about Y, or the maximal-viewing turn over
/// atoms 1..natoms), then clears both flags and redraws once, also when it made no turn. The
/// deck text is not rewritten. Returns the turn made.
QuarterTurn auto_rotate(core::Globals& g, core::MainWindowState& w, const MonitorRotation& checks,
                        const std::function<void()>& drawmolfancy);

}  // namespace vextal::render
