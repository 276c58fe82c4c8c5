#pragma once
// Menu items that hold a setting of their own: the reference-atom option of the conversion to
// internal coordinates and the bond-length threshold of the bond search.

#include <cstdint>
#include <string>

namespace vextal::core {
struct Globals;
}  // namespace vextal::core

namespace vextal::app {

/// What "Base internals on first three atoms only" shows when it is switched on: the rule and
/// the angle of atoms 1, 2, 3 in degrees. With fewer than three atoms, or atoms that coincide
/// (no angle), the message ends after the rule.
std::string internals_by_123ref_message(const core::Globals& g);

struct RijThreshold {
  double rij2test = 0;  ///< the squared threshold, square Angstrom
  std::string increase_caption, decrease_caption;
};

/// One step of the bond-length threshold: index 0 lengthens (rij2test times 1.25), any other
/// shortens (times 0.75); both captions show R = sqrt(rij2test) with one decimal ("#.0", so a
/// value below 1 starts with the point). No bound.
RijThreshold set_rij_test(double rij2test, int64_t index);

}  // namespace vextal::app
