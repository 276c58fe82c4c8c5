#pragma once
// The main window's following of a Gaussian job: the output command of the Gaussian menu (open
// once, follow a running job or a relaxed scan, take a scan's lowest point, stop, or hand over
// to the direct open), the monitor timer's tick, the immediate reload on a press of the delay
// slider, and the fast-monitoring toggle.
//
// Every read goes through the scratch copy "gvextal.out" in the "Vextal" folder of the data
// folder. Following is one state: the flag Qmonitor_gaussian with the timer armed; a read that
// fails ends it, and a cancelled dialog leaves everything as it was.

#include <cstdint>
#include <string>

#include "ui/files.h"

namespace vextal::app {

class MainWindow;

/// The scratch copy every Gaussian read goes through.
ui::FileRef gaussian_scratch_file();

class MainWindowMonitor {
 public:
  /// Gaussian > the nine output items. 0, 1: read once (1 with the history); 2, 3: follow a
  /// running job (3 with the history); 10: follow a relaxed scan; 11: take the lowest point of a
  /// scan; 4: stop following; 5, 6: the direct open. True when the command ran to its end.
  bool open_gaussian_output_Action(int64_t index);
  /// Gaussian > Use Fast Monitoring: toggles the mark. Answers false.
  bool use_fast_monitoring_Action();
  /// A tick of the monitor: the followed output copied again and read.
  void new_gaussian_timer_Action();
  /// The second timer runs the slider's reload; nothing starts it.
  void gaussian_timer_Action();
  /// While a job is followed, reloads it at once. Never consumes the click: the slider still
  /// takes it.
  bool sym_slider_MouseDown(int64_t x, int64_t y);

  static constexpr const char* kFatalOpenMessage =
      "A fatal error was encountered in open_gaussian_output during the file read process.   If "
      "this error persists, please contact ";

 private:
  MainWindow& self();
  bool stop_following();
  /// The main path once the factor and the file are chosen: resets, the scratch copy, the read
  /// and, for the following indexes, the timer armed.
  bool open_through_scratch_copy(int64_t index, const ui::FileRef& chosen);
  /// The results of the last read dropped before the next one.
  void clear_last_results();
  /// The slider's own role back: label, 400 of 400, SymLevel at its digits.
  void slider_to_digits();
  /// The timer, flag and slider after a read that answered `read_ok`, by the slider label
  /// `label` ("" takes the slider over whatever it shows).
  void after_read(bool read_ok, const std::string& label, int64_t take_over_value);
  /// Text appended to the text area's log, scrolled to line 100 and shown at once.
  void log(const std::string& text);
  /// The press's reload: the followed output read whole, its end-of-text marks dropped, written
  /// as the scratch copy and read.
  void reload_converted();
};

}  // namespace vextal::app
