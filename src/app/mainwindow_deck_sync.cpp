#include "app/mainwindow_deck_sync.h"

#include <functional>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "base/platform.h"
#include "base/text.h"
#include "core/deck_cartesian_read.h"
#include "core/deck_cartesian_write.h"
#include "core/deck_cleanup_state.h"
#include "core/deck_lines.h"
#include "core/deck_sync.h"
#include "core/deck_zmatrix_write.h"
#include "core/globals.h"
#include "interact/selection_renumber.h"

namespace vextal::app {

namespace {

constexpr const char* kConvertFirst =
    "Please convert to Cartesian coordinates before selecting this option";
constexpr const char* kConvertBeforeDummies =
    "Please convert to cartesian before removing dummy atoms";
// The line end the removal of selected atoms writes: this platform's own.
constexpr std::string_view kNativeEol = "\n";

void clear_selection(core::Globals& g) {
  for (int64_t i = 1; i <= g.natoms && i <= g.selected.ubound(); ++i) g.selected[i] = false;
  g.Qselected = false;
}

}  // namespace

MainWindow& MainWindowDeckSync::self() { return static_cast<MainWindow&>(*this); }

void MainWindowDeckSync::apply_cartesian_deck(const core::CartesianDeck& deck) {
  MainWindow& w = self();
  if (deck.clear_assume_xy_plane) w.assume_xy_plane().setChecked(false);
  // The field holds the charge only in the job layout: the extraction's "exclude (#s):" and
  // the ribbons' residue list must not take it.
  if (!deck.charge_field.empty() && base::ReplaceAll(w.StaticText15().Text(), " ", "") == "Charge=")
    w.EditField3().setText(deck.charge_field);
  if (deck.charge_popup_row >= 0) w.OptionMenu2().setListIndex(deck.charge_popup_row);
}

void MainWindowDeckSync::write_cartesian_deck() {
  const core::CartesianDeck deck = core::XYZ_To_Text(globals(), self().deck_writer_options());
  self().put_deck_text(deck.text);
  self().TextField().Refresh(true);
  apply_cartesian_deck(deck);
}

void MainWindowDeckSync::write_deck_by_mode() {
  if (globals().Qxyz) {
    write_cartesian_deck();
    return;
  }
  self().put_deck_text(core::Internal_To_Text(globals()));
  self().TextField().Refresh(true);
}

void MainWindowDeckSync::update_text() {
  MainWindow& w = self();
  const std::string current = w.TextField().Text();
  // A report the program showed stays until a command writes a deck.
  if (w.deck_record().showing_report(current)) return;
  core::UpdateTextInput in;
  in.cartesian = w.deck_writer_options();
  in.current_text = current;
  in.last_synced_text = w.deck_record().synced();
  const core::UpdateTextResult r = core::update_text(globals(), in);
  if (r.read_typed_text && r.typed_read.show_charge_total) {
    w.statictexthof().setText(core::kChargeCaption);
    w.hof().setText(r.typed_read.charge_total);
  }
  // Typed text that cannot be read stays as typed; this runs on every refresh, so the reason
  // is not shown here but by the commands that read the text.
  if (!r.replace) return;
  w.put_deck_text(r.text);
  w.TextField().Refresh(true);
  if (r.kind == core::DeckKind::cartesian) apply_cartesian_deck(r.cartesian);
  w.UpdateNow();
}

void MainWindowDeckSync::scantext() {
  MainWindow& w = self();
  w.TextField().Refresh(true);
  const std::string text = w.TextField().Text();
  const core::ScanTextResult r = core::scantext(globals(), text);
  if (r.read) w.deck_record().wrote(text);
  if (!r.message.empty()) base::msgbox(r.message);
}

namespace {

// The reordering and removal tools act on a Cartesian deck only.
bool cartesian_or_refuse() {
  if (globals().Qxyz) return true;
  base::msgbox(kConvertFirst);
  return false;
}

}  // namespace

// The common course of the line tools: the tool reads the text area's deck and gives it back
// reordered; only a tool that acted pushes the undo copy (the text area still holds the text
// from before), then the result is read back and written anew.
bool MainWindowDeckSync::run_line_tool(const LineTool& tool, bool clear_after) {
  MainWindow& w = self();
  core::Globals& g = globals();
  const std::string before = w.TextField().Text();
  const int64_t old_natoms = g.natoms;
  const core::DeckToolResult r = tool(g, before);
  if (!r.refused) w.save_restore_undo_state(0);
  if (!r.refused) interact::carry_window_marks(w.state(), r.order, old_natoms);
  w.TextField().setText(r.text);
  for (const std::string& note : r.notes) base::msgbox(note);
  if (!r.message.empty()) base::msgbox(r.message);
  if (!r.refused) {
    (void)core::Collect_Cartesian(g, r.text);
    if (clear_after) clear_selection(g);
    w.write_cartesian_deck();
  }
  w.drawmolfancy();
  return !r.refused;
}

bool MainWindowDeckSync::Selectedtobottom_Action() {
  MainWindow& w = self();
  if (!cartesian_or_refuse()) return false;
  const bool creation = w.state().Qcreation_mode;
  run_line_tool(
      [creation](core::Globals& g, std::string_view t) { return core::SelToBot(g, t, creation); },
      false);
  return false;
}

bool MainWindowDeckSync::SelectedToTop_Action() {
  if (!cartesian_or_refuse()) return false;
  run_line_tool([](core::Globals& g, std::string_view t) { return core::SelToTop(g, t); }, true);
  return false;
}

bool MainWindowDeckSync::Htobottom_Action() {
  MainWindow& w = self();
  const bool creation = w.state().Qcreation_mode;
  run_line_tool(
      [creation](core::Globals& g, std::string_view t) { return core::HtoBot(g, t, creation); },
      true);
  return false;
}

bool MainWindowDeckSync::optimized_to_bottom_Action() {
  MainWindow& w = self();
  if (!cartesian_or_refuse()) return false;
  const bool creation = w.state().Qcreation_mode;
  run_line_tool(
      [creation](core::Globals& g, std::string_view t) { return core::opttobot(g, t, creation); },
      false);
  return false;
}

bool MainWindowDeckSync::selected_to_lallaland_Action(int64_t index) {
  MainWindow& w = self();
  if (!cartesian_or_refuse()) return false;
  const bool creation = w.state().Qcreation_mode;
  if (index == 0) {
    run_line_tool(
        [creation](core::Globals& g, std::string_view t) {
          return core::remove_selected(g, t, creation, kNativeEol);
        },
        true);
  } else {
    run_line_tool(
        [creation](core::Globals& g, std::string_view t) {
          return core::remove_unselected(g, t, creation);
        },
        true);
  }
  return false;
}

bool MainWindowDeckSync::add_remove_dummy_atoms_Action(int64_t index) {
  if (index == 1) {
    self().add_dummy_atoms();
    return false;
  }
  if (index != 0) return false;
  MainWindow& w = self();
  core::Globals& g = globals();
  if (!g.Qxyz) {
    base::msgbox(kConvertBeforeDummies);
    return false;
  }
  w.load_undo();
  const int64_t old_natoms = g.natoms;
  const core::DeckToolResult r = core::remove_dummies(g, w.TextField().Text());
  if (!r.refused) interact::carry_window_marks(w.state(), r.order, old_natoms);
  w.TextField().setText(r.text);
  if (!r.message.empty()) base::msgbox(r.message);
  if (core::Collect_Cartesian(g, r.text).ok) w.deck_record().wrote(w.TextField().Text());
  w.drawmolfancy();
  return false;
}

}  // namespace vextal::app
