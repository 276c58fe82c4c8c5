// The fragment window's working copy: the split of a molecule, the centred copy of one
// fragment, its turns and the two listings.

#include "scf/fragment_set.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/exceptions.h"
#include "base/text.h"
#include "scf/fragment_listing.h"
#include "support/molecule.h"

namespace vextal::scf {
namespace {

TEST(FragmentSet, AnalysisNamesAndChargesEveryFragment) {
  // An aspartate side chain capped by fluorine, a water, and a lone sodium.
  test::Molecule m{{"F", 0, 0, 0},    {"C", 1.5, 0, 0},    {"H", 1.5, 1.0, 0},  {"H", 1.5, -1.0, 0},
                   {"C", 3.0, 0, 0},  {"O", 3.7, 1.0, 0},  {"O", 3.7, -1.0, 0}, {"O", 20, 0, 0},
                   {"H", 20.9, 0, 0}, {"H", 19.7, 0.9, 0}, {"Na", 40, 0, 0}};
  m.g.elemnt[6] = "";  // the element table is loaded again when it is not there
  const FragmentSet set = analyze_all_fragments(m.g, m.g.natoms);
  ASSERT_EQ(set.nfragments(), 3);
  EXPECT_EQ(set.at(1).atoms, (std::vector<int64_t>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(set.at(1).Rfrag, "ASP");
  EXPECT_EQ(set.at(1).Sfrag, "C(2)O(2)F(1)H(2)");
  EXPECT_EQ(set.at(1).Qfragment, -1);
  EXPECT_EQ(set.at(2).Rfrag, "H2O");
  EXPECT_EQ(set.at(2).Qfragment, 0);
  EXPECT_EQ(set.at(3).Sfrag, "Na(1)");
  EXPECT_EQ(set.at(3).Rfrag, "-1000000");
  EXPECT_THROW(set.at(4), base::OutOfBounds);
  EXPECT_THROW(set.at(0), base::OutOfBounds);
}

TEST(FragmentSet, TheCopyIsCentredAndKeepsTheMoleculesOwnPlaces) {
  test::Molecule m{{"C", 1, 2, 3}, {"C ", 3, 2, 3}, {"H", 50, 50, 50}};
  m.g.atomcharge[1] = -0.5;
  m.g.atomcharge[2] = 0.25;
  Fragment f;
  f.atoms = {1, 2};
  CurrentFragment c;
  EXPECT_DOUBLE_EQ(load_fragment_copy(m.g, f, c), -0.25);
  ASSERT_EQ(c.nfatoms, 2);
  EXPECT_EQ(c.xf.ubound(), 2);  // sized to the fragment
  EXPECT_DOUBLE_EQ(c.xf[1], -1);
  EXPECT_DOUBLE_EQ(c.xf[2], 1);
  EXPECT_DOUBLE_EQ(c.yf[1], 0);
  EXPECT_DOUBLE_EQ(c.zf[2], 0);
  EXPECT_EQ(c.atomf[2], "C ");  // labels as they stand
  EXPECT_DOUBLE_EQ(c.atomfcharge[1], -0.5);
  EXPECT_DOUBLE_EQ(m.g.x[1], 1);

  EXPECT_DOUBLE_EQ(load_fragment_copy(m.g, Fragment{}, c), 0);
  EXPECT_EQ(c.nfatoms, 0);
  f.atoms = {1, m.g.x.ubound() + 1};
  EXPECT_THROW(load_fragment_copy(m.g, f, c), base::OutOfBounds);
}

TEST(FragmentSet, TurnsGoAboutXThenYThenZByTheWindowsOwnFactor) {
  auto one = [](double x, double y, double z) {
    CurrentFragment c;
    c.nfatoms = 1;
    for (auto* a : {&c.xf, &c.yf, &c.zf}) a->redim(1);
    c.xf[1] = x;
    c.yf[1] = y;
    c.zf[1] = z;
    return c;
  };
  const double e = std::cos(90 * 0.0174532925199);
  EXPECT_GT(e, 3e-12);  // not the 6e-17 of full-precision radians
  CurrentFragment c = one(0, 1, 0);
  frotate(c, 90, 0, 0);
  EXPECT_EQ(c.xf[1], 0);
  EXPECT_DOUBLE_EQ(c.yf[1], e);
  EXPECT_DOUBLE_EQ(c.zf[1], -1);
  c = one(0, 1, 0);
  frotate(c, 90, 90, 0);  // x first: (0, 0, -1), then y takes it to (-1, 0, 0)
  EXPECT_NEAR(c.xf[1], -1, 1e-9);
  EXPECT_NEAR(c.yf[1], 0, 1e-9);
  EXPECT_NEAR(c.zf[1], 0, 1e-9);
  c = one(1, 0, 0);
  frotate(c, 0, 0, 90);
  EXPECT_NEAR(c.yf[1], -1, 1e-12);

  // Angles within 0.001 degrees, or not numbers, are skipped: nothing moves at all.
  c = one(0.3, -0.7, 1.1);
  frotate(c, 0.001, -0.001, 0.0005);
  frotate(c, std::nan(""), 0, 0);
  EXPECT_EQ(c.xf[1], 0.3);
  EXPECT_EQ(c.yf[1], -0.7);
  EXPECT_EQ(c.zf[1], 1.1);

  // 360 one-degree steps about y bring the point back.
  for (int k = 0; k < 360; ++k) frotate(c, 0, 1, 0);
  EXPECT_NEAR(c.xf[1], 0.3, 1e-9);
  EXPECT_NEAR(c.zf[1], 1.1, 1e-9);
}

CurrentFragment listed(
    std::initializer_list<std::tuple<const char*, double, double, double, double>> atoms) {
  CurrentFragment c;
  const int64_t n = static_cast<int64_t>(atoms.size());
  for (auto* a : {&c.xf, &c.yf, &c.zf, &c.atomfcharge}) a->redim(n);
  c.atomf.redim(n);
  int64_t i = 0;
  for (const auto& [label, x, y, z, q] : atoms) {
    ++i;
    c.atomf[i] = label;
    c.xf[i] = x;
    c.yf[i] = y;
    c.zf[i] = z;
    c.atomfcharge[i] = q;
  }
  c.nfatoms = n;
  return c;
}

TEST(FragmentListing, HeaderAndColumnsCutFromTheLeft) {
  const CurrentFragment c =
      listed({{"C", -1.2345, 0.5, 12.25, -0.30124}, {"Cl123456", -123456789.5, 0, 0, 0.2}});
  ListingHeader h;
  h.ifragment = 3;
  h.Rfrag = "GLU";
  h.Sfrag = "C(3)O(2)F(1)H(4)";
  h.Qfragment = -1;
  h.charge_sum = -0.10124;
  h.dipole = 2.5;
  const std::string text = fragment_listing(h, c);
  EXPECT_EQ(text,
            "Fragment Number 3\nGLU\nC(3)O(2)F(1)H(4)\ncharge on system = -1.00000\n"
            "sum of atom charges = -0.10124\ndipole moment = 2.5\n"
            "  #  Atom          x           y           z           Q\n"
            "  1    C       -1.2345      0.5000     12.2500     -0.3012\n"
            "  223456123456789.5000      0.0000      0.0000      0.2000\n");
  h.hof = -12.5;
  h.Rfrag.clear();
  const std::string run = fragment_listing(h, CurrentFragment{});
  EXPECT_EQ(base::CountFields(run, "\n"), 9);  // eight lines, each ending in a line end
  EXPECT_NE(run.find("Fragment Number 3\n\nC(3)O(2)F(1)H(4)\nheat of formation = -12.50000\n"),
            std::string::npos);

  EXPECT_EQ(coordinate_listing(1, "ASP", "C(2)O(2)F(1)H(2)", -1, c),
            "Fragment Number 1\nASP\nC(2)O(2)F(1)H(2)\ncharge on system = -1\n"
            " #   Atom            x            y           z\n"
            "  1    C       -1.2345      0.5000     12.2500\n"
            "  223456123456789.5000      0.0000      0.0000\n");
}

}  // namespace
}  // namespace vextal::scf
