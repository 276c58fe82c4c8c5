// The protein mode-vector file: which lines are mode lines, what an accepted file stores per
// atom and per residue (also for crambin against the file's generator), and the layout of the
// per-residue chart.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "base/color.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "fields/mode_arrows.h"
#include "fields/protein_modes.h"
#include "support/test_data.h"

namespace vextal::fields {
namespace {

using base::rgb;

// Follows a protein mode file from its text to the chart: the reader collects one vector per
// accepted line, the mismatch check compares their number with natoms, and only then are the
// vectors applied to atoms and residues. An empty mismatch text is the go-ahead, so the tests
// assert it before applying anything. Small hand-made inputs pin the rules and edge cases, and the
// crambin data checks the same path at full size. The chart layout is tested on its own from plain
// amplitude lists.
TEST(ProteinModeFile, WhichLinesAreModeLines) {
  // The sample mixes three line endings, a newline, a return with newline and a lone return, and
  // each must end exactly one line, or the heading indexes checked below would shift.
  const std::string text =
      "Mode 7 of Crambin\n"
      "   1 THR 1 N    0.1 0.2 0.3\n"
      "2 THR 1 HA 1 0 0\r\n"
      "3 THR 1 hb2 0 1 0\r"
      "0 THR 1 CA 9 9 9\n"
      "word THR 1 CA 9 9 9\n"
      "1.7 THR 1 C\t0.5  -0.5\t\t0\n"
      "5 THR 1 O 1 2 3 trailing\n"
      "6 THR 1 CB 1 2\n"
      "\n";
  const ProteinModeFile all = read_protein_mode_file(text, false, 100);
  // Accepted are the lines starting 1, 2, 3 and 1.7. A leading 0 or a word, a trailing extra word
  // and a missing third component each rule a line out.
  ASSERT_EQ(all.vectors.size(), 4u);
  EXPECT_EQ(all.vectors[0], (std::array<double, 3>{0.1, 0.2, 0.3}));
  EXPECT_EQ(all.vectors[3], (std::array<double, 3>{0.5, -0.5, 0}));
  const ProteinModeFile heavy = read_protein_mode_file(text, true, 100);
  // Leaving out hydrogens drops HA and also hb2, so the test on the atom name ignores case.
  ASSERT_EQ(heavy.vectors.size(), 2u);
  EXPECT_EQ(heavy.vectors[1][0], 0.5);
  // Headings are the first lines of the text in lower case, whether or not they are mode lines, so
  // accepted and rejected lines both appear among them.
  EXPECT_EQ(heavy.headings[0], "mode 7 of crambin");
  EXPECT_EQ(heavy.headings[1], "   1 thr 1 n    0.1 0.2 0.3");  // untrimmed
  EXPECT_EQ(heavy.headings[4], "0 thr 1 ca 9 9 9");
  EXPECT_EQ(heavy.headings[5], "word thr 1 ca 9 9 9");
  EXPECT_EQ(read_protein_mode_file(text, false, 3).vectors.size(), 3u);  // capacity
  const ProteinModeFile short_file = read_protein_mode_file("1 A 1 C 1 0 0", false, 10);
  // Headings past the end of the text stay unset, which is different from an empty line.
  EXPECT_TRUE(short_file.headings[0].has_value());
  EXPECT_FALSE(short_file.headings[1].has_value());
}

// Protein with the given residue number for each atom and small capacities: residue numbers above
// 50 have no place in the residue arrays.
struct Protein {
  core::Globals g;
  core::MainWindowState w;
  explicit Protein(std::vector<int64_t> residues) {
    g.maxatoms = 200;
    g.maxresidues = 50;
    // Sizes the arrays from the two capacities, so both must be set before this call.
    g.size_to_capacity();
    g.residue_number_pointer.redim(g.maxatoms);
    g.residue_color.redim(g.maxresidues);
    g.residue_mode_trms.redim(g.maxresidues);
    w.gtext.redim(6);
    g.natoms = static_cast<int64_t>(residues.size());
    for (size_t i = 0; i < residues.size(); ++i)
      g.residue_number_pointer[static_cast<int64_t>(i) + 1] = residues[i];
  }
};

TEST(ProteinModeFile, ResidueMeansAndAxisColours) {
  // Residue 1: x, y (a tie: z colour); residue 3 (2 is a gap): x, x, z (x colour); residue 1
  // again, as a second chain numbered afresh, counts with the first; 99 has no place.
  Protein p({1, 1, 3, 3, 3, 1, 99});
  // Residue 2 has no atoms, so this colour must survive.
  p.g.residue_color[2] = rgb(1, 2, 3);
  // The file below has a single heading; a text without a matching heading must be left as it was.
  p.w.gtext[6] = "kept";
  ProteinModeFile f;
  f.vectors = {{3, 0, 0}, {0, 4, 0}, {1, 0, 0}, {2, 1, 0}, {1, 1, 0}, {0, 0, 2}, {5, 5, 5}};
  f.headings[0] = "mode";
  ASSERT_TRUE(protein_mode_mismatch(p.g, f).empty());
  apply_protein_modes(p.g, p.w, f);
  // Stored components are the file values times 50, here 3 * 50 = 150, while the residue means
  // below are taken from the unscaled lengths.
  EXPECT_EQ(p.g.xmode[1], 150);
  EXPECT_EQ(p.g.ymode[2], 200);
  EXPECT_EQ(p.g.xmode[7], 250);                     // the vector is kept
  EXPECT_DOUBLE_EQ(p.g.residue_mode_trms[1], 3.0);  // (3 + 4 + 2) / 3
  // The lengths of (1,0,0), (2,1,0) and (1,1,0) are 1, the root of 5 and the root of 2. By largest
  // component the first two count for x and the third, a tie, for z, so x wins by two to one.
  EXPECT_DOUBLE_EQ(p.g.residue_mode_trms[3], (1 + std::sqrt(5.0) + std::sqrt(2.0)) / 3);
  EXPECT_EQ(p.g.residue_mode_trms[2], 0);
  EXPECT_EQ(p.g.residue_color[1], rgb(0, 0, 100));  // x 1, y 1, z 1
  EXPECT_EQ(p.g.residue_color[3], rgb(100, 0, 0));  // (1, 1, 0) counts for z
  EXPECT_EQ(p.g.residue_color[2], rgb(1, 2, 3));
  EXPECT_EQ(p.w.gtext[1], "mode");
  EXPECT_EQ(p.w.gtext[6], "kept");
  EXPECT_TRUE(p.g.Qprotein_mode_data);
  // Applying a file also sets the arrow and threshold settings to these starting values.
  EXPECT_EQ(p.w.karrowlength, 5);
  EXPECT_EQ(p.w.karrowwidth, 1);
  EXPECT_EQ(p.w.kmodethickness, 1);
  EXPECT_EQ(p.w.kthreshold, 5);
  EXPECT_EQ(p.w.min_mode_length, 16);
}

TEST(ProteinModeFile, CountMismatchIsReported) {
  Protein p(std::vector<int64_t>(100, 1));
  ProteinModeFile f;
  f.vectors.assign(150, {0, 0, 0});
  EXPECT_EQ(protein_mode_mismatch(p.g, f),
            "The number of atoms for which mode data were collected (150) differs from the "
            "number of atoms in the protein previously entered (natoms=100).  We conclude the "
            "data sets are mutually invalid and the modes will not be displayed.");
  // Too few vectors are reported just like too many.
  f.vectors.resize(99);
  EXPECT_NE(protein_mode_mismatch(p.g, f).find("(99) differs"), std::string::npos);
  // The tolerance is only a few units in the last place of a double near 2.
  EXPECT_NEAR(mode_mass_factor(true, 6), 1.9663264951887853, 1e-15);
}

TEST(ProteinModeChart, Layout) {
  // The text size grows with the chart width and stays at 64 from a width of 3200 on.
  for (const auto& [w, s] : {std::pair{400, 48}, {600, 56}, {800, 64}, {1200, 64}})
    EXPECT_EQ(chart_layout({0}, 0, 4 * w, 1600).text_size, s) << w;

  // Place 0 is unused and the places after 248 stay zero, so the residue count must come from the
  // last nonzero amplitude and not from the length of the list.
  std::vector<double> amps(300, 0);
  for (int j = 1; j <= 248; ++j) amps[static_cast<size_t>(j)] = 0.01 * j;
  ChartLayout c = chart_layout(amps, 0, 2400, 1800);
  EXPECT_EQ(c.nresidues, 248);
  EXPECT_DOUBLE_EQ(c.vmax, 2.48);
  // First and last residue of the seven rows. Neighbouring rows overlap, for example 26 to 41
  // appears in both of the first two.
  const std::vector<std::array<int64_t, 2>> windows{{1, 41},    {26, 73},   {70, 111}, {94, 138},
                                                    {120, 165}, {154, 202}, {190, 240}};
  for (size_t r = 0; r < 7; ++r) {
    EXPECT_EQ((std::array<int64_t, 2>{c.rows[r].lo, c.rows[r].hi}), windows[r]) << r;
    // Baselines lie 200 apart, from 300 to 1500 in a chart 1800 high.
    EXPECT_EQ(c.rows[r].baseline, static_cast<int64_t>((2 * r + 3) * 100));
    // The first residue of every range stands at 16 F.
    EXPECT_EQ(c.bar_x(c.rows[r], c.rows[r].first), 16 * 40) << r;
  }
  // The last row has the widest span, 240 - 190 = 50. One residue then takes 2400 / (50 + 10) = 40
  // units, the 40 used in the bar position above.
  EXPECT_EQ(c.widest, 50);
  EXPECT_DOUBLE_EQ(c.per_residue, 2400.0 / 60);

  // With 35 residues the rows are cut at the last one: the first ends at 35 instead of 41, and a
  // row that would begin later ends before it starts, so a loop over it draws nothing.
  std::vector<double> few(40, 0);
  for (int j = 1; j <= 35; ++j) few[static_cast<size_t>(j)] = 1;
  c = chart_layout(few, 0, 2400, 1800);
  EXPECT_EQ(c.rows[0].hi, 35);
  EXPECT_EQ((std::array<int64_t, 2>{c.rows[1].lo, c.rows[1].hi}), (std::array<int64_t, 2>{26, 35}));
  EXPECT_LT(c.rows[2].hi, c.rows[2].lo);  // no bars

  // With all amplitudes zero no last residue can be found, so the count passed in, 17, is kept.
  c = chart_layout(std::vector<double>(10, 0), 17, 2400, 1800);
  EXPECT_EQ(c.nresidues, 17);  // kept when nothing moves
  EXPECT_EQ(c.vmax, 0);
}

}  // namespace
}  // namespace vextal::fields

namespace vextal::fields {
namespace {

// Crambin (327 atoms, residues 1-46) with made-up vectors, against the generator's own means
// and axes (tests/data/modes/make_protein_modes.py, numpy and gemmi).
TEST(ProteinModeFile, CrambinMeansAndColoursMatchTheGenerator) {
  // Residue numbers are read from the fixed columns 23 to 26 of the atom records, in file order,
  // which has to match the order of the mode lines.
  std::istringstream pdb(test::read_data("pdb/1crn_crambin.pdb"));
  std::vector<int64_t> residues;
  for (std::string line; std::getline(pdb, line);)
    if (line.rfind("ATOM", 0) == 0 || line.rfind("HETATM", 0) == 0)
      residues.push_back(std::stoll(line.substr(22, 4)));
  ASSERT_EQ(residues.size(), 327u);
  core::Globals g;
  g.maxatoms = 8000;
  g.maxresidues = 9000;
  g.size_to_capacity();
  g.residue_number_pointer.redim(g.maxatoms);
  g.residue_color.redim(g.maxresidues);
  g.residue_mode_trms.redim(g.maxresidues);
  core::MainWindowState w;
  g.natoms = 327;
  for (int64_t i = 1; i <= 327; ++i)
    g.residue_number_pointer[i] = residues[static_cast<size_t>(i - 1)];
  const ProteinModeFile f =
      read_protein_mode_file(test::read_data("modes/1crn_mode7.txt"), false, g.maxatoms);
  ASSERT_TRUE(protein_mode_mismatch(g, f).empty());
  apply_protein_modes(g, w, f);
  std::istringstream expected(test::read_data("modes/1crn_mode7_expected.tsv"));
  int64_t rows = 0;
  for (std::string line; std::getline(expected, line); ++rows) {
    std::istringstream row(line);
    int64_t r = 0;
    double mean = 0;
    std::string axis;
    row >> r >> mean >> axis;
    // The expected means are decimal text, hence a tolerance instead of an exact comparison.
    EXPECT_NEAR(g.residue_mode_trms[r], mean, 1e-9) << r;
    const base::Color colour = axis == "x"   ? rgb(100, 0, 0)
                               : axis == "y" ? rgb(0, 100, 0)
                                             : rgb(0, 0, 100);
    EXPECT_EQ(g.residue_color[r], colour) << r;
  }
  // Guards the loop above: with an empty or shortened table it would pass after checking too
  // little.
  EXPECT_EQ(rows, 46);
  // Nothing may be written past the last residue, 46.
  EXPECT_EQ(g.residue_mode_trms[47], 0);
  EXPECT_EQ(w.gtext[1], "mode 7 of 1crn_crambin (vectors made up for the tests)");

  // Tri-alanine without its 22 hydrogens reads 20 lines.
  EXPECT_EQ(
      read_protein_mode_file(test::read_data("modes/ala3_mode7.txt"), true, 8000).vectors.size(),
      20u);
  // With hydrogens kept, the same file gives 20 + 22 = 42 vectors.
  EXPECT_EQ(
      read_protein_mode_file(test::read_data("modes/ala3_mode7.txt"), false, 8000).vectors.size(),
      42u);
}

}  // namespace
}  // namespace vextal::fields
