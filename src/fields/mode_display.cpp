/*
 * Switches the vibrational mode display, steps its arrow settings and builds a geometry displaced
 * along a mode. The commands change the window state and the globals at once, but return captions,
 * check marks and messages for the caller to apply. show_vibrations chooses a start mode, checks
 * that it fits the molecule, resets the arrows and loads the mode; the arrow commands then work on
 * those settings. mode_to_coordinates makes the same two checks but leaves the state alone and
 * returns its result.
 */
#include "fields/mode_display.h"

#include <algorithm>
#include <cmath>

#include "base/convert.h"
#include "base/numeric.h"
#include "base/text.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "interact/tools_modes.h"

namespace vextal::fields {

using base::itrunc;

namespace {

// Adds the closing bracket only, so each prefix passed in must end with its own open one.
std::string valued(const char* before, const std::string& v) { return before + v + ")"; }

void head_captions(app::WindowEdits& e, const core::MainWindowState& w) {
  const std::string v = base::str(w.karrowlength);
  e.caption("bigger_arrow_heads", valued("bigger mode arrow heads (", v));
  e.caption("smaller_arrow_heads", valued("smaller mode arrow heads (", v));
}

void length_captions(app::WindowEdits& e, const core::MainWindowState& w) {
  const std::string v = base::str(w.rmodelength);
  e.caption("longer_arrows", valued("increase length of mode arrows (L=", v));
  e.caption("shorter_arrows", valued("decrease length of mode arrows (L=", v));
}

void thickness_captions(app::WindowEdits& e, const core::MainWindowState& w) {
  const std::string v = base::str(w.kmodethickness);
  e.caption("thicker_arrows", valued("thicker mode arrows (", v));
  e.caption("thinner_arrows", valued("thinner mode arrows (", v));
}

void minimum_captions(app::WindowEdits& e, const core::MainWindowState& w) {
  const std::string v = base::str(w.min_mode_length);
  e.caption("mode_length_min_down", valued("decrease minimum arrow length (Lmin=", v));
  e.caption("mode_length_min_up", valued("increase minimum arrow length (Lmin=", v));
}

// With a step d, the captions preview t + d and t - d; without, they show t alone.
void threshold_captions(app::WindowEdits& e, const core::MainWindowState& w,
                        std::optional<int64_t> d) {
  // In mode_arrow_step this runs after the change, so t is the new threshold and d the step that
  // was asked for.
  const int64_t t = w.kthreshold;
  const std::string v = base::str(t);
  e.caption("increase_threshold",
            valued("increase display threshold (", d ? v + "->" + base::str(t + *d) : v));
  e.caption("decrease_threshold",
            valued("decrease display threshold (", d ? v + "->" + base::str(t - *d) : v));
}

// The Reset step uses these numbers as they are, thickness 3 included; mode_display_defaults then
// lowers the thickness to 1 at canvas size.
void reset_arrows(core::MainWindowState& w, bool high_resolution) {
  w.karrowlength = high_resolution ? 20 : 10;
  w.karrowwidth = high_resolution ? 5 : 2;
  w.rmodelength = 5.5f;
  w.kmodethickness = 3;
  w.kthreshold = 3;
  w.min_mode_length = 16;
}

}  // namespace

ModeChoice mode_choice(const core::MainWindowState& w) {
  ModeChoice c;
  // The count is capped by the table's first dimension, so the loop below cannot index past a
  // table smaller than the stored count. A negative count becomes 0.
  c.nmodes = std::clamp<int64_t>(w.stored_modes, 0, w.normal_coords.ubound(1));
  if (c.nmodes < 1) return {};
  int64_t most = 0;
  for (int64_t m = 1; m <= c.nmodes; ++m) {
    // Atom index 0 holds figures of the mode itself rather than a displacement: entry 2 ranks the
    // modes here, and entry 1 gives the frequency in mode_to_coordinates. The strict comparison
    // keeps the first of equals, so 5, 9, 9 starts at mode 2.
    const int64_t v = w.normal_coords(m, 0, 2);
    if (v > most) {
      most = v;
      c.start = m;
    }
  }
  if (c.start == 0) c.start = 1;
  return c;
}

std::string mode_molecule_refusal(const core::Globals& g, const core::MainWindowState& w) {
  if (g.natoms == w.stored_mode_atoms) return {};
  return "The vibrational modes in memory belong to a molecule of " +
         base::str(w.stored_mode_atoms) + " atoms. Please read the Gaussian output again.";
}

app::WindowEdits mode_arrow_captions(const core::MainWindowState& w) {
  app::WindowEdits e;
  head_captions(e, w);
  length_captions(e, w);
  threshold_captions(e, w, std::nullopt);
  thickness_captions(e, w);
  return e;
}

void mode_display_defaults(core::MainWindowState& w, bool high_resolution) {
  reset_arrows(w, high_resolution);
  if (!high_resolution) w.kmodethickness = 1;
}

ModeDisplayCommand show_vibrations(core::Globals& g, core::MainWindowState& w,
                                   bool high_resolution) {
  ModeDisplayCommand c;
  app::WindowEdits& e = c.edits;
  // Switching off leaves the loaded mode, its count and the arrow settings in place. The grid
  // lines come back on whatever they were before the display was switched on.
  if (w.Qshowvibrations) {
    w.Qshowvibrations = false;
    e.caption("show_vibrations", "Show vibrational modes");
    e.check("number_heavies", true);
    e.caption("show_grids", g.chksym + "Show Grids");
    g.Qshowgrids = true;
    return c;
  }
  // Every refusal is decided before anything changes.
  const ModeChoice choice = mode_choice(w);
  if (choice.nmodes < 1) {
    // Clearing the count as well makes mode_change do nothing from here on, unless protein mode
    // data is loaded.
    w.Qgaussian_modes = false;
    w.nmodes = 0;
    c.message = kNoModesMessage;
    return c;
  }
  c.message = mode_molecule_refusal(g, w);
  if (!c.message.empty()) return c;

  w.Qshowvibrations = true;
  e.caption("show_vibrations", g.chksym + "Show vibrational modes");
  e.check("number_heavies", false);
  e.caption("show_grids", "Show Grids");
  g.Qshowgrids = false;
  w.Qshowinternals = w.Qshowonthefly = w.Qcreation_mode = false;
  w.nmodes = choice.nmodes;
  g.Txx = g.Tyy = g.Tzz = 0;
  w.Qgaussian_modes = true;
  // The defaults must be set before the captions, which are built from the settings as they stand.
  // Arrow changes made during an earlier display are lost here.
  mode_display_defaults(w, high_resolution);
  e.append(mode_arrow_captions(w));
  interact::load_mode(g, w, choice.start);
  interact::set_mode_on_display(w, choice.start);
  e.text("StaticText3", interact::kFrequencyCaption);
  e.text("SymLevel", base::str(w.showmode_freq));
  // This notice uses the same field as the refusals, so a message alone does not tell the caller
  // that the display stayed off; Qshowvibrations does.
  if (g.Qshowdipole) {
    c.message = kDipoleHiddenMessage;
    g.Qshowdipole = false;
    e.check("draw_dipole_position", false);
    for (int64_t k = 0; k <= 3; ++k) e.check("draw_dipole", false, k);
  }
  return c;
}

app::WindowEdits mode_arrow_step(core::MainWindowState& w, ArrowStep step, bool high_resolution) {
  app::WindowEdits e;
  // The width follows the length at a quarter, cut to a whole number: length 20 gives 5, 10 gives
  // 2, and the smallest length, 4, gives 1.
  const auto heads = [&] {
    w.karrowwidth = itrunc(static_cast<double>(w.karrowlength) * 0.25);
    head_captions(e, w);
  };
  const double t = static_cast<double>(w.kthreshold);
  const double L = static_cast<double>(w.min_mode_length);
  switch (step) {
    case ArrowStep::Bigger:
      w.karrowlength += 2;
      heads();
      break;
    case ArrowStep::Smaller:
      w.karrowlength = std::max<int64_t>(4, w.karrowlength - 2);
      heads();
      break;
    case ArrowStep::Longer:
      // Longer and Shorter do not undo each other: 5.5 grows to 6.6 and then shrinks to 5.61.
      w.rmodelength = static_cast<float>(static_cast<double>(w.rmodelength) * 1.2);
      length_captions(e, w);
      break;
    case ArrowStep::Shorter:
      w.rmodelength = static_cast<float>(static_cast<double>(w.rmodelength) * 0.85);
      length_captions(e, w);
      break;
    case ArrowStep::Thicker:
      w.kmodethickness += 1;
      thickness_captions(e, w);
      break;
    case ArrowStep::Thinner:
      w.kmodethickness = std::max<int64_t>(0, w.kmodethickness - 1);
      thickness_captions(e, w);
      break;
    case ArrowStep::MinUp:
      // The step is at least 1, so the minimum can leave zero. From 16 it is 17.6, which makes 33.
      w.min_mode_length = itrunc(L + std::max(1.0, 1.1 * L));
      minimum_captions(e, w);
      break;
    case ArrowStep::MinDown:
      // An eighth is taken off, but at least 1, and the result stops at zero: 16 becomes 14, 4
      // becomes 3, and 0 stays 0.
      w.min_mode_length = itrunc(std::max(0.0, L - std::max(1.0, 0.125 * L)));
      minimum_captions(e, w);
      break;
    case ArrowStep::IncreaseThreshold: {
      // Steps grow with the threshold and are never below 1: 3 goes to 4, 4 to 6, and 8 to 13.
      const int64_t d = itrunc(std::max(1.0, t / 1.6));
      w.kthreshold += d;
      threshold_captions(e, w, d);
      break;
    }
    case ArrowStep::DecreaseThreshold: {
      // A quarter is taken off, but at least 1: 16 goes to 12 and 3 to 2. The floor at zero
      // matters because the threshold is compared with a squared length.
      const int64_t d = itrunc(std::max(1.0, t * 0.25));
      w.kthreshold = std::max<int64_t>(0, w.kthreshold - d);
      threshold_captions(e, w, d);
      break;
    }
    case ArrowStep::Reset:
      reset_arrows(w, high_resolution);
      e = mode_arrow_captions(w);
      break;
  }
  return e;
}

app::WindowEdits mode_change(const core::Globals& g, core::MainWindowState& w) {
  app::WindowEdits e;
  // Protein modes count as loaded even when no vibrational mode is, so either source allows the
  // switch.
  if (w.nmodes < 1 && !g.Qprotein_mode_data) return e;
  w.Qmassweighted = !w.Qmassweighted;
  e.caption("mode_change",
            w.Qmassweighted ? "Switch Back to Normal Modes" : "Switch to Mass Weighted Modes");
  return e;
}

ModeSlot mode_to_coordinates(const core::Globals& g, const core::MainWindowState& w,
                             std::string_view n1_text, int64_t slider_value, int64_t slider_maximum,
                             std::string_view title) {
  ModeSlot out;
  const int64_t a = itrunc(base::val(n1_text));
  if (a < 1 || a > 4) {
    out.message = kSlotMessage;
    return out;
  }
  const ModeChoice choice = mode_choice(w);
  if (choice.nmodes < 1) {
    out.message = kNoModesMessage;
    return out;
  }
  out.message = mode_molecule_refusal(g, w);
  if (!out.message.empty()) return out;
  out.slot = a;
  // The slot number moves on for the next call and wraps: 2 proposes 3, and 4 proposes 1.
  out.next_n1 = base::str(a == 4 ? 1 : a + 1);
  const int64_t k = interact::mode_for_slider(slider_value, slider_maximum, choice.nmodes);
  const auto n = static_cast<size_t>(g.natoms) + 1;
  out.x.assign(n, 0);
  out.y.assign(n, 0);
  out.z.assign(n, 0);
  const int64_t table_atoms = w.normal_coords.ubound(2);
  for (int64_t i = 1; i <= g.natoms; ++i) {
    const auto u = static_cast<size_t>(i);
    // An atom beyond the reference arrays starts from its current position, and one beyond the
    // mode table is copied without displacement, so the deck still covers natoms atoms.
    const bool reference = i <= w.xvib.ubound();
    out.x[u] = reference ? w.xvib[i] : g.x[i];
    out.y[u] = reference ? w.yvib[i] : g.y[i];
    out.z[u] = reference ? w.zvib[i] : g.z[i];
    if (i > table_atoms) continue;
    // The table holds hundredths, so the division by 100 restores the value and 0.1 takes a tenth
    // of it: an entry of 50 moves the atom by 0.05.
    out.x[u] += static_cast<double>(w.normal_coords(k, i, 0)) * 0.1 / 100;
    out.y[u] += static_cast<double>(w.normal_coords(k, i, 1)) * 0.1 / 100;
    out.z[u] += static_cast<double>(w.normal_coords(k, i, 2)) * 0.1 / 100;
  }
  // The frequency is stored in hundredths too, so 160012 is named as 1600.12. A title shorter than
  // eight characters is used whole.
  out.name = base::str(static_cast<double>(w.normal_coords(k, 0, 1)) / 100) + "_cm-1_" +
             base::Trim(title).substr(0, 8);
  return out;
}

}  // namespace vextal::fields
