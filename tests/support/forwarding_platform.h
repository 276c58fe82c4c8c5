#pragma once
// A platform that forwards every service to the one installed before it, and installs itself
// for its lifetime, so that a test overrides only what it scripts (a held key, the mouse
// button, a failing yield).

#include <string>

#include "base/platform.h"

namespace vextal::test {

class ForwardingPlatform : public base::Platform {
 public:
  ForwardingPlatform() : m_inner(base::platform()) { base::set_platform(this); }
  ~ForwardingPlatform() override { base::set_platform(&m_inner); }
  ForwardingPlatform(const ForwardingPlatform&) = delete;
  ForwardingPlatform& operator=(const ForwardingPlatform&) = delete;

  void msgbox(const std::string& text) override { m_inner.msgbox(text); }
  void do_events() override { m_inner.do_events(); }
  void yield_point() override { m_inner.yield_point(); }
  bool esc_pressed() override { return m_inner.esc_pressed(); }
  void clear_escape() override { m_inner.clear_escape(); }
  bool mouse_down() override { return m_inner.mouse_down(); }
  bool key_held(int code) override { return m_inner.key_held(code); }
  bool shift_held() override { return m_inner.shift_held(); }
  bool option_held() override { return m_inner.option_held(); }
  bool control_held() override { return m_inner.control_held(); }
  double microseconds() override { return m_inner.microseconds(); }
  double random01() override { return m_inner.random01(); }
  void beep() override { m_inner.beep(); }
  std::string now_sql() override { return m_inner.now_sql(); }

 protected:
  base::Platform& inner() const { return m_inner; }

 private:
  base::Platform& m_inner;
};

}  // namespace vextal::test
