#pragma once
// A sequence of molecule turns as one: the turns Globals::rotate makes (about X, then Y, then
// Z, degrees, with its 0.001-degree skip) composed into a matrix, and the three angles of a
// single rotate call that turns the molecule the same way.

#include <array>

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::interact {

/// A rotation of molecule space, row-major, acting on column vectors (x, y, z).
struct TurnMatrix {
  std::array<double, 9> m{1, 0, 0, 0, 1, 0, 0, 0, 1};
};

/// Appends one rotate(a, b, c) call (degrees) to the turns t already holds.
void compose_rotate(TurnMatrix& t, double a, double b, double c);

struct TurnAngles {
  double a = 0, b = 0, c = 0;  ///< degrees about X, Y and Z, in rotate's order
};

/// The angles of one rotate call that turns as t does: a and c in (-180, 180], b in [-90, 90].
TurnAngles rotate_angles(const TurnMatrix& t);

/// Turns the molecule by rotate(a, b, c) and returns whether any of the three angles was large
/// enough to move it.
bool turn_molecule(core::Globals& g, core::MainWindowState& w, double a, double b, double c);

}  // namespace vextal::interact
