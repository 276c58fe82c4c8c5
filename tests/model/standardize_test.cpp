/*
 * Checks the rounding of a Z-matrix deck through Standardize, which rewrites the atom lines of the
 * text and loads the rounded values into the molecule it is given. Text and molecule are checked
 * side by side, since both must describe the same geometry. Except in the refusal test, the result
 * is also fed back through a fresh molecule to show that a second run leaves it unchanged. The
 * last test hands the text to MOPAC, when it is installed, and compares the printed coordinates
 * with the molecule's atom by atom.
 */
#include "edit/standardize.h"

#include <gtest/gtest.h>

#include <string>

#include "core/deck_cartesian_read.h"
#include "core/deck_zmatrix_read.h"
#include "core/geometry_internal.h"
#include "support/molecule.h"
#include "support/mopac_run.h"
#include "support/test_data.h"

namespace vextal::edit {
namespace {

using test::Molecule;

// The values are picked to show the rounding: lengths go to 0.01, angles and dihedrals to whole
// tens, so 1.547 becomes 1.55 and 104.4 becomes 100. The CRLF line ends and the trailing charge on
// the last atom are there to be kept and dropped respectively.
const char* kDeck =
    "PM7 1SCF\r\ntitle\r\n\r\n"
    " C    0.000000  0    0.000000  0    0.000000  0    0  0  0\r\n"
    " C    1.547000  1    0.000000  0    0.000000  0    1  0  0\r\n"
    " O    1.005000  1  109.470000  1    0.000000  0    2  1  0\r\n"
    " H    0.960000  1  104.400000  1 -179.900000  1    3  2  1  0.25\r\n"
    "\r\n";

TEST(Standardize, RoundsAndWritesTheFixedLayout) {
  Molecule m;
  const StandardizeResult r = Standardize(m.g, kDeck);
  ASSERT_FALSE(r.refused) << r.message;
  EXPECT_TRUE(r.text.starts_with("PM7 1SCF\r\ntitle\r\n\r\n"));
  EXPECT_TRUE(r.text.ends_with("\r\n\r\n"));  // line ends kept, nothing added
  EXPECT_NE(r.text.find(
                " C      1.5500000  1      0.0000000  0      0.0000000  0      1    0    0      C2"),
            std::string::npos)
      << r.text;
  // 1.005 x 100 falls just below 100.5; 109.47 -> 110; -179.9 -> -180; no leading zero below 1.
  EXPECT_NE(r.text.find(" O      1.0000000  1    110.0000000  1"), std::string::npos) << r.text;
  EXPECT_NE(r.text.find(" H       .9600000  1    100.0000000  1   -180.0000000  1"),
            std::string::npos)
      << r.text;
  EXPECT_EQ(r.text.find("0.25"), std::string::npos);  // the charge column goes
  // The molecule took the rounded Z-matrix.
  EXPECT_DOUBLE_EQ(m.g.r43[2], 1.55);
  EXPECT_TRUE(m.g.Qint);
  // The second atom lies on +x at its bond length, so x shows that the Cartesian coordinates were
  // rebuilt from the rounded value and not from 1.547.
  EXPECT_NEAR(m.g.x[2], 1.55, 1e-12);

  // A second run changes nothing.
  Molecule m2;
  EXPECT_EQ(Standardize(m2.g, r.text).text, r.text);
}

// Lines the reader passes over before the atoms (prose, a blank) stay where they are; the
// atom lines are rewritten where they stand, and the result is taken again unchanged.
TEST(Standardize, RewritesOnlyTheLinesReadAsAtoms) {
  const std::string atoms = " C 0 0 0 0 0 0 0 0 0\n N 1.156 1 0 0 0 0 1 0 0\n";
  for (const std::string prose : {"comment\nHydrogen cyanide, Z-matrix with a dummy atom\n\n",
                                  "Hello world\n"}) {
    SCOPED_TRACE(prose);
    const std::string head = "PM7\nHCN\n" + prose;
    Molecule m;
    const StandardizeResult r = Standardize(m.g, head + atoms);
    ASSERT_FALSE(r.refused) << r.message;
    // The expected lines are built from m.g after the call, so this also ties the text to the
    // values the molecule now holds.
    EXPECT_EQ(r.text, head + standard_atom_line(m.g, 1) + "\n" + standard_atom_line(m.g, 2) + "\n");
    EXPECT_EQ(m.g.natoms, 2);
    EXPECT_DOUBLE_EQ(m.g.r43[2], 1.16);
    Molecule again;
    const StandardizeResult r2 = Standardize(again.g, r.text);
    EXPECT_FALSE(r2.refused) << r2.message;
    EXPECT_EQ(r2.text, r.text);
  }
}

// A refusal has to be free of side effects: the text comes back as it was given and the atom
// already loaded keeps its place.
TEST(Standardize, RefusesTextThatIsNoZMatrix) {
  Molecule m({{"C", 1, 2, 3}});
  const StandardizeResult r = Standardize(m.g, "PM7\nt\n\nnonsense here\n");
  EXPECT_TRUE(r.refused);
  EXPECT_FALSE(r.message.empty());
  EXPECT_EQ(r.text, "PM7\nt\n\nnonsense here\n");
  EXPECT_EQ(m.g.natoms, 1);
  EXPECT_EQ(m.g.x[1], 1);
}

// MOPAC runs each standardized deck and puts the atoms where internal_to_xyz does.
TEST(Standardize, MopacAgreesWithTheRoundedGeometry) {
  if (!test::mopac_installed()) GTEST_SKIP() << test::kMopacMissing;
  test::MopacRun mopac("standardize");
  for (const char* file : {"mopac/mopac2012_formaldehyde-sym.mop", "mopac/formaldehyde_zmat.mop",
                           "mopac/water_zmat.mop", "mopac/benzene_zmat.mop",
                           "mopac/hcn_dummy_zmat.mop"}) {
    SCOPED_TRACE(file);
    Molecule m;
    const StandardizeResult r = Standardize(m.g, test::read_data(file));
    ASSERT_FALSE(r.refused) << r.message;
    Molecule again;
    EXPECT_EQ(Standardize(again.g, r.text).text, r.text);

    std::string deck = r.text;
    const size_t eol = deck.find('\n');
    // 1SCF stops MOPAC from optimising, so the coordinates it prints are those of the deck.
    // SYMMETRY has to survive the replacement because it makes MOPAC read the symmetry data after
    // the atoms. When the word is absent, find returns npos, which is not below eol, and the plain
    // keywords are used.
    deck.replace(0, eol, deck.find("SYMMETRY") < eol ? " PM7 1SCF SYMMETRY" : " PM7 1SCF");
    const std::string out = mopac.run("std", deck);
    ASSERT_NE(out.find("JOB ENDED NORMALLY"), std::string::npos) << out.substr(0, 3000);
    if (std::string(file).find("-sym") != std::string::npos) {
      EXPECT_NE(out.find("MOLECULAR POINT GROUP   :   C2v"), std::string::npos);
    }
    // MOPAC's Cartesian coordinates, real atoms only, against ours.
    const size_t at = out.find("CARTESIAN COORDINATES");
    ASSERT_NE(at, std::string::npos);
    // Start at the end of the column heading line; each atom row is then read from the character
    // after pos.
    size_t pos = out.find('\n', out.find("NO.", at));
    // Counts the atoms without dummies, because MOPAC numbers the rows of this table that way
    // while m.g keeps the dummies in its own numbering.
    int64_t real = 0;
    for (int64_t i = 1; i <= m.g.natoms; ++i) {
      const std::string& s = m.g.atom[i];
      if (s == "XX" || s == "X") continue;
      ++real;
      std::string line;
      // An empty or blank line leaves the loop running, so gaps between the heading and the rows
      // are skipped.
      while (line.find_first_not_of(" \r") == std::string::npos) {
        const size_t end = out.find('\n', pos + 1);
        line = out.substr(pos + 1, end - pos - 1);
        pos = end;
      }
      int n = 0;
      char sym[8];
      double x, y, z;
      // The width 7 leaves room for the terminator in sym. Fewer than five fields means that pos
      // is no longer on an atom row.
      ASSERT_EQ(std::sscanf(line.c_str(), "%d %7s %lf %lf %lf", &n, sym, &x, &y, &z), 5) << line;
      EXPECT_EQ(n, real);
      EXPECT_NEAR(x, m.g.x[i], 1e-4) << i;
      EXPECT_NEAR(y, m.g.y[i], 1e-4) << i;
      EXPECT_NEAR(z, m.g.z[i], 1e-4) << i;
    }
  }
}

}  // namespace
}  // namespace vextal::edit
