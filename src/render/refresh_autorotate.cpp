/*
 * Gives the molecule at most one quarter turn per call and redraws it. The submenu handler works
 * on a copy of the marks, so its caller must store the result. auto_rotate follows the first mark
 * it finds set; for the third mark it measures the atoms' extents and lets maximal_viewing_turn
 * choose the axis.
 */
#include "render/refresh_autorotate.h"

#include <algorithm>

#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::render {

MonitorRotation rotate_monitored_molecule_Action(MonitorRotation checks, int64_t index) {
  bool* items[] = {&checks.about_x, &checks.about_y, &checks.maximal_viewing};
  if (index < 1 || index > 3) return checks;
  // The new state is read before the loop clears the marks; read afterwards it would always be
  // true, and an item could never be switched off.
  const bool now_on = !*items[index - 1];
  for (bool* item : items) *item = false;
  *items[index - 1] = now_on;
  return checks;
}

// One call makes one exchange, so a molecule may need two. Extents 2, 5, 3 give about_y, since 3 >
// 2, and become 3, 5, 2; the next call gives about_z and 5, 3, 2, which stays.
QuarterTurn maximal_viewing_turn(double dx, double dy, double dz) {
  if (dz > dx || dz > dy) return dx <= dy ? QuarterTurn::about_y : QuarterTurn::about_x;
  if (dy > dx) return QuarterTurn::about_z;
  return QuarterTurn::none;
}

namespace {

QuarterTurn extents_turn(const core::Globals& g) {
  const int64_t n = std::min({g.natoms, g.x.ubound(), g.y.ubound(), g.z.ubound()});
  if (n < 1) return QuarterTurn::none;
  double xmin = g.x[1], xmax = xmin, ymin = g.y[1], ymax = ymin, zmin = g.z[1], zmax = zmin;
  for (int64_t i = 2; i <= n; ++i) {
    xmin = std::min(xmin, g.x[i]);
    xmax = std::max(xmax, g.x[i]);
    ymin = std::min(ymin, g.y[i]);
    ymax = std::max(ymax, g.y[i]);
    zmin = std::min(zmin, g.z[i]);
    zmax = std::max(zmax, g.z[i]);
  }
  return maximal_viewing_turn(xmax - xmin, ymax - ymin, zmax - zmin);
}

}  // namespace

QuarterTurn auto_rotate(core::Globals& g, core::MainWindowState& w, const MonitorRotation& checks,
                        const std::function<void()>& drawmolfancy) {
  w.Q_rotation_in_progress = true;
  w.Q_draw_faster = true;
  QuarterTurn turn = QuarterTurn::none;
  if (checks.about_x)
    turn = QuarterTurn::about_x;
  else if (checks.about_y)
    turn = QuarterTurn::about_y;
  else if (checks.maximal_viewing)
    turn = extents_turn(g);
  switch (turn) {
    case QuarterTurn::about_x:
      g.rotate(90, 0, 0, w);
      break;
    case QuarterTurn::about_y:
      g.rotate(0, 90, 0, w);
      break;
    case QuarterTurn::about_z:
      g.rotate(0, 0, 90, w);
      break;
    case QuarterTurn::none:
      break;
  }
  // Both flags go off before the redraw, so the callback draws with the rotation already over.
  w.Q_rotation_in_progress = false;
  w.Q_draw_faster = false;
  if (drawmolfancy) drawmolfancy();
  return turn;
}

}  // namespace vextal::render
