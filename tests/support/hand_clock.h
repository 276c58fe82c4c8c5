#pragma once
// The ui layer's pacing clock (the yield interval, the canvas's repaint interval) moved by hand.

#include <chrono>

#include "ui/event_loop.h"

namespace vextal::test {

/// Installed while it lives, so no test waits for an interval to pass.
class HandClock {
 public:
  HandClock() {
    ui::detail::set_pacing_clock([this] { return m_now; });
  }
  ~HandClock() { ui::detail::set_pacing_clock({}); }
  HandClock(const HandClock&) = delete;
  HandClock& operator=(const HandClock&) = delete;
  void advance(int ms) { m_now += std::chrono::milliseconds(ms); }
  /// Past the yield interval: the next yield_point() runs a pass.
  void pass_yield_interval() { advance(25); }

 private:
  std::chrono::steady_clock::time_point m_now = std::chrono::steady_clock::now();
};

}  // namespace vextal::test
