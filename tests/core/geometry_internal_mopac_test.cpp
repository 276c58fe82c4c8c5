// internal_to_xyz against MOPAC's own conversion of real Z-matrix decks, and a seeded random
// round trip Cartesian -> Z-matrix -> Cartesian.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "base/text.h"
#include "core/geometry_internal.h"
#include "core/geometry_zmatrix.h"
#include "core/symbols.h"
#include "core_fixture.h"
#include "support/test_data.h"

namespace vextal::core {
namespace {

using test::Molecule;
using P = std::array<double, 3>;

struct ZLine {
  std::string symbol;
  double r, a, t;
  int64_t n3, n2, n1;
};
using Zmatrix = std::vector<ZLine>;
using Table = std::vector<P>;

std::vector<std::string> fields(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string f; in >> f;)
    if (f != "*") out.push_back(f);  // MOPAC marks optimised values with a lone "*"
  return out;
}

bool is_integer(const std::string& s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

// The atom lines of a MOPAC deck: symbol, then value and flag three times, then the three
// references (absent on the first line of some decks) and an optional charge.
Zmatrix read_deck(const std::string& text) {
  Zmatrix z;
  std::istringstream in(text);
  std::string line;
  for (int k = 0; k < 3 && std::getline(in, line); ++k) {
  }
  while (std::getline(in, line)) {
    const auto f = fields(line);
    if (f.size() < 7) break;
    ZLine l{f[0], std::stod(f[1]), std::stod(f[3]), std::stod(f[5]), 0, 0, 0};
    if (f.size() >= 10) {
      l.n3 = std::stoll(f[7]);
      l.n2 = std::stoll(f[8]);
      l.n1 = std::stoll(f[9]);
    }
    z.push_back(l);
  }
  return z;
}

// Every Z-matrix table of a MOPAC output with the Cartesian table printed after it.
struct OutputBlock {
  Zmatrix zmatrix;
  Table xyz;
};

std::vector<OutputBlock> read_output(const std::string& text) {
  std::vector<OutputBlock> blocks;
  std::istringstream in(text);
  std::string line;
  enum { kNone, kZmatrix, kCartesian } state = kNone;
  bool rows = false;
  while (std::getline(in, line)) {
    const auto f = fields(line);
    if (line.find("NA:I") != std::string::npos) {
      blocks.push_back({});
      state = kZmatrix;
      rows = false;
      continue;
    }
    if (base::Trim(line) == "CARTESIAN COORDINATES" && !blocks.empty()) {
      state = kCartesian;
      rows = false;
      continue;
    }
    const bool row = !f.empty() && is_integer(f[0]);
    if (state == kZmatrix && row && f.size() == 8) {
      blocks.back().zmatrix.push_back({f[1], std::stod(f[2]), std::stod(f[3]), std::stod(f[4]),
                                       std::stoll(f[5]), std::stoll(f[6]), std::stoll(f[7])});
      rows = true;
    } else if (state == kCartesian && row && f.size() == 5) {
      blocks.back().xyz.push_back({std::stod(f[2]), std::stod(f[3]), std::stod(f[4])});
      rows = true;
    } else if (rows) {
      state = kNone;
    }
  }
  return blocks;
}

// Converts z and compares the atoms that are not dummies ("XX", which MOPAC does not print)
// with MOPAC's table.
void expect_mopac_cartesians(const Zmatrix& z, const Table& mopac, double tolerance,
                             const std::string& what) {
  Molecule m;
  for (const ZLine& l : z) {
    const int64_t i = m.add({l.symbol, 99, 99, 99});
    m.g.r43[i] = l.r;
    m.g.a432[i] = l.a;
    m.g.t4321[i] = l.t;
    m.g.n3[i] = l.n3;
    m.g.n2[i] = l.n2;
    m.g.n1[i] = l.n1;
  }
  ASSERT_GE(m.g.natoms, 3) << what;
  const InternalToXyzResult r = internal_to_xyz(m.g);
  ASSERT_TRUE(r.ok) << what << ": " << r.message;
  EXPECT_EQ(r.message, "") << what;
  size_t k = 0;
  for (int64_t i = 1; i <= m.g.natoms; ++i) {
    if (same_symbol(m.g.atom[i], "XX")) continue;
    ASSERT_LT(k, mopac.size()) << what;
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(m.at(i)[c], mopac[k][c], tolerance) << what << " atom " << i << " axis " << c;
    ++k;
  }
  EXPECT_EQ(k, mopac.size()) << what;
}

class MopacConversion : public ::testing::TestWithParam<const char*> {};

TEST_P(MopacConversion, DeckAndFinalGeometryGiveMopacsCartesians) {
  const std::string name = GetParam();
  const auto blocks = read_output(test::read_data("mopac/" + name + ".out"));
  ASSERT_EQ(blocks.size(), 2u) << name;

  // The deck as written, against the coordinates MOPAC printed to four decimals.
  const Zmatrix deck = read_deck(test::read_data("mopac/" + name + ".mop"));
  ASSERT_EQ(deck.size(), blocks[0].zmatrix.size()) << name;
  expect_mopac_cartesians(deck, blocks[0].xyz, 1e-4, name + " deck");

  // The optimised Z-matrix, against the final coordinates printed to nine decimals.
  expect_mopac_cartesians(blocks[1].zmatrix, blocks[1].xyz, 1e-6, name + " final");
}

INSTANTIATE_TEST_SUITE_P(RealDecks, MopacConversion,
                         ::testing::Values("benzene_zmat", "ammonium_charge_zmat",
                                           "formaldehyde_zmat", "hcn_dummy_zmat",
                                           "mopac2012_formaldehyde-sym"));

// The coordinates of p in the conversion frame of atoms 1, 2, 3: atom 1 at the origin, atom 2
// on +X, atom 3 in the XY plane at positive y.
P in_frame(const Molecule& m, const P& p) {
  const P o = m.at(1);
  auto sub = [](P a, P b) { return P{a[0] - b[0], a[1] - b[1], a[2] - b[2]}; };
  auto dot = [](P a, P b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
  auto unit = [&](P a) {
    const double l = std::sqrt(dot(a, a));
    return P{a[0] / l, a[1] / l, a[2] / l};
  };
  const P e1 = unit(sub(m.at(2), o));
  P v = sub(m.at(3), o);
  const double along = dot(v, e1);
  const P e2 = unit({v[0] - along * e1[0], v[1] - along * e1[1], v[2] - along * e1[2]});
  const P e3 = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2],
                e1[0] * e2[1] - e1[1] * e2[0]};
  const P d = sub(p, o);
  return {dot(d, e1), dot(d, e2), dot(d, e3)};
}

// A random molecule grown atom by atom: each new atom bonded (1.0 to 1.6 Angstrom) to a random
// earlier one, at least 1 Angstrom from every other atom, with atoms 1 to 3 well off a line.
Molecule random_molecule(std::mt19937_64& rng) {
  std::uniform_real_distribution<double> u(0, 1);
  const char* symbols[] = {"C", "C", "N", "O", "H", "S", "H", "C"};
  const int count = 4 + static_cast<int>(u(rng) * 30);
  for (;;) {
    Molecule m;
    m.add({"C", u(rng) * 4 - 2, u(rng) * 4 - 2, u(rng) * 4 - 2});
    while (m.g.natoms < count) {
      const int64_t to = 1 + static_cast<int64_t>(u(rng) * static_cast<double>(m.g.natoms));
      const double zc = 2 * u(rng) - 1, phi = 6.283185307179586 * u(rng), r = 1 + 0.6 * u(rng);
      const double s = std::sqrt(1 - zc * zc);
      const P p = {m.g.x[to] + r * s * std::cos(phi), m.g.y[to] + r * s * std::sin(phi),
                   m.g.z[to] + r * zc};
      bool clear = true;
      for (int64_t j = 1; j <= m.g.natoms && clear; ++j)
        clear = j == to || std::hypot(p[0] - m.g.x[j], p[1] - m.g.y[j], p[2] - m.g.z[j]) >= 1;
      if (clear) m.add({symbols[static_cast<size_t>(u(rng) * 8)], p[0], p[1], p[2]});
    }
    const double straight = 2.792526803190927;  // 160 degrees
    const double angle = std::max({m.g.bangle(1, 2, 3), m.g.bangle(2, 1, 3), m.g.bangle(1, 3, 2)});
    if (angle < straight) return m;
  }
}

TEST(InternalToXyzRoundTrip, SeededRandomMoleculesComeBackWithin1e9) {
  std::mt19937_64 rng(7321);
  size_t turned = 0;
  for (int trial = 0; trial < 400; ++trial) {
    Molecule m = random_molecule(rng);
    const Molecule before = m;
    m.g.XYZ_To_Internal(1, ZmatOptions{});
    for (int64_t i = 1; i <= m.g.natoms; ++i) m.g.x[i] = m.g.y[i] = m.g.z[i] = -77;
    m.g.coord_test_comment.clear();
    const InternalToXyzResult r = internal_to_xyz(m.g, true);
    ASSERT_TRUE(r.ok) << r.message;
    for (size_t p = 0;
         (p = m.g.coord_test_comment.find("internal_to_text", p)) != std::string::npos; ++p)
      ++turned;
    for (int64_t i = 1; i <= m.g.natoms; ++i) {
      const P expected = in_frame(before, before.at(i));
      for (int c = 0; c < 3; ++c)
        ASSERT_NEAR(m.at(i)[c], expected[c], 1e-9)
            << "trial " << trial << " atom " << i << " of " << m.g.natoms;
    }
  }
  EXPECT_GT(turned, 0u);  // some bonds ran along Z, so the turned frame was exercised too
}

}  // namespace
}  // namespace vextal::core
