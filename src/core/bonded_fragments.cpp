/*
 * Atoms are split into groups by merging sets: first those sharing a grid site, then the sites
 * closer than the cut-off for their kinds. A last pass over the atoms in ascending order turns set
 * roots into numbered fragments. Atoms the grid leaves out are never merged, so they come out
 * alone.
 */
#include "core/bonded_fragments.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "base/text.h"
#include "core/cell_grid.h"
#include "core/globals.h"

namespace vextal::core {

namespace {

// Disjoint sets over 0..n-1, each element starting as its own root.
class UnionFind {
 public:
  explicit UnionFind(size_t n) : m_parent(n) { std::iota(m_parent.begin(), m_parent.end(), 0); }
  size_t root(size_t a) {
    while (m_parent[a] != a) {
      // Pointing each visited element at its grandparent shortens the path for later lookups.
      m_parent[a] = m_parent[m_parent[a]];
      a = m_parent[a];
    }
    return a;
  }
  void join(size_t a, size_t b) {
    a = root(a);
    b = root(b);
    if (a == b) return;
    // The lower number becomes the root, so each fragment's root is its lowest atom.
    if (b < a) std::swap(a, b);
    m_parent[b] = a;
  }

 private:
  std::vector<size_t> m_parent;
};

bool hydrogen_label(const std::string& label) {
  return base::equals_nocase(base::Trim(label), "H");
}

}  // namespace

std::vector<std::vector<int64_t>> bonded_fragments(const Globals& g, int64_t natoms,
                                                   const FragmentRule& rule) {
  // A count beyond the shortest array is cut to it, and a negative one becomes 0.
  const int64_t n = std::max<int64_t>(
      0, std::min({natoms, g.x.ubound(), g.y.ubound(), g.z.ubound(), g.atom.ubound()}));
  std::vector<GridPoint> points;
  points.reserve(static_cast<size_t>(n));
  for (int64_t i = 1; i <= n; ++i)
    points.push_back({i, g.x[i], g.y[i], g.z[i], static_cast<uint8_t>(hydrogen_label(g.atom[i]))});
  // The cell edge must cover the larger cut-off, as neighbour_pairs promises only pairs within one
  // edge; 3.7 gives about 1.92 Angstrom.
  const double widest = std::max(rule.heavy2, rule.hydrogen2);
  const CellGrid grid(std::move(points), widest > 0 ? std::sqrt(widest) : 1.0);

  // Atom numbers start at 1, so slot 0 stays unused.
  UnionFind sets(static_cast<size_t>(n) + 1);
  for (const CellGrid::Site& s : grid.sites()) {
    // Atoms at one place lie at distance 0, below any positive cut-off.
    if (rule.heavy2 <= 0 && (s.kind == 0 || rule.hydrogen2 <= 0)) continue;
    for (int64_t id : grid.members(s))
      sets.join(static_cast<size_t>(s.lowest), static_cast<size_t>(id));
  }
  grid.neighbour_pairs([&](const CellGrid::Site& a, const CellGrid::Site& b) {
    const double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    const double d2 = dx * dx + dy * dy + dz * dz;
    const double limit = a.kind || b.kind ? rule.hydrogen2 : rule.heavy2;
    // Joining the lowest ids is enough once a site's members are merged. A hydrogen and a heavy
    // atom at one place form two sites and meet here at distance 0.
    if (d2 < limit) sets.join(static_cast<size_t>(a.lowest), static_cast<size_t>(b.lowest));
  });

  std::vector<std::vector<int64_t>> fragments;
  std::vector<int64_t> number(static_cast<size_t>(n) + 1, -1);
  for (int64_t i = 1; i <= n; ++i) {
    const size_t r = sets.root(static_cast<size_t>(i));
    // A root is first met at its own lowest atom, which gives the fragments their order.
    if (number[r] < 0) {
      number[r] = static_cast<int64_t>(fragments.size());
      fragments.emplace_back();
    }
    fragments[static_cast<size_t>(number[r])].push_back(i);
  }
  return fragments;
}

}  // namespace vextal::core
