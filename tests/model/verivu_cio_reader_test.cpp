// The MNDO-CI output reader: the file written here in the program's output format, then the
// line kinds one by one (keyword and pi lines, orbital blocks, coordinates block, state table),
// the store's limits, and the report appended after a read.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/main_window_state.h"
#include "support/molecule.h"
#include "support/test_data.h"
#include "verivu/cio_reader.h"

namespace vextal::verivu {
namespace {

VerivuOutput read(const std::string& text, test::Molecule& m) {
  m.g.rtrn = "\n";
  return read_verivu_output(text, "t", m.g, m.w);
}

// An orbital block: heading, energy row, five lines, coefficient rows, then `tail`.
std::string block(const std::string& energies, const std::vector<std::string>& rows,
                  const std::string& tail = "end") {
  std::string s = "root number\nenergy " + energies + "\n-\n-\n-\n-\n-\n";
  for (const std::string& r : rows) s += r + "\n";
  return s + tail + "\n";
}

// A coordinates block of `atoms` carbons 1.4 Angstrom apart, closed by a seven-field row.
std::string coordinates(int atoms, bool close = true) {
  std::string s = "CARTESIAN COORDINATES\n\nNO. ATOM X Y Z\n";
  for (int i = 1; i <= atoms; ++i)
    s += std::to_string(i) + " C " + std::to_string(1.4 * i) + " 0.0 0.0\n";
  return s + (close ? "a b c d e f g\n" : "");
}

std::string charge_row(double q) {
  std::string s = "q(  x)  ";
  for (int k = 0; k < 10; ++k) s += " " + std::to_string(q + k / 100.0);
  return s + "\n";
}

TEST(CioReader, FileTitles) {
  EXPECT_EQ(verivu_file_title("mol.cio"), "mol");
  EXPECT_EQ(verivu_file_title("mol.txt.cio"), "mol");
  EXPECT_EQ(verivu_file_title("MOL.CIO"), "MOL");
  EXPECT_EQ(verivu_file_title("x.cioy"), "xy");
}

TEST(CioReader, ButadieneFileMadeHere) {
  test::Molecule m;
  m.g.rtrn = "\n";
  const VerivuOutput r = read_verivu_output(
      vextal::test::read_data("verivu/butadiene_made_here.cio"), "butadiene_made_here", m.g, m.w);
  ASSERT_TRUE(r.deck);
  EXPECT_EQ(r.g.natoms, 10);
  EXPECT_EQ(r.g.atom[1], "C");
  EXPECT_EQ(r.g.atom[10], "H");
  EXPECT_DOUBLE_EQ(r.g.x[4], -1.835);
  EXPECT_DOUBLE_EQ(r.g.y[10], 1.548);
  for (int64_t i = 1; i <= 10; ++i) EXPECT_EQ(r.g.verivu_pi_atoms[i], i <= 4) << i;
  EXPECT_EQ(r.g.firstline.rfind("verivu={ PM3", 0), 0u);
  EXPECT_EQ(r.g.secondline, "n={000,000},pi={1,2,3,4}");
  EXPECT_EQ(r.g.thirdline, "butadiene_made_here");
  EXPECT_TRUE(r.g.Qcharges);
  const VerivuStore& s = r.store;
  EXPECT_EQ(s.mo_number_pi_atoms, 4);
  EXPECT_EQ(s.mo_number_of_vecs, 2);
  EXPECT_TRUE(s.Qvalid_mos);
  EXPECT_DOUBLE_EQ(s.mo_filled_energy[2], -10.9032);
  EXPECT_DOUBLE_EQ(s.mo_open_energy[1], 0.884);
  EXPECT_EQ(s.mo_filled_energy[3], 322);
  EXPECT_EQ(s.mo_atoms[3], 3);
  EXPECT_DOUBLE_EQ(s.mo_filled_vecs(4, 2), -0.6015);
  EXPECT_DOUBLE_EQ(s.mo_open_vecs(2, 1), -0.3719);
  EXPECT_DOUBLE_EQ(s.Qatom_psdci(1, 0), -0.162);
  EXPECT_DOUBLE_EQ(s.Qatom_psdci(10, 9), 0.081);
  EXPECT_DOUBLE_EQ(r.g.atomcharge[2], -0.083);
  ASSERT_TRUE(r.total_charge);
  EXPECT_NEAR(*r.total_charge, 0, 1e-9);
  // The deck carries the charges and the header.
  EXPECT_EQ(r.deck->text.rfind("verivu={ PM3", 0), 0u);
  EXPECT_NE(r.deck->text.find("-0.162"), std::string::npos) << r.deck->text;
  // The report: a row "1, 1   , +0.4181, +0.6015".
  const std::string report = verivu_output_report(r.g.natoms, s, "\n");
  EXPECT_EQ(report.rfind("There are 10 atoms of which 4 are pi atoms\nfilled:\n"
                         "1, 1   , +0.4181, +0.6015\n",
                         0),
            0u)
      << report;
  EXPECT_NE(report.find("open:\n1, 1   , +0.6015, -0.4181\n"), std::string::npos) << report;
}

TEST(CioReader, KeywordAndPiLines) {
  const struct {
    const char* name;
    std::string text;
    const char* keywords;
    const char* pi_line;
    std::vector<int64_t> marked;
  } cases[] = {
      {"capitals",
       "VERIVU={ AM1}\nn={0},pi={1,2,3,4}\n",
       "VERIVU={ AM1}",
       "n={0},pi={1,2,3,4}",
       {1, 2, 3, 4}},
      {"verivu= later in the line is no keyword line", "x verivu={ AM1}\n", "", "", {}},
      {"indented pi line",
       "verivu={}\n     n={0},pi={2,3}\n",
       "verivu={}",
       "n={0},pi={2,3}",
       {2, 3}},
      {"empty braces", "n={000,000},pi={}\n", "", "n={000,000},pi={}", {}},
      {"two pi lines mark both, the second stays",
       "n={0},pi={1}\nn={0},pi={5,6}\n",
       "",
       "n={0},pi={5,6}",
       {1, 5, 6}},
      {"a second pi={ ends the list",
       "n={0},pi={1,2},pi={7}\n",
       "",
       "n={0},pi={1,2},pi={7}",
       {1, 2}},
      {"numbers the marks have no slot for",
       "n={0},pi={-5,9000,1e308,NaN,x,3.9}\n",
       "",
       "n={0},pi={-5,9000,1e308,NaN,x,3.9}",
       {3}},
  };
  for (const auto& c : cases) {
    test::Molecule m;
    m.g.verivu_pi_atoms[8] = true;  // the marks of the molecule held are cleared
    const VerivuOutput r = read(c.text + coordinates(2), m);
    ASSERT_TRUE(r.deck) << c.name;
    EXPECT_EQ(r.g.firstline, c.keywords) << c.name;
    EXPECT_EQ(r.g.secondline, c.pi_line) << c.name;
    std::vector<int64_t> marked;
    for (int64_t i = 0; i <= r.g.verivu_pi_atoms.ubound(); ++i)
      if (r.g.verivu_pi_atoms[i]) marked.push_back(i);
    EXPECT_EQ(marked, c.marked) << c.name;
  }
}

TEST(CioReader, OrbitalBlocks) {
  // Seven-field energy row: six energies and six orbitals; an eight-field coefficient row gives
  // six coefficients.
  {
    test::Molecule m;
    const VerivuOutput r = read(block("1 2 3 4 5 6", {"1 7 .1 .2 .3 .4 .5 .6"}) +
                                    block("-1 -2 -3 -4 -5 -6", {"1 7 .6 .5 .4 .3 .2 .1"}),
                                m);
    EXPECT_EQ(r.store.mo_number_of_vecs, 6);
    EXPECT_EQ(r.store.mo_number_pi_atoms, 1);
    EXPECT_EQ(r.store.mo_atoms[1], 7);
    EXPECT_DOUBLE_EQ(r.store.mo_filled_energy[6], 6);
    EXPECT_EQ(r.store.mo_filled_energy[7], 322);
    EXPECT_DOUBLE_EQ(r.store.mo_filled_vecs(1, 6), .6);
    EXPECT_DOUBLE_EQ(r.store.mo_open_vecs(1, 1), .6);
    EXPECT_TRUE(r.store.Qvalid_mos);
    EXPECT_FALSE(r.deck);  // no molecule in it
  }
  // A short row at block line 7 is passed over (the next row is row 2); at line 8 it ends.
  {
    test::Molecule m;
    const VerivuOutput r =
        read(block("1 2", {"short", "2 5 .5 .5", "3 6 .6 .6", "end", "4 9 .9 .9"}), m);
    EXPECT_EQ(r.store.mo_number_pi_atoms, 3);
    EXPECT_EQ(r.store.mo_atoms[1], 0);
    EXPECT_EQ(r.store.mo_atoms[2], 5);
    EXPECT_EQ(r.store.mo_atoms[3], 6);
    // No open block: nothing to plot.
    EXPECT_FALSE(r.store.Qvalid_mos);
  }
  // A third block is not read, and closes the open block.
  {
    test::Molecule m;
    const VerivuOutput r =
        read(block("1 2", {"1 1 .1 .1"}) + "root number\nenergy 1 2\n-\n-\n-\n-\n-\n1 1 .2 .2\n" +
                 block("9 9", {"1 1 .9 .9"}),
             m);
    EXPECT_DOUBLE_EQ(r.store.mo_open_vecs(1, 1), .2);
    EXPECT_EQ(r.store.mo_open_energy[1], 1);
  }
  // More than the store holds: 25 energies and coefficients, 300 rows after a one-field
  // energy row.
  {
    test::Molecule m;
    std::string energies, coefficients = "1 1";
    for (int k = 1; k <= 25; ++k) {
      energies += " " + std::to_string(k);
      coefficients += " 0." + std::to_string(k);
    }
    std::vector<std::string> many(300, "1 2 3");
    const VerivuOutput r = read(
        block(energies, {coefficients}) + "root number\nenergy\n" + std::string("-\n-\n-\n-\n-\n") +
            [&] {
              std::string s;
              for (const auto& x : many) s += x + "\n";
              return s;
            }(),
        m);
    EXPECT_EQ(r.store.mo_number_of_vecs, 0);
    EXPECT_DOUBLE_EQ(r.store.mo_filled_energy[20], 20);
    EXPECT_EQ(r.store.mo_number_pi_atoms, 1);
  }
  {
    test::Molecule m;
    std::vector<std::string> rows(150, "1 4 .5 .5");
    const VerivuOutput r = read(block("1 2", rows), m);
    EXPECT_EQ(r.store.mo_number_pi_atoms, 100);
  }
}

TEST(CioReader, CoordinatesBlock) {
  const struct {
    const char* name;
    std::string text;
    bool deck;
    int64_t natoms;
  } cases[] = {
      {"one atom never closes", coordinates(1) + "1 2 3 4 5 6 7\n", false, 1},
      {"blank and six-field lines do not end it",
       "CARTESIAN COORDINATES\n\n\n1 C 0 0 0\n\n1 2 3 4 5 6\n2 C 1.4 0 0\n1 2 3 4 5 6 7\n", true,
       2},
      {"two blocks keep the second", coordinates(4) + coordinates(2), true, 2},
      {"atom rows outside the arrays are passed over",
       "CARTESIAN COORDINATES\n\n\n1 C 0 0 0\n9000 C 0 0 0\n-3 C 0 0 0\n2 C 1.4 0 0\n"
       "1 2 3 4 5 6 7\n",
       true, 2},
      {"lower-case heading", "cartesian coordinates\n\n\n1 C 0 0 0\n2 C 1.4 0 0\n1 2 3 4 5 6 7\n",
       true, 2},
  };
  for (const auto& c : cases) {
    test::Molecule m;
    const VerivuOutput r = read(c.text, m);
    EXPECT_EQ(r.deck.has_value(), c.deck) << c.name;
    EXPECT_EQ(r.g.natoms, c.natoms) << c.name;
  }
  // Rows 1 and 3 once gave a molecule whose atom 2 had no symbol (the fuzzer's find).
  test::Molecule m;
  const VerivuOutput gap =
      read("CARTESIAN COORDINATES\n\n\n1 C 0 0 0\n3 C 2.8 0 0\n1 2 3 4 5 6 7\n", m);
  EXPECT_FALSE(gap.deck);
  EXPECT_EQ(gap.refusal,
            "This file cannot be read: its coordinates block lists atom 3 but no atom 2.");
}

TEST(CioReader, StateTable) {
  // Nine and eleven values do not advance; surplus rows store nothing; the last closing row
  // gives the total.
  {
    test::Molecule m;
    m.w.Qatom_psdci(2, 0) = 7;  // another molecule's charges go
    const std::string nine = "q(  1)   1 2 3 4 5 6 7 8 9\n";
    const std::string eleven = "q(  1)   1 2 3 4 5 6 7 8 9 10 11\n";
    const VerivuOutput r =
        read(coordinates(2) + "property  state\n" + nine + eleven + charge_row(-0.25) +
                 charge_row(0.5) + charge_row(9) + "MUQ(TOT) 1 2\n",
             m);
    EXPECT_DOUBLE_EQ(r.store.Qatom_psdci(1, 0), -0.25);
    EXPECT_DOUBLE_EQ(r.store.Qatom_psdci(2, 3), 0.53);
    EXPECT_EQ(r.store.Qatom_psdci(3, 0), 0);
    ASSERT_TRUE(r.total_charge);
    EXPECT_DOUBLE_EQ(*r.total_charge, 0.25);
    EXPECT_TRUE(r.g.Qcharges);
  }
  // No closing row: the charges are stored, the deck is the coordinates block's, no total.
  {
    test::Molecule m;
    const VerivuOutput r =
        read(coordinates(2) + "property  state\n" + charge_row(0.1) + charge_row(-0.1), m);
    EXPECT_FALSE(r.total_charge);
    EXPECT_FALSE(r.g.Qcharges);
    EXPECT_DOUBLE_EQ(r.store.Qatom_psdci(2, 0), -0.1);
    ASSERT_TRUE(r.deck);
  }
  // A closing row with no atoms closes with a total of 0 and gives a deck of none.
  {
    test::Molecule m;
    m.g.natoms = 0;
    const VerivuOutput r = read("property  state\nmuQ(tot)\n", m);
    ASSERT_TRUE(r.total_charge);
    EXPECT_EQ(*r.total_charge, 0);
    EXPECT_TRUE(r.deck);
  }
  // An atom without its charge row carries no charge of the molecule read before.
  {
    test::Molecule m;
    m.g.atomcharge[2] = 5;
    const VerivuOutput r =
        read(coordinates(2) + "property  state\n" + charge_row(0.1) + "muQ(tot)\n", m);
    ASSERT_TRUE(r.total_charge);
    EXPECT_DOUBLE_EQ(*r.total_charge, 0.1);
  }
}

TEST(CioReader, ReportWithoutPiAtomsIsThreeLines) {
  VerivuStore s;
  s.mo_atoms.redim(100);
  s.mo_filled_vecs.redim(100, 20);
  s.mo_open_vecs.redim(100, 20);
  EXPECT_EQ(verivu_output_report(7, s, "\r"),
            "There are 7 atoms of which 0 are pi atoms\rfilled:\ropen:\r");
  s.mo_number_pi_atoms = 1;
  s.mo_atoms[1] = 3;
  EXPECT_EQ(verivu_output_report(7, s, "\n"),
            "There are 7 atoms of which 1 are pi atoms\nfilled:\n1, 3   \nopen:\n1, 3   \n");
}

}  // namespace
}  // namespace vextal::verivu
