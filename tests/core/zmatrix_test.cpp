// Cartesian coordinates to a Z-matrix: reference choice, values, flags, options; checked
// against Z-matrix decks whose Cartesians MOPAC built, and by a round trip.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <vector>

#include "base/text.h"
#include "core/geometry_zmatrix.h"
#include "core_fixture.h"
#include "support/test_data.h"
#include "zmatrix_support.h"

namespace vextal::core {
namespace {

using test::Molecule;

struct Refs {
  int64_t n3, n2, n1;
  bool operator==(const Refs&) const = default;
};
Refs refs(const Molecule& m, int64_t i) { return {m.g.n3[i], m.g.n2[i], m.g.n1[i]}; }

void convert(Molecule& m, int64_t mode = 1, const ZmatOptions& o = {}) {
  m.g.XYZ_To_Internal(mode, o);
}

TEST(ZmatrixShape, FirstAtomsHaveOnlyTheReferencesTheirPlaceAllows) {
  Molecule none;
  for (int64_t i = 1; i <= 3; ++i) none.g.n1[i] = none.g.n2[i] = none.g.n3[i] = 7;
  convert(none);
  EXPECT_EQ(refs(none, 1), (Refs{0, 0, 0}));
  EXPECT_EQ(refs(none, 2), (Refs{7, 0, 0}));
  EXPECT_EQ(refs(none, 3), (Refs{7, 7, 0}));

  Molecule two{{"C", 0, 0, 0}, {"O", 0, 1.2, 0}};
  convert(two);
  EXPECT_EQ(refs(two, 2), (Refs{1, 0, 0}));
  EXPECT_DOUBLE_EQ(two.g.r43[2], 1.2);
  EXPECT_EQ(two.g.a432[2], 0);
  EXPECT_EQ(two.g.t4321[2], 0);
  EXPECT_EQ(two.g.n4[2], 2);

  // Atom 3 takes the nearer atom as bond reference and the other for its angle, whatever the
  // angle between them.
  Molecule three{{"C", 0, 0, 0}, {"C", 3, 0, 0}, {"C", 2, 0.5, 0}};
  convert(three);
  EXPECT_EQ(refs(three, 3), (Refs{2, 1, 0}));
  EXPECT_NEAR(three.g.a432[3], three.g.bond_angle(3, 2, 1), 1e-12);
  EXPECT_EQ(three.g.r43[1], 0);
}

TEST(ZmatrixReferences, PenaltiesAndTies) {
  // A heavy atom 10 Angstrom away (100) beats a hydrogen 1 Angstrom away (1 + 100).
  Molecule heavy{{"C", 0, 0, 0}, {"H", 11, 0, 0}, {"C", 10, 0, 0}, {"N", 10, 1.5, 0}};
  convert(heavy);
  EXPECT_EQ(heavy.g.n3[4], 3);
  Molecule far{{"C", 10, 0, 0}, {"H", 1, 0, 0}, {"N", 0, 0, 0}};
  convert(far);
  EXPECT_EQ(far.g.n3[3], 1);

  // A fixed atom takes a fixed atom 44 Angstrom away (1936) over a moving one 1 Angstrom away
  // (1 + 2000); a moving atom takes its nearest atom, moving or not.
  Molecule fixed{{"C", 44, 0, 0}, {"C", 1, 0, 0}, {"C", 0, 0, 0}};
  fixed.g.Qoppatom[2] = true;
  convert(fixed);
  EXPECT_EQ(fixed.g.n3[3], 1);
  fixed.g.Qoppatom[3] = true;
  convert(fixed);
  EXPECT_EQ(fixed.g.n3[3], 2);

  // Equal scores: the lower number wins.
  Molecule tie{{"C", -1, 0, 0}, {"C", 1, 0, 0}, {"C", 0, 0, 0}};
  convert(tie);
  EXPECT_EQ(refs(tie, 3), (Refs{1, 2, 0}));
}

TEST(ZmatrixReferences, StraightLineExchangeAndDihedralRepair) {
  // Atom 5's nearest is 4, then 3 (nearest to 4), then 2 in line with 4-3: the dihedral
  // candidate takes 1000 extra, so 1 is chosen for the dihedral.
  Molecule m{
      {"C", 0, 3, 0}, {"C", -1.5, 0, 0}, {"C", 0, 0, 0}, {"C", 1.5, 0, 0}, {"C", 2.5, 1.2, 0.3}};
  convert(m);
  EXPECT_EQ(refs(m, 5), (Refs{4, 3, 1}));

  // With no other candidate the straight one is taken, and angle and dihedral references
  // trade places.
  Molecule line{{"C", 0, 0, 0}, {"C", 1.5, 0, 0}, {"C", 3, 0, 0}, {"N", 4, 1.2, 0.4}};
  convert(line);
  EXPECT_EQ(refs(line, 4), (Refs{3, 1, 2}));
}

TEST(ZmatrixValues, StraightDihedralReferenceIsRepaired) {
  struct Case {
    double x4, y4;        // atom 4, the only possible replacement
    int64_t replacement;  // the dihedral reference afterwards
  };
  const double c170 = std::cos(170 * std::asin(1.0) / 90),
               s170 = std::sin(170 * std::asin(1.0) / 90);
  for (const Case& c : {Case{1.5, 2, 4},                        // 90 degrees: first pass
                        Case{1.5 - 1.5 * c170, 1.5 * s170, 4},  // 170 degrees: second pass
                        Case{1.5, 11, 1}}) {                    // beyond 10 Angstrom: kept
    Molecule m{
        {"C", 0, 0, 0}, {"C", 1.5, 0, 0}, {"C", 3, 0, 0}, {"C", c.x4, c.y4, 0}, {"C", 4, 1, 0.5}};
    convert(m);
    m.g.n3[5] = 3;
    m.g.n2[5] = 2;
    m.g.n1[5] = 1;
    convert(m, 999);
    EXPECT_EQ(m.g.n1[5], c.replacement) << c.x4 << "," << c.y4;
    EXPECT_NEAR(m.g.t4321[5], std::remainder(m.g.dihedral(5, 3, 2, m.g.n1[5]), 360.0), 1e-9);
  }
}

// Atoms 1-2-3 and atom 4 at the given dihedral 4-3-2-1 (degrees).
Molecule chain_with_dihedral(double phi) {
  Molecule m{{"C", 0, 0, 0}, {"C", 1.5, 0, 0}, {"C", 2.0, 1.4, 0}};
  const auto p = test::place(m.at(3), m.at(2), m.at(1), 1.5, 112, phi);
  m.add({"C", p[0], p[1], p[2]});
  return m;
}

TEST(ZmatrixValues, DihedralRangeAndSign) {
  struct Case {
    double phi, stored;
  };
  for (const Case& c : {Case{180, -180}, Case{179.9, 179.9}, Case{180.1, -179.9}, Case{-60, -60},
                        Case{60, 60}, Case{0, 0}, Case{-179.99, -179.99}}) {
    Molecule m = chain_with_dihedral(c.phi);
    convert(m);
    ASSERT_EQ(refs(m, 4), (Refs{3, 2, 1}));
    EXPECT_NEAR(m.g.t4321[4], c.stored, 1e-9) << c.phi;
    EXPECT_GE(m.g.t4321[4], -180);
    EXPECT_LT(m.g.t4321[4], 180);
    EXPECT_FALSE(std::signbit(m.g.t4321[4]) && m.g.t4321[4] == 0);
    EXPECT_NEAR(m.g.r43[4], 1.5, 1e-12);
    EXPECT_NEAR(m.g.a432[4], 112, 1e-9);
  }
  // Exactly trans in exact coordinates: the bottom of the stored range.
  Molecule trans{{"C", 0, 0, 0}, {"C", 1, 0, 0}, {"C", 1, 1, 0}, {"C", 2, 1, 0}};
  convert(trans);
  EXPECT_EQ(trans.g.t4321[4], -180);
}

TEST(ZmatrixOptions, FirstThreeModeAndModes) {
  Molecule m{
      {"C", 0, 0, 0}, {"C", 1.5, 0, 0}, {"C", 2, 1.4, 0}, {"C", 3.5, 1.4, 0}, {"C", 4, 2.8, 0}};
  ZmatOptions first_three;
  first_three.first_three = true;
  convert(m, 0, first_three);
  EXPECT_EQ(refs(m, 2), (Refs{1, 0, 0}));
  EXPECT_EQ(refs(m, 3), (Refs{2, 1, 0}));
  EXPECT_EQ(refs(m, 4), (Refs{1, 2, 3}));
  EXPECT_EQ(refs(m, 5), (Refs{1, 2, 3}));
  EXPECT_NEAR(m.g.r43[5], m.g.rij(5, 1), 1e-12);

  // 999 and above keep the references (only values follow), unless the first-three item is on.
  m.g.x[5] += 0.5;
  convert(m, 999);
  EXPECT_EQ(refs(m, 5), (Refs{1, 2, 3}));
  EXPECT_NEAR(m.g.r43[5], m.g.rij(5, 1), 1e-12);
  convert(m, 998);
  EXPECT_EQ(refs(m, 5), (Refs{4, 3, 2}));
  m.g.n3[5] = 1;
  convert(m, 10000, first_three);
  EXPECT_EQ(refs(m, 5), (Refs{1, 2, 3}));
}

TEST(ZmatrixOptions, SequenceOverrideWithinTheFieldRange) {
  // Atoms far apart in number but near in space, so the searches would choose otherwise.
  Molecule m;
  for (int k = 0; k < 8; ++k) m.add({"C", 1.4 * (k % 2), 1.4 * (k / 2), 0.3 * k});
  ZmatOptions o;
  o.sequential = true;
  o.n1_text = "2";
  o.n2_text = "6.9";
  convert(m, 1, o);
  for (int64_t i = 4; i <= 6; ++i) EXPECT_EQ(refs(m, i), (Refs{i - 1, i - 2, i - 3})) << i;
  EXPECT_NE(refs(m, 7), (Refs{6, 5, 4}));
  EXPECT_NE(refs(m, 3), (Refs{2, 1, 0}));

  o.n1_text = "7";
  o.n2_text = "3";
  convert(m, 1, o);
  EXPECT_EQ(refs(m, 7), (Refs{6, 5, 4}));
  EXPECT_NE(refs(m, 6), (Refs{5, 4, 3}));
}

TEST(ZmatrixOptions, CreationModeTakesTheAttachedAtom) {
  Molecule m{{"C", 0, 0, 0}, {"C", 1.5, 0, 0}, {"C", 2, 1.4, 0}, {"H", 2.2, 2.4, 0}};
  ZmatOptions o;
  o.creation_mode = true;
  m.g.iatom3 = 1;
  convert(m, 1, o);
  EXPECT_EQ(m.g.n3[4], 1);
  for (int64_t bad : {0, 4, 9, -2}) {  // none, itself, beyond the molecule
    m.g.iatom3 = bad;
    convert(m, 1, o);
    EXPECT_EQ(m.g.n3[4], 3) << bad;
  }
}

TEST(ZmatrixOptions, PlanarOverrideInTheFieldRange) {
  struct Case {
    double phi, stored;
  };
  for (const Case& c : {Case{150, -180}, Case{-20, 0}, Case{90, 0}, Case{-91, -180}}) {
    Molecule m = chain_with_dihedral(c.phi);
    m.g.Qoppatom[4] = true;
    ZmatOptions o;
    o.planar = true;
    o.n1_text = "4";
    o.n2_text = "4";
    convert(m, 1, o);
    EXPECT_EQ(m.g.t4321[4], c.stored) << c.phi;
    EXPECT_EQ(m.g.oppt4321[4], 0);
    EXPECT_EQ(m.g.oppr43[4], 1);
    o.n1_text = "5";
    o.n2_text = "9";
    convert(m, 1, o);
    EXPECT_NEAR(m.g.t4321[4], c.phi, 1e-9) << "outside the range";
    EXPECT_EQ(m.g.oppt4321[4], 1);
  }
}

TEST(ZmatrixFlags, ResetUnlessReactionCoordinates) {
  Molecule m = chain_with_dihedral(60);
  m.g.Qoppatom[2] = m.g.Qoppatom[4] = true;
  m.g.oppr43[3] = 1;
  m.g.oppa432[1] = 1;
  convert(m);
  for (int64_t i = 1; i <= 4; ++i) {
    const int64_t f = m.g.Qoppatom[i] ? 1 : 0;
    EXPECT_EQ(m.g.oppr43[i], f) << i;
    EXPECT_EQ(m.g.oppa432[i], f) << i;
    EXPECT_EQ(m.g.oppt4321[i], f) << i;
  }

  // A reaction coordinate keeps the flags of fixed atoms and hands over to the blocking
  // variant with the scan atom's references.
  int64_t calls = 0, a = 0, b = 0, c = 0;
  m.g.services.xyzint_block_dihedral = [&](int64_t pa, int64_t pb, int64_t pc) {
    ++calls;
    a = pa;
    b = pb;
    c = pc;
  };
  m.g.Qoppatom[4] = false;
  m.g.oppt4321[4] = -1;
  m.g.oppr43[3] = 1;
  convert(m);
  EXPECT_EQ(m.g.oppt4321[4], -1);
  EXPECT_EQ(m.g.oppr43[3], 1);
  EXPECT_EQ(m.g.oppr43[2], 1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(a, m.g.n2[4]);
  EXPECT_EQ(b, m.g.n3[4]);
  EXPECT_EQ(c, 4);
}

// A Z-matrix deck's atom lines and the Cartesians MOPAC printed for it.
struct MopacCase {
  std::vector<std::string> symbols;
  std::vector<std::array<double, 3>> values;  // r, angle, dihedral
  std::vector<Refs> refs;
  std::vector<std::array<double, 3>> xyz;
};

MopacCase read_mopac(const std::string& name) {
  MopacCase c;
  std::istringstream deck(test::read_data("mopac/" + name + ".mop"));
  std::string line;
  for (int k = 0; k < 3 && std::getline(deck, line); ++k) {
  }
  while (std::getline(deck, line)) {
    std::istringstream f(line);
    std::string sym;
    double r, a, t;
    int fr, fa, ft;
    int64_t n3, n2, n1;
    if (!(f >> sym >> r >> fr >> a >> fa >> t >> ft >> n3 >> n2 >> n1)) break;
    c.symbols.push_back(sym);
    c.values.push_back({r, a, t});
    c.refs.push_back({n3, n2, n1});
  }
  std::istringstream out(test::read_data("mopac/" + name + ".out"));
  bool in_block = false;
  while (std::getline(out, line)) {
    if (!in_block) {
      in_block = base::Trim(line) == "CARTESIAN COORDINATES";
      continue;
    }
    std::istringstream f(line);
    int64_t no;
    std::string sym;
    double x, y, z;
    if (f >> no >> sym >> x >> y >> z) {
      c.xyz.push_back({x, y, z});
    } else if (!c.xyz.empty()) {
      break;
    }
  }
  return c;
}

class MopacZmatrix : public ::testing::TestWithParam<const char*> {};

TEST_P(MopacZmatrix, ReproducesTheDeck) {
  const MopacCase c = read_mopac(GetParam());
  ASSERT_EQ(c.symbols.size(), c.xyz.size());
  ASSERT_GE(c.symbols.size(), 4u);
  Molecule m;
  for (size_t k = 0; k < c.xyz.size(); ++k)
    m.add({c.symbols[k], c.xyz[k][0], c.xyz[k][1], c.xyz[k][2]});
  convert(m, 0);

  size_t agreed = 0;
  for (int64_t i = 2; i <= m.g.natoms; ++i) {
    const Refs deck = c.refs[static_cast<size_t>(i - 1)];
    const auto& v = c.values[static_cast<size_t>(i - 1)];
    double r, a, t;
    if (refs(m, i) == deck) {
      ++agreed;
      r = m.g.r43[i];
      a = m.g.a432[i];
      t = m.g.t4321[i];
    } else {
      // Measured with the deck's own references instead.
      r = m.g.rij(i, deck.n3);
      a = i >= 3 ? m.g.bond_angle(i, deck.n3, deck.n2) : 0;
      t = i >= 4 ? m.g.dihedral(i, deck.n3, deck.n2, deck.n1) : 0;
    }
    EXPECT_NEAR(r, v[0], 5e-4) << GetParam() << " atom " << i;
    if (i >= 3) {
      EXPECT_NEAR(a, v[1], 0.02) << GetParam() << " atom " << i;
    }
    if (i >= 4) {
      EXPECT_NEAR(std::remainder(t - v[2], 360.0), 0, 0.02) << GetParam() << " atom " << i;
    }
  }
  // Near-ties in the printed coordinates (ring closures, the ammonium hydrogens) may tip the
  // choice elsewhere; most references agree.
  EXPECT_GE(agreed * 2, static_cast<size_t>(m.g.natoms - 1)) << GetParam();

  // The Z-matrix built here gives MOPAC's Cartesians back (atom 1 at the origin, 2 on +X, 3 in
  // the XY plane: the frame MOPAC builds in too).
  const Molecule mopac = m;
  test::internal_to_xyz(m.g);
  for (int64_t i = 1; i <= m.g.natoms; ++i)
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(m.at(i)[k], mopac.at(i)[k], 1e-9) << GetParam() << " atom " << i;
}

INSTANTIATE_TEST_SUITE_P(RealDecks, MopacZmatrix,
                         ::testing::Values("benzene_zmat", "ammonium_charge_zmat",
                                           "formaldehyde_zmat"));

// The same 500 random molecules as one stream, in five slices of 100 so they spread over the
// cores.
class ZmatrixRoundTripSlice : public ::testing::TestWithParam<int> {};

TEST_P(ZmatrixRoundTripSlice, RandomMoleculesComeBack) {
  std::mt19937_64 rng(20240517);
  std::uniform_real_distribution<double> u(0, 1);
  const char* symbols[] = {"F", "C", "N", "O", "B", "S", "C", "N", "O"};
  const int first = GetParam() * 100, end = first + 100;
  // Candidates are judged on one reused molecule; a fresh one is built only for those tested
  // (building a molecule is what costs).
  Molecule probe;
  for (int k = 1; k <= 9; ++k) probe.add({symbols[k - 1], 0, 0, 0});
  int tested = 0;
  while (tested < end) {
    for (int k = 1; k <= 9; ++k) {
      const double s = k <= 3 ? 10 : 20, o = k <= 3 ? 0 : -5;
      probe.g.x[k] = u(rng) * s + o, probe.g.y[k] = u(rng) * s + o, probe.g.z[k] = u(rng) * s + o;
    }
    probe.g.x[1] = probe.g.y[1] = probe.g.z[1] = 0;
    probe.g.y[2] = probe.g.z[2] = 0;
    probe.g.z[3] = 0;
    double closest = 1000;
    for (int64_t i = 1; i <= 9; ++i)
      for (int64_t j = i + 1; j <= 9; ++j)
        closest = std::min(closest, std::pow(probe.g.rij(i, j), 2));
    const double limit = 2.792526803190927;
    if (closest < 1 || probe.g.bangle(1, 2, 3) > limit || probe.g.bangle(1, 3, 2) > limit) continue;
    if (tested++ < first) continue;

    Molecule m;
    for (int64_t k = 1; k <= 9; ++k)
      m.add({symbols[k - 1], probe.g.x[k], probe.g.y[k], probe.g.z[k]});
    convert(m, 1);
    for (int64_t i = 1; i <= 9; ++i) m.g.x[i] = m.g.y[i] = m.g.z[i] = 99;
    test::internal_to_xyz(m.g);
    double e = 0;
    for (int64_t i = 1; i <= 9; ++i)
      for (int k = 0; k < 3; ++k) e += std::pow(m.at(i)[k] - probe.at(i)[k], 2);
    ASSERT_LE(e, 1e-11) << "molecule " << tested;
  }
}

INSTANTIATE_TEST_SUITE_P(FiveHundred, ZmatrixRoundTripSlice, ::testing::Range(0, 5));

}  // namespace
}  // namespace vextal::core
