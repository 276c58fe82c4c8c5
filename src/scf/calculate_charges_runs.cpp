// The fragment charge window's charge work: the SCF runs, the assigned charge, normalising,
// clearing and the molecule's sums at Exit.

#include <string>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "app/rivuv_instance.h"
#include "base/convert.h"
#include "base/platform.h"
#include "core/deck_read.h"
#include "core/globals.h"
#include "scf/calculate_charges.h"
#include "scf/fragment_charges.h"
#include "scf/fragment_listing.h"
#include "scf/fragment_run.h"
#include "ui/services.h"

namespace vextal::scf {

// A value's place in the array is its display slot. Slot 0 is the current fragment, which
// normalize_fragment also redraws alone, and slot 2 is whatever count the caller passes as done.
void calculate_charges::draw_counters(int64_t assigned) {
  const int64_t values[6] = {ifragment,
                             nfragments(),
                             assigned,
                             app::globals().natoms,
                             total_atoms_calculated,
                             total_scf_calculations};
  for (int64_t k = 0; k < 6; ++k) draw_rivuv_odometer(k, values[k]);
}

// The typed charge goes into the fragment record alone; atom charges stay as they are until
// normalize_fragment or an SCF run uses it. When ifragment is outside 1..nfragments(), as with an
// empty list, a valid entry is dropped silently.
void calculate_charges::update_charge_Action() {
  const std::optional<int64_t> q = typed_fragment_charge(qfragment_field().Text());
  if (!q) {
    ui::MsgBox(std::string(kChargeFieldRefusal));
    return;
  }
  if (ifragment >= 1 && ifragment <= nfragments()) fragments.at(ifragment).Qfragment = *q;
}

// Works on the fragment_copy already in place, so a caller that moves ifragment must load the
// fragment first, as run_all_Action does. True means a converged run; a refusal, an Esc stop and a
// failure to converge all return false, and each adds a line to skipped.
bool calculate_charges::run_indo_fragment() {
  if (b3lyp_charges().Value() && !m_b3lyp_told) {
    m_b3lyp_told = true;
    ui::MsgBox(
        "There is no library of B3LYP/6-31G(d) charges; the in-program SCF charges are used.");
  }
  core::Globals& g = app::globals();
  const bool have = ifragment >= 1 && ifragment <= nfragments();
  // Gives f something to refer to when no fragment is selected; whatever is written to it is lost
  // on return.
  Fragment none;
  Fragment& f = have ? fragments.at(ifragment) : none;
  FragmentRunOptions o;
  o.use_indo = use_indo().Value();
  o.soft_fluorines = soft_fluorines().Value();
  // Esc stops the run between two iterations; the field says how far it has come.
  o.iteration_hook = [this](int64_t iteration) {
    rivuv_energy_field().setText("fragment " + std::to_string(ifragment) + ", iteration " +
                                 std::to_string(iteration));
    base::platform().yield_point();
    return base::platform().esc_pressed();
  };
  const FragmentRunResult r = run_fragment_scf(app::the_rivuv(), fragment_copy, f, ifragment, o, g,
                                               m_main.state());
  // Overwritten on each run, so an empty text afterwards means neither refused nor stopped. A run
  // that fails to converge also leaves it empty, and run_fragment_Action then shows no message
  // box; the note is in the listing instead.
  m_last_refusal = r.refusal;
  if (!r.refusal.empty()) {
    skipped.push_back(r.refusal);
    EditField1().setText(r.refusal + std::string(kListingEol));
    return false;
  }
  if (r.stopped) {
    m_stopped = true;
    m_last_refusal = "Fragment " + std::to_string(ifragment) + " (" + f.Rfrag +
                     "): stopped by Esc; its charges were left as they were.";
    skipped.push_back(m_last_refusal);
    EditField1().setText(m_last_refusal + std::string(kListingEol));
    return false;
  }
  // Refused and stopped runs have returned by now, but one that did not converge still counts as a
  // calculation and still leaves its hof in the fragment. The dipole and the atom count are taken
  // from converged runs alone.
  ++total_scf_calculations;
  f.hof_fragment = r.hof;
  if (!r.converged) {
    const std::string note =
        "The SCF did not converge in 100 iterations; the charges were left as they were.";
    skipped.push_back("Fragment " + std::to_string(ifragment) + " (" + f.Rfrag + "): " + note);
    double sum = 0;
    for (int64_t i = 1; i <= fragment_copy.nfatoms; ++i) sum += fragment_copy.atomfcharge[i];
    write_listing(sum, f.hof_fragment, note + std::string(kListingEol));
    return false;
  }
  f.dipole = r.dipole;
  total_atoms_calculated += r.written;
  rivuv_energy_field().setText(base::format(r.energy, "-###0.000000"));
  double sum = 0;
  for (int64_t i = 1; i <= fragment_copy.nfatoms; ++i) sum += fragment_copy.atomfcharge[i];
  write_listing(sum, f.hof_fragment);
  return true;
}

// Walks the fragments in order, loading and running each, and goes on past a refusal or a failed
// convergence. Each run writes its own text to EditField1, which the final report then replaces,
// so the reasons gathered in skipped are put at its head.
void calculate_charges::run_all_Action() {
  core::Globals& g = app::globals();
  g.Qcharges = true;
  total_atoms_calculated = 0;
  total_scf_calculations = 0;
  ifragment = 1;
  skipped.clear();
  m_stopped = false;
  base::platform().clear_escape();
  draw_counters(0);
  for (int64_t i = 1; i <= nfragments(); ++i) {
    ifragment = i;
    load_fragment();
    run_indo_fragment();
    draw_counters(i);
    base::platform().yield_point();
    // m_stopped tells of an Esc taken inside an SCF, the second test of one pressed between
    // fragments. Esc during fragment 3 of 5 adds "after fragment 3 of 5"; on the last fragment
    // nothing remains to skip, so no such line is added.
    if (m_stopped || base::platform().esc_pressed()) {
      if (i < nfragments())
        skipped.push_back("Stopped by Esc after fragment " + std::to_string(i) + " of " +
                          std::to_string(nfragments()) + ".");
      break;
    }
  }
  const double dipole = calc_dipole_moment();
  g.Qcharges = true;
  double assigned = 0;
  // Adds the whole charges assigned to the fragments, not the atom charges the runs produced.
  for (const Fragment& f : fragments.list) assigned += static_cast<double>(f.Qfragment);
  std::string report = system_report(g, g.natoms, assigned, dipole);
  if (!skipped.empty()) {
    std::string head = "Fragments left as they were:" + std::string(kListingEol);
    for (const std::string& s : skipped) head += s + std::string(kListingEol);
    report = head + report;
  }
  EditField1().setText(report);
}

// Runs the fragment on display without reloading it. Qcharges is raised on success and left alone
// otherwise, so charges from earlier work keep their standing.
void calculate_charges::run_fragment_Action() {
  total_atoms_calculated = 0;
  total_scf_calculations = 0;
  skipped.clear();
  base::platform().clear_escape();
  if (run_indo_fragment()) app::globals().Qcharges = true;
  if (!m_last_refusal.empty()) ui::MsgBox(m_last_refusal);
}

void calculate_charges::normalize_fragment() {
  core::Globals& g = app::globals();
  draw_rivuv_odometer(0, ifragment);
  const Fragment& f = current();
  // A zero digit anywhere in Rfrag, as in "A10", switches the display to Sfrag.
  rfrag_sfrag_field().setText(f.Rfrag.find('0') != std::string::npos ? f.Sfrag : f.Rfrag);
  qfragment_field().setText(std::to_string(f.Qfragment));
  const double sum = load_fragment_copy(g, f, fragment_copy);
  fragment_bonds = render::fragment_bonds(fragment_copy);
  // Shows the sum as loaded; it is replaced below only if normalising altered the charges.
  total_charge().setText(base::format(sum, "+#0.0000"));
  const NormalisedCharges n = normalise_fragment_charges(fragment_copy, f, f.Qfragment, sum,
                                                         normalize_to_end_atom().Value(), g);
  if (n.changed) {
    total_atoms_calculated += n.written;
    total_charge().setText(base::format(n.sum, "+#0.0000"));
  }
  write_listing(n.sum, std::nullopt);
  drawfragment();
}

// Leaves ifragment on the last fragment. The atom total is not reset here, so it keeps adding to
// earlier work.
void calculate_charges::normalize_Action() {
  for (int64_t i = 1; i <= nfragments(); ++i) {
    ifragment = i;
    normalize_fragment();
    draw_counters(i);
    base::platform().yield_point();
  }
}

void calculate_charges::clear_fragment_charges_Action() {
  core::Globals& g = app::globals();
  const Fragment& f = current();
  // The copy counts from 1 and f.atoms from 0, so atomfcharge[1] pairs with atoms[0], whose value
  // is the atom's index in the molecule. Both bounds are tested because the two lengths may
  // differ.
  for (int64_t j = 1; j <= fragment_copy.nfatoms && j <= static_cast<int64_t>(f.atoms.size());
       ++j) {
    fragment_copy.atomfcharge[j] = 0;
    g.atomcharge[f.atoms[static_cast<size_t>(j - 1)]] = 0;
    base::platform().yield_point();
  }
  write_listing(0, f.hof_fragment);
}

double calculate_charges::calc_dipole_moment() {
  const core::Globals& g = app::globals();
  return molecule_dipole_moment(g, g.natoms);
}

// Shows one formatted sum in two places, this window and the main window, where the caption
// changes with it so that the number is not read as the quantity shown before.
double calculate_charges::calc_system_charge() {
  const core::Globals& g = app::globals();
  const double sum = system_charge(g, g.natoms);
  const std::string text = base::format(sum, "+#0.0000");
  total_charge().setText(text);
  app::MainWindow& w = m_main;
  w.statictexthof().setText(core::kChargeCaption);
  w.hof().setText(text);
  return sum;
}

void calculate_charges::exit_button_Action() {
  // Must precede Close, since it writes to a field of this window.
  calc_system_charge();
  Close();
}

}  // namespace vextal::scf
