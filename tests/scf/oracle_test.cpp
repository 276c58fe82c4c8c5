// Closed-shell CNDO/2 and INDO results against an independent program (Debian's molds),
// skipped with the reason when it is not installed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "scf/rivuv.h"
#include "scf_support.h"

namespace vextal::scf {
namespace {

using scftest::Atom;
using scftest::formaldehyde;

struct OracleResult {
  bool ok = false;
  double total = 0;
  std::vector<double> orbitals, charges;
};

bool oracle_present() { return std::system("command -v molds >/dev/null 2>&1") == 0; }

OracleResult run_oracle(const std::vector<Atom>& atoms, bool indo) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("vextal_oracle_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path in = dir / "job.in", out = dir / "job.out";
  {
    std::ofstream f(in);
    f << "THEORY\n   " << (indo ? "indo" : "cndo/2") << "\nTHEORY_END\n\nSCF\n   max_iter 200\n"
      << "   rms_density 0.00000001\nSCF_END\n\nGEOMETRY\n";
    for (const Atom& a : atoms)
      f << " " << a.symbol << " " << a.x << " " << a.y << " " << a.z << "\n";
    f << "GEOMETRY_END\n";
  }
  const std::string cmd = "cd '" + dir.string() +
                          "' && OMP_NUM_THREADS=1 OMPI_ALLOW_RUN_AS_ROOT=1 "
                          "OMPI_ALLOW_RUN_AS_ROOT_CONFIRM=1 molds job.in > job.out 2>&1";
  OracleResult r;
  if (std::system(cmd.c_str()) != 0) return r;
  std::ifstream f(out);
  std::string line;
  while (std::getline(f, line)) {
    std::istringstream ls(line);
    std::string w1, w2, w3;
    if (line.find("Energy of MO:") != std::string::npos) {
      std::string tag, occ;
      int k;
      double e;
      ls >> w1 >> w2 >> w3 >> k >> occ >> e;
      r.orbitals.push_back(e);
    } else if (line.find("Electronic energy(SCF):") != std::string::npos) {
      ls >> w1 >> w2 >> r.total;
      r.ok = true;
    } else if (line.find("Mulliken charge(SCF):") != std::string::npos) {
      int k, i;
      std::string sym;
      double core, q;
      ls >> w1 >> w2 >> k >> i >> sym >> core >> q;
      r.charges.push_back(q);
    }
  }
  fs::remove_all(dir);
  return r;
}

void compare(const char* name, const std::vector<Atom>& atoms, bool indo, double charge_bar = 5e-5,
             double energy_bar = 2e-4, double orbital_bar = 5e-5,
             const std::function<void(rivuv&)>& adjust = {}) {
  const OracleResult want = run_oracle(atoms, indo);
  ASSERT_TRUE(want.ok) << name << ": the oracle gave no energy";
  scftest::ScfRun run;
  run.r.ensure_tables();
  if (adjust) adjust(run.r);
  run(atoms, indo);
  EXPECT_NEAR(run.r.rivuv_etot_hartrees, want.total, energy_bar) << name;
  ASSERT_EQ(static_cast<int64_t>(want.orbitals.size()), run.r.n) << name;
  for (int64_t i = 1; i <= run.r.n; ++i)
    EXPECT_NEAR(run.r.eig[i], want.orbitals[static_cast<size_t>(i - 1)], orbital_bar)
        << name << " " << i;
  ASSERT_EQ(want.charges.size(), atoms.size()) << name;
  for (size_t k = 0; k < atoms.size(); ++k)
    EXPECT_NEAR(run.r.rivuv_atom_charge[static_cast<int64_t>(k + 1)], want.charges[k], charge_bar)
        << name << " atom " << k + 1;
}

const std::vector<Atom> kMethane = {{"C", 0, 0, 0},
                                    {"H", 0.629, 0.629, 0.629},
                                    {"H", -0.629, -0.629, 0.629},
                                    {"H", -0.629, 0.629, -0.629},
                                    {"H", 0.629, -0.629, -0.629}};
const std::vector<Atom> kN2 = {{"N", 0, 0, 0}, {"N", 0, 0, 1.098}};
const std::vector<Atom> kLiH = {{"Li", 0, 0, 0}, {"H", 0, 0, 1.595}};
// N2 a little stretched, on the z axis: degenerate pi levels through the whole run.
const std::vector<Atom> kN2Stretched = {{"N", 0, 0, 0}, {"N", 0, 0, 1.1}};

// Benzene of mopac/benzene_cart.mop.
const std::vector<Atom> kBenzene = {
    {"C", 1.3970, 0, 0},  {"C", 0.6985, 1.2098, 0},   {"C", -0.6985, 1.2098, 0},
    {"C", -1.3970, 0, 0}, {"C", -0.6985, -1.2098, 0}, {"C", 0.6985, -1.2098, 0},
    {"H", 2.4810, 0, 0},  {"H", 1.2405, 2.1486, 0},   {"H", -1.2405, 2.1486, 0},
    {"H", -2.4810, 0, 0}, {"H", -1.2405, -2.1486, 0}, {"H", 1.2405, -2.1486, 0}};

// Molecules of the results report: totals and levels within 3e-4 hartree, charges 1e-4.
TEST(ScfOracle, ReportMolecules) {
  if (!oracle_present()) GTEST_SKIP() << "molds is not installed (Debian package molds)";
  compare("water", scftest::water(), false, 1e-4, 3e-4, 3e-4);
  compare("formaldehyde", formaldehyde(), false, 1e-4, 3e-4, 3e-4);
  compare("benzene", kBenzene, false, 1e-4, 3e-4, 3e-4);
  compare("benzene", kBenzene, true, 1e-4, 3e-4, 3e-4);
  compare("N2 at 1.1", kN2Stretched, false);
  compare("N2 at 1.1", kN2Stretched, true);
}

TEST(ScfOracle, ClosedShellCndo) {
  if (!oracle_present()) GTEST_SKIP() << "molds is not installed (Debian package molds)";
  compare("H2", {{"H", 0, 0, 0}, {"H", 0, 0, 0.74}}, false);
  compare("water", scftest::water(), false);
  compare("methane", kMethane, false);
  compare("H2S",
          {{"S", -0.559299, 0.471698, 0.3},
           {"H", 0.750701, 0.471698, 0},
           {"H", -0.996586, 1.706558, -0.2}},
          false);
  compare("N2", kN2, false);
  // The auxiliary integrals of the C-O pair come from the short series and recursions, which
  // leave the overlaps some 1e-6 off the exact ones: the charges move by up to 1e-4.
  compare("CO", {{"C", 0, 0, 0}, {"O", 0, 0, 1.128}}, false, 1e-4);
  compare("LiH", kLiH, false);
}

// The oracle's oxygen carries nitrogen's one-centre exchange integrals (G1 0.346029, F2
// 0.219055 hartree) in place of oxygen's own (0.43423, 0.266415), which puts its INDO total of
// water some 0.17 hartree lower. Given the same two numbers our INDO agrees with it; with
// oxygen's own we keep U_ss -140.219 and U_pp -126.833 eV of the INDO set.
TEST(ScfOracle, IndoOxygenWithTheOraclesExchangeIntegrals) {
  if (!oracle_present()) GTEST_SKIP() << "molds is not installed (Debian package molds)";
  const auto oracle_oxygen = [](rivuv& r) {
    r.g1[8] = 0.346029;
    r.f2[8] = 0.219055;
  };
  compare("water", scftest::water(), true, 1e-4, 3e-4, 3e-4, oracle_oxygen);
  compare("formaldehyde", formaldehyde(), true, 1e-4, 3e-4, 3e-4, oracle_oxygen);
}

TEST(ScfOracle, ClosedShellIndo) {
  if (!oracle_present()) GTEST_SKIP() << "molds is not installed (Debian package molds)";
  compare("methane", kMethane, true);
  compare("N2", kN2, true);
  compare("LiH", kLiH, true);
}

}  // namespace
}  // namespace vextal::scf
