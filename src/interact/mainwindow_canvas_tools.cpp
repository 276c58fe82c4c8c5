// The canvas part's share of the atom-number box and the multipurpose slider: the arrow keys of
// n1 (turning the molecule or moving the selected atoms) and the slider's roles.

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "base/color.h"
#include "core/globals.h"
#include "interact/mainwindow_canvas.h"
#include "interact/tools_arrows.h"
#include "interact/tools_modes.h"
#include "interact/tools_slider.h"
#include "ui/event_loop.h"
#include "ui/graphics.h"
#include "ui/services.h"

namespace vextal::app {

namespace {

/// The read-out of a vibrational mode, straight onto the canvas over two white bands.
void draw_mode_readout(MainWindow& w, const interact::ModeReadout& r) {
  ui::Graphics& g = w.Canvas1().graphics();
  const double width = static_cast<double>(r.band_width);
  const double height = static_cast<double>(r.canvas_height);
  // The bands are cleared before the text so that the digits of an earlier read-out do not show
  // through. The lower band starts 40 above the bottom edge and is 60 tall, so it runs past the
  // edge: on a canvas 500 high it covers 460 to 520, with line2 placed at 480.
  g.ClearRect(0, 0, width, 40);
  g.ClearRect(0, height - 40, width, 60);
  g.setTextFont("Courier");
  g.setTextSize(static_cast<float>(r.text_size));
  g.setForeColor(base::rgb(60, 0, 0));
  g.DrawString(r.line1, 5, 20);
  g.DrawString(r.line2, 5, height - 20);
}

}  // namespace

// Copies keys, menu marks and deck text into plain structs, lets interact::n1_input_KeyDown
// decide, and applies its outcome whether or not the key was handled. The answer goes back to the
// field through n1_input_KeyDown.
bool MainWindowCanvas::n1_arrow_keys(const std::string& key) {
  MainWindow& w = self();
  interact::ArrowKeys keys;
  // The key pressed gives the direction; the modifiers are read as they are held now.
  const char c = key.size() == 1 ? key[0] : '\0';
  // Since c holds one value, at most one direction is set. An empty or longer key string left c at
  // 0, which matches none of the four codes.
  keys.left = c == 28;
  keys.right = c == 29;
  keys.up = c == 30;
  keys.down = c == 31;
  keys.shift = ui::shift_held();
  keys.option = ui::option_held();
  keys.control = ui::control_held();
  interact::ArrowMarks marks;
  marks.allow_arrow_keys = w.allow_arrow_keys().Checked();
  for (int64_t i = 1; i <= 3; ++i) marks.rotate[i] = w.rotate_using_arrows(i).Checked();
  const std::string text = w.TextField().Text();
  const interact::ArrowKeyOutcome out = interact::n1_input_KeyDown(
      globals(), w.state(), keys, marks, {text, w.deck_record().synced()});
  w.apply_selection_outcome(out);
  return out.handled;
}

// Takes one snapshot of the slider, marks, deck and canvas size, then acts on the answer. An
// optional field left empty means its control stays as it is.
void MainWindowCanvas::multipurpose_slider_changed() {
  MainWindow& w = self();
  core::MainWindowState& s = w.state();
  ui::Slider& slider = w.sym_slider();
  const std::string text = w.TextField().Text();
  interact::SliderInput in;
  in.value = slider.Value();
  in.minimum = slider.Minimum();
  in.maximum = slider.Maximum();
  in.gaussian_mode = w.gaussian_mode().Checked();
  in.show_contours = w.Show_Contours().Checked();
  in.deck = {text, w.deck_record().synced()};
  in.canvas_width = w.Canvas1().Width();
  in.canvas_height = w.Canvas1().Height();
  const interact::SliderRoleOutcome out =
      interact::sym_slider_ValueChanged(globals(), s, m_tools, in);
  if (out.restore || out.minimum || out.maximum) {
    // Putting the slider back raises its change handler again: Qbelay keeps that one idle.
    s.Qbelay = true;
    if (out.restore) {
      w.StaticText3().setText(out.restore->label);
      // The maximum goes in before the value, so a value beyond the present range is valid by the
      // time it is set: with the maximum now 10, restoring 50 and then 30 works in this order.
      slider.setMaximum(out.restore->maximum);
      w.SymLevel().setText(out.restore->box_text);
      slider.setValue(out.restore->value);
    }
    // These limits follow the restore, so an explicit maximum replaces the restored one. The label
    // and box text below win over restored texts in the same way.
    if (out.minimum) slider.setMinimum(*out.minimum);
    if (out.maximum) slider.setMaximum(*out.maximum);
    s.Qbelay = false;
  }
  if (out.label) w.StaticText3().setText(*out.label);
  if (out.box_text) w.SymLevel().setText(*out.box_text);
  if (out.statictext8) w.StaticText8().setText(*out.statictext8);
  if (out.cycle_text) w.Cycle().setText(*out.cycle_text);
  if (out.timer_period) w.new_gaussian_timer().setPeriod(*out.timer_period);
  if (!out.message.empty()) ui::MsgBox(out.message);
  // Ready-made deck text takes precedence; the Cartesian rewrite runs only when none was supplied,
  // so the deck is written at most once.
  if (out.deck_text)
    w.put_deck_text(*out.deck_text);
  else if (out.rewrite_deck)
    rewrite_cartesian_deck();
  // Any redraw request other than none and drawmol_creation ends in drawmolfancy.
  if (out.redraw == interact::SliderRedraw::drawmol_creation) {
    w.drawmol_creation();
  } else if (out.redraw != interact::SliderRedraw::none) {
    w.drawmolfancy();
  }
  // Comes after either redraw, so the bands and text lie on top of the new picture.
  if (out.readout) draw_mode_readout(w, *out.readout);
}

// A message is shown even when the step itself is not. Without a shown step the label, the box and
// the canvas are left alone.
void MainWindowCanvas::multipurpose_slider_exit() {
  MainWindow& w = self();
  const interact::ModeStep step = interact::sym_slider_MouseExit(
      globals(), w.state(), w.sym_slider().Value(), w.sym_slider().Maximum(), w.Canvas1().Height());
  if (!step.message.empty()) ui::MsgBox(step.message);
  if (!step.shown) return;
  w.StaticText3().setText(step.label);
  w.SymLevel().setText(step.box_text);
  draw_mode_readout(w, step.readout);
  if (step.redraw) w.drawmolfancy();
}

}  // namespace vextal::app
