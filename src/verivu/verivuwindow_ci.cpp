// The MNDO-CI set-up window's CI size, multiplier, charge, Hamiltonian and sigma option
// handlers, the methods they share, the update tick and the ways out.

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "base/array.h"
#include "base/convert.h"
#include "base/text.h"
#include "core/globals.h"
#include "ui/services.h"
#include "verivu/ci_limits.h"
#include "verivu/mainwindow_verivu.h"
#include "verivu/verivuwindow.h"
#include "verivu/verivuwindow_shared.h"

namespace vextal::verivu {

namespace {

// Three decimals, so 0.5 reads as 0.500. The eci and mobility arrows and update_sliders format
// their fields with it.
std::string fixed3(double v) { return base::format(v, "0.000"); }

const char* const kSinglesHelp =
    "Number of singles:  the number of singly excited states included in the CI matrix.  The "
    "best results come from full single CI over the selected orbitals, which costs little, so "
    "a smaller value should not be chosen.  The count includes the singles of n to pi* and of "
    "(sigma, pi) to (pi*, sigma*) transitions.";
const char* const kDoublesHelp =
    "Number of doubles:  this slider sets the number of doubly excited states included in the "
    "CI matrix.  The best results come from full double CI over the selected pi orbitals with "
    "single CI over the sigma system.";
const char* const kAutoHelp =
    "Auto:  with this box checked the numbers of singles and doubles are computed and entered "
    "into the fields at the left, as the full numbers for the basis set and options chosen.  "
    "The sliders can reduce them.";
// Shared opening of two help texts. The occupied and unoccupied slider handlers each append their
// own last sentence, so the trailing blanks must stay as the separator.
const char* const kPiWindowHelp =
    "The program picks the occupied and unoccupied pi orbitals itself.  The calculation can be "
    "restricted to the m highest occupied and the n lowest unoccupied pi orbitals chosen with "
    "these sliders.  m = n is currently required.  ";
const char* const kCoupledHelp =
    "The current version of verivu requires equal numbers of closed- and open-shell pi "
    "orbitals.  This requirement is to be relaxed in later versions.  Further closed-shell "
    "orbitals can be had as non-bonding orbitals where the molecule has them.";
// The four pieces are joined without separators in orbitals_coupled_Action. Pieces two to four
// therefore carry their own leading blank.
const char* const kCoupledMessage1 =
    "The current version of verivu requires that the number of closed";
const char* const kCoupledMessage2 =
    " and open shell pi orbitals be the same.  This requirement is due to";
const char* const kCoupledMessage3 =
    " symmetrical optimizations that make the program much faster.  You";
const char* const kCoupledMessage4 =
    " can add arbitrary number of closed and open shell sigma orbitals.";
const char* const kAcceptHelp =
    "   Accept and Exit returns to the main window with the first two lines of its edit field "
    "updated for the verivu calculation set up in this window.   ";
const char* const kOrbitalAtomHelp =
    " Use these check boxes to select those n orbitals that are to be included in the CI basis "
    "set.  These orbitals are handled with single CI only, and the number of singles changes as "
    "selections are made.";
const char* const kChargeHelp =
    "Charge:  this menu selects the charge of the total system.  The selection applies to the "
    "entire molecule and not to the pi system.";
const char* const kRecommendHelp =
    "Recommend Parameters:  the program assigns the parameters from the selections made in the "
    "sections above.  This automatic choice is usually best unless you mean to study a range of "
    "parameters.  If you have carried out a systematic study of parameters, please send it to "
    "the developers of this program, so that it can be entered into the parameter database.";
const char* const kHamiltonianHelp =
    "You can choose AM1, PM3 or MNDO Hamiltonians.  The three differ only in their "
    "parameterization.  PM3 normally gives the best results (more intrinsic correlation, better "
    "n to pi* transitions); AM1 is often better when the ground-state geometry was minimized by "
    "density functional methods.";
const char* const kHabHelp =
    "  The Coulomb and exchange integrals between chromophore fragments can be computed when "
    "both fragments are in the pi system: select the Hab calculation option.  The integral is "
    "printed near the bottom of the verivu output.  ";
const char* const kXUnocHelp =
    "The number of unoccupied sigma orbitals included in the CI basis set is selected with this "
    "popup.  Sigma orbitals are taken by energy, the highest occupied and the lowest unoccupied "
    "first.  By default the sigma system gets single CI and the pi system single and double "
    "CI.  CISD for all orbitals can be chosen in the CI options popup.";
const char* const kCiOptionsHelp =
    "CI options:\n"
    "Pi (CISD), Sigma (SCI) - the default limits the sigma system to single CI.\n"
    "SCI - single CI over the entire MO basis set.\n"
    "CISD - single and double CI over the entire MO basis set.";
const char* const kNctHelp =
    "Exclude Coupled Triplets (NCT):  coupled triplets are left out of the double CI.  They "
    "lower the covalent excited singlet states; leaving them out speeds up the calculation and "
    "raises those states.";
const char* const kEciHelp =
    "Ground state ci multiplier:  the ground-state energy is lowered by this multiplier times "
    "the calculated CI energy of the ground state.  It is normally not used (0.000).";
const char* const kXOccHelp =
    "The number of occupied sigma orbitals included in the CI basis set is selected with this "
    "popup.  Sigma orbitals are chosen by energy, and they get single CI unless the CI options "
    "menu turns on CISD for all orbitals.";
const char* const kVersionHelp =
    "Version 47 of verivu added sigma orbitals to the occupied and unoccupied basis set.  Check "
    "this box to make those options visible.";
const char* const kAssignPiAtoms =
    "Please assign the pi atoms first: select the atoms of the pi system in the main window and "
    "use the verivu pi command, then open this window again.";

}  // namespace

// The scan only establishes that some main window is open; the pointer handed back is the default
// instance. The result is null when none is open, so callers have to test it before writing to the
// panel or the deck.
app::MainWindow* open_mainwindow() {
  for (ui::Window* w : ui::window_list())
    if (auto* m = dynamic_cast<app::MainWindow*>(w); m && !m->closed())
      return &app::default_mainwindow();
  return nullptr;
}

// Row -1 means no selection and is let through. A row past the end leaves the popup as it stands:
// with three rows, -1 to 2 are accepted and 3 is ignored.
void set_row(ui::PopupMenu& p, int64_t row) {
  if (row >= -1 && row < p.RowCount()) p.setListIndex(row);
}

// Old rows go first, so calling this again does not double the list. The nine rows run from -4 to
// +4, which puts a neutral molecule at row 4 and makes the row the charge plus 4.
void fill_charge_rows(ui::PopupMenu& charges) {
  charges.DeleteAllRows();
  for (const char* row : {"Charge=-4", "Charge=-3", "Charge=-2", "Charge=-1", "Charge= 0",
                          "Charge=+1", "Charge=+2", "Charge=+3", "Charge=+4"})
    charges.AddRow(row);
}

namespace {

// A popup's rows and its chosen row.
struct PopupRows {
  std::vector<std::string> rows;
  int64_t index = -1;
};

PopupRows rows_of(const ui::PopupMenu& p) {
  PopupRows r;
  for (int64_t i = 0; i < p.RowCount(); ++i) r.rows.push_back(p.RowText(i));
  r.index = p.ListIndex();
  return r;
}

// The rows must be back before the index, because set_row checks the index against the current row
// count and would drop it on an empty popup.
void put_rows(ui::PopupMenu& p, const PopupRows& r) {
  p.DeleteAllRows();
  for (const std::string& row : r.rows) p.AddRow(row);
  set_row(p, r.index);
}

}  // namespace

// What the window found when it opened: the molecule and every option (the whole module
// state), the deck text and the job panel it writes into.
struct verivuwindow::Kept {
  core::Globals g;
  // When false, no main window was open at the time and the deck and panel members below hold just
  // their defaults. restore_state then puts back the module state alone.
  bool has_main = false;
  std::string deck;
  // Copy of the deck record's last written text, empty when nothing had been written. It has to
  // travel with the deck, since replace_deck_lines compares the two.
  std::optional<std::string> deck_written;
  bool deck_edited = false;
  int64_t method_row = -1;
  bool gaussian_mode = false;  // the menu's check mark, which the switch to MNDO-CI clears
  PopupRows hamiltonian, option1, option2;
  // EditField1 to EditField4 of the main window, in that order. This window fills them with pi
  // mobility, sigma mobility, rijm and ddmult.
  std::string field[4];
};

// Help texts.

void verivuwindow::singles_slider_MouseEnter() { helpfield().setText(kSinglesHelp); }
void verivuwindow::doubles_slider_MouseEnter() { helpfield().setText(kDoublesHelp); }
void verivuwindow::fullcisd_checkbox_MouseEnter() { helpfield().setText(kAutoHelp); }
void verivuwindow::n_occupied_slider_MouseEnter() {
  helpfield().setText(std::string(kPiWindowHelp) +
                      "m = n = 7 is usually safe for molecules with 8 or more occupied pi "
                      "orbitals (16 or more pi orbitals in all).");
}
// Clears the help field, so help for a control visited earlier does not linger.
void verivuwindow::n_occupied_editfield_MouseEnter() { helpfield().setText(""); }
void verivuwindow::n_unoccupied_slider_MouseEnter() {
  helpfield().setText(std::string(kPiWindowHelp) +
                      "For larger molecules, with more than 7 occupied and unoccupied pi "
                      "orbitals, m=n=7 or lower is recommended.");
}
void verivuwindow::orbitals_coupled_MouseEnter() { helpfield().setText(kCoupledHelp); }
// The constant is padded with blanks at both ends, which are trimmed before display.
void verivuwindow::accept_and_exit_MouseEnter() { helpfield().setText(base::Trim(kAcceptHelp)); }
void verivuwindow::n_orbital_atom_MouseEnter(ui::CheckBox& entered) {
  (void)entered;  // every member shows the same text
  helpfield().setText(kOrbitalAtomHelp);
}
void verivuwindow::recommend_button_MouseEnter() { helpfield().setText(kRecommendHelp); }
void verivuwindow::hamiltonian_popup_MouseEnter() { helpfield().setText(kHamiltonianHelp); }
void verivuwindow::hab_option_popup_MouseEnter() { helpfield().setText(base::Trim(kHabHelp)); }
void verivuwindow::x_unoc_popup_MouseEnter() { helpfield().setText(kXUnocHelp); }
void verivuwindow::CI_options_popup_MouseEnter() { helpfield().setText(kCiOptionsHelp); }
void verivuwindow::no_coupled_triplets_MouseEnter() { helpfield().setText(kNctHelp); }
void verivuwindow::eci_mult_arrows_MouseEnter() { helpfield().setText(kEciHelp); }
void verivuwindow::x_occ_popup_MouseEnter() { helpfield().setText(kXOccHelp); }
void verivuwindow::version47_checkbox_MouseEnter() { helpfield().setText(kVersionHelp); }

// First-group handlers that reach the later groups.

void verivuwindow::verivu_hamiltonian_popup_Change() {
  const int64_t row = verivu_hamiltonian_popup().ListIndex();
  if (row >= 0 && row <= 2) hamiltonian_popup().setListIndex(row);
}

// Row 0 clears all four atom boxes and row 2 checks all four; other rows leave the boxes as the
// user set them. The boxes count from 1.
void verivuwindow::npistar_popup_Change() {
  const int64_t row = npistar_popup().ListIndex();
  if (row != 0 && row != 2) return;
  for (int64_t i = 1; i <= 4; ++i) n_orbital_atom(i).setValue(row == 2);
}

// The slider works in whole hundredths, so position 137 stores 1.37. This overwrites the option
// with whatever the slider can show, which is why step_ddmult and update_sliders put their own
// value back after moving it. The help field is replaced only when there is a caution to show.
void verivuwindow::ddod_slider_ValueChanged() {
  core::Globals& g = app::globals();
  g.verivu_ddmult = static_cast<double>(ddod_slider().Value()) / 100;
  ddod_editfield().setText(ddmult_text(g.verivu_ddmult, false));
  if (const std::string caution = ddmult_caution(g.verivu_ddmult, false); !caution.empty())
    helpfield().setText(caution);
}

// Multipliers.

void verivuwindow::eci_editfield_MouseExit() {
  const double v = base::val(eci_editfield().Text());
  app::globals().verivu_eci = std::isfinite(v) ? std::clamp(v, 0.0, kMaxFactor) : 0;
}

void verivuwindow::eci_mult_arrows_Up() {
  core::Globals& g = app::globals();
  // The cap is applied after the conversion to hundredths, so the stored value cannot end above
  // kMaxFactor.
  g.verivu_eci = std::min(kMaxFactor, to_hundredths(g.verivu_eci + 0.01));
  eci_editfield().setText(fixed3(g.verivu_eci));
  update_command_lines();
}

// Stops at 0. The command lines are not rewritten here; the next timer tick calls
// update_command_lines.
void verivuwindow::eci_mult_arrows_Down() {
  core::Globals& g = app::globals();
  g.verivu_eci = std::clamp(to_hundredths(g.verivu_eci - 0.01), 0.0, kMaxFactor);
  eci_editfield().setText(fixed3(g.verivu_eci));
}

// Moves the multiplier by delta and then brings slider, option and field into line. The slider
// must be moved first, because its handler writes both the option and the field; the two
// assignments after it then have the last word.
void verivuwindow::step_ddmult(double delta) {
  core::Globals& g = app::globals();
  const double value = std::clamp(to_hundredths(g.verivu_ddmult + delta), 0.0, kMaxFactor);
  // The slider clamps to its range and its handler would store the clamped value.
  ddod_slider().setValue(slider_hundredths(value));
  g.verivu_ddmult = value;
  ddod_editfield().setText(ddmult_text(value, true));
  if (const std::string caution = ddmult_caution(value, true); !caution.empty())
    helpfield().setText(caution);
}
void verivuwindow::ddod_arrows_Up() { step_ddmult(0.01); }
void verivuwindow::ddod_arrows_Down() { step_ddmult(-0.01); }

// Because the limits equal the slider's own, no value is lost by going through it, and the field
// can be filled from the slider position. For example, 1.50 plus 0.01 puts the slider at 151 and
// the field shows the text for 1.51. At 2.00 a further step up stays at 2.00.
void verivuwindow::step_rijm(double delta) {
  core::Globals& g = app::globals();
  // The slider's ends, 1.00 and 2.00, bound the arrows as well.
  const double value = std::clamp(to_hundredths(g.verivu_rijm + delta), 1.0, 2.0);
  rijm_slider().setValue(slider_hundredths(value));
  g.verivu_rijm = value;
  rijm_editfield().setText(rijm_text(static_cast<double>(rijm_slider().Value()) / 100));
}
void verivuwindow::rijm_arrows_Up() { step_rijm(0.01); }
void verivuwindow::rijm_arrows_Down() { step_rijm(-0.01); }

void verivuwindow::step_mobility(ui::UpDownArrows& pressed, double delta) {
  core::Globals& g = app::globals();
  const bool pi = pressed.Index() == 1;
  double& own = pi ? g.verivu_pi_mobility : g.verivu_sigma_mobility;
  double& twin = pi ? g.verivu_sigma_mobility : g.verivu_pi_mobility;
  const double value = std::clamp(to_hundredths(own + delta), 0.0, kMaxFactor);
  const bool coupled = pi_sigma_coupled().Value();
  {
    // The sliders only show the value; their handlers would store it clamped.
    const bool belay = g.Qbelay_ci;
    g.Qbelay_ci = true;
    // Moving a slider may store into the twin as well, so its value is saved here and put back
    // below. Without coupling this is the value that must survive; with coupling it is overwritten
    // at the end.
    const double kept_twin = twin;
    (pi ? pi_mobility_slider() : sigma_mobility_slider()).setValue(slider_hundredths(value));
    if (coupled)
      (pi ? sigma_mobility_slider() : pi_mobility_slider()).setValue(slider_hundredths(value));
    twin = kept_twin;
    // The earlier value is restored instead of false, so a caller that had already set the guard
    // keeps it.
    g.Qbelay_ci = belay;
  }
  own = value;
  (pi ? pi_mobility_editfield() : sigma_mobility_editfield()).setText(fixed3(value));
  if (!coupled) return;
  twin = value;
  (pi ? sigma_mobility_editfield() : pi_mobility_editfield()).setText(fixed3(value));
}
void verivuwindow::mobility_arrows_Up(ui::UpDownArrows& pressed) { step_mobility(pressed, 0.01); }
void verivuwindow::mobility_arrows_Down(ui::UpDownArrows& pressed) {
  step_mobility(pressed, -0.01);
}

// Singles and doubles.

void verivuwindow::auto_from(ui::Slider& moved, ui::Slider& other) {
  fullcisd_checkbox().setValue(auto_after_move(fullcisd_checkbox().Value(), moved.Value(),
                                               moved.Maximum(), other.Value() == other.Maximum()));
}

// Under Qbelay_ci nothing is stored. Otherwise the count is stored before the lines are rewritten,
// so that they are built from the new number.
void verivuwindow::singles_slider_ValueChanged() {
  core::Globals& g = app::globals();
  if (g.Qbelay_ci) return;
  g.verivu_numsingles = singles_slider().Value();
  singles_field().setText(base::str_integer(g.verivu_numsingles));
  update_command_lines();
  auto_from(singles_slider(), doubles_slider());
}

// Typing changes the stored count alone and leaves the slider where it is, so the two can differ
// until an arrow or the slider is used. The count is capped at kMaxSingles, which may lie above
// the slider's present maximum.
void verivuwindow::singles_field_TextChange() {
  app::globals().verivu_numsingles = std::min(kMaxSingles, typed_count(singles_field().Text()));
}

// Unlike the singles handler this one does not test Qbelay_ci, so a move made by the program under
// that guard is stored too. The lines follow on the next tick.
void verivuwindow::doubles_slider_ValueChanged() {
  core::Globals& g = app::globals();
  g.verivu_numdoubles = doubles_slider().Value();
  doubles_field().setText(base::str_integer(g.verivu_numdoubles));
  auto_from(doubles_slider(), singles_slider());
}

void verivuwindow::doubles_field_TextChange() {
  app::globals().verivu_numdoubles = std::min(kMaxDoubles, typed_count(doubles_field().Text()));
}

// Unchecking does nothing and leaves the counts alone. Checking sends both sliders to their
// maxima, and their handlers store the counts. The box is read once, so the second slider is moved
// even if the first one's handler changes the box.
void verivuwindow::fullcisd_checkbox_Action() {
  if (!fullcisd_checkbox().Value()) return;
  singles_slider().setValue(singles_slider().Maximum());
  doubles_slider().setValue(doubles_slider().Maximum());
}

// Index 1 steps the singles, every other index the doubles. Only the sign of delta matters; the
// step is one. A typed count above the slider's maximum is pulled back in either direction: with a
// maximum of 49 and 200 typed, both Up and Down give 49, and the next Down gives 48.
void verivuwindow::step_count(ui::UpDownArrows& pressed, int64_t delta) {
  core::Globals& g = app::globals();
  const bool singles = pressed.Index() == 1;
  ui::Slider& slider = singles ? singles_slider() : doubles_slider();
  ui::Slider& other = singles ? doubles_slider() : singles_slider();
  // A reference into the shared options, which the slider's handler also writes. The new number is
  // therefore worked out in a separate local before the slider is moved.
  int64_t& count = singles ? g.verivu_numsingles : g.verivu_numdoubles;
  int64_t value = count;
  if (delta > 0)
    value = count >= slider.Maximum() ? slider.Maximum() : std::max<int64_t>(0, count + 1);
  else
    value = count <= 0 ? 0 : std::min(slider.Maximum(), count - 1);
  slider.setValue(value);
  // The slider may already stand there (a typed count), so the rest is done here.
  count = value;
  (singles ? singles_field() : doubles_field()).setText(base::str_integer(value));
  update_command_lines();
  auto_from(slider, other);
}
void verivuwindow::nci_arrows_Up(ui::UpDownArrows& pressed) { step_count(pressed, 1); }
void verivuwindow::nci_arrows_Down(ui::UpDownArrows& pressed) { step_count(pressed, -1); }

// The pi window, the orbital atoms and the sigma options.

void verivuwindow::ci_space_changed() {
  if (m_in_ci_options) return;
  update_ci_options(1);
  update_command_lines();
}

// Takes over the number of occupied pi orbitals and, when the two are coupled, carries it to the
// unoccupied side before the limits are worked out. The limits use the smaller of the two sliders,
// so computing them before the twin has moved would give the wrong window.
void verivuwindow::n_occupied_slider_ValueChanged() {
  core::Globals& g = app::globals();
  if (g.Qbelay_ci) return;
  g.verivu_numfilled = n_occupied_slider().Value();
  n_occupied_editfield().setText(base::str_integer(g.verivu_numfilled));
  if (orbitals_coupled().Value()) {
    g.verivu_numopen = g.verivu_numfilled;
    n_unoccupied_editfield().setText(base::str_integer(g.verivu_numopen));
    const bool inner = m_in_ci_options;
    m_in_ci_options = true;  // the twin's handler leaves the limits to this one
    n_unoccupied_slider().setValue(g.verivu_numopen);
    m_in_ci_options = inner;
  }
  ci_space_changed();
}

// Mirror of the occupied handler, but without the Qbelay_ci test, so it stores during quiet
// updates as well.
void verivuwindow::n_unoccupied_slider_ValueChanged() {
  core::Globals& g = app::globals();
  g.verivu_numopen = n_unoccupied_slider().Value();
  n_unoccupied_editfield().setText(base::str_integer(g.verivu_numopen));
  if (orbitals_coupled().Value()) {
    // Option and field are set directly because the occupied slider's handler returns at once
    // under Qbelay_ci and would leave both unchanged.
    g.verivu_numfilled = g.verivu_numopen;
    n_occupied_editfield().setText(base::str_integer(g.verivu_numfilled));
    const bool inner = m_in_ci_options;
    m_in_ci_options = true;
    n_occupied_slider().setValue(g.verivu_numfilled);
    m_in_ci_options = inner;
  }
  ci_space_changed();
}

// Uncoupling is refused: the user gets the explanation and the box is checked again. Code
// elsewhere can thus rely on equal numbers of occupied and unoccupied pi orbitals after a click
// here.
void verivuwindow::orbitals_coupled_Action() {
  if (orbitals_coupled().Value()) return;
  ui::MsgBox(std::string(kCoupledMessage1) + kCoupledMessage2 + kCoupledMessage3 +
             kCoupledMessage4);
  orbitals_coupled().setValue(true);
}

void verivuwindow::n_orbital_atom_Action(ui::CheckBox& clicked) {
  (void)clicked;  // every member is read again
  update_norbitals();
  ci_space_changed();
}

// Collects the atom numbers of the checked boxes into slots 1 and 2, where 0 marks an unused slot.
// Boxes are read in index order and reading stops once both slots are taken: with boxes 1, 3 and 4
// checked, atoms 1 and 3 of the row are kept and box 4 is ignored.
void verivuwindow::update_norbitals() {
  core::Globals& g = app::globals();
  // The array may still be smaller than two slots. It is enlarged before both slots are cleared,
  // so atoms from an earlier selection cannot remain.
  if (g.verivu_norb_atoms.ubound() < 2) g.verivu_norb_atoms.redim(2);
  g.verivu_norb_atoms[1] = 0;
  g.verivu_norb_atoms[2] = 0;
  int64_t slot = 1;
  for (int64_t i = 1; i <= 4 && slot <= 2; ++i) {
    ui::CheckBox& box = n_orbital_atom(i);
    if (box.Value()) g.verivu_norb_atoms[slot++] = caption_atom_number(box.Caption());
  }
}

// Stores the charge that belongs to the chosen row and shows the charge help. The lines are left
// to the next tick.
void verivuwindow::charge_popup_Change() {
  app::globals().verivu_charge = charge_of_row(charge_popup().ListIndex());
  helpfield().setText(kChargeHelp);
}

void verivuwindow::hamiltonian_popup_Change() {
  core::Globals& g = app::globals();
  if (g.Qbelay_ci) return;
  // The option is the row's text, not its number, so renaming a row changes what is stored.
  g.verivu_hamiltonian = hamiltonian_popup().Text();
  update_command_lines();
}

void verivuwindow::hab_option_popup_Change() {
  core::Globals& g = app::globals();
  if (g.Qbelay_ci) return;
  // Row 0 and no selection (-1) both mean off; any later row turns the option on.
  g.verivu_qhab = hab_option_popup().ListIndex() > 0;
  update_command_lines();
}

void verivuwindow::x_unoc_popup_Change() {
  // The row number is itself the orbital count, so row 3 means three orbitals. No selection is -1
  // and is raised to 0.
  app::globals().verivu_xnun = std::max<int64_t>(0, x_unoc_popup().ListIndex());
  update_ci_options(1);
  update_command_lines();
}

void verivuwindow::x_occ_popup_Change() {
  app::globals().verivu_xnocc = std::max<int64_t>(0, x_occ_popup().ListIndex());
  update_ci_options(1);
  update_command_lines();
}

// Row 2 stores SCI and row 3 CISD; every other row, including no selection, stores the empty text
// for the default. When update_ci_options resets the popup, this handler still stores the option,
// but ci_space_changed returns early.
void verivuwindow::CI_options_popup_Change() {
  const int64_t row = CI_options_popup().ListIndex();
  app::globals().verivu_ci_option = row == 2 ? "SCI" : row == 3 ? "CISD" : "";
  ci_space_changed();
}

void verivuwindow::no_coupled_triplets_Action() {
  app::globals().Qnct = no_coupled_triplets().Value();
  ci_space_changed();
}

// Shows or hides the sigma controls and records the choice in Qverivu_new. The popups keep their
// rows while hidden, so checking the box again brings the earlier selection back into effect.
void verivuwindow::version47_checkbox_Action() {
  core::Globals& g = app::globals();
  ui::Control* row[] = {&extra_text(0), &extra_text(1), &x_occ_popup(), &x_unoc_popup(),
                        &CI_options_popup()};
  if (version47_checkbox().Value()) {
    for (ui::Control* c : row) c->setVisible(true);
    version47_checkbox().setCaption(">v46");
    g.Qverivu_new = true;
    version47_checkbox().setWidth(60);
  } else {
    // The box is widened before the long caption goes in; on the other branch the short caption is
    // set before it is narrowed.
    version47_checkbox().setWidth(726);
    for (ui::Control* c : row) c->setVisible(false);
    version47_checkbox().setCaption(kVersionCaption);
    g.Qverivu_new = false;
  }
  g.verivu_xnocc = std::max<int64_t>(0, x_occ_popup().ListIndex());
  g.verivu_xnun = std::max<int64_t>(0, x_unoc_popup().ListIndex());
  // Qverivu_new must already hold the new state here, because update_ci_options counts the sigma
  // orbitals only when it is set.
  update_ci_options(1);
  update_command_lines();
}

// Recomputes the largest numbers of singles and doubles for the present orbitals and options and
// refits both sliders to them. Mode 0 starts afresh from the number of pi orbitals; any other mode
// keeps the window chosen on the pi sliders. m_in_ci_options stays set throughout, so handlers
// raised by these moves do not start another round.
void verivuwindow::update_ci_options(int64_t mode) {
  core::Globals& g = app::globals();
  const bool inner = m_in_ci_options;
  m_in_ci_options = true;
  // Puts the flag back on every way out, exceptions included. It restores the earlier value, so a
  // nested call does not clear the flag of its caller.
  struct Restore {
    bool& flag;
    bool value;
    ~Restore() { flag = value; }
  } restore{m_in_ci_options, inner};

  int64_t k = 0;
  if (mode == 0) {
    // Integer division: 15 pi orbitals give 7 pairs, and the result is then capped at
    // kMaxPiWindow.
    k = std::min(g.verivu_npi / 2, kMaxPiWindow);
    for (ui::Slider* s : {&n_occupied_slider(), &n_unoccupied_slider()}) {
      s->setMinimum(1);
      s->setMaximum(k);
      s->setValue(k);
    }
    n_occupied_editfield().setText(base::str_integer(k));
    n_unoccupied_editfield().setText(base::str_integer(k));
  } else {
    // The smaller slider decides, so the window is one that both sides can fill.
    k = std::min(n_occupied_slider().Value(), n_unoccupied_slider().Value());
  }
  CiSpace space;
  space.k = k;
  // Counts the filled slots, giving 0, 1 or 2. The bound is tested because update_norbitals may
  // not have sized the array yet.
  if (g.verivu_norb_atoms.ubound() >= 2)
    space.orbital_atoms = (g.verivu_norb_atoms[1] > 0) + (g.verivu_norb_atoms[2] > 0);
  // With no sigma orbitals selected there is nothing for the CI option to act on, so it goes back
  // to the default.
  if (x_occ_popup().ListIndex() <= 0 && x_unoc_popup().ListIndex() <= 0) {
    CI_options_popup().setListIndex(0);
    // Row 0 may have been there already, which raises nothing.
    g.verivu_ci_option.clear();
  }
  // The sigma options count only while they are shown and written.
  if (g.Qverivu_new) {
    space.extra_occupied = std::max<int64_t>(0, x_occ_popup().ListIndex());
    space.extra_unoccupied = std::max<int64_t>(0, x_unoc_popup().ListIndex());
    space.ci_option = g.verivu_ci_option;
  }
  space.nct = g.Qnct;
  const CiLimits limits = ci_limits(space);

  singles_slider().setMinimum(0);
  doubles_slider().setMinimum(0);
  // The maxima are set before the values, because a slider clamps a value to the range it has at
  // that moment.
  singles_slider().setMaximum(ci_slider_maximum(limits.singles, kMaxSingles));
  doubles_slider().setMaximum(ci_slider_maximum(limits.doubles, kMaxDoubles));
  // Read once, before either slider moves: the slider handlers go through auto_from and may change
  // the box, and the doubles would then follow a different setting from the singles.
  const bool full = fullcisd_checkbox().Value();
  singles_slider().setValue(singles_value(limits.singles, full));
  doubles_slider().setValue(doubles_value(limits.doubles, full));
  // The fields are filled from the sliders, so they show the counts after clamping, also when a
  // slider did not move and raised no event.
  singles_field().setText(base::str_integer(singles_slider().Value()));
  doubles_field().setText(base::str_integer(doubles_slider().Value()));
  ddod_editfield().setText(fixed3(static_cast<double>(ddod_slider().Value()) / 100));
}

// The lines, the sliders, the tick and the ways out.

void verivuwindow::update_command_lines() {
  core::Globals& g = app::globals();
  app::verivu_setcomlines(open_mainwindow());
  // Without a pi system the window keeps showing its error in place of the lines.
  if (g.verivu_npi >= 2)
    command_editfield().setText(g.verivu_firstline + g.rtrn + g.verivu_secondline);
  app::MainWindow* main = open_mainwindow();
  if (!main) return;
  g.firstline = g.verivu_firstline;
  g.secondline = g.verivu_secondline;
  // Rewriting a large deck ten times a second stalls the window: only a change is written, and
  // while the text area still holds the deck as written, only its first two lines.
  if (g.verivu_firstline != m_written_first || g.verivu_secondline != m_written_second) {
    // The short way first; when it declines, update_text rewrites the deck. The lines are noted as
    // written only afterwards, because replace_deck_lines needs the old pair to find the old head.
    if (!replace_deck_lines(*main)) main->update_text();
    m_written_first = g.verivu_firstline;
    m_written_second = g.verivu_secondline;
  }
  set_row(main->HamiltonianMenu(), hamiltonian_popup().ListIndex());
  set_row(main->OptionMenu1(), solvent_popup().ListIndex());
  set_row(main->OptionMenu2(), charge_popup().ListIndex());
  main->EditField1().setText(pi_mobility_editfield().Text());
  main->EditField2().setText(sigma_mobility_editfield().Text());
  main->EditField3().setText(rijm_editfield().Text());
  main->EditField4().setText(ddod_editfield().Text());
}

// Swaps the first two lines in the text area and leaves the rest in place. It returns false, with
// nothing changed, unless lines were written before, the deck record starts with exactly those
// lines and the area still equals the record. The caller then has to write the deck the long way.
bool verivuwindow::replace_deck_lines(app::MainWindow& main) {
  const core::Globals& g = app::globals();
  if (m_written_first.empty()) return false;
  ui::TextArea& area = main.TextField();
  const std::optional<std::string>& written = main.deck_record().last_written;
  if (!written) return false;
  // Built from the lines written last time, because the globals already hold the new ones. Both
  // line ends belong to the head, so the rest of the deck starts exactly at its length.
  const std::string old_head = m_written_first + g.rtrn + m_written_second + g.rtrn;
  if (!written->starts_with(old_head)) return false;
  const std::string text = area.Text();
  if (text != *written) return false;  // typed since: update_text reads it first
  const std::string new_head = g.verivu_firstline + g.rtrn + g.verivu_secondline + g.rtrn;
  const std::string new_text = new_head + text.substr(old_head.size());
  // Recorded first: the text change event may look at the record.
  main.deck_record().wrote(new_text);
  area.setSelStart(0);
  area.setSelLength(static_cast<int64_t>(old_head.size()));
  area.setSelText(new_head);
  // The area is read back to confirm the replacement. If it holds anything other than the text
  // just recorded, the whole deck is put in, so record and area agree again.
  if (area.Text() == new_text) return true;
  main.put_deck_text(new_text);
  return true;
}

// Brings sliders and fields into line with the stored options without changing those options. The
// values are copied out first and written back after the moves. For example, a rijm of 2.35 leaves
// its slider at the 2.00 end, while option and field stay at 2.350.
void verivuwindow::update_sliders() {
  core::Globals& g = app::globals();
  const double ddmult = g.verivu_ddmult, rijm = g.verivu_rijm;
  const double pi = g.verivu_pi_mobility, sigma = g.verivu_sigma_mobility;
  const BelayCi quiet(g);
  // Some slider handlers store without the guard, clamped to the slider: the options stay.
  ddod_slider().setValue(slider_hundredths(ddmult));
  rijm_slider().setValue(slider_hundredths(rijm));
  pi_mobility_slider().setValue(slider_hundredths(pi));
  sigma_mobility_slider().setValue(slider_hundredths(sigma));
  g.verivu_ddmult = ddmult;
  g.verivu_rijm = rijm;
  g.verivu_pi_mobility = pi;
  g.verivu_sigma_mobility = sigma;
  ddod_editfield().setText(fixed3(ddmult));
  rijm_editfield().setText(fixed3(rijm));
  pi_mobility_editfield().setText(fixed3(pi));
  sigma_mobility_editfield().setText(fixed3(sigma));
  set_row(repulsion_type_popup(), g.verivu_repulsion_type);
}

// Any change of the help text starts the fade again from white, with irgb at the matching level.
void verivuwindow::helpfield_TextChange() {
  helpfield().setTextColor(base::Color(0xFFFFFF));
  irgb = 255;
}

// Each tick refreshes the lines and moves the help text one fade step on. Exceptions are caught
// here and shown, so a failed update does not leave the timer handler.
void verivuwindow::update_timer_Action() {
  try {
    update_command_lines();
    const std::string text = helpfield().Text();
    // A text that differs from the last one seen, letter case aside, is reported to fade_step as
    // new.
    irgb = fade_step(irgb, !base::equals_nocase(text, lasthelp));
    helpfield().setTextColor(base::rgb(irgb, irgb, irgb));
    if (irgb == 255) {
      const std::string spaced = normalise_help_text(text);
      helpfield().setText(spaced);
      // The normalised text is remembered, not the one read, so that this rewrite does not count
      // as a new text on the next tick.
      lasthelp = spaced;
    } else {
      lasthelp = text;
    }
    ++istart;
    // If istart begins at 0, parameters are suggested on the first tick only. An exception earlier
    // in the tick skips the increment, so the suggestion waits for a later one.
    if (istart < 2) suggest_parameters();
  } catch (const std::exception& e) {
    // One box: no tick stacks another while it is up.
    update_timer().setMode(0);
    ui::MsgBox(std::string("The verivu lines could not be updated: ") + e.what());
    // The window may have been closed while the box was up, in which case the timer stays off.
    if (!closed()) update_timer().setMode(2);
  }
}

void verivuwindow::recommend_button_Action() { suggest_parameters(); }

// Writes the final lines and the panel into the main window and closes. With fewer than two pi
// orbitals it refuses and the window stays open. Without a main window the options are still
// accepted, and the deck and panel steps are skipped.
void verivuwindow::accept_and_exit_Action() {
  core::Globals& g = app::globals();
  if (Qpractice) {
    // The practice pi system has no coordinates: nothing of it is kept.
    g.Q_in_verivu_window = false;
    Close();
    return;
  }
  if (g.verivu_npi < 2) {
    ui::MsgBox(kAssignPiAtoms);
    return;
  }
  app::verivu_setcomlines(open_mainwindow());
  app::MainWindow* main = open_mainwindow();
  if (main) {
    g.firstline = g.verivu_firstline;
    g.secondline = g.verivu_secondline;
    // The globals are set first, and the deck is then written in full instead of through
    // replace_deck_lines.
    main->update_text();
  }
  update_sliders();
  if (main) {
    // Keeps handlers that honour Qbelay_ci from reacting while the panel is filled.
    const BelayCi quiet(g);
    set_row(main->HamiltonianMenu(), hamiltonian_popup().ListIndex());
    set_row(main->OptionMenu1(), solvent_popup().ListIndex());
    main->EditField1().setText(pi_mobility_editfield().Text());
    main->EditField2().setText(sigma_mobility_editfield().Text());
    main->EditField3().setText(rijm_editfield().Text());
    main->EditField4().setText(ddod_editfield().Text());
    // The rows must exist before the charge is chosen, since set_row ignores a row the popup does
    // not have.
    fill_charge_rows(main->OptionMenu2());
    set_row(main->OptionMenu2(), charge_popup().ListIndex());
  }
  g.Q_in_verivu_window = false;
  // Both flags are set before Close, so that anything run by the closing sees the set-up as
  // accepted.
  m_accepted = true;
  Close();
}

// Takes the snapshot that restore_state puts back. It must run before this window changes an
// option or the deck. m_kept is assigned last, so an exception on the way leaves no half-filled
// snapshot behind.
void verivuwindow::keep_state() {
  auto kept = std::make_shared<Kept>();
  kept->g = app::globals();
  if (app::MainWindow* main = open_mainwindow()) {
    kept->has_main = true;
    kept->deck = main->TextField().Text();
    kept->deck_written = main->deck_record().last_written;
    kept->deck_edited = main->state().TextHasChanged;
    kept->method_row = main->MethodMenu().ListIndex();
    kept->gaussian_mode = main->gaussian_mode().Checked();
    kept->hamiltonian = rows_of(main->HamiltonianMenu());
    kept->option1 = rows_of(main->OptionMenu1());
    kept->option2 = rows_of(main->OptionMenu2());
    kept->field[0] = main->EditField1().Text();
    kept->field[1] = main->EditField2().Text();
    kept->field[2] = main->EditField3().Text();
    kept->field[3] = main->EditField4().Text();
  }
  m_kept = kept;
}

// Undoes what the window changed, in a fixed order: panel, module state, deck. Without a snapshot
// it does nothing.
void verivuwindow::restore_state() {
  if (!m_kept) return;
  // Moving the pointer out empties m_kept, so a second call returns at once and cannot overwrite
  // later work.
  const std::shared_ptr<const Kept> kept = std::move(m_kept);
  const Kept& k = *kept;
  core::Globals& g = app::globals();
  // The main window may have been closed since the snapshot was taken; then only the module state
  // comes back.
  app::MainWindow* main = k.has_main ? open_mainwindow() : nullptr;
  if (main) {
    // The program switch back rebuilds the panel's layout; its rows and texts follow quietly.
    // Gaussian's panel is built only in Gaussian mode, so its check mark comes back first.
    if (k.gaussian_mode) main->gaussian_mode().setChecked(true);
    if (main->MethodMenu().ListIndex() != k.method_row) set_row(main->MethodMenu(), k.method_row);
    core::MainWindowState& s = main->state();
    const bool belay = s.Qbelay;
    // Held while rows and texts are put back, after the method switch above has run with the flag
    // as it was.
    s.Qbelay = true;
    {
      const BelayCi quiet(g);
      put_rows(main->HamiltonianMenu(), k.hamiltonian);
      put_rows(main->OptionMenu1(), k.option1);
      put_rows(main->OptionMenu2(), k.option2);
      main->EditField1().setText(k.field[0]);
      main->EditField2().setText(k.field[1]);
      main->EditField3().setText(k.field[2]);
      main->EditField4().setText(k.field[3]);
    }
    s.Qbelay = belay;
  }
  // Comes after the panel, so that options stored by handlers during the switch and the refill are
  // overwritten by the kept ones.
  g = k.g;
  if (main) {
    // The text goes in before the record and the edited flag, because the change event it raises
    // may touch either of them.
    main->TextField().setText(k.deck);
    main->deck_record().last_written = k.deck_written;
    main->state().TextHasChanged = k.deck_edited;
  }
}

}  // namespace vextal::verivu
