#pragma once
// The ribbon's half-width along the chain: helices and strands wide, coil thin, smoothed over
// seven residues and scaled by the user's factor; the last three residues end thin.

#include <cstdint>

#include "base/array.h"

namespace vextal::protein {

/// Half-widths of entries 1 .. nstart_chrom (element 0 is 0) from the classes in inca, scaled
/// by ribbon_width; the last four values are 0.2. A smoothing window reads 0.0 outside
/// 1 .. nstart_chrom. For nstart_chrom below 4 every value is 0.2.
base::Array<double> ribbon_widths(const base::Array<int64_t>& inca, int64_t nstart_chrom,
                                  double ribbon_width);

}  // namespace vextal::protein
