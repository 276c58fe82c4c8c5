// The dipole of the atom charges and the draw_dipole command's stages.

#include "fields/dipole_moment.h"

#include <cmath>
#include <utility>

#include "base/convert.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "fields/contour_switches.h"
#include "interact/selection_flags.h"
#include "interact/tools_slider.h"

namespace vextal::fields {

namespace {

using app::ControlProperty;

constexpr const char* kItemCaptions[4] = {"Draw dipole moment vector",
                                          "Draw dipole moment vector for n1 - n2",
                                          "Draw dipole moment vector for selected atoms",
                                          "Draw dipole moment vector for unselected atoms"};
constexpr const char* kVibrationsMessage =
    "The slider no longer selects vibrations, but now controls the sie of the dipole moment "
    "vector.";
constexpr int64_t kMagnifierMaximum = 100;
constexpr int64_t kMagnifierStart = 30;
// The angle's divisor as the arrow's read-out has always used it.
constexpr double kPiAsWritten = 3.1415927;

// Grows the flag table when it is too short and never shrinks it, so flags beyond last can remain
// from an earlier, larger range. Both callers then write each flag of their own range.
void cover_include_flags(core::MainWindowState& w, int64_t last) {
  if (w.Qdipole_include.ubound() < last) w.Qdipole_include.redim(last);
}

// Clears all four items, not just the one that was toggled, so no mark survives while Qshowdipole
// is false.
void switch_off(core::Globals& g, app::WindowEdits& e) {
  g.Qshowdipole = false;
  e.check("draw_dipole_position", false);
  for (int64_t k = 0; k <= 3; ++k) e.check("draw_dipole", false, k);
}

// Stands in for the charge dipole while a protein gradient is shown. The vector is element 0 of
// the three mode arrays, stored unscaled, unlike the unit vector point_charge_dipole stores; its
// length goes to element 4. Components 3, 4, 0 give length 5.
DipoleCommand protein_gradient(core::Globals& g, core::MainWindowState& w,
                               const std::array<bool, 4>& now, DipoleStep first) {
  DipoleCommand c;
  const double gx = g.xmode[0], gy = g.ymode[0], gz = g.zmode[0];
  const double length = std::sqrt(gx * gx + gy * gy + gz * gz);
  w.dipole_moment[1] = gx;
  w.dipole_moment[2] = gy;
  w.dipole_moment[3] = gz;
  // The vector, its length and the slider edits are set before the on/off test, so they are
  // refreshed when the arrow is switched off too.
  show_gradient_norm(w, length, first.edits);
  if (!now[0]) {
    switch_off(g, first.edits);
    first.redraw = true;
    c.steps.push_back(std::move(first));
    return c;
  }
  g.Qshowdipole = true;
  first.message =
      "We are in protein gradient mode, so the dipole moment is replaced by the RMS gradient "
      "vector = " +
      base::str(length);
  // dipole_centre reads this range and these flags, so the whole molecule is marked to put the
  // arrow at the mean position of all atoms.
  w.n1_dipole = 1;
  w.n2_dipole = g.natoms;
  cover_include_flags(w, g.natoms);
  for (int64_t k = 1; k <= g.natoms; ++k) w.Qdipole_include[k] = true;
  w.Qdipole_selected = w.Qdipole_unselected = false;
  first.redraw = true;
  c.steps.push_back(std::move(first));
  return c;
}

}  // namespace

// The slider's own handler runs on each change and writes its caption for the role; the label
// goes last so the command's caption stands.
void magnifier(app::WindowEdits& e, std::string label) {
  e.set("sym_slider", ControlProperty::Maximum, kMagnifierMaximum);
  e.set("sym_slider", ControlProperty::Value, kMagnifierStart);
  e.text("StaticText3", std::move(label));
}

void show_gradient_norm(core::MainWindowState& w, double length, app::WindowEdits& e) {
  w.dipole_moment[4] = length;
  e.text("Gradient", base::format(length, "#0.000"));
  magnifier(e, "Gradient Magnifier");
}

// Works in two passes: the first flags the atoms that take part and finds their unweighted centre,
// the second sums charge times distance from that centre. For a set with a net charge the result
// depends on this origin. Charges +1 at x = 1 and -1 at x = 0 have centre 0.5 and give mx = 0.5 +
// 0.5 = 1 before the unit factor. The range and flags stay in the window state for dipole_centre.
// first to last must be valid indices of the atom tables.
DipoleSums point_charge_dipole(const core::Globals& g, core::MainWindowState& w, int64_t first,
                               int64_t last, bool selected_only, bool unselected_only) {
  w.n1_dipole = first;
  w.n2_dipole = last;
  w.Qdipole_selected = selected_only;
  w.Qdipole_unselected = unselected_only;
  const bool every_atom = !selected_only && !unselected_only;
  cover_include_flags(w, last);

  DipoleSums s;
  double cx = 0, cy = 0, cz = 0;
  for (int64_t k = first; k <= last; ++k) {
    const bool in =
        every_atom || (selected_only && g.selected[k]) || (unselected_only && !g.selected[k]);
    // The flag is written for excluded atoms as well, because the second pass and dipole_centre
    // rely on it and an old true would otherwise count.
    w.Qdipole_include[k] = in;
    if (!in) continue;
    ++s.included;
    cx += g.x[k];
    cy += g.y[k];
    cz += g.z[k];
  }
  // Guards the division by n. With no atom included the sums stay 0, and so do the moment and the
  // stored direction.
  if (s.included > 0) {
    const double n = static_cast<double>(s.included);
    cx /= n;
    cy /= n;
    cz /= n;
    for (int64_t k = first; k <= last; ++k) {
      if (!w.Qdipole_include[k]) continue;
      const double q = g.atomcharge[k];
      s.mx += q * (g.x[k] - cx);
      s.my += q * (g.y[k] - cy);
      s.mz += q * (g.z[k] - cz);
      s.charge += q;
    }
  }
  s.mx *= kDebyePerEAngstrom;
  s.my *= kDebyePerEAngstrom;
  s.mz *= kDebyePerEAngstrom;
  s.moment = std::sqrt(s.mx * s.mx + s.my * s.my + s.mz * s.mz);
  // The angle is that of the projection on the x-y plane, counterclockwise from x; mz does not
  // enter it. A moment along +y gives about 90.
  s.angle = std::atan2(s.my, s.mx) * 180.0 / kPiAsWritten;
  // A zero moment has no direction: the arrow gets no length rather than 0 / 0.
  const double d = s.moment;
  w.dipole_moment[1] = d > 0 ? s.mx / d : 0;
  w.dipole_moment[2] = d > 0 ? s.my / d : 0;
  w.dipole_moment[3] = d > 0 ? s.mz / d : 0;
  w.dipole_moment[4] = d;
  return s;
}

// Works on a copy of the check marks with the chosen item flipped, then takes one of four ways
// out: refusal, gradient mode, switching off, or computing. The computing path returns its edits
// and messages as ordered steps: the marks and the atom count, then the slider, then the result
// fields, then a note if contours are shown.
DipoleCommand draw_dipole(core::Globals& g, core::MainWindowState& w, const DipoleChoice& in) {
  // An index outside 0 to 3 is treated as item 0, which also keeps the array lookups in range.
  const int64_t index = in.index >= 0 && in.index <= 3 ? in.index : 0;
  std::array<bool, 4> now = in.checked;
  now[static_cast<size_t>(index)] = !now[static_cast<size_t>(index)];

  DipoleCommand c;
  // Item 0 is the main switch and the others only narrow the atoms. Toggling item 2 while item 0
  // is off therefore leads to the switch-off path below, which clears item 2 again.
  const bool computing = !g.Qpdb_gradient_show && now[0];
  // The atom numbers are checked before any state changes, so a refusal leaves both records
  // untouched and returns no steps. n2 is looked at only when n1 passes.
  if (computing && now[1]) {
    c.refusal = interact::atom_number_refusal("n1", in.n1, g.natoms);
    if (c.refusal.empty()) c.refusal = interact::atom_number_refusal("n2", in.n2, g.natoms);
    if (!c.refusal.empty()) return c;
  }

  DipoleStep first;
  first.edits.check("draw_dipole", now[static_cast<size_t>(index)], index);
  if (g.Qpdb_gradient_show) return protein_gradient(g, w, now, std::move(first));
  if (!now[0]) {
    switch_off(g, first.edits);
    c.steps.push_back(std::move(first));
    return c;
  }

  g.Qshowdipole = true;
  first.edits.check("draw_dipole_position", false);
  for (int64_t k = 0; k <= 3; ++k) first.edits.caption("draw_dipole", kItemCaptions[k], k);
  // The range and the selection items combine: with items 1 and 2 both on, only selected atoms
  // between n1 and n2 are counted.
  const int64_t lo = now[1] ? in.n1 : 1;
  const int64_t hi = now[1] ? in.n2 : g.natoms;
  const DipoleSums s = point_charge_dipole(g, w, lo, hi, now[2], now[3]);
  c.sums = s;
  first.message = "There are " + base::str(s.included) + " atoms out of a total of " +
                  base::str(g.natoms) + " included in the dipole moment calculation." +
                  "  You can adjust the size of the arrow using the slider at upper left.";
  const std::string status = ", Dipole moment = " + base::str(s.moment) +
                             " D (angle = " + base::str(s.angle) + " degrees)";
  w.gtext[3] = status;
  w.gtext[6] = status;
  c.steps.push_back(std::move(first));

  DipoleStep slider;
  // The slider changes its role here, so the warning about vibrations travels in the same step as
  // the edits that take it over.
  magnifier(slider.edits, std::string(interact::kDipoleCaption));
  if (w.Qshowvibrations) slider.message = kVibrationsMessage;
  c.steps.push_back(std::move(slider));

  DipoleStep fields;
  // The Gradient field is reused for the moment, so its label is changed with it, and hof receives
  // the net charge of the included atoms. The plus sign in the format is there because the charge
  // can have either sign.
  fields.edits.text("StaticText9", "DM(D)");
  fields.edits.text("Gradient", base::format(s.moment, "+#0.000"));
  fields.edits.text("hof", base::format(s.charge, "+#0.000"));
  fields.redraw = true;
  c.steps.push_back(std::move(fields));

  if (in.show_contours) {
    DipoleStep contours;
    contours.message = kDipoleOnContoursMessage;
    c.steps.push_back(std::move(contours));
  }
  return c;
}

}  // namespace vextal::fields
