// The ribbon model of a protein, its spline and its width profile, on crambin and rhodopsin and
// on small built chains.

#include "protein/ribbon_model.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/main_window_state.h"
#include "io/pdb_reader.h"
#include "protein/ribbon_spline.h"
#include "protein/ribbon_widths.h"
#include "support/molecule.h"
#include "support/test_data.h"

namespace vextal::protein {
namespace {

// Checks how C-alphas and carbonyls become ribbon entries with class codes, then widths, then
// spline strands with shades. The steps share the globals: select_ribbons fills the entry arrays
// and counts, ribbon_widths turns the class codes into widths, and gen_ribbon_matrix reads the
// coordinates together with the widths in the window state, which must be set before it runs.
// Entries count from 1, with the C-alphas first and the residue atoms from nstart_chrom on.
// Torsions come back in radians, so the tests divide by kDeg to compare degrees.
constexpr double kDeg = 0.017453292519943295;

// Returns void because ASSERT_TRUE leaves its function with a plain return; a failed read ends
// load, not the calling test.
void load(test::Molecule& m, const std::string& file) {
  const io::PdbReadResult r = io::read_pdb(test::read_data(file));
  ASSERT_TRUE(r.ok());
  io::apply_pdb_read(m.g, r, false, false);
}

// An ideal alpha-helix trace: radius 2.3, rise 1.5 and 100 degrees per residue; mirror turns
// it left-handed.
void helix(test::Molecule& m, int n, bool mirror = false) {
  core::Globals& g = m.g;
  g.ncarbonyls = n;
  g.nstart_chrom = n + 1;
  g.nribbon_atoms = n;
  for (int k = 1; k <= n; ++k) {
    // Neighbours end up 3.83 apart, close to a real C-alpha step: the 100 degree chord is 2 * 2.3
    // * sin(50) = 3.52, and the rise adds 1.5 at right angles.
    const double t = (k - 1) * 100 * kDeg;
    g.xca[k] = 2.3 * std::cos(t);
    g.yca[k] = (mirror ? -1 : 1) * 2.3 * std::sin(t);
    g.zca[k] = 1.5 * (k - 1);
  }
}

TEST(RibbonModel, CrambinEntriesHelicesAndTorsions) {
  test::Molecule m;
  load(m, "pdb/1crn_crambin.pdb");
  RibbonInputs in;
  // The orange list matches nothing in crambin, so nribbon_atoms stays equal to ncarbonyls below.
  in.orange = "RET,LYR";
  in.auto_helices = true;
  select_ribbons(m.g, in);
  const core::Globals& g = m.g;
  EXPECT_EQ(g.ncarbonyls, 46);
  EXPECT_EQ(g.nstart_chrom, 47);
  EXPECT_EQ(g.nribbon_atoms, 46);
  EXPECT_EQ(g.inca_rnum[1], 1);
  EXPECT_EQ(g.inca_rnum[46], 46);
  std::string helices;
  for (int64_t e = 1; e <= 46; ++e) helices += g.inca[e] == 1 ? 'H' : '-';
  // Residues 6-20, 22-30, 35-38 and 41-45.
  EXPECT_EQ(helices, "-----HHHHHHHHHHHHHHH-HHHHHHHHH----HHHH--HHHHH-");
  EXPECT_NEAR(dihed_ribbon(g, 7, 8, 9, 10) / kDeg, 51.3465, 1e-4);

  // Strands too: only residue 5 turns 3 in crambin.
  in.auto_strands = true;
  select_ribbons(m.g, in);
  // Compares both ways: entry 5 must be 3 and no other entry may be. The reference g sees the
  // second selection because it refers to m.g itself.
  for (int64_t e = 1; e <= 46; ++e) EXPECT_EQ(g.inca[e] == 3, e == 5) << e;
}

TEST(RibbonModel, ListedRangesAndWidths) {
  test::Molecule m;
  load(m, "pdb/1crn_crambin.pdb");
  m.g.helices_list = "7-19,23-30";
  m.g.beta_list = "1-4,32-35";
  select_ribbons(m.g, {});
  const core::Globals& g = m.g;
  EXPECT_EQ(g.inca[7], 1);
  // A listed strand gets code 4, while one found by auto_strands gets 3.
  EXPECT_EQ(g.inca[1], 4);
  EXPECT_EQ(g.inca[20], 0);
  // The count passed is nstart_chrom, one more than the 46 C-alphas, which is why entry 47 has a
  // width too.
  const base::Array<double> w = ribbon_widths(g.inca, g.nstart_chrom, 1.0);
  const std::pair<int, double> expected[] = {{1, 0.6500},  {7, 0.9288},  {13, 0.9800}, {21, 0.6122},
                                             {32, 0.9971}, {33, 0.9971}, {34, 0.9971}, {41, 0.2531},
                                             {42, 0.2},    {47, 0.2}};
  for (const auto& [k, v] : expected) EXPECT_NEAR(w[k], v, 5e-5) << k;
}

TEST(RibbonWidths, ProfilesOfTheParts) {
  // A helix chain of 15 with a coil last residue.
  base::Array<int64_t> inca(17);
  for (int k = 1; k <= 15; ++k) inca[k] = 1;
  const base::Array<double> w = ribbon_widths(inca, 17, 1.0);
  // The rise 0.6457, 0.7571, 0.8686 appears twice, at entries 1 to 3 and 4 to 6, before the flat
  // 0.98 of 7 to 9. The width then falls by about 0.1114 an entry to 0.6282 at 13, and is already
  // 0.2 at 14 and 15 although both are helix.
  const double expected[] = {0.6457, 0.7571, 0.8686, 0.6457, 0.7571, 0.8686, 0.98, 0.98, 0.98,
                             0.9624, 0.851,  0.7396, 0.6282, 0.2,    0.2,    0.2,  0.2};
  for (int k = 1; k <= 17; ++k) EXPECT_NEAR(w[k], expected[k - 1], 5e-5) << k;
  // All coil, factor 1 and 2; the ends stay 0.2.
  base::Array<int64_t> coil(21);
  const base::Array<double> one = ribbon_widths(coil, 21, 1.0), two = ribbon_widths(coil, 21, 2.0);
  for (int k = 1; k <= 17; ++k) {
    EXPECT_DOUBLE_EQ(one[k], 0.2);
    EXPECT_DOUBLE_EQ(two[k], 0.4);
  }
  for (int k = 18; k <= 21; ++k) EXPECT_DOUBLE_EQ(two[k], 0.2);
  // Short chains stay inside the arrays.
  for (int n : {0, 1, 3, 4, 5, 8}) {
    // The count n sets the length, not the 21 entries of coil. With n = 0 the inner loop checks
    // nothing, so the call itself is the test.
    const base::Array<double> s = ribbon_widths(coil, n, 1.0);
    for (int k = 1; k <= n; ++k) EXPECT_TRUE(std::isfinite(s[k]) && s[k] > 0) << n;
  }
}

TEST(RibbonModel, TorsionsOfAnIdealHelixAndItsMirror) {
  test::Molecule m;
  helix(m, 4);
  EXPECT_NEAR(dihed_ribbon(m.g, 1, 2, 3, 4) / kDeg, 50.04, 0.01);
  helix(m, 4, true);
  // A left-handed turn is reported as 360 - 50.04 = 309.96, not as a negative angle.
  EXPECT_NEAR(dihed_ribbon(m.g, 1, 2, 3, 4) / kDeg, 309.96, 0.01);
  // Entry 0 lies before the chain; 0 is the answer when there is no torsion.
  EXPECT_EQ(dihed_ribbon(m.g, 0, 2, 3, 4), 0);
  // Coincident C-alphas: no torsion, no helix.
  m.g.xca[3] = m.g.xca[2];
  m.g.yca[3] = m.g.yca[2];
  m.g.zca[3] = m.g.zca[2];
  EXPECT_EQ(dihed_ribbon(m.g, 1, 2, 3, 4), 0);
}

TEST(RibbonModel, RotationTurnsEntriesAndCarbonyls) {
  test::Molecule m;
  core::Globals& g = m.g;
  g.nribbon_atoms = g.ncarbonyls = 1;
  g.xca[1] = 0, g.yca[1] = 1, g.zca[1] = 0;
  g.xco[1] = 0, g.yco[1] = 1, g.zco[1] = 0;
  rotate_ribbons(g, 90, 0, 0);
  // The turn's own degree constant leaves a few 1e-12 of y.
  EXPECT_NEAR(g.yca[1], 0, 1e-10);
  EXPECT_NEAR(g.zca[1], -1, 1e-10);
  EXPECT_NEAR(g.zco[1], -1, 1e-10);
  // So small a turn is added to Txx but leaves the coordinates alone: applying it would move z by
  // about 1.5e-10, far beyond the 1e-15 allowed.
  rotate_ribbons(g, 0.001, 0, 0);
  EXPECT_NEAR(g.zca[1], -1, 1e-15);
  EXPECT_DOUBLE_EQ(g.Txx, 90.001);
}

TEST(RibbonModel, RhodopsinResidueAtomsAndItsChainBreak) {
  test::Molecule m;
  load(m, "pdb/1u19_rhodopsin.pdb");
  RibbonInputs in;
  in.orange = "RET,LYR";
  select_ribbons(m.g, in);
  const core::Globals& g = m.g;
  EXPECT_EQ(g.ncarbonyls, 696);
  EXPECT_EQ(g.nribbon_atoms, 748);
  EXPECT_EQ(g.nselected_residue_atoms, 52);
  // The three classes account for all the residue atoms: 40 + 10 + 2 = 52, and 696 + 52 = 748
  // entries.
  int c11 = 0, c13 = 0, c20 = 0;
  for (int64_t e = g.nstart_chrom; e <= g.nribbon_atoms; ++e) {
    c11 += g.inca[e] == 11;
    c13 += g.inca[e] == 13;
    c20 += g.inca[e] == 20;
  }
  EXPECT_EQ(c11, 40);
  EXPECT_EQ(c13, 10);
  EXPECT_EQ(c20, 2);
  // Each residue-atom entry keeps its molecule atom, at the entry's coordinates (the anchored
  // C-alphas of class 20 move onto the ribbon).
  for (int64_t k = 1; k <= g.nselected_residue_atoms; ++k) {
    // residue_entry_atom counts from 1 for the first residue atom, so k = 1 goes with entry 697
    // and k = 52 with entry 748.
    const int64_t a = g.residue_entry_atom[k], e = g.nstart_chrom + k - 1;
    ASSERT_TRUE(a >= 1 && a <= g.natoms) << k;
    if (g.inca[e] == 20) continue;
    EXPECT_EQ(m.at(a), (std::array<double, 3>{g.xca[e], g.yca[e], g.zca[e]})) << k;
  }
  int breaks = 0;
  for (int64_t k = 1; k < g.ncarbonyls; ++k)
    if (!ribbon_joined(g, k)) {
      ++breaks;
      // Entry 348 is half of 696, the end of the first of two equally long chains.
      EXPECT_EQ(k, 348);
    }
  EXPECT_EQ(breaks, 1);
  EXPECT_FALSE(ribbon_segment_drawn(g, 348));
  // Every anchored C-alpha lies on finite ribbon coordinates.
  for (int64_t e = g.nstart_chrom; e <= g.nribbon_atoms; ++e)
    EXPECT_TRUE(std::isfinite(g.xca[e]) && std::isfinite(g.zca[e])) << e;
}

TEST(RibbonModel, ListsMatchWholeEntries) {
  struct Case {
    const char* blue;
    const char* label;
    int64_t code;
  };
  // Code 13 is a side-chain atom and 20 a C-alpha; 0 means the list matched nothing, and -1 that
  // the residue is listed but its atom makes no entry. Case and blanks do not matter, and "d85"
  // finds ASP85 by its one-letter code, but "asp85" must not match ASP8.
  const Case cases[] = {
      {"asp85", "ASP85(CG)", 13}, {"asp85", "ASP8(CG)", 0},  {"d85", "ASP85(OD1)", 13},
      {"asp85", "ASP85(CA)", 20}, {"ASP85", "ASP85(N)", -1}, {" Asp 85 ,", "ASP85(CB)", 13},
      {",,,", "ASP85(CB)", 0},    {"7-", "ASP85(CB)", 0},    {"1e300", "ASP85(CB)", 0},
  };
  for (const Case& c : cases) {
    test::Molecule m({{"C", 0, 0, 0}});
    m.g.residuename[1] = c.label;
    RibbonInputs in;
    in.blue = c.blue;
    select_ribbons(m.g, in);
    if (c.code < 0) {
      EXPECT_EQ(m.g.nribbon_atoms, 0) << c.label;
    } else {
      // A "(CA)" label makes its C-alpha entry first.
      const int64_t first = m.g.nstart_chrom;
      // Counts the entries from first to the last, both included. For ASP85(CA) entry 1 is the
      // C-alpha itself and entry 2 the listed one, so 2 - 2 + 1 = 1.
      EXPECT_EQ(m.g.nribbon_atoms - first + 1, c.code ? 1 : 0) << c.blue << " " << c.label;
      if (c.code) {
        EXPECT_EQ(m.g.inca[first], c.code) << c.label;
      }
    }
  }
}

TEST(RibbonModel, BadCoordinatesAndHugeLabelsStayInsideTheArrays) {
  test::Molecule m;
  core::Globals& g = m.g;
  const double values[] = {0, NAN, 1e300, -1e300, 1, 2};
  for (int k = 0; k < 12; ++k) {
    // The shifted index puts the bad values in x and z of different atoms. NAN falls on k = 1, 4,
    // 7 and 10, which are the "(O)" labels, so the C-alphas get the huge values and the carbonyls
    // the NAN.
    const int64_t i = m.add({"C", values[k % 6], 1.0 * k, values[(k + 3) % 6]});
    g.residuename[i] = (k % 3 == 1 ? std::string("ALA") + std::to_string(k) + "(O)"
                                   : std::string("ALA") + std::to_string(k) + "(CA)");
  }
  g.residuename[12] = std::string(10000, 'X') + "(CA)";
  RibbonInputs in;
  in.auto_helices = in.auto_strands = true;
  in.blue = std::string(20000, ',') + "ala3";
  select_ribbons(g, in);
  EXPECT_LE(g.nribbon_atoms, g.xca.ubound());
  m.w.rwidth = ribbon_widths(g.inca, g.nstart_chrom, 1.0);
  for (int64_t s = 1; s < g.ncarbonyls; ++s) {
    // The call must succeed for every segment, but finite shades are required only of those that
    // are drawn.
    ASSERT_TRUE(gen_ribbon_matrix(g, m.w, s, 10, 2, 20));
    if (!ribbon_segment_drawn(g, s)) continue;
    for (int p = 1; p <= 10; ++p) EXPECT_TRUE(std::isfinite(m.w.plm(p, 1)));
  }
}

TEST(RibbonSpline, StraightChainStrandsAndShades) {
  test::Molecule m;
  core::Globals& g = m.g;
  g.ncarbonyls = 5;
  g.nstart_chrom = 6;
  for (int k = 1; k <= 5; ++k) {
    g.xca[k] = k - 1;
    g.yca[k] = g.zca[k] = 0;
    g.xco[k] = k - 1;
    g.yco[k] = 1;  // every carbonyl on +y
    g.zco[k] = 0;
  }
  base::Array<double> px, py, pz, zero(10);
  gen_ribbon(g, zero, 2, 4, 0, px, py, pz);
  // C-alpha k sits at x = k - 1, so segment 2 runs from x = 1 at point 1 to x = 2 at point 5.
  // Point 6 is one step beyond, at 2.25.
  for (int p = 1; p <= 6; ++p) EXPECT_NEAR(px[p], 1 + 0.25 * (p - 1), 1e-12) << p;
  // The first segment's control point before the chain is its mirror: still a straight line.
  gen_ribbon(g, zero, 1, 4, 0, px, py, pz);
  EXPECT_NEAR(px[1], 0, 1e-12);

  core::MainWindowState& w = m.w;
  w.rwidth = base::Array<double>(10);
  for (int k = 0; k <= 6; ++k) w.rwidth[k] = 0.9;
  // A single strand has no neighbour to span a quad with, so the call returns false.
  EXPECT_FALSE(gen_ribbon_matrix(g, w, 2, 10, 1, 20));
  ASSERT_TRUE(gen_ribbon_matrix(g, w, 2, 10, 2, 20));
  // Strand 1 at -20/30 of the width (towards -y), strand 2 at +20/30: shade +1.
  EXPECT_NEAR(w.pym(1, 1), -0.6, 1e-12);
  EXPECT_NEAR(w.pym(1, 2), 0.6, 1e-12);
  for (int p = 1; p <= 10; ++p) EXPECT_NEAR(w.plm(p, 1), 1, 1e-12) << p;
  // The shade one past the ten steps is filled as well.
  EXPECT_EQ(w.plm(11, 1), 1);
  // Carbonyls on the C-alpha line: no width direction, the strands coincide, shade 0.
  for (int k = 1; k <= 5; ++k) g.yco[k] = 0;
  ASSERT_TRUE(gen_ribbon_matrix(g, w, 2, 10, 2, 20));
  for (int p = 1; p <= 10; ++p) EXPECT_EQ(w.plm(p, 1), 0) << p;
  // Eight strands over extent 10 make eleven.
  for (int k = 1; k <= 5; ++k) g.yco[k] = 1;
  ASSERT_TRUE(gen_ribbon_matrix(g, w, 2, 4, 8, 10));
  // The last strand lies at 0.9 * 10 / 30 = 0.3. More strands can come out than were asked for, so
  // code that reads pym cannot take the request as the count.
  EXPECT_NEAR(w.pym(1, 11), 0.9 * 10 / 30, 1e-12);
}

}  // namespace
}  // namespace vextal::protein
