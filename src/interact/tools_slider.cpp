/*
 * Turns one slider change into a SliderRoleOutcome that the window applies. The dihedral tool is
 * dealt with first, because its handler can end the tool; the role is then worked out again from
 * the changed state and a switch carries it out. Local copies of value, minimum and maximum follow
 * the slider as the outcome will leave it. Optional fields left unset mean that the window leaves
 * that part alone.
 */
#include "interact/tools_slider.h"

#include <algorithm>
#include <cmath>

#include "base/convert.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "jobs/monitor_rules.h"

namespace vextal::interact {

namespace {

constexpr int64_t kDihedralToolLimit = 360;

void apply_dihedral_tool(const SliderOutcome& d, SliderRoleOutcome& out) {
  out.role = SliderRole::dihedral_tool;
  if (d.dihedral_range) {
    out.minimum = -kDihedralToolLimit;
    out.maximum = kDihedralToolLimit;
  }
  out.box_text = d.box_text;
  out.message = d.message;
  out.rewrite_deck = d.rewrite_deck;
  if (d.draw_creation) out.redraw = SliderRedraw::drawmol_creation;
}

}  // namespace

// The first matching test wins, so the order is part of the behaviour: Gaussian mode is tested
// before Qset_dihedral, and the dihedral tool still works in creation mode.
SliderRole slider_role(const core::Globals& g, const core::MainWindowState& w, bool gaussian_mode,
                       bool show_contours) {
  if (w.Qbelay) return SliderRole::none;
  if (gaussian_mode) return w.Qmonitor_gaussian ? SliderRole::monitoring_delay : SliderRole::none;
  if (w.Qset_dihedral) return SliderRole::dihedral_tool;
  if (w.Qcreation_mode) return SliderRole::none;
  if (g.Qpdb_gradient_show)
    return g.Qshowdipole ? SliderRole::gradient_magnifier : SliderRole::none;
  // With the dipole shown, vibrations do not claim the slider and the later tests decide.
  if (w.Qshowvibrations && !g.Qshowdipole) return SliderRole::normal_modes;
  if (w.Qmonitor_gaussian) return SliderRole::monitoring_delay;
  if (g.Qdihedral) return SliderRole::dihedral_angle;
  if (g.Qshowdipole) return SliderRole::dipole_magnifier;
  if (show_contours) return SliderRole::epsilon;
  return SliderRole::significant_digits;
}

// Five slider steps make one unit: 0 gives "1", 100 gives "21" and 400 gives "81". Negative values
// count as 0.
std::string epsilon_box_text(int64_t v) {
  return base::format(static_cast<double>(std::max<int64_t>(v, 0)) / 5 + 1, "##0");
}

SliderRoleOutcome sym_slider_ValueChanged(core::Globals& g, core::MainWindowState& w,
                                          ToolsState& tools, const SliderInput& in) {
  SliderRoleOutcome out;
  // The window sets Qbelay while it applies an outcome, so the changes it makes to the slider
  // itself end here.
  if (w.Qbelay) return out;
  int64_t value = in.value, minimum = in.minimum, maximum = in.maximum;

  if (slider_role(g, w, in.gaussian_mode, in.show_contours) == SliderRole::dihedral_tool) {
    const int64_t v = std::clamp<int64_t>(value, -kDihedralToolLimit, kDihedralToolLimit);
    // This four-argument overload may clear Qset_dihedral, hence the second look at the flag.
    const SliderOutcome d = sym_slider_ValueChanged(g, w, v, in.gaussian_mode);
    if (w.Qset_dihedral) {
      apply_dihedral_tool(d, out);
      return out;
    }
    // The tool ended: the slider gets back what it showed before, and the minimum the other
    // roles work with; the roles below then act on the restored value.
    out.message = d.message;
    out.restore = d.restore;
    if (out.restore) {
      value = out.restore->value;
      maximum = out.restore->maximum;
    }
    if (minimum != 0) out.minimum = 0;
    minimum = 0;
  }

  // Asked again because the call above may have changed the state; the restored value then serves
  // the new role.
  out.role = slider_role(g, w, in.gaussian_mode, in.show_contours);
  if (out.role == SliderRole::none) return out;
  if (minimum != 0) out.minimum = 0;
  minimum = 0;
  // A role that sets its maximum reads the value within it, as the slider clamps it.
  auto within = [&](int64_t top) {
    out.maximum = top;
    maximum = top;
    return std::clamp<int64_t>(value, 0, std::max<int64_t>(top, 0));
  };

  switch (out.role) {
    case SliderRole::gradient_magnifier:
    case SliderRole::dipole_magnifier: {
      out.label = std::string(out.role == SliderRole::gradient_magnifier ? kGradientCaption
                                                                         : kDipoleCaption);
      out.box_text = base::str(within(100));
      out.redraw = SliderRedraw::drawmolfancy;
      break;
    }
    case SliderRole::normal_modes: {
      // This role keeps the slider's present maximum, so it clamps to that instead of calling
      // within.
      const int64_t v = std::clamp<int64_t>(value, 0, std::max<int64_t>(maximum, 0));
      ModeStep s = normal_mode_drag(g, w, v, maximum, in.canvas_width, in.canvas_height);
      append_message(out.message, s.message);
      // When no mode is shown, only the message reaches the window.
      if (!s.shown) break;
      out.label = s.label;
      out.box_text = s.box_text;
      out.readout = std::move(s.readout);
      break;
    }
    case SliderRole::monitoring_delay: {
      // Text and timer period come from the same clamped value, so they agree.
      const int64_t v = within(400);
      out.box_text = jobs::monitor_delay_text(v);
      out.timer_period = jobs::monitor_period_ms(v);
      break;
    }
    case SliderRole::dihedral_angle: {
      const int64_t v = std::clamp<int64_t>(value, 0, std::max<int64_t>(maximum, 0));
      dihedral_angle_role(g, w, in, v, out);
      break;
    }
    case SliderRole::epsilon: {
      out.label = std::string(kEpsilonCaption);
      out.box_text = epsilon_box_text(within(400));
      out.statictext8 = "eps";
      out.cycle_text = out.box_text;
      break;
    }
    case SliderRole::significant_digits:
      significant_digits_role(g, tools, in, within(400), out);
      break;
    // Neither gets this far: none has returned, and the dihedral tool has either returned or
    // ended.
    case SliderRole::none:
    case SliderRole::dihedral_tool:
      break;
  }
  return out;
}

}  // namespace vextal::interact
