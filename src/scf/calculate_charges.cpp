/*
 * Runs the fragment window's analysis, stepping, listing and turning. An analysis fills fragments;
 * load_fragment then copies the one numbered ifragment into fragment_copy and derives its bonds,
 * and the listing and the picture are made from that copy. Mouse turns change the copy alone, so
 * loading the fragment again starts from a new copy. Loading must therefore come before drawing or
 * listing.
 */
#include "scf/calculate_charges.h"

#include <string>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "app/rivuv_instance.h"
#include "app/stand_in_pictures.h"
#include "base/convert.h"
#include "base/platform.h"
#include "core/globals.h"
#include "render/fragment_picture.h"
#include "render/odometer.h"
#include "render/odometer_draw.h"
#include "scf/fragment_listing.h"
#include "scf/fragment_run.h"
#include "ui/services.h"

namespace vextal::scf {

calculate_charges& calculate_charges::instance(app::MainWindow& main) {
  calculate_charges& d = ui::implicit_instance<calculate_charges>(main);
  // m_main is a reference and cannot be pointed at another window, so an instance made for a
  // different main window has to be closed and built anew.
  if (&d.m_main == &main) return d;
  d.Close();
  return ui::implicit_instance<calculate_charges>(main);
}

// The accessor's own name, turned into a string, is the lookup key, so it must be spelled as in
// the control table and name the class created there.
#define VEXTAL_CONTROL(T, name) \
  ui::T& calculate_charges::name() const { return control<ui::T>(#name); }
VEXTAL_CONTROL(TextField, rivuv_energy_field)
VEXTAL_CONTROL(Label, escf_text)
VEXTAL_CONTROL(Canvas, fragment_canvas)
VEXTAL_CONTROL(Label, StaticText1)
VEXTAL_CONTROL(Label, StaticText2)
VEXTAL_CONTROL(Label, StaticText3)
VEXTAL_CONTROL(Label, StaticText4)
VEXTAL_CONTROL(Label, StaticText5)
VEXTAL_CONTROL(Label, StaticText6)
VEXTAL_CONTROL(Label, StaticText7)
VEXTAL_CONTROL(Label, StaticText8)
VEXTAL_CONTROL(PushButton, next_fragment)
VEXTAL_CONTROL(TextArea, EditField1)
VEXTAL_CONTROL(TextField, qfragment_field)
VEXTAL_CONTROL(PushButton, update_charge)
VEXTAL_CONTROL(PushButton, run_all)
VEXTAL_CONTROL(PushButton, run_fragment)
VEXTAL_CONTROL(CheckBox, soft_fluorines)
VEXTAL_CONTROL(PushButton, exit_button)
VEXTAL_CONTROL(TextField, rfrag_sfrag_field)
VEXTAL_CONTROL(PushButton, clear_fragment_charges)
VEXTAL_CONTROL(CheckBox, use_indo)
VEXTAL_CONTROL(CheckBox, b3lyp_charges)
VEXTAL_CONTROL(PushButton, normalize)
VEXTAL_CONTROL(TextField, total_charge)
VEXTAL_CONTROL(PushButton, analyze)
VEXTAL_CONTROL(CheckBox, normalize_to_end_atom)
#undef VEXTAL_CONTROL

ui::Canvas& calculate_charges::odometer_canvas(int64_t index) const {
  // The six counters share one name and are told apart by index.
  return control<ui::Canvas>("odometer_canvas", index);
}

void calculate_charges::Event_Open() {
  // The Analyze button occupies the same strip of the window as the energy field and its label, so
  // they are shown in turn: the button first, the other two once it is pressed.
  rivuv_energy_field().setVisible(false);
  escf_text().setVisible(false);
  analyze().setVisible(true);
  // A binding-site model showing its appended backbone atoms works on its own atoms only.
  core::Globals& g = app::globals();
  // This changes the shared globals, not a copy: with 300 normal atoms of 340 in total, a count of
  // 340 becomes 300.
  if (g.natoms_normal > 0 && g.natoms == g.natoms_total) g.natoms = g.natoms_normal;
}

void calculate_charges::analyze_Action() {
  rivuv_energy_field().setVisible(true);
  analyze().setVisible(false);
  escf_text().setVisible(true);
  analyze_all_fragments();
  ifragment = 1;
  load_fragment();
  // A closed-shell run cannot take an odd count: say which fragments need another charge.
  std::string odd;
  for (int64_t i = 1; i <= nfragments(); ++i) {
    // No value means the electrons could not be counted, and such a fragment is left out of the
    // message. Testing against 0 rather than 1 also catches a negative odd count, whose remainder
    // is -1.
    const std::optional<int64_t> n =
        valence_electrons(app::the_rivuv(), app::globals(), fragments.at(i));
    if (n && *n % 2 != 0)
      odd += (odd.empty() ? "" : ", ") + std::to_string(i) + " (" + fragments.at(i).Rfrag + ")";
  }
  if (!odd.empty())
    ui::MsgBox("These fragments have an odd number of valence electrons at their charge: " + odd +
               ". Set their charges with Update Charge before a run.");
}

void calculate_charges::analyze_all_fragments() {
  core::Globals& g = app::globals();
  fragments = scf::analyze_all_fragments(g, g.natoms);
  ifragment = 1;
  // In counter order: current fragment, fragments, fragments assigned, atoms, atoms assigned, SCF
  // calculations. 120 atoms in 9 fragments give 1, 9, 0, 120, 0, 0.
  const int64_t values[6] = {1, nfragments(), 0, g.natoms, 0, 0};
  for (int64_t k = 0; k < 6; ++k) draw_rivuv_odometer(k, values[k]);
  load_fragment();
}

const Fragment& calculate_charges::current() const {
  // Fragments are numbered from 1, so the initial 0 also yields the empty one, and callers need no
  // check of their own.
  if (ifragment < 1 || ifragment > nfragments()) return m_empty;
  return fragments.at(ifragment);
}

void calculate_charges::load_fragment() {
  const core::Globals& g = app::globals();
  draw_rivuv_odometer(0, ifragment);
  const Fragment& f = current();
  // A name in Rfrag that contains the digit 0 gives way to Sfrag in the name field.
  rfrag_sfrag_field().setText(f.Rfrag.find('0') != std::string::npos ? f.Sfrag : f.Rfrag);
  qfragment_field().setText(std::to_string(f.Qfragment));
  // Fills fragment_copy, which the bonds, the listing and the picture below are all taken from.
  const double sum = load_fragment_copy(g, f, fragment_copy);
  fragment_bonds = render::fragment_bonds(fragment_copy);
  total_charge().setText(base::format(sum, "+#0.0000"));
  write_listing(sum, std::nullopt);
  drawfragment();
}

void calculate_charges::write_listing(double sum, std::optional<double> hof,
                                      const std::string& note) {
  const Fragment& f = current();
  ListingHeader h;
  h.ifragment = ifragment;
  h.Rfrag = f.Rfrag;
  h.Sfrag = f.Sfrag;
  h.Qfragment = f.Qfragment;
  h.hof = hof;
  h.charge_sum = sum;
  h.dipole = f.dipole;
  EditField1().setText(note + fragment_listing(h, fragment_copy));
}

void calculate_charges::drawfragment() {
  const core::Globals& g = app::globals();
  // The selection marks of the molecule atoms the positions stand for.
  const Fragment& f = current();
  // Indexed by position from 1, with slot 0 unused, whereas f.atoms starts at 0: for atoms {7, 9},
  // selected[2] is the mark of atom 9. Positions without a valid atom stay unmarked.
  std::vector<bool> selected(static_cast<size_t>(fragment_copy.nfatoms) + 1, false);
  for (int64_t k = 1; k <= fragment_copy.nfatoms && k <= static_cast<int64_t>(f.atoms.size());
       ++k) {
    const int64_t a = f.atoms[static_cast<size_t>(k - 1)];
    selected[static_cast<size_t>(k)] = a >= 1 && a <= g.selected.ubound() && g.selected[a];
  }
  app::MainWindow& w = m_main;
  // Both menu marks are read at each drawing, so a change shows at the next one.
  const render::FragmentLook look{w.use_old_renderer().Checked(), w.number_heavies().Checked()};
  last_frame = render::draw_fragment(fragment_canvas(), m_frame, g, fragment_copy, fragment_bonds,
                                     selected, look);
}

void calculate_charges::frotate(double a, double b, double c) {
  scf::frotate(fragment_copy, a, b, c);
}

void calculate_charges::draw_rivuv_odometer(int64_t index, int64_t value) {
  render::draw_odometer(odometer_canvas(index), app::nums2(), render::odometer_text(value, 4));
}

void calculate_charges::next_fragment_Action() {
  // After the last fragment comes the first. With no fragments the number becomes 1, which loads
  // the empty one.
  ifragment = ifragment + 1 > nfragments() ? 1 : ifragment + 1;
  load_fragment();
}

bool calculate_charges::fragment_canvas_MouseDown(int64_t x, int64_t y) {
  xdown = xup = static_cast<double>(x);
  ydown = yup = static_cast<double>(y);
  return true;
}

void calculate_charges::fragment_canvas_MouseDrag(int64_t x, int64_t y) {
  // Measured from the previous drag event, as xdown and ydown move along below: a press at x = 100
  // dragged to 104 and then 110 turns by 4 and then 6.
  const double dx = static_cast<double>(x) - xdown, dy = static_cast<double>(y) - ydown;
  if (base::platform().option_held()) {
    frotate(0, 0, -dx);
  } else {
    // Two turns in a fixed order, since rotations about different axes do not commute. With the
    // option key held, vertical movement has no effect.
    frotate(-dy, 0, 0);
    frotate(0, dx, 0);
  }
  xdown = static_cast<double>(x);
  ydown = static_cast<double>(y);
  drawfragment();
}

void calculate_charges::fragment_canvas_MouseUp(int64_t, int64_t) {
  const Fragment& f = current();
  // Replaces the charge listing with the coordinates as now turned, even after a click without a
  // drag.
  EditField1().setText(coordinate_listing(ifragment, f.Rfrag, f.Sfrag, f.Qfragment, fragment_copy));
  drawfragment();
}

}  // namespace vextal::scf
