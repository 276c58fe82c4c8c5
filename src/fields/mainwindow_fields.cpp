// The window's side of the contour and dipole commands: it reads the check marks and fields,
// hands them to the pure commands (fields/contour_switches.h, dipole_moment.h,
// contour_level_file.h), and applies what they ask in order.

#include "fields/mainwindow_fields.h"

#include <memory>
#include <optional>
#include <string>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "fields/contour_level_file.h"
#include "fields/contour_switches.h"
#include "fields/dipole_moment.h"
#include "interact/selection_flags.h"
#include "ui/files.h"
#include "ui/services.h"

namespace vextal::app {

MainWindow& MainWindowFields::self() { return static_cast<MainWindow&>(*this); }

// The order matters: the edits come first so that both the message and the redraw meet the window
// in its new state, and the redraw waits until the message box has been closed.
void MainWindowFields::apply_contour_toggle(const fields::ContourToggle& t) {
  MainWindow& w = self();
  w.apply_window_edits(t.edits);
  if (!t.message.empty()) ui::MsgBox(t.message);
  if (t.redraw) w.drawmolfancy();
}

bool MainWindowFields::Show_Contours_Action() {
  MainWindow& w = self();
  // The mark is passed as it stands and not flipped here; a change to it comes back among the
  // edits.
  apply_contour_toggle(fields::Show_Contours(globals(), w.state(), w.Show_Contours().Checked()));
  return false;
}

bool MainWindowFields::contour_shading_Action() {
  apply_contour_toggle(fields::contour_shading(globals(), self().state()));
  return false;
}

bool MainWindowFields::contour_in_plane_n1_Action() {
  apply_contour_toggle(fields::contour_in_plane_n1(globals(), self().state()));
  return false;
}

bool MainWindowFields::contour_n1_n2_Action() {
  MainWindow& w = self();
  apply_contour_toggle(fields::contour_n1_n2(w.state(), w.contour_n1_n2().Checked()));
  return false;
}

bool MainWindowFields::contour_selected_Action(int64_t index) {
  // Any index other than 0 becomes 1, so the menu item that is read and the command that runs
  // always agree.
  const int64_t k = index == 0 ? 0 : 1;
  apply_contour_toggle(fields::contour_selected(k, self().contour_selected(k).Checked()));
  return false;
}

bool MainWindowFields::save_contour_levels_Action() {
  MainWindow& w = self();
  const core::MainWindowState& s = w.state();
  // The result has three cases: no value lets the save go on, a text is shown as the reason, and
  // an empty text ends the command without a box.
  if (const std::optional<std::string> why =
          fields::contour_level_refusal(s.ncountourlevels, s.Qcontour_mos)) {
    if (!why->empty()) ui::MsgBox(*why);
    return false;
  }
  const std::optional<ui::FileRef> f = ui::GetSaveFile("", fields::kContourLevelFileName);
  // No file chosen counts as a cancel, so nothing is reported.
  if (!f) return false;
  const std::string text = fields::contour_level_text(s.contour_level, s.ncountourlevels);
  const std::string failed = "The contour levels could not be written to " + f->AbsolutePath();
  std::unique_ptr<ui::TextOutputStream> out = f->CreateTextFile();
  // A null stream is how a failed creation shows, so it must be tested before the write.
  if (!out) {
    ui::MsgBox(failed + ": the folder is missing or cannot be written to.");
    return false;
  }
  out->Write(text);
  // Written text may still be buffered, so a full disk can come to light as late as the close. Its
  // result decides whether the save is reported as failed.
  if (!out->Close()) ui::MsgBox(failed + ": the file could not be completed (is the disk full?).");
  return false;
}

bool MainWindowFields::draw_dipole_Action(int64_t index) {
  MainWindow& w = self();
  fields::DipoleChoice in;
  in.index = index;
  // All four marks are copied before any edit, so the command decides from the state the user saw.
  for (int64_t k = 0; k <= 3; ++k) in.checked[static_cast<size_t>(k)] = w.draw_dipole(k).Checked();
  in.n1 = interact::field_number(w.n1_input().Text());
  in.n2 = interact::field_number(w.n2_input().Text());
  in.show_contours = w.Show_Contours().Checked();
  const fields::DipoleCommand c = fields::draw_dipole(globals(), w.state(), in);
  // A refusal ends the command before any step's edits are applied.
  if (!c.refusal.empty()) {
    ui::MsgBox(c.refusal);
    return false;
  }
  // The steps were all planned from that first copy, but they are applied one at a time. Each
  // finishes its edits, message and redraw before the next begins, so a step that redraws shows
  // the window as the steps so far have left it.
  for (const fields::DipoleStep& step : c.steps) {
    w.apply_window_edits(step.edits);
    if (!step.message.empty()) ui::MsgBox(step.message);
    if (step.redraw) w.drawmolfancy();
  }
  return false;
}

}  // namespace vextal::app
