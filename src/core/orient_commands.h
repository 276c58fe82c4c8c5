#pragma once
// The Orient menu's commands over the molecule: centring, aligning atoms n1, n2, n3 with the
// XY plane or an axis, and the animated fixed turns. The window passes the texts of its n1, n2
// and n3 fields and its own record, and carries out the returned CommandOutcome.

#include <cstdint>
#include <functional>
#include <string>

#include "core/commands.h"

namespace vextal::core {

struct Globals;
struct MainWindowState;

/// The alignments: n1n2n3_XY_plane, n1n2_Xaxis, n1n2_Yaxis, n1n2_Zaxis.
enum class Alignment { XYPlane, XAxis, YAxis, ZAxis };

/// The fixed turns, named as their menu items.
enum class FixedTurn {
  Rotate_90_CW,
  Rotate_90_CCW,
  Rotate_180,
  Rotate_X_axis_90,
  Rotate_X_axis_m90,
  Rotate_X_axis_180,
  Rotate_Y_axis_90,
  Rotate_Y_axis_m90,
  Rotate_Y_axis_180
};

/// "Center of Mass Coordinates": moves the plain mean of the atoms to the origin.
CommandOutcome COM_coordinates(Globals& g);

/// Reads n1, n2, n3 from the field texts (leading number, truncated toward zero); the axis
/// alignments replace n3 by n2 + 1 when it equals n1 or n2. Refuses, changing nothing and
/// pushing no undo copy, unless the three lie in 1..natoms, differ, and span a plane. On
/// success n1 is at the origin, n2 on +X (+Y for YAxis, -Z for ZAxis) and n3 in the XY plane
/// (YZ for ZAxis); the three numbers are kept in n123xyz. w is the window's record.
CommandOutcome align_molecule(Globals& g, MainWindowState& w, Alignment which,
                              const std::string& n1_text, const std::string& n2_text,
                              const std::string& n3_text);

/// Turns the molecule by a quarter or half turn in steps of 10 / w.resolutiondivider degrees
/// (5 with the default divider of 2), calling after_step after each step so the window can
/// redraw, repaint and yield. The steps always add up to exactly 90 or 180 degrees; a divider
/// that is not a positive number counts as 2. Q_draw_faster and Q_rotation_in_progress are set
/// during the steps and cleared before returning.
CommandOutcome fixed_turn(Globals& g, MainWindowState& w, FixedTurn which,
                          const std::function<void()>& after_step = {});

/// The per-step angles (about X, Y, Z, degrees) and total turn of a fixed turn.
struct FixedTurnAxes {
  double ax, ay, az;  ///< sign of the step about each axis (0, 1 or -1)
  double total;       ///< 90 or 180
  bool about_z;       ///< turns about Z leave the contour display alone
};
FixedTurnAxes fixed_turn_axes(FixedTurn which);

}  // namespace vextal::core
