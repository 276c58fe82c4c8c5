#include "jobs/mainwindow_jobpanel.h"

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "protein/amino_codes.h"
#include "ui/services.h"

namespace vextal::app {

MainWindow& MainWindowJobPanel::self() { return static_cast<MainWindow&>(*this); }

// The panel's set-up for the chosen program, state and options comes with the job panel; what
// every change does already is to ask for a full refresh on the redraw timer's next tick.
void MainWindowJobPanel::MethodMenu_Change() { self().state().irefresh = 1; }

void MainWindowJobPanel::SystemMenu_Change() { self().state().irefresh = 1; }

void MainWindowJobPanel::OptionMenu1_Change() { self().state().irefresh = 1; }

void MainWindowJobPanel::OptionMenu2_Change() {
  if (!self().state().Qbelay) self().state().irefresh = 1;
}

void MainWindowJobPanel::keep_residue_numbers(bool third_field) {
  MainWindow& w = self();
  if (!jobs::residue_numbers_only(w.state().npdblines)) return;
  ui::TextField& field = third_field ? w.EditField3() : w.EditField2();
  const std::optional<std::string> cleaned = jobs::without_residue_letters(field.Text());
  if (!cleaned) return;
  // Writing the cleaned text raises this check once more; that pass finds no letter.
  field.setText(*cleaned);
  ui::MsgBox(std::string(jobs::kResidueNumbersOnly));
}

void MainWindowJobPanel::EditField2_TextChange() { keep_residue_numbers(false); }

void MainWindowJobPanel::EditField3_TextChange() { keep_residue_numbers(true); }

void MainWindowJobPanel::EditField4_MouseExit() {
  MainWindow& w = self();
  if (!w.state().Qchromophore) return;
  w.EditField4().setText(protein::amino_convert(w.EditField4().Text()));
}

void MainWindowJobPanel::clear_exclusions_Action() {
  ui::TextField& field = self().EditField4();
  field.setText("");
  field.Refresh(true);
}

void MainWindowJobPanel::show_option_fields(jobs::OptionMode mode, jobs::MopacState state,
                                            bool chromophore_from_n1_n2) {
  MainWindow& w = self();
  const auto captions = jobs::option_captions(mode, globals().angsym);
  ui::Label* labels[] = {&w.StaticText12(), &w.StaticText13(), &w.StaticText14(), &w.StaticText15(),
                         &w.StaticText16()};
  for (size_t i = 0; i < captions.size(); ++i) {
    if (captions[i]) labels[i]->setText(*captions[i]);
  }
  const auto texts =
      jobs::option_texts(mode, state, w.state().molecule_charge, chromophore_from_n1_n2);
  ui::TextField* fields[] = {&w.EditField1(), &w.EditField2(), &w.EditField3(), &w.EditField4()};
  for (size_t i = 0; i < texts.size(); ++i) fields[i]->setText(texts[i]);
}

}  // namespace vextal::app
