// The small template molecules hold the geometry their names promise.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "edit/creation_switch.h"
#include "edit/templates/template.h"
#include "support/molecule.h"

namespace vextal::edit::templates {
namespace {

using test::Molecule;

// Compares template molecules, loaded by name, with known atom counts, elements, bond lengths,
// angles and symmetry. Constructing a Loaded fills its own g through load_molecules; a failed load
// is recorded as a non-fatal failure, so the tests assert the atom count before long index loops.
// The distance and angle helpers then read g directly, with atom numbers that start at 1.
// Coordinates are compared exactly where the template must hold a symmetric value to the last bit,
// and within a tolerance elsewhere. The last two tests look at the lookup of popup rows and at the
// state the loader resets.
struct Loaded : Molecule {
  explicit Loaded(std::string_view name) { EXPECT_TRUE(load_molecules(g, name)) << name; }
  double r(int64_t a, int64_t b) const {
    return std::hypot(g.x[a] - g.x[b], g.y[a] - g.y[b], g.z[a] - g.z[b]);
  }
  // Angle in degrees at the middle atom b, from the dot product of the vectors b to a and b to c
  // divided by both lengths. If b coincides with a or c the result is NaN, which fails any
  // EXPECT_NEAR.
  double angle(int64_t a, int64_t b, int64_t c) const {
    const double ux = g.x[a] - g.x[b], uy = g.y[a] - g.y[b], uz = g.z[a] - g.z[b];
    const double vx = g.x[c] - g.x[b], vy = g.y[c] - g.y[b], vz = g.z[c] - g.z[b];
    return std::acos((ux * vx + uy * vy + uz * vz) / (r(a, b) * r(c, b))) * 180 / std::numbers::pi;
  }
};

TEST(Templates, SmallMoleculesGeometry) {
  Loaded f("formaldehyde (c2v)");
  EXPECT_EQ(f.g.natoms, 4);
  EXPECT_EQ(f.g.atom[3], "H");
  EXPECT_NEAR(f.r(1, 2), 1.206815, 1e-4);
  EXPECT_NEAR(f.r(2, 3), 1.110147, 1e-4);
  // The H-C-H angle and two O-C-H angles add up to 115.37 + 2 x 122.32 = 360.01, as they must
  // round a planar carbon.
  EXPECT_NEAR(f.angle(3, 2, 4), 115.37, 0.01);
  EXPECT_NEAR(f.angle(1, 2, 3), 122.32, 0.01);
  // The weights are the nuclear charges of O, C and H, so the centre of charge must lie at x = 0.
  EXPECT_NEAR(8 * f.g.x[1] + 6 * f.g.x[2] + f.g.x[3] + f.g.x[4], 0, 1e-4);

  Loaded p("PROPENAL (ACROLEIN) (CS)");  // case is ignored
  EXPECT_EQ(p.g.natoms, 8);
  EXPECT_EQ(p.at(1), (std::array<double, 3>{0, 0, 0}));
  EXPECT_NEAR(p.r(1, 2), 1.2328, 1e-4);
  EXPECT_NEAR(p.r(3, 4), 1.3324, 1e-4);
  EXPECT_NEAR(p.angle(2, 3, 4), 122.54, 0.01);
  EXPECT_NEAR(p.angle(7, 4, 8), 114.96, 0.01);

  Loaded h("hexatrienal");
  EXPECT_EQ(h.g.natoms, 16);
  EXPECT_NEAR(h.r(1, 2), 1.2193, 1e-4);
  EXPECT_NEAR(h.r(7, 8), 1.3437, 1e-4);
  double cx = 0, cy = 0, xy = 0;
  for (int64_t i = 1; i <= 16; ++i) {
    // Any symbol other than O or C is weighted as hydrogen.
    const double zn = h.g.atom[i] == "O" ? 8 : h.g.atom[i] == "C" ? 6 : 1;
    cx += zn * h.g.x[i];
    cy += zn * h.g.y[i];
    xy += zn * h.g.x[i] * h.g.y[i];
  }
  EXPECT_NEAR(cx, 0, 1e-5);
  EXPECT_NEAR(cy, 0, 1e-5);
  // A vanishing charge-weighted xy sum means the molecule is turned so that x and y are its
  // principal axes in the plane; centring alone would not give that.
  EXPECT_LT(std::abs(xy), 1e-4);

  Loaded b("benzene (d6h)");
  ASSERT_EQ(b.g.natoms, 12);
  for (int64_t k = 1; k <= 6; ++k) {
    // The modulus closes the ring: k = 6 is measured against atom 1.
    EXPECT_NEAR(b.r(k, k % 6 + 1), 1.3965, 1e-4) << k;
    EXPECT_EQ(b.g.z[k], 0);
  }
  // Hydrogens are numbered round the ring in the opposite sense to the carbons, so after 1-7 the
  // pairs go 6-8, 5-9 and so on.
  for (auto [c, hh] : {std::pair{1, 7}, {6, 8}, {5, 9}, {4, 10}, {3, 11}, {2, 12}})
    EXPECT_NEAR(b.r(c, hh), 1.0871, 1e-4) << c;

  Loaded fe("ferrocene");
  ASSERT_EQ(fe.g.natoms, 21);
  EXPECT_EQ(fe.g.atom[1], "Fe");
  EXPECT_EQ(fe.at(1), (std::array<double, 3>{0, 0, 0}));
  // Atoms 2 to 11 are matched with 12 to 21 through the iron at the origin, for example 2 with 12.
  // The images agree only to rounding, hence a tolerance instead of the exact test used for the
  // polyenes.
  for (int64_t k = 2; k <= 11; ++k) {
    EXPECT_EQ(fe.g.atom[k], fe.g.atom[k + 10]);
    EXPECT_NEAR(fe.g.x[k], -fe.g.x[k + 10], 2e-7) << k;
    EXPECT_NEAR(fe.g.y[k], -fe.g.y[k + 10], 2e-7) << k;
    EXPECT_NEAR(fe.g.z[k], -fe.g.z[k + 10], 2e-7) << k;
  }
}

TEST(Templates, PolyeneChainsAndTheirSymmetry) {
  struct Case {
    const char* name;
    int64_t natoms;
    std::vector<double> bonds;  // C1-C2, C2-C3, ... up to the central bond
    bool mirror;
  };
  const Case cases[] = {
      {"butadiene (c2h)", 10, {1.341, 1.457}, false},
      {"cis-butadiene (c2v)", 10, {1.340, 1.471}, true},
      {"hexatriene (c2h)", 14, {1.343, 1.450, 1.352}, false},
      {"cis-hexatriene (c2v)", 14, {1.343, 1.452, 1.355}, true},
      {"octatetraene (n=4) (c2h)", 18, {1.344, 1.448, 1.356, 1.441}, false},
      {"pentaene (n=5) (c2h)", 22, {1.345, 1.447, 1.357, 1.438, 1.360}, false},
      {"hexaene (n=6) (c2h)", 26, {1.345, 1.446, 1.358, 1.437, 1.361, 1.435}, false},
      {"nonaene (n=7) (c2h)", 30, {1.345, 1.446, 1.358, 1.436, 1.362, 1.433, 1.363}, false},
      {"octaene (n=8) (c2h)", 34, {1.345, 1.446, 1.359, 1.435, 1.363, 1.432, 1.364, 1.431}, false},
  };
  for (const Case& c : cases) {
    Loaded p(c.name);
    const core::Globals& g = p.g;
    ASSERT_EQ(g.natoms, c.natoms) << c.name;
    // A chain of n carbons carries n + 2 hydrogens, so 10 atoms give 4 carbons and 34 give 16. The
    // carbons come first, as atoms 1 to nc.
    const int64_t nc = (c.natoms - 2) / 2;
    for (size_t b = 0; b < c.bonds.size(); ++b) {
      const int64_t i = static_cast<int64_t>(b) + 1;
      EXPECT_NEAR(p.r(i, i + 1), c.bonds[b], 6e-4) << c.name << " C" << i;
      // The same bond counted from the other end: with nc = 4 and i = 1 this is C4-C3. The central
      // bond is simply measured twice. The tolerance leaves room for expected lengths written to
      // three decimals.
      EXPECT_NEAR(p.r(nc - i + 1, nc - i), c.bonds[b], 6e-4) << c.name << " mirror half " << i;
    }
    // Every atom has an exact image: (-x, -y) through the centre, or (-x, y) in the mirror.
    for (int64_t i = 1; i <= g.natoms; ++i) {
      EXPECT_EQ(g.z[i], 0.0);
      // Exactly one image is required, so two atoms of one element on the same spot fail as surely
      // as a missing partner. Negation is exact in floating point, so no tolerance is needed, and
      // 0.0 matches -0.0.
      int images = 0;
      for (int64_t j = 1; j <= g.natoms; ++j)
        images +=
            g.atom[j] == g.atom[i] && g.x[j] == -g.x[i] && g.y[j] == (c.mirror ? g.y[i] : -g.y[i]);
      EXPECT_EQ(images, 1) << c.name << " atom " << i;
    }
  }
  Loaded o("octatetraene (n=4) (c2h)");
  // Equality cannot tell 0.0 from -0.0, so the sign bit is read instead.
  EXPECT_FALSE(std::signbit(o.g.y[4]));
  EXPECT_TRUE(std::signbit(o.g.y[5])) << "C5 keeps y = -0.0";
  Loaded cb("cis-butadiene (c2v)");
  double qy = 0;
  for (int64_t i = 1; i <= 10; ++i) qy += (cb.g.atom[i] == "C" ? 6 : 1) * cb.g.y[i];
  // The total nuclear charge is 4 x 6 + 6 x 1 = 30. Only y needs this check, since the mirror
  // already balances x.
  EXPECT_NEAR(qy / 30, 0, 1e-6);
}

TEST(Templates, PorphyrinsAndTheirSymmetry) {
  Loaded p("porphyrin (c2h)"), q("porphin (c2h)");
  ASSERT_EQ(p.g.natoms, 38);
  ASSERT_EQ(q.g.natoms, 38);
  // Both names must give identical coordinates, not merely similar ones.
  for (int64_t i = 1; i <= 38; ++i) EXPECT_EQ(p.at(i), q.at(i)) << i;
  EXPECT_EQ(p.at(37), (std::array<double, 3>{0, 1.102412, 0}));
  EXPECT_EQ(p.at(38), (std::array<double, 3>{0, -1.102412, 0}));
  // These two spans differ, so this ring has no quarter-turn symmetry. In the zinc ring below, the
  // turn takes 21 to 22 and 23 to 24, which forces the same two spans to be equal.
  EXPECT_NEAR(p.r(22, 24), 4.2356, 1e-4);
  EXPECT_NEAR(p.r(21, 23), 4.0588, 1e-4);

  Loaded z("zinc porphyrin (d4h)");
  ASSERT_EQ(z.g.natoms, 37);
  EXPECT_EQ(z.g.atom[25], "Zn");
  // The clockwise quarter turn (x, y) -> (y, -x) maps every atom onto its named partner.
  std::vector<int64_t> to(38, 0);
  // Moves five places on among the first twenty atoms: 1 goes to 6, and 16 wraps round to 1. Slot
  // 0 stays unused because atoms count from 1.
  for (int64_t k = 1; k <= 20; ++k) to[static_cast<size_t>(k)] = (k + 4) % 20 + 1;
  // Four cycles of four atoms, plus atom 25 mapped to itself, cover 21 to 37. An atom left out
  // would keep partner 0 and be compared with the wrong slot.
  const std::vector<std::pair<int64_t, int64_t>> cycle = {
      {21, 22}, {22, 23}, {23, 24}, {24, 21}, {25, 25}, {26, 28}, {28, 30}, {30, 32}, {32, 26},
      {27, 29}, {29, 31}, {31, 33}, {33, 27}, {35, 34}, {34, 37}, {37, 36}, {36, 35}};
  for (auto [a, b] : cycle) to[static_cast<size_t>(a)] = b;
  for (int64_t i = 1; i <= 37; ++i) {
    const int64_t j = to[static_cast<size_t>(i)];
    // For the zinc, its own partner, the two equalities x = y and y = -x can hold only at x = y =
    // 0, so they also pin it to the axis.
    EXPECT_EQ(z.g.x[j], z.g.y[i]) << i << " -> " << j;
    EXPECT_EQ(z.g.y[j], -z.g.x[i]) << i << " -> " << j;
  }

  Loaded c("chlorin (c2v)");
  ASSERT_EQ(c.g.natoms, 40);
  for (int64_t i = 1; i <= 40; ++i) {
    if (i >= 31 && i <= 34) {
      // Only these four atoms leave the plane. The absolute value accepts either side, so which of
      // them lie above is not tested.
      EXPECT_EQ(std::abs(c.g.z[i]), 0.880086) << i;
    } else {
      EXPECT_EQ(c.g.z[i], 0.0) << i;
    }
  }
  EXPECT_EQ(c.g.y[21], 0.0);
  EXPECT_EQ(c.g.y[23], 0.0);
  // Zinc porphyrin right after chlorin is exactly its own 37 atoms.
  ASSERT_TRUE(load_molecules(c.g, "zinc porphyrin (d4h)"));
  // The count must drop from 40 to 37, or leftover chlorin atoms would still belong to the
  // molecule.
  ASSERT_EQ(c.g.natoms, 37);
  for (int64_t i = 1; i <= 37; ++i) {
    EXPECT_EQ(c.at(i), z.at(i)) << i;
    EXPECT_EQ(c.g.atom[i], z.g.atom[i]) << i;
  }
}

TEST(Templates, TetraphenylZincPorphyrin) {
  Loaded t("tetraphenyl zinc porphyrin");
  const core::Globals& g = t.g;
  ASSERT_EQ(g.natoms, 77);
  EXPECT_EQ(g.atom[49], "Zn");
  // The nitrogens stand seven apart because a six-atom ring follows each of them in the numbering:
  // 21, then 22 to 27. The zinc distances may vary within a range, as this structure is not
  // exactly fourfold.
  for (int64_t n : {21, 28, 35, 42}) {
    EXPECT_EQ(g.atom[n], "N");
    EXPECT_GE(t.r(49, n), 2.0394 - 1e-4);
    EXPECT_LE(t.r(49, n), 2.0616 + 1e-4);
  }
  for (int64_t k = 0; k < 4; ++k) {
    // Opposite signs of z at the two ortho atoms show that the ring is twisted out of the
    // porphyrin plane.
    EXPECT_GT(g.z[23 + 7 * k], 0) << "first ortho of ring " << k;
    EXPECT_LT(g.z[27 + 7 * k], 0) << "last ortho of ring " << k;
    for (int64_t a = 22 + 7 * k; a <= 27 + 7 * k; ++a) {
      // The last ring atom is joined back to the first, for example 27 to 22.
      const int64_t b = a == 27 + 7 * k ? 22 + 7 * k : a + 1;
      EXPECT_GE(t.r(a, b), 1.393);
      EXPECT_LE(t.r(a, b), 1.4025);
    }
  }
  // The ring on C4 turned about z by 90, 180 and 270 degrees lands near the other three.
  const std::vector<int64_t> c4 = {22, 23, 24, 25, 26, 27, 63, 64, 65, 66, 67};
  // The position in a row decides the partner, so the order matters. The last row ends in falling
  // numbers, 72 to 68, because those atoms are numbered the other way round.
  const std::vector<std::vector<int64_t>> others = {{29, 30, 31, 32, 33, 34, 58, 59, 60, 61, 62},
                                                    {36, 37, 38, 39, 40, 41, 73, 74, 75, 76, 77},
                                                    {43, 44, 45, 46, 47, 48, 72, 71, 70, 69, 68}};
  for (size_t k = 0; k < 3; ++k) {
    const double a = std::numbers::pi / 2 * static_cast<double>(k + 1);
    for (size_t m = 0; m < c4.size(); ++m) {
      const int64_t i = c4[m], j = others[k][m];
      // A counterclockwise turn, the opposite sense to the zinc porphyrin test. The limit of 0.12
      // allows for a structure that is only nearly symmetric.
      const double x = std::cos(a) * g.x[i] - std::sin(a) * g.y[i];
      const double y = std::sin(a) * g.x[i] + std::cos(a) * g.y[i];
      EXPECT_LT(std::hypot(x - g.x[j], y - g.y[j], g.z[i] - g.z[j]), 0.12) << i << " -> " << j;
      EXPECT_EQ(g.atom[i], g.atom[j]);
    }
  }
  double sx = 0, sy = 0, sz = 0;
  for (int64_t i = 1; i <= 77; ++i) sx += g.x[i], sy += g.y[i], sz += g.z[i];
  EXPECT_NEAR(sx / 77, 0, 0.005);
  EXPECT_NEAR(sy / 77, 0, 0.005);
  EXPECT_NEAR(sz / 77, 0, 0.005);
}

TEST(Templates, RetinalsWithTheirPlacedHydrogens) {
  Loaded r("9-cis retinal");
  ASSERT_EQ(r.g.natoms, 49);
  for (int64_t i = 1; i <= 49; ++i)
    EXPECT_EQ(r.g.atom[i], i <= 20 ? "C" : i == 21 ? "O" : "H") << i;
  double m[3] = {0, 0, 0};
  for (int64_t i = 1; i <= 49; ++i) m[0] += r.g.x[i], m[1] += r.g.y[i], m[2] += r.g.z[i];
  // All atoms weigh the same here, whereas the PSB below is centred by nuclear charge.
  for (double v : m) EXPECT_NEAR(v / 49, 0, 0.02) << "the plain mean is the origin";
  // Chain CH in the plane of the carbon's neighbours; every hydrogen at a C-H length.
  for (auto [c, h, a, b] :
       {std::array<int64_t, 4>{7, 37, 6, 8}, {10, 42, 9, 11}, {14, 48, 13, 15}}) {
    // Three angles round a carbon reach 360 degrees only if it lies in one plane with its three
    // neighbours; a pyramidal carbon gives less.
    EXPECT_NEAR(r.angle(h, c, a) + r.angle(h, c, b) + r.angle(a, c, b), 360, 0.1) << c;
    EXPECT_NEAR(r.r(c, h), 1.086, 0.005);
  }
  EXPECT_NEAR(r.r(15, 49), 1.103, 1e-3);
  EXPECT_NEAR(r.r(2, 28), 1.1, 0.003);
  EXPECT_NEAR(r.r(19, 41), 1.095, 0.005);

  Loaded p("11-cis retinal PSB");
  ASSERT_EQ(p.g.natoms, 59);
  EXPECT_EQ(p.g.atom[16], "N");
  EXPECT_EQ(p.g.atom[55], "Cl");
  for (int64_t i = 23; i <= 54; ++i) EXPECT_EQ(p.g.atom[i], "H") << i;
  for (int64_t i = 56; i <= 59; ++i) EXPECT_EQ(p.g.atom[i], "O") << i;
  // Hydrogen 36 lies between nitrogen 16 and oxygen 58, and the next line asks for a nearly
  // straight N-H-O line.
  EXPECT_NEAR(p.r(36, 58), 1.656, 2e-3);
  EXPECT_NEAR(p.angle(16, 36, 58), 180, 4.0);
  for (int64_t a = 55; a <= 59; ++a)
    for (int64_t b = 1; b <= 54; ++b) {
      // The one allowed short contact between atoms 55 to 59 and the rest is the 1.656 one checked
      // above; the other pairs must stay beyond 2.2.
      if (a == 58 && b == 36) continue;
      EXPECT_GT(p.r(a, b), 2.2) << a << "-" << b;
    }
  double q = 0, w[3] = {0, 0, 0};
  for (int64_t i = 1; i <= 59; ++i) {
    const std::string& s = p.g.atom[i];
    // The final 17 is the chlorine's charge.
    const double zn = s == "H" ? 1 : s == "C" ? 6 : s == "N" ? 7 : s == "O" ? 8 : 17;
    q += zn;
    w[0] += zn * p.g.x[i], w[1] += zn * p.g.y[i], w[2] += zn * p.g.z[i];
  }
  for (double v : w) EXPECT_NEAR(v / q, 0, 0.02) << "the charge-weighted mean is the origin";
}

TEST(Templates, PeridininWithItsPlacedHydrogens) {
  Loaded p("all-trans peridinin");
  const core::Globals& g = p.g;
  ASSERT_EQ(g.natoms, 96);
  int carbons = 0, oxygens = 0;
  // The conditional chooses which counter to raise, and whatever is not carbon goes to the
  // oxygens, so the two always add up to 46.
  for (int64_t i = 1; i <= 46; ++i) (g.atom[i] == "C" ? carbons : oxygens) += 1;
  EXPECT_EQ(carbons, 39);
  EXPECT_EQ(oxygens, 7);
  for (int64_t i = 47; i <= 96; ++i) EXPECT_EQ(g.atom[i], "H") << i;
  double m[3] = {0, 0, 0};
  for (int64_t i = 1; i <= 96; ++i) m[0] += g.x[i], m[1] += g.y[i], m[2] += g.z[i];
  for (double v : m) EXPECT_NEAR(v / 96, 0, 0.005) << "the mean stays at the origin";
  // Each hydrogen sits on its parent, nearer to it than to any other atom.
  const std::vector<std::pair<int64_t, int64_t>> on = {
      {47, 22}, {49, 23}, {52, 1},  {54, 4},  {62, 15}, {65, 27}, {70, 31},
      {72, 32}, {80, 35}, {88, 37}, {94, 39}, {95, 41}, {96, 44}};
  for (auto [h, c] : on) {
    for (int64_t j = 1; j <= 96; ++j) {
      if (j == h || j == c) continue;
      EXPECT_GT(p.r(h, j), p.r(h, c)) << h << " " << j;
    }
    // The limit covers the hydrogens on oxygen as well as those on carbon.
    EXPECT_LT(p.r(h, c), 1.13) << h;
  }
  // The stated torsions of the anti methyl and hydroxyl hydrogens.
  const auto torsion = [&g](int64_t a, int64_t b, int64_t c, int64_t d) {
    return g.dihedral(a, b, c, d);
  };
  // The remainder brings the difference into -180 to 180 first, so 179.9 and -179.9 count as 0.2
  // degrees apart, not 359.8.
  const auto near_angle = [](double got, double want) {
    return std::abs(std::remainder(got - want, 360.0)) < 0.5;
  };
  EXPECT_TRUE(near_angle(torsion(45, 30, 31, 70), -165.8)) << torsion(45, 30, 31, 70);
  EXPECT_TRUE(near_angle(torsion(33, 24, 34, 77), 179.4)) << torsion(33, 24, 34, 77);
  EXPECT_TRUE(near_angle(torsion(49, 23, 41, 95), 176.9)) << torsion(49, 23, 41, 95);
  EXPECT_TRUE(near_angle(torsion(19, 29, 44, 96), 174.3)) << torsion(19, 29, 44, 96);
  // Chain CH in the plane of the carbon and its neighbours.
  EXPECT_NEAR(p.angle(56, 8, 7) + p.angle(56, 8, 9) + p.angle(7, 8, 9), 360, 0.1);
}

TEST(Templates, EveryPopupRowIsATemplateOfItsSize) {
  // Runs parallel to kTemplateRows, with 0 as a filler for the heading row. A row added there
  // needs its size at the same index here, as the loop follows the length of kTemplateRows.
  const int64_t sizes[] = {0,  10, 10, 12, 14, 14, 18, 22, 26, 30, 34,
                           38, 37, 40, 4,  8,  77, 21, 16, 49, 59, 96};
  EXPECT_EQ(find_template(kTemplateRows[0]), nullptr) << "the heading row";
  for (size_t row = 1; row < std::size(kTemplateRows); ++row) {
    const Template* t = find_template(kTemplateRows[row]);
    ASSERT_NE(t, nullptr) << kTemplateRows[row];
    EXPECT_EQ(static_cast<int64_t>(t->atoms.size()), sizes[row]) << kTemplateRows[row];
  }
}

TEST(Templates, LoaderCleansTheCapacityAndIgnoresOtherNames) {
  Molecule m;
  m.g.natoms = 5;
  // An index far past the five atoms shows that cleaning covers the arrays' capacity and not just
  // the atoms in use.
  m.g.selected[7000] = true;
  m.g.atom_valence[3] = "4T";
  m.g.verivu_pi_atoms[2] = true;
  m.g.atomcharge[2] = 0.4;
  m.g.residuename[2] = "ALA1";
  m.g.Qcharges = true;
  // The heading is no template, so the loader returns false and keeps the atom count, yet the
  // selection, valence and pi marks are cleared all the same.
  EXPECT_FALSE(load_molecules(m.g, "B3LYP/6-31G(d) geometries:"));
  EXPECT_EQ(m.g.natoms, 5) << "the caller's methane stays";
  EXPECT_FALSE(m.g.selected[7000]);
  EXPECT_EQ(m.g.atom_valence[3], "");
  EXPECT_FALSE(m.g.verivu_pi_atoms[2]);
  EXPECT_TRUE(load_molecules(m.g, "benzene (d6h)"));
  // Charges and residue names are checked only after a successful load; the test claims nothing
  // about them after a refused name.
  EXPECT_EQ(m.g.atomcharge[2], 0);
  EXPECT_EQ(m.g.residuename[2], "");
  EXPECT_FALSE(m.g.Qcharges);
}

}  // namespace
}  // namespace vextal::edit::templates
