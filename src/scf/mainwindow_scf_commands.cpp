/*
 * Carries out the window's menu commands for the semi-empirical SCF: single runs, the choice of
 * charge and multiplicity, and geometry optimisation. They work on the shared globals, the window
 * state and the engine from the_rivuv(), whose status after a run decides whether its charges are
 * taken over. The optimisers draw, write the deck and report through the callbacks that hooks()
 * builds. A command clears any pending Esc and calls load_undo before atoms move, and the two
 * gradient commands end in finish_optimisation.
 */
#include "scf/mainwindow_scf_commands.h"

#include <string>
#include <utility>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "app/rivuv_instance.h"
#include "base/convert.h"
#include "base/platform.h"
#include "base/text.h"
#include "core/deck_cartesian_write.h"
#include "core/deck_zmatrix_read.h"
#include "core/geometry_internal.h"
#include "core/geometry_plane.h"
#include "jobs/gaussian_deck.h"
#include "scf/calculate_charges.h"
#include "scf/energy_step.h"
#include "scf/gradient_opt.h"
#include "scf/optimise_hooks.h"
#include "scf/rivuv.h"
#include "ui/graphics.h"

namespace vextal::app {

// The cast holds only because the object is in fact a MainWindow; this class must not be
// instantiated on its own.
MainWindow& MainWindowScfCommands::self() { return static_cast<MainWindow&>(*this); }

// The callbacks hold the window by reference, so they must not outlive it. The commands here build
// a fresh set for each run.
scf::OptimiseHooks MainWindowScfCommands::hooks() {
  MainWindow& w = self();
  scf::OptimiseHooks h;
  h.strip = [&w](const std::string& line, int64_t width) {
    ui::Graphics& gr = w.Canvas1().graphics();
    gr.setForeColor(base::rgb(255, 255, 255));
    gr.ClearRect(0, 0, static_cast<double>(width), 30);
    gr.setForeColor(base::rgb(100, 0, 0));
    gr.setTextSize(14);
    gr.DrawString(line, 10, 20);
  };
  h.draw = [&w] { w.drawmolfancy(); };
  h.write_deck = [&w] { w.write_cartesian_deck(); };
  h.show_text = [&w](const std::string& text) { w.show_report(text); };
  h.draw_creation = [&w] { w.drawmol_creation(); };
  return h;
}

// Reduces the menus to two flags, whether any charge item and any multiplicity item is ticked, and
// returns the engine's verdict as text. Callers recognise a failure by the word "error" in it, so
// that word is part of the contract.
std::string MainWindowScfCommands::check_charge_and_multiplicity() {
  MainWindow& w = self();
  core::Globals& g = globals();
  bool charge = false, multiplicity = false;
  for (int64_t i = 1; i <= 5; ++i) charge = charge || w.set_charge(i).Checked();
  for (int64_t i = 1; i <= 3; ++i) multiplicity = multiplicity || w.set_multiplicity(i).Checked();
  scf::rivuv& r = the_rivuv();
  // The check writes an element number per atom.
  r.ensure_capacity(g.natoms, r.nindo_basis);
  return r.check_charge_and_multiplicity(g.atom, g.x, g.y, g.z, g.natoms, charge, multiplicity, g,
                                         w.state());
}

void MainWindowScfCommands::show_check_error() {
  const std::string verdict = check_charge_and_multiplicity();
  if (base::InStr(verdict, "error") > 0) base::msgbox(verdict);
}

namespace {

// The limit itself is written out in each command as natoms > 60, so 60 atoms still pass; a new
// limit has to be changed there as well as in this text.
constexpr const char* kSmallSystemsOnly =
    "this option is only available for small systems (natoms<=60)";

}  // namespace

// Runs one SCF at the present geometry. Slot 4 receives the input text before the run and slot 5
// the report after it, whatever the outcome, unless the run throws.
bool MainWindowScfCommands::run_cndo2_Action(int64_t index) {
  MainWindow& w = self();
  core::Globals& g = globals();
  core::MainWindowState& s = w.state();
  scf::rivuv& r = the_rivuv();
  if (g.natoms > 60) {
    base::msgbox(kSmallSystemsOnly);
    return false;
  }
  const scf::ElementCheck check = scf::check_scf_elements(r, g, index == 1, true, true);
  // The method comes from the element check, not straight from the menu index; the titles,
  // captions and file name below all follow this flag.
  r.Qafaos_indo = check.indo;
  for (const std::string& note : check.notes) base::msgbox(note);
  if (!check.refusal.empty()) {
    base::msgbox(check.refusal);
    return false;
  }
  const std::string title = w.Title();
  r.rivuv_title = title;
  w.fill_slot(4, w.TextField().Text(), title);

  r.Qafaos_save_density = false;
  r.tablet.clear();
  r.Qafaos_print = true;
  assign_charge_and_multiplicity(w);
  // A singlet enters this run as 0, whereas the gradient commands turn 0 into 1 for theirs.
  if (s.molecule_multiplicity == 1) s.molecule_multiplicity = 0;
  // The assignment above stands: the engine's own would turn the singlet back into 1.
  auto assign = std::move(r.assign_charge_and_multiplicity);
  r.assign_charge_and_multiplicity = nullptr;
  const bool damp_before = s.Q_damp_scf;
  std::string report;
  // The callback moved out above has to go back on both ways out; without the catch, an exception
  // would leave the engine without it for later runs.
  try {
    report =
        r.run_cnindo_full(g.atom, g.x, g.y, g.z, g.natoms, 120, g, w.state());
  } catch (...) {
    r.assign_charge_and_multiplicity = std::move(assign);
    throw;
  }
  r.assign_charge_and_multiplicity = std::move(assign);
  const scf::ScfStatus status = r.status;
  // Only a converged, finite run is a result: otherwise the molecule keeps its own charges.
  if (status.ok()) {
    g.Qcharges = true;
    for (int64_t i = 1; i <= g.natoms; ++i) g.atomcharge[i] = r.rivuv_atom_charge[i];
  }
  // A run that ended in numbers that are not finite must not leave a changed damping setting
  // behind. After the other outcomes the flag stays as the run left it.
  if (status.outcome == scf::ScfOutcome::not_finite) s.Q_damp_scf = damp_before;
  w.fill_slot(5, report,
              (r.Qafaos_indo ? "INDO calculation on " : "CNDO/2 calculation on ") + title);
  w.show_report(report);
  r.tablet.clear();
  const std::string method = r.Qafaos_indo ? "E(INDO) = " : "E(CNDO/2) = ";
  if (status.ok()) {
    s.gtext[1] = method + base::str(r.rivuv_etot_hartrees) +
                 " au (iterations=" + base::str(r.rivuv_numdiags) + ")";
    s.gtext[4] = "Dipole moment = " + base::str(r.rivuv_dipolement) + "D";
  } else {
    s.gtext[1] = base::Trim(status.reason);
    s.gtext[4].clear();
  }
  w.drawmolfancy();
  w.end_renumber_mode();
  if (!status.ok()) base::msgbox(base::Trim(status.reason));
  // A report of no calculation is not offered for saving; one that did not converge is.
  if (status.ok() || status.outcome == scf::ScfOutcome::not_converged)
    w.save_scfoutput(r.Qafaos_indo ? "indo_results.txt" : "cndo2_results.txt", report);
  return false;
}

bool MainWindowScfCommands::test_cndo2_Action() {
  self().show_report(" running calculation");
  the_rivuv().tablet.clear();
  return false;
}

// Keeps the five charge items exclusive, copies the choice into the input field in use, if there
// is one, and then checks it against the molecule. Gaussian mode takes precedence over the method
// menu in picking the field.
bool MainWindowScfCommands::set_charge_Action(int64_t index) {
  MainWindow& w = self();
  for (int64_t i = 1; i <= 5; ++i) w.set_charge(i).setChecked(false);
  w.set_charge(index).setChecked(true);
  ui::TextField* field = nullptr;
  if (w.gaussian_mode().Checked())
    field = &w.EditField1();
  else if (w.MethodMenu().Text() != "verivu")
    field = &w.EditField3();
  if (field) {
    static const char* const kTexts[6] = {"0", "1", "-1", "2", "-2", "0"};
    // Items 1 to 4 stand for 1, -1, 2 and -2, so index 4 ends as "-2"; item 5 keeps the "0"
    // written first.
    field->setText("0");
    if (index >= 1 && index <= 4) field->setText(kTexts[index]);
  }
  show_check_error();
  return false;
}

// The item's index is the multiplicity itself, so index 2 means a doublet. It is stored in the
// state before the check, which is given that state.
bool MainWindowScfCommands::set_multiplicity_Action(int64_t index) {
  MainWindow& w = self();
  for (int64_t i = 1; i <= 3; ++i) w.set_multiplicity(i).setChecked(false);
  w.set_multiplicity(index).setChecked(true);
  w.state().molecule_multiplicity = index;
  if (w.gaussian_mode().Checked()) w.EditField2().setText(base::str(index));
  show_check_error();
  return false;
}

// Index 0 moves all atoms, 1 the hydrogens and 2 or more the selected atoms.
bool MainWindowScfCommands::optimize_via_cndo_Action(int64_t index) {
  MainWindow& w = self();
  if (globals().natoms > 60) {
    base::msgbox(kSmallSystemsOnly);
    return false;
  }
  // An Esc left over from earlier could otherwise stop the new run before its first pass.
  base::platform().clear_escape();
  w.load_undo();
  if (index >= 2)
    optimize_selected_via_cndo2();
  else
    optimize_structure_via_cndo2(index);
  return false;
}

bool MainWindowScfCommands::quick_optimize_selected_Action() {
  MainWindow& w = self();
  core::Globals& g = globals();
  if (g.natoms > 60) {
    base::msgbox(kSmallSystemsOnly);
    return false;
  }
  int64_t first = 0;
  // Stops at the lowest-numbered selected atom. With nothing selected, first stays 0, load_undo is
  // skipped and the 0 is still passed to the engine.
  for (int64_t k = 1; k <= g.natoms && first == 0; ++k)
    if (g.selected[k]) first = k;
  base::platform().clear_escape();
  if (first != 0) w.load_undo();
  the_rivuv().optimize_fragment(first, g, w.state(), hooks());
  return false;
}

// The energy-step optimiser needs Cartesian coordinates, so a Z-matrix molecule is converted
// first; a failed read or conversion returns before any atom is moved by the optimiser.
void MainWindowScfCommands::optimize_structure_via_cndo2(int64_t mode) {
  MainWindow& w = self();
  core::Globals& g = globals();
  if (g.Qint) {
    // Every Z-matrix deck becomes Cartesian first; one that does not read ends the command.
    const core::DeckReadResult read = core::Collect_Internals(g, w.TextField().Text());
    if (!read.ok) {
      base::msgbox(read.message);
      return;
    }
    const core::InternalToXyzResult xyz = core::internal_to_xyz(g);
    // A message alone is no failure: it is shown either way, and ok decides whether to go on.
    if (!xyz.message.empty()) base::msgbox(xyz.message);
    if (!xyz.ok) return;
    // The flags switch only once the conversion has succeeded, and before the deck is written from
    // the new coordinates.
    g.Qxyz = true;
    g.Qint = false;
    w.write_cartesian_deck();
  }
  w.optimize_atom_numbers(1);
  const scf::EnergyStepResult out = scf::energy_step_optimise(
      the_rivuv(), g, w.state(), mode == 0 ? scf::StepAtoms::All : scf::StepAtoms::Hydrogens,
      hooks());
  if (!out.refusal.empty()) base::msgbox(out.refusal);
}

void MainWindowScfCommands::optimize_selected_via_cndo2() {
  MainWindow& w = self();
  const scf::EnergyStepResult out = scf::energy_step_optimise(the_rivuv(), globals(), w.state(),
                                                              scf::StepAtoms::Selected, hooks());
  if (!out.refusal.empty()) base::msgbox(out.refusal);
}

// The null mask lets every atom move. Besides the returned text, the outcome stays in the engine's
// status, where finish_optimisation reads it.
std::string MainWindowScfCommands::molecule_opt_scf_fast(
    const base::Array<std::string>& atom, base::Array<double>& x, base::Array<double>& y,
    base::Array<double>& z, int64_t n, int64_t niopt, base::Array<double>& etot_history, double& dx,
    double& dy, double& dz) {
  return scf::molecule_opt_scf(the_rivuv(), globals(), self().state(), atom, x, y, z, n, niopt,
                               etot_history, dx, dy, dz, nullptr, hooks());
}

// The selection flags serve as the mask: unselected atoms stay where they are but still take part
// in the SCF of each pass.
std::string MainWindowScfCommands::molecule_opt_scf_selected(
    const base::Array<std::string>& atom, base::Array<double>& x, base::Array<double>& y,
    base::Array<double>& z, int64_t n, int64_t niopt, base::Array<double>& etot_history, double& dx,
    double& dy, double& dz) {
  return scf::molecule_opt_scf(the_rivuv(), globals(), self().state(), atom, x, y, z, n, niopt,
                               etot_history, dx, dy, dz, &globals().selected, hooks());
}

namespace {

// After either optimisation: the redraw; a refusal is shown (with the remedy when the electron
// count is at fault) and leaves the molecule where it is; otherwise the molecule is laid flat
// along x and the deck written anew.
void finish_optimisation(MainWindow& w, const std::string& result, bool take_charges) {
  core::Globals& g = globals();
  scf::rivuv& r = the_rivuv();
  const scf::ScfStatus status = r.status;
  // A run that did not converge is not a refusal: its geometry is kept, laid flat and written to
  // the deck, but its charges are not taken over.
  const bool refused =
      status.outcome == scf::ScfOutcome::refused || status.outcome == scf::ScfOutcome::not_finite;
  const bool charges = take_charges && status.ok();
  if (charges)
    for (int64_t k = 1; k <= g.natoms; ++k) g.atomcharge[k] = r.rivuv_atom_charge[k];
  w.drawmolfancy();
  if (refused) {
    base::msgbox(status.electron_count
                     ? base::Trim(result) +
                           ", you can change the charge or multiplicity using the create menu "
                           "items."
                     : base::Trim(result));
    return;
  }
  // Turning the molecule changes its coordinates, so the second redraw and the writing of the deck
  // have to follow it.
  core::orient_along_x_in_plane(g, w.state());
  w.drawmolfancy();
  if (charges) g.Qcharges = true;
  if (w.gaussian_mode().Checked()) {
    w.put_deck_text(jobs::XYZ_To_Gaussian(g));
    w.TextField().Refresh(true);
  } else {
    g.Qxyz = true;
    g.Qint = false;
    w.write_cartesian_deck();
  }
}

}  // namespace

bool MainWindowScfCommands::optimize_Action(int64_t index) {
  MainWindow& w = self();
  core::Globals& g = globals();
  core::MainWindowState& s = w.state();
  if (g.natoms > 60) {
    base::msgbox(kSmallSystemsOnly);
    return false;
  }
  base::platform().clear_escape();
  assign_charge_and_multiplicity(w);
  s.molecule_set_scf_method = 2;
  if (s.molecule_multiplicity == 0) s.molecule_multiplicity = 1;
  const std::string verdict = check_charge_and_multiplicity();
  if (base::InStr(verdict, "error") > 0) {
    base::msgbox(verdict);
    return false;
  }
  // The item picks the passes and the starting step together: index 3 gives 40 passes at 0.2
  // Angstrom. An index outside 1..6 falls back to entry 0, with no passes and no step.
  static const int64_t kIterations[7] = {0, 10, 20, 40, 80, 120, 200};
  static const double kSteps[7] = {0, 0.1, 0.2, 0.2, 0.3, 0.4, 0.5};
  const int64_t i = index >= 1 && index <= 6 ? index : 0;
  double dx = kSteps[i], dy = kSteps[i], dz = kSteps[i];
  // The optimiser never moves an axis whose step is 0, so the z coordinates stay fixed during its
  // passes.
  if (w.assume_xy_plane().Checked()) dz = 0;
  w.load_undo();
  // The optimiser records its energies here; this command does not read them afterwards.
  base::Array<double> energies(1);
  const std::string result =
      molecule_opt_scf_fast(g.atom, g.x, g.y, g.z, g.natoms, kIterations[i], energies, dx, dy, dz);
  finish_optimisation(w, result, true);
  return false;
}

// Runs the same gradient optimiser on the selected atoms only, with fixed settings: 40 passes and
// a starting step of 0.2 Angstrom on each axis.
bool MainWindowScfCommands::opt_selected_Action(int64_t index) {
  (void)index;  // the group has one item
  MainWindow& w = self();
  core::Globals& g = globals();
  core::MainWindowState& s = w.state();
  if (g.natoms > 60) {
    base::msgbox(kSmallSystemsOnly);
    return false;
  }
  int64_t count = 0;
  for (int64_t k = 1; k <= g.natoms; ++k) count += g.selected[k] ? 1 : 0;
  if (count == 0) {
    base::msgbox("You must select at least one atom before using this menu item.");
    return false;
  }
  base::platform().clear_escape();
  // The notice is drawn now because the optimisation call below returns only when the run is over.
  s.gtext[1] = g.natoms > 30 ? "Starting optimization of selected atoms.  This is a big "
                               "molecule, so please be patient."
                             : "Starting optimization of selected atoms.";
  s.gtext[4] = "Press the esc key to exit optimization process immediately.";
  w.drawmol_creation();
  const std::string verdict = check_charge_and_multiplicity();
  if (base::InStr(verdict, "error") > 0) {
    base::msgbox(verdict);
    return false;
  }
  assign_charge_and_multiplicity(w);
  s.molecule_set_scf_method = 2;
  if (s.molecule_multiplicity == 0) s.molecule_multiplicity = 1;
  double dx = 0.2, dy = 0.2, dz = 0.2;
  w.load_undo();
  base::Array<double> energies(1);
  const std::string result =
      molecule_opt_scf_selected(g.atom, g.x, g.y, g.z, g.natoms, 40, energies, dx, dy, dz);
  // Passing false keeps the charges the molecule had, unlike optimize_Action, which takes those of
  // a successful run.
  finish_optimisation(w, result, false);
  return false;
}

bool MainWindowScfCommands::indo_charges_Action() {
  scf::calculate_charges::instance(self()).ShowModal();
  return false;
}

}  // namespace vextal::app
