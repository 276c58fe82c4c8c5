// The Cartesian deck reader: what the writer writes reads back, real MOPAC decks read, and a
// refused text leaves the molecule as it was.

#include "core/deck_cartesian_read.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/convert.h"
#include "base/line_endings.h"
#include "core/deck_cartesian_write.h"
#include "core/deck_text.h"
#include "core/deck_zmatrix_read.h"
#include "deck_support.h"
#include "support/test_data.h"

namespace vextal::core {
namespace {

using test::Deck;
using test::deck_of;

// Six atoms, a chlorine as atom 5 (its label Cl5 must not look like a residue column), the
// first atom uncharged so a residue name is not taken from its label.
Deck six_atoms() {
  // The arrays of the molecule count from 1, so the first entry here becomes atom 1 and the
  // chlorine atom 5. The coordinates have at most two decimals, so the eight decimals of an atom
  // line hold them exactly.
  Deck d{{"C", 0, 0, 0},        {"C", 1.5, 0.1, -0.2}, {"O", 2.1, 1.1, 0.3},
         {"H", -0.4, 1.0, 0.9}, {"Cl", -1.8, -0.7, 0}, {"H", 0.3, -1.04, -0.88}};
  // These add up to -0.40, which rounds to a net charge of 0, so writing this molecule puts no
  // CHARGE keyword into the first line.
  const double q[] = {0, 0.1, -0.45, 0.12, -0.21, 0.04};
  const char* valence[] = {"4T", "3P", "2L", "4P", "2B", "4T"};
  for (int64_t i = 1; i <= 6; ++i) {
    d.g.atomcharge[i] = q[i - 1];
    d.g.atom_valence[i] = valence[i - 1];
    // The names run from RES101 to RES106, so a name read into the wrong atom shows up.
    d.g.residuename[i] = "RES" + std::to_string(100 + i);
  }
  // Two exceptions to the flags of 1 on the other axes: atom 2 holds x fixed with 0 and atom 3
  // marks z with -1. The checks on Qoppatom at the end of the round trip depend on both.
  d.g.oppx[2] = 0;
  d.g.oppz[3] = -1;
  return d;
}

TEST(DeckCartesianRead, EveryWrittenFormReadsBack) {
  struct Case {
    const char* name;
    bool charges, valence, residues, mopac2005;
  };
  // In the older form a valence code and a residue name would share the place behind the label, so
  // no older-form row turns both on. The last row turns everything on to show that the newer form
  // writes none of these columns.
  const Case cases[] = {
      {"plain", false, false, false, false},
      {"charges", true, false, false, false},
      {"valence codes", false, true, false, false},
      {"residues", false, false, true, false},
      {"charges and valence codes", true, true, false, false},
      {"charges and residues", true, false, true, false},
      {"newer MOPAC form", true, true, true, true},
  };
  for (const Case& c : cases) {
    Deck src = six_atoms();
    src.g.Qcharges = c.charges;
    src.g.Qshow_valence = c.valence;
    src.g.Qlistresidue = c.residues;
    src.g.Qmopac2005 = c.mopac2005;
    // The molecule is passed on as text alone, so whatever dst holds afterwards was parsed from
    // the columns or was set on dst beforehand.
    const std::string text = XYZ_To_Text(src.g).text;

    Deck dst;
    // The column behind the label can be a valence code or a residue name. The reader is told
    // through this setting which to expect, so it must match the setting the text was written
    // with.
    dst.g.Qshow_valence = c.valence;
    const DeckReadResult r = Collect_Cartesian(dst.g, text);
    ASSERT_TRUE(r.ok) << c.name << ": " << r.message;
    ASSERT_EQ(dst.g.natoms, 6) << c.name;
    // The newer form ends an atom line at the z flag. Charge, label, valence code and residue name
    // are then absent, and the reader has to leave the matching switches off even though the
    // source had them on.
    const bool wrote_tail = !c.mopac2005;
    EXPECT_EQ(dst.g.Qcharges, c.charges && wrote_tail) << c.name;
    EXPECT_EQ(dst.g.Qlistresidue, c.residues && !c.valence && wrote_tail) << c.name;
    for (int64_t i = 1; i <= 6; ++i) {
      EXPECT_EQ(dst.g.atom[i], src.g.atom[i]) << c.name << " atom " << i;
      EXPECT_NEAR(dst.g.x[i], src.g.x[i], 1e-9);
      EXPECT_NEAR(dst.g.y[i], src.g.y[i], 1e-9);
      EXPECT_NEAR(dst.g.z[i], src.g.z[i], 1e-9);
      EXPECT_EQ(dst.g.oppx[i], src.g.oppx[i]);
      EXPECT_EQ(dst.g.oppz[i], src.g.oppz[i]);
      // Each atom read gets its own number in n4, so numbering follows the order of the atom
      // lines.
      EXPECT_EQ(dst.g.n4[i], i);
      if (c.charges && wrote_tail) {
        // The charge column has four decimals, hence a wider tolerance than for the coordinates.
        EXPECT_NEAR(dst.g.atomcharge[i], src.g.atomcharge[i], 1e-4);
      }
      if (c.valence && wrote_tail) {
        EXPECT_EQ(dst.g.atom_valence[i], src.g.atom_valence[i]);
      }
      if (c.residues && !c.valence && wrote_tail) {
        EXPECT_EQ(dst.g.residuename[i], src.g.residuename[i]) << c.name << " atom " << i;
      }
    }
    // An atom counts as optimised when all three of its flags are 1. Atom 1 has 1, 1, 1, while
    // atom 2 has a 0 in x and atom 3 a -1 in z.
    EXPECT_TRUE(dst.g.Qoppatom[1]);
    EXPECT_FALSE(dst.g.Qoppatom[2]);
    EXPECT_FALSE(dst.g.Qoppatom[3]);  // a reaction-coordinate flag is no optimisation
  }
}

TEST(DeckCartesianRead, RealMopacDecks) {
  struct Case {
    const char* file;
    int64_t natoms;
    const char* firstline;
    const char* symbol1;
    double x1, y1;
  };
  // The keyword line is kept as it stands: the leading blank of the third deck has to survive the
  // reading.
  const Case cases[] = {
      {"mopac/benzene_cart.mop", 12, "PM7 XYZ", "C", 1.397, 0},
      {"mopac/acetate_charge.mop", 7, "PM7 CHARGE=-1 PRECISE", "C", 0, 0},
      {"mopac/mopac2016_dvb_gopt.mop", 20, " PM7 BFGS PRECISE", "C", 0.26948, 1.41009},
  };
  for (const Case& c : cases) {
    Deck d;
    const DeckReadResult r = Collect_Cartesian(d.g, test::read_data(c.file));
    ASSERT_TRUE(r.ok) << c.file << ": " << r.message;
    EXPECT_EQ(d.g.natoms, c.natoms) << c.file;
    EXPECT_EQ(d.g.firstline, c.firstline);
    // The line end is learned from the text and stored, so that a later write can use the same
    // one.
    EXPECT_EQ(d.g.rtrn, "\n");
    EXPECT_EQ(d.g.atom[1], c.symbol1);
    EXPECT_DOUBLE_EQ(d.g.x[1], c.x1);
    EXPECT_DOUBLE_EQ(d.g.y[1], c.y1);
    // These decks have no charge or residue columns, and the reader must not take some other
    // trailing field for one.
    EXPECT_FALSE(d.g.Qcharges);
    EXPECT_FALSE(d.g.Qlistresidue);
    // Looking at the last atom shows that the flags were filled to the end of the list and not
    // just for the first line.
    EXPECT_EQ(d.g.oppy[c.natoms], 1);
  }
}

// Seven fields: symbol, then x, y and z each followed by a flag of 1. Atom i sits at x = i, and
// there is no charge or label. The decimal points matter, because they can make a reader keep
// charges.
std::string atom_line(int i) { return " C  " + std::to_string(i) + ".0  1  0.0  1  0.0  1"; }

TEST(DeckCartesianRead, RefusedTextLeavesTheMoleculeAlone) {
  // Three header lines and then one atom more than kMaxAtoms, so the limit is passed by the
  // smallest possible step.
  std::string too_many = deck_of({"PM7", "big", ""});
  for (int i = 1; i <= kMaxAtoms + 1; ++i) too_many += atom_line(i) + "\n";
  struct Case {
    const char* name;
    std::string text;
    DeckRefusal refusal;
    // The archive mark is set even though the deck is refused. It is the one change to the
    // molecule's data that a refusal is expected to make here.
    bool maybearc;
  };
  const Case cases[] = {
      {"short-form Z-matrix",
       deck_of({"AM1", "t", "", " O 0 0 0 0 0 0", " H 0.96 1 0 0 0 0 1", " H 0.96 1 104 1 0 0 1 2",
                " H 1.0 1 100 1 120 1 1 2 3", " H 1.0 1 100 1 -120 1 1 2 3"}),
       DeckRefusal::zmatrix_deck, false},
      {"full Z-matrix", test::read_data("mopac/ammonium_charge_zmat.mop"),
       DeckRefusal::zmatrix_deck, false},
      {"MOPAC archive", test::read_data("mopac/benzene_cart.arc"), DeckRefusal::archive, true},
      {"MOPAC output", test::read_data("mopac/water_zmat.out"), DeckRefusal::archive, true},
      {"two over-long lines",
       deck_of(
           {"PM7", "t", "", atom_line(1), "1 2 3 4 5 6 7 8 9 10 11", "1 2 3 4 5 6 7 8 9 10 11"}),
       DeckRefusal::overlong_lines, false},
      {"more atoms than the molecule holds", too_many, DeckRefusal::too_many_atoms, false},
      {"number out of range", deck_of({"PM7", "t", "", " C 1e999 1 0 1 0 1"}),
       DeckRefusal::bad_number, false},
      {"header only", deck_of({"PM7", "t"}), DeckRefusal::no_atoms, false},
      {"empty", "", DeckRefusal::no_atoms, false},
      {"binary junk", std::string("\x01\xff\0\x7f\r\r\n\t\x80 C", 11), DeckRefusal::no_atoms,
       false},
      // The directions page the text area opens with: its long lines of prose are no atoms.
      {"prose",
       deck_of({"Directions:   Select an input file and open it", "", "",
                "The input file will appear in this window.",
                "Make changes directly in this text window, then clean up."}),
       DeckRefusal::no_atoms, false},
  };
  for (const Case& c : cases) {
    // Two atoms with distinct elements and coordinates, so that a cleared or partly overwritten
    // molecule differs from this one in at least one check below.
    Deck d{{"N", 1, 2, 3}, {"H", 4, 5, 6}};
    d.g.atomcharge[1] = 0.5;
    // A lone carriage return differs from the line feeds of the atom lines in too_many, so a
    // reader that stored the line end before judging the text would be caught.
    d.g.rtrn = "\r";
    const DeckReadResult r = Collect_Cartesian(d.g, c.text);
    EXPECT_FALSE(r.ok) << c.name;
    EXPECT_EQ(r.refusal, c.refusal) << c.name;
    // The message is what the user gets to see, so every kind of refusal needs one.
    EXPECT_FALSE(r.message.empty()) << c.name;
    EXPECT_EQ(d.g.Qmaybearc, c.maybearc) << c.name;
    EXPECT_EQ(d.g.natoms, 2) << c.name;
    EXPECT_EQ(d.g.firstline, "PM7 XYZ") << c.name;
    EXPECT_EQ(d.g.secondline, "title") << c.name;
    EXPECT_EQ(d.g.rtrn, "\r") << c.name;
    EXPECT_EQ(d.g.atom[1], "N") << c.name;
    EXPECT_EQ(d.g.x[1], 1) << c.name;
    EXPECT_EQ(d.g.atomcharge[1], 0.5) << c.name;
    // Decimal coordinates on the first atom line switch this on when a deck loads. Several refused
    // texts have them, so the switch must be set after the whole text has been accepted.
    EXPECT_FALSE(d.g.Qkeepcharges) << c.name;
  }
  Deck d;
  // The message gives the full count, so the reader counts on past the limit instead of stopping
  // at the first atom that does not fit.
  EXPECT_EQ(Collect_Cartesian(d.g, too_many).message,
            "This window holds at most 8000 atoms; the file has 8001.");
}

// A flag or charge field that is no finite number refuses its line, named, in both readers;
// none of them is read as 0.
TEST(DeckCartesianRead, FieldsThatAreNoFiniteNumberRefuseTheLine) {
  struct Case {
    const char* cartesian;
    const char* zmatrix;
  };
  // From top to bottom the bad field is the first, second and third flag, then the charge twice. A
  // C library parse would take nan, inf and 0x10 as numbers, and 1e400 lies beyond the range of a
  // double, so each needs an explicit refusal.
  const Case cases[] = {
      {" C 0.5 nan 0.0 1 0.0 1", " N 1.1 nan 0 0 0 0 1 0 0"},
      {" C 0.5 1 0.0 NaN 0.0 1", " N 1.1 1 0 inf 0 0 1 0 0"},
      {" C 0.5 1 0.0 1 0.0 1e400", " N 1.1 1 0 0 0 1e400 1 0 0"},
      {" C 0.5 1 0.0 1 0.0 1 0x10", " N 1.1 1 0 0 0 0 1 0 0 0x10"},
      {" C 0.5 1 0.0 1 0.0 1 1.5e999", " N 1.1 1 0 0 0 0 1 0 0 1.5e999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cartesian);
    Deck d;
    // The good atom in front shows that one readable line does not save the deck.
    const DeckReadResult cart =
        Collect_Cartesian(d.g, deck_of({"PM7 XYZ", "t", "", " O 0 1 0 1 0 1", c.cartesian}));
    EXPECT_EQ(cart.refusal, DeckRefusal::bad_number) << cart.message;
    EXPECT_EQ(cart.line, 5);
    const DeckReadResult zmat =
        Collect_Internals(d.g, deck_of({"PM7", "t", "", " C 0 0 0 0 0 0 0 0 0", c.zmatrix}));
    EXPECT_EQ(zmat.refusal, DeckRefusal::bad_number) << zmat.message;
    EXPECT_EQ(zmat.line, 5);
  }
}

TEST(DeckCartesianRead, TitlesThatOnlyMentionMopacLoad) {
  // Each title shares words with the text of a MOPAC archive or output. Such words in a title must
  // not be enough to have the deck refused as an archive.
  for (const char* title :
       {"Calculation of benzene", "MOPAC input, summary of the run", "pm7 calculation results"}) {
    Deck d;
    const DeckReadResult r = Collect_Cartesian(d.g, deck_of({"PM7", title, "", atom_line(1)}));
    EXPECT_TRUE(r.ok) << title;
    EXPECT_EQ(d.g.secondline, title);
    EXPECT_FALSE(d.g.Qmaybearc);
  }
}

TEST(DeckCartesianRead, OneOverlongLineIsTolerated) {
  Deck d;
  // A single line of twelve fields is skipped, while the table of refusals shows that two such
  // lines reject the deck.
  EXPECT_TRUE(Collect_Cartesian(d.g, deck_of({"PM7", "t", "", atom_line(1), atom_line(2),
                                              "1 2 3 4 5 6 7 8 9 10 11 12"}))
                  .ok);
  // The skipped line takes no atom number.
  EXPECT_EQ(d.g.natoms, 2);
}

TEST(DeckCartesianRead, CarriageReturnLineFeedIsOneLineEnd) {
  Deck src = six_atoms();
  // With charges on, writing the deck again gives the same text only if the reader found the
  // charge column and switched it on by itself.
  src.g.Qcharges = true;
  src.g.rtrn = "\r\n";
  const std::string text = XYZ_To_Text(src.g).text;
  Deck d;
  ASSERT_TRUE(Collect_Cartesian(d.g, text).ok);
  // Counting the two characters as separate ends would put an empty line after each line, and the
  // title would then land in the third line.
  EXPECT_EQ(d.g.rtrn, "\r\n");
  EXPECT_EQ(d.g.secondline, "title");
  EXPECT_EQ(d.g.thirdline, " ");
  EXPECT_EQ(d.g.natoms, 6);
  // Written again, the deck keeps its line ends exactly.
  EXPECT_EQ(XYZ_To_Text(d.g).text, text);

  // Lone carriage returns (old Mac text) read the same way.
  Deck mac;
  // The same deck is used with its line ends swapped, so a difference in the result can come from
  // the line ends alone.
  ASSERT_TRUE(Collect_Cartesian(mac.g, base::replace_line_endings(text, "\r")).ok);
  EXPECT_EQ(mac.g.rtrn, "\r");
  EXPECT_EQ(mac.g.natoms, 6);
}

TEST(DeckCartesianRead, FieldValues) {
  Deck d;
  const std::string forty(40, ' ');
  // The first atom has odd flags, the second is plain. Behind them come an empty line and a line
  // of two fields, which is too short for an atom, and then the line with the long run of blanks.
  const DeckReadResult r =
      Collect_Cartesian(d.g, deck_of({"PM7", "t", "", " C 1 1.9 2 -1 3 x", " H 4 1 5 1 6 1", "",
                                      " keyword line", " O" + forty + "7 1 8 1 9 1"}));
  ASSERT_TRUE(r.ok);
  ASSERT_EQ(d.g.natoms, 3);  // blank and short lines are passed over, numbering goes on
  // A fractional flag is cut and not rounded: 1.9 gives 1.
  EXPECT_EQ(d.g.oppx[1], 1);
  EXPECT_EQ(d.g.oppy[1], -1);
  // A word such as x in a flag column counts as 0, whereas nan and inf refuse the line.
  EXPECT_EQ(d.g.oppz[1], 0);
  EXPECT_FALSE(d.g.Qoppatom[1]);
  EXPECT_TRUE(d.g.Qoppatom[2]);
  EXPECT_EQ(d.g.atom[2], "H");
  EXPECT_EQ(d.g.z[2], 6);
  // Forty blanks leave an empty field, so every later field moves one place on.
  EXPECT_EQ(d.g.atom[3], "O");
  // The fields are O, empty, 7, 1, 8, 1, 9, 1. The empty one is x and gives 0, 7 becomes the x
  // flag and 1 becomes y.
  EXPECT_EQ(d.g.x[3], 0);
  EXPECT_EQ(d.g.oppx[3], 7);
  EXPECT_EQ(d.g.y[3], 1);
  EXPECT_FALSE(d.g.Qmaybearc);
}

TEST(DeckCartesianRead, ChargesAcceptedByTheirTotal) {
  struct Case {
    const char* name;
    const char* coords;  // of line 4: without decimal points they do not keep the charges
    double q;            // charge of each of the five atoms
    // Sets Qkeepcharges ahead of the reading, as if an earlier deck had already had its charges
    // accepted.
    bool keep_before;
    bool accepted;
  };
  const Case cases[] = {
      {"total 4.75", "0 1 0 1 0", 0.95, false, true},
      {"total 4.85", "0 1 0 1 0", 0.97, false, false},
      {"total -5", "0 1 0 1 0", -1, false, false},
      {"total -5, kept before", "0 1 0 1 0", -1, true, true},
      {"total -5, decimal coordinates keep", "0.0 1 0.0 1 0.0", -1, false, true},
  };
  for (const Case& c : cases) {
    std::string text = deck_of({"PM7", "t", ""});
    // The first atom line is built apart from the others, since its coordinates are the ones that
    // decide whether charges are kept.
    text += std::string(" C ") + c.coords + " 1 " + std::to_string(c.q) + " C1\n";
    for (int i = 2; i <= 5; ++i) text += " C 0 1 0 1 0 1 " + std::to_string(c.q) + " C\n";
    Deck d;
    d.g.Qkeepcharges = c.keep_before;
    const DeckReadResult r = Collect_Cartesian(d.g, text);
    // Turning the charges down is no refusal: the atoms load either way.
    ASSERT_TRUE(r.ok) << c.name;
    EXPECT_EQ(d.g.Qcharges, c.accepted) << c.name;
    EXPECT_EQ(r.show_charge_total, c.accepted) << c.name;
    if (c.accepted) {
      // The total is taken over the five atoms, so 0.95 each gives 4.75.
      EXPECT_EQ(r.charge_total, base::format(5 * c.q, "+0.00000")) << c.name;
    }
  }

  // A line without a charge column keeps the charge its atom had.
  Deck d{{"C", 0, 0, 0}, {"C", 0, 0, 0}};
  // Set beforehand, because the second atom line below ends at its z flag and brings no charge of
  // its own.
  d.g.atomcharge[2] = 0.25;
  ASSERT_TRUE(Collect_Cartesian(
                  d.g, deck_of({"PM7", "t", "", " C 0 1 0 1 0 1 +0.2500 C1", " C 1 1 0 1 0 1"}))
                  .ok);
  // Both atoms end at 0.25 for different reasons: atom 1 read it from the text, atom 2 kept what
  // it had.
  EXPECT_EQ(d.g.atomcharge[1], 0.25);
  EXPECT_EQ(d.g.atomcharge[2], 0.25);
  EXPECT_TRUE(d.g.Qcharges);
}

TEST(DeckCartesianRead, CompareMarkerOfLineThree) {
  std::string atoms;
  // Fourteen atoms, so 12 is a possible size for the first structure and 99 is not.
  for (int i = 1; i <= 14; ++i) atoms += atom_line(i) + "\n";
  struct Case {
    const char* line3;
    bool on;
    int64_t stored;
  };
  // The name matches in either case, and the number comes from behind the first equals sign of the
  // line, so the second row gives 3 and not 12. Zero is stored but leaves the mode off, and 99
  // exceeds the atom count and is not stored.
  const Case cases[] = {{"natoms_first_structure = 12", true, 12},
                        {"x=3 NATOMS_FIRST_STRUCTURE = 12", true, 3},
                        {"natoms_first_structure = 0", false, 0},
                        {"natoms_first_structure = 99", false, -7}};
  for (const Case& c : cases) {
    Deck d;
    // A value no deck here supplies, so finding it afterwards proves that nothing was stored.
    d.g.natoms_first_structure = -7;
    d.g.Qribbon_mode = true;
    const DeckReadResult r = Collect_Cartesian(d.g, deck_of({"PM7", "t", c.line3}) + atoms);
    ASSERT_TRUE(r.ok) << c.line3;
    EXPECT_EQ(r.compare_mode_on, c.on) << c.line3;
    EXPECT_EQ(d.g.Qcompare_structures, c.on) << c.line3;
    // Comparing structures and ribbon mode exclude each other: switching the first on ends the
    // second, and otherwise ribbon mode stays as it was.
    EXPECT_EQ(d.g.Qribbon_mode, !c.on) << c.line3;
    EXPECT_EQ(d.g.natoms_first_structure, c.stored) << c.line3;
  }
}

TEST(DeckCartesianRead, ANulByteInASymbolRefusesTheLine) {
  Deck d;
  // The explicit length is needed because a string built from the bare literal would end at the
  // NUL byte, right after the C.
  const std::string deck = deck_of({"PM7 XYZ", "t", "", " O 0 1 0 1 0 1",
                                    std::string(" C\0l 0.5 1 0.0 1 0.0 1", 23)});
  const DeckReadResult r = Collect_Cartesian(d.g, deck);
  EXPECT_EQ(r.refusal, DeckRefusal::bad_line) << r.message;
  EXPECT_EQ(r.line, 5);
}

// The readers split a line into its fields without the cleaned copy: the same fields, runs of
// blanks of every length (33 keeps a second blank, so an empty field), tabs and line ends at
// the ends, tabs and NUL bytes inside.
TEST(DeckLineFields, SameAsCleaningThenSplitting) {
  auto expect_same = [](const std::string& line) {
    // The vector starts with an old entry to prove that line_fields replaces the contents and does
    // not append to them.
    std::vector<std::string_view> fields{"stale"};
    deck::line_fields(line, fields);
    // The copy needs a name of its own: the fields are views into it, and a temporary would be
    // gone before the comparison.
    const std::string cleaned = deck::clean_line(line);
    const std::vector<std::string_view> want = deck::split_fields(cleaned);
    // A failed ASSERT leaves just this lambda, so the remaining lines are still tried. The views
    // are copied to strings so that a mismatch prints readably.
    ASSERT_EQ(std::vector<std::string>(fields.begin(), fields.end()),
              std::vector<std::string>(want.begin(), want.end()))
        << "line '" << line << "'";
  };
  // The lengths sit on and just past multiples of 32, where the number of blanks left by the
  // cleaning can change.
  const std::string runs[] = {std::string(32, ' '), std::string(33, ' '), std::string(64, ' '),
                              std::string(65, ' '), std::string(97, ' ')};
  for (const std::string& line :
       {std::string(), std::string("   "), std::string("\t \r\n"), std::string("C"),
        std::string(" C  1.5 1  -0.25 1 0 1\r"), std::string("\tC\t1 2\t"),
        std::string("a\tb  c"), std::string("x\0y z", 5)})
    expect_same(line);
  for (const std::string& run : runs) expect_same("C" + run + "1.0" + run + "2");
  // The fixed seed gives the same lines on every run, so a failure can be repeated.
  std::mt19937 gen(3);
  // The blank is listed three times to make it more frequent, which gives lines with many fields.
  const char pieces[] = {' ', ' ', ' ', '\t', 'C', '1', '.', '-', '\0', '\r'};
  for (int n = 0; n < 3000; ++n) {
    std::string line;
    for (size_t k = gen() % 90; k > 0; --k) {
      const char c = pieces[gen() % sizeof pieces];
      // About one blank in eight is replaced by a run of 0 to 79 blanks, so the random lines also
      // reach the lengths at which empty fields appear.
      line.append(c == ' ' && gen() % 8 == 0 ? gen() % 80 : 1, c);
    }
    expect_same(line);
  }
}

}  // namespace
}  // namespace vextal::core
