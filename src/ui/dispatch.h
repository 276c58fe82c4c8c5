#pragma once
// The one guard around every call from the event loop into program code (control and window
// events, menu choices, timer ticks). What escapes a handler is shown in a message box
// ("Exception in <where>: <what>") and the program carries on: the effects the handler had before
// it failed stay, and the window stays usable.

#include <functional>

namespace vextal::ui {

/// Runs f, catching everything it throws and reporting it.
void guarded(const char* where, const std::function<void()>& f);
/// Runs f and returns its answer; returns fallback when it throws (after reporting it).
bool guarded_bool(const char* where, const std::function<bool()>& f, bool fallback);

}  // namespace vextal::ui
