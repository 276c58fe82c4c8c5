// The dihedral analysis of a marked pi system: refusals, the entry lines and their classes, the
// chain search limits, the sums and ratio, the bond-length list and its breaks, and the name
// proposed for the saved report.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "base/convert.h"
#include "base/text.h"
#include "core/geometry.h"
#include "core/globals.h"
#include "support/molecule.h"
#include "verivu/pi_dihedrals.h"

namespace vextal::verivu {
namespace {

const std::string kDeg = "\xC2\xB0";

// A planar zigzag of carbons with the given bond lengths; every bond angle `angle` degrees,
// all-trans (or all-cis), every atom marked.
test::Molecule zigzag(const std::vector<double>& bonds, double angle = 120, bool cis = false) {
  test::Molecule m;
  // The report takes its line end and degree sign from the globals. The expected texts and lines()
  // rely on exactly these two values.
  m.g.rtrn = "\n";
  m.g.degsym = kDeg;
  double x = 0, y = 0, heading = 0;
  m.add({"C", x, y, 0});
  // The heading changes by the outer angle at each atom, so a bond angle of 120 degrees means a
  // turn of 60.
  const double turn = (180 - angle) * M_PI / 180;
  for (size_t k = 0; k < bonds.size(); ++k) {
    x += bonds[k] * std::cos(heading);
    y += bonds[k] * std::sin(heading);
    m.add({"C", x, y, 0});
    // Turning left and right by turns puts atoms 1 and 4 on opposite sides of the middle bond, a
    // dihedral of 180 degrees. Turning the same way each time puts them on the same side, a
    // dihedral of 0. The turn after the last bond has no effect.
    heading += (cis || k % 2 == 0) ? turn : -turn;
  }
  for (int64_t i = 1; i <= m.g.natoms; ++i) m.g.verivu_pi_atoms[i] = true;
  return m;
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  size_t at = 0;
  while (at < text.size()) {
    // On a last line without a line break find returns npos, and substr then takes the rest. A
    // final line break adds no empty entry, so back() is the last line with text, while empty
    // lines in between are kept.
    const size_t end = text.find('\n', at);
    out.push_back(text.substr(at, end - at));
    at = end == std::string::npos ? text.size() : end + 1;
  }
  return out;
}

TEST(PiDihedrals, RefusalsLeaveNothing) {
  test::Molecule empty;
  EXPECT_EQ(dihedral_analysis(empty.g, false, "t").refusal, kNoPiSystemMessage);
  test::Molecule m = zigzag({1.4, 1.4, 1.4});
  for (int64_t marked : {0, 1, 3}) {
    // The molecule is reused, so each round both sets and clears marks. With 0 marked the message
    // is the one for no pi system; 1 and 3 are still below the four atoms a dihedral needs and get
    // the other message.
    for (int64_t i = 1; i <= 4; ++i) m.g.verivu_pi_atoms[i] = i <= marked;
    const DihedralReport r = dihedral_analysis(m.g, false, "t");
    EXPECT_EQ(r.refusal, marked == 0 ? kNoPiSystemMessage : kFewPiAtomsMessage) << marked;
    EXPECT_EQ(r.text, "");
  }
}

TEST(PiDihedrals, TransChainWithAndWithoutBondLengths) {
  const test::Molecule m = zigzag({1.45, 1.35, 1.45});
  const DihedralReport shortform = dihedral_analysis(m.g, false, "mol.xyz");
  // The middle bond is the short one, so the entry counts as double and the single sum is 0. The
  // double sum is computed, not written as 0: dihed returns radians, and the sine of the nearest
  // double to pi is tiny but not zero. That also makes the ratio 0 and not NaN.
  EXPECT_EQ(shortform.text,
            "Dihedrals along the pi system of mol.xyz\n"
            "< C1-C2=C3-C4 = "
            "      "
            "   180.00" +
                kDeg +
                "     sin(phi)^2 = 0.0000\n"
                "\n"
                " Sum[sin(phi)^2](single bonds) = 0\n"
                " Sum[sin(phi)^2](double bonds) = " +
                base::str(std::pow(std::sin(m.g.dihed(1, 2, 3, 4)), 2)) +
                "\n"
                " Sum[sin(phi)^2] Ratio (single/double) = 0\n"
                "\n"
                "bond lengths = {1.4500,1.3500,1.4500}\n");
  const DihedralReport longform = dihedral_analysis(m.g, true, "mol.xyz");
  const std::vector<std::string> l = lines(longform.text);
  // Stops the test before the indexed reads below if the report is too short.
  ASSERT_GE(l.size(), 3u);
  EXPECT_EQ(l[0], "Bond lengths and dihedrals along the pi system of mol.xyz");
  EXPECT_EQ(l[1], " where sp2 = sin(phi)^2 and Rjk is in Angstroms");
  // Label padded to 22, the angle right-aligned in 10 then padded to 14, the bond cut to 20.
  EXPECT_EQ(l[2],
            "< C1-C2=C3-C4 = "
            "      "
            "   180.00" +
                kDeg + "     R(2=3)=1.3500      " + "   sin^2 = 0.0000");
}

TEST(PiDihedrals, ClassesAndChainLimits) {
  // The class follows from the middle bond against the mean: 1.35 is below the 1.4167 of 1.45,
  // 1.35, 1.45, so the entry is double, and a tie counts as single. The middle bond also fixes the
  // other two signs, so the 1.5 bond of the tie case still shows as "=". Without any chain the
  // list holds two zeros.
  const struct {
    const char* name;
    test::Molecule m;
    std::vector<std::string> labels;  // the entries' labels, trimmed of their padding
    const char* list;
  } cases[] = {
      {"long-short-long is a double entry",
       zigzag({1.45, 1.35, 1.45}),
       {"< C1-C2=C3-C4 ="},
       "bond lengths = {1.4500,1.3500,1.4500}"},
      {"short-long-short is a single entry",
       zigzag({1.35, 1.45, 1.35}),
       {"< C1=C2-C3=C4 ="},
       "bond lengths = {1.3500,1.4500,1.3500}"},
      {"the mean exactly is single",
       zigzag({1.3, 1.4, 1.5}),
       {"< C1=C2-C3=C4 ="},
       "bond lengths = {1.3000,1.4000,1.5000}"},
      {"a 1.7 bond breaks the chain",
       zigzag({1.4, 1.7, 1.4}),
       {},
       "bond lengths = {0.0000,0.0000}"},
      {"a 160 degree angle breaks the chain",
       zigzag({1.4, 1.4, 1.4}, 160),
       {},
       "bond lengths = {0.0000,0.0000}"},
      {"six atoms give three entries and five lengths",
       zigzag({1.45, 1.35, 1.45, 1.35, 1.45}),
       {"< C1-C2=C3-C4 =", "< C2=C3-C4=C5 =", "< C3-C4=C5-C6 ="},
       "bond lengths = {1.4500,1.3500,1.4500,1.3500,1.4500}"},
  };
  for (const auto& c : cases) {
    const DihedralReport r = dihedral_analysis(c.m.g, false, "x");
    std::vector<std::string> labels;
    for (const std::string& line : lines(r.text))
      if (line.rfind("< ", 0) == 0) labels.push_back(line.substr(0, line.find(" = ") + 2));
    // The cut goes just past the "=" that has blanks on both sides. The "=" signs inside a label
    // have none, so they cannot end it early. An empty list of labels means that no entry line was
    // written.
    EXPECT_EQ(labels, c.labels) << c.name;
    EXPECT_EQ(lines(r.text).back(), c.list) << c.name;
  }
}

TEST(PiDihedrals, ChainNumberedOutOfOrderIsNotFoundAndTheRatioIsNaN) {
  // Bonds 1-3, 3-2, 2-4: no chain i < l < m < n.
  test::Molecule m = zigzag({1.4, 1.4, 1.4});
  // Swapping the coordinates keeps the shape and changes just the numbering: the chain now runs
  // 1-3-2-4. The z values are all 0 and need no swap.
  std::swap(m.g.x[2], m.g.x[3]);
  std::swap(m.g.y[2], m.g.y[3]);
  const DihedralReport r = dihedral_analysis(m.g, false, "x");
  // With no entries both sums are 0, and 0 / 0 is reported as NaN. A nonzero sum over 0 gives Inf,
  // as the next test shows.
  EXPECT_NE(r.text.find(" Sum[sin(phi)^2] Ratio (single/double) = NaN\n"), std::string::npos);
  EXPECT_EQ(lines(r.text).back(), "bond lengths = {0.0000,0.0000}");
  EXPECT_EQ(r.text.find("< "), std::string::npos);
}

TEST(PiDihedrals, CisUnitAndTwistedChain) {
  const test::Molecule cis = zigzag({1.45, 1.35, 1.45}, 120, true);
  const DihedralReport r = dihedral_analysis(cis.g, false, "x");
  const bool zero = r.text.find("0.00" + kDeg) != std::string::npos;
  EXPECT_TRUE(zero) << r.text;
  // Single entries only: the double sum is 0 and the ratio the quotient by zero.
  const DihedralReport single = dihedral_analysis(zigzag({1.35, 1.45, 1.35}).g, false, "x");
  EXPECT_NE(single.text.find("Ratio (single/double) = Inf"), std::string::npos) << single.text;
  // Atom 4 lifted out of plane by 90 degrees about bond 2-3: sin^2 = 1.
  test::Molecule t = zigzag({1.45, 1.35, 1.45});
  // The bond from atom 3 to 4 is split into a part along the axis 2-3 and a part across it. For
  // 1.45 at 120 degrees these are 0.725 and about 1.256. Moving the across part into z keeps the
  // bond length and angle and makes the dihedral 90 degrees.
  const double dx = t.g.x[4] - t.g.x[3], dy = t.g.y[4] - t.g.y[3];
  const double ux = t.g.x[3] - t.g.x[2], uy = t.g.y[3] - t.g.y[2];
  const double u = std::hypot(ux, uy), along = (dx * ux + dy * uy) / u;
  const double perp = std::sqrt(dx * dx + dy * dy - along * along);
  t.g.x[4] = t.g.x[3] + along * ux / u;
  t.g.y[4] = t.g.y[3] + along * uy / u;
  t.g.z[4] = perp;
  const DihedralReport twisted = dihedral_analysis(t.g, false, "x");
  EXPECT_NE(twisted.text.find("sin(phi)^2 = 1.0000"), std::string::npos) << twisted.text;
}

TEST(PiDihedrals, LongListsBreakAndGrow) {
  // Ten entries (C = 11, B = 3): breaks after values 3 and 6 (k < C - 4).
  std::vector<double> bonds;
  // Twelve bonds join thirteen atoms, which gives ten runs of four. The twelve lengths are
  // expected as lines of 3, 3 and 6.
  for (int k = 0; k < 12; ++k) bonds.push_back(k % 2 ? 1.35 : 1.45);
  const DihedralReport r = dihedral_analysis(zigzag(bonds).g, false, "x");
  const std::vector<std::string> l = lines(r.text);
  ASSERT_GE(l.size(), 3u);
  EXPECT_EQ(l[l.size() - 3], "bond lengths = {1.4500,1.3500,1.4500,");
  EXPECT_EQ(l[l.size() - 2], "1.3500,1.4500,1.3500,");
  EXPECT_EQ(l[l.size() - 1], "1.4500,1.3500,1.4500,1.3500,1.4500,1.3500}");

  // A tight cluster (a tetrahedron of edge 1.4 round its centre, every pair bonded) gives every
  // increasing four of its five atoms as a chain: five entries, seven values for five atoms.
  test::Molecule cluster;
  cluster.g.rtrn = "\n";
  cluster.g.degsym = kDeg;
  cluster.add({"C", 0, 0, 0});
  // Two corners differ by 2s in two coordinates, so their distance is s * sqrt(8) = 1.4. The
  // corners lie s * sqrt(3), about 0.857, from the centre.
  const double s = 1.4 / std::sqrt(8.0);
  for (const auto& v : {std::array<double, 3>{s, s, s}, {-s, -s, s}, {-s, s, -s}, {s, -s, -s}})
    cluster.add({"C", v[0], v[1], v[2]});
  for (int64_t i = 1; i <= cluster.g.natoms; ++i) cluster.g.verivu_pi_atoms[i] = true;
  const DihedralReport c = dihedral_analysis(cluster.g, true, "x");
  int entries = 0;
  for (const std::string& line : lines(c.text)) entries += line.rfind("< ", 0) == 0;
  // Five atoms hold five different sets of four, and each set appears once, in increasing order.
  EXPECT_EQ(entries, 5);
  const std::string list = lines(c.text).back();
  // Six commas separate seven values, two more than the number of entries. The list grows with the
  // entries, not with the atoms, so it can be longer than the atom count.
  EXPECT_EQ(std::count(list.begin(), list.end(), ','), 6) << list;
}

TEST(PiDihedrals, LongLabelGetsNoPadding) {
  test::Molecule m = zigzag({1.45, 1.35, 1.45});
  for (int64_t i = 1; i <= 4; ++i) m.g.atom[i] = "Carbon";
  const DihedralReport r = dihedral_analysis(m.g, false, "x");
  // The label is already wider than its 22 columns, so it is neither padded nor cut. The blanks
  // before 180.00 belong to the angle's own right-aligned field.
  EXPECT_NE(r.text.find("< Carbon1-Carbon2=Carbon3-Carbon4 =    180.00"), std::string::npos)
      << r.text;
}

TEST(PiDihedrals, ProposedReportNames) {
  // The parts ".xyz" and ".in" are removed wherever they stand, not just at the end, and ".xyz" in
  // either case. So "mol.inp" gives "molp" and "a.index" gives "adex", while "x.cin" has no ".in"
  // and stays whole. The ending ".pia" is then added even to a name that already has it.
  const struct {
    const char* title;
    const char* name;
  } cases[] = {{"benzene.xyz", "benzene.pia"},
               {"retinal.in", "retinal.pia"},
               {"Retinal.XYZ", "Retinal.pia"},
               {"a.xyz.in", "a.pia"},
               {"a.xyz.out", "a.out.pia"},
               {"mol.inp", "molp.pia"},
               {"a.index", "adex.pia"},
               {"x.cin", "x.cin.pia"},
               {"x.pia", "x.pia.pia"},
               {"protein", "protein.pia"},
               {"", ".pia"}};
  for (const auto& c : cases) EXPECT_EQ(pi_report_file_name(c.title), c.name) << c.title;
}

}  // namespace
}  // namespace vextal::verivu
