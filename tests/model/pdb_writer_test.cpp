// The molecule as PDB text: the exact layout, the per-symbol counts, coordinates that need more
// room than seven columns, and gemmi reading back what was written for real molecules.

#include "io/pdb_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/text.h"
#include "io/pdb_reader.h"
#include "io_support.h"
#include "support/molecule.h"
#include "support/test_data.h"

namespace vextal::io {
namespace {

using test::Molecule;

// The five atoms are chosen so that each one settles a layout rule. Counts belong to the symbol
// without regard to case, so "c" after two "C" becomes c3, printed as typed. A two-letter symbol
// starts one column further left than a one-letter symbol. Numbers are rounded to three decimals,
// 12.3456 giving +12.346, and 123.4567 loses its plus because the signed text would not fit seven
// columns. The blank third line still gets its REMARK line.
TEST(PdbWriter, WorkedExampleByteForByte) {
  Molecule m{{"C", 1.5, -0.25, 12.3456},
             {"Cl", -2.75, 10, 123.4567},
             {"H", 0.75, -12.5, -3.125},
             {"C", 1.25, 2.5, 3.75},
             {"c", -1, 0, 99.9}};
  m.g.firstline = "AM1 PRECISE";
  m.g.secondline = "example molecule";
  m.g.thirdline = "";
  const PdbText t = create_pdb_format(m.g, "\r\n");
  EXPECT_EQ(t.refusal, "");
  EXPECT_EQ(t.text,
            "REMARK   3\r\n"
            "REMARK   3 REFINEMENT.\r\n"
            "REMARK   3   PROGRAM     : Vextal 5.3 + Quantum Method (see below)\r\n"
            "REMARK   3   AUTHORS     : Orvak (Vextal) + others (QM)\r\n"
            "REMARK   3   AM1 PRECISE\r\n"
            "REMARK   3   example molecule\r\n"
            "REMARK   3   \r\n"
            "REMARK   4 XXXX COMPLIES WITH FORMAT V. 2.1, 25-OCT-1996\r\n"
            "ATOM      1  C1  UNK0    1      +1.500  -0.250 +12.346  1.00  0.00\r\n"
            "ATOM      2 Cl1  UNK0    1      -2.750 +10.000 123.457  1.00  0.00\r\n"
            "ATOM      3  H1  UNK0    1      +0.750 -12.500  -3.125  1.00  0.00\r\n"
            "ATOM      4  C2  UNK0    1      +1.250  +2.500  +3.750  1.00  0.00\r\n"
            "ATOM      5  c3  UNK0    1      -1.000  +0.000 +99.900  1.00  0.00\r\n"
            "END\r\n");

  // Without atoms the text is the eight REMARK lines and END, hence nine line ends, and END
  // directly follows the last REMARK.
  Molecule empty;
  const std::string header = create_pdb_format(empty.g, "\n").text;
  EXPECT_EQ(std::count(header.begin(), header.end(), '\n'), 9);
  EXPECT_TRUE(header.ends_with("1996\nEND\n"));
}

// Splits at "\n" alone, so a text written with "\r\n" would keep the "\r" on each line and break
// the length checks of 66 characters.
std::vector<std::string> atom_lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.starts_with("ATOM")) out.push_back(line);
  return out;
}

// Index k of the lines holds atom k + 1, and carbons are the odd atoms, so carbon number c is at
// index 2c - 2: the tenth at 18, the hundredth at 198.
TEST(PdbWriter, CountsRunPerSymbolAndSerialsFillFourColumns) {
  Molecule m;
  for (int i = 1; i <= 8000; ++i) m.add({i % 2 ? "C" : "H", 0, 0, 0});
  const std::vector<std::string> lines = atom_lines(create_pdb_format(m.g, "\n").text);
  ASSERT_EQ(lines.size(), 8000u);
  for (const std::string& l : lines) ASSERT_EQ(l.size(), 66u) << l;
  // Carbons are the odd atoms: the hydrogens between them do not break their count.
  EXPECT_EQ(lines[0].substr(7, 9), "   1  C1 ");
  EXPECT_EQ(lines[18].substr(12, 4), " C10");   // the tenth carbon
  EXPECT_EQ(lines[196].substr(12, 4), " C99");  // the ninety-ninth
  // Blank, symbol and three digits would need five columns where the name has four, so from here
  // on the count is dropped rather than the columns shifted.
  EXPECT_EQ(lines[198].substr(12, 4), " C  ");  // the hundredth
  EXPECT_EQ(lines[6].substr(7, 9), "   7  C4 ");
  // Atom 8000 is the 4000th hydrogen: its serial fills columns 8 to 11 and its count is left
  // blank.
  EXPECT_EQ(lines[7999].substr(0, 16), "ATOM   8000  H  ");
  EXPECT_EQ(lines[0].substr(30, 8), "  +0.000");
}

TEST(PdbWriter, WideCoordinatesAndOddSymbolsKeepTheColumns) {
  struct Case {
    const char* symbol;
    double x;
    const char* name_columns;  // 13-16
    const char* x_columns;     // 31-38
  };
  // Eight columns hold -999.999 up to 9999.999. The plus appears only while the signed number fits
  // seven columns, so 999.9994 prints bare with one leading blank. A symbol of three or more
  // characters gets no count and is cut at four, and an empty one leaves its two columns blank but
  // is still counted.
  const Case cases[] = {
      {"C", -123.456, " C1 ", "-123.456"},
      {"C", 9999.999, " C1 ", "9999.999"},
      {"C", 1000, " C1 ", "1000.000"},
      {"C", -999.9994, " C1 ", "-999.999"},
      {"C", 999.9994, " C1 ", " 999.999"},
      {"Xyzw1", 0, "Xyzw", "  +0.000"},  // too long for two columns: no count
      {"Qq3", 0, "Qq3 ", "  +0.000"},
      {"", 0, "  1 ", "  +0.000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.symbol + std::string(" ") + std::to_string(c.x));
    Molecule m{{c.symbol, c.x, 1, 2}};
    const PdbText t = create_pdb_format(m.g, "\n");
    ASSERT_EQ(t.refusal, "");
    const std::string line = atom_lines(t.text).at(0);
    EXPECT_EQ(line.size(), 66u);
    EXPECT_EQ(line.substr(12, 4), c.name_columns);
    EXPECT_EQ(line.substr(30, 8), c.x_columns);
    // Y and z must stay in columns 39 to 54 however wide x is, which shows that a full x column
    // pushes nothing to the right.
    EXPECT_EQ(line.substr(38, 16), "  +1.000  +2.000");
  }
  // Both 10000.000 and -1000.000 need nine characters. The bad value sits in y of the second atom,
  // so the case also shows that y is checked, that atoms are numbered from 1 in the message, and
  // that no partial text with atom 1 is returned.
  for (const double bad : {10000.0, -1000.0, 1e300}) {
    SCOPED_TRACE(bad);
    Molecule m{{"O", 0, 0, 0}, {"H", 0, bad, 0}};
    const PdbText t = create_pdb_format(m.g, "\n");
    EXPECT_EQ(t.text, "");
    EXPECT_TRUE(t.refusal.starts_with("Atom 2 (H) has a coordinate")) << t.refusal;
  }
}

// What gemmi makes of a written text: "element x y z" per atom of the first model.
constexpr const char* kGemmiRead = R"(
import sys, gemmi
st = gemmi.read_structure(sys.argv[1])
for a in [a for ch in st[0] for r in ch for a in r]:
    print(a.element.name, repr(a.pos.x), repr(a.pos.y), repr(a.pos.z))
)";

TEST(PdbWriter, GemmiReadsWhatWasWritten) {
  if (!test::have_gemmi()) GTEST_SKIP() << "gemmi (python3-gemmi) is not installed";
  std::vector<std::string> files = {test::data_path("pdb/1crn_crambin.pdb"),
                                    test::data_path("pdb/water_box_648.pdb"),
                                    // coordinates beyond 100, 3211 atoms
                                    test::data_path("pdb/oracle/3mht_sah.pdb")};
  const std::filesystem::path tmp = std::filesystem::temp_directory_path();
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // script before Python opens it. The written molecule below relies on the same thing.
  std::ofstream(tmp / "vextal_gemmi_read.py") << kGemmiRead;
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const PdbReadResult r = read_pdb(text);
    Molecule m;
    for (const PdbAtom& a : r.atoms) m.add({a.element, a.x, a.y, a.z});
    // The status of the read is not asserted, so this guards against a failed or empty read making
    // the comparison below pass on nothing.
    ASSERT_GT(m.g.natoms, 100);
    const PdbText t = create_pdb_format(m.g, "\n");
    ASSERT_EQ(t.refusal, "");
    const std::filesystem::path written = tmp / "vextal_written.pdb";
    std::ofstream(written, std::ios::binary) << t.text;
    const test::CommandOutput out = test::run_command(
        "/usr/bin/python3 " + (tmp / "vextal_gemmi_read.py").string() + " " + written.string());
    ASSERT_TRUE(out.ok) << out.text;
    std::istringstream back(out.text);
    int64_t i = 0;
    for (std::string element; back >> element;) {
      double x, y, z;
      back >> x >> y >> z;
      // Checked before the increment, so i stays within 1 to natoms when it indexes the molecule's
      // arrays.
      ASSERT_LT(i, m.g.natoms);
      ++i;
      ASSERT_TRUE(base::equals_nocase(element, m.g.atom[i])) << i << " " << element;
      // Three decimals are written, so rounding moves a coordinate by at most half of the last
      // digit, 0.0005.
      EXPECT_NEAR(x, m.g.x[i], 0.0005);
      EXPECT_NEAR(y, m.g.y[i], 0.0005);
      EXPECT_NEAR(z, m.g.z[i], 0.0005);
    }
    // The loop ends quietly when the output runs out; this catches atoms that were written but not
    // read back.
    EXPECT_EQ(i, m.g.natoms);
  }
}

}  // namespace
}  // namespace vextal::io
