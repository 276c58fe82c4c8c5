#pragma once
// The ribbon between consecutive C-alphas: one piece of a uniform cubic B-spline per segment,
// its control points the C-alphas pushed sideways within the peptide plane, evaluated by
// forward differences. Chains end where a C-alpha step is longer than a peptide can be; a
// control point beyond an end is the end's mirror of its inner neighbour.

#include <cstdint>

#include "base/array.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::protein {

/// The longest C-alpha step within one chain, Angstrom.
inline constexpr double kChainStep = 4.2;

/// C-alpha entries k and k + 1 are consecutive residues of one chain: both are C-alpha
/// entries, their step is finite and at most kChainStep.
bool ribbon_joined(const core::Globals& g, int64_t k);

/// The segment of entry s is drawn: s < nstart_chrom - 3 and s is joined to s + 1.
bool ribbon_segment_drawn(const core::Globals& g, int64_t s);

/// The message of a strand count below two.
inline constexpr const char* kStrandCountMessage = "gen_ribbon_matrix requires nv=2 or greater";

/// One curve of segment `segment` with every control point at `offset` (thirtieths of the
/// widths in `rwidth`) into points 1 .. steps + 2 of px, py, pz (grown when short). steps is
/// taken in 1..48.
void gen_ribbon(const core::Globals& g, const base::Array<double>& rwidth, int64_t segment,
                int64_t steps, int64_t offset, base::Array<double>& px, base::Array<double>& py,
                base::Array<double>& pz);

/// The strands of segment `segment` into pxm, pym, pzm (points 1 .. steps + 2) and their quad
/// shades into plm, from w.rwidth. Returns false, touching nothing, when nv < 2 (the caller
/// shows kStrandCountMessage). steps is taken in 1..49 and at most 15 strands are made. A quad
/// of no area has shade 0.
bool gen_ribbon_matrix(const core::Globals& g, core::MainWindowState& w, int64_t segment,
                       int64_t steps, int64_t nv, int64_t extent);

}  // namespace vextal::protein
