/*
 * Runs the centring, alignment and rotation commands and the coordinate self-test. For the
 * commands the core computes a CommandOutcome and carry_out applies it, so undo copy, message,
 * deck and redraw follow one course. A turn also redraws while it is under way, through a callback
 * given to the core. The self-test borrows the window's labels, result fields and text area for
 * its progress and resets them at the end.
 */
#include "app/mainwindow_orient.h"

#include <string>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "base/convert.h"
#include "base/platform.h"
#include "core/deck_cartesian_write.h"
#include "core/geometry_internal.h"
#include "core/geometry_zmatrix.h"
#include "core/globals.h"
#include "core/orient_commands.h"
#include "core/selftest.h"

namespace vextal::app {

MainWindow& MainWindowOrient::self() { return static_cast<MainWindow&>(*this); }

bool MainWindowOrient::COM_coordinates_Action() {
  self().carry_out(core::COM_coordinates(globals()));
  return false;
}

// All three fields are passed as typed, n3 even for the axis alignments; reading them as atom
// numbers is left to the core.
static void align(MainWindow& w, core::Alignment which) {
  w.carry_out(core::align_molecule(globals(), w.state(), which, w.n1_input().Text(),
                                   w.n2_input().Text(), w.n3_input().Text()));
}

bool MainWindowOrient::n1n2n3_XY_plane_Action() {
  align(self(), core::Alignment::XYPlane);
  return false;
}
bool MainWindowOrient::n1n2_Xaxis_Action() {
  align(self(), core::Alignment::XAxis);
  return false;
}
bool MainWindowOrient::n1n2_Yaxis_Action() {
  align(self(), core::Alignment::YAxis);
  return false;
}
bool MainWindowOrient::n1n2_Zaxis_Action() {
  align(self(), core::Alignment::ZAxis);
  return false;
}

static void turn(MainWindow& w, core::FixedTurn which) {
  // Contours would be recomputed for every step of a turn off the view axis.
  if (!core::fixed_turn_axes(which).about_z) w.Show_Contours().setChecked(false);
  // The callback runs while fixed_turn is still working: it draws the step, has the window updated
  // at once, and then yields before the next one.
  const core::CommandOutcome o = core::fixed_turn(globals(), w.state(), which, [&w] {
    w.drawmolfancy();
    w.UpdateNow();
    base::platform().yield_point();
  });
  // The outcome is applied once, after the last step, and not for each frame.
  w.carry_out(o);
}

bool MainWindowOrient::Rotate_90_CW_Action() {
  turn(self(), core::FixedTurn::Rotate_90_CW);
  return false;
}
bool MainWindowOrient::Rotate_90_CCW_Action() {
  turn(self(), core::FixedTurn::Rotate_90_CCW);
  return false;
}
bool MainWindowOrient::Rotate_180_Action() {
  turn(self(), core::FixedTurn::Rotate_180);
  return false;
}
bool MainWindowOrient::Rotate_X_axis_90_Action() {
  turn(self(), core::FixedTurn::Rotate_X_axis_90);
  return false;
}
bool MainWindowOrient::Rotate_X_axis_m90_Action() {
  turn(self(), core::FixedTurn::Rotate_X_axis_m90);
  return false;
}
bool MainWindowOrient::Rotate_X_axis_180_Action() {
  turn(self(), core::FixedTurn::Rotate_X_axis_180);
  return false;
}
bool MainWindowOrient::Rotate_Y_axis_90_Action() {
  turn(self(), core::FixedTurn::Rotate_Y_axis_90);
  return false;
}
bool MainWindowOrient::Rotate_Y_axis_m90_Action() {
  turn(self(), core::FixedTurn::Rotate_Y_axis_m90);
  return false;
}
bool MainWindowOrient::Rotate_Y_axis_180_Action() {
  turn(self(), core::FixedTurn::Rotate_Y_axis_180);
  return false;
}

bool MainWindowOrient::run_coordinate_test_Action() {
  // A default-built SelfTestHooks is made only to read its trial limit, so the menu command
  // follows the core's default.
  coordinate_test_run(core::SelfTestHooks{}.max_trials);
  return false;
}

void MainWindowOrient::coordinate_test_run(int64_t max_trials) {
  MainWindow& w = self();
  // The trial decks and the ratio table overwrite the text area, so the user's text is held here
  // until the run is over.
  const std::string user_text = w.TextField().Text();
  w.statictexthof().setText("RMS Ave Error");
  w.StaticText9().setText("Trial #");
  w.StaticText8().setText("Bads");
  w.Cycle().setText("0");

  core::SelfTestHooks hooks;
  hooks.max_trials = max_trials;
  // The test passes in the Globals to convert, and the call's return value is not used.
  hooks.internal_to_xyz = [](core::Globals& g) { (void)core::internal_to_xyz(g, true); };
  // Under the captions set above, the Gradient field shows the trial number, Cycle the count of
  // bad trials and hof the RMS error.
  hooks.progress = [&w](const core::SelfTestProgress& p) {
    w.Gradient().setText(base::str(p.trial));
    w.Cycle().setText(base::str(p.bads));
    w.hof().setText(p.rms_text);
    w.hof().Refresh(true);
  };
  // The trial molecules are shown in the text area only: the canvas keeps the user's molecule,
  // which the test never touches.
  hooks.show_molecule = [&w](const core::Globals& trial, int64_t) {
    w.TextField().setText(core::cartesian_deck_text(trial));
    w.TextField().Refresh(true);
    w.UpdateNow();
  };
  // The options are gathered once, before the first trial, from the window's state, the check mark
  // and the n1 and n2 fields.
  const core::ZmatOptions options = core::ZmatOptions::from_window(
      w.state(), w.internals_by_123ref().Checked(), w.n1_input().Text(), w.n2_input().Text());
  const core::SelfTestResult r = core::run_coordinate_test(globals(), w.state(), options, hooks);

  if (!r.ratio_table.empty()) {
    // The ratios are readable while the failure message is open.
    w.TextField().setText(r.ratio_table);
    w.TextField().Refresh(true);
  }
  if (!r.failure_message.empty()) base::msgbox(r.failure_message);
  // The user's deck returns once the failure message is closed, and before the end message opens.
  w.TextField().setText(user_text);
  base::msgbox(r.end_message);
  // The borrowed labels get their usual wording back. The fields are emptied rather than restored,
  // because their earlier values were not kept.
  w.statictexthof().setText("HOF (kcal/mol)");
  w.StaticText9().setText("Gradient");
  w.StaticText8().setText("Cycle");
  w.hof().setText("");
  w.Gradient().setText("");
  w.Cycle().setText("");
  w.drawmolfancy();
}

}  // namespace vextal::app
