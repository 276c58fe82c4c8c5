/*
 * Moves decks between the text area and the window's numbered slots, builds averaged and compared
 * decks from them, and takes the window out of compare mode. Loading a slot and loading an average
 * share one sequence: push the deck on the undo store, copy text and title to slot 0, set the new
 * title, then parse and draw through load_slot_deck. The two copies come first because the load
 * overwrites the text area they are taken from.
 */
#include "edit/mainwindow_slots.h"

#include <algorithm>
#include <utility>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "core/globals.h"
#include "core/molecule_results.h"
#include "edit/creation_switch.h"
#include "edit/slot_average.h"
#include "edit/slot_compare.h"
#include "edit/slots.h"
#include "ui/services.h"

namespace vextal::app {

// The downcast holds only while this object is the base part of a MainWindow, so the class must
// not be instantiated alone.
MainWindow& MainWindowSlots::self() { return static_cast<MainWindow&>(*this); }

void MainWindowSlots::fill_slot(int64_t n, const std::string& text, const std::string& name,
                                bool filled) {
  MainWindow& w = self();
  core::MainWindowState& s = w.state();
  s.window_text[n] = text;
  w.restore_window(n).setText(edit::slot_caption(n, name));
  s.Qwindow[n] = filled;
  s.window_name[n] = name;
}

void MainWindowSlots::keep_undo_slot() {
  MainWindow& w = self();
  core::MainWindowState& s = w.state();
  s.window_text[0] = w.TextField().Text();
  s.window_name[0] = w.Title();
  s.Qwindow_undo = true;
}

void MainWindowSlots::load_slot_deck(const std::string& deck) {
  MainWindow& w = self();
  // The cleanup switches compare mode on again when line 3 carries the marker.
  globals().Qcompare_structures = false;
  // Results of the molecule being replaced are dropped before the new deck is read.
  core::drop_molecule_results(globals(), w.state());
  w.load_deck_text(deck);
  w.cleanup_input_file(0);
  w.drawmolfancy();
}

bool MainWindowSlots::save_window_state_Action(int64_t n) {
  if (n < 1 || n > 5) return false;
  MainWindow& w = self();
  fill_slot(n, w.TextField().Text(), w.Title());
  return false;
}

bool MainWindowSlots::restore_window_Action(int64_t n) {
  if (n < 0 || n > 5) return false;
  MainWindow& w = self();
  core::MainWindowState& s = w.state();
  if (n == 0) {
    if (!s.Qwindow_undo) return false;
    w.save_restore_undo_state(0);
    // Cleared before the load, so a second undo in a row finds no copy and returns at the test
    // above.
    s.Qwindow_undo = false;
    load_slot_deck(s.window_text[0]);
    return false;
  }
  const std::string text = s.window_text[n];
  const std::string name = s.window_name[n];
  // Slot 5 holds any text: show_report keeps the deck it replaces on the undo store.
  if (n <= 4) w.save_restore_undo_state(0);
  keep_undo_slot();
  w.setTitle(name);
  s.filename_save = name;
  s.savewindowname = name;
  if (n == 5) {
    w.show_report(text);
    return false;
  }
  load_slot_deck(text);
  return false;
}

bool MainWindowSlots::load_average_Action(int64_t index) {
  MainWindow& w = self();
  edit::SlotAverage r =
      edit::load_average(globals(), w.state(), index, w.cleanup_input(0, std::string()));
  // A refusal returns before the undo push and the slot 0 copy, so neither is spent on a load that
  // did not happen.
  if (!r.ok) {
    ui::MsgBox(r.refusal);
    return false;
  }
  w.save_restore_undo_state(0);
  keep_undo_slot();
  if (r.title) w.setTitle(*r.title);
  load_slot_deck(r.deck);
  return index == 0;
}

bool MainWindowSlots::delQ_windows_1_minus_2_Action(int64_t index) {
  MainWindow& w = self();
  core::MainWindowState& s = w.state();
  edit::SlotCompare r = edit::delta_q(globals(), s, index, w.cleanup_input(0, std::string()));
  if (!r.ok) {
    ui::MsgBox(r.refusal);
    return false;
  }
  for (const std::string& note : r.notes) ui::MsgBox(note);
  w.save_restore_undo_state(0);
  globals() = std::move(*r.molecule);
  core::drop_molecule_results(globals(), s);
  // The thickness doubles only when high resolution was off; a second comparison in a row would
  // otherwise double it again.
  if (!w.high_resolution().Checked()) {
    w.high_resolution().setChecked(true);
    s.kmodethickness *= 2;
  }
  w.load_deck_text(r.deck.text);
  w.TextField().Refresh(true);
  w.apply_cartesian_deck(r.deck);
  w.drawmol_compare();
  return false;
}

bool MainWindowSlots::exit_compare_structures_Action() {
  MainWindow& w = self();
  core::Globals& g = globals();
  core::MainWindowState& s = w.state();
  g.Qcompare_structures = false;
  // A count from a hand-edited line 3 may exceed the atoms held.
  g.natoms = std::clamp<int64_t>(g.natoms_first_structure, 0, g.natoms);
  w.high_resolution().setText(std::string(edit::kHighResolutionCaption));
  w.high_resolution().setChecked(false);
  s.kmodethickness = edit::low_resolution_thickness(s.kmodethickness);
  g.thirdline.clear();
  w.save_restore_undo_state(0);
  w.write_cartesian_deck();
  w.drawmolfancy();
  return false;
}

bool MainWindowSlots::hide_atoms_during_compare_Action() {
  ui::MenuItem& item = self().hide_atoms_during_compare();
  item.setChecked(!item.Checked());
  return false;
}

}  // namespace vextal::app
