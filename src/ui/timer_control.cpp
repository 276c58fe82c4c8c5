#include <QTimer>
#include <algorithm>
#include <limits>
#include <vector>

#include "ui/controls_qt.h"
#include "ui/event_loop.h"
#include "ui/timer.h"
#include "ui/window.h"

namespace vextal::ui {

struct Timer::Impl {
  QTimer timer;
  bool in_action = false;
  // On the hand-moved clock: whether the timer runs, and when it next ticks.
  bool armed = false;
  int64_t due_ms = 0;
};

namespace {

struct ManualClock {
  bool on = false;
  int64_t now_ms = 0;
};

ManualClock& manual() {
  static ManualClock c;
  return c;
}

std::vector<Timer*>& live_timers() {
  static std::vector<Timer*> list;
  return list;
}

}  // namespace

Timer::Timer(Window& w, std::string name, int64_t index)
    : Control(w, ControlKind::Timer, std::move(name), index), m_impl(std::make_unique<Impl>()) {
  QObject::connect(&m_impl->timer, &QTimer::timeout, &m_impl->timer, [this] { tick(); });
  live_timers().push_back(this);
}

Timer::~Timer() { std::erase(live_timers(), this); }

void Timer::start() {
  m_impl->armed = false;
  if (m_mode == 0) {
    m_impl->timer.stop();
    return;
  }
  const int64_t period = std::clamp<int64_t>(m_period, 1, std::numeric_limits<int>::max());
  if (manual().on) {
    m_impl->timer.stop();
    m_impl->armed = true;
    m_impl->due_ms = manual().now_ms + period;
    return;
  }
  m_impl->timer.setSingleShot(m_mode == 1);
  m_impl->timer.start(static_cast<int>(period));
}

bool Timer::running() const { return m_impl->armed || m_impl->timer.isActive(); }

void Timer::tick() {
  if (window().closed()) {
    m_impl->timer.stop();
    m_impl->armed = false;
    return;
  }
  if (m_impl->in_action || detail::in_yield_pass()) {
    // Not now: a single shot is owed and comes on the next full pass of the event loop; a
    // repeating timer simply waits for its next period.
    if (m_mode == 1) {
      if (manual().on) {
        m_impl->armed = true;
        m_impl->due_ms = manual().now_ms + 1;
      } else {
        m_impl->timer.start(1);
      }
    }
    return;
  }
  if (m_mode == 1) m_mode = 0;
  m_impl->in_action = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{m_impl->in_action};
  raise_user(*this, "Action", m_action);
}

void Timer::setMode(int64_t mode) {
  if (mode < 0 || mode > 2 || mode == m_mode) return;
  m_mode = mode;
  start();
}

void Timer::setPeriod(int64_t ms) {
  if (ms == m_period) return;
  m_period = ms;
  if (running()) start();
}

void Timer::Reset() {
  if (running()) start();
}

void Timer::applyLayout(const LayoutRecord& r) {
  Control::applyLayout(r);
  m_period = r.getInt("Period", m_period);
  const int64_t mode = r.getInt("Mode", m_mode);
  if (mode >= 0 && mode <= 2) m_mode = mode;
  start();
}

std::size_t detail::live_timer_count() { return live_timers().size(); }

void detail::set_manual_timers(bool on) {
  ManualClock& c = manual();
  if (c.on == on) return;
  c.on = on;
  // Every running timer moves to the other clock with its full period ahead.
  for (Timer* t : live_timers()) {
    if (t->running()) t->start();
  }
}

void detail::advance_timers(int64_t ms) {
  ManualClock& c = manual();
  if (!c.on) return;
  const int64_t until = c.now_ms + std::max<int64_t>(ms, 0);
  for (;;) {
    // The next tick due, the earliest made first among equals.
    Timer* next = nullptr;
    for (Timer* t : live_timers()) {
      const Timer::Impl& d = *t->m_impl;
      if (d.armed && d.due_ms <= until && (!next || d.due_ms < next->m_impl->due_ms)) next = t;
    }
    if (!next) break;
    Timer::Impl& d = *next->m_impl;
    c.now_ms = std::max(c.now_ms, d.due_ms);
    // A repeating timer counts its next period from this tick; what the Action sets wins.
    if (next->m_mode == 2)
      d.due_ms += std::clamp<int64_t>(next->m_period, 1, std::numeric_limits<int>::max());
    else
      d.armed = false;
    next->tick();
  }
  c.now_ms = std::max(c.now_ms, until);
}

}  // namespace vextal::ui
