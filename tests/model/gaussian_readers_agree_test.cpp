// The buffered, fast and direct Gaussian readers on every real log: the same geometry tables,
// energy and Mulliken charges, and cclib's where cclib reads them.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "gaussian_direct_fixture.h"
#include "jobs/gaussian_output.h"

namespace vextal::jobs {
namespace {

/// What cclib reads, through the dump script beside the data.
struct CclibAgree {
  std::vector<test::Geometry> geometries;
  std::vector<double> energies;
  std::vector<double> mulliken;
};

CclibAgree cclib_agree(const std::string& name) {
  std::string path = test::data_path("gaussian/" + name);
  std::string unpack;
  if (name.size() > 3 && name.substr(name.size() - 3) == ".gz") {
    unpack = ::testing::TempDir() + "agree_" + std::to_string(::getpid()) + "_" + name.substr(0, name.size() - 3);
    test::command_output("gzip -dc '" + path + "' > '" + unpack + "'");
    path = unpack;
  }
  std::istringstream in(test::command_output("/usr/bin/python3 '" + test::data_path("gaussian/cclib_agree_dump.py") +
                                             "' '" + path + "' 2>/dev/null"));
  if (!unpack.empty()) std::remove(unpack.c_str());
  CclibAgree c;
  for (std::string key; in >> key;) {
    if (key == "geom") {
      size_t n = 0;
      in >> n;
      test::Geometry g(n);
      for (auto& a : g) in >> a[0] >> a[1] >> a[2];
      c.geometries.push_back(g);
    } else if (key == "energy") {
      double e = 0;
      in >> e;
      c.energies.push_back(e);
    } else if (key == "mulliken") {
      std::string rest;
      std::getline(in, rest);
      std::istringstream r(rest);
      for (double q; r >> q;) c.mulliken.push_back(q);
    }
  }
  return c;
}

/// The same geometry within cclib's printed precision.
bool same_geometry(const std::vector<GaussianAtom>& a, const test::Geometry& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::fabs(a[i].x - b[i][0]) > 1e-6 || std::fabs(a[i].y - b[i][1]) > 1e-6 ||
        std::fabs(a[i].z - b[i][2]) > 1e-6)
      return false;
  return true;
}

bool same_atoms(const std::vector<GaussianAtom>& a, const std::vector<GaussianAtom>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].atomic_number != b[i].atomic_number || a[i].x != b[i].x || a[i].y != b[i].y || a[i].z != b[i].z)
      return false;
  return true;
}

enum Kind {
  Plain,
  LaterSteps,  ///< internal job steps after the first: the direct read stops at the second
  Oniom,       ///< cclib's energy is the extrapolated one and its charges those of the second
               ///< layer calculation; the readers' are the last SCF energy and charge block
  Trajectory,  ///< cclib's geometries and energies come from the dynamics summaries
};

struct Case {
  const char* name;
  size_t tables;  ///< tables the buffered read takes
  Kind kind = Plain;
};

// Every log of the shared set; the three largest as gzip copies.
constexpr Case kLogs[] = {
    {"g03_BH3CO_sp.log", 2},
    {"g03_dvb_gopt.out", 7},
    {"g03_dvb_ir.out", 2},
    {"g03_dvb_un_sp.out", 2},
    {"g09_Mo4OCl4_sp.log", 3},
    {"g09_Trp_polar.log", 1},
    {"g09_am1_freq.log", 2},
    {"g09_dvb_bomd.out.gz", 40, Trajectory},
    {"g09_dvb_gopt.out", 7},
    {"g09_dvb_ir.out", 2},
    {"g09_dvb_scan_relaxed.log", 63},
    {"g09_dvb_sp.out", 3},
    {"g09_dvb_td_freq.out.gz", 1},
    {"g09_dvb_un_sp.log", 2},
    {"g09_methane_cbsqb3.g09", 8, LaterSteps},
    {"g09_modred_opt_130atoms.log.gz", 33},
    {"g09_opt_running_truncated.log", 4},
    {"g09_pm6_opt_error.log", 9},
    {"g16_dvb_gopt.out", 7},
    {"g16_dvb_ir.out", 2},
    {"g16_dvb_scan_relaxed.log", 63},
    {"g16_dvb_scan_unrelaxed.log", 26},
    {"g16_dvb_un_sp.log", 2},
    {"g16_iron_quintet_opt_freq.log.gz", 27, LaterSteps},
    {"g16_modred_scan_error.log", 10},
    {"g16_oniom3_CH3COOH_sp.log", 2, Oniom},
    {"g16_oniom_483atoms_truncated.log.gz", 3, Oniom},
    {"g16_oniom_b3lyp_uff_opt.log", 7, Oniom},
    {"g16_stable_modred_link.log", 23, LaterSteps},
    {"g16_water_hf_pcm.log", 2},
};

// One case per log, so the cases run side by side; cclib reads each file once.
class GaussianReadersOnLog : public ::testing::TestWithParam<Case> {};

TEST_P(GaussianReadersOnLog, AgreeWithEachOtherAndWithCclib) {
  SKIP_WITHOUT_CCLIB();
  const Case& c = GetParam();
  const std::string text = test::gaussian_text(c.name);
  ASSERT_FALSE(text.empty());
  GaussianReadOptions o;
  const GaussianOutput full = read_gaussian_output(text, o);
  ASSERT_FALSE(full.failure) << *full.failure;
  o.mode = GaussianReadMode::OpenShowingSteps;
  const GaussianOutput fast = read_gaussian_file_fast(text, o);
  ASSERT_FALSE(fast.failure) << *fast.failure;
  test::DirectRead d;
  d.text(text, direct_output_title(c.name));
  ASSERT_EQ(d.r.end, DirectEnd::EndOfFile) << d.r.message;
  const CclibAgree cc = cclib_agree(c.name);
  ASSERT_FALSE(cc.geometries.empty()) << "cclib read nothing";

  // One geometry per table, the same in both readers (the direct read up to the end of the
  // first job step).
  ASSERT_EQ(full.tables.size(), c.tables);
  if (c.kind == LaterSteps) {
    ASSERT_LT(d.sink.tables.size(), full.tables.size());
  } else {
    ASSERT_EQ(d.sink.tables.size(), full.tables.size());
  }
  for (size_t t = 0; t < d.sink.tables.size(); ++t) {
    const auto& a = full.tables[t].atoms;
    ASSERT_EQ(d.sink.tables[t].size(), a.size()) << "table " << t + 1;
    for (size_t i = 0; i < a.size(); ++i)
      for (size_t k = 0; k < 3; ++k)
        ASSERT_EQ(d.sink.tables[t][i][k], k == 0 ? a[i].x : k == 1 ? a[i].y : a[i].z)
            << "table " << t + 1 << " atom " << i + 1;
  }
  // The fast pass takes the buffered read's tables, in their order, but for input ones: it
  // takes those only from the third on of a job that printed no standard orientation. Every
  // standard or Z-matrix table is among them, and the energy is the same.
  size_t t = 0;
  for (const GaussianGeometry& g : full.tables) {
    if (t < fast.tables.size() && g.orientation == fast.tables[t].orientation &&
        same_atoms(g.atoms, fast.tables[t].atoms)) {
      ++t;
    } else {
      EXPECT_EQ(g.orientation, GaussianOrientation::Input) << "a table the fast pass left out";
    }
  }
  EXPECT_EQ(t, fast.tables.size()) << "fast tables the buffered read did not take";
  EXPECT_EQ(fast.table_count, static_cast<int64_t>(fast.tables.size()));
  EXPECT_EQ(fast.scf_energy, full.scf_energy);

  // cclib's geometries are among the tables taken, in their order (the readers also take
  // the input table before a standard one, and the repeated final geometry).
  t = 0;
  for (size_t k = 0; c.kind != Trajectory && k < cc.geometries.size(); ++k, ++t) {
    while (t < full.tables.size() && !same_geometry(full.tables[t].atoms, cc.geometries[k])) ++t;
    ASSERT_LT(t, full.tables.size()) << "cclib geometry " << k + 1 << " is not taken";
  }
  if (c.kind == LaterSteps) return;
  EXPECT_EQ(d.g.natoms, static_cast<int64_t>(full.tables.back().atoms.size()));

  // The last energy.
  EXPECT_EQ(d.st.last_energy, full.scf_energy);
  ASSERT_FALSE(cc.energies.empty());
  if (c.kind == Plain) {
    EXPECT_NEAR(full.scf_energy, cc.energies.back(), 1e-7);
  }

  // The last Mulliken charges (cclib 1.6 reads none from the block with spin densities).
  ASSERT_TRUE(full.charges_closed);
  ASSERT_TRUE(d.g.Qcharges);
  ASSERT_EQ(full.atomcharge.size(), static_cast<size_t>(d.g.natoms));
  for (size_t i = 0; i < full.atomcharge.size(); ++i)
    EXPECT_EQ(d.g.atomcharge[static_cast<int64_t>(i) + 1], full.atomcharge[i]) << "atom " << i + 1;
  if (c.kind != Oniom && !cc.mulliken.empty()) {
    ASSERT_EQ(full.atomcharge.size(), cc.mulliken.size());
    for (size_t i = 0; i < cc.mulliken.size(); ++i)
      EXPECT_NEAR(full.atomcharge[i], cc.mulliken[i], 1e-6) << "atom " << i + 1;
  }
}

std::string case_name(const ::testing::TestParamInfo<Case>& info) {
  return test::case_name_of(info.param.name);
}

INSTANTIATE_TEST_SUITE_P(EveryLog, GaussianReadersOnLog, ::testing::ValuesIn(kLogs), case_name);

}  // namespace
}  // namespace vextal::jobs
