// The coordinate export writers: proposed names, the Fortran and Basic lines with their
// thresholds, the ribbon records and the array-script block of the Tabulor file.

#include "io/coordinate_exports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/exceptions.h"
#include "base/text.h"
#include "core/globals.h"

namespace vextal::io {
namespace {

// Cuts at each line feed and drops whatever follows the last one, so the result alone cannot show
// an unfinished last line. The check on start reports that case: after the loop start sits just
// past the last line feed and must equal the text size. An empty text gives no lines and passes.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
    out.push_back(text.substr(start, nl - start));
  EXPECT_EQ(start, text.size()) << "the last line has no line end";
  return out;
}

int count_of(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// One atom as a test writes it: the symbol exactly as the model should store it, blanks and letter
// case included, then the position.
struct Atom {
  std::string symbol;
  double x, y, z;
};

// Builds the smallest model the writers need. Every array is sized to the atom count before it is
// filled, and the charges are sized but left unset, so a test that looks at charges assigns them
// itself.
core::Globals molecule(const std::vector<Atom>& atoms) {
  core::Globals g;
  const int64_t n = static_cast<int64_t>(atoms.size());
  g.natoms = n;
  g.atom.redim(n);
  g.x.redim(n);
  g.y.redim(n);
  g.z.redim(n);
  g.atomcharge.redim(n);
  for (int64_t i = 1; i <= n; ++i) {
    // The model arrays count from 1 and the vector from 0, hence the shift by one: atom 1 comes
    // from element 0.
    const Atom& a = atoms[static_cast<size_t>(i - 1)];
    g.atom[i] = a.symbol;
    g.x[i] = a.x;
    g.y[i] = a.y;
    g.z[i] = a.z;
  }
  return g;
}

// The title is cut to 14 characters before the extension is added, and an extension already in the
// title counts towards them. In "cyclohexanone.mop" the name takes 13 and its dot the 14th, so a
// second dot follows from ".f".
TEST(ExportNames, FortranAndTabulorCutLongTitles) {
  struct Case {
    std::string title, fortran, tabulor;
  };
  for (const Case& c : std::vector<Case>{
           {"benzene", "benzene.f", "benzene.txt"},
           {"benzene.in", "benzene.in.f", "benzene.in.txt"},
           {"abcdefghijklmn", "abcdefghijklmn.f", "abcdefghijklmn.txt"},
           {"abcdefghijklmno", "abcdefghijklmn.f", "abcdefghijklmn.txt"},
           {"cyclohexanone.mop", "cyclohexanone..f", "cyclohexanone..txt"},
           {"pyridine_opt.out", "pyridine_opt.o.f", "pyridine_opt.o.txt"},
           {"", ".f", ".txt"},
           // Characters, not bytes: 15 of them, two bytes each, are cut to 14 whole ones.
           {"ééééééééééééééé", "éééééééééééééé.f", "éééééééééééééé.txt"},
       }) {
    EXPECT_EQ(fortran_file_name(c.title), c.fortran) << c.title;
    EXPECT_EQ(tabulor_file_name(c.title), c.tabulor) << c.title;
  }
}

TEST(FortranExport, NoAtomsGivesTheSixteenHeaderLines) {
  // With no atoms the first block is title, "//", count and end line (0 to 3), without a reprise.
  // The Basic block fills 4 to 15, and its loop that presets atoms is written even for a count of
  // 0.
  const std::vector<std::string> lines = lines_of(fortran_coordinates("t", molecule({})));
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(lines[0], "//      cartesian coordinates for t");
  EXPECT_EQ(lines[2], "      natoms = 0");
  EXPECT_EQ(lines[3], "//  end of data set for t");
  EXPECT_EQ(lines[4], "//      Basic version of cartesian coordinates for t");
  EXPECT_EQ(lines[7], "      natoms = 0");
  EXPECT_EQ(lines[12], " atom(ii)=\"H\"");
  EXPECT_EQ(lines[13], " next");
  EXPECT_EQ(lines[15], "//  end of data set for t");
}

TEST(FortranExport, CoordinatesInTheMask) {
  struct Case {
    double v;
    std::string text;
  };
  for (const Case& c : std::vector<Case>{{1.5, "1.5000000"},
                                         {-0.25, "-0.2500000"},
                                         {0, "0.0000000"},
                                         {123.456789012, "123.4567890"},
                                         {-100.00000006, "-100.0000001"}}) {
    const std::vector<std::string> lines =
        lines_of(fortran_coordinates("m", molecule({{"C", c.v, 0, 5}})));
    // Index 4 is the x line of the first atom, after the title, "//", count and atom lines.
    EXPECT_EQ(lines[4], "      x(1) = " + c.text);
  }
}

// The z values 0.02 and 0.1199999 lie 0.0999999 apart, just under the limit of 0.1, so the x,y
// reprise is written. It takes the place of the end line that would otherwise close the first
// block, which leaves a single end line at the bottom.
TEST(FortranExport, FlatMoleculeGetsTheReprise) {
  const std::vector<std::string> lines = lines_of(
      fortran_coordinates("flat", molecule({{"C", 1, 2, 0.02}, {"O", -1, 0.5, 0.1199999}})));
  const std::vector<std::string> expected = {
      "//      cartesian coordinates for flat",
      "//",
      "      natoms = 2",
      "      atom(1) = \"C\"",
      "      x(1) = 1.0000000",
      "      y(1) = 2.0000000",
      "      z(1) = 0.0200000",
      "      atom(2) = \"O\"",
      "      x(2) = -1.0000000",
      "      y(2) = 0.5000000",
      "      z(2) = 0.1199999",
      "//",
      "//    reprise without Z coordinates (which are small or zero)",
      "//",
      "//      x,y cartesian coordinates for flat",
      "//",
      "      natoms = 2",
      "      atom(1) = \"C\"",
      "      x(1) = 1.0000000",
      "      y(1) = 2.0000000",
      "      atom(2) = \"O\"",
      "      x(2) = -1.0000000",
      "      y(2) = 0.5000000",
      "//      Basic version of cartesian coordinates for flat",
      "//",
      "//",
      "      natoms = 2",
      " for ii = 1 to natoms",
      " x(ii)=0.0",
      " y(ii)=0.0",
      " z(ii)=0.0",
      " atom(ii)=\"H\"",
      " next",
      "// following are nonzero coordinates and non-H atom assignments",
      "      atom(1) = \"C\"",
      "      x(1) = 1.0000000",
      "      y(1) = 2.0000000",
      "      z(1) = 0.0200000",
      "      atom(2) = \"O\"",
      "      x(2) = -1.0000000",
      "      y(2) = 0.5000000",
      "      z(2) = 0.1199999",
      "//  end of data set for flat",
  };
  // Compares the whole text at once, so the order of the three blocks is checked along with their
  // lines.
  EXPECT_EQ(lines, expected);
}

// What counts is the difference between the largest and smallest z, not the height: one atom at z
// = 7 has a spread of 0 and gets the reprise. In the third case the extremes are the first two
// atoms, so comparing the first with the last would give 0.1 rather than 0.25.
TEST(FortranExport, SpreadOfOneTenthOrMoreEndsWithoutReprise) {
  struct Case {
    std::vector<Atom> atoms;
    bool reprise;
  };
  for (const Case& c : std::vector<Case>{
           {{{"C", 0, 0, 7}}, true},
           {{{"C", 0, 0, 0}, {"C", 0, 0, 0.0999}}, true},
           {{{"C", 0, 0, 0.25}, {"C", 0, 0, 0.5}, {"C", 0, 0, 0.35}}, false},
           {{{"C", 0, 0, -0.05}, {"C", 0, 0, 0.05}}, false},  // exactly 0.1 apart
       }) {
    const std::vector<std::string> lines = lines_of(fortran_coordinates("s", molecule(c.atoms)));
    EXPECT_EQ(count_of(lines, "//    reprise without Z coordinates (which are small or zero)"),
              c.reprise ? 1 : 0);
    // Without a reprise each of the two blocks closes with its own end line; with one, the Basic
    // block alone does.
    EXPECT_EQ(count_of(lines, "//  end of data set for s"), c.reprise ? 1 : 2);
    EXPECT_EQ(lines.back(), "//  end of data set for s");
  }
}

// The Basic loop presets each atom to "H" at the origin, so the lines after it can leave out
// hydrogens and tiny z values. "H", "h" and " H" count as hydrogen, while "H1" and "HX" do not. A
// z of 0.00001 in size is dropped and 0.000011 is written; x and y are written even when zero.
TEST(FortranExport, BasicBlockSkipsHydrogenNamesAndSmallZ) {
  const std::vector<std::string> lines =
      lines_of(fortran_coordinates("b", molecule({{"H", 0, 0, 0.00001},
                                                  {"h", 0, 0, -0.00001},
                                                  {" H", 0, 0, 0.000011},
                                                  {"H1", 0, 0, -0.000011},
                                                  {"HX", 0, 0, 0},
                                                  {"C", 0, 0, 0}})));
  // The Basic block starts after the last "natoms" line and its loop.
  const auto basic = std::find(lines.begin(), lines.end(),
                               "// following are nonzero coordinates and non-H atom assignments");
  // A fatal check, because the next statement steps past the iterator and would be undefined at
  // the end of the vector.
  ASSERT_NE(basic, lines.end());
  // Leaves out the marker line itself and the closing end line, so just the assignments are
  // compared.
  const std::vector<std::string> assignments(basic + 1, lines.end() - 1);
  const std::vector<std::string> expected = {
      "      x(1) = 0.0000000", "      y(1) = 0.0000000",  "      x(2) = 0.0000000",
      "      y(2) = 0.0000000", "      x(3) = 0.0000000",  "      y(3) = 0.0000000",
      "      z(3) = 0.0000110", "      atom(4) = \"H1\"",  "      x(4) = 0.0000000",
      "      y(4) = 0.0000000", "      z(4) = -0.0000110", "      atom(5) = \"HX\"",
      "      x(5) = 0.0000000", "      y(5) = 0.0000000",  "      atom(6) = \"C\"",
      "      x(6) = 0.0000000", "      y(6) = 0.0000000",
  };
  EXPECT_EQ(assignments, expected);
  // The Fortran block keeps every atom line, symbols as stored.
  EXPECT_EQ(count_of(lines, "      atom(3) = \" H\""), 2);
}

// Makes a model whose arrays hold the larger of the two counts, the size the writer needs. A test
// can then raise a count or shrink one array to break that agreement.
core::Globals ribbon(int64_t ncarbonyls, int64_t nribbon, int64_t nselected) {
  core::Globals g;
  g.ncarbonyls = ncarbonyls;
  g.nribbon_atoms = nribbon;
  g.nselected_residue_atoms = nselected;
  const int64_t entries = std::max(ncarbonyls, nribbon);
  for (auto* a : {&g.xca, &g.yca, &g.zca, &g.xco, &g.yco, &g.zco}) a->redim(entries);
  g.inca.redim(entries);
  for (int64_t k = 1; k <= entries; ++k) {
    // Entry 2 gets 1, the other backbone entries 3 and the entries past the backbone 7, so a
    // record that took its code from the wrong entry would show up.
    g.inca[k] = k <= ncarbonyls ? (k == 2 ? 1 : 3) : 7;
    g.xca[k] = -1.5 * static_cast<double>(k);
    g.yca[k] = 0.25;
    g.zca[k] = 10;
    // The second point is filled past the backbone too. The short records s(4) and s(5) therefore
    // show that the writer leaves these values out, not that they were missing.
    g.xco[k] = 2;
    g.yco[k] = -0.125;
    g.zco[k] = 3.5;
  }
  return g;
}

// Six header lines come first, then seven values for each of the ncarbonyls entries and four for
// those after them up to nribbon_atoms. Numbers lose trailing zeros: entry 2 has x = -1.5 * 2,
// written as -3.
TEST(RibbonExport, BackboneThenSelectedRecords) {
  const core::Globals g = ribbon(3, 5, 2);
  EXPECT_EQ(ribbon_arrays_problem(g), std::nullopt);
  const std::vector<std::string> expected = {
      "//      ribbon coordinates for 1crn_crambin.pdb",
      "//",
      "ncarbonyls = 3",
      "nribbon_atoms = 5",
      "nselected_residue_atoms=2",
      " ",
      "s(1) =\"3,-1.5,0.25,10,2,-0.125,3.5\"",
      "s(2) =\"1,-3,0.25,10,2,-0.125,3.5\"",
      "s(3) =\"3,-4.5,0.25,10,2,-0.125,3.5\"",
      "s(4) =\"7,-6,0.25,10\"",
      "s(5) =\"7,-7.5,0.25,10\"",
  };
  EXPECT_EQ(lines_of(ribbon_coordinates("1crn_crambin.pdb", g)), expected);
}

TEST(RibbonExport, EmptyModelAndCountsPastTheArrays) {
  EXPECT_EQ(lines_of(ribbon_coordinates("p", ribbon(0, 0, 0))).size(), 6u);
  // Fewer ribbon entries than backbone entries: only the backbone records.
  EXPECT_EQ(lines_of(ribbon_coordinates("p", ribbon(2, 1, 0))).size(), 8u);
  core::Globals past = ribbon(3, 5, 2);
  // The arrays hold 5 entries, so a count of 6 would read past their end.
  past.nribbon_atoms = 6;
  EXPECT_NE(ribbon_arrays_problem(past), std::nullopt);
  past = ribbon(3, 5, 2);
  // One array shorter than the three backbone entries is enough to be reported, even though the
  // others still fit.
  past.xco.redim(2);
  EXPECT_NE(ribbon_arrays_problem(past), std::nullopt);
  past = ribbon(3, 3, 0);
  past.ncarbonyls = 4;  // past the arrays with nribbon_atoms below it
  EXPECT_NE(ribbon_arrays_problem(past), std::nullopt);
}

// Each number list opens with an extra 0.0, so atom 1 sits at index 1 of a zero-based array; the
// symbol list has no such filler. Zeros are written as 0.0 and other values lose the zero before
// the point, as in .250000.
TEST(CoordinateArray, WorkedExampleWithAndWithoutCharges) {
  core::Globals g = molecule({{"C", 1.2, 0, -1.5}, {"O", 2.4567891, -1, 0.0000004}});
  g.atomcharge[1] = 0.25;
  g.atomcharge[2] = -0.25;
  const std::string plain =
      "natoms=2\n"
      "atom()=string_split(\"C,O\",\",\")\n"
      "x()=array(0.0, 1.200000, 2.456789)\n"
      "y()=array(0.0, 0.0, -1.000000)\n"
      "z()=array(0.0, -1.500000, 0.0)\n";
  EXPECT_EQ(gen_coordinate_array(g.atom, g.x, g.y, g.z, 2, 6), plain);
  // The overload with charges adds the Q line and nothing else. A decimals argument of -99 gives
  // the same six decimals as 6.
  EXPECT_EQ(gen_coordinate_array(g.atom, g.x, g.y, g.z, g.atomcharge, 2, -99),
            plain + "Q()=array(0.0, .250000, -.250000)\n");
  // The count argument decides how much is written, not the array size: these arrays hold two
  // atoms, yet only the filler element appears.
  EXPECT_EQ(gen_coordinate_array(g.atom, g.x, g.y, g.z, 0, 6),
            "natoms=0\natom()=string_split(\"\",\",\")\nx()=array(0.0)\ny()=array(0.0)\n"
            "z()=array(0.0)\n");
  // A count of 0 reads no element, so arrays with none do.
  const base::Array<std::string> no_atoms;
  const base::Array<double> none;
  EXPECT_EQ(gen_coordinate_array(no_atoms, none, none, none, none, 0, 6),
            "natoms=0\natom()=string_split(\"\",\",\")\nx()=array(0.0)\ny()=array(0.0)\n"
            "z()=array(0.0)\nQ()=array(0.0)\n");
}

// Sizes up to 0.000001 collapse to 0.0, and so does a NaN. Thus -0.0000008, which plain rounding
// would turn into -.000001, gives 0.0, while -0.0000011 is past the limit and gives -.000001.
TEST(CoordinateArray, ElementsOfSmallNegativeAndOddValues) {
  struct Case {
    double v;
    std::string text;
  };
  for (const Case& c : std::vector<Case>{{0, "0.0"},
                                         {-0.0, "0.0"},
                                         {0.000001, "0.0"},
                                         {-0.0000008, "0.0"},
                                         {0.0000011, ".000001"},
                                         {-0.0000011, "-.000001"},
                                         {-1.5, "-1.500000"},
                                         {std::nan(""), "0.0"}}) {
    core::Globals g = molecule({{" N", c.v, 0, 0}});
    const std::vector<std::string> lines =
        lines_of(gen_coordinate_array(g.atom, g.x, g.y, g.z, 1, 6));
    EXPECT_EQ(lines[1], "atom()=string_split(\" N\",\",\")");
    EXPECT_EQ(lines[2], "x()=array(0.0, " + c.text + ")") << c.v;
  }
}

TEST(CoordinateArray, ArrayShorterThanTheCountThrows) {
  core::Globals g = molecule({{"C", 0, 0, 0}});
  // The arrays hold one atom and the count asks for two, so reading element 2 must throw rather
  // than write a short or made-up list.
  EXPECT_THROW(gen_coordinate_array(g.atom, g.x, g.y, g.z, 2, 6), base::OutOfBounds);
}

TEST(TabulorExport, CommentsBlockEmptyLineAndClosing) {
  core::Globals g = molecule({{"C", 1, 2, 3}});
  // A charge is present from the start, yet the first text has no Q line: the Qcharges flag
  // switches it on, not the contents of the array.
  g.atomcharge[1] = -0.5;
  const std::string block = gen_coordinate_array(g.atom, g.x, g.y, g.z, 1, 6);
  const std::string head = "//      cartesian coordinates for acetate\n//\n";
  // The leading line feed makes the empty line between the block, which ends its own last line,
  // and the closing comment.
  const std::string tail = "\n//  end of coordinate set for acetate\n";
  EXPECT_EQ(tabulor_coordinates("acetate", g), head + block + tail);
  g.Qcharges = true;
  const std::string with = tabulor_coordinates("acetate", g);
  EXPECT_NE(with.find("Q()=array(0.0, -.500000)\n\n//  end"), std::string::npos) << with;
}

}  // namespace
}  // namespace vextal::io
