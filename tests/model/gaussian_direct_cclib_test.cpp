// The direct reader on real logs, against cclib: orbital levels and labels, every geometry
// table taken, and the frequencies with their modes.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/text.h"
#include "gaussian_direct_fixture.h"

namespace vextal::jobs {
namespace {

using test::CclibLevels;
using test::DirectRead;

/// The direct read of a file to its end, and cclib's reading of it.
void read_both(const std::string& name, DirectRead& d, CclibLevels& cc) {
  // A failed ASSERT leaves only this helper, not the test that called it. Callers therefore check
  // HasFatalFailure() right after it, before they use either result.
  d.file(name);
  ASSERT_EQ(d.r.end, DirectEnd::EndOfFile) << d.r.message;
  cc = test::cclib_levels(name);
}

// Expected counts of occupied and virtual orbitals, fixed here so that an error shared by both
// readers would still show.
struct LevelsCase {
  const char* name;
  int64_t occ, vir;
};

const LevelsCase kLevelsCases[] = {
    {"g09_dvb_sp.out", 35, 25},
    {"g09_Mo4OCl4_sp.log", 26, 17},
    {"g16_water_hf_pcm.log", 5, 2},
    {"g09_am1_freq.log", 6, 4},
    {"g09_modred_opt_130atoms.log.gz", 261, 893},
    {"g09_dvb_gopt.out", 35, 25},
};

class GaussianDirectLevelsOf : public ::testing::TestWithParam<LevelsCase> {};

TEST_P(GaussianDirectLevelsOf, AgreeWithCclib) {
  SKIP_WITHOUT_CCLIB();
  const LevelsCase& c = GetParam();
  SCOPED_TRACE(c.name);
  DirectRead d;
  CclibLevels cc;
  read_both(c.name, d, cc);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(d.w.Qlevels);
  EXPECT_EQ(d.w.nesocc, c.occ);
  EXPECT_EQ(d.w.nesvir, c.vir);
  // cclib gives the highest occupied orbital as an index from 0, so the count is one more: index 4
  // for the five occupied orbitals of water.
  EXPECT_EQ(d.w.nesocc, cc.homo + 1);
  // Fatal on a mismatch, because the loop below indexes cclib's list by our counts.
  ASSERT_EQ(static_cast<size_t>(d.w.nesocc + d.w.nesvir), cc.mo.size());
  const bool second_listing = std::string(c.name) == "g09_dvb_gopt.out";
  // Our occupied and virtual tables each start at 1, while cclib has one list from 0. For water
  // with 5 occupied orbitals, k = 6 is evalvir[1] here and mo[5] there.
  for (int64_t k = 1; k <= d.w.nesocc + d.w.nesvir; ++k) {
    const bool occ = k <= d.w.nesocc;
    const double e = occ ? d.w.evalocc[k] : d.w.evalvir[k - d.w.nesocc];
    const std::string s = occ ? d.w.symocc[k] : d.w.symvir[k - d.w.nesocc];
    EXPECT_NEAR(e, cc.mo[static_cast<size_t>(k - 1)], 1e-9) << "orbital " << k;
    // cclib keeps the first listing of an optimisation; this reader the last one of its
    // first job step, where some orbitals trade places (5 and 6 among them).
    if (!second_listing) {
      EXPECT_TRUE(base::equals_nocase(s, cc.mosyms[static_cast<size_t>(k - 1)]))
          << "orbital " << k << " " << s;
    }
  }
  // The label comparison was left out for this file, so the pair that changes places is checked by
  // hand.
  if (second_listing) {
    EXPECT_EQ(d.w.symocc[5], "BU");
    EXPECT_EQ(d.w.symocc[6], "AG");
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLog, GaussianDirectLevelsOf, ::testing::ValuesIn(kLevelsCases),
                         [](const ::testing::TestParamInfo<LevelsCase>& p) {
                           // GoogleTest accepts only letters, digits and underscores in a
                           // parameter name, so the file name with its dots cannot be used
                           // directly.
                           return vextal::test::case_name_of(p.param.name);
                         });

// An open-shell job: the alpha set with its labels gives the levels, the beta set comes along.
TEST(GaussianDirectLevels, OpenShellKeepsAlphaAndBetaSets) {
  DirectRead d;
  // Both sets add up to 965 orbitals, 216 + 749 and 212 + 753, and the four extra alpha electrons
  // are those of a quintet.
  d.file("g16_iron_quintet_opt_freq.log");
  ASSERT_TRUE(d.w.Qlevels);
  EXPECT_EQ(d.w.nesocc, 216);
  EXPECT_EQ(d.w.nesvir, 749);
  EXPECT_EQ(d.w.nesocc_beta, 212);
  EXPECT_EQ(d.w.nesvir_beta, 753);
  EXPECT_EQ(d.w.symocc[1], "A");
  // The listing of the last SCF of the first job step, as for the alpha set.
  EXPECT_DOUBLE_EQ(d.w.evalocc_beta[1], -482.71538);
  EXPECT_DOUBLE_EQ(d.w.evalocc_beta[2], -256.06967);
  // The fixed counts above are checked before this skip, so a machine without cclib still tests
  // the reader itself.
  if (!test::have_cclib()) GTEST_SKIP() << "python3-cclib is not installed: counts not compared";
  const CclibLevels cc = test::cclib_levels("g16_iron_quintet_opt_freq.log");
  EXPECT_EQ(d.w.nesocc, cc.homo + 1);
  EXPECT_EQ(d.w.nesocc_beta, cc.beta_homo + 1);
  EXPECT_EQ(d.w.nesocc_beta + d.w.nesvir_beta, cc.beta_count);
}

TEST(GaussianDirectLevels, InvalidWithoutMatchingLabels) {
  for (const char* name : {"g03_BH3CO_sp.log", "g09_dvb_bomd.out.gz", "g16_dvb_un_sp.log"}) {
    SCOPED_TRACE(name);
    DirectRead d;
    d.file(name);
    ASSERT_EQ(d.r.end, DirectEnd::EndOfFile) << d.r.message;
    EXPECT_FALSE(d.w.Qlevels);
    // The energy table keeps its small prepared size when the levels are rejected, so code that
    // draws them must look at Qlevels before it indexes.
    EXPECT_EQ(d.w.evalocc.ubound(), 1);
  }
  DirectRead bomd;
  bomd.file("g09_dvb_bomd.out.gz");
  EXPECT_EQ(bomd.st.n_occ_labels, 35);
  EXPECT_EQ(bomd.st.n_vir_labels, 25);
  // Twice the labels, 70 against 35 and 50 against 25: the energies were collected from more
  // listings than the labels, and this disagreement is what makes the levels invalid.
  EXPECT_EQ(bomd.st.n_occ_energies, 70);
  EXPECT_EQ(bomd.st.n_vir_energies, 50);
}

// The number of tables our reader takes can exceed cclib's geometries, so a case also says where
// the two lists line up.
struct GeometriesCase {
  const char* name;
  size_t tables;
  size_t first;  // the table that matches cclib's first geometry (0-based)
};

const GeometriesCase kGeometriesCases[] = {
    {"g09_dvb_gopt.out", 7, 1},
    {"g03_dvb_gopt.out", 7, 1},
    {"g09_modred_opt_130atoms.log.gz", 33, 0},
    {"g16_iron_quintet_opt_freq.log.gz", 26, 0},
    {"g09_pm6_opt_error.log", 9, 0},
};

class GaussianDirectGeometriesOf : public ::testing::TestWithParam<GeometriesCase> {};

TEST_P(GaussianDirectGeometriesOf, EveryTableTakenAgreesWithCclib) {
  SKIP_WITHOUT_CCLIB();
  const GeometriesCase& c = GetParam();
  SCOPED_TRACE(c.name);
  DirectRead d;
  CclibLevels cc;
  read_both(c.name, d, cc);
  if (HasFatalFailure()) return;
  ASSERT_EQ(d.sink.tables.size(), c.tables);
  // Guards the shifted index below: with first = 1, cclib's geometry t is compared with our table
  // t + 1, and our table 0 has no partner.
  ASSERT_GE(d.sink.tables.size(), c.first + cc.geometries.size());
  for (size_t t = 0; t < cc.geometries.size(); ++t) {
    const test::Geometry& ours = d.sink.tables[c.first + t];
    ASSERT_EQ(ours.size(), cc.geometries[t].size()) << "geometry " << t + 1;
    for (size_t a = 0; a < ours.size(); ++a)
      for (size_t k = 0; k < 3; ++k)
        ASSERT_NEAR(ours[a][k], cc.geometries[t][a][k], 1e-6)
            << "geometry " << t + 1 << " atom " << a + 1;
  }
  // The molecule left is cclib's last geometry.
  const test::Geometry& last = cc.geometries.back();
  // Checked apart from the recorded tables, since this is the molecule that stays in the globals
  // once the read has ended.
  ASSERT_EQ(static_cast<size_t>(d.g.natoms), last.size());
  for (size_t a = 0; a < last.size(); ++a)
    EXPECT_NEAR(d.g.x[static_cast<int64_t>(a) + 1], last[a][0], 1e-6);
}

INSTANTIATE_TEST_SUITE_P(EveryLog, GaussianDirectGeometriesOf,
                         ::testing::ValuesIn(kGeometriesCases),
                         [](const ::testing::TestParamInfo<GeometriesCase>& p) {
                           return vextal::test::case_name_of(p.param.name);
                         });

struct ModesCase {
  const char* name;
  size_t modes;
  int64_t atoms;
};

// The mode counts are 3N - 6 for a non-linear molecule: 20 atoms give 54, 4 give 6 and 91 give
// 267.
const ModesCase kModesCases[] = {
    {"g03_dvb_ir.out", 54, 20},
    {"g09_dvb_ir.out", 54, 20},
    {"g16_dvb_ir.out", 54, 20},
    {"g09_am1_freq.log", 6, 4},
    {"g16_iron_quintet_opt_freq.log.gz", 267, 91},
};

class GaussianDirectModesOf : public ::testing::TestWithParam<ModesCase> {};

TEST_P(GaussianDirectModesOf, AgreeWithCclib) {
  SKIP_WITHOUT_CCLIB();
  const ModesCase& c = GetParam();
  SCOPED_TRACE(c.name);
  DirectRead d;
  CclibLevels cc;
  read_both(c.name, d, cc);
  if (HasFatalFailure()) return;
  ASSERT_EQ(cc.modes.size(), c.modes);
  EXPECT_TRUE(d.w.Qgaussian_modes);
  EXPECT_EQ(d.g.natoms, c.atoms);
  for (size_t i = 0; i < cc.modes.size(); ++i) {
    const int64_t m = static_cast<int64_t>(i) + 1;
    const test::CclibMode& cm = cc.modes[i];
    // Row 0 of a mode is its header: the mode number, then the frequency and the IR intensity
    // times 100. Rows from 1 on hold the atoms' displacements, also times 100.
    EXPECT_EQ(d.w.normal_coords(m, 0, 0), m);
    // The stored integers are cut to hundredths, which loses just under 0.01, so the tolerance is
    // a little above that. The displacements below get 0.02.
    EXPECT_NEAR(d.w.normal_coords(m, 0, 1) / 100.0, cm.freq, 0.0101) << "mode " << m;
    EXPECT_NEAR(d.w.normal_coords(m, 0, 2) / 100.0, cm.ir, 0.0101) << "mode " << m;
    EXPECT_TRUE(base::equals_nocase(d.w.symvib[m], cm.sym)) << "mode " << m << " " << d.w.symvib[m];
    // A short displacement list has to stop the test here, because the loop below reads a row for
    // each atom.
    ASSERT_EQ(static_cast<int64_t>(cm.disp.size()), c.atoms);
    for (int64_t a = 1; a <= c.atoms; ++a)
      for (int k = 0; k < 3; ++k)
        ASSERT_NEAR(d.w.normal_coords(m, a, k) / 100.0,
                    cm.disp[static_cast<size_t>(a - 1)][static_cast<size_t>(k)], 0.02)
            << "mode " << m << " atom " << a;
  }
  // The next mode was never printed.
  EXPECT_EQ(d.w.normal_coords(static_cast<int64_t>(c.modes) + 1, 0, 0), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryLog, GaussianDirectModesOf, ::testing::ValuesIn(kModesCases),
                         [](const ::testing::TestParamInfo<ModesCase>& p) {
                           return vextal::test::case_name_of(p.param.name);
                         });

}  // namespace
}  // namespace vextal::jobs
