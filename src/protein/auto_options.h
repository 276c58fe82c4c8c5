#pragma once
// The option boxes of the automatic binding-site model (the residue window's boxes 10 to 16 and
// 21 to 30, flag k for box k): which boxes a checked box clears, and the squared cut-offs and
// switches the extraction decodes from the flags.

#include <array>
#include <vector>

namespace vextal::protein {

/// Flags 0..40; only 10 to 16 and 21 to 30 carry options.
using AutoFlags = std::array<bool, 41>;

/// The boxes that checking box k unchecks, in order (none for 15, 16, 30 and any other k).
std::vector<int> option_exclusions(int k);

struct AutoCutoffs {
  double water_sq = 0, arg_lys_sq = 0, glu_asp_sq = 0, polar_sq = 0;  ///< Angstrom squared
  bool add_carbonyls = false, any_addon = false, plane_filter = false;
};

/// The decode: each group's later flag wins (16, 64, then 144 or 256), the polar cut-off raises
/// both charged ones, the carbonyl, hydrogen and plane flags count as no addition.
AutoCutoffs decode_auto_options(const AutoFlags& flags);

/// The backbone carbonyl cut-off: 576 with flag 14, else 144 with 13, else 36.
double carbonyl_cutoff_sq(const AutoFlags& flags);

}  // namespace vextal::protein
