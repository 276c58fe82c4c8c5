#include <QTimer>
#include <algorithm>
#include <limits>

#include "ui/controls_qt.h"
#include "ui/event_loop.h"
#include "ui/timer.h"
#include "ui/window.h"

namespace vextal::ui {

struct Timer::Impl {
  QTimer timer;
  bool in_action = false;
};

Timer::Timer(Window& w, std::string name, int64_t index)
    : Control(w, ControlKind::Timer, std::move(name), index), m_impl(std::make_unique<Impl>()) {
  QObject::connect(&m_impl->timer, &QTimer::timeout, &m_impl->timer, [this] { tick(); });
}

Timer::~Timer() = default;

void Timer::start() {
  if (m_mode == 0) {
    m_impl->timer.stop();
    return;
  }
  m_impl->timer.setSingleShot(m_mode == 1);
  m_impl->timer.start(
      static_cast<int>(std::clamp<int64_t>(m_period, 1, std::numeric_limits<int>::max())));
}

void Timer::tick() {
  if (window().closed()) {
    m_impl->timer.stop();
    return;
  }
  if (m_impl->in_action || detail::in_yield_pass()) {
    // Not now: a single shot is owed and comes on the next full pass of the event loop; a
    // repeating timer simply waits for its next period.
    if (m_mode == 1) m_impl->timer.start(1);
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
  if (m_impl->timer.isActive()) start();
}

void Timer::Reset() {
  if (m_impl->timer.isActive()) start();
}

void Timer::applyLayout(const LayoutRecord& r) {
  Control::applyLayout(r);
  m_period = r.getInt("Period", m_period);
  const int64_t mode = r.getInt("Mode", m_mode);
  if (mode >= 0 && mode <= 2) m_mode = mode;
  start();
}

}  // namespace vextal::ui
