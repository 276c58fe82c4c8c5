#include "ui/dispatch.h"

#include <cstdio>
#include <exception>
#include <string>

#include "ui/services.h"

namespace vextal::ui {

namespace {

void report(const char* where, const char* what) {
  const std::string text = std::string("Exception in ") + (where ? where : "?") + ": " + what;
  try {
    MsgBox(text);
  } catch (...) {
    // The box itself failed (no GUI, or its own handler threw): the message must not be lost.
    std::fprintf(stderr, "%s\n", text.c_str());
  }
}

}  // namespace

void guarded(const char* where, const std::function<void()>& f) {
  try {
    if (f) f();
  } catch (const std::exception& e) {
    report(where, e.what());
  } catch (...) {
    report(where, "unknown exception");
  }
}

bool guarded_bool(const char* where, const std::function<bool()>& f, bool fallback) {
  try {
    return f ? f() : fallback;
  } catch (const std::exception& e) {
    report(where, e.what());
  } catch (...) {
    report(where, "unknown exception");
  }
  return fallback;
}

}  // namespace vextal::ui
