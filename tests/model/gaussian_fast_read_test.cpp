// The fast monitoring pass over real logs, against the full read and cclib, and its own rules:
// the route rows, the orientation tables it takes, the monitor's header lines and the scan.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/convert.h"
#include "jobs/gaussian_output.h"
#include "model/cclib_support.h"
#include "support/test_data.h"

namespace vextal::jobs {
namespace {

// Both readers get the same options here, so a difference in the results comes from the reader and
// not from the setup. The scale factor is set to 1 because a factor already set is kept, which
// stops the route from choosing one. Binary mode hands the bytes over with the line endings the
// log has.
GaussianOutput read_file(const std::string& name, GaussianReadMode mode, bool fast) {
  GaussianReadOptions o;
  o.mode = mode;
  o.scale_factor = 1;
  o.keep_all_tables = false;
  std::ifstream in(test::data_path("gaussian/" + name), std::ios::binary);
  return fast ? read_gaussian_file_fast(in, o) : read_gaussian_output(in, o);
}

// The default scale of 0 means that no factor is set, so the route row may supply one; any other
// value is kept as it is.
GaussianOutput fast_text(const std::string& text,
                         GaussianReadMode mode = GaussianReadMode::OpenShowingSteps,
                         double scale = 0) {
  GaussianReadOptions o;
  o.mode = mode;
  o.scale_factor = scale;
  return read_gaussian_file_fast(text, o);
}

using test::have_cclib;
std::string run(const std::string& cmd) { return test::command_output(cmd); }

/// cclib's last geometry of a log.
std::vector<std::array<double, 3>> cclib_last_coords(const std::string& name) {
  // The path goes in as sys.argv[1] inside single quotes, so a name with a single quote in it
  // would break the shell command. Errors from Python are discarded: if the script fails, the
  // output is empty and so is the returned vector, which the caller notices as a size mismatch.
  std::istringstream in(
      run("/usr/bin/python3 -c \"import cclib,logging,sys\n"
          "d=cclib.io.ccread(sys.argv[1],loglevel=logging.ERROR)\n"
          "for a in d.atomcoords[-1]: print('%.6f %.6f %.6f' % tuple(a))\" '" +
          test::data_path("gaussian/" + name) + "' 2>/dev/null"));
  std::vector<std::array<double, 3>> c;
  // Reading stops at the first triple that can't be completed, so a partial last line adds no
  // atom.
  for (std::array<double, 3> a; in >> a[0] >> a[1] >> a[2];) c.push_back(a);
  return c;
}

// Each name becomes a test of its own. A log belongs here only if the fast read takes at least one
// table from it in both monitoring modes, since an empty table list fails the test.
const char* const kOptimisations[] = {"g09_modred_opt_130atoms.log",
                                      "g03_dvb_gopt.out",
                                      "g09_dvb_gopt.out",
                                      "g16_dvb_gopt.out",
                                      "g09_pm6_opt_error.log",
                                      "g09_am1_freq.log",
                                      "g16_iron_quintet_opt_freq.log",
                                      "g16_stable_modred_link.log"};

class GaussianFastReadOf : public ::testing::TestWithParam<const char*> {};

TEST_P(GaussianFastReadOf, AgreesWithTheFullReadAndCclib) {
  const bool cclib = have_cclib();
  const char* const name = GetParam();
  // One full read serves as the reference for both fast modes below.
  const GaussianOutput full = read_file(name, GaussianReadMode::OpenShowingSteps, false);
  ASSERT_FALSE(full.failure) << name << ": " << *full.failure;
  ASSERT_FALSE(full.tables.empty()) << name;
  const auto& want = full.tables.back().atoms;
  const auto theirs = cclib ? cclib_last_coords(name) : std::vector<std::array<double, 3>>{};
  if (cclib) {
    // Equal sizes here and in the check on got are what allow one index to run over all three atom
    // lists.
    ASSERT_EQ(theirs.size(), want.size()) << name;
  }
  for (const GaussianReadMode mode :
       {GaussianReadMode::OpenShowingSteps, GaussianReadMode::WatchShowingSteps}) {
    SCOPED_TRACE(std::string(name) + " mode " + std::to_string(static_cast<int64_t>(mode)));
    const GaussianOutput r = read_file(name, mode, true);
    ASSERT_FALSE(r.failure) << *r.failure;
    ASSERT_FALSE(r.tables.empty());
    const auto& got = r.tables.back().atoms;
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].atomic_number, want[i].atomic_number);
      // The two readers parse the same printed digits, so they have to agree far more closely than
      // with cclib, whose coordinates arrive rounded to six decimals.
      EXPECT_NEAR(got[i].x, want[i].x, 1e-9);
      EXPECT_NEAR(got[i].z, want[i].z, 1e-9);
      if (cclib) {
        EXPECT_NEAR(got[i].x, theirs[i][0], 1e-6) << "atom " << i + 1;
        EXPECT_NEAR(got[i].y, theirs[i][1], 1e-6) << "atom " << i + 1;
        EXPECT_NEAR(got[i].z, theirs[i][2], 1e-6) << "atom " << i + 1;
      }
    }
    EXPECT_EQ(r.charge, full.charge);
    EXPECT_EQ(r.multiplicity, full.multiplicity);
    EXPECT_EQ(r.route_line, full.route_line);
    // The energy is compared exactly, without a tolerance: both readers must pick the same energy
    // line and convert it alike.
    EXPECT_EQ(r.scf_energy, full.scf_energy);
    // Nothing of what the monitor leaves out.
    EXPECT_TRUE(r.modes.empty());
    EXPECT_TRUE(r.atomcharge.empty());
    EXPECT_TRUE(r.last_lines.empty());
    EXPECT_FALSE(r.terminated);
  }
  // The skip comes last so that the comparison with the full read has already run. A failure
  // recorded above still fails the test.
  if (!cclib)
    GTEST_SKIP() << "cclib is not installed for /usr/bin/python3 (python3-cclib): only the full "
                    "read compared";
}

// GoogleTest accepts only letters, digits and underscores in a parameter name, and these file
// names contain dots, so each name passes through case_name_of first.
INSTANTIATE_TEST_SUITE_P(EveryOptimisation, GaussianFastReadOf, ::testing::ValuesIn(kOptimisations),
                         [](const ::testing::TestParamInfo<const char*>& p) {
                           return vextal::test::case_name_of(p.param);
                         });

TEST(GaussianFastRead, SemiempiricalEnergyAndTheFirstInputTable) {
  const GaussianOutput am1 =
      read_file("g09_am1_freq.log", GaussianReadMode::WatchShowingSteps, true);
  EXPECT_DOUBLE_EQ(am1.scf_energy, -0.0502432959601);
  EXPECT_EQ(am1.method_label, "am1");
  // Input orientations only, and a single one: the monitor takes no table, as it never takes
  // the first input table.
  const GaussianOutput trp =
      read_file("g09_Trp_polar.log", GaussianReadMode::OpenShowingSteps, true);
  EXPECT_FALSE(trp.failure);
  EXPECT_TRUE(trp.tables.empty());
  EXPECT_EQ(trp.table_count, 0);
  // Taking no table doesn't stop the rest of the read: the energy is still found.
  EXPECT_NE(trp.scf_energy, 0);
}

// Builds the body of an orientation table without its heading, which the caller puts in front.
// Atom i gets the x coordinate x + i, so the first atom tells which table was taken: table(2, 30)
// holds atoms at 31 and 32, and a result of 31 points to that table alone.
std::string table(int n, double x) {
  std::string t =
      " Coordinates (Angstroms)\n "
      "---------------------------------------------------------------------\n";
  t += " Center     Atomic      Atomic             Coordinates (Angstroms)\n";
  t += " Number     Number       Type             X           Y           Z\n";
  t += " ---------------------------------------------------------------------\n";
  for (int i = 1; i <= n; ++i)
    t += "      " + std::to_string(i) + "          6           0        " +
         base::format(x + i, "0.000000") + "    0.000000    0.000000\n";
  t += " ---------------------------------------------------------------------\n";
  return t;
}

TEST(GaussianFastRead, OrientationTablesTaken) {
  const std::string input = "                          Input orientation:\n";
  const std::string standard = "                         Standard orientation:\n";
  const std::string zmatrix = "                         Z-Matrix orientation:\n";
  // When the expected count is 0, last_x is not looked at.
  const struct {
    std::string text;
    int64_t tables;
    double last_x;  // of atom 1
  } cases[] = {
      // Input orientations only: from the third on.
      {input + table(2, 0) + input + table(2, 10) + input + table(2, 20) + input + table(2, 30), 2,
       31},
      {input + table(2, 0) + input + table(2, 10), 0, 0},
      // With standard orientations, every standard table and never an input one.
      {input + table(2, 0) + standard + table(2, 10) + input + table(2, 20) + standard +
           table(2, 30),
       2, 31},
      {input + table(2, 0) + input + table(2, 10) + input + table(2, 20) + standard + table(2, 30),
       2, 31},
      {standard + table(2, 0) + input + table(2, 10) + input + table(2, 20) + input + table(2, 30),
       1, 1},
      {zmatrix + table(2, 5), 1, 6},
      // A one-atom table is closed by its rule like any other.
      {standard + table(1, 7), 1, 8},
  };
  // The choice depends on what has been read so far. With three input tables followed by a
  // standard one, the third input table is taken before any standard one is known, and then the
  // standard one, giving 2 tables and 30 + 1 = 31. With the standard table first, the three input
  // tables after it are all passed over, giving 1.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 200));
    const GaussianOutput r = fast_text(c.text);
    ASSERT_FALSE(r.failure) << *r.failure;
    EXPECT_EQ(r.table_count, c.tables);
    // Calling back() on an empty list is undefined, so the coordinate is read only where a table
    // is expected.
    if (c.tables > 0) {
      EXPECT_DOUBLE_EQ(r.tables.back().atoms[0].x, c.last_x);
    }
  }
}

TEST(GaussianFastRead, RouteRowsAndHeatOfFormation) {
  // The label and the factor are found independently: the mp2fc and wb97xd rows give a factor but
  // leave the label empty. Upper and lower case in the route lead to the same label. The hof
  // column is compared with b3lyp_route.
  const struct {
    const char* route;
    double scale_in;
    const char* method;
    double scale;
    bool hof, semiempirical;
  } cases[] = {
      {" # opt b3lyp/6-31g(d)", 0, "B3LYP/6-31G(d)", 0.9614, true, false},
      {" # opt B3LYP/6-311G(d) freq", 0, "B3LYP/6-311G(d)", 0.9614, true, false},
      // The full read gives B3LYP/6-31G a heat of formation; the monitor does not.
      {" # b3lyp/6-31g opt", 0, "B3LYP/6-31G", 0.9614, false, false},
      {" # rohf/6-31g(d)", 0, "ROHF/6-31G(d)", 0.8953, false, false},
      {" # uhf/6-31g(d)", 0, "HF/6-31G(d)", 0.8953, false, false},
      {"# PM3 opt", 0, "pm3", 0.9761, false, true},
      {" # mp2fc/6-31g(d)", 0, "", 0.9434, false, false},
      {" # wb97xd/def2svp", 0, "", 0.9613, false, false},
      // A factor already set is kept.
      {" # b3lyp/6-31g(d)", 0.5, "B3LYP/6-31G(d)", 0.5, true, false},
      // "#" at the third character is no route.
      {"  # b3lyp/6-31g(d)", 0, "", 0, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.route);
    const GaussianOutput r =
        fast_text(std::string(c.route) + "\n", GaussianReadMode::OpenShowingSteps, c.scale_in);
    EXPECT_EQ(r.method_label, c.method);
    EXPECT_DOUBLE_EQ(r.scale_factor, c.scale);
    EXPECT_EQ(r.b3lyp_route, c.hof);
    EXPECT_EQ(r.semiempirical_route, c.semiempirical);
  }
  // The same route as in the third row, now through the full read, pins down the one difference
  // noted there.
  GaussianReadOptions o;
  o.mode = GaussianReadMode::OpenShowingSteps;
  EXPECT_TRUE(read_gaussian_output(" # b3lyp/6-31g opt\n", o).b3lyp_route);
}

TEST(GaussianFastRead, MonitorHeaderLines) {
  // The title is chosen to show how the name is reduced: the case is lowered, ".in" disappears
  // even from the middle and the ".xyz" ending goes, so "Run.INput.xyz" comes out as "runput".
  GaussianHeaderInput in;
  in.route_line = " #p b3lyp/6-31g(d) opt";
  in.title_name = "Run.INput.xyz";
  in.method_label = "B3LYP/6-31G(d)";
  in.scf_energy = -382.25;
  in.scf_count = 4;
  in.b3lyp_route = true;
  in.rms_force_text = "RMS Force =0.000100 au";
  in.charge = -1;
  in.multiplicity = 2;
  GaussianHeaderHooks hooks;
  // The hooks return fixed values, so the expected strings don't depend on a real formula or heat
  // calculation.
  hooks.analyze_stochiometry = [] { return std::string("C10H10"); };
  hooks.heat_of_formation = [](double) { return 12.5; };

  const GaussianHeaderLines t =
      gaussian_header_lines(in, GaussianHeaderPlace::AfterTable, hooks, false, true);
  EXPECT_EQ(t.firstline, in.route_line);
  // Every geometry keeps its count; the deck comment stops after it.
  EXPECT_EQ(t.secondline,
            "runput  {E(B3LYP/6-31G(d)) =-382.250000000 au, iter=4}{Ehof = +12.500 kJ}, RMS Force "
            "=0.000100 au");
  EXPECT_EQ(*t.gaussian_comment, "runput  {E(B3LYP/6-31G(d)) =-382.250000000 au, iter=4}");
  EXPECT_EQ(*t.thirdline,
            "C10H10  {E(B3LYP/6-31G(d)) =-382.250000000 au} {charge=-1, multiplicity =2}");
  EXPECT_EQ(*t.gtext1, in.route_line);

  // The same input at the end of the file: the iteration count drops out of the second line, the
  // comment now carries the heat and the force as well, and gtext1 takes the third line instead of
  // the route.
  const GaussianHeaderLines e =
      gaussian_header_lines(in, GaussianHeaderPlace::EndOfFile, hooks, false, true);
  EXPECT_EQ(
      e.secondline,
      "runput  {E(B3LYP/6-31G(d)) =-382.250000000 au}{Ehof = +12.500 kJ}, RMS Force =0.000100 au");
  EXPECT_EQ(*e.gaussian_comment, e.secondline);
  EXPECT_EQ(*e.thirdline, *t.thirdline);
  EXPECT_EQ(*e.gtext1, *e.thirdline);

  // No method known, no heat of formation, no force yet.
  in.method_label = "";
  in.b3lyp_route = false;
  in.rms_force_text = "";
  // With an empty label the text falls back to RB+HF-LYP, and the count stays even at the end of
  // the file. The heat is missing although the hook is still set, because b3lyp_route is false.
  // The separator before the force is written even when no force text follows, hence the trailing
  // comma and space.
  const GaussianHeaderLines f =
      gaussian_header_lines(in, GaussianHeaderPlace::EndOfFile, hooks, false, true);
  EXPECT_EQ(f.secondline, "runput  {E(RB+HF-LYP) =-382.250000000 au, iter=4}, ");
}

/// The rows of the summary, split at tabs, for the points past the head.
std::vector<std::vector<std::string>> summary_rows(const std::string& summary) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(summary);
  bool past_rule = false;
  for (std::string l; std::getline(in, l);) {
    // The flag is tested before it is set further down, so the rule itself never becomes a row.
    // Blank lines are dropped.
    if (past_rule && !l.empty()) {
      std::vector<std::string> cells;
      size_t a = 0;
      // Each pass cuts one cell and moves just past its tab. Two tabs in a row give an empty cell,
      // so the column numbers used by the callers stay fixed.
      for (size_t t; (t = l.find('\t', a)) != std::string::npos; a = t + 1)
        cells.push_back(l.substr(a, t - a));
      // The text after the last tab is a cell too; a line without tabs gives exactly one.
      cells.push_back(l.substr(a));
      rows.push_back(cells);
    }
    // The match is exact: a rule of any other length, or one followed by a carriage return, would
    // leave the result empty.
    if (l == std::string(57, '-')) past_rule = true;
  }
  return rows;
}

// cclib gives its energies in eV, so they are converted to hartree to match the log. Only steps
// with bit 4 set in optstatus are printed, and the caller expects that to be one per scan point.
std::vector<double> cclib_scan_energies(const std::string& name) {
  std::istringstream in(
      run("/usr/bin/python3 -c \"import cclib,logging,sys\n"
          "from cclib.parser.utils import convertor\n"
          "d=cclib.io.ccread(sys.argv[1],loglevel=logging.ERROR)\n"
          "for e,s in zip(d.scfenergies,d.optstatus):\n"
          "  print('%.10f' % convertor(e,'eV','hartree')) if s & 4 else None\" '" +
          test::data_path("gaussian/" + name) + "' 2>/dev/null"));
  std::vector<double> e;
  for (double v; in >> v;) e.push_back(v);
  return e;
}

TEST(GaussianFastRead, RelaxedScanSummary) {
  const bool cclib = have_cclib();
  for (const char* name : {"g09_dvb_scan_relaxed.log", "g16_dvb_scan_relaxed.log"}) {
    SCOPED_TRACE(name);
    const GaussianOutput r = read_file(name, GaussianReadMode::Scan, true);
    const GaussianOutput full = read_file(name, GaussianReadMode::Scan, false);
    ASSERT_FALSE(r.failure);
    EXPECT_EQ(r.scan.kind, 'D');
    EXPECT_EQ(r.scan.atoms, (std::array<int64_t, 4>{3, 4, 9, 10}));
    const std::string summary = gaussian_scan_summary(r.scan, r.method_label, "\n", true);
    const auto rows = summary_rows(summary);
    ASSERT_EQ(rows.size(), 13u);
    const auto energies = cclib ? cclib_scan_energies(name) : std::vector<double>{};
    if (cclib) {
      ASSERT_EQ(energies.size(), 13u);
    }
    const auto full_rows = summary_rows(gaussian_scan_summary(full.scan, full.method_label, "\n"));
    for (size_t k = 0; k < rows.size(); ++k) {
      SCOPED_TRACE(k + 1);
      // No method label: increment, "00k, iter = n", energy label, energy,
      // " au,  D(3,4,9,10)=", value, " degrees".
      ASSERT_EQ(rows[k].size(), 7u) << summary;
      // Searching backwards from position 0 makes this a prefix test, here for "001, iter = " in
      // the first row. The number after it is left out of the comparison.
      EXPECT_EQ(rows[k][1].rfind(base::format(static_cast<double>(k + 1), "000") + ", iter = ", 0),
                0u);
      const double e = base::val(rows[k][3]);
      if (cclib) {
        EXPECT_NEAR(e, energies[k], 1e-7);
      }
      // Adding 360 before the remainder brings negative angles into the range from 0 to 360: -150
      // becomes 210.
      const double d = std::fmod(base::val(rows[k][5]) + 360.0, 360.0);
      // The scan starts at 180 degrees and moves by 30: the seventh point is at 0 and the
      // thirteenth is back at 180.
      const double want = std::fmod(180.0 + 30.0 * static_cast<double>(k), 360.0);
      // The distance is taken the short way round the circle. A value of 359.9999 against a target
      // of 0 differs by 0.0001, not by 359.9999.
      EXPECT_NEAR(std::min(std::fabs(d - want), 360 - std::fabs(d - want)), 0, 1e-3);
      // The full read also counts the job's first (input) table, the monitor does not.
      EXPECT_EQ(rows[k][3], full_rows[k][3]);
      EXPECT_EQ(rows[k][5], full_rows[k][5]);
    }
    EXPECT_EQ(gaussian_fast_summary_file(r.scan, r.method_label, "\n"), summary + "\n");
  }
  if (!cclib)
    GTEST_SKIP()
        << "cclib is not installed for /usr/bin/python3 (python3-cclib): energies not checked";
}

TEST(GaussianFastRead, ScanEndedByAnErrorStaysInProgress) {
  const GaussianOutput r = read_file("g16_modred_scan_error.log", GaussianReadMode::Scan, true);
  ASSERT_FALSE(r.failure);
  EXPECT_EQ(r.scan.kind, 'B');
  EXPECT_EQ(r.scan.atoms[0], 1);
  EXPECT_EQ(r.scan.atoms[1], 19);
  const std::string summary = gaussian_scan_summary(r.scan, r.method_label, "\n", true);
  const auto rows = summary_rows(summary);
  // The error came during the first point, so there is one row, and it carries the progress text
  // in place of an energy.
  ASSERT_EQ(rows.size(), 1u) << summary;
  const std::string row = summary.substr(summary.find("scan increment"));
  EXPECT_NE(row.find("geometry minimization in progress.scan at B(1,19)="), std::string::npos)
      << row;
  ASSERT_FALSE(r.tables.empty());
  const auto& a = r.tables.back().atoms;
  // Atom numbers in the scan start at 1 and the table's indices at 0, so atoms 1 and 19 are a[0]
  // and a[18]. The bond length comes from the last table read, the geometry that the unfinished
  // row has to describe.
  const double b = std::hypot(a[0].x - a[18].x, a[0].y - a[18].y, a[0].z - a[18].z);
  // Points are looked up by their number, so increment 001 is points[1].
  EXPECT_EQ(row, "scan increment = \t001, iter = \t" + base::str(r.scan.points[1].iter) +
                     ",  geometry minimization in progress.scan at B(1,19)=" +
                     base::format(b, "-###0.00000") + " A\n");
}

TEST(GaussianFastRead, ScanAtomsOutsideTheMoleculeGiveNoLabel) {
  // The scan line names atom 40 while the table holds three atoms, so the dihedral can't be
  // computed. The read must neither fail nor index past the table: it keeps the table with an
  // empty label and still takes the point number from the step line.
  const std::string text =
      " The following ModRedundant input section has been read:\n"
      " D       1       2       3      40 S  12 30.000\n\n" +
      std::string("                         Standard orientation:\n") + table(3, 0) +
      " Step number   1 out of a maximum of  100 on scan point     1 out of    13\n";
  const GaussianOutput r = fast_text(text, GaussianReadMode::Scan);
  ASSERT_FALSE(r.failure);
  EXPECT_EQ(r.scan.kind, 'D');
  ASSERT_EQ(r.tables.size(), 1u);
  EXPECT_EQ(r.tables.back().scan_label, "");
  EXPECT_EQ(r.scan.current_point, 1);
}

TEST(GaussianFastRead, MalformedFilesGiveTheFullReadsAnswer) {
  // The folder is listed at run time, so a file added to it is tested without a change here. The
  // order of the listing is unspecified, which makes the trace below the way to tell which file
  // failed.
  for (const auto& e : std::filesystem::directory_iterator(test::data_path("gaussian/malformed"))) {
    const std::string name = "malformed/" + e.path().filename().string();
    for (const GaussianReadMode mode :
         {GaussianReadMode::OpenShowingSteps, GaussianReadMode::WatchShowingSteps,
          GaussianReadMode::Scan}) {
      SCOPED_TRACE(name + " mode " + std::to_string(static_cast<int64_t>(mode)));
      const GaussianOutput fast = read_file(name, mode, true);
      const GaussianOutput full = read_file(name, mode, false);
      // Only the failure is compared: either both readers report none, or both report the same
      // one.
      EXPECT_EQ(fast.failure, full.failure);
    }
  }
}

}  // namespace
}  // namespace vextal::jobs
