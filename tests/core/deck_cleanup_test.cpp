// The deck cleanup: which reader takes a text, what it leaves in the molecule and the text
// area, the refusal messages, the line-end repair and the Gaussian branch.

#include "core/deck_cleanup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "core/deck_cartesian_read.h"
#include "core/deck_zmatrix_read.h"
#include "core/globals.h"
#include "deck_cleanup_support.h"
#include "support/test_data.h"

namespace vextal::core {
namespace {

using test::cleanup_input;
using test::Deck;
using test::deck_of;
using test::last_row;
using test::last_text;

TEST(DeckCleanup, RealDecksAreReadByTheirKind) {
  struct Case {
    const char* file;
    CleanupKind kind;
    int64_t natoms;
  };
  // The formaldehyde and hydrogen cyanide decks are among the Z-matrix ones, and the atom count
  // expected for each deck is the number of atoms the molecule holds after reading.
  const Case cases[] = {
      {"mopac/water_zmat.mop", CleanupKind::zmatrix, 3},
      {"mopac/benzene_zmat.mop", CleanupKind::zmatrix, 12},
      {"mopac/hcn_dummy_zmat.mop", CleanupKind::zmatrix, 4},
      {"mopac/mopac2012_formaldehyde-sym.mop", CleanupKind::zmatrix, 4},
      {"mopac/acetate_charge.mop", CleanupKind::cartesian, 7},
      {"mopac/mopac2016_dvb_gopt.mop", CleanupKind::cartesian, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Deck d;
    const std::string text = test::read_data(c.file);
    const DeckOutcome out = cleanup_input_file(d.g, d.w, cleanup_input(text));
    ASSERT_EQ(out.cleanup, c.kind);
    // The message is streamed only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(out.messages.empty()) << out.messages.front();
    EXPECT_EQ(d.g.natoms, c.natoms);
    EXPECT_TRUE(d.g.Qclean);
    EXPECT_TRUE(d.w.Qdata);
    EXPECT_TRUE(out.run_enabling_pass);
    EXPECT_TRUE(out.text_matches_molecule);
    const bool zmatrix = c.kind == CleanupKind::zmatrix;
    EXPECT_EQ(d.g.Qint, zmatrix);
    EXPECT_EQ(d.g.Qxyz, !zmatrix);
    // The text area shows the deck of its own kind; both saved texts describe the molecule.
    EXPECT_EQ(*out.text, zmatrix ? d.g.originalint : d.g.originalxyz);
    // Each saved text goes through the reader of its own kind into an empty deck, so nothing left
    // in d can hide a fault in the text.
    Deck zcheck, ccheck;
    EXPECT_TRUE(Collect_Internals(zcheck.g, d.g.originalint).ok);
    EXPECT_TRUE(Collect_Cartesian(ccheck.g, d.g.originalxyz).ok);
    EXPECT_EQ(zcheck.g.natoms, c.natoms);
    EXPECT_EQ(ccheck.g.natoms, c.natoms);
    // Positions are compared for the Cartesian text alone, as a Z-matrix deck holds lengths and
    // angles instead. The tolerance of 1e-6 allows for rounding when the numbers are written as
    // text.
    for (int64_t i = 1; i <= c.natoms; ++i) {
      EXPECT_NEAR(ccheck.g.x[i], d.g.x[i], 1e-6);
      EXPECT_NEAR(ccheck.g.y[i], d.g.y[i], 1e-6);
      EXPECT_NEAR(ccheck.g.z[i], d.g.z[i], 1e-6);
    }
  }
}

TEST(DeckCleanup, ZmatrixDeckGetsCartesianCoordinates) {
  Deck d;
  const std::string text = test::read_data("mopac/water_zmat.mop");
  cleanup_input_file(d.g, d.w, cleanup_input(text));
  // O at the origin, H on +x at 0.96, the second H at 104.5 degrees in the XY plane.
  EXPECT_NEAR(d.g.x[2], 0.96, 1e-9);
  // The angle is wider than 90 degrees, so x is negative: 0.96 * cos(104.5) is about -0.240, while
  // y is about 0.929.
  EXPECT_NEAR(d.g.x[3], 0.96 * std::cos(104.5 * std::numbers::pi / 180), 1e-9);
  EXPECT_NEAR(d.g.y[3], 0.96 * std::sin(104.5 * std::numbers::pi / 180), 1e-9);
  EXPECT_NEAR(d.g.z[3], 0, 1e-12);
}

TEST(DeckCleanup, RefusedDecksSayWhyAndKeepTheMolecule) {
  // Both readers take this one: three Z-matrix atoms in the short first-line forms (the blank
  // line 5 is passed over), and two Cartesian atoms, the blank line ending the atom block.
  const std::string both = deck_of({"PM7", "t", " ", " O 0 0 0 0 0 0", "", " H 0.96 1 0 0 0 0 1 0",
                                    " H 0.96 1 104.5 1 0 0 1 2 0"});
  const std::string junk = "just\nsome words\nno atoms\n";
  const std::string archive = test::read_data("mopac/benzene_cart.arc");
  // The last atom names atom 9 as a reference although the deck has four atoms. The line has all
  // its fields, so the refusal rests on the reference alone.
  const std::string bad_reference =
      deck_of({"PM7", "t", " ", " O 0 0 0 0 0 0 0 0 0", " H 0.96 1 0 0 0 0 1 0 0",
               " H 0.96 1 104.5 1 0 0 1 2 0", " H 0.96 1 104.5 1 120 1 9 2 1"});
  struct Case {
    const char* name;
    const std::string* text;
    bool creation_mode;
    std::vector<std::string> starts;  // each message begins so, in order
  };
  // The counts are pieces, not line ends: three line feeds split the text into 4, and with no
  // carriage return it is 1 piece.
  const std::string junk_counts = std::string(kBothFalsePrefix) + "4, n13=1";
  // Creation mode drops the closing kCannotParse message but keeps the counts. For an archive, the
  // hint kMaybeArchive takes the place of kCannotParse.
  const Case cases[] = {
      {"both take it", &both, false, {std::string(kBothTrue)}},
      {"neither", &junk, false, {junk_counts, std::string(kCannotParse)}},
      {"neither, creation mode", &junk, true, {junk_counts}},
      {"archive", &archive, false, {std::string(kBothFalsePrefix), std::string(kMaybeArchive)}},
      {"bad reference",
       &bad_reference,
       false,
       {"Line 7 (atom 4)", std::string(kBothFalsePrefix), std::string(kCannotParse)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The earlier molecule starts with Qxyz and Qclean set, so the check below that they are off
    // shows that the refusal cleared them. Atom 2 is selected for the opposite purpose: its mark
    // has to survive.
    Deck d = test::earlier_molecule();
    d.w.Qdata = true;
    d.w.Qcreation_mode = c.creation_mode;
    d.g.selected[2] = true;
    const DeckOutcome out = cleanup_input_file(d.g, d.w, cleanup_input(*c.text));
    EXPECT_EQ(out.cleanup, CleanupKind::refused);
    // This stops the test when the counts differ, since the loop below indexes messages by the
    // expected list.
    ASSERT_EQ(out.messages.size(), c.starts.size());
    for (size_t k = 0; k < c.starts.size(); ++k)
      EXPECT_EQ(out.messages[k].rfind(c.starts[k], 0), 0u) << out.messages[k];
    // The text stays for the user to mend; nothing of the molecule or the panel changes.
    EXPECT_EQ(*out.text, *c.text);
    EXPECT_FALSE(out.text_matches_molecule);
    EXPECT_TRUE(out.panel.empty());
    // The atoms stay but the state flags do not: after a refusal the text area no longer shows the
    // molecule in memory, so it does not count as a clean deck of either kind.
    EXPECT_FALSE(d.g.Qclean || d.g.Qxyz || d.g.Qint);
    EXPECT_TRUE(d.w.Qdata);
    EXPECT_EQ(d.g.natoms, 4);
    EXPECT_EQ(d.g.atom[3], "O");
    EXPECT_DOUBLE_EQ(d.g.x[3], 1.9);
    EXPECT_TRUE(d.g.selected[2]);
  }
}

// The deck with line `line` (from 1) replaced.
std::string with_line(const std::string& deck, size_t line, const std::string& text) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t at; (at = deck.find('\n', from)) != std::string::npos; from = at + 1)
    lines.push_back(deck.substr(from, at - from));
  // The piece after the last line feed is kept even when empty, so a deck that ends in a line feed
  // still does so after joining.
  lines.push_back(deck.substr(from));
  // Lines count from 1 and the vector from 0. at() throws for a line the deck does not have, so a
  // wrong number in a case cannot pass unnoticed.
  lines.at(line - 1) = text;
  std::string joined;
  for (size_t k = 0; k < lines.size(); ++k) joined += (k ? "\n" : "") + lines[k];
  return joined;
}

TEST(DeckCleanup, OneBadAtomLineRefusesTheWholeDeck) {
  const std::string benzene = test::read_data("mopac/benzene_cart.mop");
  const std::string water = test::read_data("mopac/water_zmat.mop");
  struct Case {
    const char* name;
    std::string text;
    const char* first;  // the first message begins so
    const char* says;   // and holds this
  };
  // Field numbers count the element symbol as field 1, so x, y and z are fields 2, 4 and 6, each
  // followed by its flag. The stray blank turns one number into two, which makes 8 fields out of
  // 7.
  const Case cases[] = {
      {"stray blank in a number",
       with_line(benzene, 7, " C    -1.39 70  1    0.0000  1    0.0000  1"),
       "line 7: 'C -1.39 70 1 0.0000 1 0.0000 1' is not an atom line",
       "8 fields where a Cartesian line has 7"},
      {"letters for a coordinate", with_line(benzene, 5, " C     T1  1    1.2098  1    0.0000  1"),
       "line 5: ", "field 2 'T1' is not a number"},
      {"NaN", with_line(benzene, 6, " C    -0.6985  1    NaN  1    0.0000  1"),
       "line 6: ", "field 4 'NaN' is not a number"},
      {"infinity", with_line(benzene, 8, " C    -0.6985  1   -1.2098  1    inf  1"),
       "line 8: ", "field 6 'inf' is not a number"},
      {"decimal comma", with_line(benzene, 5, " C     0,6985  1    1.2098  1    0.0000  1"),
       "line 5: ", "'0,6985' is not a number (a comma is no decimal point)"},
      {"last line cut short", with_line(benzene, 15, " H     1.2405  1   -2.14"),
       "line 15: ", "4 fields where a Cartesian line has 7"},
      {"coordinate too large", with_line(benzene, 4, " C     1e308  1    0.0000  1    0.0000  1"),
       "line 4: ", "'1e308' is beyond 100000"},
      {"Z-matrix angle with a comma",
       with_line(water, 6, " H    0.960000  1  104,500000  1    0.000000  0    1  2  0"),
       "line 6: ", "field 4 '104,500000' is not a number"},
      {"Z-matrix line cut short", with_line(water, 6, " H    0.960000  1  104.500000  1"),
       "line 6: ", "5 fields where a Z-matrix line has 10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Deck d = test::earlier_molecule();
    d.w.Qdata = true;
    const DeckOutcome out = cleanup_input_file(d.g, d.w, cleanup_input(c.text));
    EXPECT_EQ(out.cleanup, CleanupKind::refused);
    // The message about the line comes first, then the counts, then one more. The order matters
    // because the user should meet the exact place of the error before the general refusal.
    ASSERT_EQ(out.messages.size(), 3u);
    EXPECT_EQ(out.messages[0].rfind(c.first, 0), 0u) << out.messages[0];
    EXPECT_NE(out.messages[0].find(c.says), std::string::npos) << out.messages[0];
    EXPECT_EQ(out.messages[1].rfind(kBothFalsePrefix, 0), 0u);
    EXPECT_EQ(*out.text, c.text);
    EXPECT_EQ(d.g.natoms, 4);
    EXPECT_DOUBLE_EQ(d.g.x[3], 1.9);
  }
}

TEST(DeckCleanup, JunkIsRefusedWithAMessage) {
  std::string bytes(4096, '\0');
  // A fixed seed gives the same bytes in each run, so a failure can be repeated. The unsigned
  // arithmetic wraps at 32 bits by definition, and the top byte is taken because the low bits of
  // such a generator repeat quickly.
  uint32_t seed = 12345;
  for (char& c : bytes) {
    seed = seed * 1664525u + 1013904223u;
    c = static_cast<char>(seed >> 24);
  }
  const std::string huge_number =
      test::deck_of({"PM7", "t", " ", " C 0 0 0 0 0 0 0 0 0", " C 1e999 1 0 0 0 0 1 0 0",
                     " C 1 1 90 1 0 0 1 2 0"});
  const std::string wide_line = "PM7\nt\n \n" + std::string(200000, 'x') + "\n";
  // The length is given because a string built from the bare literal would end at the first NUL.
  // 24 characters take in both NULs and stop just before the final line feed.
  const std::string nul_lines = std::string("PM7\0\nt\n \n C\0 0 1 0 1 0 1\n", 24);
  const std::string* texts[] = {&bytes, &huge_number, &wide_line, &nul_lines};
  for (const std::string* text : texts) {
    Deck d = test::earlier_molecule();
    const DeckOutcome out = cleanup_input_file(d.g, d.w, cleanup_input(*text));
    // These texts need not all be refused; the loop asks that each call returns, and that a
    // refusal comes with a message and leaves the four atoms alone.
    if (out.cleanup == CleanupKind::refused) {
      ASSERT_FALSE(out.messages.empty());
      EXPECT_EQ(d.g.natoms, 4);
    }
  }
  // The number beyond range is run again by itself because here refusal is required, and the first
  // message has to quote the number.
  Deck d;
  const DeckOutcome out = cleanup_input_file(d.g, d.w, cleanup_input(huge_number));
  EXPECT_EQ(out.cleanup, CleanupKind::refused);
  ASSERT_FALSE(out.messages.empty());
  EXPECT_NE(out.messages.front().find("'1e999' is beyond"), std::string::npos)
      << out.messages.front();
}

TEST(DeckCleanup, ArchiveHintIsClearedByTheNextCleanup) {
  Deck d;
  const std::string archive = test::read_data("mopac/benzene_cart.arc");
  cleanup_input_file(d.g, d.w, cleanup_input(archive));
  EXPECT_TRUE(d.g.Qmaybearc);
  // If the flag from the archive outlived its cleanup, this plain junk would get the archive hint
  // as its second message.
  const DeckOutcome out = cleanup_input_file(d.g, d.w, cleanup_input("a\nb\n"));
  ASSERT_EQ(out.messages.size(), 2u);
  EXPECT_EQ(out.messages[1], kCannotParse);
  EXPECT_FALSE(d.g.Qmaybearc);
}

TEST(DeckCleanup, LineEndRepairNeedsSixLinesOfEach) {
  const std::string atoms[] = {"PM7",
                               "t",
                               " ",
                               " O 0 0 0 0 0 0 0 0 0",
                               " H 0.96 1 0 0 0 0 1 0 0",
                               " H 0.96 1 104.5 1 0 0 1 2 0"};
  // Every line gets the ending, the last one too, so n lines give n line ends and n + 1 pieces.
  auto joined = [&](std::string_view eol, size_t n) {
    std::string s;
    for (size_t i = 0; i < n; ++i) (s += atoms[i]) += eol;
    return s;
  };
  struct Case {
    std::string text;
    bool repaired;
    int64_t n10, n13;
  };
  // Repair starts when both counts reach 6. Five CRLF endings give 6 and 6 and are repaired; four
  // give 5 and 5 and are not. Lone carriage returns give 1 and 7, so one count stays short. An
  // empty text counts 0 pieces, not 1.
  const Case cases[] = {
      {joined("\r\n", 6), true, 7, 7},  {joined("\r\n", 5), true, 6, 6},
      {joined("\r\n", 4), false, 5, 5}, {joined("\r", 6), false, 1, 7},
      {joined("\n", 6), false, 7, 1},   {"", false, 0, 0},
  };
  for (const Case& c : cases) {
    const LineEndRepair r = repair_line_ends(c.text);
    EXPECT_EQ(r.repaired, c.repaired) << c.text;
    EXPECT_EQ(r.n10, c.n10);
    EXPECT_EQ(r.n13, c.n13);
    // Carriage returns are gone exactly when the text was repaired or had none to begin with,
    // which is what a count of 0 or 1 means.
    EXPECT_EQ(r.text.find('\r') == std::string::npos, c.repaired || c.n13 <= 1);
  }

  // A text no reader takes stays in the text area exactly as it was, line ends included.
  Deck d;
  // Six CRLF endings count 7 and 7, enough for the repair. The readers may work on a repaired
  // copy, but the text handed back has to be the one that came in.
  const std::string refused = "x\r\ny\r\nz\r\nw\r\nv\r\nu\r\n";
  const DeckOutcome out = cleanup_input_file(d.g, d.w, cleanup_input(refused));
  EXPECT_EQ(out.cleanup, CleanupKind::refused);
  EXPECT_EQ(*out.text, refused);
  EXPECT_EQ(out.messages[0], std::string(kBothFalsePrefix) + "7, n13=7");
}

TEST(DeckCleanup, FreshLoadResetsTheSliderAndReparseLeavesIt) {
  const std::string text = test::read_data("mopac/acetate_charge.mop");
  Deck fresh;
  // Mode 0 is a fresh load: the slider, the atom fields and the keyword panel are all set from
  // scratch.
  const DeckOutcome a = cleanup_input_file(fresh.g, fresh.w, cleanup_input(text, 0));
  ASSERT_TRUE(a.slider.has_value());
  EXPECT_TRUE(a.slider->belay);
  EXPECT_EQ(a.slider->caption, "significant digits:");
  EXPECT_EQ(a.slider->box, "9");
  EXPECT_EQ(a.slider->maximum, 400);
  EXPECT_EQ(a.slider->value, 400);
  EXPECT_EQ(a.n_fields, (std::array<std::string, 3>{"1", "2", "3"}));
  EXPECT_EQ(last_row(a.panel, PanelControl::MethodMenu), 0);
  EXPECT_EQ(last_text(a.panel, PanelControl::EditField3), "-1");
  EXPECT_EQ(fresh.g.charge, -1);

  Deck again;
  // The deck says CHARGE=-1, so a charge still at 3 after mode 1 shows that a re-parse does not
  // load the keyword line again.
  again.g.charge = 3;
  const DeckOutcome b = cleanup_input_file(again.g, again.w, cleanup_input(text, 1));
  EXPECT_EQ(b.cleanup, CleanupKind::cartesian);
  EXPECT_FALSE(b.slider.has_value());
  EXPECT_FALSE(b.n_fields.has_value());
  EXPECT_TRUE(b.panel.empty());
  EXPECT_EQ(again.g.charge, 3);
}

// The previous molecule's valence codes stay with it: a new deck has the codes it writes, and
// a re-parse keeps those the window assigned.
TEST(DeckCleanup, FreshLoadForgetsThePreviousValenceCodes) {
  const std::string text = test::read_data("mopac/acetate_charge.mop");
  for (int64_t mode : {0, 1}) {
    SCOPED_TRACE(mode);
    Deck d;
    // The codes are planted on atoms the new deck also has, so they would be taken for its own if
    // the load did not clear them.
    for (int64_t i = 1; i <= 3; ++i) d.g.atom_valence[i] = "3P";
    ASSERT_TRUE(cleanup_input_file(d.g, d.w, cleanup_input(text, mode)).text_matches_molecule);
    for (int64_t i = 1; i <= 3; ++i) EXPECT_EQ(d.g.atom_valence[i], mode == 0 ? "" : "3P") << i;
  }
}

TEST(DeckCleanup, RevertRecordIsTakenOnceAfterALoad) {
  const std::string text = test::read_data("mopac/water_zmat.mop");
  for (int64_t mode : {0, 1}) {
    Deck d;
    // The flag asks for the next text to be kept as the one to revert to. The cleanup stores the
    // text and clears the flag.
    d.g.newtext = true;
    cleanup_input_file(d.g, d.w, cleanup_input(text, mode));
    EXPECT_EQ(d.g.originaltext, text);
    EXPECT_FALSE(d.g.newtext);
    EXPECT_EQ(d.w.savecoords, text);
    // With the flag now off, a further text must not replace the stored one, whichever mode is
    // used.
    cleanup_input_file(d.g, d.w, cleanup_input("other", mode));
    EXPECT_EQ(d.g.originaltext, text);
  }
}

TEST(DeckCleanup, MndoCiDeckLoadsItsLineAndPiAtoms) {
  Deck d;
  const std::string text = deck_of(
      {"verivu={ PM3,0.500,0.600,1,2,1.100,1.200,1.300},CI={05,04,0010,00020} CHARGE=+1 ZZZ "
       "PRECISE",
       "n={012,006},pi={3,4,5,6,7,8}", " ", " C 0.0 1 0.0 1 0.0 1", " C 1.4 1 0.0 1 0.0 1",
       " C 2.1 1 1.2 1 0.0 1", " C 1.4 1 2.4 1 0.0 1", " C 0.0 1 2.4 1 0.0 1",
       " C -0.7 1 1.2 1 0.0 1", " C 3.5 1 1.2 1 0.0 1", " C 4.2 1 2.4 1 0.0 1",
       " H -0.5 1 -0.9 1 0.0 1"});
  // Atom 9 is the hydrogen and is not in the title's list. Its old mark must be cleared, so the
  // marks are replaced and not added to.
  d.g.verivu_pi_atoms[9] = true;
  const DeckOutcome out = cleanup_input_file(d.g, d.w, cleanup_input(text));
  ASSERT_EQ(out.cleanup, CleanupKind::cartesian);
  EXPECT_EQ(last_row(out.panel, PanelControl::MethodMenu), 1);
  EXPECT_EQ(last_row(out.panel, PanelControl::HamiltonianMenu), 2);
  EXPECT_EQ(last_row(out.panel, PanelControl::OptionMenu2), 5);
  // The list pi={3,4,5,6,7,8} covers the range 3..8 without gaps, so the range test stands for it.
  for (int64_t i = 1; i <= 9; ++i) EXPECT_EQ(d.g.verivu_pi_atoms[i], i >= 3 && i <= 8) << i;
}

// A stand-in for the Gaussian reader: it takes texts whose first line starts with "#", reads
// the atoms of "C x y z" lines from line 6 on, and keeps the route and title.
ReaderVerdict fake_gaussian_reader(Globals& g, std::string_view text) {
  const std::vector<std::string> lines = test::lines_of(text);
  // Searching backwards from position 0 can match only at the start, so a "#" further along the
  // line does not count.
  if (lines.empty() || lines[0].rfind("#", 0) != 0) return {false, {}};
  g.Gaussian_job_line = lines[0];
  g.gaussian_comment = lines.size() > 2 ? lines[2] : "";
  g.natoms = 0;
  // Index 5 is the sixth line; the line before it holds charge and multiplicity, which this reader
  // passes over and sets to 0 and 1 itself.
  for (size_t k = 5; k < lines.size(); ++k) {
    // A line shorter than two characters ends the atoms. It also guards the substr(2) below, which
    // throws when the start lies beyond the end.
    if (lines[k].size() < 2) break;
    const int64_t i = ++g.natoms;
    g.atom[i] = lines[k].substr(0, 1);
    // stod stops after the first number, so only x is read and y and z stay as they were.
    g.x[i] = std::stod(lines[k].substr(2));
  }
  g.charge = 0;
  g.multiplicity = 1;
  return {true, {}};
}

TEST(DeckCleanup, GaussianBranch) {
  auto input = [](std::string_view text, int64_t method_row) {
    CleanupInput in = cleanup_input(text);
    in.gaussian_mode = true;
    in.method_row = method_row;
    in.window_title = "mol.gjf";
    in.gaussian.Collect_Gaussian_XYZ = fake_gaussian_reader;
    // The written text names the title and the atom count, so comparing it shows that both were in
    // place before the writer was called.
    in.gaussian.XYZ_To_Gaussian = [](Globals& g) {
      return "# written " + g.gaussian_comment + " " + std::to_string(g.natoms) + "\n";
    };
    return in;
  };

  // A MOPAC deck goes to the Gaussian reader all the same, and a refusal keeps the user's
  // text and the molecule.
  Deck d = test::earlier_molecule();
  // This old Cartesian text has to be gone once a Gaussian deck is taken, which the check for an
  // empty originalxyz relies on.
  d.g.originalxyz = "old deck";
  const std::string mopac = test::read_data("mopac/acetate_charge.mop");
  DeckOutcome out = cleanup_input_file(d.g, d.w, input(mopac, 0));
  EXPECT_EQ(out.cleanup, CleanupKind::refused);
  EXPECT_EQ(out.messages, std::vector<std::string>{std::string(kGaussianRefused)});
  EXPECT_EQ(*out.text, mopac);
  EXPECT_FALSE(out.text_matches_molecule);
  EXPECT_FALSE(d.g.Qclean);
  EXPECT_EQ(d.g.natoms, 4);

  // Taken: the panel switches to Gaussian, a missing title gets the window's, the deck is
  // written anew at once, charge and multiplicity go to the fields.
  const std::string gjf =
      deck_of({"#P B3LYP/6-31G(d) Opt Test", "", "", "", "0 1", "C 0.5", "O 1.7"});
  // The third line of the deck is empty, so the reader leaves an empty title and the cleanup fills
  // it from window_title before writing.
  out = cleanup_input_file(d.g, d.w, input(gjf, 0));
  EXPECT_EQ(out.cleanup, CleanupKind::gaussian);
  EXPECT_TRUE(d.g.Qclean);
  EXPECT_FALSE(d.g.Qxyz || d.g.Qint);
  EXPECT_EQ(d.g.natoms, 2);
  EXPECT_EQ(*out.text, "# written Gaussian calculation on mol.gjf 2\n");
  EXPECT_TRUE(out.redraw_text_now);
  EXPECT_TRUE(d.g.originalxyz.empty());
  EXPECT_EQ(last_row(out.panel, PanelControl::MethodMenu), 2);
  EXPECT_EQ(last_row(out.panel, PanelControl::HamiltonianMenu), 14);
  EXPECT_EQ(last_row(out.panel, PanelControl::SystemMenu), 6);
  EXPECT_EQ(last_row(out.panel, PanelControl::OptionMenu1), 1);
  EXPECT_EQ(last_text(out.panel, PanelControl::EditField3), "Test");
  EXPECT_EQ(last_text(out.panel, PanelControl::EditField1), "0");
  EXPECT_EQ(last_text(out.panel, PanelControl::EditField2), "1");

  // With the panel on Gaussian already only the fields are written.
  out = cleanup_input_file(d.g, d.w, input(gjf, 2));
  // last_row gives nullopt when no change touches the popup, so this tells "left alone" from "set
  // to row 2 again".
  EXPECT_FALSE(last_row(out.panel, PanelControl::MethodMenu).has_value());
  EXPECT_EQ(out.panel.size(), 3u);
}

}  // namespace
}  // namespace vextal::core
