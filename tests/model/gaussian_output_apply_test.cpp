// A Gaussian output read put into the molecule and the window's mode and scan tables.

#include "jobs/gaussian_output_apply.h"

#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/main_window_state.h"
#include "support/test_data.h"

namespace vextal::jobs {
namespace {

struct Fixture {
  core::Globals g;
  core::MainWindowState w;
  Fixture() {
    g.maxatoms = 8000;
    g.size_to_capacity();
    g.loadelements();
  }
};

GaussianOutput read(const std::string& name, GaussianReadMode mode, double cutoff = 0) {
  GaussianReadOptions o;
  o.mode = mode;
  o.wavenumber_cutoff = cutoff;
  o.keep_all_tables = false;
  return read_gaussian_output(test::read_data("gaussian/" + name), o);
}

TEST(GaussianOutputApply, MoleculeAndModeTables) {
  Fixture f;
  // Stale modes of an earlier read, beyond the atoms and modes of this one.
  f.w.normal_coords(60, 0, 1) = 123;
  f.w.normal_coords(5, 90, 0) = 7;
  const GaussianOutput r = read("g09_dvb_ir.out", GaussianReadMode::Open, 1500);
  apply_gaussian_output(f.g, f.w, r, GaussianReadMode::Open);
  ASSERT_EQ(f.g.natoms, 20);
  EXPECT_EQ(f.g.atom[1], f.g.elemnt[6]);
  EXPECT_EQ(f.g.x[20], r.tables.back().atoms[19].x);
  EXPECT_EQ(f.w.zvib[20], f.g.z[20]);
  EXPECT_TRUE(f.w.Qgaussian_modes);
  EXPECT_EQ(f.w.normal_coords(1, 0, 0), 1);
  EXPECT_EQ(f.w.normal_coords(1, 0, 1), 139938);  // 1399.38 cm-1 in hundredths
  EXPECT_EQ(f.w.normal_coords(21, 0, 0), 21);
  EXPECT_EQ(f.w.normal_coords(60, 0, 1), 0);    // no stale mode is offered
  EXPECT_EQ(f.w.normal_coords(5, 90, 0), -322);  // nor a stale atom row
  EXPECT_EQ(f.w.normal_coords(1, 21, 0), -322);
  EXPECT_EQ(f.w.normal_coords(1, 1, 0), scaled_truncate(r.modes[0].displacement[0][0], 100));
  EXPECT_EQ(f.g.charge, 0);
  EXPECT_EQ(f.g.multiplicity, 1);
  EXPECT_TRUE(f.g.Qcharges);
  EXPECT_EQ(f.g.atomcharge[1], r.atomcharge[0]);
}

TEST(GaussianOutputApply, ScanArraysAndNoGeometry) {
  Fixture f;
  const GaussianOutput r = read("g16_modred_scan_error.log", GaussianReadMode::Scan);
  apply_gaussian_output(f.g, f.w, r, GaussianReadMode::Scan);
  EXPECT_EQ(f.w.scan_energy[1], kScanPointPending);
  EXPECT_EQ(f.w.scan_energy[100], kScanPointPending);
  EXPECT_EQ(f.g.natoms, static_cast<int64_t>(r.tables.back().atoms.size()));

  // An output with no complete table leaves the molecule as it was.
  f.g.natoms = 3;
  f.g.x[1] = 4.5;
  apply_gaussian_output(f.g, f.w, read_gaussian_output(std::string_view(" Standard orientation:\n"), {}), GaussianReadMode::Open);
  EXPECT_EQ(f.g.natoms, 3);
  EXPECT_EQ(f.g.x[1], 4.5);
}

}  // namespace
}  // namespace vextal::jobs
