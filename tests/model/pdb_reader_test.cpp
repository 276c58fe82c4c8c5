// The PDB readers: element and label rules, line ends, refusals, capacity, stray lines, models
// and charges, and the whole-file readers judged by gemmi on real files.

#include "io/pdb_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "base/line_endings.h"
#include "base/text.h"
#include "io/file_kind.h"
#include "io/reader_text.h"
#include "io_support.h"
#include "support/molecule.h"
#include "support/test_data.h"

namespace vextal::io {
namespace {

using test::pdb_record;

// Two plain carbons that make any single record a readable file.
std::string with_two_carbons(const std::string& record) {
  return record + "\n" + pdb_record("ATOM", " C  ", "ALA", 2, 1.5, 1.5, 1.5) + "\n" +
         pdb_record("ATOM", " C  ", "ALA", 3, 2.5, 2.5, 2.5) + "\n";
}

// The name keeps its four characters with the blanks, because their position chooses the element:
// in a HETATM record "CA  " gives CA, while " CA " gives C.
struct ElementCase {
  const char* record;
  const char* name;  // columns 13-16
  int64_t resnum;
  const char* element_column;
  const char* element;
  // Residue name, residue number and atom name; the closing mark tells the record apart, ")" for
  // ATOM and "]" for HETATM.
  const char* label;
};

TEST(PdbReader, ElementsAndLabelsFromAtomNamesAndElementColumns) {
  // In an ATOM record with blank element columns the first letter of the name decides, so "FE  "
  // gives F. A HETATM name from column 13 can give two letters, so the same name gives FE there. A
  // leading digit is skipped and also left out of the label: "1HB " reads as H with HB. A HETATM
  // hydrogen in residue 0 gets the label "dangling H" in place of the usual form, while an ATOM
  // hydrogen in residue 0 keeps it.
  const ElementCase cases[] = {
      {"ATOM", " CA ", 5, "", "C", "ALA5(CA)"},
      {"ATOM", " OXT", 5, "", "O", "ALA5(OXT)"},
      {"ATOM", "1HB ", 5, "", "H", "ALA5(HB)"},
      {"ATOM", "FE  ", 5, "", "F", "ALA5(FE)"},
      {"ATOM", " H  ", 0, "", "H", "ALA0(H)"},
      {"HETATM", "CA  ", 1, "", "CA", "ALA1(CA]"},
      {"HETATM", " CA1", 1, "", "C", "ALA1(CA1]"},
      {"HETATM", " CAA", 1, "", "C", "ALA1(CAA]"},
      {"HETATM", " C1A", 1, "", "C", "ALA1(C1A]"},
      {"HETATM", "FE  ", 1, "", "FE", "ALA1(FE]"},
      {"HETATM", " CL1", 1, "", "C", "ALA1(CL1]"},
      {"HETATM", "CL1 ", 1, "", "CL", "ALA1(CL1]"},
      {"HETATM", "SE  ", 1, "", "SE", "ALA1(SE]"},
      {"HETATM", " NA ", 1, "", "N", "ALA1(NA]"},
      {"HETATM", "NA  ", 1, "", "NA", "ALA1(NA]"},
      // By the column rule a name from column 14 is a one-letter element: C-alpha, no calcium.
      {"HETATM", " CA ", 1, "", "C", "ALA1(CA]"},
      {"HETATM", " NC ", 1, "", "N", "ALA1(NC]"},
      {"HETATM", " NE2", 1, "", "N", "ALA1(NE2]"},
      {"HETATM", " OH ", 1, "", "O", "ALA1(OH]"},
      {"HETATM", " HO ", 1, "", "H", "ALA1(HO]"},
      {"HETATM", " HG ", 1, "", "H", "ALA1(HG]"},
      {"HETATM", " HE1", 1, "", "H", "ALA1(HE1]"},
      {"HETATM", "1HB ", 1, "", "H", "ALA1(HB]"},
      {"HETATM", " H1 ", 0, "", "H", "dangling H"},
      // The element columns settle what the name rules get wrong.
      {"HETATM", "HG  ", 1, "HG", "HG", "ALA1(HG]"},
      {"HETATM", " CA ", 1, " C", "C", "ALA1(CA]"},
      {"HETATM", " NA ", 1, " N", "N", "ALA1(NA]"},
      {"HETATM", " PA ", 1, " P", "P", "ALA1(PA]"},
      {"ATOM", "BR  ", 1, "BR", "BR", "ALA1(BR)"},
      {"ATOM", " CA ", 1, "XY", "C", "ALA1(CA)"},  // no element there: the name decides
  };
  for (const ElementCase& c : cases) {
    SCOPED_TRACE(std::string(c.record) + " '" + c.name + "' " + c.element_column);
    const PdbReadResult r = read_pdb(
        with_two_carbons(pdb_record(c.record, c.name, "ALA", c.resnum, 1, 2, 3, c.element_column)));
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.atoms[0].element, c.element);
    EXPECT_EQ(r.atoms[0].label, c.label);
  }
}

TEST(PdbReader, ResidueUnkTakesTheBracketFormInTheFullReaderOnly) {
  // The record says ATOM, but the mark UNK makes the full reader use the HETATM rules, hence CL
  // and "]". The reader without hydrogens ignores the mark and takes the first letter, C, with
  // ")".
  const std::string text = with_two_carbons(pdb_record("ATOM", "CL1 ", "UNK", 4, 1, 2, 3));
  EXPECT_EQ(read_pdb(text).atoms[0].label, "UNK4(CL1]");
  EXPECT_EQ(read_pdb(text).atoms[0].element, "CL");
  PdbReadOptions no_h;
  no_h.drop_hydrogens = true;
  EXPECT_EQ(read_pdb(text, no_h).atoms[0].label, "UNK4(CL1)");
  EXPECT_EQ(read_pdb(text, no_h).atoms[0].element, "C");
}

// The marks are looked for sixteen characters at a time: written across a step's edge, in the
// last step and in the few characters after the last whole step, in any case.
TEST(PdbReader, HetatmAndUnkAreFoundWhereverTheyStandInTheLine) {
  PdbReadOptions no_h;
  no_h.drop_hydrogens = true;
  struct Case {
    const char* mark;
    size_t at;         // 0-based offset in an 88-character record (past columns 77-78)
    const char* full;  // the label of the full reader
    const char* no_h;  // and of the one without hydrogens
  };
  // Steps end at offsets 64 and 80, and whole steps cover 80 of the 88 characters. UNK at 62 or 63
  // and HETATM at 59 lie across the edge at 64, UNK at 79 lies across the one at 80, and the marks
  // at 80 and 83 fall in the last eight characters. HETATM counts in both readers, UNK in the full
  // one alone. A mark with a blank inside or its last letter missing changes nothing.
  const Case cases[] = {
      {"UNK", 62, "ALA4(CA]", "ALA4(CA)"},    {"uNk", 63, "ALA4(CA]", "ALA4(CA)"},
      {"unk", 79, "ALA4(CA]", "ALA4(CA)"},    {"UNK", 83, "ALA4(CA]", "ALA4(CA)"},
      {"HETATM", 59, "ALA4(CA]", "ALA4(CA]"}, {"hetAtm", 80, "ALA4(CA]", "ALA4(CA]"},
      {"UN K", 62, "ALA4(CA)", "ALA4(CA)"},   {"HETAT", 82, "ALA4(CA)", "ALA4(CA)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mark) + " at " + std::to_string(c.at));
    std::string line = pdb_record("ATOM", " CA ", "ALA", 4, 1, 2, 3);
    line.resize(88, ' ');
    // The mark overwrites as many characters as it has, so the line stays 88 long. The offsets in
    // the table avoid the coordinates, which end at column 54, and the element columns 77-78, so
    // nothing but the mark can change the label.
    line.replace(c.at, std::string_view(c.mark).size(), c.mark);
    const std::string text = with_two_carbons(line);
    EXPECT_EQ(read_pdb(text).atoms.at(0).label, c.full);
    EXPECT_EQ(read_pdb(text, no_h).atoms.at(0).label, c.no_h);
  }
}

// Records of 64 characters and more have their fixed fields cut from a mask of blanks, shorter
// ones a character at a time: the same record read both ways gives the same atom.
TEST(PdbReader, LongAndShortRecordsAreCutAlike) {
  // The records are shorter than 64 characters, so as they stand they take the path that goes a
  // character at a time.
  const char* records[] = {
      "ATOM      1  CA  ALA A   1       1.000   2.000   3.000",
      "HETATM    1 FE1  HEM A   1   -1234.567-123.4561234.567",  // fields touching
      "ATOM      1  C A ALA A   1       1.000   2.000   3.000",     // a blank in the name
      "ATOM      1  CA  ALA A   1       1. 00   2.000   3.000",     // and in a coordinate
      "ATOM      1 1HB  ALA A   1    1.5     -2.0      0      ",      // ragged coordinates
      "ATOM      1  O   HOH A   1           1.000   2.000   3.000",   // x in the name's place
  };
  for (const char* record : records) {
    SCOPED_TRACE(record);
    const std::string line = record;
    std::string padded = line;
    // Blanks up to 80 characters take the record past the limit of 64 and add no content, so a
    // difference can come only from the way the fields are cut.
    padded.resize(80, ' ');
    const PdbLineAtom short_form = analyze_pdb_line(line), long_form = analyze_pdb_line(padded);
    // The two results are compared with each other and not with fixed values, so a record that is
    // refused must be refused alike in both forms.
    EXPECT_EQ(long_form.ok, short_form.ok);
    EXPECT_EQ(long_form.atomname, short_form.atomname);
    EXPECT_EQ(long_form.element, short_form.element);
    EXPECT_EQ(long_form.x, short_form.x);
    EXPECT_EQ(long_form.y, short_form.y);
    EXPECT_EQ(long_form.z, short_form.z);
    const PdbReadResult a = read_pdb(with_two_carbons(line)), b = read_pdb(with_two_carbons(padded));
    EXPECT_EQ(b.status, a.status);
    EXPECT_EQ(b.message, a.message);
    ASSERT_EQ(b.atoms.size(), a.atoms.size());
    // A read that is refused may hold no atoms; the sizes are already known to be equal, so
    // checking one side is enough for both.
    if (!a.atoms.empty()) {
      EXPECT_EQ(b.atoms[0].label, a.atoms[0].label);
      EXPECT_EQ(b.atoms[0].x, a.atoms[0].x);
    }
  }
}

// A residue met again, after thousands of others, is the residue it was.
TEST(PdbReader, ResiduesMetAgainKeepTheirNumber) {
  std::string text;
  // The second pass repeats the same 3000 names and numbers, so each residue comes back after 2999
  // others.
  for (int pass = 0; pass < 2; ++pass)
    for (int64_t n = 1; n <= 3000; ++n)
      text += pdb_record("ATOM", " CA ", n % 2 ? "ALA" : "GLY", n, 1, 2, 3) + "\n";
  const PdbReadResult r = read_pdb(text);
  ASSERT_TRUE(r.ok());
  // 6000 atoms but 3000 residues: the second pass must add no new entry.
  ASSERT_EQ(r.residue_names.size(), 3000u);
  ASSERT_EQ(r.atoms.size(), 6000u);
  for (size_t i = 0; i < 3000; ++i) {
    // Atoms hold the residue number counted from 1 in order of first appearance, while
    // residue_names is a vector indexed from 0. Residue 2, an even number and so GLY, is therefore
    // residue_names[1].
    EXPECT_EQ(r.atoms[i].residue, static_cast<int64_t>(i) + 1);
    EXPECT_EQ(r.atoms[i + 3000].residue, r.atoms[i].residue);
  }
  EXPECT_EQ(r.residue_names[1], "GLY");
}

// The line cut of the readers, one pass sixteen characters a step, against the two-pass cut it
// stands for: every line end, form feed and NUL at every offset of a text of three steps.
TEST(PdbReader, LineCutAgreesWithSplittingAtTheCountedLineEnd) {
  for (const char* eol : {"\n", "\r", "\r\n"})
    for (const char odd : {'\n', '\r', '\f', '\0'})
      for (size_t at = 0; at < 48; ++at) {
        // Pieces of 3 to 9 letters, each with its line end, are added until the text has at least
        // 48 characters, so every offset below 48 exists. The changing length moves the line ends
        // to different places within the steps of sixteen.
        std::string text;
        while (text.size() < 48) text += std::string("abcdefghij").substr(0, 3 + text.size() % 7) + eol;
        // The odd character may replace a letter, a line end or half of a CR LF pair, and so may
        // change which line end the text counts as having. The checks below therefore ask cr_or_lf
        // about the changed text and do not rely on eol.
        text[at] = odd;
        SCOPED_TRACE(testing::Message() << "eol " << int(eol[0]) << " char " << int(odd) << " at " << at);
        const TextLines cut = split_lines(text);
        EXPECT_EQ(cut.eol, cr_or_lf(text));
        EXPECT_EQ(cut.lines, split_at(text, cr_or_lf(text)));
        EXPECT_EQ(cut.nul, text.find('\0') != std::string::npos);
        // A break is stray when it is a form feed, a CR in text cut at LF, or an LF in text cut at
        // anything else.
        EXPECT_EQ(cut.stray_breaks, text.find('\f') != std::string::npos ||
                                        text.find(cut.eol == "\n" ? '\r' : '\n') != std::string::npos);
      }
  // Empty text gives one empty line, not an empty list.
  EXPECT_EQ(split_lines("").lines, std::vector<std::string_view>{""});
}

TEST(PdbReader, WithoutHydrogensDropsHAndNumbersTheRestWithoutGaps) {
  struct Case {
    const char* record;
    const char* name;
    const char* element_column;
    bool kept;
  };
  // The element decides, not the first letter of the name. "HG  " with HG in the element columns
  // stays, while " HG " without them reads as H and goes. D in the element columns is dropped like
  // H, and "FE  " in an ATOM record reads as F and stays.
  const Case cases[] = {
      {"ATOM", " CA ", "", true},      {"ATOM", "1HB ", "", false},   {"ATOM", "FE  ", "", true},
      {"HETATM", " H1 ", "", false},   {"HETATM", " HO ", "", false}, {"HETATM", " HG ", "", false},
      {"HETATM", " HE1", "", false},   {"HETATM", "1HB ", "", false}, {"HETATM", " NC ", "", true},
      {"HETATM", "HG  ", "HG", true},  // a mercury stays
      {"HETATM", " D1 ", " D", false}, {"ATOM", " HA ", " H", false},
  };
  PdbReadOptions no_h;
  no_h.drop_hydrogens = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.record) + " '" + c.name + "'");
    // One more carbon follows the two of the helper, so three atoms remain when the record under
    // test is dropped, and four when it is kept.
    const PdbReadResult r = read_pdb(
        with_two_carbons(pdb_record(c.record, c.name, "LIG", 7, 1, 2, 3, c.element_column)) +
            pdb_record("ATOM", " C  ", "ALA", 4, 3.5, 3.5, 3.5),
        no_h);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.atoms.size(), c.kept ? 4u : 3u);
    // The residue list keeps the residue of a dropped atom.
    EXPECT_EQ(r.residue_names.front(), "LIG");
  }
}

TEST(PdbReader, CrLfAndCrrAndLfGiveTheSameMolecule) {
  // The file is brought to LF first, so the comparison does not depend on the line ends it is
  // stored with.
  const std::string lf = base::replace_line_endings(test::read_data("pdb/1crn_crambin.pdb"), "\n");
  const PdbReadResult a = read_pdb(lf);
  ASSERT_TRUE(a.ok());
  ASSERT_EQ(a.atoms.size(), 327u);
  for (const char* eol : {"\r", "\r\n"}) {
    const PdbReadResult b = read_pdb(base::replace_line_endings(lf, eol));
    // This must stop the test on a mismatch, since the loop below indexes both lists up to the
    // size of the first. For the one-character "\r" the second number printed is the closing NUL,
    // 0.
    ASSERT_EQ(b.atoms.size(), a.atoms.size()) << "eol " << int(eol[0]) << int(eol[1]);
    for (size_t i = 0; i < a.atoms.size(); ++i) {
      EXPECT_EQ(b.atoms[i].element, a.atoms[i].element);
      EXPECT_EQ(b.atoms[i].label, a.atoms[i].label);
      EXPECT_EQ(b.atoms[i].x, a.atoms[i].x);
      EXPECT_EQ(b.atoms[i].z, a.atoms[i].z);
    }
  }
}

TEST(PdbReader, RefusalsAndNotAcceptedReadsChangeNothing) {
  test::Molecule m({{"O", 1, 2, 3}, {"H", 0, 0, 0}});
  // Set beforehand so that the loop can see which refusals clear it.
  m.g.Qpdb = true;
  const std::string one = pdb_record("ATOM", " CA ", "ALA", 1, 1, 2, 3);
  struct Case {
    std::string text;
    std::string message;
    std::string reason;
  };
  // A message belongs to a refusal made before the atoms are read, a reason to a read that was
  // tried and not accepted; each case fills one of the two. The same single atom gives kPdbNotPdb
  // in a text of three lines and kPdbNoAtomLines in one of five.
  const Case cases[] = {
      {"HEADER\n" + one + "\nEND\n", std::string(kPdbNotPdb), ""},
      {"HEADER\nTITLE\nREMARK\n" + one + "\nEND\n", std::string(kPdbNoAtomLines), ""},
      {test::read_data("pdb/1ejg_oneatom.pdb"), std::string(kPdbNotPdb), ""},
      {test::read_data("pdb/header_only.pdb"), std::string(kPdbNoAtomLines), ""},
      {test::read_data("pdb/ions.pdb"), "", std::string(kTooFewAtoms)},
      // ATOM in remarks only passes the count but gives no atom.
      {"REMARK ATOMS\nREMARK ATOM\nEND\n", "", std::string(kTooFewAtoms)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    const ReadOutcome out = Collect_PDB(m.g, c.text);
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.message, c.message);
    EXPECT_EQ(out.reason, c.reason);
    // The molecule loaded before, O and H, must still be there after every failed read.
    EXPECT_EQ(m.g.natoms, 2);
    EXPECT_EQ(m.g.atom[1], "O");
    EXPECT_EQ(m.g.Qpdb, c.message.empty());  // the pre-count refusal marks it no PDB
    // Put back for the next case, because a refusal with a message has cleared it.
    m.g.Qpdb = true;
  }
}

TEST(PdbReader, ResidueNumbersOfThePdbRangeAndHybrid36AreRead) {
  test::Molecule m({{"O", 1, 2, 3}});
  const std::string ok =
      with_two_carbons(pdb_record("ATOM", " CA ", "ALA", 1000, 1, -123.456, -100));
  ASSERT_TRUE(Collect_PDB(m.g, ok).ok);
  EXPECT_EQ(m.g.residuename[1], "ALA1000(CA)");
  EXPECT_EQ(m.g.residue_number_pointer[1], 1);  // the first residue of the file
  EXPECT_EQ(m.g.residue_list_name[1], "ALA");
  EXPECT_EQ(m.g.residue_list_name[4], "???");
  EXPECT_DOUBLE_EQ(m.g.y[1], -123.456);
  EXPECT_DOUBLE_EQ(m.g.z[1], -100.0);

  // Once refused as a violation of the arrays: every number of columns 23-26 is valid.
  const std::pair<const char*, const char*> numbers[] = {
      {"  -1", "ALA-1(CA)"},    {"-999", "ALA-999(CA)"},    {"9999", "ALA9999(CA)"},
      {"A000", "ALA10000(CA)"}, {"ZZZZ", "ALA1223055(CA)"}, {"a000", "ALA1223056(CA)"}};
  // Four decimal digits end at 9999, and hybrid-36 goes on from there with a leading letter: A000
  // is 10000. The upper-case block holds 26 * 36 * 36 * 36 = 1213056 numbers, so ZZZZ is 10000 +
  // 1213056 - 1 = 1223055 and a000 is the next one, 1223056.
  for (const auto& [columns, label] : numbers) {
    SCOPED_TRACE(columns);
    std::string line = pdb_record("ATOM", " CA ", "ALA", 1, 9, 9, 9);
    // Offset 22 counted from 0 is column 23, so these four characters are exactly the residue
    // number field.
    line.replace(22, 4, columns);
    const ReadOutcome out = Collect_PDB(m.g, with_two_carbons(line));
    ASSERT_TRUE(out.ok) << out.message;
    EXPECT_EQ(m.g.residuename[1], label);
  }
  std::string bad = pdb_record("ATOM", " CA ", "ALA", 1, 9, 9, 9);
  bad.replace(22, 4, " 1x2");
  // The message quotes the first 57 characters of the record, and the line number is 1 because the
  // helper puts the record first.
  EXPECT_EQ(Collect_PDB(m.g, with_two_carbons(bad)).message,
            "line 1: '" + bad.substr(0, 57) +
                "...' is not an atom record: columns 23-26 hold "
                "no residue number");

  // Lowering the limit lets a file of 327 atoms run into it; the message gives both numbers.
  m.g.maxatoms = 100;
  const ReadOutcome big = Collect_PDB(m.g, test::read_data("pdb/1crn_crambin.pdb"));
  EXPECT_EQ(big.message, "This window holds at most 100 atoms; the file has 327.");
  // The three atoms come from the last hybrid-36 read that was accepted; neither the bad residue
  // number nor the oversized file has replaced them.
  EXPECT_EQ(m.g.natoms, 3);
}

TEST(PdbReader, StrayLinesAnisouRecordsAndModels) {
  const std::string crambin =
      base::replace_line_endings(test::read_data("pdb/1crn_crambin.pdb"), "\n");
  // ANISOU after every record describes it further and is no stray line.
  std::string anisou;
  for (std::string_view line : split_at(crambin, "\n")) {
    anisou += std::string(line) + "\n";
    // The extra line follows ATOM records only, so every ANISOU stands directly after the atom it
    // belongs to.
    if (line.substr(0, 4) == "ATOM")
      anisou += "ANISOU    1  N   THR A   1     2406   1892   1614    198    519   -328       N\n";
  }
  EXPECT_TRUE(read_pdb(anisou).ok());
  EXPECT_EQ(read_pdb(anisou).atoms.size(), 327u);

  // A molecule flat in a coordinate plane never pays back stray lines.
  const std::string flat = "HEADER\nTITLE\nREMARK\n" +
                           pdb_record("ATOM", " C1 ", "LIG", 1, 1, 1, 0) + "\n" +
                           pdb_record("ATOM", " C2 ", "LIG", 1, 2, 1, 0) + "\n" +
                           pdb_record("ATOM", " C3 ", "LIG", 1, 1, 2, 0) + "\n";
  std::string stray;
  // 44 times two characters makes a stray line of 88. One such line is still accepted with the
  // flat molecule, two are not.
  for (int i = 0; i < 44; ++i) stray += "X ";
  stray += "\n";
  EXPECT_TRUE(read_pdb(flat + stray).ok());
  const PdbReadResult two = read_pdb(flat + stray + stray);
  EXPECT_EQ(two.status, PdbStatus::not_accepted);
  EXPECT_EQ(two.reason, kTooManyStrays);
  // The CONECT line does not count towards the strays: with it and one stray line the file still
  // passes.
  EXPECT_TRUE(read_pdb(flat + "CONECT    1    2    3    4    5    6    7\n" + stray).ok());

  // Only the first model is read.
  const PdbReadResult nmr = read_pdb(test::read_data("pdb/2k39_nmr_3models.pdb"));
  ASSERT_TRUE(nmr.ok());
  // The bound is the integer 250. The first of the three models stays below it.
  EXPECT_LT(nmr.atoms.size(), 501u / 2);
  const PdbReadResult bromo = read_pdb(test::read_data("pdb/bromobenzene.pdb"));
  ASSERT_TRUE(bromo.ok());
  // Bromobenzene, C6H5Br, has six carbons, five hydrogens and one bromine.
  EXPECT_EQ(bromo.atoms.size(), 12u);
}

TEST(PdbReader, ChargesComeFromColumn56OnlyWhenAsked) {
  test::Molecule m;
  // The last argument is the charge. The third record is cut to 55 characters and so ends just
  // before column 56; with charges switched on it must read as 0 and not keep an old value.
  const std::string text = pdb_record("ATOM", " C1 ", "LIG", 1, 1, 1, 1, "", 1.0) + "\n" +
                           pdb_record("ATOM", " C2 ", "LIG", 1, 2, 2, 2, "", -0.25) + "\n" +
                           pdb_record("ATOM", " C3 ", "LIG", 1, 3, 3, 3).substr(0, 55) + "\n";
  // The 7 is a marker that no record contains: it shows whether a read has written the charges or
  // left them alone.
  for (int64_t i = 1; i <= 3; ++i) m.g.atomcharge[i] = 7;
  ASSERT_TRUE(Collect_PDB(m.g, text).ok);
  EXPECT_EQ(m.g.atomcharge[1], 7);  // not asked: left alone
  m.g.Qcharges = true;
  ASSERT_TRUE(Collect_PDB(m.g, text).ok);
  EXPECT_DOUBLE_EQ(m.g.atomcharge[1], 1.0);
  EXPECT_DOUBLE_EQ(m.g.atomcharge[2], -0.25);
  EXPECT_DOUBLE_EQ(m.g.atomcharge[3], 0.0);
  EXPECT_TRUE(m.g.Qlistresidue);
  EXPECT_EQ(m.g.oppx[1], 0);
}

TEST(PdbReader, RibbonModelIsBuiltInRibbonModeAndAlwaysWithoutHydrogens) {
  test::Molecule m;
  int built = 0;
  // The reader calls the ribbon builder through this service, so a counter in its place shows when
  // the build is asked for without building anything.
  m.g.services.select_ribbons = [&] { ++built; };
  const std::string crambin = test::read_data("pdb/1crn_crambin.pdb");
  ASSERT_TRUE(Collect_PDB(m.g, crambin).ok);
  EXPECT_EQ(built, 0);
  m.g.Qribbon_mode = true;
  ASSERT_TRUE(Collect_PDB(m.g, crambin).ok);
  EXPECT_EQ(built, 1);
  m.g.Qribbon_mode = false;
  ASSERT_TRUE(Collect_PDB_NoHs(m.g, crambin).ok);
  // Ribbon mode is off again, yet the reader without hydrogens asks for the build, which takes the
  // count from 1 to 2.
  EXPECT_EQ(built, 2);
  // The same 327 atoms as in the full read: this file has no hydrogens to drop.
  EXPECT_EQ(m.g.natoms, 327);
}

TEST(PdbLine, ElementRulesAndRejections) {
  struct Case {
    const char* record;
    const char* name;
    const char* resname;
    int64_t resnum;
    const char* element_column;
    bool ok;
    const char* element;
    const char* atomname;
  };
  // The residue matters for " NA ": in HEM with blank element columns the record is rejected, in
  // CLA it is a nitrogen. A HETATM hydrogen in residue 0 is rejected as well, while the ATOM one
  // is read. A rejected record still reports its atom name, but the element is empty, the residue
  // name "none" and the coordinates 0.
  const Case cases[] = {
      {"ATOM", " CA ", "ALA", 3, "", true, "C", "CA"},
      {"ATOM", "1HB ", "ALA", 3, "", true, "H", "HB"},
      {"ATOM", " H  ", "ALA", 0, "", true, "H", "H"},
      {"HETATM", "CA  ", " CA", 1, "", true, "CA", "CA"},
      {"HETATM", " CAA", "LIG", 1, "", true, "C", "CAA"},
      {"HETATM", "FE  ", "HEM", 1, "", true, "FE", "FE"},
      {"HETATM", " NA ", "CLA", 1, "", true, "N", "NA"},
      {"HETATM", " NA ", "HEM", 1, "", false, "", "NA"},
      {"HETATM", " NA ", "HEM", 1, " N", true, "N", "NA"},  // the element column settles it
      {"HETATM", " HO ", "LIG", 1, "", true, "H", "HO"},    // from column 14: one letter
      {"HETATM", "HO  ", "LIG", 1, "", true, "HO", "HO"},
      {"HETATM", " CA ", "LIG", 1, "", true, "C", "CA"},
      {"HETATM", " HG ", "LIG", 1, "", true, "H", "HG"},
      {"HETATM", " HE1", "LIG", 1, "", true, "H", "HE1"},
      {"HETATM", "1HB ", "LIG", 1, "", true, "H", "HB"},
      {"HETATM", " H1 ", "HOH", 0, "", false, "", "H1"},
      // A residue named like an element (AC5) takes its element from the atom name.
      {"HETATM", " C5 ", "AC5", 901, "", true, "C", "C5"},
      {"ATOM", " C5 ", "AC5", 901, "", true, "C", "C5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.record) + " '" + c.name + "' " + c.resname);
    const PdbLineAtom a = analyze_pdb_line(
        pdb_record(c.record, c.name, c.resname, c.resnum, 1.5, -123.456, -100, c.element_column));
    EXPECT_EQ(a.ok, c.ok);
    EXPECT_EQ(a.element, c.element);
    EXPECT_EQ(a.atomname, c.atomname);
    EXPECT_EQ(a.resname, c.ok ? std::string(c.resname) : "none");
    EXPECT_EQ(a.y, c.ok ? -123.456 : 0.0);
    EXPECT_EQ(a.z, c.ok ? -100.0 : 0.0);
  }
  core::Globals g;
  // The variables start with values that a rejected line must either overwrite or leave, so both
  // effects can be seen. A line that is no atom record resets the residue and the coordinates but
  // does not touch atomname.
  std::string resname, element, atomname = "kept";
  int64_t resnum = 5;
  double x = 1, y = 1, z = 1;
  EXPECT_FALSE(
      analyze_single_pdb_line(g, "REMARK nothing", resname, resnum, element, atomname, x, y, z));
  EXPECT_EQ(resname, "none");
  EXPECT_EQ(atomname, "kept");
  EXPECT_EQ(resnum, 0);
  EXPECT_EQ(x + y + z, 0.0);
  // The line names a residue AC5 and others, but it does not start as an atom record, so nothing
  // is read from it.
  EXPECT_FALSE(analyze_single_pdb_line(g, "SITE     1 AC5  2 ALA A 260  THR A 297", resname,
                                       resnum, element, atomname, x, y, z));
  EXPECT_EQ(element, "");
  // A record without coordinates is rejected, its atom name written.
  EXPECT_FALSE(analyze_single_pdb_line(g, "ATOM", resname, resnum, element, atomname, x, y, z));
  EXPECT_EQ(atomname, "");
}

TEST(PdbTitle, FirstPdbBecomesXyz) {
  // The first "pdb" in the name is replaced, in any case, wherever it stands: in pdb2mol.pdb that
  // is the start and not the extension. A name without it stays as it is.
  const std::pair<const char*, const char*> cases[] = {{"benzene.pdb", "benzene.xyz"},
                                                       {"ALA.PDB", "ALA.xyz"},
                                                       {"pdb2mol.pdb", "xyz2mol.pdb"},
                                                       {"mol.ent", "mol.ent"}};
  for (const auto& [name, title] : cases) EXPECT_EQ(pdb_open_title(name), title);
}

// gemmi's first model of each file: "FILE path count" then "element x y z" per atom, or
// "ERR path" when gemmi refuses the file.
constexpr const char* kGemmiDump = R"(
import sys, gemmi
for path in sys.argv[1:]:
    try:
        st = gemmi.read_structure(path)
    except Exception:
        print('ERR', path); continue
    atoms = [a for ch in st[0] for r in ch for a in r] if len(st) else []
    heavy = sum(1 for a in atoms if not a.is_hydrogen())
    print('FILE', path, len(atoms), heavy)
    for a in atoms:
        print(a.element.name, repr(a.pos.x), repr(a.pos.y), repr(a.pos.z))
)";

struct OracleModel {
  size_t heavy = 0;
  // Coordinates come before the element so that sorting orders the atoms by position; the element
  // decides only between atoms at the same place.
  std::vector<std::tuple<double, double, double, std::string>> atoms;
};

// Runs one Python process for all files and returns the models by path. Files that gemmi cannot
// read go to refused and have no entry in the map.
std::map<std::string, OracleModel> gemmi_models(const std::vector<std::string>& files,
                                                std::vector<std::string>& refused) {
  const std::string script =
      (std::filesystem::temp_directory_path() / "vextal_gemmi_dump.py").string();
  // The temporary stream is destroyed at the end of this statement, which writes out and closes
  // the script before the command starts it.
  std::ofstream(script) << kGemmiDump;
  std::string command = "/usr/bin/python3 " + script;
  for (const std::string& f : files) command += " '" + f + "'";
  const test::CommandOutput out = test::run_command(command);
  std::map<std::string, OracleModel> models;
  std::istringstream in(out.text);
  OracleModel* current = nullptr;
  // The first word of each output line tells its kind: ERR, FILE, or else the element of an atom
  // whose three coordinates follow.
  for (std::string word; in >> word;) {
    if (word == "ERR") {
      std::string path;
      in >> path;
      refused.push_back(path);
    } else if (word == "FILE") {
      // The path is read back as one word, so it must hold no blanks if it is to match the path
      // the caller looks up.
      std::string path;
      size_t count = 0;
      in >> path >> count;
      // Inserting into a std::map does not move its other entries, so the pointer stays good while
      // further atoms are added to this model.
      current = &models[path];
      in >> current->heavy;
    } else if (current) {
      double x, y, z;
      in >> x >> y >> z;
      // gemmi writes Fe where a PDB file has FE; both sides are brought to upper case before they
      // are compared.
      current->atoms.emplace_back(x, y, z, base::Uppercase(word));
    }
  }
  return models;
}

// True when no atom record of the first model has blank columns 77-78. One blank pair is enough
// for false, and a text without atom records gives true.
bool has_element_columns(const std::string& text) {
  for (std::string_view line : text_lines(text)) {
    // Later models are not read, so their columns do not matter.
    if (line.substr(0, 6) == "ENDMDL") break;
    if ((line.substr(0, 4) == "ATOM" || line.substr(0, 6) == "HETATM") &&
        base::Trim(std::string(columns(line, 77, 78))).empty())
      return false;
  }
  return true;
}

std::vector<std::string> oracle_files() {
  std::vector<std::string> files;
  for (const char* f : {"acrolein", "bromobenzene", "hem", "water_3atoms", "tiny",
                        "00T_nonstandard_het", "small02_336", "disordered_altloc", "names",
                        "rter_ter_records", "occupancy", "1crn_crambin", "2k39_nmr_3models"})
    files.push_back(test::data_path(std::string("pdb/") + f + ".pdb"));
  // Proteins, chromophores, models and odd records of every size up to the capacity and past it.
  for (const auto& e : std::filesystem::directory_iterator(test::data_path("pdb/oracle")))
    files.push_back(e.path().string());
  // The order of a directory listing is unspecified; sorting keeps the order of the files the same
  // from run to run.
  std::sort(files.begin(), files.end());
  return files;
}

TEST(PdbOracle, AtomsCoordinatesAndElementsAgreeWithGemmi) {
  if (!test::have_gemmi()) GTEST_SKIP() << "gemmi (python3-gemmi) is not installed";
  std::vector<std::string> refused;
  const std::vector<std::string> files = oracle_files();
  const std::map<std::string, OracleModel> models = gemmi_models(files, refused);
  int compared = 0;
  for (const std::string& path : files) {
    SCOPED_TRACE(path);
    // Binary mode hands the line ends to the reader as they are in the file.
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses round the first iterator keep the line from being parsed as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const PdbReadResult r = read_pdb(text);
    const auto found = models.find(path);
    if (found == models.end()) {
      // gemmi refuses old files (1hpv's columns 73-80); ours reads them.
      EXPECT_TRUE(r.ok() || r.status == PdbStatus::refused) << "gemmi refused it";
      continue;
    }
    const OracleModel& model = found->second;
    // Exactly 8000 atoms still fit; a file beyond that must end with the capacity status, and
    // there are no atoms to compare.
    if (model.atoms.size() > 8000) {
      EXPECT_EQ(r.status, PdbStatus::capacity);
      continue;
    }
    if (!r.ok()) continue;
    ++compared;
    ASSERT_EQ(r.atoms.size(), model.atoms.size());
    std::vector<std::tuple<double, double, double, std::string>> ours;
    for (const PdbAtom& a : r.atoms) ours.emplace_back(a.x, a.y, a.z, base::Uppercase(a.element));
    auto theirs = model.atoms;
    // The two readers need not list the atoms in the same order, so both lists are sorted before
    // they are compared index by index.
    std::sort(ours.begin(), ours.end());
    std::sort(theirs.begin(), theirs.end());
    // Without filled element columns the element has to be worked out from the atom name, where
    // the two readers may differ. Elements and heavy atom counts are then not compared, the
    // coordinates still are.
    const bool elements = has_element_columns(text);
    for (size_t i = 0; i < ours.size(); ++i) {
      ASSERT_NEAR(std::get<0>(ours[i]), std::get<0>(theirs[i]), 1e-6);
      ASSERT_NEAR(std::get<1>(ours[i]), std::get<1>(theirs[i]), 1e-6);
      ASSERT_NEAR(std::get<2>(ours[i]), std::get<2>(theirs[i]), 1e-6);
      if (elements) {
        ASSERT_EQ(std::get<3>(ours[i]), std::get<3>(theirs[i]));
      }
    }
    PdbReadOptions no_h;
    no_h.drop_hydrogens = true;
    const PdbReadResult heavy = read_pdb(text, no_h);
    if (heavy.ok() && elements) {
      EXPECT_EQ(heavy.atoms.size(), model.heavy);
    }
    // The one-line parser reads the same coordinates from each record.
    size_t k = 0;
    for (std::string_view line : split_at(text, cr_or_lf(text))) {
      // r holds the first model only, so the walk over the records must end with it or k would run
      // past the atoms.
      if (line.substr(0, 6) == "ENDMDL") break;
      const std::string clean =
          base::ReplaceAll(base::ReplaceAll(std::string(line), "\r", ""), "\n", "");
      if (clean.substr(0, 4) != "ATOM" && clean.substr(0, 6) != "HETATM") continue;
      const PdbLineAtom a = analyze_pdb_line(clean);
      if (a.ok) {
        EXPECT_EQ(a.x, r.atoms[k].x);
        EXPECT_EQ(a.z, r.atoms[k].z);
      }
      // Counted for every ATOM and HETATM record, also for one the line parser rejects, because
      // the full reader has an atom for it. Moved into the if, k would fall behind and the next
      // record would be compared with the wrong atom.
      ++k;
    }
  }
  // Files that are not read are skipped above, so without this floor the test could pass with
  // nothing compared.
  EXPECT_GE(compared, 10);
}

TEST(PdbOracle, HeavyAtomCountsOfRealFiles) {
  struct Case {
    const char* file;
    size_t heavy;
  };
  // Heme has 34 carbons, 4 nitrogens, 4 oxygens and one iron, 43 heavy atoms in all. The 78 of the
  // third file belong to the first of its three models.
  const Case cases[] = {
      {"pdb/1crn_crambin.pdb", 327}, {"pdb/hem.pdb", 43}, {"pdb/2k39_nmr_3models.pdb", 78}};
  PdbReadOptions no_h;
  no_h.drop_hydrogens = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const PdbReadResult r = read_pdb(test::read_data(c.file), no_h);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.atoms.size(), c.heavy);
  }
  EXPECT_EQ(read_pdb(test::read_data("pdb/oracle/1u19_rhodopsin.pdb"), no_h).atoms.size(), 5948u);
}

TEST(PdbOracle, LargeProteinsEndWithTheCapacityMessage) {
  test::Molecule m({{"O", 1, 2, 3}});
  // gemmi refuses 1hpv (old columns 73-80); it is read whole.
  ASSERT_TRUE(Collect_PDB(m.g, test::read_data("pdb/oracle/1hpv_hiv_protease_inhibitor.pdb")).ok);
  // This count is the state that the failed read below must leave untouched, so the accepted file
  // has to come first.
  EXPECT_EQ(m.g.natoms, 1631);
  // 8216 atoms: a real protein just past the capacity.
  for (const char* p : {"pdb/oracle/1r19_8216atoms.pdb"}) {
    SCOPED_TRACE(p);
    const ReadOutcome out = Collect_PDB(m.g, test::read_data(p));
    EXPECT_FALSE(out.ok);
    // InStr counts from 1, so the result 1 means that the message begins with this text. The
    // number of atoms in the file follows it and is not checked.
    EXPECT_EQ(base::InStr(out.message, "This window holds at most 8000 atoms; the file has "), 1)
        << out.message;
    EXPECT_EQ(m.g.natoms, 1631);
  }
}

}  // namespace
}  // namespace vextal::io
