#pragma once
// Timers: controls without a widget that run their Action on the event loop. A timer belongs to
// its window and stops when the window closes.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/control.h"

namespace vextal::ui {

namespace detail {
void set_manual_timers(bool on);
void advance_timers(int64_t ms);
}  // namespace detail

/// Layout keys Mode and Period. Ticks run through the dispatch guard, never inside a
/// yield_point() pass, and never inside the timer's own Action (a tick that comes while the
/// Action runs, say in a do_events() it calls, is left out).
class Timer : public Control {
 public:
  Timer(Window& w, std::string name, int64_t index);
  ~Timer() override;

  /// 0 off, 1 fires once and turns itself off (Mode reads 0 while that Action runs), 2 fires
  /// every Period until set off. Setting the mode it has changes nothing; a value outside 0..2
  /// is ignored. Setting 0 inside the Action means no further tick.
  int64_t Mode() const { return m_mode; }
  void setMode(int64_t mode);
  /// Milliseconds, read back as set. A running timer starts counting the new period afresh.
  /// Periods below 1 ms run as 1 ms.
  int64_t Period() const { return m_period; }
  void setPeriod(int64_t ms);
  /// Starts counting the period afresh (a timer that is off stays off).
  void Reset();

  void onAction(std::function<void()> f) { m_action = std::move(f); }

  void applyLayout(const LayoutRecord& record) override;

  struct Impl;

 private:
  friend struct Impl;
  friend void detail::set_manual_timers(bool);
  friend void detail::advance_timers(int64_t);
  void start();
  bool running() const;
  void tick();
  std::unique_ptr<Impl> m_impl;
  int64_t m_mode = 0;
  int64_t m_period = 1000;
  std::function<void()> m_action;
};

namespace detail {
/// Timer objects in existence (a closed window's go when it is destroyed).
std::size_t live_timer_count();
/// For tests: while on, timers count time on a clock that only advance_timers() moves, so no
/// test waits for a tick. advance_timers(ms) runs every tick that falls due within the next ms
/// milliseconds, in the order they fall due (a nested call from inside an Action goes on from
/// there).
void set_manual_timers(bool on);
void advance_timers(int64_t ms);
}  // namespace detail

}  // namespace vextal::ui
