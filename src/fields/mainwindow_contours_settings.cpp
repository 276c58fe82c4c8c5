/*
 * Handles the contour menu items and owns the charges that can stand in for the atoms' own. Most
 * handlers just flip a check mark that a later drawing reads, and none of them redraws. The
 * electrostatics handler also computes replacement charges and keeps a copy of the charges they
 * came from. replacement_charges compares that copy with the molecule on each request, so stale
 * values are dropped when they are next asked for.
 */
#include <cmath>
#include <string>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "base/convert.h"
#include "base/platform.h"
#include "fields/mainwindow_contours.h"
#include "fields/stabilisation.h"
#include "interact/selection_flags.h"

namespace vextal::app {

namespace {

constexpr const char* kSolidColors =
    "This option replaces the contour lines with colors where red indicates excess positive "
    "charge and blue indicates excess negative charge.  The eps edit field (lower left) controls "
    "the contrast and intensity of the colors where higher numbers enhance the depth and "
    "contrast.";
constexpr const char* kLevelsInN3 =
    "Enter number of desired contour levels in n3 box.  If negatve (-31<n3<0), n3 selects from "
    "table of fixed contours independent of current molecule.";
constexpr const char* kRangeFirst =
    "The values of n2 and n3 (where n3>n2) must be set prior to selecting this menu handler.  We "
    "will exit now without replacing the charges.";
constexpr const char* kExplanation =
    " This handler replaces the charges on the surrounding residues"
    " [those with atom number outside the range n2-n3] with the"
    " electrostatic energy associated with the interaction of that"
    " atom with all of those in the range n2-n3.  The charges on the"
    " system n2-n3 are replaced with zero.  The original charges are"
    " saved and when this option is turned off, the original charges"
    " are replaced so that you can do normal contours.";

void toggle(ui::MenuItem& item) { item.setChecked(!item.Checked()); }

}  // namespace

bool MainWindowContours::draw_contours_external_Action() {
  toggle(self().draw_contours_external());
  return false;
}

bool MainWindowContours::draw_solid_colors_Action() {
  ui::MenuItem& item = self().draw_solid_colors();
  toggle(item);
  if (item.Checked()) base::msgbox(kSolidColors);
  return false;
}

bool MainWindowContours::contour_line_width_handler_Action(int64_t index) {
  MainWindow& w = self();
  // Index 0 widens and any other index narrows. The new width goes to the state and the captions
  // are built one step beyond it: from 1.0, index 0 stores 1.2 and the captions offer 1.4 and 1.0.
  double width = w.state().contour_line_width + (index == 0 ? 0.2 : -0.2);
  // Kept to one decimal, so five steps from 1.0 reach 2.0 as the captions say.
  width = std::round(width * 10.0) / 10.0;
  w.contour_line_width_handler(0).setText("Make contour lines fatter (-->" +
                                          base::str(width + 0.2) + ")");
  w.contour_line_width_handler(1).setText("Make contour lines thinner (-->" +
                                          base::str(width - 0.2) + ")");
  w.state().contour_line_width = width;
  return false;
}

bool MainWindowContours::show_0_contour_Action() {
  toggle(self().show_0_contour());
  return false;
}

bool MainWindowContours::stepped_resolution_contours_Action() {
  toggle(self().stepped_resolution_contours());
  return false;
}

bool MainWindowContours::contour_renormalize_Action() {
  toggle(self().contour_renormalize());
  return false;
}

bool MainWindowContours::set_n3_contour_levels_Action() {
  MainWindow& w = self();
  ui::MenuItem& item = w.set_n3_contour_levels();
  toggle(item);
  // Unchecking leaves the number in n3 as it stands.
  if (!item.Checked()) return false;
  // The orbital case fills n3 without the explanatory box, which opens for the other contours
  // alone.
  if (w.state().Qcontour_mos) {
    w.n3_input().setText("60");
  } else {
    w.n3_input().setText("20");
    base::msgbox(kLevelsInN3);
  }
  return false;
}

bool MainWindowContours::contour_backbone_COs_Action(int64_t index) {
  MainWindow& w = self();
  // The mark is read before the loop, because the loop clears it along with the other two. Without
  // this copy, choosing a checked item again would check it once more instead of turning it off.
  const bool was = w.contour_backbone_COs(index).Checked();
  for (int64_t i = 1; i <= 3; ++i) w.contour_backbone_COs(i).setChecked(false);
  if (was) return false;
  w.contour_selected(0).setChecked(false);
  w.contour_selected(1).setChecked(false);
  w.contour_n1_n2().setChecked(false);
  w.contour_backbone_COs(index).setChecked(true);
  return false;
}

bool MainWindowContours::Contour_electrostatics_Action() {
  MainWindow& w = self();
  core::Globals& g = globals();
  ui::MenuItem& item = w.Contour_electrostatics();
  toggle(item);
  if (!item.Checked()) {
    // Both arrays are emptied together, since replacement_charges treats them as a pair and
    // accepts neither unless both match the atom count.
    contour_replacement_charges.redim(-1);
    m_replaced_from.redim(-1);
    return false;
  }
  const int64_t n2 = interact::field_number(w.n2_input().Text());
  const int64_t n3 = interact::field_number(w.n3_input().Text());
  const std::string refusal = fields::stabilisation_range_refusal(n2, n3, g.natoms);
  if (!refusal.empty()) {
    // The mark comes off before the box opens, so a drawing made while the box is up finds the
    // option off and uses the atoms' own charges.
    item.setChecked(false);
    base::msgbox(refusal);
    return false;
  }
  core::MainWindowState& s = w.state();
  // A range this narrow is turned back the first time only, as Qwarning(8) remembers the notice.
  // With n2 = 5 and n3 = 6 the first try explains and leaves, and the next one goes on to the
  // calculation.
  if (n3 - n2 <= 1 && !s.Qwarning(8)) {
    s.Qwarning(8) = true;
    item.setChecked(false);
    base::msgbox(kRangeFirst);
    return false;
  }
  const std::string count = "(natoms = " + base::str_integer(g.natoms);
  base::msgbox(std::string(kExplanation) + "\n" + count + ")");
  const fields::Stabilisation r = fields::electrostatic_stabilisation(g, n2, n3);
  base::msgbox(std::string(kExplanation) + "\n" + count +
               ", net charge = " + base::str(r.net_charge) + ")");
  contour_replacement_charges = r.energy;
  // The copy is taken from the molecule's charges, not from the energies, because it serves as the
  // fingerprint of the molecule. Atoms count from 1, so the upper bound equals natoms, which is
  // the value replacement_charges checks.
  m_replaced_from.redim(g.natoms);
  for (int64_t i = 1; i <= g.natoms; ++i) m_replaced_from[i] = g.atomcharge[i];
  base::msgbox(
      "The set of atoms in the range n2..n3 are stabilized electrostatically by the remaining "
      "atoms by " +
      base::str(r.total) + " kcal/mol");
  w.hof().setText(base::str(r.total));
  return false;
}

// Null means that the atoms' own charges apply. Otherwise the pointer leads to the member array
// itself, which is emptied when the option goes off, so a caller should use it at once and not
// keep it.
const base::Array<double>* MainWindowContours::replacement_charges() {
  MainWindow& w = self();
  if (!w.Contour_electrostatics().Checked()) return nullptr;
  const core::Globals& g = globals();
  // The bounds are compared first, so the loop below cannot read past the end of either array.
  // Exact equality is right for the values because they were copied and not recalculated, and one
  // changed charge is enough to end the match.
  bool same =
      m_replaced_from.ubound() == g.natoms && contour_replacement_charges.ubound() == g.natoms;
  for (int64_t i = 1; same && i <= g.natoms; ++i) same = m_replaced_from[i] == g.atomcharge[i];
  if (same) return &contour_replacement_charges;
  // Another molecule (or new charges) since: its own charges, and the option off.
  w.Contour_electrostatics().setChecked(false);
  contour_replacement_charges.redim(-1);
  m_replaced_from.redim(-1);
  return nullptr;
}

}  // namespace vextal::app
