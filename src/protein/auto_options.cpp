/*
 * Holds the rules of the option flags: which boxes exclude each other, and how a set of flags
 * turns into squared cut-offs. Decoding does not rely on the exclusions having been applied, since
 * it settles conflicting flags itself.
 */
#include "protein/auto_options.h"

#include <algorithm>

namespace vextal::protein {

// Not symmetric: 27 to 29 clear 21 to 26, but those leave 27 to 29 checked. Such a mix is resolved
// in the decode by taking the larger cut-off.
std::vector<int> option_exclusions(int k) {
  switch (k) {
    case 10:
      return {11};
    case 11:
      return {10};
    case 12:
      return {13, 14};
    case 13:
      return {12, 14};
    case 14:
      return {13, 12};
    case 21:
      return {22, 23};
    case 22:
      return {21, 23};
    case 23:
      return {22, 21};
    case 24:
      return {25, 26};
    case 25:
      return {24, 26};
    case 26:
      return {25, 24};
    case 27:
      return {28, 29, 21, 22, 23, 24, 25, 26};
    case 28:
      return {27, 29, 21, 22, 23, 24, 25, 26};
    case 29:
      return {27, 28, 21, 22, 23, 24, 25, 26};
    default:
      return {};
  }
}

AutoCutoffs decode_auto_options(const AutoFlags& f) {
  AutoCutoffs c;
  c.add_carbonyls = f[12] || f[13] || f[14];
  // Each later flag of a group overrides the earlier value.
  const auto group = [&](int first, double last) {
    // With flags 21 and 23 both set the result is 256; with none it stays 0.
    double v = 0;
    if (f[static_cast<size_t>(first)]) v = 16;
    if (f[static_cast<size_t>(first + 1)]) v = 64;
    if (f[static_cast<size_t>(first + 2)]) v = last;
    return v;
  };
  c.water_sq = f[10] ? 16 : 0;
  if (f[11]) c.water_sq = 64;
  if (f[16]) c.water_sq = 144;
  c.arg_lys_sq = group(21, 256);
  c.glu_asp_sq = group(24, 256);
  c.polar_sq = group(27, 256);
  // Polar can only widen the charged cut-offs: polar 64 lifts 16 to 64 but leaves 256 alone.
  c.glu_asp_sq = std::max(c.glu_asp_sq, c.polar_sq);
  c.arg_lys_sq = std::max(c.arg_lys_sq, c.polar_sq);
  c.plane_filter = f[30];
  c.any_addon = f[10] || f[11] || f[16];
  for (size_t k = 21; k <= 29; ++k) c.any_addon = c.any_addon || f[k];
  return c;
}

double carbonyl_cutoff_sq(const AutoFlags& f) {
  if (f[14]) return 576;
  if (f[13]) return 144;
  return 36;
}

}  // namespace vextal::protein
