// The cell grid: sites, the searches around a point and outward from it, and the nearest other
// atom, each against the plain test of every point.

#include "core/cell_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <vector>

#include "core/bond_graph.h"
#include "core_fixture.h"

namespace vextal::core {
namespace {

using test::Molecule;

std::vector<int64_t> ids_around(const CellGrid& grid, double x, double y, double z) {
  std::vector<int64_t> out;
  grid.around(x, y, z, [&](const CellGrid::Site& s) {
    for (int64_t id : grid.members(s)) out.push_back(id);
  });
  std::sort(out.begin(), out.end());
  return out;
}

TEST(CellGrid, SitesGroupOnePositionAndKindAndLeaveOutWhatIsNotFinite) {
  const CellGrid grid({{5, 1, 2, 3, 0},
                       {2, 1, 2, 3, 0},
                       {9, 1, 2, 3, 1},
                       {4, 1, 2, 3.0000001, 0},
                       {7, NAN, 0, 0, 0},
                       {8, 0, INFINITY, 0, 0}},
                      2.0);
  std::vector<std::vector<int64_t>> sites;
  grid.around(1, 2, 3, [&](const CellGrid::Site& s) {
    const auto m = grid.members(s);
    sites.emplace_back(m.begin(), m.end());
    EXPECT_EQ(s.lowest, m.front());
  });
  std::sort(sites.begin(), sites.end());
  EXPECT_EQ(sites, (std::vector<std::vector<int64_t>>{{2, 5}, {4}, {9}}));
  EXPECT_TRUE(ids_around(grid, NAN, 0, 0).empty());
}

TEST(CellGrid, AroundHoldsEveryPointWithinOneCellEdge) {
  std::mt19937 rng(3);
  std::uniform_real_distribution<double> u(-20, 20);
  struct Case {
    double cell;
    double far;  // one point this far out widens the cells
  };
  for (const Case c : {Case{1.9, 0}, Case{4.0, 0}, Case{1.0, 1e7}, Case{2.0, 1e300}}) {
    std::vector<GridPoint> points;
    for (int64_t i = 1; i <= 600; ++i) points.push_back({i, u(rng), u(rng), u(rng) / 10, 0});
    points.push_back({601, c.far, 0, 0, 0});
    const CellGrid grid(points, c.cell);
    EXPECT_GE(grid.cell(), c.cell);
    for (const GridPoint& p : points) {
      std::vector<int64_t> near;
      for (const GridPoint& q : points) {
        const double dx = p.x - q.x, dy = p.y - q.y, dz = p.z - q.z;
        if (dx * dx + dy * dy + dz * dz < c.cell * c.cell) near.push_back(q.id);
      }
      const std::vector<int64_t> found = ids_around(grid, p.x, p.y, p.z);
      ASSERT_TRUE(std::includes(found.begin(), found.end(), near.begin(), near.end()))
          << "cell " << c.cell << " point " << p.id;
    }
  }
}

// A search from far out passes over the empty space between: it asks stop about as often as
// there are occupied cells, and from inside the crowd it looks at the few sites near it, however
// far the lone point lies.
TEST(CellGrid, RingsPassOverEmptySpaceAroundAFarPoint) {
  std::mt19937 rng(5);
  std::uniform_real_distribution<double> u(-22, 22);
  struct Case {
    const char* name;
    std::vector<GridPoint> points;
    GridPoint from;
  };
  std::vector<GridPoint> row, cloud;
  for (int64_t i = 1; i <= 1200; ++i) row.push_back({i, 1.4 * static_cast<double>(i - 1), 0, 0});
  row.push_back({1201, 99999, 0, 0});
  for (int64_t i = 1; i <= 7990; ++i) cloud.push_back({i, u(rng), u(rng), u(rng)});
  cloud.push_back({7991, 99999, 99999, 99999});
  const Case cases[] = {{"row, from the far atom", row, row.back()},
                        {"row, from its middle", row, row[600]},
                        {"cloud, from the far atom", cloud, cloud.back()},
                        {"cloud, from inside", cloud, cloud[100]}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CellGrid grid(c.points, 2.5);
    double best = HUGE_VAL;
    int64_t chosen = 0, stops = 0, visits = 0;
    grid.rings(
        c.from.x, c.from.y, c.from.z,
        [&](double bound2) {
          ++stops;
          return bound2 > best;
        },
        [&](const CellGrid::Site& s) {
          ++visits;
          const double dx = s.x - c.from.x, dy = s.y - c.from.y, dz = s.z - c.from.z;
          const double d2 = dx * dx + dy * dy + dz * dz;
          if (s.lowest != c.from.id && (d2 < best || (d2 == best && s.lowest < chosen))) {
            best = d2;
            chosen = s.lowest;
          }
        });
    int64_t plain = 0;
    double plain_best = HUGE_VAL;
    for (const GridPoint& p : c.points) {
      const double dx = p.x - c.from.x, dy = p.y - c.from.y, dz = p.z - c.from.z;
      if (p.id != c.from.id && dx * dx + dy * dy + dz * dz < plain_best) {
        plain_best = dx * dx + dy * dy + dz * dz;
        plain = p.id;
      }
    }
    EXPECT_EQ(chosen, plain);
    EXPECT_LT(stops, 2 * static_cast<int64_t>(c.points.size()));
    if (c.from.id != static_cast<int64_t>(c.points.size())) {
      EXPECT_LT(visits, 400);
    }
  }
}

// The nearest other atom, lower number first among equals, from the plain scan.
int64_t plain_nearest(const Globals& g, int64_t k, double below2) {
  double best = below2;
  int64_t chosen = 0;
  for (int64_t j = 1; j <= g.natoms; ++j) {
    if (j == k) continue;
    const double dx = g.x[k] - g.x[j], dy = g.y[k] - g.y[j], dz = g.z[k] - g.z[j];
    const double d2 = dx * dx + dy * dy + dz * dz;
    if (d2 < best) {
      best = d2;
      chosen = j;
    }
  }
  return chosen;
}

TEST(NearestOtherAtom, SameAsThePlainScan) {
  std::mt19937 rng(8);
  std::uniform_real_distribution<double> u(-1, 1);
  // Whole-number positions tie exactly; heaps put several atoms at one point; a lone atom far
  // out finds its neighbour only by searching far; some coordinates are not finite.
  for (int shape = 0; shape < 3; ++shape) {
    Molecule m;
    for (int i = 0; i < 400; ++i) {
      const double x = shape == 0   ? std::round(4 * u(rng))
                       : shape == 1 ? std::round(u(rng))
                                    : 30 * u(rng);
      m.add({"C", x, shape == 1 ? 0.0 : std::round(4 * u(rng)), shape == 2 ? 30 * u(rng) : 0.0});
    }
    m.add({"C", 500, 500, 500});
    m.g.x[17] = NAN;
    m.g.z[18] = INFINITY;
    const CellGrid grid(atom_points(m.g), 3.0);
    for (double below2 : {123456.0, 2.0, 1.0})
      for (int64_t k = 1; k <= m.g.natoms; ++k)
        ASSERT_EQ(nearest_other_atom(grid, m.g, k, below2), plain_nearest(m.g, k, below2))
            << "shape " << shape << " atom " << k << " below " << below2;
  }
}

}  // namespace
}  // namespace vextal::core
