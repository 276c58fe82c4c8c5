/*
 * Turns the window's Gaussian commands into changes of the deck and the molecule, and shows a
 * recognised job in the menus. The freeze and Gaussian scan commands share one path: check the
 * input, have typed text read, switch the route, read the text area back, change the globals and
 * write a new deck from them. That order matters, because the new deck replaces the text and keeps
 * just what the globals hold. The layer set-up and the orbital windows work on the same globals
 * and window state, but do not go through the route step.
 */
#include <string>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "base/convert.h"
#include "base/numeric.h"
#include "base/text.h"
#include "core/globals.h"
#include "jobs/gaussian_deck.h"
#include "jobs/gaussian_listwindow.h"
#include "jobs/gaussian_modredundant.h"
#include "jobs/mainwindow_gaussian.h"
#include "ui/services.h"

namespace vextal::app {

namespace {

// Rows of OptionMenu1. modredundant_route accepts either one, and picks the first when neither is
// chosen.
constexpr int64_t kRowModRedundant = 6, kRowModRedundantNoSymm = 7;
constexpr const char* kOniomJob = "Opt Oniom(B3LYP/6-31G(d):uff=qeq)=embedcharge";
constexpr const char* kNoneSelected = "no atoms were selected, so this operation is cancelled.";
constexpr const char* kAllSelected = "all the atoms were selected, so this operation is cancelled.";
constexpr const char* kOniomCharges =
    "make sure you enter the total system charge in the charge box, the charge of the high "
    "layer into n1 and the low layer into n2.";

int64_t field_integer(const std::string& text) { return base::itrunc(base::val(text)); }

}  // namespace

void MainWindowGaussian::modredundant_route() {
  MainWindow& w = self();
  const int64_t row = w.OptionMenu1().ListIndex();
  // A row that already fits is kept, so a NoSymm choice is not replaced by the plain one.
  if (row == kRowModRedundant || row == kRowModRedundantNoSymm) return;
  w.OptionMenu1().setListIndex(kRowModRedundant);
  globals().Qaddredundant = true;
  w.keep_deck_route(false);
  w.update_command_line();
  w.TextField().Refresh(true);
}

bool MainWindowGaussian::reread_deck() {
  MainWindow& w = self();
  core::Globals& g = globals();
  // The reader works on a copy, so a refused deck leaves the molecule as it was; the copy is moved
  // into place after it is accepted.
  core::Globals probe = g;
  const core::ReaderVerdict v = jobs::Collect_Gaussian_XYZ(probe, w.TextField().Text());
  if (!v.message.empty()) ui::MsgBox(v.message);
  if (!v.ok) {
    ui::MsgBox(std::string(core::kGaussianRefused));
    return false;
  }
  g = std::move(probe);
  w.take_text_as_read(w.TextField().Text());
  return true;
}

bool MainWindowGaussian::freeze_atoms_Action(int64_t index) {
  MainWindow& w = self();
  const int64_t n1 = field_integer(w.n1_input().Text());
  const int64_t n2 = field_integer(w.n2_input().Text());
  // For index 3 the order of the two numbers counts: n1 = 8 with n2 = 5 is refused, while equal
  // numbers pass.
  if (index == 3 && n2 < n1) {
    ui::MsgBox(std::string(jobs::kN1AboveN2));
    return false;
  }
  if (!w.gaussian_mode().Checked()) {
    ui::MsgBox(std::string(jobs::kNeedGaussianMode));
    return false;
  }
  if (!typed_text_read()) return false;
  modredundant_route();
  if (!reread_deck()) return false;
  core::Globals& g = globals();
  // reread_deck has replaced the whole Globals since modredundant_route set this flag, so it is
  // set again before the deck is written.
  g.Qaddredundant = true;
  jobs::freeze_atoms(g, index, n1, n2);
  w.put_deck_text(gaussian_deck_hooks().XYZ_To_Gaussian(g));
  w.cleanup_input_file(0);
  return true;
}

bool MainWindowGaussian::release_mod_redundants_Action() {
  MainWindow& w = self();
  core::Globals& g = globals();
  // The release depends neither on Gaussian mode nor on typed text; just the rewriting of the deck
  // does.
  jobs::release_mod_redundants(g);
  // The freeze lines leave the deck too, unless the text area holds typed text.
  if (w.gaussian_mode().Checked() && !w.deck_record().typed_since(w.TextField().Text()))
    w.put_deck_text(gaussian_deck_hooks().XYZ_To_Gaussian(g));
  return false;
}

bool MainWindowGaussian::scan_Action(int64_t index) {
  MainWindow& w = self();
  core::Globals& g = globals();
  const double n1 = base::val(w.n1_input().Text());
  const double n2 = base::val(w.n2_input().Text());
  const double n3 = base::val(w.n3_input().Text());
  // This branch edits the text alone: it needs no Gaussian mode and changes neither the route nor
  // the molecule.
  if (index <= 0) {
    const jobs::ScanList list = jobs::mopac_scan_list(w.TextField().Text(), n1, n2, n3, g.rtrn);
    if (!list.message.empty()) {
      ui::MsgBox(list.message);
      return false;
    }
    // The values are the user's addition to the deck, as if typed.
    w.TextField().setText(list.text);
    return false;
  }
  if (!w.gaussian_mode().Checked()) {
    ui::MsgBox(std::string(jobs::kNeedGaussianMode));
    return false;
  }
  const bool freeze = index >= 3;
  // A trial run: numbers that cannot be used are refused before the typed text is read or the
  // route changes.
  if (const jobs::ScanEntry first = jobs::scan_entry(g, freeze, n1, n2); !first.message.empty()) {
    ui::MsgBox(first.message);
    return false;
  }
  if (!typed_text_read()) return false;
  modredundant_route();
  if (!reread_deck()) return false;
  // The entry is made again because reread_deck may have changed the molecule that the trial run
  // was checked against.
  const jobs::ScanEntry e = jobs::scan_entry(g, freeze, n1, n2);
  if (!e.message.empty()) {
    ui::MsgBox(e.message);
    return false;
  }
  g.gaussian_comment = e.title;
  jobs::store_scan_entry(g, e.entry);
  w.put_deck_text(gaussian_deck_hooks().XYZ_To_Gaussian(g));
  w.cleanup_input_file(0);
  return true;
}

bool MainWindowGaussian::setup_onium_Action(int64_t index) {
  MainWindow& w = self();
  if (!typed_text_read()) return false;
  core::Globals& g = globals();
  g.Qoniom_high.redim(g.natoms + 10);
  // Cleared first, so a cancelled set-up leaves the layers switched off.
  g.Qoniom = false;
  if (g.natoms < 1) {
    ui::MsgBox(kNoneSelected);
    return false;
  }
  int64_t count = 0;
  for (int64_t i = 1; i <= g.natoms; ++i) {
    // The selection array may be shorter than the molecule; atoms past its end count as not
    // selected.
    const bool sel = i <= g.selected.ubound() && g.selected[i];
    // With 2 of 5 atoms selected, index 0 puts those 2 in the high layer, and another index puts
    // the other 3 there.
    g.Qoniom_high[i] = index == 0 ? sel : !sel;
    if (sel) ++count;
  }
  if (count == 0) {
    ui::MsgBox(kNoneSelected);
    return false;
  }
  if (count == g.natoms) {
    ui::MsgBox(kAllSelected);
    return false;
  }
  ui::MsgBox(kOniomCharges);
  w.n1_input().setText("0");
  w.n2_input().setText("0");
  g.oniom_high_charge = 0;
  g.oniom_low_charge = 0;
  g.Gaussian_job_line = std::string("# ") + kOniomJob;
  // If no row matches, the menu keeps its choice and the job line set above still holds the job.
  for (int64_t r = 0; r < w.OptionMenu1().RowCount(); ++r)
    if (base::equals_nocase(w.OptionMenu1().RowText(r), kOniomJob)) {
      w.OptionMenu1().setListIndex(r);
      break;
    }
  g.Qoniom = true;
  w.put_deck_text(gaussian_deck_hooks().XYZ_To_Gaussian(g));
  return false;
}

bool MainWindowGaussian::select_fc_windows_Action(int64_t index) {
  MainWindow& w = self();
  core::Globals& g = globals();
  core::MainWindowState& s = w.state();
  // The items act as one choice: all ten are unchecked before the chosen one is checked.
  for (int64_t i = 0; i <= 9; ++i) w.select_fc_windows(i).setChecked(false);
  if (index == 0) {
    s.Qshow_levels = false;
    return false;
  }
  w.select_fc_windows(index).setChecked(true);
  if (s.nesocc <= 0 || s.nesvir <= 0 || !s.Qlevels) {
    ui::MsgBox(jobs::window_analysis_failure(s.nesocc, s.nesvir, s.Qlevels, g.rtrn));
    w.select_fc_windows(index).setChecked(false);
    return false;
  }
  if (!w.drawlevels()) {
    s.Qshow_levels = false;
    w.select_fc_windows(1).setChecked(false);
    ui::MsgBox("Please use (direct) open Gaussian file to collect valid levels");
    return false;
  }
  s.Qshow_levels = true;
  // The arrow keys move the orbital window: they go to the diagram's canvas, not to the popup
  // or field that had the keyboard.
  w.Canvas1().SetFocus();
  // Index 1 shows the levels without building a list. A list flag left from an earlier choice
  // still leads to the second drawing below.
  if (index >= 2) {
    const jobs::OrbitalLabels levels{s.symocc, s.symvir, s.nesocc, s.nesvir};
    g.listwindow = jobs::fc_list_window(index, levels, g.listwindow, g.rtrn);
    g.Qlistwindow = true;
  }
  if (g.Qlistwindow) {
    // "B3LYP/6-31G(d)" has two fields, so the basis set is "6-31G(d)"; a method without a slash
    // leaves the old one.
    if (base::CountFields(g.method, "/") > 1)
      g.listwindow_basis_set = base::Trim(base::NthField(g.method, "/", 2));
    (void)w.drawlevels();
  }
  return false;
}

void MainWindowGaussian::show_gaussian_state() {
  MainWindow& w = self();
  core::Globals& g = globals();
  core::MainWindowState& s = w.state();
  const jobs::GaussianPanelState p = jobs::gaussian_panel_state(g.method, g.Gaussian_job_line);
  // Stays raised while the menus are emptied and refilled; a return added before the last line
  // would leave it set.
  s.Qbelay = true;
  w.MethodMenu().setListIndex(2);
  w.HamiltonianMenu().DeleteAllRows();
  w.SystemMenu().DeleteAllRows();
  w.OptionMenu1().DeleteAllRows();
  w.HamiltonianMenu().AddRow(p.hamiltonian);
  if (p.select_hamiltonian) w.HamiltonianMenu().setListIndex(0);
  if (p.has_basis) {
    w.SystemMenu().AddRow(p.basis);
    w.SystemMenu().setListIndex(0);
  }
  w.OptionMenu1().AddRow(p.option);
  w.OptionMenu1().setListIndex(0);
  s.Qbelay = false;
}

}  // namespace vextal::app
