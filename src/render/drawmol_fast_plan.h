#pragma once
// The line renderer's decisions that need no picture: whether it draws at all, and which atoms
// it joins with a line.

#include <cstdint>
#include <utility>
#include <vector>

#include "render/draw_settings.h"

namespace vextal::core {
struct Globals;
}  // namespace vextal::core

namespace vextal::render {

enum class FastHandoff {
  Lines,     ///< the line drawing is made
  Ribbons,   ///< ribbon mode: the ribbon renderer draws instead (even with draw_fully)
  Dispatch,  ///< draw_fully with at most 2046 atoms: the full renderer draws instead
};
FastHandoff fast_handoff(const core::Globals& g, const DrawSettings& s);

/// Two atoms (a < b) joined by a line: closer than 1.9 Angstrom when neither is hydrogen-like
/// ("H" or "D", any case), closer than 1.4 when either is. Found through cells, in proportion to
/// the atoms. Atoms at exactly one position and of one kind share every line, so such a heap
/// gives its lowest atom's lines once, and one pair of its own (the heap's point) when it
/// holds two or more; with no two atoms at one spot that is every qualifying pair. Coordinates
/// that are not finite pair with nothing. Sorted, unless the caller only draws them: the
/// lines of one atom then come together.
std::vector<std::pair<int64_t, int64_t>> fast_line_pairs(const core::Globals& g,
                                                         bool sorted = true);

/// fast_line_pairs' search kept for the frames after a rigid turn: the sites (atoms at one
/// position and of one kind) and the pairs of sites closer than 1.9 Angstrom and the margin.
class LineSearch {
 public:
  LineSearch(const core::Globals& g, double margin);
  /// fast_line_pairs(g, false) on the coordinates of now, for the atoms of the search moved as
  /// one rigid body by less than half the margin: each pair decided on its distance now. False
  /// (out unusable) when a site came apart, two sites of one kind met or the atoms held differ.
  bool pairs(const core::Globals& g, std::vector<std::pair<int64_t, int64_t>>& out) const;

 private:
  int64_t m_held = 0;  // atoms 1..m_held searched
  // Site k holds m_atoms[m_start[k] .. m_start[k + 1]), ascending; kind 1 is hydrogen-like.
  std::vector<int32_t> m_start{0};
  std::vector<int64_t> m_atoms;
  std::vector<uint8_t> m_kind;
  std::vector<std::pair<int32_t, int32_t>> m_candidates;
};

/// The rule itself for one pair, squared distance in square Angstrom.
bool fast_line_joins(double d2, bool a_hydrogen, bool b_hydrogen);

}  // namespace vextal::render
