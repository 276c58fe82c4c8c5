#pragma once
// Scripted answers for the ui layer's modal services, so no GUI test ever blocks.
//
// After install_ui_scripts() every message box (ui::MsgBox, and base::msgbox whichever platform
// is installed) and every beep is recorded instead of shown, and every dialog takes its answer from
// the ui::script_* queues; a dialog with no answer fails the running test. A window shown modally
// runs the next action of ui::script_modal instead of waiting for a user. Each test starts with
// the recorders and scripts in place (also after a test that showed real dialogs), no messages, no
// beeps and no answers; answers a test scripted but did not use fail it.

#include <string>
#include <vector>

namespace vextal::test {

/// Installs the recorders and scripted dialogs for the whole test binary.
void install_ui_scripts();

/// Message-box texts shown since the test began (or since clear_messages()), in order.
const std::vector<std::string>& messages();
void clear_messages();
/// Beeps since the test began (or since clear_beeps()).
int beeps();
void clear_beeps();

/// While one exists, a dialog with no scripted answer only throws ui::UnscriptedDialog, for tests
/// of that refusal itself.
class AllowUnscriptedDialogs {
 public:
  AllowUnscriptedDialogs();
  ~AllowUnscriptedDialogs();
  AllowUnscriptedDialogs(const AllowUnscriptedDialogs&) = delete;
  AllowUnscriptedDialogs& operator=(const AllowUnscriptedDialogs&) = delete;
};

/// While one exists, dialogs and modal windows are real (scripting off), for tests of the modal
/// loop itself; such a test ends every showing on its own, with a timer.
class RealDialogs {
 public:
  RealDialogs();
  ~RealDialogs();
  RealDialogs(const RealDialogs&) = delete;
  RealDialogs& operator=(const RealDialogs&) = delete;
};

}  // namespace vextal::test
