// The MNDO-CI keyword lines: both layouts character for character, the field edge cases, the
// job-panel source, and the round trip through the deck cleanup's column reader.

#include <gtest/gtest.h>

#include <string>

#include "base/text.h"
#include "core/deck_cleanup.h"
#include "core/deck_cleanup_support.h"
#include "core/globals.h"
#include "support/molecule.h"
#include "support/test_data.h"
#include "verivu/keyword_lines.h"

namespace vextal::verivu {
namespace {

using core::PanelControl;

// The options of the first worked example: PM3 benzene, nothing optional.
void worked_example(core::Globals& g) {
  // The options are read from g only while this flag is true. With it false, verivu_setcomlines
  // takes the Hamiltonian, both mobilities and the fourth and fifth numbers from its panel
  // argument instead.
  g.Q_in_verivu_window = true;
  g.Qverivu_new = false;
  g.verivu_hamiltonian = "PM3";
  g.verivu_pi_mobility = g.verivu_sigma_mobility = 1.4;
  g.verivu_repulsion_type = 2;
  g.verivu_solvent_option = 3;
  g.verivu_rijm = 2;
  g.verivu_ddmult = 1;
  g.verivu_eci = 0;
  // The four CI numbers agree with each other: 6 filled times 6 open orbitals give 36 singles, and
  // 36 * 37 / 2 gives 666 doubles. They are set by hand here, so a test can change one without the
  // others following.
  g.verivu_numfilled = g.verivu_numopen = 6;
  g.verivu_numsingles = 36;
  g.verivu_numdoubles = 666;
  g.verivu_charge = 0;
  g.Qxyz = g.Qnct = g.verivu_qhab = false;
  // The array is indexed from 1, and its two slots become the two three-digit counts of
  // n={000,000} on the second line.
  g.verivu_norb_atoms.redim(2);
  g.verivu_norb_atoms[1] = g.verivu_norb_atoms[2] = 0;
  g.verivu_pilist = "pi={1,2,3,4,5,6}";
}

// Returns a fresh Globals by value, so a test can change options freely without leaving anything
// behind for the next one.
core::Globals example() {
  core::Globals g;
  worked_example(g);
  return g;
}

TEST(VerivuLines, WorkedExamplesOfBothLayouts) {
  core::Globals g = example();
  verivu_setcomlines(g, {});
  EXPECT_EQ(g.verivu_firstline,
            "verivu={ PM3,1.400,1.400,2,3,2.000,1.000,0.000},CI={06,06,0036,00666} CHARGE=+0 "
            "PRECISE");
  EXPECT_EQ(g.verivu_secondline, "n={000,000},pi={1,2,3,4,5,6}");
  // Column 78, counted from 1, is where the sign of the charge lands when each field has its
  // normal width: "verivu={" fills columns 1 to 8, the Hamiltonian 9 to 12, the closing brace of
  // CI is column 69, and "CHARGE=" fills 71 to 77.
  EXPECT_EQ(base::Mid(g.verivu_firstline, 78, 2), "+0");

  g.verivu_hamiltonian = "MNDO";
  g.verivu_charge = -1;
  // Switches to the extended layout, which inserts X={..,..} after the CI block and ends with the
  // CI option where the short layout ends with PRECISE.
  g.Qverivu_new = true;
  g.verivu_xnocc = 2;
  g.verivu_xnun = 3;
  g.verivu_ci_option = "SCI";
  g.Qxyz = g.Qnct = g.verivu_qhab = true;
  g.verivu_norb_atoms[1] = 7;
  verivu_setcomlines(g, {});
  EXPECT_EQ(g.verivu_firstline,
            "verivu={MNDO,1.400,1.400,2,3,2.000,1.000,0.000},CI={06,06,0036,00666},X={02,03} "
            "CHARGE=-1 HAB NCT XYZ SCI");
  EXPECT_EQ(g.verivu_secondline, "n={007,000},pi={1,2,3,4,5,6}");
  // The inserted ",X={02,03}" is ten characters long, so the charge moves from column 78 to column
  // 88.
  EXPECT_EQ(base::Mid(g.verivu_firstline, 88, 2), "-1");

  // Fewer count slots than the line shows: the missing ones are 0.
  g.verivu_norb_atoms.redim(1);
  verivu_setcomlines(g, {});
  EXPECT_EQ(g.verivu_secondline, "n={007,000},pi={1,2,3,4,5,6}");
  // Shrinking to one slot kept the 7 in slot 1. With no slots at all even that count is gone, and
  // both fields must fall back to 000 without an element being read.
  g.verivu_norb_atoms.redim(0);
  verivu_setcomlines(g, {});
  EXPECT_EQ(g.verivu_secondline, "n={000,000},pi={1,2,3,4,5,6}");
}

TEST(VerivuLines, FieldsAtTheirEdges) {
  struct Case {
    const char* what;
    // The lambdas in the table capture nothing, so they convert to plain function pointers. Each
    // one changes a fresh copy of the worked example, which means a row lists just what differs
    // from it.
    void (*set)(core::Globals&);
    const char* line1_starts;  // nullptr: not checked
    const char* line1_ends;
  };
  const Case cases[] = {
      {"MNDO fills the field", [](core::Globals& g) { g.verivu_hamiltonian = "MNDO"; },
       "verivu={MNDO,1.400,", nullptr},
      // A short or missing name is right-aligned in four columns, so nothing after it moves.
      {"empty Hamiltonian", [](core::Globals& g) { g.verivu_hamiltonian = ""; },
       "verivu={    ,1.400,1.400,2,", nullptr},
      {"two letters", [](core::Globals& g) { g.verivu_hamiltonian = "AM"; }, "verivu={  AM,1.400,",
       nullptr},
      {"keywords", [](core::Globals& g) { g.Qnct = g.Qxyz = true; }, nullptr,
       "CHARGE=+0 NCT XYZ PRECISE"},
      {"HAB and XYZ", [](core::Globals& g) { g.verivu_qhab = g.Qxyz = true; }, nullptr,
       " HAB XYZ PRECISE"},
      {"NCT alone", [](core::Globals& g) { g.Qnct = true; }, nullptr, "CHARGE=+0 NCT PRECISE"},
      {"charge -2", [](core::Globals& g) { g.verivu_charge = -2; }, nullptr, "CHARGE=-2 PRECISE"},
      {"charge 3", [](core::Globals& g) { g.verivu_charge = 3; }, nullptr, "CHARGE=+3 PRECISE"},
      {"12345 doubles fit", [](core::Globals& g) { g.verivu_numdoubles = 12345; }, nullptr,
       ",0036,12345} CHARGE=+0 PRECISE"},
      {"extended, nothing to add",
       [](core::Globals& g) {
         g.Qverivu_new = true;
         // With an empty option nothing follows the charge, but the blank that separates it stays,
         // so the expected line ends in a space.
         g.verivu_ci_option = "";
       },
       nullptr, "},X={00,00} CHARGE=+0 "},
      {"extended, HAB only",
       [](core::Globals& g) {
         g.Qverivu_new = true;
         // The CI option is not touched in this row, so the expected ending also pins the state of
         // a fresh Globals: no option is written after HAB, just the separating blank.
         g.verivu_qhab = true;
       },
       nullptr, " CHARGE=+0 HAB "},
      {"CI option in lower case with blanks",
       [](core::Globals& g) {
         g.Qverivu_new = true;
         // The option is trimmed and put in upper case before it is written, so " sci " must come
         // out as SCI with a single blank before it.
         g.verivu_ci_option = " sci ";
       },
       nullptr, " CHARGE=+0 SCI"},
      {"CI option CISD",
       [](core::Globals& g) {
         g.Qverivu_new = true;
         g.verivu_ci_option = "cisd";
       },
       nullptr, " CHARGE=+0 CISD"},
      {"a popup row is no CI option",
       [](core::Globals& g) {
         g.Qverivu_new = true;
         // The text begins with a valid option but carries a description. It must be dropped as a
         // whole, not cut down to SCI.
         g.verivu_ci_option = "SCI  (pi and sigma)";
       },
       nullptr, " CHARGE=+0 "},
  };
  for (const Case& c : cases) {
    core::Globals g = example();
    c.set(g);
    verivu_setcomlines(g, {});
    const std::string& l = g.verivu_firstline;
    if (c.line1_starts) {
      // Searching backwards from position 0 can match at the very start only, so this is a prefix
      // test that does not scan the rest of the line.
      EXPECT_EQ(l.rfind(c.line1_starts, 0), 0u) << c.what << ": " << l;
    }
    if (c.line1_ends) {
      const std::string end = c.line1_ends;
      // The length is compared first because l.size() - end.size() would wrap round for a shorter
      // line, and compare would then throw instead of reporting a failed expectation.
      EXPECT_TRUE(l.size() >= end.size() && l.compare(l.size() - end.size(), end.size(), end) == 0)
          << c.what << ": " << l;
    }
    // Whatever the Hamiltonian, its field ends at column 12 (8 for "verivu={" plus 4), so the
    // first comma must stand in column 13.
    EXPECT_EQ(base::Mid(l, 13, 1), ",") << c.what;
    // InStr returns 0 when nothing is found. The search starts at column 13 because a padded
    // Hamiltonian such as "    " may hold double blanks, while the rest of the line may not.
    EXPECT_EQ(base::InStr(base::Mid(l, 13), "  "), 0) << c.what;
  }
}

TEST(VerivuLines, WiderValuesAreWrittenInFull) {
  core::Globals g = example();
  // Six digits do not fit the five-column doubles field. The number is written whole instead of
  // being cut, which pushes the charge from column 78 to 79.
  g.verivu_numdoubles = 123456;
  verivu_setcomlines(g, {});
  EXPECT_NE(g.verivu_firstline.find(",0036,123456} CHARGE=+0 PRECISE"), std::string::npos);
  EXPECT_EQ(base::Mid(g.verivu_firstline, 79, 2), "+0");  // one column further right

  struct Case {
    const char* pilist;
    int64_t first_atom;
    const char* line2;
  };
  const Case lines[] = {
      {"", 0, "n={000,000},"},
      {"pi={}", 0, "n={000,000},pi={}"},
      {"pi={2,3}", 1234, "n={1234,000},pi={2,3}"},
      // Only line 1 loses double blanks.
      {"pi={1,  2}", 0, "n={000,000},pi={1,  2}"},
  };
  for (const Case& c : lines) {
    g.verivu_pilist = c.pilist;
    // Both inputs are overwritten for each row, so one Globals can serve the whole table. The
    // count 1234 shows that three digits is a minimum width, not a limit.
    g.verivu_norb_atoms[1] = c.first_atom;
    verivu_setcomlines(g, {});
    EXPECT_EQ(g.verivu_secondline, c.line2);
  }
  // This looks at the second line left by the last row, where both counts have three digits:
  // "n={000,000}," takes 12 columns, so the pi list starts in column 13.
  EXPECT_EQ(base::InStr(g.verivu_secondline, "pi={"), 13);
}

TEST(VerivuLines, CollapseKeepsTheHamiltonianField) {
  // The second argument is the number of passes. One pass turns each pair of blanks into a single
  // one, so a run of three becomes two and a run of two becomes one; the four blanks of the
  // Hamiltonian field stay.
  EXPECT_EQ(collapse_after_hamiltonian("verivu={    ,1,   2  3", 1), "verivu={    ,1,  2 3");
  EXPECT_EQ(collapse_after_hamiltonian("verivu={    ,1,   2  3", 3), "verivu={    ,1, 2 3");
  EXPECT_EQ(collapse_after_hamiltonian("PM3   XYZ", 1), "PM3  XYZ");
  // This text is shorter than the Hamiltonian field. It must come back unchanged.
  EXPECT_EQ(collapse_after_hamiltonian("verivu={ ", 1), "verivu={ ");
}

TEST(VerivuLines, PanelIsTheSourceWhileTheWindowIsClosed) {
  core::Globals g = example();
  g.Q_in_verivu_window = false;
  g.verivu_repulsion_type = 0;  // as at start
  verivu_setcomlines(g, {" PM3 ", "1.4", "1.6", "2", "1"});
  // The panel name is trimmed and then padded again to four columns. The panel carries no solvent
  // option, so the 3 still comes from the worked example.
  EXPECT_EQ(g.verivu_firstline.rfind("verivu={ PM3,1.400,1.600,2,3,2.000,1.000,", 0), 0u)
      << g.verivu_firstline;
  EXPECT_EQ(g.verivu_hamiltonian, "PM3");
  // The unset type 0 was replaced by 2 in g itself, not just in the written line, so the next call
  // starts from 2.
  EXPECT_EQ(g.verivu_repulsion_type, 2);

  // Just after the switch to the MNDO-CI program: AM1 and empty fields, no default.
  verivu_setcomlines(g, {"AM1", "", "", "", ""});
  EXPECT_EQ(g.verivu_firstline.rfind("verivu={ AM1,0.000,0.000,2,3,0.000,0.000,", 0), 0u);

  // Outside the window's slider ranges, as typed; a linear type stays linear.
  g.verivu_repulsion_type = 1;
  verivu_setcomlines(g, {"MNDO", "3", "x", "0.5", "1"});
  // Text that is not a number, here "x", is written as 0.000, and 3 is passed on without being
  // clamped. The repulsion type 1 is kept, unlike the 0 above, which turned into 2.
  EXPECT_EQ(g.verivu_firstline.rfind("verivu={MNDO,3.000,0.000,1,3,0.500,1.000,", 0), 0u);
  EXPECT_EQ(g.verivu_pi_mobility, 3);
  EXPECT_EQ(g.verivu_rijm, 0.5);

  // With the window open the panel is not read at all.
  g.Q_in_verivu_window = true;
  verivu_setcomlines(g, {"PM3", "9", "9", "9", "9"});
  EXPECT_EQ(g.verivu_hamiltonian, "MNDO");
  EXPECT_EQ(g.verivu_pi_mobility, 3);
}

// The lines put above the atoms of a real benzene deck and read back by the cleanup give back
// every option they carry and mark the six carbons as the pi system.
TEST(VerivuLines, RoundTripThroughTheDeckCleanup) {
  const std::string benzene = test::read_data("mopac/benzene_cart.mop");
  // Despite its name this is an offset, not a count: the position just after the third line break,
  // where the atom lines begin. The deck built below puts its own three header lines in front of
  // that part.
  const size_t atoms = benzene.find("\n", benzene.find("\n", benzene.find("\n") + 1) + 1) + 1;
  const char* hamiltonians[] = {"MNDO", "AM1", "PM3"};
  for (bool extended : {false, true}) {
    for (int64_t h = 0; h < 3; ++h) {
      for (int64_t charge = -4; charge <= 4; ++charge) {
        for (int64_t repulsion : {1, 2}) {
          test::Molecule m;
          core::Globals& g = m.g;
          worked_example(g);
          g.Qverivu_new = extended;
          g.verivu_hamiltonian = hamiltonians[h];
          g.verivu_pi_mobility = 0.57;
          g.verivu_sigma_mobility = 1.63;
          g.verivu_rijm = 1.25;
          g.verivu_ddmult = 1.15;
          g.verivu_eci = 0.5;
          g.verivu_numfilled = 3;
          g.verivu_numopen = 4;
          g.verivu_numsingles = 12;
          g.verivu_numdoubles = 78;
          g.verivu_repulsion_type = repulsion;
          // Cycles through the four options as the charge runs: -4 gives 0, -1 gives 3, 0 gives 0
          // again. The same expression is used below for the menu row expected back.
          g.verivu_solvent_option = (charge + 4) % 4;
          g.verivu_charge = charge;
          g.verivu_xnocc = 5;
          g.verivu_xnun = 11;
          g.verivu_ci_option = extended ? "CISD" : "";
          build_verivu_lines(g);
          const std::string line1 = g.verivu_firstline;
          const std::string deck =
              line1 + "\n" + g.verivu_secondline + "\n \n" + benzene.substr(atoms);
          const std::string what = line1 + " / repulsion " + std::to_string(repulsion);

          // The reader must find everything again, not keep what was there.
          g.verivu_pilist.clear();
          g.verivu_numdoubles = g.verivu_numsingles = g.verivu_numfilled = g.verivu_numopen = 0;
          g.verivu_repulsion_type = 0;
          g.verivu_eci = 0;
          g.verivu_xnocc = g.verivu_xnun = 0;
          const core::DeckOutcome out = core::cleanup_input_file(g, m.w, test::cleanup_input(deck));
          // A failure here ends the whole test, not just this combination, because the loop at the
          // end indexes the marks up to atom 12.
          ASSERT_EQ(g.natoms, 12) << what;
          EXPECT_EQ(test::last_row(out.panel, PanelControl::MethodMenu), 1) << what;
          EXPECT_EQ(test::last_row(out.panel, PanelControl::HamiltonianMenu), h) << what;
          EXPECT_EQ(test::last_text(out.panel, PanelControl::EditField1), "0.570") << what;
          EXPECT_EQ(test::last_text(out.panel, PanelControl::EditField2), "1.630") << what;
          EXPECT_EQ(test::last_text(out.panel, PanelControl::EditField3), "1.250") << what;
          EXPECT_EQ(test::last_text(out.panel, PanelControl::EditField4), "1.150") << what;
          // The charge menu counts its rows from 0 and starts at -4, so charge -4 is row 0,
          // neutral is row 4 and +4 is row 8.
          EXPECT_EQ(test::last_row(out.panel, PanelControl::OptionMenu2), charge + 4) << what;
          EXPECT_EQ(test::last_row(out.panel, PanelControl::OptionMenu1), (charge + 4) % 4) << what;
          EXPECT_EQ(g.charge, charge) << what;
          EXPECT_DOUBLE_EQ(g.verivu_eci, 0.5) << what;
          EXPECT_EQ(g.verivu_numfilled, 3) << what;
          EXPECT_EQ(g.verivu_numopen, 4) << what;
          EXPECT_EQ(g.verivu_numsingles, 12) << what;
          EXPECT_EQ(g.verivu_numdoubles, 78) << what;
          EXPECT_EQ(g.verivu_repulsion_type, repulsion) << what;
          EXPECT_EQ(g.Qverivu_new, extended) << what;
          // The short layout has no X block to read, so the values must stay at the 0 they were
          // reset to before the cleanup.
          EXPECT_EQ(g.verivu_xnocc, extended ? 5 : 0) << what;
          EXPECT_EQ(g.verivu_xnun, extended ? 11 : 0) << what;
          EXPECT_EQ(g.verivu_ci_option, extended ? "CISD" : "") << what;
          EXPECT_EQ(g.verivu_pilist, "pi={1,2,3,4,5,6}") << what;
          // The deck lists the six carbons before the six hydrogens, so atoms 1 to 6 must be
          // marked and 7 to 12 must not.
          for (int64_t i = 1; i <= 12; ++i)
            EXPECT_EQ(g.verivu_pi_atoms[i], i <= 6) << what << " atom " << i;
        }
      }
    }
  }
}

}  // namespace
}  // namespace vextal::verivu
