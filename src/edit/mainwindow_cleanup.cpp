/*
 * Connects the cleanup menu items to the editing functions that do the work. A handler reads its
 * settings from the window's boxes and check marks, calls the function on the global molecule, and
 * passes the outcome to carry_out or saves the undo copy and writes the deck itself. Where the
 * deck must be read back as freshly loaded, cleanup_input_file follows once the new deck is
 * written. The molecule, the window state and the deck text therefore have to be kept in step by
 * the order of these calls.
 */
#include "edit/mainwindow_cleanup.h"

#include <string>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "base/contact.h"
#include "base/convert.h"
#include "base/platform.h"
#include "core/geometry_plane.h"
#include "core/geometry_zmatrix.h"
#include "edit/cleanup_remove.h"
#include "edit/cleanup_renumber.h"
#include "edit/forced_bonds.h"
#include "edit/hyper_symmetrize.h"
#include "edit/plane_run.h"
#include "edit/planes.h"
#include "edit/standardize.h"
#include "edit/symmetry_pairs.h"

namespace vextal::app {

// The cast is valid only while this object is the base part of a MainWindow; a MainWindowCleanup
// created alone must not call it.
MainWindow& MainWindowCleanup::self() { return static_cast<MainWindow&>(*this); }

void MainWindowCleanup::optimize_atom_numbers(int64_t start_mode) {
  MainWindow& w = self();
  w.carry_out(edit::optimize_atom_numbers(globals(), w.state(), start_mode, w.n1_input().Text()));
}

void MainWindowCleanup::force_standard_geometry() {
  MainWindow& w = self();
  w.carry_out(edit::force_standard_geometry(globals(), w.state(), w.state().Qcreation_mode));
}

void MainWindowCleanup::clear_forced_matrices() {
  edit::clear_forced_matrices(globals(), self().state());
}

bool MainWindowCleanup::optimize_numbers_Action(int64_t index) {
  MainWindow& w = self();
  core::CommandOutcome out =
      edit::optimize_atom_numbers(globals(), w.state(), index, w.n1_input().Text());
  // The menu command sets the undo request itself: a copy for every renumbering that goes through,
  // none for a refusal. The public optimize_atom_numbers passes the outcome on as it came.
  out.push_undo = !out.refused;
  w.carry_out(out);
  return false;
}

bool MainWindowCleanup::cleanup_structure_Action(int64_t index) {
  (void)index;  // both items do the same
  force_standard_geometry();
  return false;
}

bool MainWindowCleanup::clear_bonds_Action() {
  clear_forced_matrices();
  // clear_forced_matrices does not redraw, so without this call the picture would keep showing the
  // old bonds.
  self().drawmolfancy();
  return false;
}

namespace {

// The answer of a menu index whose command does not exist yet.
void tell_not_built() {
  base::msgbox("This menu item has not been implemented.  Ask " +
               std::string(base::kSupportContact) + " (" + std::string(base::kSupportChannel) +
               ") if you want it added.");
}

}  // namespace

bool MainWindowCleanup::remove_danglers_Action(int64_t index) {
  if (index != 0) {
    tell_not_built();
    return false;
  }
  MainWindow& w = self();
  w.carry_out(edit::remove_dangling_hydrogens(globals(), w.state()));
  return false;
}

bool MainWindowCleanup::force_symmetry_Action(int64_t index) {
  MainWindow& w = self();
  // This test precedes the choice by index, so on a Z-matrix deck even an index with no command
  // behind it gets this message.
  if (!globals().Qxyz) {
    base::msgbox(std::string(edit::kSymmetryNeedsCartesian));
    return false;
  }
  edit::PairSymmetryResult r;
  // Where n1 is used it counts hundredths: 25 in the box hands 0.25 to the operation. Indices 0 to
  // 2 share the ending below the chain, while 3 and 4 finish in their own branches and return
  // true.
  if (index == 0)
    r = edit::force_mirror_xy(globals());
  else if (index == 1)
    r = edit::force_twofold_x(globals());
  else if (index == 2)
    r = edit::force_fourfold(globals(), base::val(w.n1_input().Text()) / 100.0);
  else if (index == 3) {
    const core::ZmatOptions options = core::ZmatOptions::from_window(
        w.state(), w.internals_by_123ref().Checked(), w.n1_input().Text(), w.n2_input().Text());
    r = edit::force_oop_dihedral(globals(), w.state(), options,
                                 base::val(w.n1_input().Text()) / 100.0);
    w.carry_out(r.outcome);
    // A refused operation wrote no new deck, so there is nothing to read back.
    if (!r.outcome.refused) w.cleanup_input_file(0);
    return true;
  } else if (index == 4) {
    // The selection of the atoms left out is the report, so the deck is not read back.
    r = edit::force_twofold_x_bounded(globals(), base::val(w.n1_input().Text()) / 100.0);
    w.carry_out(r.outcome);
    return true;
  } else {
    tell_not_built();
    return false;
  }
  w.carry_out(r.outcome);
  if (!r.outcome.refused) w.cleanup_input_file(0);
  return false;
}

bool MainWindowCleanup::remove_identical_Action() {
  MainWindow& w = self();
  core::CommandOutcome out = edit::remove_identical(globals(), w.state());
  if (out.refused) {
    base::msgbox(out.message);
    return false;
  }
  // The report is taken out of the outcome so that carry_out has no message to show, and it
  // appears once, after the deck has been rewritten.
  const std::string report = out.message;  // shown over the rewritten deck
  out.message.clear();
  w.carry_out(out);
  base::msgbox(report);
  return false;
}

bool MainWindowCleanup::replace_H_D_Action(int64_t index) {
  MainWindow& w = self();
  if (w.gaussian_mode().Checked()) {
    base::msgbox(std::string(edit::kNoGaussianReplace));
    return false;
  }
  // The undo copy has to precede replace_H_D, which changes the element symbols in place.
  w.save_restore_undo_state(0);
  edit::replace_H_D(globals(), index);
  w.write_deck_by_mode();
  return false;
}

bool MainWindowCleanup::dont_opt_dihedrals_Action() {
  MainWindow& w = self();
  // The flags are changed for either kind of deck, but only a Z-matrix deck is saved and
  // rewritten. Qint is tested again after the call, so the deck written goes by the state at that
  // moment.
  if (globals().Qint) w.save_restore_undo_state(0);
  edit::dont_opt_dihedrals(globals());
  if (globals().Qint) w.write_deck_by_mode();
  return false;
}

bool MainWindowCleanup::Standardize_Action() {
  MainWindow& w = self();
  const std::string text = w.TextField().Text();
  const edit::StandardizeResult r = edit::Standardize(globals(), text);
  if (r.refused) {
    base::msgbox(r.message);
    return false;
  }
  // Saved after the refusal check, so a refusal does not use up the undo copy, and before
  // put_deck_text replaces the text.
  w.save_restore_undo_state(0);
  w.put_deck_text(r.text);
  w.TextField().Refresh(true);
  w.drawmolfancy();
  return false;
}

bool MainWindowCleanup::hyper_symmetrize_Action(int64_t index) {
  MainWindow& w = self();
  w.carry_out(edit::hyper_symmetrize(globals(), w.state(), index, w.n1_input().Text(),
                                     w.n2_input().Text(), w.n3_input().Text()));
  return false;
}

bool MainWindowCleanup::n1_n2_XY_plane_Action() {
  MainWindow& w = self();
  w.carry_out(edit::n1_n2_XY_plane(globals(), w.state(), w.n1_input().Text(), w.n2_input().Text()));
  return false;
}

// The kind travels as a plain int because the class header does not include the ForcedBond enum;
// callers must pass the value of one of its members. A non-empty string from force_bond is the
// refusal, and then nothing is redrawn.
bool MainWindowCleanup::force_selected_bond(int kind) {
  MainWindow& w = self();
  const std::string why =
      edit::force_bond(globals(), w.state(), static_cast<edit::ForcedBond>(kind));
  if (!why.empty()) {
    base::msgbox(why);
    return false;
  }
  w.drawmolfancy();
  return false;
}

bool MainWindowCleanup::select_single_bond_Action() {
  return force_selected_bond(static_cast<int>(edit::ForcedBond::single));
}
bool MainWindowCleanup::select_double_bond_Action() {
  return force_selected_bond(static_cast<int>(edit::ForcedBond::double_bond));
}
bool MainWindowCleanup::select_no_bond_Action() {
  return force_selected_bond(static_cast<int>(edit::ForcedBond::none));
}

// Shared by the plane command and the XY-plane check mark. The undo copy comes first because
// flatten_dihedrals works directly on the global molecule; the deck is written from the result and
// then read back. `last` is the highest atom whose dihedral is treated.
void MainWindowCleanup::flatten(int64_t last, bool make_cartesian) {
  MainWindow& w = self();
  w.save_restore_undo_state(0);
  const core::ZmatOptions options = core::ZmatOptions::from_window(
      w.state(), w.internals_by_123ref().Checked(), w.n1_input().Text(), w.n2_input().Text());
  const std::string report = edit::flatten_dihedrals(globals(), options, last, make_cartesian);
  // Whatever z the flattening left, the atoms end at exactly 0, and this must happen before the
  // deck is written.
  if (make_cartesian)
    for (int64_t i = 1; i <= globals().natoms; ++i) globals().z[i] = 0;
  if (!report.empty()) base::msgbox(report);
  w.write_deck_by_mode();
  w.cleanup_input_file(0);
}

bool MainWindowCleanup::force_atoms_into_plane_Action() {
  // The cast drops any fraction, so 7.9 in the n2 box means atom 7.
  flatten(static_cast<int64_t>(base::val(self().n2_input().Text())), false);
  return false;
}

bool MainWindowCleanup::assume_xy_plane_Action() {
  MainWindow& w = self();
  // The handler flips the mark itself. Clearing it does not bring the old shape back; that takes
  // the undo copy flatten made.
  const bool on = !w.assume_xy_plane().Checked();
  w.assume_xy_plane().setChecked(on);
  if (on) flatten(globals().natoms, true);
  return false;
}

bool MainWindowCleanup::orient_to_optimize_viewing_Action() {
  MainWindow& w = self();
  core::orient_along_x_in_plane(globals(), w.state());
  // Turning the whole molecule leaves lengths, angles and dihedrals as they were, so a Z-matrix
  // deck needs no rewriting.
  if (globals().Qxyz) w.write_cartesian_deck();
  w.drawmolfancy();
  return false;
}

void MainWindowCleanup::add_dummy_atoms() {
  MainWindow& w = self();
  const core::CommandOutcome out = edit::add_dummy_atoms(globals(), w.state());
  w.carry_out(out);
  if (!out.refused) w.cleanup_input_file(0);
}

}  // namespace vextal::app
