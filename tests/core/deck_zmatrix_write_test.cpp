// The Z-matrix deck writer: field widths and masks, the forms of the tail, the flags of the
// first three atoms, and the trailer after the closing lines.

#include "core/deck_zmatrix_write.h"

#include <gtest/gtest.h>

#include "core/deck_zmatrix_read.h"

#include "deck_support.h"

namespace vextal::core {
namespace {

using test::Deck;
using test::lines_of;

struct ZAtom {
  const char* symbol;
  double r, a, t;
  int64_t fr, fa, ft;
  int64_t n3, n2, n1;
};

// Methanol's C-O-H-H start, as the deck format's own example.
Deck example() {
  Deck d;
  const ZAtom atoms[] = {{"C", 0, 0, 0, 1, 1, 1, 0, 0, 0},
                         {"O", 1.43, 0, 0, 1, 1, 1, 1, 0, 0},
                         {"H", 0.97, 108.5, 0, 1, 1, 1, 2, 1, 0},
                         {"H", 1.09, 109.4712206, 180, 1, 1, -1, 1, 2, 3}};
  for (const ZAtom& a : atoms) {
    const int64_t i = d.add({a.symbol, 0, 0, 0});
    d.g.r43[i] = a.r;
    d.g.a432[i] = a.a;
    d.g.t4321[i] = a.t;
    d.g.oppr43[i] = a.fr;
    d.g.oppa432[i] = a.fa;
    d.g.oppt4321[i] = a.ft;
    d.g.n3[i] = a.n3;
    d.g.n2[i] = a.n2;
    d.g.n1[i] = a.n1;
  }
  return d;
}

TEST(DeckZmatrixWrite, GoldenLinesAndUnusedFlagsCleared) {
  Deck d = example();
  const auto lines = lines_of(Internal_To_Text(d.g));
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[3],
            " C       .0000000  0      0.0000000  0      0.0000000  0    0    0    0     C1");
  EXPECT_EQ(lines[4],
            " O      1.4300000  1      0.0000000  0      0.0000000  0    1    0    0     O2");
  EXPECT_EQ(lines[5],
            " H       .9700000  1    108.5000000  1      0.0000000  0    2    1    0     H3");
  EXPECT_EQ(lines[6],
            " H      1.0900000  1    109.4712206  1    180.0000000 -1    1    2    3     H4");
  EXPECT_EQ(lines[7], "  ");
  EXPECT_EQ(lines[8], " ");
  // The flags the first three atoms have no use for stay 0 in the molecule.
  EXPECT_EQ(d.g.oppr43[1] + d.g.oppa432[1] + d.g.oppt4321[1], 0);
  EXPECT_EQ(d.g.oppa432[2] + d.g.oppt4321[2], 0);
  EXPECT_EQ(d.g.oppt4321[3], 0);
  EXPECT_EQ(d.g.oppr43[2], 1);
  EXPECT_EQ(d.g.oppa432[3], 1);
}

TEST(DeckZmatrixWrite, TailForms) {
  struct Case {
    const char* name;
    bool charges, residues, mopac2005;
    const char* line4;
  };
  const Case cases[] = {
      {"charges", true, false, false,
       " H      1.0900000  1    109.4712206  1    180.0000000 -1    1    2    3     +0.2000   H4"},
      {"residues", false, true, false,
       " H      1.0900000  1    109.4712206  1    180.0000000 -1    1    2    3     H4     MET1"},
      {"newer form ends after the references", true, true, true,
       " H      1.0900000  1    109.4712206  1    180.0000000 -1    1    2    3"},
  };
  for (const Case& c : cases) {
    Deck d = example();
    d.g.Qcharges = c.charges;
    d.g.Qlistresidue = c.residues;
    d.g.Qmopac2005 = c.mopac2005;
    d.g.atomcharge[4] = 0.2;
    d.g.residuename[4] = "MET1";
    EXPECT_EQ(lines_of(Internal_To_Text(d.g))[6], c.line4) << c.name;
  }
}

TEST(DeckZmatrixWrite, WideValuesAndReferences) {
  Deck d = example();
  d.g.atom[4] = "Xyz";
  d.g.r43[4] = -12345.5;
  d.g.n3[4] = 1234;
  d.g.n2[4] = 7;
  d.g.oppr43[4] = 10;
  EXPECT_EQ(zmatrix_atom_line(d.g, 4),
            "Xyz  -12345.5000000  10    109.4712206  1    180.0000000 -1 1234    7    3     Xyz4");
}

TEST(DeckZmatrixWrite, FrameTrailerAndTitle) {
  Deck d;
  d.g.rtrn = "\r";
  d.g.trailer = " 3 1 4\r  3 2 4\r ";
  EXPECT_EQ(Internal_To_Text(d.g), "PM7 XYZ\rtitle\r \r  \r  3 1 4\r  3 2 4\r \r");
  d.g.trailer.clear();
  d.g.secondline = "x";
  d.g.Qmopac2005 = true;
  d.g.charge = 3;  // the Z-matrix writer adds no CHARGE keyword
  EXPECT_EQ(Internal_To_Text(d.g), "PM7 XYZ\r[No Title]\r \r  \r \r");
  EXPECT_EQ(d.g.secondline, "[No Title]");
}

TEST(DeckZmatrixWrite, LoneAtomWithTrailerReadsBackAsWritten) {
  // The reader ends the atoms at the first short line from line 6 on: after one atom the
  // trailer must not land on line 6.
  Deck d{{"C", 0, 0, 0}};
  d.g.trailer = " 3 1 4 5 6 7 8 9\n ";  // a symmetry line naming many atoms
  const std::string text = Internal_To_Text(d.g);
  Deck back = example();
  const DeckReadResult r = Collect_Internals(back.g, text);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(back.g.natoms, 1);
  EXPECT_EQ(back.g.trailer, d.g.trailer);
  EXPECT_EQ(Internal_To_Text(back.g), text);
}

TEST(DeckZmatrixWrite, WritesEveryAtomTheMoleculeHolds) {
  Deck d;
  for (int64_t i = 1; i <= kMaxAtoms; ++i) d.add({"C", 0, 0, 0});
  const auto lines = lines_of(Internal_To_Text(d.g));
  ASSERT_EQ(lines.size(), static_cast<size_t>(kMaxAtoms + 5));
  EXPECT_TRUE(lines[kMaxAtoms + 2].ends_with("C8000"));
}

}  // namespace
}  // namespace vextal::core
