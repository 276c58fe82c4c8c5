// Records the Gaussian readers must refuse or pass over, never take as if whole: a geometry
// table cut short (the buffered, fast and direct reads), numbers that are not finite (NaN, a
// Fortran overflow field), and the mode count and charges the direct read leaves.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fields/mode_display.h"
#include "gaussian_direct_fixture.h"
#include "jobs/gaussian_output.h"
#include "jobs/gaussian_output_apply.h"
#include "jobs/gaussian_output_blocks.h"

namespace vextal::jobs {
namespace {

using gaussian::kMaxOutputLine;

const std::string kRule = " ---------------------------------------------------------------------\n";

std::string water_table(double shift) {
  std::string t = "                         Standard orientation:\n" + kRule +
                  " Center     Atomic      Atomic             Coordinates (Angstroms)\n"
                  " Number     Number       Type             X           Y           Z\n" +
                  kRule;
  const double atoms[3][4] = {{8, 0, 0, 0.1}, {1, 0, 0.75, -0.5}, {1, 0, -0.75, -0.5}};
  for (int i = 0; i < 3; ++i) {
    char row[120];
    std::snprintf(row, sizeof row, " %6d %10d %11d %15.6f %11.6f %11.6f\n", i + 1,
                  static_cast<int>(atoms[i][0]), 0, atoms[i][1] + shift, atoms[i][2], atoms[i][3]);
    t += row;
  }
  return t + kRule;
}

/// Two whole tables (the second at x + 2), then `tail`.
std::string after_two_tables(const std::string& tail) {
  return " #p HF/STO-3G opt\n\n Charge =  0 Multiplicity = 1\n" + water_table(0) +
         " SCF Done:  E(RHF) =  -74.9659011183     A.U. after    5 cycles\n" + water_table(2) + tail;
}

/// The third table's head and its first row.
std::string third_table_to_row_1() {
  const std::string t = water_table(4);
  return t.substr(0, t.find("      2 "));
}

struct Reads {
  GaussianOutput full, fast;
  test::DirectRead direct;
  explicit Reads(const std::string& text) {
    GaussianReadOptions o;
    full = read_gaussian_output(text, o);
    o.mode = GaussianReadMode::OpenShowingSteps;
    fast = read_gaussian_file_fast(text, o);
    direct.text(text);
  }
};

int64_t line_of(const std::string& text, const std::string& what) {
  const size_t at = text.find(what);
  return at == std::string::npos ? 0 : 1 + static_cast<int64_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

TEST(GaussianShortRecords, ALogEndingInATableKeepsTheLastWholeOne) {
  const std::string row1 = third_table_to_row_1();
  const struct {
    const char* what;
    std::string tail;
  } cases[] = {
      {"after row 1", row1},
      {"inside row 2, two fields", row1 + "      2          1"},
      {"inside row 2, four fields", row1 + "      2          1           0        0.0000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Reads r(after_two_tables(c.tail));
    for (const GaussianOutput* out : {&r.full, &r.fast}) {
      ASSERT_FALSE(out->failure) << *out->failure;
      ASSERT_EQ(out->table_count, 2);
      ASSERT_EQ(out->tables.back().atoms.size(), 3u);
      EXPECT_DOUBLE_EQ(out->tables.back().atoms[0].x, 2.0);
    }
    ASSERT_EQ(r.direct.r.end, DirectEnd::EndOfFile) << r.direct.r.message;
    EXPECT_EQ(r.direct.sink.tables.size(), 2u);
    ASSERT_EQ(r.direct.g.natoms, 3);
    EXPECT_DOUBLE_EQ(r.direct.g.x[1], 2.0);
    EXPECT_DOUBLE_EQ(r.direct.g.x[3], 2.0);
  }
}

TEST(GaussianShortRecords, ATableCutBeforeMoreTextIsRefusedAtTheCut) {
  const std::string row1 = third_table_to_row_1();
  const std::string more = " SCF Done:  E(RHF) =  -74.9659011183     A.U. after    5 cycles\n"
                           " Normal termination of Gaussian 16\n";
  const struct {
    const char* what;
    std::string tail;
  } cases[] = {
      {"a short row", row1 + "      2          1           0\n" + more},
      {"a row of two fields", row1 + "      2          1\n" + more},
      {"text in place of the rule", row1 + more},
      {"an empty line in place of the rule", row1 + "\n" + more},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string text = after_two_tables(c.tail);
    // The line after row 1 of the third table.
    const int64_t line = line_of(text, row1) + 6;
    Reads r(text);
    for (const GaussianOutput* out : {&r.full, &r.fast}) {
      ASSERT_TRUE(out->failure);
      EXPECT_NE(out->failure->find("line " + std::to_string(line) + ", the table ends after atom 1"),
                std::string::npos)
          << *out->failure;
    }
    ASSERT_EQ(r.direct.r.end, DirectEnd::Failed);
    EXPECT_NE(r.direct.r.message.find("line number " + std::to_string(line) + " "), std::string::npos)
        << r.direct.r.message;
    // The molecule is the last whole table, untouched by the cut one.
    EXPECT_EQ(r.direct.g.natoms, 3);
    EXPECT_DOUBLE_EQ(r.direct.g.x[1], 2.0);
  }
}

/// A water job with one of each record the readers take numbers from.
std::string water_job() {
  return " #p HF/STO-3G opt freq\n\n Charge =  0 Multiplicity = 1\n" + water_table(0) +
         " SCF Done:  E(RHF) =  -74.9659011183     A.U. after    5 cycles\n"
         " Mulliken charges:\n"
         "               1\n"
         "     1  O   -0.349733\n"
         "     2  H    0.174867\n"
         "     3  H    0.174866\n"
         " Sum of Mulliken charges =   0.00000\n"
         " RMS     Force            0.012882     0.000300     NO \n"
         " Harmonic frequencies (cm**-1), IR intensities (KM/Mole), Raman scattering\n"
         "                      1                      2                      3\n"
         "                     A1                     A1                     B2\n"
         " Frequencies --   2170.0713              4140.2174              4391.2340\n"
         " IR Inten    --     43.5407                 1.6324                21.1183\n"
         "  Atom  AN      X      Y      Z        X      Y      Z        X      Y      Z\n"
         "     1   8     0.00   0.00   0.07     0.00   0.00   0.05     0.00   0.07   0.00\n"
         "     2   1     0.00   0.43  -0.56     0.00  -0.58  -0.40     0.00  -0.55   0.44\n"
         "     3   1     0.00  -0.43  -0.56     0.00   0.58  -0.40     0.00  -0.55  -0.44\n"
         "\n";
}

TEST(GaussianShortRecords, NumbersThatAreNotFiniteRefuseTheReadAtTheirLine) {
  const std::string base = water_job();
  {
    Reads plain(base);
    ASSERT_FALSE(plain.full.failure) << *plain.full.failure;
    ASSERT_FALSE(plain.fast.failure) << *plain.fast.failure;
    ASSERT_EQ(plain.direct.r.end, DirectEnd::EndOfFile) << plain.direct.r.message;
  }
  const struct {
    const char* field;
    bool fast_reads;  // the fast pass reads no charges or modes
  } fields[] = {
      {"   -0.750000", true},      // a coordinate
      {"-74.9659011183", true},    // the energy
      {"0.012882", true},          // the RMS force
      {"-0.349733", false},        // a charge
      {"4140.2174", false},        // a frequency
      {"21.1183", false},          // an intensity
      {"-0.58", false},            // a displacement
  };
  for (const auto& f : fields) {
    for (const char* bad : {"NaN", "**********", "1e400"}) {
      SCOPED_TRACE(std::string(f.field) + " as " + bad);
      std::string text = base;
      const size_t at = text.find(f.field);
      ASSERT_NE(at, std::string::npos);
      const int64_t line = line_of(text, f.field);
      text.replace(at, std::string(f.field).size(), std::string(" ") + bad);
      Reads r(text);
      ASSERT_TRUE(r.full.failure);
      EXPECT_NE(r.full.failure->find("line " + std::to_string(line) + ","), std::string::npos) << *r.full.failure;
      EXPECT_NE(r.full.failure->find(std::string(bad).substr(0, 3)), std::string::npos) << *r.full.failure;
      if (f.fast_reads) {
        ASSERT_TRUE(r.fast.failure);
        EXPECT_NE(r.fast.failure->find("line " + std::to_string(line) + ","), std::string::npos) << *r.fast.failure;
      } else {
        EXPECT_FALSE(r.fast.failure);
      }
      ASSERT_EQ(r.direct.r.end, DirectEnd::Failed);
      EXPECT_NE(r.direct.r.message.find("line number " + std::to_string(line) + " "), std::string::npos)
          << r.direct.r.message;
    }
  }
}

// A text of one line longer than any output line (a binary file chosen by mistake, a damaged
// log) is refused at that line without being held whole.
TEST(GaussianShortRecords, AnOverlongLineIsRefusedUnread) {
  const std::string text = " #p HF/STO-3G\n" + std::string(kMaxOutputLine + 1, 'x') + "\n" + water_table(0);
  Reads r(text);
  const std::string message = "The output could not be read: line 2 is longer than 1048576 bytes, which no Gaussian output holds.";
  for (const GaussianOutput* out : {&r.full, &r.fast}) {
    ASSERT_TRUE(out->failure);
    EXPECT_EQ(*out->failure, message);
  }
  ASSERT_EQ(r.direct.r.end, DirectEnd::Failed);
  EXPECT_EQ(r.direct.r.message, message);
  EXPECT_EQ(r.direct.sink.tables.size(), 0u);
}

// Both readers count the modes they stored, and only the columns printed: a short last group
// leaves no empty mode behind.
TEST(GaussianDirectModes, StoredModesCountThePrintedColumns) {
  const struct {
    const char* file;
    int64_t modes, atoms;
  } cases[] = {
      {"g09_am1_freq.log", 6, 4},
      {"g09_dvb_ir.out", 54, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    test::DirectRead d;
    d.file(c.file);
    ASSERT_EQ(d.r.end, DirectEnd::EndOfFile) << d.r.message;
    EXPECT_EQ(d.w.stored_modes, c.modes);
    EXPECT_EQ(d.w.stored_mode_atoms, c.atoms);
    EXPECT_EQ(fields::mode_choice(d.w).nmodes, c.modes);
    EXPECT_EQ(fields::mode_molecule_refusal(d.g, d.w), "");
  }

  // An HCN triplet: four modes, the last group one column wide.
  const std::string hcn = test::read_data("gaussian/hcn_triplet_short_mode_group.log");
  test::DirectRead d;
  d.text(hcn);
  ASSERT_EQ(d.r.end, DirectEnd::EndOfFile) << d.r.message;
  EXPECT_EQ(d.w.stored_modes, 4);
  EXPECT_EQ(d.w.stored_mode_atoms, 3);
  EXPECT_EQ(d.w.normal_coords(4, 0, 1), 340100);
  EXPECT_EQ(d.w.normal_coords(4, 0, 2), 5500);
  EXPECT_EQ(d.w.normal_coords(4, 1, 2), 90) << "the short group's displacements are read";
  EXPECT_EQ(d.w.normal_coords(4, 2, 2), -40);
  EXPECT_EQ(d.w.normal_coords(5, 0, 0), 0) << "no mode 5 at 0 cm-1";
  EXPECT_EQ(d.w.normal_coords(6, 0, 0), 0);

  // The buffered read gives the window the same modes.
  GaussianReadOptions o;
  const GaussianOutput full = read_gaussian_output(hcn, o);
  ASSERT_FALSE(full.failure);
  test::DirectRead applied;
  apply_gaussian_output(applied.g, applied.w, full, GaussianReadMode::Open);
  EXPECT_EQ(applied.w.stored_modes, d.w.stored_modes);
  for (int64_t m = 1; m <= 4; ++m)
    for (int64_t a = 0; a <= 3; ++a)
      for (int64_t k = 0; k <= 2; ++k)
        EXPECT_EQ(applied.w.normal_coords(m, a, k), d.w.normal_coords(m, a, k)) << m << " " << a << " " << k;
}

// Unrestricted jobs print their charges beside the spin densities. cclib 1.6 reads no charges
// from that block, so the values are the files' own.
TEST(GaussianReaders, UnrestrictedChargesFromTheSpinDensityBlock) {
  const struct {
    const char* file;
    double q1, q10;
  } cases[] = {
      {"g09_dvb_un_sp.log", 0.055741, -0.076790},
      {"g16_dvb_un_sp.log", 0.055742, -0.076792},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string text = test::gaussian_text(c.file);
    const GaussianOutput full = read_gaussian_output(text, GaussianReadOptions{});
    ASSERT_FALSE(full.failure);
    ASSERT_TRUE(full.charges_closed);
    ASSERT_EQ(full.atomcharge.size(), 20u);
    EXPECT_DOUBLE_EQ(full.atomcharge[0], c.q1);
    EXPECT_DOUBLE_EQ(full.atomcharge[9], c.q10);
    EXPECT_NEAR(full.charge_sum, 1.0, 1e-5);
    test::DirectRead d;
    d.file(c.file);
    ASSERT_TRUE(d.g.Qcharges);
    ASSERT_EQ(d.sink.charge_sums.size(), 1u);
    EXPECT_NEAR(d.sink.charge_sums[0], 1.0, 1e-5);
    EXPECT_DOUBLE_EQ(d.g.atomcharge[1], c.q1);
    EXPECT_DOUBLE_EQ(d.g.atomcharge[10], c.q10);
  }
}

}  // namespace
}  // namespace vextal::jobs
