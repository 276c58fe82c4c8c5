// The direct reader's rules on small texts and real logs: route table, charge line,
// orientation choice, forces, mode numbering and scaling, the ring of last lines, the failure
// report, the names, the summary lines and the malformed files.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/text.h"
#include "gaussian_direct_fixture.h"

namespace vextal::jobs {
namespace {

using test::DirectRead;

std::string rule() { return " ---------------------------------------------------------------------\n"; }

/// A geometry table under `header` with atoms at x = shift, shift + 1 ...
std::string table(const std::string& header, int atoms, double shift, bool type_column = true) {
  // The dashed rule stands before the column heads, after them and after the last row, as the
  // reader expects. Rows with the type column are carbons and those without it hydrogens, so the
  // layout also shows in the element read.
  std::string t = "                         " + header + "\n" + rule();
  t += type_column ? " Center     Atomic      Atomic             Coordinates (Angstroms)\n"
                     " Number     Number       Type             X           Y           Z\n"
                   : " Center     Atomic              Coordinates (Angstroms)\n"
                     " Number     Number             X           Y           Z\n";
  t += rule();
  for (int i = 1; i <= atoms; ++i) {
    char row[120];
    if (type_column)
      std::snprintf(row, sizeof row, " %6d %10d %11d %15.6f %11.6f %11.6f\n", i, 6, 0, shift + i - 1, 0.5, -0.25);
    else
      std::snprintf(row, sizeof row, " %6d %10d %15.6f %11.6f %11.6f\n", i, 1, shift + i - 1, 0.5, -0.25);
    // Atom i has x = shift + i - 1, so the first atom's x identifies the table it came from.
    t += row;
  }
  return t + rule();
}

TEST(GaussianDirectRoute, MethodTableScaleAndFlags) {
  // An incoming scale of 0 leaves the factor to be chosen from the route, while 0.5 is kept. The
  // method name stops before "(d,p)" but keeps "(d)", and only the latter form allows a heat of
  // formation. MP2FC and CCSD still set a factor although they give no method name.
  const struct {
    const char* line;
    double scale_in;
    const char* method;
    double scale;
    bool hof, semiempirical;
  } cases[] = {
      {" #p ROHF/6-31G(d) opt", 0, "ROHF/6-31G(d)", 0.8953, true, false},
      {" # B3LYP/D95 freq", 0, "B3LYP/D95", 0.9085, false, false},
      {" # B3LYP/6-31G(d,p) opt", 0, "B3LYP/6-31G", 0.9614, false, false},
      {" # B3LYP/6-311G(d) opt", 0, "B3LYP/6-311G(d)", 0.9614, true, false},
      {"#p am1 freq", 0, "am1", 0.9532, false, true},
      {" # MP2FC/cc-pVDZ", 0, "", 0.9434, false, false},
      {" # CCSD/cc-pVDZ", 0, "", 0.9613, false, false},
      {" # HF/6-31G(d) freq", 0.5, "HF/6-31G(d)", 0.5, true, false},
      {"  # HF/6-31G(d)", 0, "", 0, false, false},   // "#" in column 3: no route
      {" ## HF/6-31G(d)", 0, "", 0, false, false},   // "##": no route
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    DirectRead d(c.scale_in);
    d.text(std::string(c.line) + "\n");
    EXPECT_EQ(d.g.method, c.method);
    EXPECT_DOUBLE_EQ(d.g.scale_factor, c.scale);
    EXPECT_EQ(d.st.hof_method, c.hof);
    EXPECT_EQ(d.st.semiempirical, c.semiempirical);
    // The sink is told of a method once, and not at all when the route gives only a scale factor.
    EXPECT_EQ(d.sink.methods, std::string(c.method).empty() ? 0 : 1);
    // A factor still at 0 marks the rows whose line is not accepted as a route, and for those the
    // stored route line must stay empty.
    const bool route = c.scale != 0;
    EXPECT_EQ(d.st.route_line, route ? c.line : "");
  }
}

TEST(GaussianDirectRoute, ChargeAndMultiplicityLines) {
  const struct {
    const char* line;
    int64_t charge, multiplicity;
  } cases[] = {
      {" Charge =  0 Multiplicity = 1", 0, 1},
      {" Charge = -1 Multiplicity = 2", -1, 2},
      {" Charge =  2 Multiplicity = 10", 2, 10},
      // ONIOM: the number after the marker, not the line's last characters
      {" Charge =  0 Multiplicity = 1 for low level calculation on real system.", 0, 1},
      {" Charge =  3 Multiplicity = 4 in model system", 7, 7},
      {" Charge = -1 Multiplicity = 2 for med   level calculation on mid   system.", 7, 7},
      {"Charge =Multiplicity = 3", 7, 7},  // the marker before column 10
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    DirectRead d;
    // 7 occurs in no line, so finding it afterwards proves that the line was passed over and not
    // read as 0 or 1.
    d.g.charge = d.g.multiplicity = 7;
    d.text(std::string(c.line) + "\n");
    EXPECT_EQ(d.g.charge, c.charge);
    EXPECT_EQ(d.g.multiplicity, c.multiplicity);
  }
  DirectRead later;
  // The step marker comes before the charge line, so the 1 and 2 after it must not reach the
  // globals.
  later.text(" Proceeding to internal job step number  2.\n Charge =  1 Multiplicity = 2\n");
  EXPECT_EQ(later.g.charge, 0) << "a later job step's charge line is not taken";
}

TEST(GaussianDirectGeometry, WhichTablesAreTaken) {
  // The shifts serve as names of the tables: {1, 2, 4} means the third table, an input orientation
  // with x = 3, was skipped because standard orientations are in use. With input orientations
  // alone, the second is held back until a third one or the end of the text shows that no standard
  // one follows.
  const std::string in = "Input orientation:", std_ = "Standard orientation:";
  const struct {
    const char* name;
    std::string text;
    std::vector<double> shifts;  // x of atom 1 of every table taken, in order
  } cases[] = {
      {"input and standard for each geometry",
       table(in, 3, 1) + table(std_, 3, 2) + table(in, 3, 3) + table(std_, 3, 4), {1, 2, 4}},
      {"input orientations only: the second is taken before the third",
       table(in, 3, 1) + table(in, 3, 2) + table(in, 3, 3) + table(in, 3, 4), {1, 2, 3, 4}},
      {"two input orientations: the second is taken at the end", table(in, 3, 1) + table(in, 3, 2), {1, 2}},
      {"older layout without the type column", table(std_, 2, 5, false), {5}},
      {"a one-atom table completes", table(std_, 3, 1) + table(std_, 1, 9), {1, 9}},
      {"nothing after a later job step",
       table(std_, 2, 1) + " Proceeding to internal job step number  2.\n" + table(std_, 2, 7), {1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DirectRead d;
    d.text(c.text);
    ASSERT_EQ(d.r.end, DirectEnd::EndOfFile) << d.r.message;
    // Fatal, because the next line indexes the recorded tables by the expected count.
    ASSERT_EQ(d.sink.tables.size(), c.shifts.size());
    for (size_t t = 0; t < c.shifts.size(); ++t) EXPECT_DOUBLE_EQ(d.sink.tables[t][0][0], c.shifts[t]);
    EXPECT_EQ(d.st.geometry_count, static_cast<int64_t>(c.shifts.size()));
  }
  DirectRead d;
  // "Water.in.log" ends up as "water": lower case, with both endings gone. The table's shift of 1
  // puts atom 2 at x = 2, which the mode display's copy must show too.
  d.text(table(std_, 2, 1), direct_output_title("Water.in.log"));
  EXPECT_EQ(d.g.secondline, "water");
  EXPECT_DOUBLE_EQ(d.w.xvib[2], 2.0) << "the mode display's reference geometry follows";
  // Element symbols are padded on the left to two characters, so one-letter elements carry a
  // leading space and a comparison with "C" would fail.
  EXPECT_EQ(d.g.atom[1], " C");
  EXPECT_NEAR(d.g.atom_mass[1], 12.011, 0.01);
}

TEST(GaussianDirectGeometry, EnergiesAndForces) {
  DirectRead d;
  d.text("   SCF Done:  E(RHF) =  -74.9663497     A.U. after    2 cycles\n"
          " RMS     Force            0.012882     0.000300     NO \n");
  EXPECT_DOUBLE_EQ(d.st.last_energy, -74.9663497);
  EXPECT_EQ(d.st.force_text, "RMS Force =0.012882 au");
  ASSERT_EQ(d.sink.forces.size(), 1u);
  EXPECT_DOUBLE_EQ(d.sink.forces[0], 0.012882);

  // Under a finite field the SCF energy is not that of the free molecule, so it is not taken and
  // last_energy stays 0.
  DirectRead finite;
  finite.text(" The following finite field(s) will be applied:\n SCF Done:  E(RHF) = -1.0 A.U.\n");
  EXPECT_EQ(finite.st.last_energy, 0);

  // G09 prints semi-empirical energies on "SCF Done:" lines only.
  DirectRead am1;
  am1.file("g09_am1_freq.log");
  EXPECT_TRUE(am1.st.semiempirical);
  EXPECT_NE(am1.st.last_energy, 0);
}

/// A frequency block of three modes starting at `first` cm-1, for `atoms` atoms.
std::string block(double first, int atoms, const char* labels = "A1") {
  // Values differ between the three columns, so a reader that mixes up columns is caught: the
  // frequencies rise by 1, and the x shifts are 0.29, 0.1 and -0.1.
  char line[200];
  std::string t;
  std::snprintf(line, sizeof line, "                     %-22s %-22s %s\n", labels, labels, labels);
  t += line;
  std::snprintf(line, sizeof line, " Frequencies -- %11.4f %22.4f %22.4f\n", first, first + 1, first + 2);
  t += line;
  t += " IR Inten    --      4.2709                41.9352                 0.0099\n";
  t += "  Atom  AN      X      Y      Z        X      Y      Z        X      Y      Z\n";
  for (int a = 1; a <= atoms; ++a) {
    std::snprintf(line, sizeof line, " %5d %3d %8.2f %6.2f %6.2f %8.2f %6.2f %6.2f %8.2f %6.2f %6.2f\n", a, 6,
                  0.29, 0.30, -0.05, 0.1, 0.2, 0.3, -0.1, -0.2, -0.3);
    t += line;
  }
  return t;
}

TEST(GaussianDirectModes, NumberingCutoffAndScaling) {
  // The cutoff is 500. The blocks at 100 and 400 both start below it and both land on modes 1 to
  // 3, the later one staying; 600 then takes 4 to 6 and 900 takes 7 to 9. Mode 10 is left empty.
  DirectRead d(1, 500);
  d.text(table("Standard orientation:", 2, 0) + " Harmonic frequencies (cm**-1)\n" + block(100, 2) +
         block(400, 2) + block(600, 2) + block(900, 2));
  ASSERT_EQ(d.r.end, DirectEnd::EndOfFile) << d.r.message;
  const struct {
    int64_t mode;
    int64_t frequency;
  } numbering[] = {{1, 40000}, {3, 40200}, {4, 60000}, {7, 90000}, {9, 90200}, {10, 0}};
  for (const auto& n : numbering) EXPECT_EQ(d.w.normal_coords(n.mode, 0, 1), n.frequency) << n.mode;
  // 4.2709 x 100 is 427.09, cut to 427.
  EXPECT_EQ(d.w.normal_coords(1, 0, 2), 427);
  EXPECT_EQ(d.w.normal_coords(3, 0, 2), 0) << "below 0.01 is 0";
  // Truncation toward zero, as printed values times 100 fall in binary.
  EXPECT_EQ(d.w.normal_coords(1, 1, 0), 28);
  // 0.29 x 100 is slightly under 29 in binary and gave 28 above, while 0.30 x 100 comes out as 30.
  // Rounding in place of cutting would change the first and not the second.
  EXPECT_EQ(d.w.normal_coords(1, 1, 1), 30);
  EXPECT_EQ(d.w.normal_coords(1, 1, 2), -5);
  EXPECT_EQ(d.w.normal_coords(3, 2, 2), -30);
  EXPECT_EQ(d.w.normal_coords(1, 3, 0), -322) << "an atom without a row keeps the mark";
  EXPECT_EQ(d.w.symvib[1], "A1");

  DirectRead big;
  // No atom table precedes this block, so frequencies are stored without a geometry. An imaginary
  // mode, printed as negative, is cut toward zero as well: -12345.67 becomes -12345.
  big.text(" Harmonic frequencies (cm**-1)\n Frequencies --   1234.5678             -123.4567                 0.2900\n");
  EXPECT_EQ(big.w.normal_coords(1, 0, 1), 123456);
  EXPECT_EQ(big.w.normal_coords(2, 0, 1), -12345);

  // A 103-atom molecule has 303 modes: those past 300 are read and not stored.
  DirectRead many;
  many.st.modes.on = true;
  // Starting the count at 297 stands in for 99 earlier blocks. The first block fills modes 298 to
  // 300 and the second would be 301 to 303.
  many.st.modes.count = 297;
  many.text(block(100, 0) + block(200, 0));
  ASSERT_EQ(many.r.end, DirectEnd::EndOfFile) << many.r.message;
  // Mode 300 is the third column of the first block, 102 cm-1, so the second block has not
  // overwritten it.
  EXPECT_EQ(many.w.normal_coords(300, 0, 1), 10000 + 200);
  EXPECT_EQ(many.w.normal_coords(301, 0, 0), 0);

  // The high-precision tables of freq=hpmodes are passed over.
  DirectRead hp;
  // The mark here has three dashes where the ordinary table has two, and that alone tells the two
  // kinds apart.
  hp.text(" Harmonic frequencies (cm**-1)\n Frequencies ---   111.1111             222.2222                 333.3333\n");
  EXPECT_EQ(hp.st.modes.count, 0);
}

TEST(GaussianDirectModes, LabelsComeFromTheLineBeforeAcrossTheRing) {
  // The labels' line is read back from the ring of recent lines, also where the frequencies
  // take its first element again.
  for (const int filler : {0, 96, 97, 98, 99, 196}) {
    SCOPED_TRACE(filler);
    std::string text = " Harmonic frequencies (cm**-1)\n";
    for (int i = 0; i < filler; ++i) text += " filler\n";
    DirectRead d;
    d.text(text + block(100, 0, "B2"));
    ASSERT_EQ(d.r.end, DirectEnd::EndOfFile) << d.r.message;
    EXPECT_EQ(d.w.symvib[1], "B2");
    EXPECT_EQ(d.w.symvib[3], "B2");
  }
}

TEST(GaussianDirectModes, AtomRowsBeyondTheTableWidenIt) {
  DirectRead d;
  // 320 atoms exceed the rows prepared for the modes, so the table has to grow while the
  // displacement rows are being read.
  d.text(table("Standard orientation:", 320, 0) + " Harmonic frequencies (cm**-1)\n" + block(100, 320));
  ASSERT_EQ(d.r.end, DirectEnd::EndOfFile) << d.r.message;
  // At least 320 and not exactly, since the growth may go in larger steps.
  EXPECT_GE(d.w.normal_coords.ubound(2), 320);
  EXPECT_EQ(d.w.normal_coords(2, 320, 0), 10);
  EXPECT_EQ(d.w.normal_coords(2, 1, 0), 10) << "rows kept when widened";
}

TEST(GaussianDirectLevels, ListAndEnergyLineRules) {
  // Three occupied and two virtual labels. The levels count as valid when the energies collected
  // later match these numbers.
  const std::string head = " Orbital symmetries:\n       Occupied  (A1) (A1) (B2)\n       Virtual   (A1) (B2)\n"
                           " The electronic state is 1-A1.\n";
  // Run-together values are split at the minus sign, so "-482.71612-256.07067" is two energies. An
  // empty text is valid with no levels, as zero labels match zero energies. The labels of an
  // initial guess are ignored, so energies without others are invalid.
  const struct {
    const char* name;
    std::string text;
    bool valid;
    int64_t occ, vir;
  } cases[] = {
      {"labels and energies agree",
       head + " Alpha  occ. eigenvalues --  -20.24000  -1.24925  -0.60158\n Alpha virt. eigenvalues --    0.56  0.67\n",
       true, 3, 2},
      {"values run together",
       head + " Alpha  occ. eigenvalues -- -482.71612-256.07067  -1.0\n Alpha virt. eigenvalues --    0.56  0.67\n",
       true, 3, 2},
      {"beta lines do not count",
       head + " Alpha  occ. eigenvalues --  -20.2  -1.2  -0.6\n Alpha virt. eigenvalues --  0.5  0.6\n"
              "  Beta  occ. eigenvalues --  -20.2  -1.2  -0.6\n",
       true, 3, 2},
      {"initial guess labels are not collected",
       " Initial guess orbital symmetries:\n       Occupied  (A1) (A1)\n" +
           std::string(" Alpha  occ. eigenvalues --  -20.2  -1.2\n"),
       false, 0, 0},
      {"an open shell's list gives the alpha labels",
       " Orbital symmetries:\n       Alpha Orbitals:\n       Occupied  (A1)\n       Virtual   (B2)\n"
       "       Beta  Orbitals:\n       Occupied  (A1) (B2)\n       Virtual   (A1) (B1)\n"
       " The electronic state is 3-B2.\n Alpha  occ. eigenvalues --  -20.2\n"
       " Alpha virt. eigenvalues --  0.5\n  Beta  occ. eigenvalues --  -20.1\n",
       true, 1, 1},
      {"nothing at all", "", true, 0, 0},
      {"a later job step changes nothing",
       head + " Alpha  occ. eigenvalues --  -20.24000  -1.24925  -0.60158\n Alpha virt. eigenvalues --    0.56  0.67\n"
              " Proceeding to internal job step number  2.\n" + head +
              " Alpha  occ. eigenvalues --  -9.0\n",
       true, 3, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DirectRead d;
    d.text(c.text);
    EXPECT_EQ(d.w.Qlevels, c.valid);
    // The counts mean nothing when the levels are invalid, so those rows end here.
    if (!c.valid) continue;
    EXPECT_EQ(d.w.nesocc, c.occ);
    EXPECT_EQ(d.w.nesvir, c.vir);
    // The table has four elements more than there are occupied orbitals, even when there are none.
    EXPECT_EQ(d.w.evalocc.ubound(), c.occ + 4);
  }
  DirectRead run;
  // Index 1 is the run-together case; a row put in before it would change what is checked here.
  run.text(cases[1].text);
  EXPECT_DOUBLE_EQ(run.w.evalocc[1], -482.71612);
  EXPECT_DOUBLE_EQ(run.w.evalocc[2], -256.07067);
  EXPECT_EQ(run.w.symocc[3], "B2");
  EXPECT_EQ(run.w.symvir[2], "B2");

  // The case shows where the group came from: names read from a line are in lower case, while "C1"
  // in capitals is what remains for D10H, which is not accepted. The last group line of a text
  // wins.
  const struct {
    const char* lines;
    const char* group;
  } groups[] = {{" Full point group                 C2V     NOp   4\n", "c2v"},
                {" Full point group                 D10H    NOp  40\n", "C1"},
                {" Full point group                 CS      NOp   2\n Full point group  C1  NOp 1\n", "c1"}};
  for (const auto& gcase : groups) {
    DirectRead d;
    d.text(gcase.lines);
    EXPECT_EQ(d.st.point_group, gcase.group) << gcase.lines;
  }
}

TEST(GaussianDirectLevels, ListEndsAtAMarkerAnywhereInALineOfAnyLength) {
  // A line of the label list that names the beta set (or alpha levels) ends it, in any case,
  // wherever it stands in a short or long line; a backslash anywhere else makes the line
  // empty. One window's tables serve every read: the list's end lives in the read's state.
  DirectRead d;
  // Each call gets a fresh read state, while the globals and window tables are shared between
  // calls. The result tells whether the label list was still open at the end of the text.
  const auto list_open_after = [&](const std::string& line) {
    DirectReadState st;
    EXPECT_EQ(
        open_gaussian_output_directly(d.g, d.w, st, " Orbital symmetries:\n" + line + "\n", d.sink)
            .end,
        DirectEnd::EndOfFile);
    return st.in_symmetry_list;
  };
  for (const std::string marker : {"beta", "BETA", "Alpha", "alPHA"}) {
    // The paddings vary the marker's place and the line's length separately, so a check tied to a
    // fixed column or a minimum length fails for some pair.
    for (size_t before = 0; before <= 20; ++before) {
      for (size_t after : {size_t{0}, size_t{1}, size_t{7}, size_t{11}, size_t{26}}) {
        const std::string line = std::string(before, ' ') + marker + std::string(after, ' ');
        SCOPED_TRACE("\"" + line + "\"");
        EXPECT_FALSE(list_open_after(line));
        // Tries a backslash at each position outside the marker. With two spaces before "beta" and
        // one after, the positions are 0, 1 and 6; the marker's own letters are jumped over so
        // that it stays whole.
        for (size_t at = 0; at < line.size(); ++at) {
          if (at == before) at += marker.size();
          // With nothing after the marker the jump lands on the end of the line, and writing there
          // would be out of range.
          if (at >= line.size()) break;
          std::string cut = line;
          cut[at] = '\\';
          // The emptied line no longer holds the marker, so the list stays open.
          EXPECT_TRUE(list_open_after(cut)) << at;
        }
      }
    }
  }
}

TEST(GaussianDirectRead, RingOfTheLastLines) {
  const struct {
    int lines;
    int64_t index;
    bool wrapped;
    int first, last;
  } cases[] = {{100, 100, false, 1, 100}, {101, 1, true, 2, 101}, {250, 50, true, 151, 250}, {3, 3, false, 1, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines);
    std::string text;
    for (int i = 1; i <= c.lines; ++i) text += "line " + std::to_string(i) + "\n";
    DirectRead d;
    d.text(text);
    EXPECT_EQ(d.st.recent_index, c.index);
    EXPECT_EQ(d.st.recent_wrapped, c.wrapped);
    // The tail must start after the newest element once the ring has wrapped, or the lines would
    // come out in the wrong order.
    const DirectTail t = direct_tail(d.st);
    std::string expected;
    for (int i = c.first; i <= c.last; ++i) expected += "line " + std::to_string(i) + "\n";
    EXPECT_EQ(t.text, expected);
    EXPECT_FALSE(t.terminated);
  }
  DirectRead d;
  // The second line contains "termination" but also backslashes, so it is stored empty and cannot
  // be taken for the end message. It still has its place in the tail as a blank line.
  d.text("a\n 1\\1\\GINC termination\\\nNormal termination of Gaussian 16\nError termination via Lnk1e\nlast\n");
  const DirectTail t = direct_tail(d.st);
  EXPECT_EQ(t.text, "a\n\nNormal termination of Gaussian 16\nError termination via Lnk1e\nlast\n");
  EXPECT_TRUE(t.terminated);
  EXPECT_FALSE(t.normal) << "the last line naming the termination decides";
  EXPECT_EQ(t.termination_line, "Error termination via Lnk1e");

  DirectRead empty;
  empty.text("");
  EXPECT_EQ(empty.st.line_number, 1) << "an empty file makes one pass";
}

TEST(GaussianDirectRead, NamesAndTheFailureReport) {
  // Each ".log" and ".out" is replaced in any case and at any place, not just at the end, so
  // ".output" becomes ".xyzput". A name without either is returned as it is.
  const struct {
    const char* file;
    const char* title;
  } names[] = {{"JOB.LOG", "JOB.xyz"}, {"run.output.log", "run.xyzput.xyz"}, {"a.log.out", "a.xyz.xyz"},
               {"scan.com", "scan.com"}};
  for (const auto& n : names) EXPECT_EQ(direct_output_title(n.file), n.title);

  DirectRead bad;
  bad.file("malformed/cve-2022-46291.g09");
  ASSERT_EQ(bad.r.end, DirectEnd::Failed);
  const std::string text = test::gaussian_text("malformed/cve-2022-46291.g09");
  std::vector<std::string> lines;
  for (size_t at = 0, next; at < text.size(); at = next + 1) {
    next = text.find('\n', at);
    // A last line without a newline still counts as a line; the loop ends because next + 1 is then
    // past the text.
    if (next == std::string::npos) next = text.size();
    lines.push_back(text.substr(at, next - at));
  }
  ASSERT_GE(lines.size(), 7u);
  EXPECT_EQ(bad.r.message, "Fatal error in reading line number 7 shown below.\n\n" + lines[6]);

  DirectRead first;
  first.text(" Proceeding to internal job step number 1\n");
  first.st.line_number = 1;
  EXPECT_EQ(direct_failure_message(first.st), "File open failure or user cancelled operation.");

  DirectRead cut;
  cut.file("malformed/gauss-truncated-orientation.g09");
  ASSERT_EQ(cut.r.end, DirectEnd::EndOfFile) << cut.r.message;
  ASSERT_EQ(cut.sink.tables.size(), 2u);
  // The text ends inside the second table, and the one atom read by then still makes a table that
  // is handed to the sink.
  EXPECT_EQ(cut.sink.tables.back().size(), 1u);
  EXPECT_EQ(cut.g.atom[1], " C");
}

TEST(GaussianDirectRead, MalformedFilesEndInAReportOrANormalEnd) {
  for (const auto& e : std::filesystem::directory_iterator(test::data_path("gaussian/malformed"))) {
    SCOPED_TRACE(e.path().filename().string());
    DirectRead d;
    d.file("malformed/" + e.path().filename().string());
    // rfind with position 0 tests the beginning of the message only. Reports carry the line number
    // and text, so they cannot be compared as a whole. The summary that follows is built even
    // after a failure, when the globals may be half filled.
    if (d.r.end == DirectEnd::Failed)
      EXPECT_TRUE(d.r.message.rfind("Fatal error in reading line number ", 0) == 0 ||
                  d.r.message == "File open failure or user cancelled operation.")
          << d.r.message;
    else
      EXPECT_EQ(d.r.end, DirectEnd::EndOfFile);
    (void)direct_summary(d.g, d.st, DirectSummaryKind::Final);
  }
}

TEST(GaussianDirectSummary, WaterFromEndToEnd) {
  // A scale of 0 leaves the factor open, so the value expected below must come from the route
  // line.
  DirectRead d(0);
  d.file("g16_water_hf_pcm.log");
  ASSERT_EQ(d.r.end, DirectEnd::EndOfFile) << d.r.message;
  EXPECT_DOUBLE_EQ(d.g.scale_factor, 0.9613);
  EXPECT_EQ(d.g.method, "");
  EXPECT_EQ(d.g.charge, 0);
  EXPECT_EQ(d.g.multiplicity, 1);
  EXPECT_EQ(d.st.point_group, "c2v");
  EXPECT_EQ(d.sink.tables.size(), 2u);
  EXPECT_TRUE(d.g.Qcharges) << "G16 heads its charges \"Mulliken charges:\"";
  ASSERT_EQ(d.sink.charge_sums.size(), 1u);
  EXPECT_NEAR(d.sink.charge_sums[0], 0, 1e-5);
  EXPECT_EQ(d.st.dipole_text, ", total dipole moment = 1.7068 Debye");

  // The completion form puts the point group in brackets after the name, while the final form
  // leaves it out there and adds it to the comment text instead.
  const DirectSummary s = direct_summary(d.g, d.st, DirectSummaryKind::Completion);
  // No method row for HF/STO-3G: the SCF lines name it.
  EXPECT_EQ(s.secondline, "g16_water_hf_pcm [PG=c2v]  {E(RHF) =-74.966349698 au, iter=2}, ");
  EXPECT_EQ(s.thirdline,
            "H2O1  {E(RHF) =-74.966349698 au} {charge=0, multiplicity =1}, total dipole moment = "
            "1.7068 Debye, PG=c2v");
  EXPECT_EQ(s.gaussian_comment, s.secondline);
  EXPECT_EQ(s.gtext4, s.secondline + ", PG=c2v");
  // Made from the same state as the completion summary, which shows that building the first one
  // changed nothing the second depends on.
  const DirectSummary f = direct_summary(d.g, d.st, DirectSummaryKind::Final);
  EXPECT_EQ(f.secondline, "g16_water_hf_pcm  {E(RHF) =-74.966349698 au, iter=2}, ");
  EXPECT_EQ(f.gaussian_comment, f.secondline + ", PG=c2v");
  EXPECT_EQ(f.gtext1, d.st.route_line + ", PG=c2v, , total dipole moment = 1.7068 Debye");
  EXPECT_EQ(direct_summary(d.g, d.st, DirectSummaryKind::Final).secondline, f.secondline)
      << "a summary is rebuilt, never appended to";

  const DirectTail t = direct_tail(d.st);
  ASSERT_TRUE(t.terminated);
  EXPECT_TRUE(t.normal);
  // Only the opening of the message is compared, as the rest quotes lines of the log.
  EXPECT_EQ(direct_completion_message(t, d.g.method, false, "\n").rfind(
                "Gaussian calculation was completed, and an optimized  geometry was found.\n\n", 0),
            0u);
}

TEST(GaussianDirectSummary, HeatOfFormationAndForceClauses) {
  DirectRead d;
  // The route names a method, so the summary prints B3LYP/6-31G(d) and not the RB3LYP of the SCF
  // line.
  d.text(" # B3LYP/6-31G(d) opt\n SCF Done:  E(RB3LYP) =  -76.4089533     A.U. after   10 cycles\n" +
             table("Standard orientation:", 2, 0) +
              " RMS     Force            0.012882     0.000300     NO \n",
         "h2.log");
  ASSERT_EQ(d.sink.tables.size(), 1u);
  const DirectSummary s = direct_summary(d.g, d.st, DirectSummaryKind::Final);
  // Carbon has a reference energy: a heat of formation, and no iteration count.
  EXPECT_EQ(s.secondline.rfind("h2.log  {E(B3LYP/6-31G(d)) =-76.408953300 au}{Ehof = ", 0), 0u) << s.secondline;
  // The heat of formation closes its clause before the force text is added, so this also pins the
  // order of the two.
  EXPECT_NE(s.secondline.find(" kJ}, RMS Force =0.012882 au"), std::string::npos) << s.secondline;
  // Two carbons from the table give C2. No charge line was read, so charge and multiplicity show
  // their initial 0.
  EXPECT_EQ(s.thirdline, "C2  {E(B3LYP/6-31G(d)) =-76.408953300 au} {charge=0, multiplicity =0}");
}

TEST(GaussianDirectTermination, ErrorAndSlotMessages) {
  // The tails are filled in by hand, so the message rules are tested without a log. The normal
  // flag is left at its default here, which makes this an error.
  DirectTail error;
  error.terminated = true;
  error.termination_line = " Error termination via Lnk1e in /opt/g09/l103.exe";
  const std::string m = direct_completion_message(error, "pm6", false, "\n");
  EXPECT_NE(m.find("Error termination via Lnk1e in /opt/g09/l103.exe"), std::string::npos);
  EXPECT_EQ(m.find("completed"), std::string::npos);
  DirectTail normal;
  // The third argument selects the message about the four windows, which replaces the completion
  // text altogether.
  normal.terminated = normal.normal = true;
  EXPECT_EQ(direct_completion_message(normal, "x", true, "\n"),
            "The last 4 geometries are loaded into Windows 1-4, press OK to load terminal geometry");
}

TEST(GaussianDirectRead, FuzzEntryTakesAnyBytes) {
  EXPECT_TRUE(fuzz_gaussian_direct(""));
  // The length is given because the text starts with a zero byte; built from the pointer alone the
  // string would be empty and test nothing.
  EXPECT_TRUE(fuzz_gaussian_direct(std::string("\0\r\n\xff Coordinates (Angstroms)\n 1 2 3 4 5\n", 40)));
  // A row with atom number 9999999, far beyond the 8000 atoms the fixture uses as capacity, must
  // be refused and not used as an index.
  EXPECT_FALSE(fuzz_gaussian_direct(table("Standard orientation:", 0, 0) + "  9999999 6 0 1 2 3\n"));
}

}  // namespace
}  // namespace vextal::jobs
