// The generic atom-XYZ, Siesta and protein XYZ readers: layouts, header lines, refusals, and
// the generic reader judged by Open Babel on real files.

#include "io/xyz_readers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/line_endings.h"
#include "core/deck_cartesian_write.h"
#include "io/file_kind.h"
#include "io/pdb_reader.h"
#include "io_support.h"
#include "support/molecule.h"
#include "support/test_data.h"

namespace vextal::io {
namespace {

// Eight ethane atom lines, symbol and three coordinates with points.
std::string ethane_atoms() {
  // The last line has no line end, so a test that wants one adds it. That end makes one more,
  // empty line for the reader, which the layout cases further down count among the lines that are
  // no atoms.
  return "C 0.000 0.000 0.765\n"
         "C 0.000 0.000 -0.765\n"
         "H 1.020 0.000 1.165\n"
         "H -0.510 0.883 1.165\n"
         "H -0.510 -0.883 1.165\n"
         "H -1.020 0.000 -1.165\n"
         "H 0.510 -0.883 -1.165\n"
         "H 0.510 0.883 -1.165";
}

// The reader decides what the leading lines are before it fills the header. After a count line,
// the title becomes the second header line. With no header at all, the default keywords fill both
// the first and the second. An empty title stays empty and is not replaced by keywords. The third
// line is three blanks in each case.
TEST(GenericXyz, HeaderLinesFollowWhatTheFirstLinesAre) {
  struct Case {
    std::string text;
    const char* first;
    const char* second;
    const char* third;
  };
  const Case cases[] = {
      // The atom count is no keyword line.
      {"8\nethane\n" + ethane_atoms(), "PM3 NOINTER PRECISE 1SCF", "ethane", "   "},
      {ethane_atoms(), "PM3 NOINTER PRECISE 1SCF", "PM3 NOINTER PRECISE 1SCF", "   "},
      {"8\n\n" + ethane_atoms(), "PM3 NOINTER PRECISE 1SCF", "", "   "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 12));
    const GenericXyzResult r = read_generic_xyz(c.text, "\n");
    ASSERT_TRUE(r.ok) << r.message;
    // Atoms in the result count from 0, unlike the 1-based arrays of m.g, so index 2 is the third
    // atom line, the first hydrogen. The size is asserted first because indexing a shorter result
    // would run past its end.
    ASSERT_EQ(r.atoms.size(), 8u);
    EXPECT_EQ(r.atoms[2].atom, "H");
    EXPECT_DOUBLE_EQ(r.atoms[2].x, 1.02);
    EXPECT_DOUBLE_EQ(r.atoms[1].z, -0.765);
    EXPECT_EQ(r.firstline, c.first);
    EXPECT_EQ(r.secondline, c.second);
    EXPECT_EQ(r.thirdline, c.third);
  }
}

// The reader works out the columns from the text itself, so these cases change one trait at a
// time: the number of lines that are no atoms, the form of the numbers, the symbols and the
// separators. Integers do not count as real columns, which is why coordinates without points give
// 0 real columns and atomic numbers written as 6.0 give 4 instead of 3.
TEST(GenericXyz, LayoutsAndRefusals) {
  const std::string atoms = ethane_atoms();
  struct Case {
    std::string name;
    std::string text;
    std::string message;  // empty: read
  };
  const std::string change(kColumnsChange);
  // The final line end counts as a line: a, b, a blank and the empty end make the four that are
  // accepted, and one more blank makes five. The water case has only two such lines and is still
  // refused, so a low count alone does not let a text through. The order of the cases matters,
  // because the checks after the loop pick some of them by index.
  const Case cases[] = {
      {"four other lines", "a\nb\n\n" + atoms + "\n", ""},
      {"five other lines", "a\nb\n\n\n" + atoms + "\n", change},
      {"middle on the header", "3\nwater\nO 0.0 0.0 0.1\nH 0.8 0.5 0.0\nH -0.8 0.5 0.0", change},
      {"empty text", "", "We have found 0 real columns, where only 3 (x,y,z) are allowed?"},
      {"archive word", "8\nfrom MOPAC\n" + atoms, std::string(kArcFile)},
      {"numbers without points", "C 0 0 1\nC 0 0 -1\nH 1 0 1\nH 0 1 1\nH -1 0 1\nH 0 -1 1",
       "We have found 0 real columns, where only 3 (x,y,z) are allowed?"},
      {"atomic numbers", "6 0.0 0.0 0.7\n6 0.0 0.0 -0.7\n1 1.0 0.1 1.1\n1 0.1 1.0 1.1", ""},
      {"atomic numbers with points",
       "6.0 0.0 0.0 0.7\n6.0 0.0 0.0 -0.7\n1.0 1.0 0.1 1.1\n1.0 0.1 1.0 1.1",
       "We have found 4 real columns, where only 3 (x,y,z) are allowed?"},
      {"mostly oxygen", "O 0.1 0.1 0.1\nO 0.2 0.2 0.2\nO 0.3 0.3 0.3\nC 0.4 0.4 0.4",
       std::string(kNoLabelColumn)},
      {"tabs and blanks", "C\t0.0 \t0.0\t0.7\nC 0.0\t\t0.0 -0.7\nH\t 1.0 0.1 1.1\nH 0.1 1.0 1.1",
       ""},
      {"serial column ignored",
       "1 C 0.0 0.0 0.7\n2 C 0.0 0.0 -0.7\n3 H 1.0 0.1 1.1\n4 H 0.1 1.0 1.1", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GenericXyzResult r = read_generic_xyz(c.text, "\n");
    // An empty expected message stands for success, so this one comparison covers both outcomes,
    // and the next also proves that a text that was read leaves no message behind.
    EXPECT_EQ(r.ok, c.message.empty());
    EXPECT_EQ(r.message, c.message);
  }
  // Index 6 is the case "atomic numbers". The numbers 6 and 1 come back as symbols padded to two
  // characters, " C" and " H", while symbols that stand in the text stay unpadded, as the H of
  // case 10 shows.
  const GenericXyzResult numbers = read_generic_xyz(cases[6].text, "\n");
  ASSERT_EQ(numbers.atoms.size(), 4u);
  EXPECT_EQ(numbers.atoms[0].atom, " C");
  EXPECT_EQ(numbers.atoms[3].atom, " H");
  // Index 9 mixes tabs and blanks. The second atom has two tabs in a row between x and y, so a z
  // of -0.7 shows that a run of separators counts as one and opens no empty column.
  const GenericXyzResult tabs = read_generic_xyz(cases[9].text, "\n");
  ASSERT_EQ(tabs.atoms.size(), 4u);
  EXPECT_DOUBLE_EQ(tabs.atoms[1].z, -0.7);
  // The label must come from the second column: the third line starts with the serial number 3,
  // and taking that for an atomic number would give another symbol than H.
  EXPECT_EQ(read_generic_xyz(cases[10].text, "\n").atoms[2].atom, "H");
}

// Collect_GenericXYZ must decide on a refusal before it writes to the molecule. The one oxygen and
// the PM7 line are there to be found unchanged after the archive text is turned down, and only the
// last call, which succeeds, may replace them.
TEST(GenericXyz, RefusedTextChangesNothingAndReadTextWritesEverything) {
  test::Molecule m({{"O", 1, 2, 3}});
  m.g.rtrn = "\n";
  m.g.firstline = "PM7";
  const core::ReaderVerdict no = Collect_GenericXYZ(m.g, "8\nfrom MOPAC\n" + ethane_atoms());
  EXPECT_FALSE(no.ok);
  EXPECT_EQ(no.message, kArcFile);
  EXPECT_EQ(m.g.firstline, "PM7");
  EXPECT_EQ(m.g.natoms, 1);
  // The limit belongs to the window and is checked against the eight atoms of the text. It has to
  // be raised again before the next call, or that one would be refused as well.
  m.g.maxatoms = 5;
  EXPECT_EQ(Collect_GenericXYZ(m.g, ethane_atoms()).message,
            "This window holds at most 5 atoms; the file has 8.");
  m.g.maxatoms = 8000;
  ASSERT_TRUE(Collect_GenericXYZ(m.g, "8\nethane\n" + ethane_atoms()).ok);
  EXPECT_EQ(m.g.natoms, 8);
  EXPECT_EQ(m.g.firstline, "PM3 NOINTER PRECISE 1SCF");
  // The text holds neither flags nor atom numbers, so both are filled in by the collector. Atom 8
  // is the last one, which shows that the filling reaches the end of the 1-based arrays.
  EXPECT_EQ(m.g.oppz[8], 1);
  EXPECT_EQ(m.g.n4[8], 8);
}

TEST(GenericXyz, RealFilesAndFuzzedOnes) {
  const std::string label(kNoLabelColumn), change(kColumnsChange);
  const std::pair<const char*, std::string> refused[] = {
      {"xyz/aaron_h2o.xyz", change},
      {"xyz/chemsmart_qmmm_test1.xyz", label},
      {"xyz/siesta_neb_image_0.xyz", label},
      {"xyz/malformed/cve-2022-41793.xyz", change},
      {"xyz/malformed/cve-2022-42885.xyz", change},
      {"xyz/malformed/cve-2022-46280.xyz", change},
      {"xyz/malformed/cve-2025-10999.xyz", change},
  };
  // Damaged files have to end in the same plain messages as files whose layout merely does not
  // suit the reader. Comparing the message is enough, since a text that is read leaves it empty.
  for (const auto& [file, message] : refused) {
    SCOPED_TRACE(file);
    EXPECT_EQ(read_generic_xyz(test::read_data(file), "\n").message, message);
  }
  const std::pair<const char*, std::string> more[] = {
      {"xyz/cclib_example_MEP_trj.xyz", change},
      {"xyz/chemsmart_crest_conformers_multiframe.xyz", change},
  };
  for (const auto& [file, message] : more) {
    SCOPED_TRACE(file);
    EXPECT_EQ(read_generic_xyz(test::read_data(file), "\n").message, message);
  }
}

// A row that repeats the element in a later column must still yield one label and three
// coordinates. The count guards against lost or doubled rows in a large file, and the spot checks
// show that the right columns were taken as x and z.
TEST(GenericXyz, AFurtherElementColumnIsNoSecondLabel) {
  const GenericXyzResult r = read_generic_xyz(test::read_data("xyz/aaron_input_4196atoms.xyz"), "\n");
  ASSERT_TRUE(r.ok) << r.message;
  ASSERT_EQ(r.atoms.size(), 4196u);
  EXPECT_EQ(r.atoms[0].atom, "O");
  EXPECT_DOUBLE_EQ(r.atoms[0].x, 21.645);
  EXPECT_DOUBLE_EQ(r.atoms[2].z, 12.774);
}

TEST(GenericXyzOracle, CountsAndCoordinatesAgreeWithOpenBabel) {
  // The comparison needs an outside program, so a machine without it skips the test and does not
  // fail it.
  if (!test::have_obabel()) GTEST_SKIP() << "Open Babel (obabel) is not installed";
  for (const char* file :
       {"xyz/chemsmart_dna_hybrid_539atoms.xyz", "xyz/ob_test2d.xyz", "xyz/ob_test3d.xyz"}) {
    SCOPED_TRACE(file);
    const test::CommandOutput ob =
        test::run_command("obabel -ixyz '" + test::data_path(file) + "' -oxyz 2>/dev/null");
    ASSERT_TRUE(ob.ok);
    std::istringstream in(ob.text);
    size_t count = 0;
    in >> count;
    std::string title;
    std::getline(in, title);
    std::getline(in, title);
    const std::string text = test::read_data(file);
    // The same file is read with both kinds of line end. Each variant passes through
    // unify_line_ends first, because the reader is told to split at "\n" and a leftover carriage
    // return would stay attached to the last field of a line.
    for (const std::string& variant :
         {unify_line_ends(text, "\n"),
          unify_line_ends(base::replace_line_endings(text, "\r\n"), "\n")}) {
      const GenericXyzResult r = read_generic_xyz(variant, "\n");
      ASSERT_TRUE(r.ok) << r.message;
      ASSERT_EQ(r.atoms.size(), count);
      // Open Babel writes a count line and a title line first, so the atoms start after the second
      // line end. The stream is built anew for each variant because the loop below reads it to its
      // end.
      std::istringstream atoms(ob.text.substr(ob.text.find('\n', ob.text.find('\n') + 1) + 1));
      for (const XyzAtom& a : r.atoms) {
        std::string symbol;
        double x, y, z;
        atoms >> symbol >> x >> y >> z;
        EXPECT_EQ(a.atom, symbol);
        // Open Babel prints XYZ coordinates with five decimals, so a correct value may differ from
        // the printed one by up to 0.000005. The tolerance leaves room for that rounding and
        // little more.
        EXPECT_NEAR(a.x, x, 1e-5);
        EXPECT_NEAR(a.y, y, 1e-5);
        EXPECT_NEAR(a.z, z, 1e-5);
      }
    }
  }
}

// One expectation per file: how many atoms it yields and where one of them lies. The symbol is
// compared exactly, padding included, so " H" and "H" are different answers.
struct SiestaCase {
  const char* file;
  size_t atoms;
  size_t probe;  // 0-based atom checked against the file's own numbers
  const char* symbol;
  double x, y, z;  // Angstrom, worked out by hand from the file
};

TEST(SiestaXyz, InputBlocksAndOutputListingsInAngstrom) {
  // Angstrom per Bohr, for the files whose numbers are in Bohr. The silicon at 2.56530 Bohr, for
  // example, has to come out at about 1.3575 Angstrom.
  constexpr double b = 0.529177210903;
  // Each probed atom has at least one coordinate that is not zero, because an atom at the origin
  // would look right under a wrong unit or lattice constant too.
  const SiestaCase cases[] = {
      {"siesta/h2o.fdf", 3, 1, " H", 0.757, 0.586, 0},
      {"siesta/MgO.fdf", 2, 1, " O", 0.5 * 4.10, 0.5 * 4.10, 0.5 * 4.10},  // ScaledCartesian
      // Fractional (0.5, 0, 0) of the vectors (0, .5, .5), (.5, 0, .5), (.5, .5, 0) times 4.10.
      {"siesta/MgO_fractional.fdf", 2, 1, " O", 0, 1.025, 1.025},
      {"siesta/OMM_h2o.fdf", 75, 0, " O", 0.271721271 * b, 3.119637055 * b, -1.749493359 * b},
      // The output's listing is in Bohr; the input gave this hydrogen as 0.757 0.586 0 Ang.
      {"siesta/h2o.out", 3, 2, " H", -0.757, 0.586, 0},
      {"siesta/si64.out", 64, 1, "Si", 2.56530 * b, 2.56530 * b, 2.56530 * b},
      {"siesta/h2oZ_outcoor.out", 3, 1, "H", 0.76459083, 0.59187969, 0},
  };
  for (const SiestaCase& c : cases) {
    SCOPED_TRACE(c.file);
    const SiestaXyzResult r = read_siesta_xyz(test::read_data(c.file), "\n");
    ASSERT_TRUE(r.ok) << r.reason;
    ASSERT_EQ(r.atoms.size(), c.atoms);
    const XyzAtom& a = r.atoms[c.probe];
    EXPECT_EQ(a.atom, c.symbol);
    EXPECT_NEAR(a.x, c.x, 1e-4);
    EXPECT_NEAR(a.y, c.y, 1e-4);
    EXPECT_NEAR(a.z, c.z, 1e-4);
  }
  const SiestaXyzResult mgo = read_siesta_xyz(test::read_data("siesta/MgO.fdf"), "\n");
  // One-letter symbols from this file are padded on the left to two characters, as in " O" above,
  // but a two-letter symbol must come through whole.
  EXPECT_EQ(mgo.atoms[0].atom, "Mg");
}

// A row counts as an atom only inside a coordinate block, and only if its fourth field is a
// species number from the label block: 1 is O, 2 is H and 3 is refused. Blank rows, text after #
// and further fields are tolerated. One bad row refuses the whole text and leaves no atoms behind.
TEST(SiestaXyz, OnlyRowsOfACoordinateBlockWithASpeciesOfTheFileAreAtoms) {
  const std::string species =
      "%block ChemicalSpeciesLabel\n 1 8 O\n 2 1 H\n%endblock ChemicalSpeciesLabel\n";
  const auto block = [&](const std::string& rows) {
    return species + "AtomicCoordinatesFormat Ang\n%block AtomicCoordinatesAndAtomicSpecies\n" +
           rows + "%endblock AtomicCoordinatesAndAtomicSpecies\n";
  };
  struct Refusal {
    std::string text;
    const char* reason;
  };
  // The value 1e400 is beyond a double and is refused like nan. The fractional case is refused
  // even though its atom sits at the origin. The binary text is given its length of 8 because its
  // zero bytes would otherwise end it early, and its literal is split so that the digit 0 is not
  // taken into the \xFE escape.
  const Refusal refusals[] = {
      // Six-field prose is no atom: no block, no listing.
      {"AtomicCoordinatesFormat ScaledCartesian # Format for coordinates\nof the six words here\n",
       "no Siesta coordinate block or listing (x, y, z and a species of the file)"},
      {block(" 0 0 0 1\n 0.7 0.5 0 3\n"), "line 8 ('0.7 0.5 0 3') names no species of the file"},
      {block(" 0 0 0 1\n 0.7 1e400 0 2\n"),
       "line 8 ('0.7 1e400 0 2') holds no three finite coordinates"},
      {block(" 0 0 0 1\n 0.7 nan 0 2\n"),
       "line 8 ('0.7 nan 0 2') holds no three finite coordinates"},
      {block(" 0 0 0 1\n 0.7\n"), "line 8 ('0.7') holds no three finite coordinates"},
      {species + "AtomicCoordinatesFormat Fractional\n%block AtomicCoordinatesAndAtomicSpecies\n"
                 " 0 0 0 1\n%endblock AtomicCoordinatesAndAtomicSpecies\n",
       "scaled or fractional coordinates without a readable LatticeConstant"},
      {std::string("\xFF\xFE"
                   "0\0.\0 \0",
                   8),
       "not a text file"},
  };
  for (const Refusal& c : refusals) {
    SCOPED_TRACE(c.text);
    const SiestaXyzResult r = read_siesta_xyz(c.text, "\n");
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.atoms.empty());
    EXPECT_EQ(r.reason, c.reason);
  }
  // Before, every six-field line of the whole output was an atom: 45 for water, 101 for Si64.
  EXPECT_EQ(read_siesta_xyz(block(" 0 0 0 1 # oxygen\n\n 0.7 0.5 0 2 H\n"), "\n").atoms.size(), 2u);
  // The third argument is the atom limit. Three good rows against a limit of 2 refuse the text,
  // and the error names both numbers.
  EXPECT_EQ(read_siesta_xyz(block(" 0 0 0 1\n 0 0 1 2\n 0 1 0 2\n"), "\n", 2).message,
            "This window holds at most 2 atoms; the file has 3.");

  test::Molecule m({{"O", 1, 2, 3}});
  m.g.rtrn = "\n";
  const ReadOutcome none = Collect_SiestaXYZ(m.g, "only a title\nand 3 fields");
  EXPECT_FALSE(none.ok);
  EXPECT_FALSE(none.reason.empty());
  EXPECT_EQ(m.g.natoms, 1);
  // The same molecule takes the good text after the refused one. Siesta rows carry no flags, so
  // the 1 for the last atom is filled in by the collector.
  ASSERT_TRUE(Collect_SiestaXYZ(m.g, block(" 0 0 0 1\n 0 0 1 2\n 0 1 0 2\n")).ok);
  EXPECT_EQ(m.g.natoms, 3);
  EXPECT_EQ(m.g.oppy[3], 1);
}

// A protein deck line: symbol, x, flag, y, flag, z, flag, then the rest.
std::string deck_line(const std::string& rest, double x = 1.5) {
  // With the two-field label "C1 ALA1(CA)" a line has 9 fields: the symbol, three pairs of
  // coordinate and flag, and the label. Two more words make 11, three more make 12, and a charge
  // before the label makes 10. The tests below depend on these counts.
  std::ostringstream s;
  s << "  C " << x << " 1 2.5 1 3.5 1 " << rest;
  return s.str();
}

std::string protein_deck(const std::vector<std::string>& atom_lines) {
  std::string text = "PM7\nprotein\n\n";
  for (const std::string& l : atom_lines) text += l + "\n";
  return text;
}

// The number of fields on a line decides what the reader does with it, so the cases vary that
// number around the normal 9 and then turn to the charge column and the flags.
TEST(ProteinXyz, FieldsChargesLongLinesAndFlags) {
  const std::string label = "C1 ALA1(CA)";
  std::vector<std::string> seven(7, deck_line(label));
  ProteinXyzResult r = read_protein_xyz(protein_deck(seven));
  ASSERT_TRUE(r.ok) << r.reason;
  EXPECT_EQ(r.atoms.size(), 7u);
  EXPECT_EQ(r.atoms[0].residue, "ALA1(CA)");
  EXPECT_FALSE(r.Qcharges);

  struct Case {
    const char* name;
    std::vector<std::string> extra;
    bool ok;
    size_t atoms;
  };
  const std::string eleven = deck_line("C1 ALA1(CA) a b");
  const std::string twelve = deck_line("C1 ALA1(CA) a b c");
  // A line of 11 fields is passed over without harm. A single line of 12 is forgiven, but a second
  // one refuses the deck, although the seven good atoms are still in the result. A blank line does
  // not end the atom list, so the line after it makes the eighth atom.
  const Case cases[] = {
      {"eleven fields skipped", {eleven}, true, 7},
      {"one long line", {twelve}, true, 7},
      {"two long lines", {twelve, twelve}, false, 7},
      {"blank line inside", {"", deck_line(label)}, true, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines = seven;
    lines.insert(lines.end(), c.extra.begin(), c.extra.end());
    const ProteinXyzResult got = read_protein_xyz(protein_deck(lines));
    EXPECT_EQ(got.ok, c.ok);
    EXPECT_EQ(got.atoms.size(), c.atoms);
  }

  // Charges: a 10-field line 7 switches them on; the sum must be near a whole number.
  for (const auto& [charge, kept] : {std::pair{0.6842857, true}, std::pair{0.6871428, false}}) {
    std::ostringstream q;
    // The stream writes six significant digits, so the lines carry 0.684286 and 0.687143. Over
    // seven lines that is a sum of about 4.79 and 4.81, and Qkeepcharges turns from true to false
    // between the two.
    q << charge << " C1 ALA1(CA)";
    std::vector<std::string> lines(7, deck_line(q.str()));
    lines[0] = "  C 1 1 2 1 3 1 " + q.str();  // no three points on line 4
    ProteinXyzResult got = read_protein_xyz(protein_deck(lines));
    ASSERT_TRUE(got.ok);
    EXPECT_EQ(got.Qkeepcharges, kept) << charge * 7;
    ASSERT_TRUE(got.charge_display.has_value());
    // With the charge in front, the label moves one field to the right, and the residue still has
    // to be found.
    EXPECT_EQ(got.atoms[3].residue, "ALA1(CA)");
  }

  std::vector<std::string> flags(7, deck_line(label));
  // Flags may be written as reals and are cut, not rounded: 1.9 gives 1. The minus sign of -1 has
  // to survive.
  flags[1] = "  C 1.5 1.9 2.5 -1 3.5 1 " + label;
  r = read_protein_xyz(protein_deck(flags));
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.atoms[1].oppx, 1);
  EXPECT_EQ(r.atoms[1].oppy, -1);
  // Flags beyond any whole number a deck holds are held, not overflowed.
  flags[2] = "  C 1.5 7.7e47 2.5 -1e300 3.5 1 " + label;
  r = read_protein_xyz(protein_deck(flags));
  ASSERT_TRUE(r.ok);
  // Only the signs are checked, because the exact value at which a huge flag is held is not part
  // of what the test fixes.
  EXPECT_GT(r.atoms[2].oppx, 0);
  EXPECT_LT(r.atoms[2].oppy, 0);
}

TEST(ProteinXyz, RefusalsChangeNothingButTheArchiveMark) {
  test::Molecule m({{"O", 1, 2, 3}});
  m.g.firstline = "kept";
  // An empty label leaves seven fields on each line, so there is no residue to read and the deck
  // is refused for that.
  ProteinXyzOutcome out = collect_protein_XYZ(m.g, protein_deck({deck_line(""), deck_line("")}));
  EXPECT_FALSE(out.ok);
  EXPECT_EQ(out.message, kMissingResidues);
  std::vector<std::string> lines(7, deck_line("C1 ALA1(CA)"));
  std::string text = protein_deck(lines);
  // The first "protein" in the text is the title line, so the archive word lands in the header and
  // the atom lines stay valid. The refusal then comes from that word alone, and it sets Qmaybearc
  // while the header and the atoms of m.g stay as they were.
  text.replace(text.find("protein"), 7, "MOPAC job");
  out = collect_protein_XYZ(m.g, text);
  EXPECT_FALSE(out.ok);
  EXPECT_TRUE(m.g.Qmaybearc);
  EXPECT_EQ(m.g.firstline, "kept");
  EXPECT_EQ(m.g.natoms, 1);
}

// A round trip: read the PDB file, keep copies of the atoms, write a deck from m.g, then read that
// deck back into the same m.g and compare. The copies are needed because the second read
// overwrites the arrays they came from.
TEST(ProteinXyz, ProteinsComeBackThroughTheDeckWriter) {
  for (const char* file : {"pdb/1crn_crambin.pdb", "pdb/1u19_rhodopsin.pdb"}) {
    SCOPED_TRACE(file);
    test::Molecule m;
    ASSERT_TRUE(Collect_PDB(m.g, test::read_data(file)).ok);
    const int64_t n = m.g.natoms;
    std::vector<std::string> symbols, labels;
    std::vector<double> xs, zs;
    for (int64_t i = 1; i <= n; ++i) {
      symbols.push_back(m.g.atom[i]);
      labels.push_back(m.g.residuename[i]);
      xs.push_back(m.g.x[i]);
      zs.push_back(m.g.z[i]);
    }
    // The writer takes its line end and header lines from m.g, so they are set before the deck is
    // made.
    m.g.rtrn = "\n";
    m.g.firstline = "PM7";
    m.g.secondline = "protein";
    m.g.thirdline = "";
    const std::string deck = core::XYZ_To_Text(m.g).text;
    // Both are reset so that the checks below cannot pass on values left over from the PDB read.
    m.g.natoms = 0;
    m.g.Qlistresidue = false;
    ASSERT_TRUE(collect_protein_XYZ(m.g, deck).ok);
    ASSERT_EQ(m.g.natoms, n);
    for (int64_t i = 1; i <= n; ++i) {
      // The arrays of m.g count from 1 and the copies from 0, hence the i - 1.
      EXPECT_EQ(m.g.atom[i], symbols[size_t(i - 1)]);
      EXPECT_EQ(m.g.residuename[i], labels[size_t(i - 1)]) << "atom " << i;
      EXPECT_NEAR(m.g.x[i], xs[size_t(i - 1)], 1e-8);
      EXPECT_NEAR(m.g.z[i], zs[size_t(i - 1)], 1e-8);
    }
    // The labels are listed; ribbon mode is the window's to switch on.
    EXPECT_TRUE(m.g.Qlistresidue);
    EXPECT_FALSE(m.g.Qribbon_mode);
  }
}

}  // namespace
}  // namespace vextal::io
