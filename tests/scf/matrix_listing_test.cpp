// The report's matrix listings (4 and 8 decimals) and the pi character of the orbitals.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "scf/pi_character.h"
#include "scf/report_fields.h"
#include "scf/rivuv.h"

namespace vextal::scf {
namespace {

// A hand-made state: atoms by element number, the basis they carry, every matrix sized.
struct Listing {
  rivuv r;
  explicit Listing(const std::vector<int64_t>& elements) {
    r.rivuv_memory_set(1);
    r.ensure_tables();
    r.rtrn = "\n";
    r.rivuv_natoms = static_cast<int64_t>(elements.size());
    r.n = 0;
    for (size_t k = 0; k < elements.size(); ++k) {
      r.an[static_cast<int64_t>(k) + 1] = elements[k];
      r.n += r.norb[elements[k]];
    }
    r.xscf.redim(r.rivuv_natoms);
    r.yscf.redim(r.rivuv_natoms);
    r.zscf.redim(r.rivuv_natoms);
    r.eig.redim(r.n);
    r.occ.redim(r.n);
    r.percentpi.redim(r.n);
    for (int64_t i = 1; i <= r.n; ++i) {
      r.eig[i] = -1.0 + 0.1 * static_cast<double>(i);
      r.occ[i] = i <= 2 ? 2 : 0;
      for (int64_t j = 1; j <= r.n; ++j) r.v(i, j) = r.s(i, j) = 0.01 * static_cast<double>(i + j);
    }
  }
  std::string print(bool wide, int64_t count, int64_t type) {
    r.tablet.clear();
    if (wide)
      r.matout8(count, type);
    else
      r.matout(count, type);
    return r.tablet;
  }
};

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  size_t at = 0;
  for (size_t nl; (nl = text.find('\n', at)) != std::string::npos; at = nl + 1)
    out.push_back(text.substr(at, nl - at));
  return out;
}

size_t count_of(const std::string& text, const std::string& what) {
  size_t k = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++k;
  return k;
}

TEST(ScfMatrixListing, SquareLayouts) {
  Listing l({1, 1});
  l.r.gamma(1, 1) = 1.5;
  l.r.gamma(1, 2) = l.r.gamma(2, 1) = -0.25;
  l.r.gamma(2, 2) = 2;
  EXPECT_EQ(l.print(true, 2, 2),
            "\n\n            1            2\n"
            "   1   1.50000000  -0.25000000\n"
            "   2  -0.25000000   2.00000000\n\n");
  // The eigenvector code has no square form: labels alone.
  EXPECT_EQ(l.print(true, 2, 4), "\n\n            1            2\n   1\n   2\n\n");

  // Eleven columns: a second block holding column 11 alone, every row again.
  Listing big({6, 6, 6});  // 12 functions: the 4-decimal printer
  for (int64_t a = 1; a <= 11; ++a)
    for (int64_t b = 1; b <= 11; ++b) big.r.gamma(a, b) = static_cast<double>(a * b);
  const std::string text = big.print(false, 11, 2);
  const std::vector<std::string> rows = lines_of(text);
  ASSERT_EQ(rows.size(), 1u + 2 * (1 + 1 + 11) + 1);
  EXPECT_EQ(rows[2], iso(1, 9) + iso(2, 9) + iso(3, 9) + iso(4, 9) + iso(5, 9) + iso(6, 9) +
                         iso(7, 9) + iso(8, 9) + iso(9, 9) + iso(10, 9));
  EXPECT_EQ(rows[3].size(), 3u + 10 * 9);
  EXPECT_EQ(rows[15], iso(11, 9));
  EXPECT_EQ(rows[26], " 11 121.0000");
  // The partition of up to four atoms goes to the 8-decimal printer, of five to the other.
  big.r.etot.redim(5, 5);
  EXPECT_NE(big.print(false, 4, 5).find("   1   0.00000000"), std::string::npos);
  EXPECT_NE(big.print(false, 5, 5).find("  1   0.0000   0.0000"), std::string::npos);
}

TEST(ScfMatrixListing, WideBasisLayoutWithOrbitalHeader) {
  Listing l({6, 1, 1, 1});  // 7 functions
  l.r.Qpi_character = true;
  l.r.percentpi[1] = 9;
  l.r.percentpi[2] = 10;
  const std::string text = l.print(true, 1, 4);
  const std::vector<std::string> rows = lines_of(text);
  ASSERT_GE(rows.size(), 12u);
  EXPECT_EQ(rows[0], "");
  EXPECT_EQ(rows[1].size(), 13u * 7 + 15);  // eigenvalues end at 13k + 15
  EXPECT_EQ(rows[2],
            "  {pop}               {2}          {2}          {0}          {0}          "
            "{0}          {0}          {0}");
  EXPECT_EQ(rows[3].substr(0, 38), "   <pi>               <9>         <10>");
  EXPECT_EQ(rows[4], std::string(11, ' ') + iso(1, 13) + iso(2, 13) + iso(3, 13) + iso(4, 13) +
                         iso(5, 13) + iso(6, 13) + iso(7, 13));
  EXPECT_EQ(rows[5], "");  // before the carbon
  EXPECT_EQ(rows[6].substr(0, 15), "  1  1   C    s");
  EXPECT_EQ(rows[6].size(), 13u * 7 + 15);
  EXPECT_EQ(rows[9].substr(0, 15), "  4  1   C   pz");
  EXPECT_EQ(rows[10], "");  // before the first hydrogen, none between hydrogens
  EXPECT_EQ(rows[11].substr(0, 15), "  5  2   H    s");
  EXPECT_EQ(rows[12].substr(0, 15), "  6  3   H    s");
  EXPECT_EQ(text.substr(text.size() - 4), "\n\n\n\n");

  // Without the pi row an empty line stands between the occupations and the column numbers.
  l.r.Qpi_character = false;
  const std::vector<std::string> plain = lines_of(l.print(true, 1, 4));
  EXPECT_EQ(plain[3], "");
  EXPECT_EQ(plain[4].substr(0, 24), std::string(11, ' ') + iso(1, 13));
  // No header rows for order 0; the partition code has no basis form; no functions at all.
  const std::vector<std::string> bare = lines_of(l.print(true, 0, 5));
  EXPECT_EQ(bare[1], std::string(11, ' ') + iso(1, 13) + iso(2, 13) + iso(3, 13) + iso(4, 13) +
                         iso(5, 13) + iso(6, 13) + iso(7, 13));
  EXPECT_EQ(bare[3], "  1  1   C    s");
  l.r.n = 0;
  EXPECT_EQ(l.print(true, 1, 4), "\n\n");
}

TEST(ScfMatrixListing, NarrowBasisLayoutBlocks) {
  // Eight hydrogens then a carbon: one empty line before the first hydrogen and the carbon.
  Listing l({1, 1, 1, 1, 1, 1, 1, 1, 6});  // 12 functions
  l.r.Qpi_character = true;
  l.r.percentpi[1] = 9;
  l.r.percentpi[2] = 10;
  // matout measures the pi character first: all atoms at one point leave the carbon
  // saturated, so every orbital shows 0.
  const std::string text = l.print(false, 1, 4);
  const std::vector<std::string> rows = lines_of(text);
  EXPECT_EQ(rows[1].size(), 15u + 10 * 9);
  EXPECT_EQ(rows[2].substr(0, 32), "  {pop}             {2}      {2}");
  EXPECT_EQ(rows[4].substr(0, 23), std::string(14, ' ') + iso(1, 9));
  EXPECT_EQ(rows[5], "");
  EXPECT_EQ(rows[6].substr(0, 15), "  1  1   H    s");
  EXPECT_EQ(rows[13].substr(0, 15), "  8  8   H    s");
  EXPECT_EQ(rows[14], "");
  EXPECT_EQ(rows[15].substr(0, 15), "  9  9   C    s");
  EXPECT_EQ(rows[15].size(), 15u + 10 * 9);
  EXPECT_EQ(count_of(text, "  {pop}"), 2u);  // blocks of 10 and 2 columns
  EXPECT_EQ(count_of(text, "\n  9  9   C    s"), 2u);

  // 23 functions: blocks of 10, 10 and 3 columns.
  Listing l23({17, 17, 1, 1, 1, 1, 1});
  const std::string t23 = l23.print(false, 0, 1);
  EXPECT_EQ(count_of(t23, "\n" + std::string(14, ' ') + iso(1, 9)), 1u);
  EXPECT_NE(t23.find("\n" + std::string(14, ' ') + iso(21, 9) + iso(22, 9) + iso(23, 9) + "\n"),
            std::string::npos);
  EXPECT_EQ(count_of(t23, " 23  7   H    s"), 3u);
  EXPECT_EQ(count_of(t23, "  {pop}"), 0u);
}

TEST(ScfPiCharacter, LabelsAndPercentages) {
  struct Label {
    const char* text;
    int64_t atom;
    const char* orbital;
  };
  const Label labels[] = {
      {"C12(px)", 12, "px"},  {"Cl3(pz)", 3, "pz"}, {"H10(s)", 10, "s"},
      {" C1( px)", 1, "px"},  {"C(px)", 0, "px"},   {"C0(px)", 0, "px"},
      {"C012(px)", 12, "px"}, {"C1", 1, ""},        {"C1(px", 1, "px"},
      {"C1(p(x))", 1, "p"},   {"", 0, ""},
  };
  for (const Label& c : labels) {
    int64_t atom = -1;
    std::string orbital = "junk";
    parse_basis_label(c.text, atom, orbital);
    EXPECT_EQ(atom, c.atom) << c.text;
    EXPECT_EQ(orbital, c.orbital) << c.text;
  }
  struct Sum {
    double sum;
    int64_t percent;
    bool out;
  };
  const Sum sums[] = {{0.5, 50, false},
                      {0.999, 99, false},
                      {0.29, 28, false},
                      {1.0, 99, false},
                      {1.5, 99, false},
                      {2.0, 0, true},
                      {std::numeric_limits<double>::quiet_NaN(), 0, true}};
  for (const Sum& c : sums) {
    bool out = !c.out;
    EXPECT_EQ(pi_percentage(c.sum, out), c.percent) << c.sum;
    EXPECT_EQ(out, c.out) << c.sum;
  }
}

TEST(ScfPiCharacter, LoneAtomsAndOutOfRangeOrbitals) {
  // A lone carbon is a candidate with no plane: its pz function is the pi part.
  Listing l({6});
  for (int64_t i = 1; i <= 4; ++i)
    for (int64_t m = 1; m <= 4; ++m) l.r.v(i, m) = 0;
  l.r.v(4, 1) = 0.5;
  l.r.v(2, 2) = 1;
  l.r.v(4, 3) = 1;
  l.r.picharacter();
  EXPECT_EQ(l.r.percentpi[1], 25);
  EXPECT_EQ(l.r.percentpi[2], 0);
  EXPECT_EQ(l.r.percentpi[3], 99);
  EXPECT_TRUE(l.r.Qpi_character);

  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (int bad : {2, 3}) {
    Listing m({6});
    for (int64_t k = 1; k <= bad; ++k) m.r.v(4, k) = nan;
    m.r.picharacter();
    EXPECT_EQ(m.r.Qpi_character, bad == 2) << bad;
    EXPECT_EQ(m.r.percentpi[1], 0);
  }
  // A saturated carbon (four close hydrogens) is no candidate.
  Listing ch4({6, 1, 1, 1, 1});
  const double d = 0.63;
  const double pos[4][3] = {{d, d, d}, {-d, -d, d}, {-d, d, -d}, {d, -d, -d}};
  for (int64_t k = 0; k < 4; ++k) {
    ch4.r.xscf[k + 2] = pos[k][0];
    ch4.r.yscf[k + 2] = pos[k][1];
    ch4.r.zscf[k + 2] = pos[k][2];
  }
  ch4.r.picharacter();
  for (int64_t m = 1; m <= 8; ++m) EXPECT_EQ(ch4.r.percentpi[m], 0) << m;
}

}  // namespace
}  // namespace vextal::scf
