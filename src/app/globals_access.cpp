/*
 * Keeps the Globals in a function-local static, so even a call made before main gets a constructed
 * object.
 */
#include "app/globals_access.h"

namespace vextal::app {

core::Globals& globals() {
  static core::Globals g;
  return g;
}

}  // namespace vextal::app
