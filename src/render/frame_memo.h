#pragma once
// What a frame finds from the molecule alone, kept for the next frame while the molecule is
// exactly the same: a redraw that changes nothing but the picture (a resize, a hover, a new
// selection, a zoom) takes the depth order and the pair lists again instead of searching anew.
// After a turn (the molecule moved as a rigid body, checked atom by atom) the pairs of the last
// search are taken again for the new coordinates, and the last depth order is sorted anew;
// edits search anew.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/array.h"
#include "render/bonds.h"
#include "render/drawmol_fast_plan.h"
#include "render/rigid_motion.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::render {

/// natoms and atoms 1..natoms' coordinates and symbols, compared bit for bit.
class MoleculeSnapshot {
 public:
  bool same(const core::Globals& g) const;
  bool same_symbols(const core::Globals& g) const;
  void take(const core::Globals& g);

 private:
  bool m_taken = false;
  int64_t m_natoms = 0;
  std::vector<double> m_xyz;
  std::vector<std::string> m_symbols;
};

class FrameMemo {
 public:
  /// drawing_order(g.z, g.natoms).
  base::Array<int64_t> order(const core::Globals& g);
  /// ClosePairs(g, w, order, flags, reach2, key), valid until the next call.
  ClosePairs& pairs(const core::Globals& g, const core::MainWindowState& w,
                    const base::Array<int64_t>& order, const base::Array<bool>& flags,
                    double reach2, CoincidentKey key);
  /// fast_line_pairs(g, false).
  const std::vector<std::pair<int64_t, int64_t>>& line_pairs(const core::Globals& g);
  /// How many times pairs() and line_pairs() searched anew rather than kept or followed.
  int64_t searches() const { return m_searches; }

 private:
  struct Order {
    int64_t natoms = 0;
    std::vector<double> z;
    base::Array<int64_t> order;
  };
  std::optional<Order> m_order;

  struct Pairs {
    MoleculeSnapshot molecule;
    // Where the atoms were when the pairs were searched.
    RigidReference searched;
    base::Array<int64_t> order;
    base::Array<bool> flags;
    double reach2 = 0;
    CoincidentKey key = CoincidentKey::None;
    bool forced = false;
    std::optional<ClosePairs> pairs;
  };
  Pairs m_pairs;

  struct Lines {
    MoleculeSnapshot molecule;
    RigidReference searched;
    std::optional<LineSearch> search;
    std::vector<std::pair<int64_t, int64_t>> pairs;
  };
  Lines m_lines;
  int64_t m_searches = 0;
};

}  // namespace vextal::render
