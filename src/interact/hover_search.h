#pragma once
// Which drawn atoms lie under the pointer while it moves over the canvas: the reference atom of
// a selection, the nearest visible atom, and the ranked nearest pair of the free hover with the
// route it leads to. Distances are squared canvas pixels. Hidden atoms are never found.

#include <cstdint>

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::interact {

/// Squared canvas-pixel reach of the free hover: an atom counts only when its score is below it.
inline constexpr int64_t kHoverReach = 4000;
/// Highest score at which a lone atom of the free hover is read out (about 14 pixels).
inline constexpr int64_t kHoverSingleMax = 199;
/// The score of a hidden atom: far outside any reach.
inline constexpr int64_t kHoverHiddenScore = 10000000;
/// With a selection, the nearest atom is read out only below this squared distance.
inline constexpr int64_t kHoverSelectedReach = 1000;

/// Where the pointer is, in the frame of the last drawing's atom positions. igx/igy are in the
/// pixels of the picture that drawing drew into, `scale` of them per canvas pixel (1 after a
/// normal drawing, 4 after a high-resolution or compare drawing). Squared distances are
/// computed in that frame and every threshold is scaled by scale^2, so picking is the same in
/// canvas pixels whichever renderer drew last. A scale outside 1..64 is taken as the nearer bound.
struct HoverPoint {
  int64_t x = 0, y = 0;  ///< canvas pixels
  int64_t scale = 1;
};

/// scale^2 times `canvas_squared`: a squared canvas-pixel threshold in the drawing's frame.
int64_t frame_threshold(const HoverPoint& p, int64_t canvas_squared);

/// The squared distance from the pointer to atom j's drawn position, in the drawing's frame.
int64_t squared_distance(const core::Globals& g, const HoverPoint& p, int64_t j);

/// The free-hover score of atom j (1..natoms): the squared distance, doubled for a hydrogen
/// (symbol "H" in any case, not "D"), and kHoverHiddenScore (scaled) for a hidden atom.
int64_t hover_score(const core::Globals& g, const core::MainWindowState& w, const HoverPoint& p,
                    int64_t j);

/// The lowest-numbered selected atom 1..natoms, or 0 when none is.
int64_t reference_atom(const core::Globals& g);

struct NearestAtom {
  int64_t atom = 0;  ///< 0 when every atom is hidden or there are none
  int64_t squared = 0;
};

/// The visible atom drawn nearest to the pointer (the lower number on a tie), by unweighted
/// squared distance: the selected-atom context weights neither hydrogens nor selected atoms.
NearestAtom nearest_visible_atom(const core::Globals& g, const core::MainWindowState& w,
                                 const HoverPoint& p);

/// The two best-scoring atoms within reach. Invariants: best <= second_score <= the reach;
/// second is 0 whenever first is; first != second when second is set.
struct NearestPair {
  int64_t first = 0, second = 0;
  int64_t best = 0, second_score = 0;
};

/// Ranks atoms 1..natoms by hover_score; ties go to the lower number, and a score equal to the
/// reach does not count. Scores are in the drawing's frame (see HoverPoint).
NearestPair nearest_pair(const core::Globals& g, const core::MainWindowState& w,
                         const HoverPoint& p);

enum class HoverRoute {
  Pair,    ///< two atoms within reach: read out the first, with its separation from the second
  Single,  ///< one atom close under the pointer: read out it and its fragment
  Empty,   ///< nothing to read out: the redraw only wipes an earlier read-out
};

/// The route the free hover takes after nearest_pair.
HoverRoute choose_route(const NearestPair& pair, const HoverPoint& p);

}  // namespace vextal::interact
