/*
 * Finds the atoms near the pointer by comparing squared distances in the pixel frame of the last
 * drawing. Free hover runs nearest_pair, which ranks atoms by hover_score, and choose_route turns
 * that ranking into a pair, single or empty read-out. The scans reference_atom and
 * nearest_visible_atom serve the case of a selection. Distances and thresholds must come from the
 * same HoverPoint, because both depend on its scale.
 */
#include "interact/hover_search.h"

#include <algorithm>

#include "base/text.h"
#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::interact {

namespace {

// Without the lower bound a scale of 0 would make each threshold 0 and no atom could be found.
int64_t frame_scale(const HoverPoint& p) { return std::clamp<int64_t>(p.scale, 1, 64); }

// Far beyond any reach; bounding the offsets keeps the squares (doubled for hydrogen) inside
// 64 bits whatever positions a drawing of a wild geometry stored.
constexpr int64_t kFarOffset = 1000000000;

int64_t bounded(int64_t d) { return std::clamp(d, -kFarOffset, kFarOffset); }

}  // namespace

int64_t frame_threshold(const HoverPoint& p, int64_t canvas_squared) {
  const int64_t s = frame_scale(p);
  return canvas_squared * s * s;
}

int64_t squared_distance(const core::Globals& g, const HoverPoint& p, int64_t j) {
  const int64_t s = frame_scale(p);
  // The difference is bounded again after scaling: at scale 64 the pointer term alone can reach
  // 6.4e10. With dx and dy at most 1e9 the sum is at most 2e18, and 4e18 when doubled for
  // hydrogen, below the 64-bit limit of about 9.2e18.
  const int64_t dx = bounded(bounded(p.x) * s - bounded(g.igx[j]));
  const int64_t dy = bounded(bounded(p.y) * s - bounded(g.igy[j]));
  return dx * dx + dy * dy;
}

int64_t hover_score(const core::Globals& g, const core::MainWindowState& w, const HoverPoint& p,
                    int64_t j) {
  if (w.Qhide[j]) return frame_threshold(p, kHoverHiddenScore);
  int64_t score = squared_distance(g, p, j);
  if (base::equals_nocase(g.atom[j], "H")) score *= 2;
  return score;
}

int64_t reference_atom(const core::Globals& g) {
  for (int64_t i = 1; i <= g.natoms; ++i)
    if (g.selected[i]) return i;
  return 0;
}

NearestAtom nearest_visible_atom(const core::Globals& g, const core::MainWindowState& w,
                                 const HoverPoint& p) {
  NearestAtom best;
  for (int64_t m = 1; m <= g.natoms; ++m) {
    if (w.Qhide[m]) continue;
    const int64_t d = squared_distance(g, p, m);
    // The test on best.atom admits the first visible atom, since squared starts at 0 and no
    // distance is below that.
    if (best.atom == 0 || d < best.squared) best = {m, d};
  }
  return best;
}

NearestPair nearest_pair(const core::Globals& g, const core::MainWindowState& w,
                         const HoverPoint& p) {
  const int64_t reach = frame_threshold(p, kHoverReach);
  NearestPair r{0, 0, reach, reach};
  for (int64_t j = 1; j <= g.natoms; ++j) {
    const int64_t score = hover_score(g, w, p, j);
    // A new best pushes the old one down to second. Scores 900, 300, 500 for atoms 1, 2, 3 give
    // first 1, then first 2 with second 1, and finally first 2 with second 3.
    if (score < r.best) {
      r.second = r.first;
      r.second_score = r.best;
      r.first = j;
      r.best = score;
    } else if (score < r.second_score) {
      r.second = j;
      r.second_score = score;
    }
  }
  return r;
}

HoverRoute choose_route(const NearestPair& pair, const HoverPoint& p) {
  if (pair.second != 0) return HoverRoute::Pair;
  // At scale 1 a lone atom with score 199 is read out and one with 200 is not. A hydrogen's score
  // is doubled, so it needs a squared distance of 99 or less.
  if (pair.first == 0 || pair.best > frame_threshold(p, kHoverSingleMax)) return HoverRoute::Empty;
  return HoverRoute::Single;
}

}  // namespace vextal::interact
