/*
 * Translates or rotates the selected atoms of a Cartesian molecule in response to arrow keys.
 * n1_input_KeyDown filters the key press, turns the held keys into a direction, step and mode, and
 * passes them to move_selected, which changes the coordinate arrays and reports the follow-up
 * work. Rotations move the whole molecule first, so that the centre of the selection lies at the
 * origin about which turn works.
 */
#include "interact/selection_move.h"

#include <cmath>

#include "core/globals.h"
#include "core/main_window_state.h"
#include "interact/selection_flags.h"

namespace vextal::interact {

namespace {

constexpr double kRadiansPerDegree = 0.0174532925199;

// Turns the selected atoms by `degrees` in the plane of coordinates (a, b): a' = a c + b s,
// b' = b c - a s.
void turn(core::Globals& g, base::Array<double>& a, base::Array<double>& b, double degrees) {
  // Negating the "greater than" also stops a NaN angle, which would otherwise spoil the
  // coordinates. An angle of 0, from an axis with no key held, skips the pass.
  if (!(std::fabs(degrees) > 0.001)) return;
  // With this sign choice 90 degrees takes the point (1, 0) to (0, -1).
  const double c = std::cos(degrees * kRadiansPerDegree), s = std::sin(degrees * kRadiansPerDegree);
  for (int64_t i = 1; i <= g.natoms; ++i) {
    if (!g.selected[i]) continue;
    // Both old values are copied first, since the second formula still needs the a that the first
    // one overwrites.
    const double p = a[i], q = b[i];
    a[i] = p * c + q * s;
    b[i] = q * c - p * s;
  }
}

}  // namespace

SelectionOutcome move_selected(core::Globals& g, int64_t dx, int64_t dy, int64_t step,
                               int64_t mode) {
  SelectionOutcome out;
  if (!g.Qxyz) return out;
  out.rewrite_deck = true;
  const int64_t n = count_selected(g);
  // Leaving here keeps the mean below from dividing by zero; the deck text request made above
  // still stands.
  if (n == 0) return out;
  out.push_undo = true;
  out.redraw = true;

  if (mode == 0) {
    // With step 5 and dx 1 the shift is 5 * 0.1 = 0.5 Angstrom.
    const double mx = static_cast<double>(dx * step) * 0.1;
    const double my = static_cast<double>(dy * step) * 0.1;
    for (int64_t i = 1; i <= g.natoms; ++i)
      if (g.selected[i]) {
        g.x[i] += mx;
        g.y[i] += my;
      }
    return out;
  }

  // At most one of about_x and about_y is nonzero, as each belongs to one mode; about_z serves
  // both modes.
  const double about_x = mode == -1 ? static_cast<double>(dy * step) : 0.0;
  const double about_y = mode == 1 ? static_cast<double>(dy * step) : 0.0;
  const double about_z = static_cast<double>(dx * step);
  double cx = 0, cy = 0, cz = 0;
  for (int64_t i = 1; i <= g.natoms; ++i)
    if (g.selected[i]) {
      cx += g.x[i];
      cy += g.y[i];
      cz += g.z[i];
    }
  const double count = static_cast<double>(n);
  cx /= count;
  cy /= count;
  cz /= count;
  // Every atom is shifted, not just the selected ones, so the distances between the two groups are
  // unchanged before the turn.
  for (int64_t i = 1; i <= g.natoms; ++i) {
    g.x[i] -= cx;
    g.y[i] -= cy;
    g.z[i] -= cz;
  }
  // A diagonal key press gives two nonzero angles. Turns about different axes do not commute, so
  // changing this order would change the result.
  turn(g, g.y, g.z, about_x);
  turn(g, g.x, g.z, about_y);
  turn(g, g.x, g.y, about_z);
  return out;
}

ArrowKeyOutcome n1_input_KeyDown(core::Globals& g, const core::MainWindowState& w,
                                 const ArrowKeys& keys, bool allow_arrow_keys,
                                 bool rotating_with_arrows) {
  ArrowKeyOutcome out;
  if (w.Qshow_levels) return out;
  // When opposite keys are held together, right wins over left and, below, up wins over down.
  const int64_t dx = keys.right ? 1 : keys.left ? -1 : 0;
  const int64_t dy = keys.up ? 1 : keys.down ? -1 : 0;
  // Left with up (or right with down) is a diagonal step, not "no key".
  if (dx == 0 && dy == 0) return out;
  // These silent exits come before the refusals, so arrow keys not meant for moving atoms raise no
  // message.
  if (rotating_with_arrows || !allow_arrow_keys) return out;
  if (!g.Qxyz) {
    out.refused = true;
    out.message = kArrowCartesianMessage;
    return out;
  }
  // Recounting here refreshes the flag and guarantees that move_selected finds at least one atom.
  if (!update_Qselected(g)) {
    out.refused = true;
    out.message = kArrowSelectionMessage;
    return out;
  }
  const int64_t step = keys.option ? 1 : 5;
  const int64_t mode = keys.control ? -1 : keys.shift ? 1 : 0;
  // Assigns just the inherited part of the outcome; handled lies outside it and is set separately.
  static_cast<SelectionOutcome&>(out) = move_selected(g, dx, dy, step, mode);
  out.handled = true;
  return out;
}

}  // namespace vextal::interact
