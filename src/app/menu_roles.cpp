/*
 * Works out menu texts and the next bond threshold from its arguments alone. Nothing is stored and
 * no menu item is touched, so the caller must keep the returned rij2test and set the captions
 * itself.
 */
#include "app/menu_roles.h"

#include <cmath>

#include "base/convert.h"
#include "core/globals.h"

namespace vextal::app {

std::string internals_by_123ref_message(const core::Globals& g) {
  std::string msg =
      "Until this menu option is turned off, all internal coordinates will be  generated using "
      "the first three atoms as reference points.";
  if (g.natoms < 3) return msg;
  const double degrees = g.bangle(1, 2, 3) / 0.017453292519943295;
  if (!std::isfinite(degrees)) return msg;
  return msg + "  For reference, they have an angle = " + base::str(degrees) + " degrees";
}

RijThreshold set_rij_test(double rij2test, int64_t index) {
  RijThreshold out;
  // The two steps do not cancel: from 4.0, a step up gives 5.0 (R=2.2) and a step down from there
  // 3.75 (R=1.9).
  out.rij2test = rij2test * (index == 0 ? 1.25 : 0.75);
  const std::string r = base::format(std::sqrt(out.rij2test), "#.0");
  out.increase_caption = "Increase bond length threshold (R=" + r + ")";
  out.decrease_caption = "Decrease bond length threshold (R=" + r + ")";
  return out;
}

}  // namespace vextal::app
