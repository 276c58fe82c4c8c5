#pragma once
// The main window's following of a running Gaussian job: the monitor timers and the
// multipurpose slider's press while it sets the delay.

#include <cstdint>

namespace vextal::app {

class MainWindowMonitor {
 public:
  /// Never consumes the click: the slider still takes it.
  bool sym_slider_MouseDown(int64_t, int64_t) {
    return false;  // the re-read on a press comes with the job monitoring
  }
  void new_gaussian_timer_Action() {}  // filled in with the job monitoring
  void gaussian_timer_Action() {}      // filled in with the job monitoring
};

}  // namespace vextal::app
