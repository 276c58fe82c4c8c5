#include "core/orient_commands.h"

#include <algorithm>
#include <cmath>

#include "base/convert.h"
#include "base/numeric.h"
#include "core/geometry.h"
#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::core {

namespace {

int64_t field_number(const std::string& text) { return base::itrunc(base::val(text)); }

}  // namespace

CommandOutcome COM_coordinates(Globals& g) {
  CommandOutcome out;
  out.push_undo = true;
  out.end_renumber_mode = true;
  centerofmass(g);
  out.rewrite_deck = g.Qxyz;
  return out;
}

CommandOutcome align_molecule(Globals& g, MainWindowState& w, Alignment which,
                              const std::string& n1_text, const std::string& n2_text,
                              const std::string& n3_text) {
  CommandOutcome out;
  out.end_renumber_mode = true;
  const int64_t a = field_number(n1_text), b = field_number(n2_text);
  int64_t c = field_number(n3_text);
  if (which != Alignment::XYPlane && (c == b || c == a)) c = b + 1;

  // Checked before anything is pushed or moved, so a refusal leaves no no-op undo copy.
  if (std::string refusal = g.orient_refusal(a, b, c); !refusal.empty()) {
    out.refused = true;
    out.message = std::move(refusal);
    return out;
  }
  g.n123xyz[1] = a;
  g.n123xyz[2] = b;
  g.n123xyz[3] = c;
  if (GeometryResult r = g.orient(a, b, c, w); !r.ok) {
    out.refused = true;
    out.message = std::move(r.message);
    return out;
  }
  if (which == Alignment::YAxis) g.rotate(0, 180, 90, w);
  if (which == Alignment::ZAxis) g.rotate(0, 90, 0, w);
  out.push_undo = true;
  out.redraw = true;
  out.rewrite_deck = g.Qxyz;
  return out;
}

FixedTurnAxes fixed_turn_axes(FixedTurn which) {
  switch (which) {
    case FixedTurn::Rotate_90_CW:
      return {0, 0, 1, 90, true};
    case FixedTurn::Rotate_90_CCW:
      return {0, 0, -1, 90, true};
    case FixedTurn::Rotate_180:
      return {0, 0, 1, 180, true};
    case FixedTurn::Rotate_X_axis_90:
      return {1, 0, 0, 90, false};
    case FixedTurn::Rotate_X_axis_m90:
      return {-1, 0, 0, 90, false};
    case FixedTurn::Rotate_X_axis_180:
      return {1, 0, 0, 180, false};
    case FixedTurn::Rotate_Y_axis_90:
      return {0, 1, 0, 90, false};
    case FixedTurn::Rotate_Y_axis_m90:
      return {0, -1, 0, 90, false};
    case FixedTurn::Rotate_Y_axis_180:
      return {0, 1, 0, 180, false};
  }
  return {0, 0, 0, 0, true};
}

CommandOutcome fixed_turn(Globals& g, MainWindowState& w, FixedTurn which,
                          const std::function<void()>& after_step) {
  const FixedTurnAxes axes = fixed_turn_axes(which);
  CommandOutcome out;
  out.uncheck_show_contours = !axes.about_z;
  out.push_undo = true;

  double divider = w.resolutiondivider;
  if (!(divider > 0) || !std::isfinite(divider)) divider = 2;
  // As many steps as the step size asks for (18 of 5 degrees for a quarter turn by default),
  // each an equal share, so the turn is exact whatever the divider; at most one step per tenth
  // of a degree.
  const double wanted = 10 / divider;
  const int64_t steps =
      std::max<int64_t>(1, std::min<int64_t>(static_cast<int64_t>(std::ceil(axes.total / wanted)),
                                             static_cast<int64_t>(axes.total * 10)));
  const double step = axes.total / static_cast<double>(steps);

  // The flags must come down even when a redraw between the steps fails.
  struct RotationFlags {
    MainWindowState& w;
    explicit RotationFlags(MainWindowState& win) : w(win) {
      w.Q_draw_faster = w.Q_rotation_in_progress = true;
    }
    ~RotationFlags() { w.Q_draw_faster = w.Q_rotation_in_progress = false; }
  };
  {
    RotationFlags flags(w);
    for (int64_t k = 0; k < steps; ++k) {
      g.rotate(axes.ax * step, axes.ay * step, axes.az * step, w);
      if (after_step) after_step();
    }
  }
  out.rewrite_deck = g.Qxyz;
  out.redraw = true;
  return out;
}

}  // namespace vextal::core
