/*
 * Routes the services of the free functions through one process-wide pointer and falls back to a
 * shared recorder while that pointer is null. Only the address is held, so an installed object
 * must outlive its use or be replaced first.
 */
#include "base/platform.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <random>

#include "base/exceptions.h"

namespace vextal::base {

namespace {
Platform* g_platform = nullptr;
}

bool RecordingPlatform::key_held(int code) {
  return std::find(keys.begin(), keys.end(), code) != keys.end();
}

double RecordingPlatform::microseconds() {
  // A steady clock never steps back when the wall clock is set, so differences between two
  // readings stay meaningful.
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<double>(std::chrono::duration_cast<std::chrono::microseconds>(since).count());
}

double RecordingPlatform::random01() {
  static std::mt19937_64 engine{std::random_device{}()};
  return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

std::string RecordingPlatform::now_sql() {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
  return buf;
}

RecordingPlatform& default_platform() {
  // Built at the first call.
  static RecordingPlatform recorder;
  return recorder;
}

Platform& platform() { return g_platform ? *g_platform : default_platform(); }

void set_platform(Platform* p) { g_platform = p; }

void report_exception_in(const std::string& method) {
  platform().msgbox("Exception in method " + method);
}

}  // namespace vextal::base
