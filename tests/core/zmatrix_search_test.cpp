// The Z-matrix builders find their reference atoms through a grid of cells; here every choice
// is checked against the plain search that scans every earlier atom, on the real decks and on
// seeded molecules made to hit ties, penalties, straight lines and coincident atoms. The deck
// written after both must be the same text, byte for byte.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/deck_cleanup.h"
#include "core/deck_zmatrix_write.h"
#include "core/geometry_block.h"
#include "core/geometry_standard.h"
#include "core/geometry_zmatrix.h"
#include "core/symbols.h"
#include "deck_cleanup_support.h"
#include "support/test_data.h"

namespace vextal::core {
namespace {

using test::Molecule;

// The plain search over copies of the molecule's columns, with the arithmetic of the builders.
struct Plain {
  std::vector<double> x, y, z;
  std::vector<bool> h, flagged;

  explicit Plain(const Globals& g) {
    for (int64_t i = 0; i <= g.natoms; ++i) {
      x.push_back(g.x[i]);
      y.push_back(g.y[i]);
      z.push_back(g.z[i]);
      h.push_back(same_symbol(g.atom[i], "H"));
      flagged.push_back(g.Qoppatom[i]);
    }
  }
  double d2(int64_t a, int64_t b) const {
    const auto k = [](int64_t v) { return static_cast<size_t>(v); };
    const double dx = x[k(a)] - x[k(b)], dy = y[k(a)] - y[k(b)], dz = z[k(a)] - z[k(b)];
    return dx * dx + dy * dy + dz * dz;
  }
  double bangle(int64_t i, int64_t j, int64_t k) const {
    const double dij = d2(i, j), djk = d2(j, k), dik = d2(i, k);
    const double c = 0.5 * (dij + djk - dik) / std::sqrt(dij * djk);
    return std::acos(c > 1 ? 1 : c < -1 ? -1 : c);
  }
  static bool straight(double angle) {
    return angle > 2.9670597283903604 && angle < 3.3161255787892263;
  }
  template <class Extra>
  int64_t nearest(int64_t i, int64_t from, int64_t skip1, int64_t skip2, const Extra& extra) const {
    double best = 1e30;
    int64_t chosen = 0;
    for (int64_t j = 1; j < i; ++j) {
      if (j == skip1 || j == skip2) continue;
      double p = 0;
      if (h[static_cast<size_t>(j)]) p += 100;
      if (!flagged[static_cast<size_t>(i)] && flagged[static_cast<size_t>(j)]) p += 2000;
      const double s = d2(from, j) + p + extra(j);
      if (s < best) {
        best = s;
        chosen = j;
      }
    }
    return chosen;
  }
  // References b, a, d of atom i with the fragment penalty `across`, straight angles avoided.
  template <class Across>
  void refs(Globals& g, int64_t i, const Across& across) const {
    const int64_t b = nearest(i, i, 0, 0, across);
    const int64_t a = i >= 3 ? nearest(i, b, b, 0, across) : 0;
    int64_t d = 0;
    if (i >= 4)
      d = nearest(i, a, b, a, [&](int64_t j) {
        return across(j) + (straight(bangle(b, a, j)) ? 1000.0 : 0.0);
      });
    g.n3[i] = b;
    g.n2[i] = a;
    g.n1[i] = d;
  }
  // The off-line dihedral reference, as both value builders repair a straight one.
  void repair(Globals& g, int64_t i) const {
    const int64_t b = g.n3[i], a = g.n2[i];
    const double theta = bangle(b, a, g.n1[i]);
    if (!(theta > 2.8797932 || theta < 0.2617994)) return;
    double lower = 0.2617994;
    for (int pass = 0; pass < 2; ++pass) {
      double best = 100;
      for (int64_t j = 1; j < i; ++j) {
        if (j == a || j == b) continue;
        const double s = d2(a, j), angle = bangle(b, a, j);
        if (s < best && lower < angle && angle < 3.1415926 - lower) {
          g.n1[i] = j;
          best = s;
        }
      }
      if (!(best > 99 && lower > 0.1)) break;
      lower = 0.087266;
    }
  }
};

void swap_if_straight(Globals& g, const Plain& p, int64_t i) {
  if (i >= 4 && Plain::straight(p.bangle(g.n3[i], g.n2[i], g.n1[i]))) std::swap(g.n2[i], g.n1[i]);
}

// The plain Z-matrix of the main builder: references, then the values with every repair of a
// straight dihedral reference already made, so xyzgeo finds nothing left to repair.
std::string plain_zmatrix(Molecule m) {
  const Plain p(m.g);
  const auto none = [](int64_t) { return 0.0; };
  bool reaction = false;
  for (int64_t i = 1; i <= m.g.natoms; ++i)
    reaction = reaction || m.g.oppr43[i] < 0 || m.g.oppa432[i] < 0 || m.g.oppt4321[i] < 0;
  for (int64_t i = 1; i <= m.g.natoms && !reaction; ++i)
    m.g.oppr43[i] = m.g.oppa432[i] = m.g.oppt4321[i] = m.g.Qoppatom[i] ? 1 : 0;
  for (int64_t i = 1; i <= m.g.natoms; ++i) m.g.n4[i] = i;
  for (int64_t i = 2; i <= m.g.natoms; ++i) {
    p.refs(m.g, i, none);
    swap_if_straight(m.g, p, i);
  }
  for (int64_t i = 1; i <= std::min<int64_t>(3, m.g.natoms); ++i) {
    if (i == 1) m.g.n3[i] = 0;
    if (i <= 2) m.g.n2[i] = 0;
    m.g.n1[i] = 0;
  }
  for (int64_t i = 4; i <= m.g.natoms; ++i) p.repair(m.g, i);
  m.g.xyzgeo(ZmatOptions{});
  return Internal_To_Text(m.g);
}

std::string grid_zmatrix(Molecule m) {
  m.g.XYZ_To_Internal(1, ZmatOptions{});
  return Internal_To_Text(m.g);
}

// The first atom whose references differ, for a readable failure; 0 when all agree.
int64_t first_difference(Molecule a, Molecule b) {
  a.g.XYZ_To_Internal(1, ZmatOptions{});
  const Plain p(b.g);
  for (int64_t i = 2; i <= b.g.natoms; ++i) {
    p.refs(b.g, i, [](int64_t) { return 0.0; });
    swap_if_straight(b.g, p, i);
    if (i >= 4) p.repair(b.g, i);
    if (a.g.n3[i] != b.g.n3[i] || a.g.n2[i] != b.g.n2[i] || a.g.n1[i] != b.g.n1[i]) return i;
  }
  return 0;
}

void expect_same_zmatrix(const Molecule& m) {
  ASSERT_GE(m.g.natoms, 1);
  const std::string plain = plain_zmatrix(m), grid = grid_zmatrix(m);
  if (plain != grid)
    ADD_FAILURE() << "the decks differ; the first atom with other references: "
                  << first_difference(m, m);
}

void header(Molecule& m) {
  m.g.firstline = "PM7";
  m.g.secondline = "seeded";
  m.g.thirdline = " ";
  m.g.rtrn = "\n";
}

// Seeded molecules; `kind` picks the shape.
enum class Shape { cluster, lattice, chain, line, flat_rings, coincident };

Molecule seeded(Shape shape, int64_t n, uint32_t seed) {
  Molecule m;
  header(m);
  std::mt19937 gen(seed);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uniform_int_distribution<int> pick(0, 9);
  const char* symbols[] = {"C", "C", "C", "N", "O", "H", "H", "H", "S", "h"};
  double px = 0, py = 0, pz = 0;
  for (int64_t i = 1; i <= n; ++i) {
    double x = 0, y = 0, z = 0;
    switch (shape) {
      case Shape::cluster:  // a dense ball, near ties everywhere
        x = 4 * unit(gen), y = 4 * unit(gen), z = 4 * unit(gen);
        break;
      case Shape::lattice:  // whole-number positions: exact ties of distance
        x = std::round(3 * unit(gen)), y = std::round(3 * unit(gen)), z = std::round(unit(gen));
        break;
      case Shape::chain: {  // a random walk of 1.5 Angstrom steps, sometimes straight on
        if (pick(gen) < 7) {
          double dx = unit(gen), dy = unit(gen), dz = unit(gen);
          const double l = std::sqrt(dx * dx + dy * dy + dz * dz) + 1e-9;
          px += 1.5 * dx / l, py += 1.5 * dy / l, pz += 1.5 * dz / l;
        } else {
          px += 1.5;
        }
        x = px, y = py, z = pz;
        break;
      }
      case Shape::line:  // every atom on one axis
        x = 1.4 * static_cast<double>(i % 50) + 0.7 * static_cast<double>(pick(gen) % 2), y = 0;
        z = 0;
        break;
      case Shape::flat_rings: {  // hexagons side by side in one plane
        const int64_t ring = (i - 1) / 6, k = (i - 1) % 6;
        const double angle = static_cast<double>(k) * 3.14159265358979 / 3;
        x = 5.0 * static_cast<double>(ring % 12) + 1.4 * std::cos(angle);
        y = 5.0 * static_cast<double>(ring / 12) + 1.4 * std::sin(angle);
        break;
      }
      case Shape::coincident:  // heaps of atoms at a few points
        x = static_cast<double>(pick(gen) % 3), y = pick(gen) < 5 ? 0.0 : 1.2;
        break;
    }
    const int64_t a = m.add({symbols[pick(gen)], x, y, z});
    m.g.Qoppatom[a] = pick(gen) < 7;
  }
  return m;
}

TEST(ZmatrixGridSearch, RealDecksGiveThePlainSearchsDeck) {
  for (const char* file :
       {"mopac/acetate_charge.mop", "mopac/mopac2016_dvb_gopt.mop", "mopac/benzene_cart.mop",
        "mopac/benzene_zmat.mop", "mopac/hcn_dummy_zmat.mop", "mopac/formaldehyde_zmat.mop"}) {
    SCOPED_TRACE(file);
    test::Deck d;
    const std::string text = test::read_data(file);
    ASSERT_TRUE(cleanup_input_file(d.g, d.w, test::cleanup_input(text)).text_matches_molecule);
    expect_same_zmatrix(d);
  }
}

TEST(ZmatrixGridSearch, SeededMoleculesGiveThePlainSearchsDeck) {
  struct Case {
    Shape shape;
    int64_t n;
  };
  const Case cases[] = {{Shape::cluster, 400}, {Shape::lattice, 300},    {Shape::chain, 600},
                        {Shape::line, 120},    {Shape::flat_rings, 600}, {Shape::coincident, 500}};
  for (const Case& c : cases)
    for (uint32_t seed : {1u, 2u, 3u}) {
      SCOPED_TRACE(testing::Message() << "shape " << static_cast<int>(c.shape) << " seed " << seed);
      expect_same_zmatrix(seeded(c.shape, c.n, seed));
    }
}

TEST(ZmatrixGridSearch, FullMoleculeOfEightThousandAtoms) {
  expect_same_zmatrix(seeded(Shape::chain, 8000, 11));
}

TEST(ZmatrixGridSearch, OddCoordinatesChooseAsThePlainSearch) {
  // Atoms far out, not finite, and a lone atom far from the rest: searches that find nothing
  // near, or nothing at all.
  Molecule m = seeded(Shape::cluster, 60, 5);
  m.g.x[7] = NAN;
  m.g.y[12] = INFINITY;
  m.g.x[20] = 1e12;
  m.g.z[33] = -4e5;
  m.g.x[40] = 1e300;
  expect_same_zmatrix(m);
}

// One atom far from the rest, first or last: the searches from it and towards it reach
// across the empty space between.
TEST(ZmatrixGridSearch, OneFarAtomChoosesAsThePlainSearch) {
  struct Case {
    Shape shape;
    int64_t n;
    double far_x, far_y, far_z;
  };
  const Case cases[] = {{Shape::line, 300, 99999, 0, 0},
                        {Shape::lattice, 300, 99999, 0, 0},
                        {Shape::cluster, 500, 99999, 99999, 99999},
                        {Shape::chain, 500, -99999, 5, 99999}};
  for (const Case& c : cases)
    for (bool far_first : {false, true}) {
      SCOPED_TRACE(testing::Message()
                   << "shape " << static_cast<int>(c.shape) << " first " << far_first);
      Molecule m = seeded(c.shape, c.n, 7);
      const int64_t k = far_first ? 1 : m.g.natoms;
      m.g.x[k] = c.far_x, m.g.y[k] = c.far_y, m.g.z[k] = c.far_z;
      expect_same_zmatrix(m);
    }
}

// The dihedral-blocking builder on a seeded chain, against the plain search with the same
// fragment penalty on the marks it makes (the marks are checked by the block builder's tests).
TEST(ZmatrixGridSearch, BlockedDihedralChoosesAsThePlainSearch) {
  for (uint32_t seed : {4u, 5u}) {
    Molecule m = seeded(Shape::chain, 400, seed);
    for (int64_t i = 1; i <= m.g.natoms; ++i) m.g.atom[i] = "C";
    m.g.oppt4321[200] = -1;
    Molecule grid = m;
    ASSERT_TRUE(xyzint_block_dihedral(grid.g, 198, 199, 200, ZmatOptions{}, grid.w).ok);
    Molecule plain = m;
    plain.g.selected = grid.g.selected;
    const Plain p(plain.g);
    for (int64_t i = 2; i <= plain.g.natoms; ++i) {
      if (i == 200) continue;
      p.refs(plain.g, i,
             [&](int64_t j) { return plain.g.selected[j] != plain.g.selected[i] ? 4000.0 : 0.0; });
      swap_if_straight(plain.g, p, i);
    }
    for (int64_t i = 4; i <= plain.g.natoms; ++i) {
      if (i == 200) continue;
      SCOPED_TRACE(i);
      ASSERT_EQ(grid.g.n3[i], plain.g.n3[i]);
      ASSERT_EQ(grid.g.n2[i], plain.g.n2[i]);
      // xyzgeo may still move a straight dihedral reference; the plain repair does the same.
      p.repair(plain.g, i);
      ASSERT_EQ(grid.g.n1[i], plain.g.n1[i]);
    }
  }
}

// The standardising builder: the same references, with its own rule for a straight angle.
TEST(ZmatrixGridSearch, StandardBuilderChoosesAsThePlainSearch) {
  for (Shape shape : {Shape::chain, Shape::lattice, Shape::coincident}) {
    Molecule m = seeded(shape, 300, 9);
    Molecule grid = m;
    xyzint_standard(grid.g, false);
    Molecule plain = m;
    const Plain p(plain.g);
    for (int64_t i = 2; i <= plain.g.natoms; ++i) {
      p.refs(plain.g, i, [](int64_t) { return 0.0; });
      const int64_t b = plain.g.n3[i], a = plain.g.n2[i], d = plain.g.n1[i];
      if (i >= 4 && Plain::straight(p.bangle(b, a, d)) && !Plain::straight(p.bangle(b, d, a)))
        std::swap(plain.g.n2[i], plain.g.n1[i]);
    }
    for (int64_t i = 4; i <= plain.g.natoms; ++i) {
      SCOPED_TRACE(testing::Message() << "shape " << static_cast<int>(shape) << " atom " << i);
      ASSERT_EQ(grid.g.n3[i], plain.g.n3[i]);
      ASSERT_EQ(grid.g.n2[i], plain.g.n2[i]);
      p.repair(plain.g, i);
      ASSERT_EQ(grid.g.n1[i], plain.g.n1[i]);
    }
  }
}

}  // namespace
}  // namespace vextal::core
