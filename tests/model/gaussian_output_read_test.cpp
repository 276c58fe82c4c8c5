// The Gaussian output reader on real logs (checked against cclib where it is installed) and on
// small texts for the rules of each block.

#include "jobs/gaussian_output.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_data.h"

namespace vextal::jobs {
namespace {

GaussianOutput read_file(const std::string& name, int64_t mode = 0, double cutoff = 0,
                         double scale = 1) {
  GaussianReadOptions o;
  o.mode = mode;
  o.wavenumber_cutoff = cutoff;
  o.scale_factor = scale;
  std::ifstream in(test::data_path("gaussian/" + name), std::ios::binary);
  return read_gaussian_output(in, o);
}

[[maybe_unused]] GaussianOutput read_text(const std::string& text, int64_t mode = 0, double scale = 1) {
  GaussianReadOptions o;
  o.mode = mode;
  o.scale_factor = scale;
  return read_gaussian_output(text, o);
}

bool have_cclib() { return std::system("/usr/bin/python3 -c 'import cclib' >/dev/null 2>&1") == 0; }

std::string run(const std::string& cmd) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(cmd.c_str(), "r"), pclose);
  std::string out;
  if (!pipe) return out;
  char buf[4096];
  while (fgets(buf, sizeof buf, pipe.get())) out += buf;
  return out;
}

// What cclib reads from a log, through the dump script beside the data.
struct CclibView {
  std::optional<double> energy;
  std::string charge, mult;
  std::vector<std::array<double, 3>> coords;
  std::vector<double> mulliken;
  std::optional<double> dipole;
  std::vector<std::pair<double, double>> freqs;
  std::vector<double> disps;  // mode, atom, component
};

CclibView cclib_view(const std::string& name) {
  CclibView v;
  std::istringstream in(run("/usr/bin/python3 '" + test::data_path("gaussian/cclib_dump.py") + "' '" +
                            test::data_path("gaussian/" + name) + "' 2>/dev/null"));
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
      double f, ir;
      in >> f >> ir;
      v.freqs.emplace_back(f, ir);
    }
  }
  return v;
}

TEST(GaussianOutputRead, AgreesWithCclib) {
  if (!have_cclib())
    GTEST_SKIP() << "cclib is not installed for /usr/bin/python3 (Debian package python3-cclib)";
  for (const char* name :
       {"g09_am1_freq.log", "g16_water_hf_pcm.log", "g09_Trp_polar.log", "g09_dvb_ir.out",
        "g03_dvb_ir.out", "g03_dvb_gopt.out", "g16_dvb_gopt.out", "g09_methane_cbsqb3.g09"}) {
    SCOPED_TRACE(name);
    const CclibView c = cclib_view(name);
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
    EXPECT_EQ(std::to_string(r.charge.value_or(-99)), c.charge);
    EXPECT_EQ(std::to_string(r.multiplicity.value_or(-99)), c.mult);
    if (!c.mulliken.empty()) {
      ASSERT_EQ(r.atomcharge.size(), c.mulliken.size());
      for (size_t i = 0; i < c.mulliken.size(); ++i) EXPECT_NEAR(r.atomcharge[i], c.mulliken[i], 1e-6);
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
      size_t k = 0;
      for (const GaussianMode& mode : r.modes) {
        ASSERT_EQ(mode.displacement.size(), atoms.size());
        for (const auto& d : mode.displacement)
          for (double x : d) EXPECT_NEAR(x, c.disps[k++], 0.0051) << "mode " << mode.number;
      }
    }
  }
}

}  // namespace
}  // namespace vextal::jobs
