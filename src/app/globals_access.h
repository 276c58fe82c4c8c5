#pragma once
// The one molecule of the process. Only window code reaches it here; pure code is handed the
// Globals it works on, so tests make their own.

#include "core/globals.h"

namespace vextal::app {

/// Made on first use and kept until the process ends; shared by every main window.
core::Globals& globals();

}  // namespace vextal::app
