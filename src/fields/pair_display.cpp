/*
 * Turns a choice among the pair display items into new numbers and a flag in Globals plus a list
 * of edits for the window to apply afterwards. No window control is touched here: each command
 * returns its check marks, message and recompute request. The captions are built separately from
 * Globals, so they show the right numbers only when made after the command has stepped them.
 */
#include "fields/pair_display.h"

#include "base/convert.h"
#include "core/globals.h"
#include "fields/contour_shadows.h"

namespace vextal::fields {

namespace {

constexpr const char* kGroup = "show_repulsions_attractions";

// The labels the Select tool gives the three sliders while cylinder bonds are drawn.
void cylinder_labels(app::WindowEdits& e, bool select_mode) {
  // The bond style is switched on whatever the tool; only the slider texts depend on select_mode.
  e.check("Draw_cylindrical_bonds", true);
  if (!select_mode) return;
  e.text("StaticText4", "atom:");
  e.text("StaticText5", "width");
  e.text("StaticText6", "ratio");
}

std::string step(const std::string& before, const std::string& now, const std::string& next) {
  return before + now + " --> " + next + ")";
}

}  // namespace

// Each step caption previews what its item would produce, so the increments here must stay equal
// to those in show_repulsions_attractions. With natreps 10, caption 3 announces 10 --> 20, while
// captions 1 and 2 name half of natreps.
app::WindowEdits pair_display_captions(const core::Globals& g) {
  app::WindowEdits e;
  const int64_t N = g.natreps, W = g.atreps_vwidth;
  const double D = g.max_h_bond_distance;
  const std::string H = base::str(static_cast<double>(N) * 0.5);
  e.caption(kGroup, "Show top " + H + " repulsions", 1);
  e.caption(kGroup, "Show top " + H + " attractions and hydrogen bonds", 2);
  e.caption(kGroup, step("Increase max display number (", base::str(N), base::str(N + 10)), 3);
  e.caption(kGroup, step("Decrease max display number (", base::str(N), base::str(N - 2)), 4);
  e.caption(kGroup, step("Make interaction vectors thicker (", base::str(W), base::str(W + 2)), 8);
  e.caption(kGroup, step("Make interaction vectors thinner (", base::str(W), base::str(W - 1)), 9);
  e.caption(kGroup,
            step("Increase max H-bond distance (", base::str(D), base::str(round_tenth(D + 0.1))),
            11);
  e.caption(kGroup,
            step("Decrease max H-bond distance (", base::str(D), base::str(round_tenth(D - 0.1))),
            12);
  return e;
}

PairDisplayCommand show_repulsions_attractions(core::Globals& g, int64_t index,
                                               std::array<bool, 13> checked, bool select_mode) {
  PairDisplayCommand c;
  // An index out of range leaves g untouched and asks for nothing, not even captions. The test
  // also keeps later accesses inside checked.
  if (index < 1 || index > 12) return c;
  c.captions = true;
  // Changes the local copy along with the edits, so that is() sees the new marks below although
  // the window has applied nothing yet.
  auto mark = [&](int64_t i, bool on) {
    checked[static_cast<size_t>(i)] = on;
    c.edits.check(kGroup, on, i);
  };
  auto is = [&](int64_t i) { return checked[static_cast<size_t>(i)]; };
  if (index == 1 || index == 2 || index == 6 || index == 7 || index == 10) mark(index, !is(index));
  if (index == 6 && is(6)) c.message = kPairRangeMessage;
  switch (index) {
    case 3:
      g.natreps += 10;
      break;
    case 4:
      g.natreps -= 2;
      break;
    case 8:
      g.atreps_vwidth += 2;
      break;
    case 9:
      g.atreps_vwidth -= 1;
      break;
    case 11:
      g.max_h_bond_distance = round_tenth(g.max_h_bond_distance + 0.1);
      break;
    case 12:
      g.max_h_bond_distance = round_tenth(g.max_h_bond_distance - 0.1);
      break;
    default:
      break;
  }
  // One display at a time; switching one off leaves the others as they are.
  if (index == 10 && is(10)) {
    mark(1, false);
    mark(2, false);
  } else if (index == 1 && is(1)) {
    mark(10, false);
    mark(2, false);
  } else if (index == 2 && is(2)) {
    mark(10, false);
    mark(1, false);
  }
  // Comes after the step: natreps raised from 20 to 30 gets its 30 rows before the recompute. At
  // 20 or fewer the table keeps its size.
  if (g.natreps > 20) g.atreps.redim(g.natreps, 2);
  // Read after the exclusions above. While a display is on, even a width step (item 8 or 9) asks
  // for a recompute.
  g.Qshowreps = is(1) || is(2) || is(10);
  if (g.Qshowreps) {
    cylinder_labels(c.edits, select_mode);
    c.recompute = true;
  }
  return c;
}

PairDisplayCommand contour_repulsion(core::Globals& g, bool checked_before, bool select_mode) {
  PairDisplayCommand c;
  if (checked_before) {
    // The map goes; the vectors stay.
    c.edits.check("contour_repulsion", false, 0);
    c.edits.check("contour_repulsion", false, 1);
    c.edits.check("Show_Contours", false);
    return c;
  }
  c.edits.check("contour_repulsion", true, 0);
  c.edits.check("contour_repulsion", true, 1);
  c.edits.check("contour_homo_minus_n1", false);
  c.edits.check("contour_lumo_plus_n1", false);
  c.edits.check("Show_Contours", true);
  g.natreps = 10;
  g.atreps_vwidth = 6;
  // Both displays are marked together here, whereas switching on item 1 or 2 by itself unmarks the
  // other.
  c.edits.check(kGroup, true, 1);
  c.edits.check(kGroup, true, 2);
  cylinder_labels(c.edits, select_mode);
  g.Qshowreps = true;
  c.recompute = true;
  return c;
}

}  // namespace vextal::fields
