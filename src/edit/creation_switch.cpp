/*
 * Scales panel positions and thins the mode arrows, both by truncating a product to a whole
 * number.
 */
#include "edit/creation_switch.h"

#include <algorithm>

#include "base/numeric.h"

namespace vextal::edit {

int64_t panel_position(int64_t n, double s) { return base::itrunc(static_cast<double>(n) * s); }

int64_t low_resolution_thickness(int64_t kmodethickness) {
  return base::itrunc(std::max(1.0, static_cast<double>(kmodethickness) * 0.25));
}

}  // namespace vextal::edit
