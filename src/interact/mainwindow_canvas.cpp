/*
 * Connects the mouse and key events of the main canvas to the gesture functions in the interact
 * namespace. A mouse handler copies the control values it needs into a plain input struct and
 * passes it on with the globals and the window state. Press, drag and release also share m_mouse,
 * which carries a gesture from one to the next, and return a CanvasOutcome that
 * apply_canvas_outcome carries out on the widgets. Hover works through callbacks instead, and
 * leaving the canvas has a smaller outcome of its own.
 */
#include "interact/mainwindow_canvas.h"

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "core/globals.h"
#include "interact/hover_handler.h"
#include "interact/mouse_canvas.h"
#include "interact/mouse_drag.h"
#include "interact/mouse_exit.h"
#include "interact/mouse_levels.h"
#include "interact/mouse_press.h"
#include "interact/mouse_release.h"
#include "protein/fragment_analysis.h"
#include "protein/ribbon_model.h"
#include "ui/event_loop.h"
#include "ui/services.h"

namespace vextal::app {

namespace {

// The zrot case breaks out to the final return, so a slider comes back on each path, even for a
// value outside the enumerators.
ui::Slider& slider_of(MainWindow& w, interact::RotationSlider s) {
  switch (s) {
    case interact::RotationSlider::xrot:
      return w.xrot();
    case interact::RotationSlider::yrot:
      return w.yrot();
    case interact::RotationSlider::zrot:
      break;
  }
  return w.zrot();
}

}  // namespace

// The cast is valid only while the object really is a MainWindow, so this class must not be
// instantiated on its own.
MainWindow& MainWindowCanvas::self() { return static_cast<MainWindow&>(*this); }

// Bundles the window operations a gesture may call while it runs, as opposed to the outcome
// applied afterwards. The lambdas refer to the window without owning it, so a stored copy of the
// bundle must not outlive the window.
interact::CanvasServices MainWindowCanvas::canvas_services() {
  MainWindow& w = self();
  interact::CanvasServices s;
  s.drawmolfancy = [&w] { w.drawmolfancy(); };
  s.drawmol_fast = [&w] { w.drawmol_fast(); };
  s.drawmol_creation = [&w] { w.drawmol_creation(); };
  s.draw_splash = [&w] { w.draw_splash_picture(); };
  s.zero_slider = [&w](interact::RotationSlider r) { slider_of(w, r).setValue(0); };
  s.create_atom = [&w] { w.create_atom(); };
  s.move_the_atom = [&w](int64_t x, int64_t y) { w.move_the_atom(x, y); };
  s.move_many_atoms = [&w](int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
    w.move_many_atoms(x0, y0, x1, y1);
  };
  s.set_dihedral = [&w] { w.set_dihedral(); };
  s.drawribbons = [&w](int64_t mode) { w.drawribbons(mode); };
  s.rotate_ribbons = [](double ax, double ay, double az) {
    protein::rotate_ribbons(globals(), ax, ay, az);
  };
  s.drawresidue = [&w] { w.drawresidue(); };
  return s;
}

// Carries out what a gesture asked for. The blocks are independent requests, and a field left
// empty or false skips its block, but their order counts: the undo copy comes before the deck and
// selection changes, the deck rewrite after them, and the focus last.
void MainWindowCanvas::apply_canvas_outcome(const interact::CanvasOutcome& out) {
  MainWindow& w = self();
  core::MainWindowState& s = w.state();
  if (out.charts) w.set_help_chart_marks(*out.charts);
  if (out.end_renumber_mode) {
    w.renumber_n1_via_mouse().setChecked(false);
    w.renumber_n1_via_mouse().setText(std::string(interact::kRenumberCaption));
  }
  if (!out.message.empty()) ui::MsgBox(out.message);
  if (out.run_enabling_pass) Menu().runEnablingPass();
  if (out.restore_panel) {
    w.creation_canvas().setVisible(false);
    w.switch_to_create().setText(std::string(interact::kSwitchToCreateCaption));
    w.StaticText10().setText(std::string(interact::kProgramCaption));
    w.hof().setLeft(interact::kHofPlace[0]);
    w.hof().setTop(interact::kHofPlace[1]);
    w.hof().setWidth(interact::kHofPlace[2]);
    w.hof().setHeight(interact::kHofPlace[3]);
    w.hof().setVisible(true);
    w.showsplash(1);
  }
  // Qbelay makes this a one-time restore: once it is cleared, a later outcome with slider_restore
  // set does nothing here. The maximum is set before the value so that the value meets its own
  // range and not the previous one. The flag drops last, so code run by setValue still sees it
  // true.
  if (out.slider_restore && s.Qbelay) {
    w.StaticText3().setText(out.slider_restore->label);
    w.sym_slider().setMaximum(out.slider_restore->maximum);
    w.SymLevel().setText(out.slider_restore->box_text);
    w.sym_slider().setValue(out.slider_restore->value);
    s.Qbelay = false;
  }
  // Saved before the blocks below alter the deck, the selection or the numbering; moved further
  // down, the copy would already contain the change it is meant to undo.
  if (out.push_undo) {
    w.save_restore_undo_state(0);
  }
  // The text has to be in place before cleanup_input_file runs, and a cleanup request without deck
  // text is ignored.
  if (out.deck_text) {
    w.put_deck_text(*out.deck_text);
    w.TextField().Refresh(true);
    if (out.cleanup_deck) w.cleanup_input_file(0);
  }
  if (out.pick) {
    w.apply_selection_outcome(*out.pick);
    // The pick itself is applied first; the handoff then passes the same atom to the wider
    // fragment or pi-system selection.
    if (out.pick->handoff == interact::PickHandoff::fragment) w.selectfragment(out.pick->atom);
    if (out.pick->handoff == interact::PickHandoff::pi_system)
      w.select_contig_pi_system(out.pick->atom);
  }
  if (out.area) w.apply_selection_outcome(*out.area);
  if (out.renumber) {
    w.apply_selection_outcome(*out.renumber);
    if (out.renumber->n1_field) w.n1_input().setText(*out.renumber->n1_field);
  }
  // Placed after the renumbering so that the deck is written from the arrays as the earlier blocks
  // left them.
  if (out.rewrite_deck) rewrite_cartesian_deck();
  // Set at the end so that a message box or deck update above cannot take the focus away again.
  switch (out.focus) {
    case interact::CanvasFocus::unchanged:
      break;
    case interact::CanvasFocus::canvas:
      w.Canvas1().SetFocus();
      break;
    case interact::CanvasFocus::n1_input:
      w.n1_input().SetFocus();
      break;
  }
}

void MainWindowCanvas::rewrite_cartesian_deck() { self().write_cartesian_deck(); }

bool MainWindowCanvas::Canvas1_MouseDown(int64_t x, int64_t y) {
  MainWindow& w = self();
  // Runs before the controls are read, so the press input reflects whatever state it leaves.
  w.before_command();
  interact::PressInput in;
  in.x = x;
  in.y = y;
  in.charts = w.help_chart_marks();
  in.renumber_by_mouse = w.renumber_n1_via_mouse().Checked();
  const interact::CanvasOutcome out =
      interact::Canvas1_MouseDown(globals(), w.state(), m_mouse, in, canvas_services());
  apply_canvas_outcome(out);
  return out.accepted;
}

void MainWindowCanvas::Canvas1_MouseDrag(int64_t x, int64_t y) {
  MainWindow& w = self();
  interact::DragInput in;
  in.x = x;
  in.y = y;
  in.rotate_button = w.rotate_button().Value();
  apply_canvas_outcome(
      interact::Canvas1_MouseDrag(globals(), w.state(), m_mouse, in, canvas_services()));
}

void MainWindowCanvas::Canvas1_MouseUp(int64_t x, int64_t y) {
  MainWindow& w = self();
  interact::ReleaseInput in;
  in.x = x;
  in.y = y;
  in.pi_system_mode = w.select_contiguous_pi_system().Checked();
  in.high_resolution = w.high_resolution().Checked();
  in.renumber_by_mouse = w.renumber_n1_via_mouse().Checked();
  in.gaussian_mode = w.gaussian_mode().Checked();
  in.n1_text = w.n1_input().Text();
  // The stored atom positions are in the pixels of the last drawing, so its scale must go along
  // with the pointer position, which is in canvas pixels.
  in.frame_scale = w.state().last_frame_scale;
  apply_canvas_outcome(
      interact::Canvas1_MouseUp(globals(), w.state(), m_mouse, in, canvas_services()));
}

void MainWindowCanvas::Canvas1_MouseMove(int64_t x, int64_t y) {
  MainWindow& w = self();
  interact::HoverInput in;
  in.x = x;
  in.y = y;
  in.help_picture_shown = w.help_chart_marks().any();
  in.renumber_by_mouse = w.renumber_n1_via_mouse().Checked();
  in.show_contours = w.Show_Contours().Checked();
  in.n1_text = w.n1_input().Text();
  in.frame_scale = w.state().last_frame_scale;
  interact::HoverServices services;
  // The hover's drawmolfancy slot is bound to draw_hover_frame, not to MainWindow::drawmolfancy as
  // in canvas_services. Swapping the two would change what each hover redraw runs.
  services.drawmolfancy = [&w] { w.draw_hover_frame(); };
  services.draw_splash = [&w] { w.draw_splash_picture(); };
  // The analysis works on the same window state that is passed to Canvas1_MouseMove, which is how
  // its results reach the read-out lines.
  services.analyze_fragment = [&w](int64_t atom) {
    protein::analyze_fragment(globals(), w.state(), atom);
  };
  interact::Canvas1_MouseMove(globals(), w.state(), in, services);
}

void MainWindowCanvas::Canvas1_MouseExit() {
  MainWindow& w = self();
  interact::ExitInput in;
  in.charts = w.help_chart_marks();
  in.display_protein_mode_analysis = w.display_protein_mode_analysis().Checked();
  in.stepped_resolution_contours = w.stepped_resolution_contours().Checked();
  in.canvas_width = w.Canvas1().Width();
  render::DisplayServices display;
  display.drawlevels = [&w] { (void)w.drawlevels(); };
  // The protein-mode chart in place of the ribbons.
  display.protein_mode_analysis = [&w] { w.protein_mode_analysis(); };
  display.select_ribbons = [&w] { w.select_ribbons(); };
  display.drawribbons = [&w](int64_t mode) { w.drawribbons(mode); };
  const interact::ExitOutcome out = interact::Canvas1_MouseExit(globals(), w.state(), in, display);
  // A help chart replaces the rest of the exit work: its marks are stored before it is drawn, and
  // the return leaves Timer1 as it was.
  if (out.chart != render::HelpChart::none) {
    w.set_help_chart_marks(out.charts);
    w.draw_help_chart(out.chart);
    return;
  }
  switch (out.timer1) {
    case interact::Timer1Mode::unchanged:
      break;
    case interact::Timer1Mode::single:
      w.Timer1().setMode(1);
      break;
    case interact::Timer1Mode::multiple:
      w.Timer1().setMode(2);
      break;
  }
}

bool MainWindowCanvas::Canvas1_KeyDown(const std::string& key) {
  (void)key;  // the poll reads the arrows held, not the key's text
  self().poll_level_arrows();
  return false;
}

}  // namespace vextal::app
