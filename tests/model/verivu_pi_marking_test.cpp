// Marking the MNDO-CI pi system from the selection or a range, clearing it, the check for
// separate systems, and the starting lines with their CI sizes and charge guess.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/main_window_state.h"
#include "support/molecule.h"
#include "verivu/pi_marking.h"

namespace vextal::verivu {
namespace {

// Puts the atoms on the x axis. At the default step of 1.4 each neighbouring pair of carbons
// counts as joined.
test::Molecule row_of(const std::vector<const char*>& symbols, double step = 1.4) {
  test::Molecule m;
  double x = 0;
  for (const char* s : symbols) {
    m.add({s, x, 0, 0});
    x += step;
  }
  // XYZ is switched on here, yet the starting lines expected further down carry no XYZ keyword.
  m.g.Qxyz = true;
  return m;
}

std::vector<int64_t> marks(const core::Globals& g) {
  std::vector<int64_t> v;
  for (int64_t i = 1; i <= g.natoms; ++i)
    if (g.verivu_pi_atoms[i]) v.push_back(i);
  return v;
}

std::vector<int64_t> selection(const core::Globals& g) {
  std::vector<int64_t> v;
  for (int64_t i = 1; i <= g.natoms; ++i)
    if (g.selected[i]) v.push_back(i);
  return v;
}

TEST(PiMarking, FromTheSelectionARangeOrCleared) {
  const struct {
    const char* name;
    std::vector<const char*> atoms;
    std::vector<int64_t> selected;
    // Selects the source of the marks: 0 takes the selection, 1 the range n1 to n2, 2 clears. In
    // the range rows the numbers arrive as text and lose their fraction, so "2.9" and "5.2" mean 2
    // to 5. A range marks hydrogens too, while a selection skips them.
    int64_t index;
    const char *n1, *n2;
    bool proceed;
    const char* message;
    std::vector<int64_t> marks, selection;
  } cases[] = {
      {"three carbons and two hydrogens selected",
       {"C", "C", "C", "H", "h"},
       {1, 2, 3, 4, 5},
       0,
       "",
       "",
       true,
       "",
       {1, 2, 3},
       {}},
      {"H1 is no hydrogen", {"C", "H1", "H"}, {1, 2, 3}, 0, "", "", true, "", {1, 2}, {}},
      {"one heavy atom is refused and changes nothing",
       {"C", "H", "C"},
       {1, 2},
       0,
       "",
       "",
       false,
       kSelectPiAtomsFirst,
       {3},
       {1, 2}},
      {"range 2..5 from 2.9 and 5.2",
       {"C", "C", "C", "C", "C", "H"},
       {1},
       1,
       "2.9",
       "5.2",
       true,
       "",
       {2, 3, 4, 5},
       {}},
      {"range n2 = n1 refused",
       {"C", "C", "C"},
       {1},
       1,
       "2",
       "2",
       false,
       kPiRangeRefusal,
       {3},
       {1}},
      {"range past the atoms refused",
       {"C", "C", "C"},
       {},
       1,
       "1",
       "4",
       false,
       kPiRangeRefusal,
       {3},
       {}},
      {"range with hydrogens marks them",
       {"C", "C", "H"},
       {},
       1,
       "1",
       "3",
       true,
       "",
       {1, 2, 3},
       {}},
      {"clearing selects the old marks", {"C", "C", "C"}, {1}, 2, "", "", false, "", {}, {3}},
  };
  for (const auto& c : cases) {
    test::Molecule m = row_of(c.atoms);
    for (int64_t i : c.selected) m.g.selected[i] = true;
    // Atom 3 is marked before each call, so every row shows what happens to old marks. A refusal
    // keeps mark 3 and the selection, a success replaces the marks and empties the selection, and
    // clearing turns the old mark into the selection.
    m.g.verivu_pi_atoms[3] = true;
    const PiMarking out = mark_pi_system(m.g, c.index, c.n1, c.n2);
    EXPECT_EQ(out.proceed, c.proceed) << c.name;
    EXPECT_EQ(out.message, c.message) << c.name;
    EXPECT_EQ(marks(m.g), c.marks) << c.name;
    EXPECT_EQ(selection(m.g), c.selection) << c.name;
    if (c.proceed) {
      EXPECT_EQ(out.npi, static_cast<int64_t>(c.marks.size())) << c.name;
    }
  }
}

TEST(PiMarking, SeparateSystemsAreFoundAsParts) {
  const struct {
    const char* name;
    std::vector<test::Atom> atoms;
    int64_t parts;
  } cases[] = {
      {"a chain", {{"C", 0, 0, 0}, {"C", 1.4, 0, 0}, {"C", 2.8, 0, 0}}, 1},
      // Atom 2 reaches only atom 3: one system, whatever the numbering.
      {"joined through a later atom", {{"C", 0, 0, 0}, {"C", 2.8, 0, 0}, {"C", 1.4, 0, 0}}, 1},
      {"1.8 Angstrom is apart", {{"C", 0, 0, 0}, {"C", 1.8, 0, 0}}, 2},
      {"three groups", {{"C", 0, 0, 0}, {"C", 5, 0, 0}, {"C", 10, 0, 0}}, 3},
  };
  for (const auto& c : cases) {
    test::Molecule m;
    // add returns the number of the new atom, which serves directly as the index of its mark.
    for (const test::Atom& a : c.atoms) m.g.verivu_pi_atoms[m.add(a)] = true;
    EXPECT_EQ(pi_system_parts(m.g), c.parts) << c.name;
    for (int64_t i = 1; i <= m.g.natoms; ++i) m.g.selected[i] = true;
    // Every atom is now selected, so the marking chooses the same carbons again. The notice about
    // separate systems must appear from two parts on, and a single part must give an empty
    // message.
    EXPECT_EQ(mark_pi_system(m.g, 0, "", "").message, c.parts >= 2 ? kSeparatePiSystems : "")
        << c.name;
  }
}

TEST(PiMarking, StartingLinesAndTheChargeGuess) {
  const std::string verify =
      "You should verify this assumption, and correct if necessary on first line of input file";
  // The test sets none of these options, so this is what write_starting_lines puts there by
  // itself, with the Hamiltonian in lower case.
  const std::string head = "verivu={ pm3,1.400,1.400,2,3,2.000,1.000,0.000}";
  // Hexatriene, C6H8: 32 valence electrons, six pi atoms.
  {
    test::Molecule m =
        row_of({"C", "C", "C", "C", "C", "C", "H", "H", "H", "H", "H", "H", "H", "H"});
    m.g.firstline = "PM7 XYZ PRECISE";
    m.g.secondline = "hexatriene";
    m.g.thirdline = "";
    for (int64_t i = 1; i <= 6; ++i) m.g.verivu_pi_atoms[i] = true;
    const StartingLines out = write_starting_lines(m.g, m.w);
    EXPECT_EQ(out.message, "");
    // The menu row is the charge plus 4, so a neutral molecule selects row 4. The electron count
    // is even here: 6 * 4 + 8 = 32.
    EXPECT_EQ(out.charge_row, 4);
    // Six pi atoms give 3 filled and 3 open orbitals, hence 3 * 3 = 9 singles and 9 * 10 / 2 = 45
    // doubles. The old first line is replaced as a whole.
    EXPECT_EQ(m.g.firstline, head + ",CI={03,03,0009,00045} CHARGE=+0 PRECISE");
    EXPECT_EQ(m.g.secondline, "n={000,000},pi={1,2,3,4,5,6}");
    EXPECT_EQ(m.g.verivu_pilist, "pi={1,2,3,4,5,6}");
    EXPECT_EQ(m.g.thirdline, " hexatriene");
  }
  // Odd electron counts (a CH3 radical's 7) by the group flags.
  const struct {
    const char* name;
    bool qimine, Qcarboxylate, Qammonium, Qperchlorate;
    std::string message;
    std::optional<int64_t> charge;
    const char* tail;
  } groups[] = {
      {"imine before carboxylate", true, true, false, false,
       "This is a charged system, and based on the imine linkage we assume a charge = +1." + verify,
       1, " CHARGE=+1 PRECISE"},
      {"carboxylate", false, true, false, false,
       "This is a charged system, and based on the carboxylate group we assume a charge of -1." +
           verify,
       -1, " CHARGE=-1 PRECISE"},
      {"ammonium, no message", false, false, true, false, "", 1, " CHARGE=+1 PRECISE"},
      {"perchlorate", false, false, false, true,
       "This is a charged system, and based on the perchlorate group we assume a charge of -1." +
           verify,
       -1, " CHARGE=-1 PRECISE"},
      {"none", false, false, false, false, kChargeUnknown, std::nullopt, " CHARGE=?? PRECISE"},
  };
  for (const auto& c : groups) {
    test::Molecule m = row_of({"C", "H", "H", "H"});
    m.g.verivu_pi_atoms[1] = m.g.verivu_pi_atoms[2] = true;
    m.w.qimine = c.qimine;
    m.w.Qcarboxylate = c.Qcarboxylate;
    m.w.Qammonium = c.Qammonium;
    m.w.Qperchlorate = c.Qperchlorate;
    const StartingLines out = write_starting_lines(m.g, m.w);
    EXPECT_EQ(out.message, c.message) << c.name;
    EXPECT_EQ(out.charge, c.charge) << c.name;
    // Two marked atoms do not give 01,01 but 08,08, with 8 * 8 = 64 singles and 64 * 65 / 2 = 2080
    // doubles. With both the imine and the carboxylate flag set, the imine decides and the charge
    // is +1.
    EXPECT_EQ(m.g.firstline, head + ",CI={08,08,0064,02080}" + c.tail) << c.name;
    if (!c.charge) {
      EXPECT_FALSE(out.charge_row) << c.name;
    }
  }
  // Partial charges: the sum rounded to the nearest integer.
  const struct {
    double sum;
    const char* field;
    std::optional<int64_t> row;
  } sums[] = {{0.9996, "CHARGE=+1", 5}, {-1.0, "CHARGE=-1", 3},    {2.0, "CHARGE=+2", {}},
              {9.2, "CHARGE=??", {}},   {-12.7, "CHARGE=-13", {}}, {NAN, "CHARGE=??", {}}};
  for (const auto& c : sums) {
    test::Molecule m = row_of({"C", "C", "C", "C"});
    for (int64_t i = 1; i <= 4; ++i) m.g.verivu_pi_atoms[i] = true;
    m.g.Qcharges = true;
    // One atom carries the whole sum. The rounding is to the nearest integer, so 0.9996 gives +1
    // and -12.7 gives -13. A written charge need not have a row: +2 and -13 leave it empty.
    m.g.atomcharge[1] = c.sum;
    const StartingLines out = write_starting_lines(m.g, m.w);
    EXPECT_EQ(out.message, "") << c.sum;
    EXPECT_NE(m.g.firstline.find(",CI={02,02,0004,00010} " + std::string(c.field) + " PRECISE"),
              std::string::npos)
        << m.g.firstline;
    EXPECT_EQ(out.charge_row, c.row) << c.sum;
  }
  // Line 3 grows by the old title only while under ten characters.
  for (const char* third : {"123456789", "1234567890"}) {
    test::Molecule m = row_of({"C", "C"});
    m.g.verivu_pi_atoms[1] = m.g.verivu_pi_atoms[2] = true;
    m.g.secondline = "title";
    m.g.thirdline = third;
    write_starting_lines(m.g, m.w);
    EXPECT_EQ(m.g.thirdline, std::string(third).size() < 10 ? "123456789 title" : third);
  }
}

}  // namespace
}  // namespace vextal::verivu
