// MOPAC outputs read back: real outputs of MOPAC 2012, 2016 and 22 checked against their own
// archives (and against cclib where it reads them), and small texts for the table rules.

#include "jobs/mopac_output_read.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/convert.h"
#include "base/text.h"
#include "core/deck_cartesian_read.h"
#include "core/deck_text.h"
#include "core/deck_zmatrix_read.h"
#include "core/geometry_internal.h"
#include "jobs/mopac_text.h"
#include "support/molecule.h"
#include "support/test_data.h"

namespace vextal::jobs {
namespace {

// Joins the lines with a line end after each, the last included, so table texts can be written row
// by row.
std::string lines(std::initializer_list<std::string_view> ls) {
  std::string s;
  for (std::string_view l : ls) (s += l) += "\n";
  return s;
}

std::string first_line(const std::string& text) {
  return std::string(core::deck::split_lines(text).front());
}

// Geometries are compared through distances between atoms, because these do not depend on how the
// molecule is placed or turned in its coordinate system.
double distance(double ax, double ay, double az, double bx, double by, double bz) {
  return std::sqrt((ax - bx) * (ax - bx) + (ay - by) * (ay - by) + (az - bz) * (az - bz));
}

// The archive's final geometry as the deck readers take it, in Cartesian coordinates.
bool read_archive_geometry(const std::string& arc, test::Molecule& m) {
  const size_t at = arc.find("FINAL GEOMETRY OBTAINED");
  // Returning false lets the caller's ASSERT_TRUE stop there, before it compares against an empty
  // molecule.
  if (at == std::string::npos) return false;
  const std::string deck = arc.substr(arc.find('\n', at) + 1);
  const std::vector<std::string_view> ls = core::deck::split_lines(deck);
  // The fourth line is the first atom row. A Z-matrix row has a symbol, three pairs of value and
  // flag and three reference atoms, 10 fields in all; a Cartesian row has only the symbol and the
  // pairs, 7 fields.
  const bool zmatrix = ls.size() > 3 && collapsed_fields(ls[3]).size() >= 10;
  if (!zmatrix) return core::Collect_Cartesian(m.g, deck).ok;
  // The internal coordinates must be read successfully before they can be converted, since the
  // callers use only x, y and z.
  if (!core::Collect_Internals(m.g, deck).ok) return false;
  (void)core::internal_to_xyz(m.g);
  return true;
}

// One output and what may be checked on it. A row with has_archive false has tolerance 0, which is
// not used, because the geometry check is skipped for it.
struct RealOutput {
  const char* name;
  int64_t natoms;
  double tolerance;  // Angstrom: the digits the output prints
  bool has_archive;
  bool has_results = true;  // heat, dipole and charges (a FORCE job at a given geometry has none)
};

// Every output that finished a geometry, with the atoms MOPAC printed in its last table.
constexpr RealOutput kOutputs[] = {
    {"acetate_charge", 7, 2e-6, true},
    {"ammonium_charge_zmat", 5, 2e-6, true},
    {"benzene_cart", 12, 2e-6, true},
    {"benzene_mndo_ci", 12, 2e-6, true},
    {"benzene_zmat", 12, 2e-6, true},
    {"dvb_cart", 20, 2e-6, true},
    {"formaldehyde_force", 4, 0, false, false},
    {"formaldehyde_zmat", 4, 2e-6, true},
    {"hcn_dummy_zmat", 3, 2e-6, true},
    {"o2_triplet_uhf", 2, 2e-6, true},
    {"water_force", 3, 0, false, false},
    {"water_zmat", 3, 2e-6, true},
    {"mopac2012_co-", 2, 1e-4, true},
    {"mopac2012_formaldehyde-sym", 4, 1e-4, true},
    {"mopac2016_benzene-stop", 12, 0, false, false},
    {"mopac2016_dvb_gopt", 20, 1e-4, true},
    {"mopac2016_h2o-force", 3, 0, false, false},
};

// Keywords are checked against the input deck, charges against the molecule's charge and the
// geometry against the archive of the same job, so the expected values come from MOPAC's own
// files.
TEST(MopacOutputRead, RealOutputsGiveMopacsLastGeometryKeywordsAndCharges) {
  for (const RealOutput& c : kOutputs) {
    SCOPED_TRACE(c.name);
    const std::string base = std::string("mopac/") + c.name;
    const MopacOutput r = read_mopac_output(test::read_data(base + ".out"));
    const std::string mop = test::read_data(base + ".mop");
    // Stops the test on a wrong count, because natoms bounds the loops over charges and atoms
    // below.
    ASSERT_EQ(r.natoms, c.natoms);
    EXPECT_TRUE(r.Qxyz);
    ASSERT_TRUE(r.firstline);
    // Both sides are trimmed because the output may indent the keyword line it echoes differently
    // from the deck.
    EXPECT_EQ(base::Trim(*r.firstline), base::Trim(first_line(mop)));
    // For these jobs the only thing left to check is that no charges are reported; the title and
    // geometry checks would have nothing to compare.
    if (!c.has_results) {
      EXPECT_FALSE(r.charges_read);
      continue;
    }
    // Position 1 means that the title begins with the heat; the dipole moment may follow anywhere
    // later.
    EXPECT_EQ(base::InStr(r.secondline, "hof = "), 1) << r.secondline;
    EXPECT_GT(base::InStr(r.secondline, ", dipole moment = "), 0) << r.secondline;

    // The net charges add up to the molecule's charge (six printed decimals per atom).
    ASSERT_TRUE(r.charges_read);
    const int64_t at = base::InStr(mop, "CHARGE=");
    // "CHARGE=" is 7 characters long, so the number starts at at + 7: "CHARGE=-1" gives -1. A deck
    // without the keyword describes a neutral molecule.
    const double charge = at > 0 ? base::val(base::Mid(mop, at + 7)) : 0.0;
    double sum = 0;
    // Atoms count from 1, and element 0 of the charges is a filler left out of the sum.
    for (int64_t i = 1; i <= r.natoms; ++i) sum += r.charges[i];
    EXPECT_NEAR(sum, charge, 2e-3);

    if (!c.has_archive) continue;
    test::Molecule arc;
    ASSERT_TRUE(read_archive_geometry(test::read_data(base + ".arc"), arc));
    // MOPAC's Cartesian table leaves out the archive's dummy atoms.
    std::vector<int64_t> real;
    for (int64_t i = 1; i <= arc.g.natoms; ++i) {
      // Keeps the archive numbers of the real atoms in order. With a dummy in row 2, the list is
      // 1, 3, 4 and so on.
      if (!base::equals_nocase(base::Trim(arc.g.atom[i]), "XX")) real.push_back(i);
    }
    // Equal counts are needed before real is indexed with the output's atom numbers below.
    ASSERT_EQ(static_cast<int64_t>(real.size()), r.natoms);
    const auto& g = arc.g;
    for (int64_t i = 1; i <= r.natoms; ++i) {
      // Output atom i is entry i - 1 of the list: with a dummy in archive row 2, output atom 2 is
      // archive atom 3.
      const int64_t ai = real[static_cast<size_t>(i - 1)];
      EXPECT_EQ(base::Trim(g.atom[ai]), r.atoms[i].atom) << i;
      // Taking j below i visits each pair once, so 20 atoms give 190 distances.
      for (int64_t j = 1; j < i; ++j) {
        const int64_t aj = real[static_cast<size_t>(j - 1)];
        const OutputAtom& a = r.atoms[i];
        const OutputAtom& b = r.atoms[j];
        EXPECT_NEAR(distance(a.x, a.y, a.z, b.x, b.y, b.z),
                    distance(g.x[ai], g.y[ai], g.z[ai], g.x[aj], g.y[aj], g.z[aj]), c.tolerance)
            << i << "-" << j;
      }
    }
  }
}

// The expected values have the digits printed in the output, so the dipole moment is 2.129 here,
// whereas the archive of the same job gives 2.12921.
TEST(MopacOutputRead, WaterTitleAndChargesAsPrinted) {
  const MopacOutput r = read_mopac_output(test::read_data("mopac/water_zmat.out"));
  EXPECT_EQ(r.secondline, "hof = -57.79986 kcal/mol, dipole moment = 2.129 D (grad=0.001)");
  EXPECT_NEAR(r.charges[1], -0.649381, 1e-6);
  EXPECT_NEAR(r.charges[2], 0.324690, 1e-6);
  EXPECT_NEAR(r.charges[3], 0.324690, 1e-6);
  EXPECT_EQ(r.atoms[3].atom, "H");
  EXPECT_NEAR(r.atoms[3].x, -0.253386885, 1e-9);
  EXPECT_NEAR(r.atoms[3].y, 0.921091530, 1e-9);
}

// A job that stopped on bad input printed no geometry table. The reader must then report 0 atoms,
// as it does for empty text.
TEST(MopacOutputRead, ErrorOutputsHoldNoGeometry) {
  for (const char* name : {"mopac/unknown_element_error.out", "mopac/unknown_keyword_error.out"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(read_mopac_output(test::read_data(name)).natoms, 0);
  }
  EXPECT_EQ(read_mopac_output("").natoms, 0);
}

// cclib's own reading of the outputs it knows: the last geometry and the heat of formation.
TEST(MopacOutputRead, AgreesWithCclib) {
  // A nonzero exit status means that Python or the module is missing, and the test is then skipped
  // instead of failing on such a machine.
  if (std::system("/usr/bin/python3 -c 'import cclib' >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "cclib is not installed for /usr/bin/python3 (Debian package python3-cclib)";
  // cclib takes its geometry from a table with more digits than the four some outputs print.
  const struct {
    const char* name;
    double tolerance;
  } cases[] = {
      {"mopac2012_co-", 1e-4}, {"mopac2016_dvb_gopt", 1e-6}, {"mopac2016_benzene-stop", 1e-4}};
  for (const auto& [name, tolerance] : cases) {
    SCOPED_TRACE(name);
    const std::string path = test::data_path(std::string("mopac/") + name + ".out");
    // The script prints the last energy first, converted from cclib's eV to kcal/mol or the word
    // "none", and then one line of x, y and z per atom of the last geometry. The reading code
    // below relies on this order.
    const std::string cmd =
        "/usr/bin/python3 -c \"import sys,logging,cclib\n"
        "from cclib.parser.utils import convertor\n"
        "d=cclib.io.ccread(sys.argv[1],loglevel=logging.ERROR)\n"
        "e=getattr(d,'scfenergies',None)\n"
        "print(convertor(e[-1],'eV','kcal/mol') if e is not None else 'none')\n"
        "for a in d.atomcoords[-1]: print(*a)\" '" +
        path + "' 2>/dev/null";
    // The deleter calls pclose at the end of each round, also when an ASSERT leaves the test
    // early.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(cmd.c_str(), "r"), pclose);
    ASSERT_TRUE(pipe);
    std::string out;
    char buf[512];
    while (fgets(buf, sizeof buf, pipe.get())) out += buf;
    std::istringstream in(out);
    std::string heat;
    ASSERT_TRUE(in >> heat) << out;

    const MopacOutput r = read_mopac_output(test::read_data(std::string("mopac/") + name + ".out"));
    if (heat != "none") {
      // "hof = " takes six characters, so the number starts at position 7 of the title.
      EXPECT_NEAR(base::val(base::Mid(r.secondline, 7)), base::val(heat), 1e-3) << r.secondline;
    }
    for (int64_t i = 1; i <= r.natoms; ++i) {
      double x = 0, y = 0, z = 0;
      // A failed read means that cclib has fewer atoms than the reader found.
      ASSERT_TRUE(in >> x >> y >> z) << i;
      EXPECT_NEAR(r.atoms[i].x, x, tolerance);
      EXPECT_NEAR(r.atoms[i].y, y, tolerance);
      EXPECT_NEAR(r.atoms[i].z, z, tolerance);
    }
    // After the last atom the stream must be used up; one more number would mean that the reader
    // missed an atom.
    double extra = 0;
    EXPECT_FALSE(in >> extra) << "cclib has more atoms";
  }
}

// The score tells keyword lines from ordinary text. A keyword counts only as a whole word, with or
// without a value after "=", so "CHARGES" scores 0 although it contains CHARGE.
TEST(MopacOutputRead, KeywordScoreCountsWholeWords) {
  const struct {
    const char* line;
    int64_t score;
  } cases[] = {
      {"  ATOM    CHEMICAL", 0},  // TOM inside ATOM is no keyword
      {"H2O CHARGE=1", 2},
      {"AM1 PM3 SINGLET T=600 1SCF", 4},
      {"PM7 XYZ GNORM=0.1 PRECISE", 3},
      {"EPS.=78.4 RSOLV=1.3 C.I.=(2,1)", 3},
      {"CHARGES", 0},
      {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(keyword_score(c.line), c.score) << c.line;
}

// Without an echoed keyword line the reader has to choose by score. The decoys here are a box line
// with more keywords, a later line with an equal score and a better line that comes too late.
TEST(MopacOutputRead, KeywordLineWithoutEchoIsTheEarliestBestOfTheFirst39Lines) {
  std::vector<std::string> ls(45, "text");
  ls[2] = " *  AM1 SINGLET 1SCF XYZ";  // a box line is never the keyword line
  ls[4] = "AM1 1SCF";
  ls[6] = "PM3 XYZ";
  ls[40] = "AM1 SINGLET 1SCF XYZ PRECISE";
  std::string text;
  for (const std::string& l : ls) text += l + "\n";
  EXPECT_EQ(read_mopac_output(text).firstline, "AM1 1SCF");
  // When no line has a keyword the result is empty, and ordinary text is not passed off as a
  // keyword line.
  EXPECT_FALSE(read_mopac_output("no keywords\nhere\n").firstline);
}

// Rows are read from the fourth line of a table, counting its heading as the first, and the table
// closes at the first blank line after that.
TEST(MopacOutputRead, NetChargeTableRules) {
  const std::string text = lines({
      "          CARTESIAN COORDINATES",
      "",
      "   1    C        0.0 0.0 0.0",
      "   2    H        1.0 0.0 0.0",
      "   3    H        0.0 1.0 0.0",
      "",
      "   NET ATOMIC CHARGES AND DIPOLE CONTRIBUTIONS",
      "",
      "  ATOM NO.   TYPE          CHARGE",
      "    1          C          -0.5",
      "    2          H           0.2",
      "",
      "    3          H           0.9",  // after the blank sixth line: the table is closed
      "   NET ATOMIC CHARGES AND DIPOLE CONTRIBUTIONS",
      "",
      "",
      "    2          H           0.25",
  });
  const MopacOutput r = read_mopac_output(text);
  ASSERT_EQ(r.natoms, 3);
  ASSERT_TRUE(r.charges_read);
  // The second table does not list atom 1, so its value from the first table stays: a later table
  // overrides only the atoms it names.
  EXPECT_DOUBLE_EQ(r.charges[1], -0.5);
  EXPECT_DOUBLE_EQ(r.charges[2], 0.25);  // the later table wins
  EXPECT_DOUBLE_EQ(r.charges[3], 0.0);   // no table listed it
}

// The charge table numbers real atoms only, while the molecule counts its dummies "XX" and "x"
// too. Charge row 2 therefore belongs to atom 3, and row 3 has no real atom left to go to.
TEST(MopacOutputRead, DummyAtomsTakeNoCharge) {
  const std::string text = lines({
      "     NC:NB:NA:I",
      "     1       C",
      "     2       XX         1.00000000       0.0000000       0.0000000        1     0     0",
      "     3       H          1.00000000  *   90.0000000       0.0000000        1     2     0",
      "     4       x          1.00000000  *   90.0000000     180.0000000        1     2     3",
      "",
      " NET ATOMIC CHARGES AND DIPOLE CONTRIBUTIONS",
      "",
      "",
      "    1          C          -0.3",
      "    2          H           0.1",
      "    3          H           0.2",
  });
  const MopacOutput r = read_mopac_output(text);
  ASSERT_EQ(r.natoms, 4);
  EXPECT_FALSE(r.Qxyz);
  // Element 0 is the filler, and atoms 2 and 4 are the dummies, which stay at 0.
  const std::vector<double> want{0, -0.3, 0, 0.1, 0};
  EXPECT_EQ(r.charges, want);
}

TEST(MopacOutputRead, InternalTableColumnsAndFlags) {
  // The first "." at column 25 reads the narrow columns, at column 26 the wide ones.
  std::string narrow(80, ' ');
  // replace() counts from 0, so offset 24 is column 25. The bond length "   1.50000" placed at
  // offset 20 puts its point at offset 24, which selects the narrow layout.
  narrow.replace(0, 5, "    2");
  narrow.replace(10, 1, "C");
  narrow.replace(20, 10, "   1.50000");
  narrow.replace(37, 11, "  109.50000");
  narrow.replace(50, 11, "  -60.00000");
  narrow.replace(64, 4, "   1");
  narrow.replace(69, 4, "   3");
  narrow.replace(74, 4, "   4");
  std::string wide(90, ' ');
  wide.replace(0, 5, "    3");
  wide.replace(10, 4, "H(5)");
  // Starting at offset 24, the point of "1.10000000" falls at offset 25, column 26, and selects
  // the wide layout, whose angle and reference columns lie elsewhere.
  wide.replace(24, 10, "1.10000000");
  wide.replace(34, 1, "*");
  wide.replace(37, 11, "  110.00000");
  wide.replace(52, 11, "  120.00000");
  wide.replace(68, 4, "   2");
  wide.replace(74, 4, "   1");
  wide.replace(80, 4, "   4");
  // Guards the test data itself: a shifted point would select the other layout and the checks
  // below would fail for a misleading reason.
  ASSERT_EQ(narrow.find('.') + 1, 25u);
  ASSERT_EQ(wide.find('.') + 1, 26u);
  const MopacOutput r =
      read_mopac_output(lines({"NC:NB:NA:I", "     1       O", narrow, wide, "", "   9  junk"}));
  // The blank line ends the table, so the line numbered 9 adds no atom.
  ASSERT_EQ(r.natoms, 3);
  EXPECT_EQ(r.atoms[1].atom, "O");
  EXPECT_EQ(r.atoms[1].r43, 0);
  const OutputAtom& n = r.atoms[2];
  EXPECT_EQ(n.atom, "C");
  EXPECT_DOUBLE_EQ(n.r43, 1.5);
  EXPECT_DOUBLE_EQ(n.a432, 109.5);
  EXPECT_DOUBLE_EQ(n.t4321, -60);
  // The three reference columns fill n3, n2 and n1 from left to right, so the printed 1, 3, 4 come
  // back in that order.
  EXPECT_EQ(std::vector<int64_t>({n.n3, n.n2, n.n1}), std::vector<int64_t>({1, 3, 4}));
  EXPECT_EQ(n.oppr43 + n.oppa432 + n.oppt4321, 0);
  const OutputAtom& w = r.atoms[3];
  // The label "(5)" is cut from the symbol, as in the archive reader.
  EXPECT_EQ(w.atom, "H");
  EXPECT_DOUBLE_EQ(w.r43, 1.1);
  EXPECT_DOUBLE_EQ(w.t4321, 120);
  EXPECT_EQ(std::vector<int64_t>({w.n3, w.n2, w.n1}), std::vector<int64_t>({2, 1, 4}));
  EXPECT_EQ(w.oppr43 + w.oppa432 + w.oppt4321, 3);  // one "*" marks all three
}

// A new heading discards the rows read before it, so the first atom at 9.0 must not survive. The
// derivatives heading looks much the same but must not start a table, or atom 1 would end at 7.0.
TEST(MopacOutputRead, CartesianTableEndsAfterItsRowsAndTakesTheLastTable) {
  const std::string text = lines({
      "   CARTESIAN COORDINATES",
      "   1    C        9.0 9.0 9.0",
      "   CARTESIAN COORDINATES",
      "",
      "   1    C(1)     0.1 0.2 0.3",
      "   2    O        1.0 0.0 0.0",
      "",
      "   5    numbered text of five",  // after the table: no atom
      "          CARTESIAN COORDINATE DERIVATIVES",
      "   1    C        7.0 7.0 7.0",
  });
  const MopacOutput r = read_mopac_output(text);
  ASSERT_EQ(r.natoms, 2);
  EXPECT_EQ(r.atoms[1].atom, "C");
  EXPECT_DOUBLE_EQ(r.atoms[1].z, 0.3);
  EXPECT_FALSE(r.charges_read);
  // A Cartesian table asks for a new title, whereas an internal table read in the plain way does
  // not.
  EXPECT_TRUE(r.retitle);
}

// With the second argument true only Cartesian tables count. The internal table then gives no
// atoms, and Qxyz and retitle are set although nothing was read.
TEST(MopacOutputRead, EveryLineCartesianSkipsInternalTables) {
  const std::string zmatrix = lines({"NC:NB:NA:I", "     1       O", "     2       H    0.96"});
  const MopacOutput plain = read_mopac_output(zmatrix);
  EXPECT_EQ(plain.natoms, 2);
  EXPECT_FALSE(plain.retitle);
  const MopacOutput xyz = read_mopac_output(zmatrix, true);
  EXPECT_EQ(xyz.natoms, 0);
  EXPECT_TRUE(xyz.Qxyz);
  EXPECT_TRUE(xyz.retitle);
}

// Each case is a whole output of one line. A dipole line must have exactly four numbers after SUM,
// the last being the total, so a row of five gives nothing. The gradient drops its trailing zeros,
// from 0.000 to 0.
TEST(MopacOutputRead, TitlePiecesInFileOrder) {
  const struct {
    const char* line;
    const char* title;
  } cases[] = {
      {"FINAL HEAT OF FORMATION = -1.5 KCAL", "hof = -1.5 kcal/mol"},
      // A piece whose number is missing or not finite is left out, never shown as 0 or Inf.
      {"FINAL HEAT OF FORMATION without value", ""},
      {"FINAL HEAT OF FORMATION = ********** KCAL", ""},
      {"FINAL HEAT OF FORMATION = 1e400 KCAL", ""},
      {" SUM  1 2 3 NaN", ""},
      {" SUM  1 2 3 4.5", ", dipole moment = 4.5 D"},
      {" SUM  1 2 3 4 5", ""},
      {"CYCLE: 8 TIME: 0.0 TIME LEFT: 2.00D GRAD.: 0.000 HEAT: -57.8", " (grad=0)"},
      {"CYCLE: 8 TIME: 0.0 LEFT: 2.00D GRAD.: 0.5 HEAT: -57.8", " (grad=0.5)"},
  };
  for (const auto& c : cases) EXPECT_EQ(read_mopac_output(c.line).secondline, c.title) << c.line;
}

}  // namespace
}  // namespace vextal::jobs

namespace vextal::jobs {
namespace {

TEST(MopacOutputRead, LastTableCutShortIsRefusedNotMixedWithAnOlderTable) {
  const std::string text = test::read_data("mopac/mopac2016_dvb_gopt.out");
  // The uncut file has to give all 20 atoms first, so the refusals below can come only from the
  // cuts.
  ASSERT_EQ(read_mopac_output(text).natoms, 20);
  // The file holds several geometry tables, and the cut must fall in the last one while the older
  // ones stay complete and tempting to fall back on.
  const size_t last = text.rfind("CARTESIAN COORDINATES");
  // The match begins at the line end before row 5, so adding 1 gives the start of the row itself.
  const size_t row5 = text.find("\n   5    C", last) + 1;
  // A running job's output ends in the middle of row 5, or just after row 4.
  const std::string in_row = text.substr(0, row5 + 24);
  const std::string after_row = text.substr(0, row5);
  const MopacOutput cut = read_mopac_output(in_row);
  EXPECT_EQ(cut.natoms, 0);
  EXPECT_EQ(cut.refusal,
            "This MOPAC output cannot be read: line 213 ('5    C        1.04213') is a geometry "
            "row cut short.");
  // Here every row present is complete, and only the number of atoms shows that the table is
  // unfinished.
  const MopacOutput short_table = read_mopac_output(after_row);
  EXPECT_EQ(short_table.natoms, 0);
  EXPECT_NE(short_table.refusal.find(" after 4 of 20 atoms"), std::string::npos)
      << short_table.refusal;
  // A table that skips an atom number leaves no hole in the molecule.
  const MopacOutput gap = read_mopac_output(
      " PM7\n          CARTESIAN COORDINATES\n\n     1       C        0.0  0.0  0.0\n"
      "     3       O        1.2  0.0  0.0\n\n TOTAL\n");
  // Atoms 1 and 3 are listed but not 2. Taking the highest number as the count would leave atom 2
  // without a symbol or position, so the whole output is refused.
  EXPECT_EQ(gap.natoms, 0);
  EXPECT_EQ(
      gap.refusal,
      "This MOPAC output cannot be read: the last geometry table lists atom 3 but no atom 2.");
}

}  // namespace
}  // namespace vextal::jobs
