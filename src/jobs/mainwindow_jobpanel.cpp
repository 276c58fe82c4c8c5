/*
 * Links the job panel's popups and fields, so that one choice sets the others that depend on it. A
 * Hamiltonian choice can select a system row, and a system choice refills the option popups and
 * writes the four fields. An option choice then has the deck regenerated while Qupdate_text is
 * set. Selecting a row in code can run that popup's handler in turn, so the order of the
 * selections matters, and Qbelay stops the handlers while other code fills the panel. The handlers
 * that act also clear m_route_from_deck, so the next route is built from the panel.
 */
#include "jobs/mainwindow_jobpanel.h"

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "base/text.h"
#include "jobs/panel_rows.h"
#include "protein/amino_codes.h"
#include "ui/services.h"

namespace vextal::app {

namespace {

// Case is ignored, so the row "Gaussian" answers to "gaussian" here.
bool method_is(const MainWindow& w, std::string_view program) {
  return base::equals_nocase(w.MethodMenu().Text(), program);
}

}  // namespace

// The cast holds only because this class is a base of MainWindow; an object of this class on its
// own must not reach it.
MainWindow& MainWindowJobPanel::self() { return static_cast<MainWindow&>(*this); }

// Leaves the selection to the caller, who sets the list index once the rows are in.
void MainWindowJobPanel::fill(ui::PopupMenu& popup, std::span<const std::string_view> rows) {
  popup.DeleteAllRows();
  for (std::string_view row : rows) popup.AddRow(std::string(row));
}

void MainWindowJobPanel::set_field_texts(std::string_view f1, std::string_view f2,
                                         std::string_view f3, std::string_view f4) {
  MainWindow& w = self();
  // The panel's own values ("2D", "7D") are no residue numbers typed by the user.
  const bool was = m_panel_writing;
  // keep_residue_numbers returns at once while this is set. The former value is put back rather
  // than false, so a nested call does not lift the guard of the outer one.
  m_panel_writing = true;
  try {
    w.EditField1().setText(std::string(f1));
    w.EditField2().setText(std::string(f2));
    w.EditField3().setText(std::string(f3));
    w.EditField4().setText(std::string(f4));
  } catch (...) {
    // Without this a failed write would leave the check off for text the user types later.
    m_panel_writing = was;
    throw;
  }
  m_panel_writing = was;
}

void MainWindowJobPanel::select_extra_hamiltonian(const std::string& name) {
  ui::PopupMenu& popup = self().HamiltonianMenu();
  const auto rows = jobs::mopac_hamiltonians();
  const int64_t own = static_cast<int64_t>(rows.size());
  // Rows count from 0: with four MOPAC rows, own is 4, and the popup is kept only when it has five
  // rows and row 4 is this name. Otherwise it is rebuilt, so a second extra name replaces the
  // first instead of adding a sixth row. The count is tested first, so a missing row is not read.
  if (popup.RowCount() != own + 1 || popup.RowText(own) != name) {
    fill(popup, rows);
    popup.AddRow(name);
  }
  popup.setListIndex(own);
}

void MainWindowJobPanel::HamiltonianMenu_Change() {
  MainWindow& w = self();
  // A belayed change returns before the flag is cleared, so a route taken from the deck survives
  // it.
  if (w.state().Qbelay) return;
  m_route_from_deck = false;  // the user changed the job
  const std::string hamiltonian = w.HamiltonianMenu().Text();
  if (method_is(w, "verivu")) {
    if (jobs::is_verivu_hamiltonian(hamiltonian)) show_captions(jobs::OptionMode::MndoCi);
    return;
  }
  if (method_is(w, "gaussian")) {
    // The basis follows the method: a semiempirical one gets the predefined row, another the
    // kBasis631GdRow row. A MOPAC choice passes both branches and changes no other control here.
    w.SystemMenu().setListIndex(jobs::is_semiempirical_method(hamiltonian)
                                    ? jobs::kBasisPredefinedRow
                                    : jobs::kBasis631GdRow);
  }
}

void MainWindowJobPanel::SystemMenu_Change() {
  MainWindow& w = self();
  // Set before the Qbelay test, so even a belayed change asks for a refresh.
  w.state().irefresh = 1;
  if (w.state().Qbelay) return;
  m_route_from_deck = false;  // the user changed the job
  if (method_is(w, "verivu")) {
    w.OptionMenu2().setListIndex(0);
    return;
  }
  const std::string row = base::Trim(w.SystemMenu().Text());
  // A row that is no MOPAC state, such as a Gaussian basis set, gives no value here; the fields
  // and the optimizer popup then stay as they are.
  if (const auto state = jobs::mopac_state_of(row)) {
    fill(w.OptionMenu1(), jobs::mopac_optimizer_rows());
    fill(w.OptionMenu2(), jobs::mopac_state_rows(*state));
    const auto texts = jobs::option_texts(jobs::OptionMode::Mopac, *state);
    set_field_texts(texts[0], texts[1], texts[2], texts[3]);
    // The "(1SCF)" states ask for no optimisation: the 1SCF row, not BFGS.
    w.OptionMenu1().setListIndex(base::find_nocase(row, "1SCF") != std::string::npos ? 0 : 1);
  }
  // Comes last, so that a deck regenerated by OptionMenu2_Change already has the new field texts
  // and optimizer row.
  w.OptionMenu2().setListIndex(0);
}

void MainWindowJobPanel::OptionMenu1_Change() {
  MainWindow& w = self();
  core::MainWindowState& s = w.state();
  s.irefresh = 1;
  if (s.Qbelay) return;
  m_route_from_deck = false;  // the user changed the job
  if (base::equals_nocase(base::Left(base::Trim(w.OptionMenu1().Text()), 3), "NMR")) {
    // The method must be selected before the basis: HamiltonianMenu_Change picks a basis row of
    // its own, which would otherwise replace the NMR one.
    w.HamiltonianMenu().setListIndex(jobs::kMethodB3LYPRow);
    w.SystemMenu().setListIndex(jobs::kBasisNmrRow);
    if (!s.Qwarning[4]) {
      // Raised before the message opens, so a change handled while it is showing cannot bring up a
      // second one.
      s.Qwarning[4] = true;
      ui::MsgBox(std::string(jobs::kNmrNotice));
    }
  }
  if (globals().Qupdate_text) w.update_text();
}

void MainWindowJobPanel::OptionMenu2_Change() {
  MainWindow& w = self();
  if (w.state().Qbelay) return;
  m_route_from_deck = false;  // the user changed the job
  w.state().irefresh = 1;
  if (globals().Qupdate_text) w.update_text();
}

void MainWindowJobPanel::keep_residue_numbers(bool third_field) {
  MainWindow& w = self();
  if (m_panel_writing || !jobs::residue_numbers_only(w.state().npdblines)) return;
  ui::TextField& field = third_field ? w.EditField3() : w.EditField2();
  const std::optional<std::string> cleaned = jobs::without_residue_letters(field.Text());
  // No value means there was nothing to take out, which ends the nested pass before it reaches the
  // message.
  if (!cleaned) return;
  // Writing the cleaned text raises this check once more; that pass finds no letter.
  field.setText(*cleaned);
  ui::MsgBox(std::string(jobs::kResidueNumbersOnly));
}

void MainWindowJobPanel::EditField2_TextChange() { keep_residue_numbers(false); }

void MainWindowJobPanel::EditField3_TextChange() { keep_residue_numbers(true); }

void MainWindowJobPanel::EditField4_MouseExit() {
  MainWindow& w = self();
  // Only the extraction's exclusion list holds residue names: in the job layouts the field
  // holds keywords ("Opt=(CalcFC,TS)") that the conversion would mangle.
  if (!w.state().Qchromophore || w.StaticText16().Text() != "exclude:") return;
  w.EditField4().setText(protein::amino_convert(w.EditField4().Text()));
}

void MainWindowJobPanel::clear_exclusions_Action() {
  ui::TextField& field = self().EditField4();
  field.setText("");
  field.Refresh(true);
}

void MainWindowJobPanel::show_captions(jobs::OptionMode mode) {
  MainWindow& w = self();
  const auto captions = jobs::option_captions(mode, globals().angsym);
  ui::Label* labels[] = {&w.StaticText12(), &w.StaticText13(), &w.StaticText14(), &w.StaticText15(),
                         &w.StaticText16()};
  // Captions and labels pair by position, the first with StaticText12; there must be no more
  // captions than the five labels.
  for (size_t i = 0; i < captions.size(); ++i) {
    if (captions[i]) labels[i]->setText(*captions[i]);
  }
}

void MainWindowJobPanel::show_option_fields(jobs::OptionMode mode, jobs::MopacState state,
                                            bool chromophore_from_n1_n2) {
  MainWindow& w = self();
  show_captions(mode);
  // Passes the molecule's charge on to the field texts, which SystemMenu_Change does not do.
  const auto texts =
      jobs::option_texts(mode, state, w.state().molecule_charge, chromophore_from_n1_n2);
  ui::TextField* fields[] = {&w.EditField1(), &w.EditField2(), &w.EditField3(), &w.EditField4()};
  for (size_t i = 0; i < texts.size(); ++i) fields[i]->setText(texts[i]);
}

void MainWindowJobPanel::showfields(bool visible) {
  MainWindow& w = self();
  ui::Control* controls[] = {&w.Cycle(),         &w.Gradient(),     &w.hof(),
                             &w.statictexthof(), &w.StaticText8(),  &w.StaticText9(),
                             &w.StaticText11(),  &w.StaticText12(), &w.StaticText13(),
                             &w.StaticText14(),  &w.StaticText15(), &w.StaticText16(),
                             &w.ProgressBar1(),  &w.EditField1(),   &w.EditField2(),
                             &w.EditField3(),    &w.EditField4(),   &w.HamiltonianMenu(),
                             &w.SystemMenu(),    &w.OptionMenu1(),  &w.OptionMenu2()};
  for (ui::Control* c : controls) c->setVisible(visible);
}

}  // namespace vextal::app
