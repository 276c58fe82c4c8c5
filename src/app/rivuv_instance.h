#pragma once
// The process's one SCF engine, shared by every main window like the molecule.

#include "scf/rivuv.h"

namespace vextal::app {

/// Made on first use; lives for the process.
scf::rivuv& the_rivuv();

}  // namespace vextal::app
