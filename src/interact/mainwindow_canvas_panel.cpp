// The left panel's share of the canvas part: tool wells, Reset buttons, the rotation panel, the
// arrow-key modes, the element colours and the window's full refresh.

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "app/project_pictures.h"
#include "core/globals.h"
#include "interact/mainwindow_canvas.h"
#include "interact/mouse_canvas.h"
#include "interact/mouse_panel.h"
#include "interact/tools_arrows.h"
#include "interact/tools_reset.h"
#include "interact/tools_wells.h"
#include "render/refresh_autorotate.h"
#include "render/refresh_colors.h"
#include "render/refresh_display_reset.h"
#include "ui/graphics.h"
#include "ui/services.h"

namespace vextal::app {

namespace {

// Slots 0, 1 and 2 pair the labels StaticText4, 5 and 6 with the xrot, yrot and zrot sliders, so
// both arrays of the outcome must keep that order.
void apply_panel(MainWindow& w, const interact::PanelOutcome& p) {
  w.StaticText4().setText(p.labels[0]);
  w.StaticText5().setText(p.labels[1]);
  w.StaticText6().setText(p.labels[2]);
  w.xrot().setValue(p.slider_values[0]);
  w.yrot().setValue(p.slider_values[1]);
  w.zrot().setValue(p.slider_values[2]);
}

// Snapshot of the menu marks for the arrow-mode code. The slots of rotate follow the item numbers
// 1..3, so slot 0 is not filled here.
interact::ArrowMarks arrow_marks(const MainWindow& w) {
  interact::ArrowMarks m;
  m.allow_arrow_keys = w.allow_arrow_keys().Checked();
  for (int64_t i = 1; i <= 3; ++i) m.rotate[i] = w.rotate_using_arrows(i).Checked();
  return m;
}

}  // namespace

bool MainWindowCanvas::imagewellset_MouseDown(int64_t index, int64_t x, int64_t y) {
  (void)x;
  (void)y;
  MainWindow& w = self();
  ui::Canvas& canvas = w.Canvas1();
  core::MainWindowState& s = w.state();
  // Computed before the pan offsets are cleared below, so the well code still sees the old offsets
  // in the state.
  const interact::WellOutcome out = interact::imagewellset_MouseDown(s, index, canvas.Height());
  // Every press brings the molecule back to the middle of the canvas: by the view's pan
  // offsets, so the coordinates and the deck text stay as they are.
  s.image_x_shift = 0;
  s.image_y_shift = 0;
  // The wells are first put back to their plain pictures and repainted, then the chosen one is
  // lit. That leaves a single lit well without having to remember which one was lit before.
  for (int64_t i = 0; i < interact::kWellCount; ++i)
    w.imagewellset(i).setImage(&tool_well_picture(i, false));
  for (int64_t i = 0; i < interact::kWellCount; ++i) w.imagewellset(i).Refresh(true);
  w.imagewellset(out.highlight).setImage(&tool_well_picture(out.highlight, true));
  w.imagewellset(out.highlight).Refresh(true);
  // A zoom acts at once and is not a lasting mode. Its well stays lit during the redraw, then the
  // arrow well is lit and the zoom well goes plain. The highlight must therefore differ from the
  // arrow well here, or the last step would turn the arrow plain again.
  if (out.zoom) {
    w.imagewellset(interact::kArrowWellIndex).Refresh(true);
    w.drawmol_fast();
    w.imagewellset(interact::kArrowWellIndex)
        .setImage(&tool_well_picture(interact::kArrowWellIndex, true));
    w.imagewellset(out.highlight).setImage(&tool_well_picture(out.highlight, false));
  }
  // Drawn after the zoom's drawmol_fast, which could otherwise paint over the text.
  canvas.graphics().DrawString(out.readout, static_cast<double>(out.readout_x),
                               static_cast<double>(out.readout_y));
  return false;
}

void MainWindowCanvas::resetrot_Action() {
  MainWindow& w = self();
  core::MainWindowState& s = w.state();
  // A refusal returns before the sliders, the undo copy or the deck are touched, so the window
  // stays as it was apart from the message.
  const interact::ResetOutcome out = interact::resetrot_Action(globals(), s);
  if (out.refused) {
    ui::MsgBox(out.message);
    return;
  }
  // The sliders are zeroed ahead of the deck load, so that the saved deck has the last word over
  // anything a slider change does to the coordinates.
  if (out.zero_sliders) {
    w.xrot().setValue(0);
    w.yrot().setValue(0);
    w.zrot().setValue(0);
  }
  // The copy must precede load_deck_text, or undo could not bring back the deck that the reset
  // replaces.
  if (out.push_undo) {
    w.save_restore_undo_state(0);
  }
  w.load_deck_text(out.deck_text);
  if (out.cleanup) w.cleanup_input_file(0);
  // The deck just read is what the arrays hold: no slider turn is pending any more.
  m_mouse.deck_behind = false;
  if (out.redraw) w.drawmolfancy();
  // An empty title or message means there is nothing to set or show, so the present window title
  // is kept.
  if (!out.title.empty()) w.setTitle(out.title);
  if (!out.message.empty()) ui::MsgBox(out.message);
}

void MainWindowCanvas::reset_selected_button_Action() {
  MainWindow& w = self();
  // The state is cleared before the redraw; in the other order the picture would still show the
  // old selection.
  interact::reset_selected_button_Action(globals(), w.state());
  w.drawmolfancy();
}

void MainWindowCanvas::rotate_button_Action() {
  MainWindow& w = self();
  apply_panel(w, interact::rotate_button_Action(w.state()));
}

// Unlike the rotate button, this passes the globals and the cylindrical-bonds mark too, but both
// end in apply_panel, which relabels the three sliders and sets their positions for the new mode.
void MainWindowCanvas::select_button_Action() {
  MainWindow& w = self();
  apply_panel(w, interact::select_button_Action(globals(), w.state(),
                                                w.Draw_cylindrical_bonds().Checked()));
}

// Shared body of the three slider handlers. The rotate button's value goes along with the slider
// position because the same sliders serve both mouse modes. The turn works on m_mouse, the object
// that rotation_slider_exit later consults.
void MainWindowCanvas::rotation_slider_ValueChanged(interact::RotationSlider slider) {
  MainWindow& w = self();
  w.before_command();
  ui::Slider& control = slider == interact::RotationSlider::xrot   ? w.xrot()
                        : slider == interact::RotationSlider::yrot ? w.yrot()
                                                                   : w.zrot();
  interact::rotation_slider_changed(globals(), w.state(), m_mouse, slider, control.Value(),
                                    w.rotate_button().Value(), canvas_services());
}

void MainWindowCanvas::xrot_ValueChanged() {
  rotation_slider_ValueChanged(interact::RotationSlider::xrot);
}
void MainWindowCanvas::yrot_ValueChanged() {
  rotation_slider_ValueChanged(interact::RotationSlider::yrot);
}
void MainWindowCanvas::zrot_ValueChanged() {
  rotation_slider_ValueChanged(interact::RotationSlider::zrot);
}

void MainWindowCanvas::rotation_slider_MouseExit() {
  // The deck text is written when the pointer leaves a slider and not on each value change, which
  // spares a full rewrite per step of a drag. A false result means no rewrite is wanted.
  if (interact::rotation_slider_exit(globals(), m_mouse)) rewrite_cartesian_deck();
}

void MainWindowCanvas::xrot_MouseExit() { rotation_slider_MouseExit(); }
void MainWindowCanvas::yrot_MouseExit() { rotation_slider_MouseExit(); }
void MainWindowCanvas::zrot_MouseExit() { rotation_slider_MouseExit(); }

namespace {

// Applies the result of an arrow-mode menu command. The marks are written back as a full set, so
// items that lost their mark are cleared along with the clicked one being set. The deck is
// rewritten before the enabling pass, and the message comes last, when the window already shows
// the new mode.
void apply_arrow_mode(MainWindow& w, const interact::ArrowModeOutcome& out) {
  w.allow_arrow_keys().setChecked(out.marks.allow_arrow_keys);
  for (int64_t i = 1; i <= 3; ++i) w.rotate_using_arrows(i).setChecked(out.marks.rotate[i]);
  if (out.focus_n1) w.n1_input().SetFocus();
  if (out.rewrite_deck) w.rewrite_cartesian_deck();
  if (out.run_enabling_pass) Menu().runEnablingPass();
  if (out.select_mode) {
    // The radio buttons change without their click handlers: the labels and positions follow.
    w.select_button().setValue(true);
    w.rotate_button().setValue(false);
    // The panel outcome is optional, so it may be dereferenced only inside this test.
    apply_panel(w, *out.select_mode);
  }
  if (!out.message.empty()) ui::MsgBox(out.message);
}

}  // namespace

bool MainWindowCanvas::allow_arrow_keys_Action() {
  MainWindow& w = self();
  // Held in a named local so that the text lives until the call below is finished, whether deck
  // keeps a copy or just a view of it.
  const std::string text = w.TextField().Text();
  const interact::DeckTexts deck{text, w.deck_record().synced()};
  apply_arrow_mode(w,
                   interact::allow_arrow_keys_Action(globals(), w.state(), arrow_marks(w),
                                                     w.Draw_cylindrical_bonds().Checked(), deck));
  return false;
}

bool MainWindowCanvas::rotate_using_arrows_Action(int64_t index) {
  MainWindow& w = self();
  // The marks are read before the action runs, so it decides from the menu as it stands and
  // returns the complete new set.
  apply_arrow_mode(w, interact::rotate_using_arrows_Action(w.state(), arrow_marks(w), index));
  return false;
}

bool MainWindowCanvas::gray_scale_Action() {
  MainWindow& w = self();
  // The action updates the state and returns the menu item's new caption. It has to run before
  // drawmolfancy, or the picture would be drawn in the previous colour mode.
  w.gray_scale().setText(render::gray_scale_Action(globals(), w.state()));
  w.drawmolfancy();
  return false;
}

void MainWindowCanvas::set_atom_colors() {
  render::set_atom_colors(globals(), self().state().Qgrayscale);
}

void MainWindowCanvas::reset_display_options() {
  MainWindow& w = self();
  // The globals and window state are reset first; the outcome then says which controls must
  // follow. The two hydrogen items are unchecked together, so the menu does not claim atoms are
  // hidden after the reset.
  const render::DisplayResetOutcome out = render::reset_display_options(globals(), w.state());
  if (out.uncheck_hide_nonpolar_hydrogens) {
    w.hide_nonpolar_hydrogens().setChecked(false);
    w.hide_all_hydrogens().setChecked(false);
  }
  if (out.reset_defaults) w.reset_defaults();
}

bool MainWindowCanvas::rotate_monitored_molecule_Action(int64_t index) {
  MainWindow& w = self();
  render::MonitorRotation checks;
  checks.about_x = w.rotate_monitored_molecule(1).Checked();
  checks.about_y = w.rotate_monitored_molecule(2).Checked();
  checks.maximal_viewing = w.rotate_monitored_molecule(3).Checked();
  // The choice is worked out on a copy of the three marks and written back whole, because choosing
  // one item can clear another.
  checks = render::rotate_monitored_molecule_Action(checks, index);
  w.rotate_monitored_molecule(1).setChecked(checks.about_x);
  w.rotate_monitored_molecule(2).setChecked(checks.about_y);
  w.rotate_monitored_molecule(3).setChecked(checks.maximal_viewing);
  return false;
}

void MainWindowCanvas::auto_rotate(int64_t mode) {
  (void)mode;  // every caller asks for the turn of the checked item
  MainWindow& w = self();
  // The marks are read afresh at each call, so a change in the menu takes effect at the next turn.
  render::MonitorRotation checks;
  checks.about_x = w.rotate_monitored_molecule(1).Checked();
  checks.about_y = w.rotate_monitored_molecule(2).Checked();
  checks.maximal_viewing = w.rotate_monitored_molecule(3).Checked();
  // The redraw is handed over as a callback, which lets the rotation code draw after it has turned
  // the coordinates.
  render::auto_rotate(globals(), w.state(), checks, [&w] { w.drawmolfancy(); });
}

}  // namespace vextal::app
