// The Gaussian output reader on real logs (checked against cclib where it is installed) and on
// small texts for the rules of each block.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "jobs/gaussian_output.h"
#include "jobs/gaussian_output_line.h"
#include "model/cclib_support.h"
#include "support/test_data.h"

namespace vextal::jobs {
namespace {

// Goes through the stream overload, in binary mode so that the line ends reach the reader
// unchanged; read_text goes through the string overload. The default scale of 1 counts as a factor
// chosen by the user. A test that wants the factor taken from the route has to pass 0 or a
// negative number.
GaussianOutput read_file(const std::string& name, GaussianReadMode mode = GaussianReadMode::Open,
                         double cutoff = 0, double scale = 1) {
  GaussianReadOptions o;
  o.mode = mode;
  o.wavenumber_cutoff = cutoff;
  o.scale_factor = scale;
  std::ifstream in(test::data_path("gaussian/" + name), std::ios::binary);
  return read_gaussian_output(in, o);
}

GaussianOutput read_text(const std::string& text, GaussianReadMode mode = GaussianReadMode::Open,
                         double scale = 1) {
  GaussianReadOptions o;
  o.mode = mode;
  o.scale_factor = scale;
  return read_gaussian_output(text, o);
}

using test::have_cclib;
std::string run(const std::string& cmd) { return test::command_output(cmd); }

// What cclib reads from a log, through the dump script beside the data.
struct CclibView {
  // An optional left unset or a vector left empty means the script printed no such record, and the
  // comparison then leaves that quantity out. Charge and multiplicity stay as text because they
  // are only compared with the reader's numbers turned into text.
  std::optional<double> energy;
  std::string charge, mult;
  std::vector<std::array<double, 3>> coords;
  std::vector<double> mulliken;
  std::optional<double> dipole;
  std::vector<std::pair<double, double>> freqs;
  std::vector<double> disps;  // mode, atom, component
};

// The script's output is a run of records, each a keyword followed by its values. The error stream
// is thrown away, so a script that fails shows up only as an empty view, which the caller must
// check for before comparing anything.
CclibView cclib_view(const std::string& name) {
  CclibView v;
  std::istringstream in(run("/usr/bin/python3 '" + test::data_path("gaussian/cclib_dump.py") +
                            "' '" + test::data_path("gaussian/" + name) + "' 2>/dev/null"));
  std::string key;
  while (in >> key) {
    if (key == "energy") {
      double e;
      in >> e;
      v.energy = e;
    } else if (key == "charge") {
      in >> v.charge;
    } else if (key == "mult") {
      in >> v.mult;
    } else if (key == "coords") {
      size_t n;
      in >> n;
      v.coords.resize(n);
      for (auto& c : v.coords) in >> c[0] >> c[1] >> c[2];
    } else if (key == "mulliken") {
      // This record has no count, so its numbers end with the line. Reading them straight from
      // `in` would run on into the next keyword, fail there and leave the stream in a failed
      // state, which would end the outer loop early. The separate line stream takes that failure
      // instead.
      std::string rest;
      std::getline(in, rest);
      std::istringstream r(rest);
      for (double q; r >> q;) v.mulliken.push_back(q);
    } else if (key == "dipole") {
      double d;
      in >> d;
      v.dipole = d;
    } else if (key == "disps") {
      std::string rest;
      std::getline(in, rest);
      std::istringstream r(rest);
      for (double x; r >> x;) v.disps.push_back(x);
    } else if (key == "freq") {
      // One record per mode, so the order of the records is the order in which the modes are
      // compared.
      double f, ir;
      in >> f >> ir;
      v.freqs.emplace_back(f, ir);
    }
  }
  return v;
}

const char* const kCclibLogs[] = {"g09_am1_freq.log", "g16_water_hf_pcm.log",  "g09_Trp_polar.log",
                                  "g09_dvb_ir.out",   "g03_dvb_ir.out",        "g03_dvb_gopt.out",
                                  "g16_dvb_gopt.out", "g09_methane_cbsqb3.g09"};

class GaussianOutputReadOf : public ::testing::TestWithParam<const char*> {};

// Runs once per log. Only what cclib reports is compared for the energy, the atom charges and the
// dipole moment, but the number of modes is compared in every case: a log without frequencies must
// give no modes at all.
TEST_P(GaussianOutputReadOf, AgreesWithCclib) {
  if (!have_cclib())
    GTEST_SKIP() << "cclib is not installed for /usr/bin/python3 (Debian package python3-cclib)";
  const char* const name = GetParam();
  SCOPED_TRACE(name);
  const CclibView c = cclib_view(name);
  // Without this check a failed script would look like a disagreement in the reader, since every
  // later comparison would be made against an empty view.
  ASSERT_FALSE(c.coords.empty()) << "cclib read nothing";
  const GaussianOutput r = read_file(name);
  ASSERT_FALSE(r.failure) << *r.failure;
  ASSERT_FALSE(r.tables.empty());
  const auto& atoms = r.tables.back().atoms;
  ASSERT_EQ(atoms.size(), c.coords.size());
  for (size_t i = 0; i < atoms.size(); ++i) {
    EXPECT_NEAR(atoms[i].x, c.coords[i][0], 1e-6) << "atom " << i + 1;
    EXPECT_NEAR(atoms[i].y, c.coords[i][1], 1e-6) << "atom " << i + 1;
    EXPECT_NEAR(atoms[i].z, c.coords[i][2], 1e-6) << "atom " << i + 1;
  }
  if (c.energy) {
    EXPECT_NEAR(r.scf_energy, *c.energy, 1e-8);
  }
  // A value the reader did not find becomes -99 and so differs from what cclib printed. A charge
  // missing on cclib's side is an empty text, which no number equals, so this comparison fails too
  // rather than passing unnoticed.
  EXPECT_EQ(std::to_string(r.charge.value_or(-99)), c.charge);
  EXPECT_EQ(std::to_string(r.multiplicity.value_or(-99)), c.mult);
  if (!c.mulliken.empty()) {
    ASSERT_EQ(r.atomcharge.size(), c.mulliken.size());
    for (size_t i = 0; i < c.mulliken.size(); ++i)
      EXPECT_NEAR(r.atomcharge[i], c.mulliken[i], 1e-6);
  }
  if (c.dipole) {
    ASSERT_TRUE(r.dipole_total);
    EXPECT_NEAR(*r.dipole_total, *c.dipole, 1e-4);
  }
  ASSERT_EQ(r.modes.size(), c.freqs.size());
  for (size_t m = 0; m < c.freqs.size(); ++m) {
    EXPECT_NEAR(r.modes[m].frequency, c.freqs[m].first, 0.01) << "mode " << m + 1;
    EXPECT_NEAR(r.modes[m].ir, c.freqs[m].second, 0.01) << "mode " << m + 1;
  }
  if (!c.freqs.empty()) {
    ASSERT_EQ(c.disps.size(), c.freqs.size() * atoms.size() * 3);
    // The index runs on across modes, atoms and components, so the flat list must be in exactly
    // that nesting order. It stays in range because the list's size, the number of modes and the
    // number of atoms in each mode are all asserted before they are used.
    size_t k = 0;
    for (const GaussianMode& mode : r.modes) {
      ASSERT_EQ(mode.displacement.size(), atoms.size());
      for (const auto& d : mode.displacement)
        for (double x : d) EXPECT_NEAR(x, c.disps[k++], 0.0051) << "mode " << mode.number;
    }
  }
}

// The file names hold dots, which GoogleTest does not accept in a test name, so case_name_of
// supplies the name of each case. Names must also differ from one another, which matters when a
// log is added to the list.
INSTANTIATE_TEST_SUITE_P(EveryLog, GaussianOutputReadOf, ::testing::ValuesIn(kCclibLogs),
                         [](const ::testing::TestParamInfo<const char*>& p) {
                           return vextal::test::case_name_of(p.param);
                         });

// A relaxed dihedral scan: each point shows its own optimised energy (Gaussian's own summary)
// and the dihedral measured on its geometry.
TEST(GaussianOutputRead, RelaxedScanPointsCarryTheirOwnOptimisedEnergy) {
  const std::string text = test::read_data("gaussian/g09_dvb_scan_relaxed.log");
  std::vector<double> summary;
  {
    std::istringstream in(text.substr(text.find("Summary of Optimized Potential Surface Scan")));
    std::string l;
    // Exactly five decimals are matched, so values printed with no blank between them still come
    // apart: "-382.30695-382.30700" gives two numbers. Splitting at blanks would read them as one.
    const std::regex number(R"(-?\d+\.\d{5})");
    // The count is tested before each line, not within one, so a row that carried the list past 13
    // would be kept whole and then fail the size check below.
    while (std::getline(in, l) && summary.size() < 13) {
      if (l.find("Eigenvalues --") == std::string::npos) continue;
      for (std::sregex_iterator it(l.begin(), l.end(), number), end; it != end; ++it)
        summary.push_back(std::stod(it->str()));
    }
  }
  ASSERT_EQ(summary.size(), 13u);
  const GaussianOutput r = read_text(text, GaussianReadMode::Scan);
  ASSERT_FALSE(r.failure) << *r.failure;
  EXPECT_EQ(r.scan.kind, 'D');
  EXPECT_EQ(r.scan.atoms, (std::array<int64_t, 4>{3, 4, 9, 10}));
  ASSERT_EQ(r.scan.current_point, 13);
  // Scan points are numbered from 1, in step with current_point, while the summary list starts at
  // 0; hence the k - 1 on that side only.
  for (int64_t k = 1; k <= 13; ++k) {
    SCOPED_TRACE(k);
    const GaussianScanPoint& p = r.scan.points[static_cast<size_t>(k)];
    EXPECT_NEAR(p.energy, summary[static_cast<size_t>(k - 1)], 1e-5);
    // The scan starts at 180 degrees and goes up by 30 a point, wrapped at 360: point 7 is
    // expected at 0 and point 13 at 180 again.
    const double expected = std::fmod(180.0 + 30.0 * static_cast<double>(k - 1), 360.0);
    // Angles next to the wrap are close although their numbers are not. For point 7 a measured
    // 359.9999 against the expected 0 is a plain difference of 359.9999, which remainder folds to
    // -0.0001.
    const double diff = std::remainder(p.coord - expected, 360.0);
    EXPECT_NEAR(diff, 0, 1e-3) << p.coord;
  }
  EXPECT_NEAR(r.scan.points[2].energy, -382.3069469, 1e-7);  // not point 3's first energy

  const std::string summary_text = gaussian_scan_summary(r.scan, r.method_label, "\n");
  std::istringstream lines(summary_text);
  std::vector<std::string> l;
  for (std::string s; std::getline(lines, s);) l.push_back(s);
  ASSERT_GE(l.size(), 3u + 13u);
  EXPECT_EQ(l[0], "The following ModRedundant input section has been read:");
  EXPECT_EQ(l[1].substr(0, 2), " D");
  // The last 13 lines are the points, so the rule in front of them is the 14th from the end. By
  // the same count the 7th line from the end is point 7, whose number is padded to three digits as
  // 007.
  EXPECT_EQ(l[l.size() - 14], std::string(57, '-'));
  EXPECT_EQ(l[l.size() - 7].substr(0, 21), "scan increment = \t007");
  EXPECT_NE(l.back().find("D(3,4,9,10)=\t180.000\t degrees"), std::string::npos) << l.back();
  EXPECT_NE(l.back().find("au"), std::string::npos) << l.back();

  // The file: summary, empty line, the tab table with one row per energy, empty line.
  const std::string file = gaussian_scan_summary_file(r.scan, r.method_label, "\n");
  EXPECT_NE(file.find(summary_text + "\niteration       \tcoordinate     \tenergy(au)\n"),
            std::string::npos);
  EXPECT_EQ(file.substr(file.size() - 2), "\n\n");
  // Counts line ends, stepping one past each hit so that the search moves on. The expected total
  // is one for the heading row plus one for each SCF energy, so it follows the energies of all
  // optimisation steps and not the 13 scan points.
  size_t rows = 0;
  for (size_t at = 0; (at = r.scan.table_text.find('\n', at)) != std::string::npos; ++at) ++rows;
  EXPECT_EQ(rows, r.scf_energies.size() + 1);
}

// A scan stopped by an error: its current point has no optimised energy yet, and a watch of
// the job ends on the error termination.
TEST(GaussianOutputRead, ScanCutByAnErrorShowsThePointInProgress) {
  const GaussianOutput r = read_file("g16_modred_scan_error.log", GaussianReadMode::Scan);
  ASSERT_FALSE(r.failure) << *r.failure;
  EXPECT_EQ(r.scan.kind, 'B');
  EXPECT_EQ(r.scan.atoms[0], 1);
  EXPECT_EQ(r.scan.atoms[1], 19);
  ASSERT_GE(r.scan.current_point, 1);
  // The pending value marks a point that was begun but has no optimised energy, and the summary
  // must then print words in place of a number. Code that uses a point's energy has to test for
  // this value first.
  EXPECT_EQ(r.scan.points[1].energy, kScanPointPending);
  const std::string s = gaussian_scan_summary(r.scan, r.method_label, "\n");
  EXPECT_NE(s.find("geometry minimization in progress."), std::string::npos) << s;
  // The log is read a second time because the end of a job is reported to a watch; a plain open
  // leaves `terminated` false even on a finished job.
  EXPECT_TRUE(read_file("g16_modred_scan_error.log", GaussianReadMode::Watch).terminated);
}

// The scaling-factor dialog's choices as the read takes them: the cutoff keeps the modes from
// the last group starting below it, and an automatic factor comes from the route.
TEST(GaussianOutputRead, CutoffAndAutomaticScalingFactor) {
  GaussianOutput r = read_file("g09_dvb_ir.out", GaussianReadMode::Open, 1500, 0.95);
  ASSERT_EQ(r.modes.size(), 21u);
  // The first mode kept lies below the cutoff of 1500, because whole groups are kept. It is also
  // the frequency as printed: the factor of 0.95 is stored but not applied here, or the value
  // would be about 1329.41.
  EXPECT_NEAR(r.modes[0].frequency, 1399.38, 0.005);
  // Numbering starts again at 1 with the first mode kept, so these numbers are positions in the
  // result and not the numbers printed in the log.
  EXPECT_EQ(r.modes[0].number, 1);
  EXPECT_EQ(r.modes[20].number, 21);
  EXPECT_EQ(r.scale_factor, 0.95);  // the user's factor stays

  // A factor of 0 asks for the one that belongs to the method in the route, here am1.
  r = read_file("g09_am1_freq.log", GaussianReadMode::Open, 0, 0);
  EXPECT_DOUBLE_EQ(r.scale_factor, 0.9532);
  EXPECT_EQ(r.method_label, "am1");
  EXPECT_NEAR(r.scf_energy, -0.0502432960, 1e-10);  // G09 prints no other energy line

  const std::string iron = test::data_path("gaussian/g16_iron_quintet_opt_freq.log");
  std::ifstream in(iron, std::ios::binary);
  ASSERT_TRUE(in) << iron;
  GaussianReadOptions o;
  o.wavenumber_cutoff = 2000;
  // Earlier tables need not be kept, but the last one must still be there with all its atoms,
  // whatever the cutoff does to the modes.
  o.keep_all_tables = false;
  r = read_gaussian_output(in, o);
  ASSERT_EQ(r.modes.size(), 42u);
  EXPECT_NEAR(r.modes[0].frequency, 1658.81, 0.01);
  ASSERT_FALSE(r.tables.empty());
  EXPECT_EQ(r.tables.back().atoms.size(), 91u);

  // A watch of the opt+freq job goes on across its first step's termination.
  std::ifstream again(iron, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>());
  size_t cut = 0;
  // After the loop `cut` stands just behind the 28900th line end. The log must have at least that
  // many: when find fails it returns npos, and adding 1 wraps to 0, so the count would start again
  // from the top.
  for (int line = 0; line < 28900; ++line) cut = text.find('\n', cut) + 1;
  EXPECT_FALSE(read_text(text.substr(0, cut), GaussianReadMode::Watch).terminated);
  EXPECT_TRUE(read_text(text, GaussianReadMode::Watch).terminated);
  GaussianReadOptions all;
  r = read_gaussian_output(text, all);
  // With no cutoff all vibrations are read: 91 atoms give 3 x 91 - 6 = 267, against the 42 kept
  // above.
  EXPECT_EQ(r.modes.size(), 267u);
}

// One orientation table in Gaussian's layout.
std::string table(const char* marker, const std::vector<std::array<double, 4>>& atoms,
                  bool with_type = true) {
  std::string t = std::string(" ") + marker + "\n ------------------------------------------\n";
  t += with_type ? " Center     Atomic      Atomic             Coordinates (Angstroms)\n"
                   " Number     Number       Type             X           Y           Z\n"
                 : " Center     Atomic                     Coordinates (Angstroms)\n"
                   " Number     Number                     X           Y           Z\n";
  t += " ------------------------------------------\n";
  int n = 0;
  for (const auto& a : atoms) {
    char row[160];
    if (with_type)
      std::snprintf(row, sizeof row, " %6d %10d %11d %15.6f %11.6f %11.6f\n", ++n,
                    static_cast<int>(a[0]), 0, a[1], a[2], a[3]);
    else
      std::snprintf(row, sizeof row, " %6d %10d %15.6f %11.6f %11.6f\n", ++n,
                    static_cast<int>(a[0]), a[1], a[2], a[3]);
    t += row;
  }
  return t + " ------------------------------------------\n";
}

const std::vector<std::array<double, 4>> kWater = {
    {8, 0, 0, 0.1}, {1, 0, 0.75, -0.5}, {1, 0, -0.75, -0.5}};

TEST(GaussianOutputRead, WhichOrientationTablesAreTaken) {
  // Both atoms share the same x, so the first atom's x is enough to tell which table was taken.
  const auto one = [](double x) {
    return std::vector<std::array<double, 4>>{{6, x, 0, 0}, {1, x, 1, 0}};
  };
  // The second and third cases begin with the same two input tables and differ only in what
  // follows. The second input table is taken when another input table comes next and dropped when
  // a standard one does, so the reader cannot settle it when the table ends. The first input table
  // is taken in every case that has one.
  struct Case {
    const char* what;
    std::string text;
    std::vector<double> first_x;  // the tables taken, by their first atom's x
  } cases[] = {
      {"input then standard per step: first input and every standard",
       table("Input orientation:", one(1)) + table("Standard orientation:", one(2)) +
           table("Input orientation:", one(3)) + table("Standard orientation:", one(4)),
       {1, 2, 4}},
      {"input only: every table, the second once no standard follows it",
       table("Input orientation:", one(1)) + table("Input orientation:", one(2)) +
           table("Input orientation:", one(3)) + table("Input orientation:", one(4)),
       {1, 2, 3, 4}},
      {"an input table a standard one follows is passed over",
       table("Input orientation:", one(1)) + table("Input orientation:", one(2)) +
           table("Standard orientation:", one(3)),
       {1, 3}},
      {"z-matrix orientation counts as standard, five columns read from field 3",
       table("Z-Matrix orientation:", one(5), false) + table("Standard orientation:", one(6)),
       {5, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const GaussianOutput r = read_text(c.text);
    ASSERT_FALSE(r.failure) << *r.failure;
    std::vector<double> got;
    for (const auto& t : r.tables) got.push_back(t.atoms.at(0).x);
    EXPECT_EQ(got, c.first_x);
    for (const auto& t : r.tables) EXPECT_EQ(t.atoms.size(), 2u);  // headers are no atoms
  }
}

TEST(GaussianOutputRead, TableEndsAndBadRows) {
  // A one-atom table closes at its rule; a table cut mid-way (a running job) is not taken.
  std::string text =
      table("Standard orientation:", {{8, 0, 0, 0}}) + table("Standard orientation:", kWater);
  const std::string third = table("Standard orientation:", kWater);
  // The last " ---" is the start of the closing rule, and going back 20 bytes from there ends the
  // text inside the last atom row. The table therefore lacks both a whole last row and its rule.
  text += third.substr(0, third.rfind(" ---") - 20);
  GaussianOutput r = read_text(text);
  ASSERT_FALSE(r.failure) << *r.failure;
  ASSERT_EQ(r.tables.size(), 2u);
  EXPECT_EQ(r.tables[0].atoms.size(), 1u);
  EXPECT_EQ(r.tables[1].atoms.size(), 3u);
  EXPECT_EQ(r.tables[1].atoms[1].atomic_number, 1);
  EXPECT_DOUBLE_EQ(r.tables[1].atoms[2].y, -0.75);

  struct Bad {
    std::string row;
    const char* message_part;
  } bad[] = {
      {"      1        300             0        1.000000    0.000000    0.000000\n",
       "atomic number 300"},
      {"      2          6             0        1.000000    0.000000    0.000000\n",
       "atom number 2"},
      {"      1         -2             0        1.000000    0.000000    0.000000\n",
       "atomic number -2"},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.row);
    std::string t = table("Standard orientation:", {});
    // The empty table still has its closing rule, so the row lands between the second rule and the
    // closing one, where the reader expects atom 1. That makes "atom number 2" wrong even though
    // the rest of that row is well formed.
    t.insert(t.rfind(" ---"), b.row);
    r = read_text(t);
    ASSERT_TRUE(r.failure);
    EXPECT_NE(r.failure->find(b.message_part), std::string::npos) << *r.failure;
    EXPECT_NE(r.failure->find("line 6"), std::string::npos) << *r.failure;
  }
}

TEST(GaussianOutputRead, RouteMethodAndScalingFactor) {
  // The label, the factor and the B3LYP flag are found separately. MP4 and wb97xd give a factor
  // but no label, and D95 has a B3LYP label without the flag. User factors of 0 and -10 are
  // replaced from the route, while 0.5 stays. In the last case the # stands too far right to open
  // a route, so the factor is still 0.
  struct Case {
    const char* route;
    double user_factor;
    const char* label;
    double factor;  // the factor after the read
    bool b3lyp;
  } cases[] = {
      {" # B3LYP/D95(d) opt", 0, "B3LYP/D95", 0.9085, false},
      {" # B3LYP/6-31G(d,p) freq", 0, "B3LYP/6-31G", 0.9614, true},
      {" # ROHF/6-31G(d) opt", 0, "ROHF/6-31G(d)", 0.8953, false},
      {" # MP4/6-31G(d)", 0, "", 0.9438, false},
      {" # pm3 am1", 0, "am1", 0.9532, false},
      {" # wb97xd/def2tzvp", -10, "", 0.9613, false},
      {" # B3LYP/6-31G(d) freq", 0.5, "B3LYP/6-31G(d)", 0.5, true},
      {"   # B3LYP/6-31G(d) (column 4: no route)", 0, "", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.route);
    const GaussianOutput r =
        read_text(std::string(c.route) + "\n", GaussianReadMode::Open, c.user_factor);
    EXPECT_EQ(r.method_label, c.label);
    EXPECT_DOUBLE_EQ(r.scale_factor, c.factor);
    EXPECT_EQ(r.b3lyp_route, c.b3lyp);
  }
}

TEST(GaussianOutputRead, ChargeMultiplicityPointGroupAndDipole) {
  GaussianOutput r = read_file("g16_oniom_483atoms_head.log");
  EXPECT_EQ(r.charge, 1);
  EXPECT_EQ(r.multiplicity, 2);  // the real system's line, not a model layer's
  // The text holds two point groups and two dipole blocks. The expected results are the first of
  // each: D10H does not replace c2v, and the 9.0000 under the ONIOM heading does not replace
  // 2.1534. The multiplicity of 10 checks that both digits are read.
  r = read_text(
      " Charge = -1 Multiplicity = 10\n"
      " Full point group                 C2V     NOp   4\n"
      " Full point group                 D10H     NOp   4\n"
      " Dipole moment (field-independent basis, Debye):\n"
      "    X=              0.0000    Y=              0.0000    Z=              2.1534  Tot=        "
      "      2.1534\n"
      " Dipole moment (Debye): ONIOM\n"
      "    X=              0.0000    Y=              0.0000    Z=              9.0000  Tot=        "
      "      9.0000\n");
  EXPECT_EQ(r.charge, -1);
  EXPECT_EQ(r.multiplicity, 10);
  EXPECT_EQ(r.point_group, "c2v");
  EXPECT_EQ(r.dipole_text, ", total dipole moment = 2.1534 Debye");
}

TEST(GaussianOutputRead, ModeNumberingAcrossTheCutoff) {
  std::string text = " Harmonic frequencies (cm**-1)\n";
  for (const char* group :
       {"   100.0   200.0   300.0", "   400.0   450.0   480.0", "   510.0   600.0   700.0"})
    text +=
        std::string(" Frequencies --") + group + "\n IR Inten    --    7.2519    1.4001    0.021\n";
  GaussianReadOptions o;
  // The groups start at 100, 400 and 510. The last one that starts below 500 is the group at 400,
  // so reading begins there: 400, 450 and 480 are kept although each is below the cutoff, and only
  // the first group is dropped.
  o.wavenumber_cutoff = 500;
  const GaussianOutput r = read_gaussian_output(text, o);
  ASSERT_EQ(r.modes.size(), 6u);
  const double expected[] = {400, 450, 480, 510, 600, 700};
  for (size_t m = 0; m < 6; ++m) EXPECT_EQ(r.modes[m].frequency, expected[m]);
  EXPECT_EQ(scaled_truncate(r.modes[0].ir, 100), 725);
  EXPECT_EQ(scaled_truncate(r.modes[1].ir, 100), 140);
  EXPECT_EQ(scaled_truncate(r.modes[2].ir, 100), 2);
}

TEST(GaussianOutputRead, ScaledTruncation) {
  // Values are cut toward zero, so 256.7 becomes 256 and -99.9 becomes -99. The first case is the
  // delicate one: 0.29 * 100 is slightly under 29 in binary, and a bare cast would store 28.
  const struct {
    double value, factor;
    int64_t stored;
  } cases[] = {{0.29, 100, 29},
               {-0.05, 100, -5},
               {0.2567, 1000, 256},
               {1399.3812, 100, 139938},
               {-0.999, 100, -99}};
  for (const auto& c : cases) EXPECT_EQ(scaled_truncate(c.value, c.factor), c.stored) << c.value;
}

TEST(GaussianOutputRead, TerminationAndHistory) {
  std::string lines;
  for (int i = 1; i <= 150; ++i) lines += " line " + std::to_string(i) + "\n";
  struct Case {
    std::string tail;
    GaussianReadMode mode;
    bool terminated;
  } cases[] = {
      {" Normal termination of Gaussian 16\n", GaussianReadMode::Watch, true},
      {" Error termination via Lnk1e\n", GaussianReadMode::WatchShowingSteps, true},
      {" Normal termination of Gaussian 16\n Link1:  Proceeding to internal job step number  2.\n",
       GaussianReadMode::Watch, false},
      {" Normal termination of Gaussian 16\n", GaussianReadMode::Open,
       false},  // an open reads no history
      // the lowest-energy read is no watch
      {" Normal termination of Gaussian 16\n", GaussianReadMode::LowestEnergy, false},
      {" termination\\in the archive\n", GaussianReadMode::Watch, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tail);
    const GaussianOutput r = read_text(lines + c.tail, c.mode);
    EXPECT_EQ(r.terminated, c.terminated);
    if (c.mode == GaussianReadMode::Watch) {
      ASSERT_EQ(r.last_lines.size(), 100u);
      EXPECT_EQ(r.last_lines.front(),
                c.tail.find("Link1") != std::string::npos ? " line 53" : " line 52");
    }
  }
}

TEST(GaussianOutputRead, LineEndsAndStreamsGiveOneReading) {
  const std::string lf = test::read_data("gaussian/g16_water_hf_pcm.log");
  std::string crlf, cr;
  for (char c : lf) {
    if (c == '\n') {
      crlf += "\r\n";
      cr += '\r';
    } else {
      crlf += c;
      cr += c;
    }
  }
  const GaussianOutput a = read_text(lf);
  // These texts are also read through a stream while the first was read from a string, so one
  // comparison covers both the line ends and the two ways in. Equal line counts show that "\r\n"
  // ends one line and not two.
  for (const std::string* t : {&crlf, &cr}) {
    std::istringstream in(*t);
    const GaussianOutput b = read_gaussian_output(in, GaussianReadOptions{});
    EXPECT_EQ(b.lines, a.lines);
    EXPECT_EQ(b.scf_energy, a.scf_energy);
    ASSERT_EQ(b.tables.size(), a.tables.size());
    EXPECT_EQ(b.tables.back().atoms.back().z, a.tables.back().atoms.back().z);
  }
}

TEST(GaussianOutputRead, RunningJobEndsOnItsLastCompleteTable) {
  GaussianOutput r = read_file("g09_opt_running_truncated.log");
  ASSERT_FALSE(r.failure);
  EXPECT_EQ(r.tables.size(), 4u);
  r = read_file("g09_opt_running_truncated.log", GaussianReadMode::LowestEnergy);
  // The result is an index into `tables`, so it has to be checked at both ends before it is used.
  ASSERT_GE(r.best_table, 0);
  EXPECT_LT(r.best_table, static_cast<int64_t>(r.tables.size()));
}

// Broken and hostile files: one clear message or no geometry, never a crash or a hang, also
// when cut at any byte.
TEST(GaussianOutputRead, MalformedFiles) {
  const struct {
    const char* name;
    const char* failure;  // "" when the read is not refused
    size_t tables;
  } cases[] = {
      {"cve-2022-37331.g09", "", 0},
      {"cve-2022-46289.out", "", 0},
      {"cve-2022-46290.out", "", 0},
      {"cve-2022-46291.g09", "line 7, atomic number -2", 0},
      {"cve-2022-46292.out", "", 0},
      {"cve-2022-46293.out", "", 0},
      {"gauss-truncated-orientation.g09", "", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = test::read_data(std::string("gaussian/malformed/") + c.name);
    const GaussianOutput r = read_text(text);
    if (*c.failure) {
      ASSERT_TRUE(r.failure);
      EXPECT_NE(r.failure->find(c.failure), std::string::npos) << *r.failure;
    } else {
      EXPECT_FALSE(r.failure) << *r.failure;
      ASSERT_EQ(r.tables.size(), c.tables);
      if (c.tables) {
        EXPECT_EQ(r.tables.back().atoms.size(), 1u);  // ends on its one-atom table
      }
    }
    // The cuts run from the empty text to the whole file, and no result is looked at: only a crash
    // or a hang can fail here. The work grows with the square of the file's size, so the longer
    // log below is cut at every 61st byte instead.
    for (size_t cut = 0; cut <= text.size(); ++cut) fuzz_gaussian_output(text.substr(0, cut));
  }
  const std::string am1 = test::read_data("gaussian/g09_am1_freq.log");
  for (size_t cut = 0; cut <= am1.size(); cut += 61) fuzz_gaussian_output(am1.substr(0, cut));
}

// Geometry rows: the common plain row and those that only look like one, each judged by the
// full rules (the values, the refusals and what a line that is no row is).
TEST(GaussianTableLine, PlainRowsAndTheirNearMisses) {
  using gaussian::TableLine;
  // Stands for an exception: table_line throws on a refused row and returns nothing, so the value
  // set before the call is what remains.
  constexpr int kRefused = -1;
  const struct {
    const char* text;
    int64_t columns;
    // The number of atoms already taken decides two things. A row must carry the next number, so 3
    // is refused after one atom where 2 is accepted. A line that is no row is a Header while no
    // atom has been taken, but the same short line after one atom is a Cut.
    size_t rows;
    int result;  // a TableLine, or kRefused
    double x, y, z;
  } cases[] = {
      {"      1          6           0        0.000000   -1.250000    1.089000", 6, 0, int(TableLine::Row), 0, -1.25, 1.089},
      {"1\t6\t0\t1.5\t-2.25\t3", 6, 0, int(TableLine::Row), 1.5, -2.25, 3},
      {"+1 6 0 1 2 3", 6, 0, int(TableLine::Row), 1, 2, 3},
      {"1 6 0 1.00000000000000001 2 3", 6, 0, int(TableLine::Row), 1, 2, 3},  // past 15 digits
      {"1 6 0 1.5D+00 -2e-1 3", 6, 0, int(TableLine::Row), 1.5, -0.2, 3},
      {"1 6 0.5e1 1 2 3", 6, 0, int(TableLine::Row), 1, 2, 3},  // the type column is not read
      {"  2  8  -0.500  0.25  7", 5, 1, int(TableLine::Row), -0.5, 0.25, 7},
      {"1. 6 0 1 2 3", 6, 0, int(TableLine::Header), 0, 0, 0},
      {"1 6 0 1 2", 6, 0, int(TableLine::Header), 0, 0, 0},
      {"1 6 0 1 2 3 4", 6, 0, int(TableLine::Header), 0, 0, 0},
      {"1 6 0 1 2 3x", 6, 0, kRefused, 0, 0, 0},
      {"1 6.0 0 1 2 3", 6, 0, kRefused, 0, 0, 0},
      {"1 257 0 1 2 3", 6, 0, kRefused, 0, 0, 0},
      {"-0 6 0 1 2 3", 6, 0, kRefused, 0, 0, 0},
      {"3 6 0 1 2 3", 6, 1, kRefused, 0, 0, 0},
      {"2 6 0 1 2 3", 6, 1, int(TableLine::Row), 1, 2, 3},
      {" ---------------------", 6, 1, int(TableLine::Rule), 0, 0, 0},
      {"2 6 0 1 2", 6, 1, int(TableLine::Cut), 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The column count is passed as a variable the call could change, so each case works on its
    // own copy and checks afterwards that it is unchanged.
    int64_t columns = c.columns;
    GaussianAtom atom;
    int result = kRefused;
    try {
      result = int(gaussian::table_line(c.text, columns, c.rows, 8000, 7, atom));
    } catch (const gaussian::ReadRefused& e) {
      EXPECT_NE(std::string(e.what()).find("line 7"), std::string::npos);
    }
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(columns, c.columns);
    if (result != int(TableLine::Row)) continue;
    EXPECT_EQ(atom.atomic_number, c.columns == 6 ? 6 : 8);
    // The coordinates are compared exactly, not within a tolerance, so every way of reading a
    // number must give the nearest double; 1.00000000000000001 has to come out as 1.
    EXPECT_EQ(atom.x, c.x);
    EXPECT_EQ(atom.y, c.y);
    EXPECT_EQ(atom.z, c.z);
  }
}

}  // namespace
}  // namespace vextal::jobs
