/*
 * Runs the hydrogen, valence and bond commands as a window layer over edit functions that work on
 * the shared Globals. The commands that add or remove hydrogens call update_text before the edit.
 * Completion by geometry and completion by valence both end in take_completion, which keeps the
 * undo copy, the new deck and the redraw in one order. Removal has its own path: derectify_Action
 * checks the deck format and saves the undo copy before it calls derectify_atoms.
 */
#include "edit/mainwindow_hydrogens.h"

#include <string>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "base/platform.h"
#include "core/geometry_zmatrix.h"
#include "core/globals.h"
#include "edit/creation_switch.h"
#include "edit/forced_bonds.h"
#include "edit/hydrogen_completion.h"
#include "edit/hydrogen_valence.h"
#include "interact/selection_renumber.h"
#include "ui/services.h"

namespace vextal::app {

MainWindow& MainWindowHydrogens::self() { return static_cast<MainWindow&>(*this); }

namespace {

constexpr std::string_view kShowValenceCaption = "Show valencies";

core::ZmatOptions zmat_options(MainWindow& w) {
  return core::ZmatOptions::from_window(w.state(), w.internals_by_123ref().Checked(),
                                        w.n1_input().Text(), w.n2_input().Text());
}

}  // namespace

// The check mark is a prefix of the caption text, so the caption is built afresh from the plain
// constant each time; repeated calls cannot pile up marks.
void MainWindowHydrogens::set_show_valence(bool on) {
  core::Globals& g = globals();
  g.Qshow_valence = on;
  self().show_valence().setText(on ? g.chksym + std::string(kShowValenceCaption)
                                   : std::string(kShowValenceCaption));
}

void MainWindowHydrogens::take_completion(bool ok, const std::string& deck_text,
                                          const std::string& message) {
  MainWindow& w = self();
  if (ok) {
    // Must come before the deck is replaced: the text field still holds the old text here, because
    // the completion returned its deck instead of writing it.
    w.save_restore_undo_state(0);
    // A Cartesian deck is written from the molecule in Globals; for any other format the text
    // returned by the completion is used.
    if (globals().Qxyz)
      w.write_cartesian_deck();
    else
      w.put_deck_text(deck_text);
    w.TextField().Refresh(true);
  }
  // Runs on a refusal too, and before the message, so the box appears over an up-to-date drawing.
  w.drawmolfancy();
  if (!message.empty()) ui::MsgBox(message);
}

void MainWindowHydrogens::rectifyatoms(int64_t index) {
  MainWindow& w = self();
  w.update_text();
  const edit::CompletionResult r = edit::rectifyatoms(globals(), w.state(), index, zmat_options(w));
  take_completion(r.ok, r.deck_text, r.message);
}

void MainWindowHydrogens::derectify_atoms() {
  MainWindow& w = self();
  core::Globals& g = globals();
  w.state().load_undo(g);
  // Taken before the removal lowers natoms, since carrying the marks over needs the count that the
  // old numbering had.
  const int64_t old_natoms = g.natoms;
  const edit::DerectifyResult r =
      edit::derectify_atoms(g, w.TextField().Text(), w.state().Qcreation_mode);
  // Window marks are kept by atom number, so they are moved to the new numbering; an empty order
  // skips this.
  if (!r.order.empty()) interact::carry_window_marks(w.state(), r.order, old_natoms);
  w.TextField().setText(r.text);
  if (!r.message.empty()) ui::MsgBox(r.message);
  w.cleanup_input_file(0);
  g.Qint = false;
  w.drawmolfancy();
}

void MainWindowHydrogens::rectify_atoms_by_valence() {
  MainWindow& w = self();
  const edit::CompletionResult r = edit::rectify_atoms_by_valence(
      globals(), w.state(), w.TextField().Text(), w.state().Qcreation_mode, zmat_options(w));
  // The rebuild works on Globals and may leave the flag changed; passing its present value back
  // brings the caption into line.
  if (r.ok) set_show_valence(globals().Qshow_valence);
  take_completion(r.ok, r.deck_text, r.message);
}

bool MainWindowHydrogens::add_hydrogens_Action(int64_t index) {
  rectifyatoms(index);
  return false;
}

bool MainWindowHydrogens::rectify_Action() {
  rectifyatoms(0);
  return false;
}

bool MainWindowHydrogens::derectify_Action() {
  MainWindow& w = self();
  w.update_text();
  // Checked before the undo copy: a refused removal leaves the undo texts alone.
  if (!globals().Qxyz) {
    ui::MsgBox(std::string(edit::kDerectifyNeedsCartesian));
    return false;
  }
  // Saved here, while the text still contains the hydrogens, as derectify_atoms overwrites the
  // text field.
  w.save_restore_undo_state(0);
  derectify_atoms();
  return false;
}

bool MainWindowHydrogens::rectify_using_valencies_Action() {
  MainWindow& w = self();
  core::Globals& g = globals();
  w.update_text();
  // A two-step command: with the valence column off, this run only shows it and asks for a check.
  // Hydrogens are rebuilt on a run that finds the column already on.
  if (!g.Qshow_valence) {
    ui::MsgBox(std::string(edit::kVerifyValences));
    set_show_valence(true);
    w.write_deck_by_mode();
    return false;
  }
  // Atoms are numbered from 1, so 0 can stand for "no invalid code"; a result of 7 puts 7 at the
  // end of the message and stops the rebuild.
  if (const int64_t bad = edit::first_invalid_valence(g); bad != 0) {
    ui::MsgBox(std::string(edit::kInvalidValence) + std::to_string(bad));
    return false;
  }
  rectify_atoms_by_valence();
  return false;
}

bool MainWindowHydrogens::assign_valence_Action() {
  self().assign_atom_valencies();
  return false;
}

bool MainWindowHydrogens::show_valence_Action() {
  MainWindow& w = self();
  w.update_text();
  // Flipped before the deck is written, so that the new deck follows the new setting.
  set_show_valence(!globals().Qshow_valence);
  w.write_deck_by_mode();
  return false;
}

bool MainWindowHydrogens::identify_funny_atoms_Action() {
  MainWindow& w = self();
  // A reference, so the flip below changes the window state itself.
  bool& on = w.state().Qshowfunnies;
  on = !on;
  w.identify_funny_atoms().setText(on ? globals().chksym + std::string(edit::kFunnyAtomsCaption)
                                      : std::string(edit::kFunnyAtomsCaption));
  w.drawmolfancy();
  return false;
}

bool MainWindowHydrogens::auto_set_forced_bonds_Action() {
  MainWindow& w = self();
  edit::auto_set_forced_bonds(globals(), w.state());
  w.drawmolfancy();
  return false;
}

bool MainWindowHydrogens::remove_bond_n1_n2_Action() {
  MainWindow& w = self();
  // An empty string means the bond command was accepted; otherwise it is the reason to show, and
  // nothing is redrawn.
  const std::string refusal =
      edit::remove_bond_n1_n2(globals(), w.state(), w.n1_input().Text(), w.n2_input().Text());
  if (!refusal.empty()) {
    ui::MsgBox(refusal);
    return false;
  }
  w.drawmolfancy();
  return false;
}

}  // namespace vextal::app
