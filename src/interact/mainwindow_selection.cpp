/*
 * Connects the atom-number fields, the slider and the selection commands to functions that work on
 * the globals and the window state. A handler typically reads field text, calls such a function
 * and gets back an outcome describing what the controls must show. apply_selection_outcome is the
 * common end of that path, while extra fields of the richer outcomes are handled by the caller
 * beforehand. Slider events and n1's keys are passed on to the canvas part of the same window.
 * Labelling a fragment takes the path twice, before and after a modal dialog.
 */
#include "interact/mainwindow_selection.h"

#include <algorithm>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "base/convert.h"
#include "base/text.h"
#include "core/deck_zmatrix_write.h"
#include "interact/selection_fragment.h"
#include "interact/selection_modes.h"
#include "interact/selection_outcome.h"
#include "interact/selection_renumber.h"
#include "interact/selection_residue.h"
#include "interact/selection_sets.h"
#include "interact/tools_residue.h"
#include "protein/amino_codes.h"
#include "protein/assign_residues.h"
#include "protein/fragment_analysis.h"
#include "ui/services.h"
#include "ui/system.h"

namespace vextal::app {

// The cast is unchecked: it is valid only while this object is the base part of a real MainWindow,
// so the class must not be instantiated on its own.
MainWindow& MainWindowSelection::self() { return static_cast<MainWindow&>(*this); }

bool MainWindowSelection::n1_input_KeyDown(const std::string& key) {
  return self().n1_arrow_keys(key);
}

void MainWindowSelection::sym_slider_ValueChanged() { self().multipurpose_slider_changed(); }

void MainWindowSelection::sym_slider_MouseExit() { self().multipurpose_slider_exit(); }

// All three fields get the same number because every step starts from n1, whichever field the
// pointer enters. After a step to "12", entering n2 or n3 passes "12" on.
void MainWindowSelection::show_residue_step(const std::string& number) {
  MainWindow& w = self();
  w.n1_input().setText(number);
  w.n2_input().setText(number);
  w.n3_input().setText(number);
  w.drawmolfancy();  // protein mode draws the residue inset
}

void MainWindowSelection::n1_input_MouseEnter() {
  MainWindow& w = self();
  const interact::ResidueStep step =
      interact::n1_input_MouseEnter(globals(), w.state(), w.n1_input().Text());
  if (step.stepped) show_residue_step(step.residue);
}

// Reads n1, not n2: the field entered only chooses the kind of step. Without a step, fields and
// picture stay unchanged.
void MainWindowSelection::n2_input_MouseEnter() {
  MainWindow& w = self();
  const interact::ResidueStep step =
      interact::n2_input_MouseEnter(globals(), w.state(), w.n1_input().Text());
  if (step.stepped) show_residue_step(step.residue);
}

void MainWindowSelection::n3_input_MouseEnter() {
  MainWindow& w = self();
  const interact::ResidueStepOutcome step =
      interact::n3_input_MouseEnter(globals(), w.state(), w.n1_input().Text());
  if (step.acted) show_residue_step(step.field_text);
}

void MainWindowSelection::n1_input_Open() { self().n1_input().setText("1"); }

void MainWindowSelection::n2_input_Open() {
  // Lines as the text's own line end counts them (CR unless LF splits it into more).
  const std::string& text = self().TextField().Text();
  // Taking the larger count instead of the sum keeps a CR LF pair from counting as two line ends.
  const int64_t lines = std::max(base::CountFields(text, "\n"), base::CountFields(text, "\r"));
  self().n2_input().setText(base::str(std::max<int64_t>(lines, 1)));
}

bool MainWindowSelection::SymLevel_MouseDown(int64_t x, int64_t y) {
  (void)x;
  (void)y;
  return false;  // the dihedral tool's snapping comes with the conformation tools
}

void MainWindowSelection::SymLevel_Open() {
  MainWindow& w = self();
  w.SymLevel().setText(base::str(w.sym_slider().Value() + 1));
}

// Changes the selection only; no outcome is applied here, so a caller that wants the canvas to
// follow must redraw.
void MainWindowSelection::selectnone() { interact::selectnone(globals()); }

// Receives derived outcomes by reference to their base, so it sees only the shared requests. The
// requests are independent of each other, except that the two deck rewrites exclude one another.
void MainWindowSelection::apply_selection_outcome(const interact::SelectionOutcome& outcome) {
  MainWindow& w = self();
  // Has to come first: the undo copy must hold the deck as it stood before the rewrite below
  // replaces it.
  if (outcome.push_undo) w.save_restore_undo_state(0);
  if (outcome.end_renumber_mode) {
    w.renumber_n1_via_mouse().setChecked(false);
    w.renumber_n1_via_mouse().setText(std::string(interact::kRenumberCaption));
  }
  if (outcome.uncheck_show_contours) w.Show_Contours().setChecked(false);
  if (!outcome.message.empty()) ui::MsgBox(outcome.message);
  if (outcome.beep) ui::Beep();
  // The Z-matrix form wins when both rewrites are requested; otherwise the Cartesian deck would
  // overwrite it.
  if (outcome.rewrite_zmatrix_deck) {
    w.put_deck_text(core::Internal_To_Text(globals()));
    w.TextField().Refresh(true);
  } else if (outcome.rewrite_deck) {
    w.write_cartesian_deck();
  }
  switch (outcome.radio) {
    case interact::RadioChoice::unchanged:
      break;
    case interact::RadioChoice::rotate:
      w.rotate_button().setValue(true);
      break;
    case interact::RadioChoice::select:
      w.select_button().setValue(true);
      break;
    case interact::RadioChoice::select_off_then_rotate:
      w.select_button().setValue(false);
      w.rotate_button().setValue(true);
      break;
  }
  // Runs after the deck and the radio buttons are settled, so menu items are enabled according to
  // the new state.
  if (outcome.run_enabling_pass) Menu().runEnablingPass();
  if (outcome.redraw) w.drawmolfancy();
}

// An empty optional keeps the present caption. The loop covers fragment items 0 and 1, the two
// that the outcome can rename.
void MainWindowSelection::apply_click_mode_captions(const interact::ClickModeOutcome& outcome) {
  MainWindow& w = self();
  if (outcome.selectbymouse_caption) w.selectbymouse().setText(*outcome.selectbymouse_caption);
  for (int64_t i = 0; i < 2; ++i) {
    if (outcome.fragment_caption[i]) w.select_fragment(i).setText(*outcome.fragment_caption[i]);
  }
}

void MainWindowSelection::renumberselected() {
  MainWindow& w = self();
  const interact::RenumberOutcome outcome =
      interact::renumberselected(globals(), w.state(), w.n1_input().Text());
  // Written before the outcome is applied, so n1 already shows its new number if a message box
  // opens.
  if (outcome.n1_field) w.n1_input().setText(*outcome.n1_field);
  apply_selection_outcome(outcome);
}

void MainWindowSelection::selectfragment(int64_t atom) {
  MainWindow& w = self();
  interact::FragmentServices services;
  // The protein operations are handed in as functions, so the selection code can call them without
  // knowing the window. The second one captures w by reference and must not outlive it.
  services.amino_validation = [](const std::string& name) {
    return protein::amino_validation(name);
  };
  services.analyze_fragment = [&w](int64_t k) {
    protein::analyze_fragment(globals(), w.state(), k);
  };
  const interact::FragmentOutcome outcome =
      interact::selectfragment(globals(), w.state(), atom, services);
  if (outcome.fragment_caption0) w.select_fragment(0).setText(*outcome.fragment_caption0);
  apply_selection_outcome(outcome);
  if (!outcome.show_residue_dialog) return;
  // Cleared first, so a dialog closed by its close box labels nothing instead of giving this
  // fragment the label of the one before.
  w.state().fragment_name.clear();
  // ShowModal returns once the dialog is closed, so the next line reads the finished choice from
  // the window state. That second outcome may ask for its own undo copy, deck or redraw.
  protein::assign_residues::instance(w).ShowModal();
  apply_selection_outcome(interact::apply_fragment_label(globals(), w.state()));
}

}  // namespace vextal::app
