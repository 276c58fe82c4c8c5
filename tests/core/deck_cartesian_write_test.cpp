// The Cartesian deck writer: atom-line columns, the deck frame, the title placeholder and the
// net charge it writes into the keyword line and the job panel.

#include "core/deck_cartesian_write.h"

#include <gtest/gtest.h>

#include <functional>

#include "deck_support.h"

namespace vextal::core {
namespace {

using test::Deck;
using test::deck_of;
using test::lines_of;

// One edit to a one-atom molecule and the complete line it must give. Comparing whole lines pins
// every column position as well as the values.
struct LineCase {
  const char* name;
  std::function<void(Globals&)> setup;
  const char* expected;
};

TEST(DeckCartesianWrite, GoldenColumns) {
  const LineCase cases[] = {
      {"plain", [](Globals&) {},
       " C       1.50000000  1      -0.25000000  1       0.00000000  1     C1"},
      {"two-letter symbol", [](Globals& g) { g.atom[1] = "Cl"; },
       "Cl       1.50000000  1      -0.25000000  1       0.00000000  1     Cl1"},
      {"charge column",
       [](Globals& g) {
         // The charge goes in front of the label, with its sign and four decimals, and the label
         // moves to the right.
         g.Qcharges = true;
         g.atomcharge[1] = 0.25;
       },
       " C       1.50000000  1      -0.25000000  1       0.00000000  1     +0.2500   C1"},
      {"valence wins over residue",
       [](Globals& g) {
         // There is room for one column behind the label. With both switches on the valence code
         // takes it and the residue name is dropped.
         g.Qshow_valence = g.Qlistresidue = true;
         g.atom_valence[1] = "4T";
         g.residuename[1] = "ALA12";
       },
       " C       1.50000000  1      -0.25000000  1       0.00000000  1     C1     4T"},
      {"residue column",
       [](Globals& g) {
         g.Qlistresidue = true;
         g.residuename[1] = "ALA12";
       },
       " C       1.50000000  1      -0.25000000  1       0.00000000  1     C1     ALA12"},
      {"newer MOPAC form ends at the z flag",
       [](Globals& g) {
         // With this form on, the other switches have no effect and even the label is left out.
         g.Qmopac2005 = g.Qcharges = g.Qshow_valence = true;
         g.atom_valence[1] = "4T";
       },
       " C       1.50000000  1      -0.25000000  1       0.00000000  1"},
      {"negative and zero flags",
       [](Globals& g) {
         // Flags are written as they are, without padding, so -1 makes the line one character
         // longer.
         g.oppx[1] = -1;
         g.oppz[1] = 0;
       },
       " C       1.50000000  -1      -0.25000000  1       0.00000000  0     C1"},
      {"five-digit negative y widens its field",
       [](Globals& g) {
         // The number -12345.50000000 has 15 characters. It fits the 17 of the x field, while the
         // y field grows from 17 to 18 to keep its three leading blanks.
         g.x[1] = -12345.5;
         g.y[1] = -12345.5;
       },
       " C  -12345.50000000  1   -12345.50000000  1       0.00000000  1     C1"},
  };
  for (const LineCase& c : cases) {
    // A new molecule for each case, so the switches of one setup cannot reach the next.
    Deck d{{"C", 1.5, -0.25, 0}};
    c.setup(d.g);
    EXPECT_EQ(cartesian_atom_line(d.g, 1), c.expected) << c.name;
  }
}

TEST(DeckCartesianWrite, FrameAndLineEnds) {
  Deck d;
  d.g.rtrn = "\r";
  CartesianDeck out = XYZ_To_Text(d.g);
  // Without atoms the frame is all that remains: keywords, title, third line, then a line of two
  // blanks and a line of one blank, each closed by the molecule's own line end.
  EXPECT_EQ(out.text, "PM7 XYZ\rtitle\r \r  \r \r");
  EXPECT_EQ(out.net_charge, 0);
  EXPECT_TRUE(out.charge_field.empty());

  // A charged molecule without atoms still gets its CHARGE keyword; the stored line does not.
  d.g.charge = 2;
  out = XYZ_To_Text(d.g);
  EXPECT_EQ(out.text, "PM7 XYZ CHARGE=2\rtitle\r \r  \r \r");
  EXPECT_EQ(out.charge_field, "2");
  // The keyword goes into the written text alone. Storing it would change the user's keyword line
  // with every write.
  EXPECT_EQ(d.g.firstline, "PM7 XYZ");

  Deck two{{"O", 0, 0, 0}, {"H", 0.96, 0, 0}};
  const auto lines = lines_of(XYZ_To_Text(two.g).text);
  // Three header lines, two atoms and the two closing lines.
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[3].substr(0, 2), " O");
  EXPECT_TRUE(lines[4].ends_with("     H2"));
  EXPECT_EQ(lines[5], "  ");
  EXPECT_EQ(lines[6], " ");
}

TEST(DeckCartesianWrite, TitlePlaceholderOnlyInTheNewerForm) {
  struct Case {
    const char* title;
    bool mopac2005;
    const char* expected;
  };
  // Surrounding blanks do not count, and a title needs at least two characters after that: " x "
  // comes down to one and is replaced, "ab" is kept.
  const Case cases[] = {{"", true, "[No Title]"},
                        {"   ", true, "[No Title]"},
                        {" x ", true, "[No Title]"},
                        {"ab", true, "ab"},
                        {"", false, ""}};
  for (const Case& c : cases) {
    Deck d{{"C", 0, 0, 0}};
    d.g.secondline = c.title;
    d.g.Qmopac2005 = c.mopac2005;
    const auto lines = lines_of(XYZ_To_Text(d.g).text);
    EXPECT_EQ(lines[1], c.expected) << '"' << c.title << '"';
    // The placeholder is also stored in the molecule, so here writing the deck changes its title,
    // unlike the keyword line.
    EXPECT_EQ(d.g.secondline, c.expected);
  }
}

TEST(DeckCartesianWrite, NetChargeRoundedAndWrittenOnce) {
  struct Case {
    const char* name;
    const char* keywords;
    int64_t charge;
    double q1, q2;  // partial charges (the column is on when either is not 0)
    bool mopac2005;
    const char* line1;
    int64_t charge_after;
    const char* field;
    int row;
  };
  // The partial charges are summed and rounded to the nearest whole number, and this is used when
  // no charge is set: -0.6 and -0.6 give -1.2 and so -1. A set charge of 2 beats a sum of -1. With
  // the VERIVU keyword, in either case of letters, the charge goes to a popup row and the text
  // field stays empty; a charge the popup lacks gives row -1.
  const Case cases[] = {
      {"no charges, neutral", "PM3", 0, 0, 0, false, "PM3", 0, "", -1},
      {"sum 0.9996 rounds to a cation", "PM3", 0, 0.5, 0.4996, false, "PM3 CHARGE=1", 1, "1", -1},
      {"sum -1.0001", "PM3 XYZ", 0, -0.5, -0.5001, false, "PM3 XYZ CHARGE=-1", -1, "-1", -1},
      {"sum -1.2", "PM3", 0, -0.6, -0.6, false, "PM3 CHARGE=-1", -1, "-1", -1},
      {"sum 0.4 is neutral", "PM3", 0, 0.2, 0.2, false, "PM3", 0, "", -1},
      {"MNDO-CI selects the popup row", "VERIVU", 0, -0.5, -0.5, false, "VERIVU CHARGE=-1", -1, "",
       3},
      {"MNDO-CI charge beyond the popup", "verivu", 5, 0, 0, false, "verivu CHARGE=5", 5, "", -1},
      {"existing entry rewritten", "PM3 charge=2 XYZ", 0, 0.5, 0.5, false, "PM3 charge=1 XYZ", 1,
       "1", -1},
      {"CHARGES is no charge entry", "PM7 CHARGES", 0, 0.5, 0.5, false, "PM7 CHARGES CHARGE=1", 1,
       "1", -1},
      {"a set charge wins over the sum", "PM3", 2, -0.5, -0.5, false, "PM3 CHARGE=2", 2, "2", -1},
      {"newer form does not add the column up", "PM3", 0, 0.5, 0.5, true, "PM3", 0, "", -1},
  };
  for (const Case& c : cases) {
    Deck d{{"C", 0, 0, 0}, {"O", 1.2, 0, 0}};
    d.g.firstline = c.keywords;
    d.g.charge = c.charge;
    // The switch has to be on for the writer to add up the charges, so the neutral cases also
    // cover it being off.
    d.g.Qcharges = c.q1 != 0 || c.q2 != 0;
    d.g.atomcharge[1] = c.q1;
    d.g.atomcharge[2] = c.q2;
    d.g.Qmopac2005 = c.mopac2005;
    const CartesianDeck out = XYZ_To_Text(d.g);
    EXPECT_EQ(lines_of(out.text)[0], c.line1) << c.name;
    EXPECT_EQ(d.g.firstline, c.keywords) << c.name;
    // In contrast to the keyword line, the molecule's charge is updated by the write.
    EXPECT_EQ(d.g.charge, c.charge_after) << c.name;
    EXPECT_EQ(out.charge_field, c.field) << c.name;
    EXPECT_EQ(out.charge_popup_row, c.row) << c.name;
  }
}

TEST(DeckCartesianWrite, KeywordChargeForms) {
  // The old number is replaced together with its sign, and the blanks around the equals sign stay.
  // An entry without a number gets one, commas separate entries just as blanks do, and NOCHARGE is
  // another word, so a new entry is appended to it.
  EXPECT_EQ(keyword_line_with_charge("AM1 CHARGE = +2 XYZ", -1), "AM1 CHARGE = -1 XYZ");
  EXPECT_EQ(keyword_line_with_charge("AM1 CHARGE=", 3), "AM1 CHARGE=3");
  EXPECT_EQ(keyword_line_with_charge("AM1,Charge=1,XYZ", 2), "AM1,Charge=2,XYZ");
  EXPECT_EQ(keyword_line_with_charge("NOCHARGE=1", 2), "NOCHARGE=1 CHARGE=2");
  EXPECT_EQ(keyword_line_with_charge("", -2), " CHARGE=-2");
}

TEST(DeckCartesianWrite, XyPlaneMarkAndGaussianHandOver) {
  struct Case {
    double z;
    bool cleared;
  };
  // The mark is cleared once an atom lies far enough off the plane on either side. The limit lies
  // between 0.1 and 0.2.
  for (const Case c : {Case{0.2, true}, Case{-0.2, true}, Case{0.1, false}}) {
    Deck d{{"C", 0, 0, 0}, {"H", 1, 0, c.z}};
    EXPECT_EQ(XYZ_To_Text(d.g).clear_assume_xy_plane, c.cleared) << c.z;
  }

  // In Gaussian mode the Gaussian writer's text comes back untouched, after the charge update.
  Deck d{{"C", 0, 0, 0.2}};
  d.g.Qcharges = true;
  d.g.atomcharge[1] = 1;
  d.g.Qmopac2005 = true;
  // An empty title in the newer form would normally become the placeholder. Finding it still empty
  // at the end shows that the Gaussian path returns before the title is handled.
  d.g.secondline = "";
  // Both callbacks add to this list, which records their order as well as the fact that they ran.
  std::vector<std::string> calls;
  CartesianWriteOptions opt;
  // Charge and multiplicity must be assigned first, since the Gaussian writer may use them.
  opt.assign_charge_and_multiplicity = [&](Globals&) { calls.push_back("charge"); };
  opt.gaussian_mode = true;
  opt.gaussian_writer = [&](Globals&) {
    calls.push_back("gaussian");
    return std::string("#P AM1\n");
  };
  const CartesianDeck out = XYZ_To_Text(d.g, opt);
  EXPECT_EQ(out.text, "#P AM1\n");
  EXPECT_TRUE(out.gaussian);
  // The plane is judged before the hand-over, so z = 0.2 clears the mark in this mode too.
  EXPECT_TRUE(out.clear_assume_xy_plane);
  EXPECT_EQ(calls, (std::vector<std::string>{"charge", "gaussian"}));
  EXPECT_EQ(d.g.charge, 0);
  EXPECT_EQ(d.g.secondline, "");
}

TEST(DeckCartesianWrite, WritesEveryAtomTheMoleculeHolds) {
  Deck d;
  // Filled exactly to the limit, which catches an off-by-one at the last atom.
  for (int64_t i = 1; i <= kMaxAtoms; ++i) d.add({"C", static_cast<double>(i), 0, 0});
  const auto lines = lines_of(XYZ_To_Text(d.g).text);
  ASSERT_EQ(lines.size(), static_cast<size_t>(kMaxAtoms + 5));
  // The list of lines counts from 0 and starts with three header lines, so atom n is at n + 2. The
  // closing lines follow directly.
  EXPECT_TRUE(lines[kMaxAtoms + 2].ends_with("C8000"));
  EXPECT_EQ(lines[kMaxAtoms + 3], "  ");
}

}  // namespace
}  // namespace vextal::core
