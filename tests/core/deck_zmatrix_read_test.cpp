// The Z-matrix deck reader: the writer's decks read back with their trailer, real MOPAC decks
// and the short forms read, small molecules load, and bad references are refused by line.

#include "core/deck_zmatrix_read.h"

#include <gtest/gtest.h>

#include <string>

#include "core/deck_zmatrix_write.h"
#include "deck_support.h"
#include "support/test_data.h"

namespace vextal::core {
namespace {

using test::Deck;
using test::deck_of;

// One row of the table below: bond length, angle and dihedral, the dihedral's flag, then the atoms
// that the bond (n3), angle (n2) and dihedral (n1) refer to, 0 meaning none, and the charge.
struct ZAtom {
  const char* symbol;
  double r, a, t;
  int64_t ft;
  int64_t n3, n2, n1;
  double q;
};

// Ethanol's heavy atoms and three hydrogens; atom 1 uncharged, one scanned dihedral.
Deck six_atoms() {
  Deck d;
  const ZAtom atoms[] = {{"C", 0, 0, 0, 0, 0, 0, 0, 0},
                         {"C", 1.52, 0, 0, 0, 1, 0, 0, 0.1},
                         {"O", 1.43, 109.5, 0, 0, 2, 1, 0, -0.6},
                         {"H", 0.97, 108.5, 180, -1, 3, 2, 1, 0.4},
                         {"Cl", 1.79, 110.2, 60, 1, 1, 2, 3, -0.1},
                         {"H", 1.09, 109.4712206, -60.25, 1, 1, 2, 3, 0.05}};
  for (const ZAtom& a : atoms) {
    // The Cartesian coordinates stay 0, since the Z-matrix deck is written from the internal
    // values alone. add returns the new atom's number, which indexes the arrays from 1.
    const int64_t i = d.add({a.symbol, 0, 0, 0});
    d.g.r43[i] = a.r;
    d.g.a432[i] = a.a;
    d.g.t4321[i] = a.t;
    d.g.oppr43[i] = d.g.oppa432[i] = 1;
    // Only the dihedral flag differs between atoms. The -1 on atom 4 marks the scanned dihedral,
    // which the reader must report as ntscan 4.
    d.g.oppt4321[i] = a.ft;
    d.g.n3[i] = a.n3;
    d.g.n2[i] = a.n2;
    d.g.n1[i] = a.n1;
    d.g.atomcharge[i] = a.q;
    d.g.residuename[i] = "ETH" + std::to_string(i);
  }
  // The trailer is already in the spacing the reader gives back, down to the last lone space, so
  // the two can be compared exactly.
  d.g.trailer = " 3 1 4\n  5 2 6\n ";
  return d;
}

TEST(DeckZmatrixRead, WriterDecksReadBack) {
  struct Case {
    const char* name;
    bool charges, residues, mopac2005;
  };
  const Case cases[] = {{"plain", false, false, false},
                        {"charges", true, false, false},
                        {"residues", false, true, false},
                        {"charges and residues", true, true, false},
                        {"newer MOPAC form", true, true, true}};
  for (const Case& c : cases) {
    Deck src = six_atoms();
    src.g.Qcharges = c.charges;
    src.g.Qlistresidue = c.residues;
    src.g.Qmopac2005 = c.mopac2005;
    const std::string text = Internal_To_Text(src.g);

    Deck dst;
    const DeckReadResult r = Collect_Internals(dst.g, text);
    ASSERT_TRUE(r.ok) << c.name << ": " << r.message;
    ASSERT_EQ(dst.g.natoms, 6);
    // The newer MOPAC form leaves charges and residue names off the atom lines. Its case has both
    // switched on in src, yet the deck read back must have neither.
    const bool tail = !c.mopac2005;
    EXPECT_EQ(dst.g.Qcharges, c.charges && tail) << c.name;
    EXPECT_EQ(dst.g.Qlistresidue, c.residues && tail) << c.name;
    EXPECT_EQ(dst.g.trailer, src.g.trailer) << c.name;
    EXPECT_EQ(dst.g.ntscan, 4) << c.name;
    for (int64_t i = 1; i <= 6; ++i) {
      EXPECT_EQ(dst.g.atom[i], src.g.atom[i]) << c.name << " atom " << i;
      // The values in the table have at most seven decimals, so 1e-7 allows for no more than a
      // slip in the last of them.
      EXPECT_NEAR(dst.g.r43[i], src.g.r43[i], 1e-7);
      EXPECT_NEAR(dst.g.a432[i], src.g.a432[i], 1e-7);
      EXPECT_NEAR(dst.g.t4321[i], src.g.t4321[i], 1e-7);
      EXPECT_EQ(dst.g.oppr43[i], src.g.oppr43[i]);
      EXPECT_EQ(dst.g.oppa432[i], src.g.oppa432[i]);
      EXPECT_EQ(dst.g.oppt4321[i], src.g.oppt4321[i]);
      EXPECT_EQ(dst.g.n3[i], src.g.n3[i]);
      EXPECT_EQ(dst.g.n2[i], src.g.n2[i]);
      EXPECT_EQ(dst.g.n1[i], src.g.n1[i]);
      if (c.charges && tail) {
        EXPECT_NEAR(dst.g.atomcharge[i], src.g.atomcharge[i], 1e-4);
      }
      if (c.residues && tail) {
        EXPECT_EQ(dst.g.residuename[i], src.g.residuename[i]) << c.name << " atom " << i;
      }
    }
    // Written again in the same form, the deck is the same text.
    if (tail) {
      // Reading must lose nothing the writer shows. The newer form is left out, as its deck no
      // longer holds the charges and names that src has.
      EXPECT_EQ(Internal_To_Text(dst.g), text) << c.name;
    }
  }
}

TEST(DeckZmatrixRead, RealMopacDecks) {
  struct Case {
    const char* file;
    int64_t natoms;
    const char* rtrn;
    const char* last_symbol;
    int64_t n3, n2, n1;  // of the last atom
    bool charges;
    const char* trailer;
  };
  // The last deck differs from the others: its lines end in "\r\n", it has charges, and its
  // trailer keeps those same line ends between its rows.
  const Case cases[] = {
      {"mopac/water_zmat.mop", 3, "\n", "H", 1, 2, 0, false, ""},
      {"mopac/hcn_dummy_zmat.mop", 4, "\n", "H", 1, 3, 2, false, ""},
      {"mopac/ammonium_charge_zmat.mop", 5, "\n", "H", 1, 2, 3, false, ""},
      {"mopac/benzene_zmat.mop", 12, "\n", "H", 6, 1, 2, false, ""},
      {"mopac/formaldehyde_zmat.mop", 4, "\n", "H", 1, 2, 3, false, ""},
      {"mopac/mopac2012_formaldehyde-sym.mop", 4, "\r\n", "H", 2, 1, 3, true,
       " 3 1 4\r\n  3 2 4\r\n "},
  };
  for (const Case& c : cases) {
    Deck d;
    const DeckReadResult r = Collect_Internals(d.g, test::read_data(c.file));
    ASSERT_TRUE(r.ok) << c.file << ": " << r.message;
    EXPECT_EQ(d.g.natoms, c.natoms) << c.file;
    EXPECT_EQ(d.g.rtrn, c.rtrn) << c.file;
    EXPECT_EQ(d.g.atom[c.natoms], c.last_symbol) << c.file;
    EXPECT_EQ(d.g.n3[c.natoms], c.n3) << c.file;
    EXPECT_EQ(d.g.n2[c.natoms], c.n2) << c.file;
    EXPECT_EQ(d.g.n1[c.natoms], c.n1) << c.file;
    EXPECT_EQ(d.g.Qcharges, c.charges) << c.file;
    EXPECT_EQ(d.g.trailer, c.trailer) << c.file;
    EXPECT_FALSE(d.g.Qmaybearc) << c.file;
    EXPECT_EQ(d.g.secondline.find('\n'), std::string::npos) << c.file;
  }
  // The MOPAC2012 deck starts with a line of seven fields: atom 1 without references and with
  // its charge right after the dihedral flag.
  Deck d;
  ASSERT_TRUE(Collect_Internals(d.g, test::read_data("mopac/mopac2012_formaldehyde-sym.mop")).ok);
  EXPECT_EQ(d.g.atom[1], "O");
  EXPECT_DOUBLE_EQ(d.g.atomcharge[1], -0.4225);
  // The bond length must come through with all its digits, not rounded to the writer's seven
  // decimals.
  EXPECT_DOUBLE_EQ(d.g.r43[2], 1.21081526);
  EXPECT_EQ(d.g.oppr43[2], 1);
}

TEST(DeckZmatrixRead, OneAndTwoAtomDecksLoad) {
  Deck d;
  ASSERT_TRUE(Collect_Internals(d.g, deck_of({"PM7", "H2", "", " H 0 0 0 0 0 0 0 0 0",
                                              " H 0.74 1 0 0 0 0 1 0 0"}))
                  .ok);
  EXPECT_EQ(d.g.natoms, 2);
  EXPECT_EQ(d.g.n3[2], 1);
  // Read into the same molecule on purpose: the count must fall from 2 to 1, so nothing of the
  // larger deck still counts.
  ASSERT_TRUE(Collect_Internals(d.g, deck_of({"PM7", "Ar", "", " Ar 0 0 0 0 0 0 0 0 0"})).ok);
  EXPECT_EQ(d.g.natoms, 1);
}

TEST(DeckZmatrixRead, ShortFormsOfTheFirstLines) {
  Deck d;
  // The atom lines grow by one reference each: seven fields with none, eight with a bond atom,
  // nine with bond and angle atoms, then the full ten.
  const DeckReadResult r =
      Collect_Internals(d.g, deck_of({"AM1", "t", "", " O 0 0 0 0 0 0", " C 1.2 1 0 0 0 0 5",
                                      " H 1.1 1 120 1 0 0 2 1", " H 1.1 1 120 1 180 1 1 2 3"}));
  ASSERT_TRUE(r.ok) << r.message;
  ASSERT_EQ(d.g.natoms, 4);
  EXPECT_EQ(d.g.n3[1] + d.g.n2[1] + d.g.n1[1], 0);
  EXPECT_EQ(d.g.n3[2], 1);  // line 5's short form bonds to atom 1 whatever it says
  EXPECT_EQ(d.g.n3[3], 2);
  EXPECT_EQ(d.g.n2[3], 1);
  EXPECT_EQ(d.g.n1[3], 0);
  EXPECT_EQ(d.g.n1[4], 3);
}

TEST(DeckZmatrixRead, BadReferencesAreRefusedByLine) {
  struct Case {
    const char* name;
    const char* atom4_line;  // the line of atom 2 ("%2"), else of atom 4
    // True puts the faulty line in atom 2's place, false in atom 4's; the other atom then gets a
    // good line, so the deck has one fault only.
    bool second;
    int64_t line;
    const char* message;
  };
  // A reference may only name an earlier atom, so atom 4 may use 1 to 3. Its own number, a number
  // past the deck, a negative one and a fraction are each tried, one in each of the three
  // reference fields or more.
  const Case cases[] = {
      {"atom 2 with no bond atom", " H 1 1 0 0 0 0 0 0 0", true, 5,
       "Line 5 (atom 2) names bond atom 0, but it can only refer to atom 1."},
      {"a dihedral on itself", " H 1 1 109 1 180 1 1 2 4", false, 7,
       "Line 7 (atom 4) names dihedral atom 4, but it can only refer to atoms 1 to 3."},
      {"an atom beyond the deck", " H 1 1 109 1 180 1 9 2 3", false, 7,
       "Line 7 (atom 4) names bond atom 9, but it can only refer to atoms 1 to 3."},
      {"a negative atom", " H 1 1 109 1 180 1 1 -2 3", false, 7,
       "Line 7 (atom 4) names angle atom -2, but it can only refer to atoms 1 to 3."},
      {"not a whole number", " H 1 1 109 1 180 1 1 2.5 3", false, 7,
       "Line 7 (atom 4) has \"2.5\" where a reference atom number belongs."},
  };
  for (const Case& c : cases) {
    // A molecule is loaded beforehand so that a refusal can be seen to leave it alone. Its first
    // line is "PM7 XYZ" and the refused deck's is "PM7", so a header taken over too early would
    // show.
    Deck d{{"N", 1, 2, 3}};
    d.g.n3[1] = 0;
    const std::string text = deck_of(
        {"PM7", "t", "", " C 0 0 0 0 0 0 0 0 0", c.second ? c.atom4_line : " C 1.5 1 0 0 0 0 1 0 0",
         " O 1.4 1 109 1 0 0 2 1 0", c.second ? " H 1 1 109 1 180 1 1 2 3" : c.atom4_line});
    const DeckReadResult r = Collect_Internals(d.g, text);
    EXPECT_FALSE(r.ok) << c.name;
    EXPECT_EQ(r.refusal, DeckRefusal::bad_reference) << c.name;
    EXPECT_EQ(r.line, c.line) << c.name;
    EXPECT_EQ(r.message, c.message) << c.name;
    EXPECT_EQ(d.g.natoms, 1) << c.name;
    EXPECT_EQ(d.g.atom[1], "N") << c.name;
    EXPECT_EQ(d.g.firstline, "PM7 XYZ") << c.name;
  }

  // A Cartesian deck with charges and residues has ten fields too, but no references.
  Deck d;
  const DeckReadResult r =
      Collect_Internals(d.g, deck_of({"PM7", "t", "", " C 0.0 1 0.0 1 0.0 1 +0.1000 C1 ALA",
                                      " C 1.5 1 0.0 1 0.0 1 +1.0000 C2 ALA"}));
  EXPECT_EQ(r.refusal, DeckRefusal::bad_reference);
  EXPECT_EQ(r.line, 4);
}

// As the Cartesian reader does: a symbol holding a NUL byte would be cut short wherever it is
// shown, so the deck is refused at that line and the molecule stays as it was.
TEST(DeckZmatrixRead, NulByteInASymbolRefusesTheDeck) {
  Deck d{{"N", 1, 2, 3}};
  // The length 24 is given because the literal holds a NUL; without it the string would end after
  // " C\x01" and the test would lose the byte it is about. Change the number along with the
  // literal.
  const std::string text = deck_of({"PM7", "t", "", " O 0 0 0 0 0 0 0 0 0",
                                    std::string(" C\x01\0 1.2 1 0 0 0 0 1 0 0", 24)});
  const DeckReadResult r = Collect_Internals(d.g, text);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.refusal, DeckRefusal::bad_line);
  EXPECT_EQ(r.line, 5);
  EXPECT_EQ(d.g.natoms, 1);
  EXPECT_EQ(d.g.atom[1], "N");
}

TEST(DeckZmatrixRead, TrailerAndTheEndOfTheAtoms) {
  Deck d;
  // The blank line after the oxygen stands where atom 2 is expected, the next one after three
  // atoms are in.
  const DeckReadResult r = Collect_Internals(
      d.g, deck_of({"PM7", "t", "", " O 0 0 0 0 0 0 0 0 0", "", " H 0.96 1 0 0 0 0 1 0 0",
                    " H 0.96 1 104.5 1 0 0 1 2 0", "", "two fields", "  3   1    2",
                    " H 0.96 1 104.5 1 0 0 1 2 3"}));
  ASSERT_TRUE(r.ok);
  // A blank line 5 does not end the atoms; the blank line after atom 3 does.
  EXPECT_EQ(d.g.natoms, 3);
  // Rows of the trailer are set with single spaces, so "  3   1    2" becomes " 3 1 2". The blank
  // line and "two fields" leave no trace, and the last line is kept as trailer text although it
  // looks like an atom.
  EXPECT_EQ(d.g.trailer, " 3 1 2\n  H 0.96 1 104.5 1 0 0 1 2 3\n ");
  EXPECT_EQ(d.g.ntscan, 0);
}

TEST(DeckZmatrixRead, ScanAtomAndChargeTotal) {
  Deck d;
  // Atom 4's line has ten fields and no charge. With 0 in its slot beforehand, the total is 3 x
  // 0.3 = 0.9 whether or not the reader clears that slot.
  d.g.atomcharge[4] = 0;
  const DeckReadResult r = Collect_Internals(
      d.g, deck_of({"PM7", "t", "", " N 0 0 0 0 0 0 0 0 0 0.3", " H 1 1 0 0 0 0 1 0 0 0.3",
                    " H 1 1 109 1 0 0 1 2 0 0.3", " H 1 1 109 1 120 -1 1 2 3",
                    " H 1 1 109 1 -120 -1 1 2 3 0"}));
  ASSERT_TRUE(r.ok);
  // Atoms 4 and 5 both have the dihedral flag -1; the later one is reported.
  EXPECT_EQ(d.g.ntscan, 5);
  EXPECT_TRUE(d.g.Qcharges);
  EXPECT_TRUE(r.show_charge_total);
  EXPECT_EQ(r.charge_total, "+0.90000");

  // Total 5 is kept only once charges were kept before.
  const std::string five =
      deck_of({"PM7", "t", "", " N 0 0 0 0 0 0 0 0 0 2", " H 1 1 0 0 0 0 1 0 0 3"});
  Deck fresh;
  ASSERT_TRUE(Collect_Internals(fresh.g, five).ok);
  EXPECT_FALSE(fresh.g.Qcharges);
  // The same text is read into the same molecule again, so this flag alone turns the outcome
  // round.
  fresh.g.Qkeepcharges = true;
  ASSERT_TRUE(Collect_Internals(fresh.g, five).ok);
  EXPECT_TRUE(fresh.g.Qcharges);
}

TEST(DeckZmatrixRead, MarkersAndCapacity) {
  Deck d;
  // MOPAC's markers are noted and the reading goes on; words in a title are no marker.
  ASSERT_TRUE(Collect_Internals(
                  d.g, deck_of({"PM7", "summary of a calculation", "", " H 0 0 0 0 0 0 0 0 0"}))
                  .ok);
  EXPECT_FALSE(d.g.Qmaybearc);
  // The marker stands on the title line, as the harmless words did above, so it is the wording
  // that sets Qmaybearc. The deck still loads.
  ASSERT_TRUE(Collect_Internals(d.g, deck_of({"PM7", "          FINAL GEOMETRY OBTAINED", "",
                                              " H 0 0 0 0 0 0 0 0 0"}))
                  .ok);
  EXPECT_TRUE(d.g.Qmaybearc);

  std::string big = deck_of({"PM7", "big", "", " C 0 0 0 0 0 0 0 0 0", " C 1.5 1 0 0 0 0 1 0 0",
                             " C 1.5 1 109 1 0 0 2 1 0"});
  // The first three atoms are written apart because they have fewer earlier atoms to name. From
  // atom 4 on, 3 2 1 is valid, so the only fault is the one atom over kMaxAtoms.
  for (int i = 4; i <= kMaxAtoms + 1; ++i) big += " C 1.5 1 109 1 180 1 3 2 1\n";
  Deck e{{"N", 1, 2, 3}};
  const DeckReadResult r = Collect_Internals(e.g, big);
  EXPECT_EQ(r.refusal, DeckRefusal::too_many_atoms);
  EXPECT_EQ(r.atom_lines, kMaxAtoms + 1);
  EXPECT_EQ(e.g.natoms, 1);
  EXPECT_EQ(e.g.atom[1], "N");
  // Not even the second slot was filled, so the refusal came before any atom was stored in the
  // molecule.
  EXPECT_EQ(e.g.atom[2], "");
}

}  // namespace
}  // namespace vextal::core
