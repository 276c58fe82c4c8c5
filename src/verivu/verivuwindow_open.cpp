// The MNDO-CI set-up window's opening: the job panel switched to the MNDO-CI program, the pi
// system counted (or a practice one made for an empty molecule), the charge, the valence codes
// and the lone-pair atoms, the version controls; the recommended parameters; the help texts of
// the first group.

#include <algorithm>
#include <string>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "base/convert.h"
#include "base/text.h"
#include "core/geometry_internal.h"
#include "core/globals.h"
#include "ui/services.h"
#include "verivu/ci_limits.h"
#include "verivu/mainwindow_verivu.h"
#include "verivu/pi_survey.h"
#include "verivu/valence_codes.h"
#include "verivu/verivuwindow.h"
#include "verivu/verivuwindow_shared.h"

namespace vextal::verivu {

namespace {

// Prepares the window from the current molecule and the job panel, then recommends parameters.
// Event_Open runs initialize, which settles the charge row, surveys the pi system and lone-pair
// atoms, shows the version controls and ends with suggest_parameters. State is shared through the
// program globals, which are written here and then carried into the sliders and command lines. The
// order matters: the charge row is read before the job panel is switched, and the survey precedes
// the recommendation. The mouse handlers stand apart from this and just replace the text of the
// help area.
const char* const kOpeningHelp =
    "This box shows help information.  The comments are loaded for each variable when you"
    " place the mouse inside the control.  As you build up the parameterization, the top window"
    " shows the first three lines of the input file.  When you press accept, these lines are "
    "loaded into the main textfield.  If you cancel, nothing is loaded.  You can also modify "
    "many of the parameters from the front window.";
const char* const kRefusal1 =
    "You cannot set up an verivu calculation without assigning the pi atoms using the menu "
    "item: Use selected atoms to assign verivu pi system(s).";
const char* const kRefusal2 =
    " This module assign the pi atoms to be included in the calculation, and without this "
    "information we cannot assign the input data nor establish the optimal parameterization.  "
    "Please exit using the cancel command and do the necessary assignments.";
const char* const kRefusalLines = "Error-  please see comments at the bottom of this window.";
const char* const kTooManyLonePairs =
    "There appears to be more than four atoms with n orbitals.  We have shown the first four "
    "only.  Keep in mind you can only include two at most.";
const char* const kNoLonePairs = "No atoms with n orbitals";

const char* const kHamiltonianHelp =
    "You can choose AM1, PM3 or MNDO Hamiltonians.  These differ only in the parameterization, "
    "and best results are normally obtained using PM3, which introduces more intrinsic "
    "correlation, and handles n->pi* transitions better.  Often, however, the AM1 method is "
    "better when density functional methods  have been used to minimize the ground state "
    "geometry, because DFT produces an overcorrelated ground state geometry.";
const char* const kNpistarHelp =
    "Use to select those n orbitals that you want to include in the CI basis set.  These "
    "orbitals are handled using only single CI, and you will notice the number of singles "
    "increasing or decreasing as the selections are made.";
const char* const kCancelHelp =
    " Press this button to return to the main window without updating  the edit field.";
const char* const kSolventHelp =
    "The verivu program can do a simple solvent effect analysis based on cavity models.  "
    "Options include spherical cavity, elliptical cavity and damped elliptical cavity  The "
    "damped elliptical cavity is the best choice for most systems.";
const char* const kMobilityHelp =
    "  The sigma and pi mobility parameters modify the resonance integrals so that the original "
    "ground state parameterization can be used to model excited states.  Value above one "
    "increase the splitting between occupied and unoccupied orbitals and increase the "
    "transition energy for orbitals of that type.  Thus, increasing the sigma mobility will "
    "increase sigma --> sigma* transitions.  Increasing the pi mobility will increase the "
    "energy of pi-->pi* transitions.   Best results are obtained when they are equal (coupled).";
const char* const kRepulsionHelp =
    "  You can choose two different types of repulsion integrals.  The linear type is the "
    "standard one used in mopac calculations, and is essentially a  standard Slater-type "
    "repulsion.  The quadratic method allows adjustable  correlation.  Low correlation is "
    "achieved using Rijm=1.0, which reproduces the Ohno repulsion integrals.  Higher "
    "correlation is achieved using Rijm=2.0, which reproduces the Mataga repulsion integrals.  "
    "Values in between provide a smooth variation from low (Ohno-like) to high (Mataga-like) "
    "repulsion.";
const char* const kDciHelp =
    " CISD calculations are, in general, not size consistent.  The coupled-cluster correction "
    "increases the correlation of the low-lying covalent excited states and is useful for "
    "long-chain polyenes (>12 pi atoms) or large systems in general.  Use this correction with "
    "caution because it can lead to overcorrelation of the covalent manifold.";

}  // namespace

// Help texts of the first group, and the solvent.

void verivuwindow::verivu_hamiltonian_popup_MouseEnter() { helpfield().setText(kHamiltonianHelp); }
void verivuwindow::npistar_popup_MouseEnter() { helpfield().setText(kNpistarHelp); }
// The button is passed because the cancel controls form a group with one handler; the text does
// not depend on it.
void verivuwindow::cancel_button_MouseEnter(ui::PushButton& entered) {
  (void)entered;  // both buttons say the same
  helpfield().setText(kCancelHelp);
}
void verivuwindow::solvent_popup_MouseEnter() { helpfield().setText(kSolventHelp); }
void verivuwindow::pi_mobility_slider_MouseEnter() { helpfield().setText(kMobilityHelp); }
void verivuwindow::sigma_mobility_slider_MouseEnter() { helpfield().setText(kMobilityHelp); }
void verivuwindow::pi_sigma_coupled_MouseEnter() { helpfield().setText(kMobilityHelp); }
void verivuwindow::rijm_slider_MouseEnter() { helpfield().setText(kRepulsionHelp); }
void verivuwindow::repulsion_type_popup_MouseEnter() { helpfield().setText(kRepulsionHelp); }
void verivuwindow::ddod_slider_MouseEnter() { helpfield().setText(kDciHelp); }

void verivuwindow::solvent_popup_Change() {
  // A negative row, as when nothing is selected, is stored as 0, which is the "No" row. The
  // command lines are rebuilt afterwards so that they pick up the new option.
  app::globals().verivu_solvent_option = std::max<int64_t>(0, solvent_popup().ListIndex());
  update_command_lines();
}

// The opening.

void verivuwindow::Event_Open() {
  // initialize puts Q_in_verivu_window back to the value it found, so the flag has to be set after
  // it returns. Set earlier, it would also be on while the deck is read and the job panel is
  // switched.
  initialize();
  app::globals().Q_in_verivu_window = true;
}

// keep_state comes first, before the deck is read and before a setting is changed. The main window
// may be absent: main is tested before each use, and the survey and recommendation run either way.
void verivuwindow::initialize() {
  core::Globals& g = app::globals();
  app::MainWindow* main = open_mainwindow();
  keep_state();
  // Text typed into the deck and not read yet is read first, so the window starts from it.
  if (main) main->update_text();

  helpfield().setText(kOpeningHelp);

  // The job panel goes to the MNDO-CI program; its charge row is kept across the switch. The
  // row is a charge only where the panel lists the charges; elsewhere (another program's
  // options, or none yet after a deck was read) the molecule's charge counts.
  int64_t charge_row = g.charge >= -4 && g.charge <= 4 ? g.charge + 4 : 4;
  // The panel's row has to be read here, before the switch below empties the list. Without a
  // usable panel the molecule's charge gives the row: -1 becomes row 3, and a charge outside -4 to
  // 4 becomes row 4, neutral.
  if (main && main->MethodMenu().ListIndex() == 1 && main->OptionMenu2().RowCount() > 0)
    charge_row = main->OptionMenu2().ListIndex();
  if (main) {
    main->MethodMenu().setListIndex(1);
    if (main->OptionMenu2().RowCount() == 0) fill_charge_rows(main->OptionMenu2());
  }
  // An empty molecule gets a neutral practice system, whatever row the panel showed. It has to be
  // built before survey_molecule counts the pi atoms, and Qpractice records that the molecule is
  // not the user's own.
  if (g.natoms == 0) {
    charge_row = 4;
    build_practice_pi_system(g);
    Qpractice = true;
  }
  // Catches a panel with no row selected as well as a row beyond the nine charges; both become
  // neutral. From here on charge_row is 0 to 8, which survey_molecule relies on.
  if (charge_row < 0 || charge_row > 8) charge_row = 4;
  if (main) main->OptionMenu2().setListIndex(charge_row);

  survey_molecule(charge_row);
  show_version_controls();
  set_row(hab_option_popup(), g.verivu_qhab ? 1 : 0);
  no_coupled_triplets().setValue(g.Qnct);

  update_norbitals();
  update_ci_options(0);
  // The recommendation builds the lines from the window's options, not from the job panel the
  // switch has just emptied: Accept at once then writes the recommended set.
  const bool was_open = g.Q_in_verivu_window;
  // The destructor restores the flag when initialize is left, also when suggest_parameters throws.
  // The flag is therefore on just for the recommendation.
  struct Reopen {
    core::Globals& g;
    bool was;
    ~Reopen() { g.Q_in_verivu_window = was; }
  } reopen{g, was_open};
  g.Q_in_verivu_window = true;
  suggest_parameters();
}

// Expects a charge row from 0 to 8. It can end early in two cases, fewer than two pi atoms or no
// hetero atoms, and goes on to the lone pairs otherwise.
void verivuwindow::survey_molecule(int64_t charge_row) {
  core::Globals& g = app::globals();
  g.verivu_npi = count_pi_atoms(g);
  n_norbital_atoms = 0;
  // Half of the pi count goes to the filled and half to the open orbitals: 22 atoms give 11 and
  // 11. This is integer division, so an odd count loses its remainder.
  g.verivu_numfilled = g.verivu_npi / 2;
  g.verivu_numopen = g.verivu_npi / 2;
  // All four boxes are shown and blanked first, because the steps below hide boxes but do not show
  // them again. Without this, boxes hidden by an earlier survey would stay hidden.
  for (int64_t k = 1; k <= 4; ++k) {
    n_orbital_atom(k).setVisible(true);
    n_orbital_atom(k).setCaption("");
  }
  if (g.verivu_npi < 2) {
    helpfield().setText(std::string(kRefusal1) + g.rtrn + kRefusal2);
    command_editfield().setText(kRefusalLines);
    return;
  }

  // The charge the job panel holds.
  charge_popup().setListIndex(charge_row);
  g.verivu_charge = charge_of_row(charge_row);
  npiatoms_editfield().setText(base::str_integer(g.verivu_npi));

  const HeteroCount hetero = count_hetero_atoms(g);
  // With no hetero atoms the first box stays visible and carries the message as its caption, while
  // the other three are hidden.
  if (hetero.atoms == 0) {
    for (int64_t k = 2; k <= 4; ++k) n_orbital_atom(k).setVisible(false);
    n_orbital_atom(1).setCaption(kNoLonePairs);
    return;
  }
  // Valence codes are assigned when at least one hetero atom lacks one. This has to come before
  // offer_lone_pairs, so that the candidates are looked for in the molecule with its new codes.
  if (hetero.coded < hetero.atoms) type_valences();
  offer_lone_pairs();
}

// Works in one of two ways. A Cartesian molecule is typed in place and its deck rewritten;
// otherwise a converted copy is typed and its codes are copied back. Too few hydrogens gives a
// message and the codes are still used, whereas no hydrogens ends the method.
void verivuwindow::type_valences() {
  core::Globals& g = app::globals();
  app::MainWindow* main = open_mainwindow();
  auto report = [](ValenceTyping t) {
    if (t == ValenceTyping::no_hydrogens) ui::MsgBox(kNoHydrogensMessage);
    if (t == ValenceTyping::few_hydrogens) ui::MsgBox(kFewHydrogensMessage);
  };
  if (g.Qxyz) {
    const ValenceTyping t = assign_valence_codes(g);
    report(t);
    if (t == ValenceTyping::no_hydrogens) return;
    g.Qint = false;
    g.Qshow_valence = true;
    if (main) {
      main->show_valence().setText(g.chksym + "Show valencies");
      main->write_cartesian_deck();
    }
    return;
  }
  // A Z-matrix deck keeps its text and its reference atoms: the codes are found on a Cartesian
  // copy of the molecule and only they come back.
  core::Globals copy = g;
  const core::InternalToXyzResult xyz = core::internal_to_xyz(copy);
  // A failed conversion leaves the molecule's codes as they were. The converter's message is shown
  // if it has one.
  if (!xyz.ok) {
    if (!xyz.message.empty()) ui::MsgBox(xyz.message);
    return;
  }
  const ValenceTyping t = assign_valence_codes(copy);
  report(t);
  if (t == ValenceTyping::no_hydrogens) return;
  // Atoms count from 1, so the loop includes natoms. Taking over anything else from the copy would
  // bring Cartesian data into a Z-matrix molecule.
  for (int64_t k = 1; k <= g.natoms; ++k) g.atom_valence[k] = copy.atom_valence[k];
}

void verivuwindow::offer_lone_pairs() {
  core::Globals& g = app::globals();
  const std::vector<LonePairCandidate> found = lone_pair_candidates(g);
  // The full number found is kept, even above 4, so it must not be used as a box index without a
  // limit.
  n_norbital_atoms = static_cast<int64_t>(found.size());
  for (int64_t k = 1; k <= std::min<int64_t>(4, n_norbital_atoms); ++k) {
    const LonePairCandidate& c = found[static_cast<size_t>(k - 1)];
    ui::CheckBox& box = n_orbital_atom(k);
    box.setCaption(lone_pair_caption(g.atom[c.atom], c.atom));
    // Boxes 3 and 4 get a caption but are not ticked here, in line with the limit of two n
    // orbitals given in the message. The first two are ticked if the atom is an oxygen, and one
    // such atom is enough to turn on "Yes (as selected)".
    if (k > 2) continue;
    box.setValue(c.oxygen);
    if (c.oxygen) npistar_popup().setListIndex(1);
  }
  if (n_norbital_atoms > 4) {
    ui::MsgBox(kTooManyLonePairs);
  } else if (n_norbital_atoms > 0) {
    // Hides the boxes left over: with two candidates these are 3 and 4, and with four the loop
    // does not run.
    for (int64_t k = n_norbital_atoms + 1; k <= 4; ++k) {
      n_orbital_atom(k).setValue(false);
      n_orbital_atom(k).setVisible(false);
    }
  }
}

void verivuwindow::show_version_controls() {
  core::Globals& g = app::globals();
  ui::Control* row[] = {&extra_text(0), &extra_text(1), &x_occ_popup(), &x_unoc_popup(),
                        &CI_options_popup()};
  if (g.Qverivu_new) {
    for (ui::Control* c : row) c->setVisible(true);
    version47_checkbox().setCaption(">v46");
    // The stored sigma options are shown before the box takes them.
    const int64_t occ = std::clamp<int64_t>(g.verivu_xnocc, 0, 20);
    const int64_t unoc = std::clamp<int64_t>(g.verivu_xnun, 0, 20);
    // The three stored options are copied before a row is set, so what is shown does not depend on
    // whether setting one popup changes the globals. An option other than SCI or CISD leaves the
    // CI popup at its row.
    const std::string option = g.verivu_ci_option;
    set_row(x_occ_popup(), occ);
    set_row(x_unoc_popup(), unoc);
    if (base::equals_nocase(option, "SCI")) set_row(CI_options_popup(), 2);
    if (base::equals_nocase(option, "CISD")) set_row(CI_options_popup(), 3);
    version47_checkbox().setValue(true);
  } else {
    version47_checkbox().setValue(false);
    for (ui::Control* c : row) c->setVisible(false);
    version47_checkbox().setCaption(kVersionCaption);
  }
}

// The recommended parameters.

void verivuwindow::suggest_parameters() {
  core::Globals& g = app::globals();
  g.verivu_solvent_option = std::max<int64_t>(0, solvent_popup().ListIndex());
  // The Hamiltonian the chemist prefers, AM1 when the program is to pick.
  const int64_t preferred = verivu_hamiltonian_popup().ListIndex();
  // Rows 0 to 2 are taken as they are. Row 3, "Please pick for me", and a missing selection both
  // give row 1, AM1.
  const int64_t row = preferred >= 0 && preferred <= 2 ? preferred : 1;
  static const char* const kHamiltonians[] = {"MNDO", "AM1", "PM3"};
  g.verivu_hamiltonian = kHamiltonians[row];
  g.verivu_rijm = 2.0;
  g.verivu_pi_mobility = g.verivu_sigma_mobility = 1.7;
  g.verivu_repulsion_type = 2;
  g.verivu_ddmult = 1.0;
  g.verivu_eci = 0.0;
  {
    // The inner braces limit the life of belay to the popup change and the mobility choice, so it
    // is gone before the sliders below are adjusted.
    const BelayCi belay(g);
    hamiltonian_popup().setListIndex(row);
    if (ground_state_procedure_popup().ListIndex() == 4)
      g.verivu_pi_mobility = g.verivu_sigma_mobility = 1.6;
  }
  // Caps the count at 8 and leaves smaller values alone: 10 becomes 8, while 6 stays. The field is
  // written along with the slider so that the two agree.
  if (n_occupied_slider().Value() > 8) {
    n_occupied_slider().setValue(8);
    n_occupied_editfield().setText("8");
  }
  if (n_unoccupied_slider().Value() > 8) {
    n_unoccupied_slider().setValue(8);
    n_unoccupied_editfield().setText("8");
  }
  // A charged system gets no solvent calculation. This has to come after the popup's row was
  // stored above, or that row would win.
  if (g.verivu_charge != 0) g.verivu_solvent_option = 0;

  // The sliders, orbital counts and command lines are brought up to date last, once all
  // recommended values are in the globals. A new recommended value has to be assigned above this
  // point to be included.
  update_sliders();
  update_norbitals();
  app::verivu_setcomlines(open_mainwindow());
  update_command_lines();
}

}  // namespace vextal::verivu
