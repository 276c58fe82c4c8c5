// The selected-dihedral scan: its refusals, ethane turned staggered, and divinylbenzene's vinyl
// twist held planar by the resonance term.

#include "edit/dihedral_scan.h"

#include <gtest/gtest.h>

#include <cmath>

#include "conformation_fixture.h"
#include "core/deck_cartesian_read.h"
#include "support/molecule.h"
#include "support/test_data.h"

namespace vextal::edit {
namespace {

using test::Molecule;

TEST(DihedralScan, RefusesWithoutADihedral) {
  Molecule m;
  // The six carbons stand in a row 1.5 apart, so the refusal comes from the count of selected
  // atoms: the fifth and the sixth each earn a message.
  for (int i = 0; i < 6; ++i) m.add({"C", 1.5 * i, 0, 0});
  m.g.assign_vanderwalls();
  test::select_only(m, {1, 2, 3, 4, 5, 6});
  DihedralScanResult r = minimize_selected_dihedral(m.g, m.w, 0, {});
  ASSERT_EQ(r.messages.size(), 3u);
  EXPECT_EQ(r.messages[0], "j=5, did you select more than 4 atoms");
  EXPECT_EQ(r.messages[1], "j=6, did you select more than 4 atoms");
  EXPECT_EQ(r.messages[2], kSelectDihedralFirst);
  test::select_only(m, {1, 2, 3, 4});  // four atoms before any set-up
  r = minimize_selected_dihedral(m.g, m.w, 0, {});
  ASSERT_EQ(r.messages.size(), 1u);
  EXPECT_FALSE(r.scanned);
}

TEST(DihedralScan, EclipsedEthaneEndsStaggered) {
  // C1, C2; H3-H5 on C1 and H6-H8 on C2, eclipsed.
  Molecule m{{"C", 0, 0, 0}, {"C", 1.54, 0, 0}};
  // The cosine is negative, so x is about -0.36: H3 to H5 lean away from C2, and 1.54 - x puts H6
  // to H8 at about 1.90, beyond it.
  const double h = 1.09 * std::sin(109.47 * M_PI / 180), x = 1.09 * std::cos(109.47 * M_PI / 180);
  for (int k = 0; k < 3; ++k)
    m.add({"H", x, h * std::cos(k * 2 * M_PI / 3), h * std::sin(k * 2 * M_PI / 3)});
  for (int k = 0; k < 3; ++k)
    m.add({"H", 1.54 - x, h * std::cos(k * 2 * M_PI / 3), h * std::sin(k * 2 * M_PI / 3)});
  m.g.assign_vanderwalls();
  m.w.rij2test = 8;
  test::select_only(m, {3, 1, 2, 6});
  // The dihedral is set up before this scan; the vinyl test below hands its selection of two atoms
  // straight to the scan.
  ASSERT_TRUE(set_dihedral(m.g, m.w, {}, false, false).ready);
  const DihedralScanResult r = minimize_selected_dihedral(m.g, m.w, 1, {});
  ASSERT_TRUE(r.scanned);
  // At 1.54 the bond is longer than the 1.5 of the resonance formula checked below, which would
  // give -120 here; the term must be zero instead.
  EXPECT_EQ(r.resonance, 0);
  // Adding 360 keeps the angle positive and the remainder folds the three staggered minima into
  // one: -60, 60 and 180 all give 60, while an eclipsed end gives 0.
  const double d = std::fmod(m.g.dihedral(3, 1, 2, 6) + 360, 120.0);
  EXPECT_NEAR(d, 60, 0.1);
  EXPECT_NEAR(m.g.rij(1, 2), 1.54, 1e-6);
}

TEST(DihedralScan, ResonanceKeepsTheVinylGroupPlanar) {
  Molecule m;
  ASSERT_TRUE(core::Collect_Cartesian(m.g, test::read_data("mopac/mopac2016_dvb_gopt.mop")).ok);
  m.g.assign_vanderwalls();
  m.w.rij2test = 8;
  // The bond must start just under 1.5, or the resonance term under test would vanish.
  ASSERT_NEAR(m.g.rij(4, 9), 1.4976, 1e-4);
  test::select_only(m, {4, 9});
  const DihedralScanResult r = minimize_selected_dihedral(m.g, m.w, 0, {});
  ASSERT_TRUE(r.scanned);
  EXPECT_NEAR(r.resonance, (1.5 - m.g.rij(4, 9)) * 3000, 1e-9);
  EXPECT_NEAR(r.resonance, 7.18, 0.01);
  ASSERT_FALSE(r.messages.empty());
  EXPECT_EQ(r.messages.back().rfind("A resonance energy of 7.1", 0), 0u) << r.messages.back();
  // The signed distance to the nearest multiple of 180 accepts both planar forms from either side:
  // 179.95 gives -0.05, where a plain modulus would give 179.95.
  const double off = std::remainder(r.best, 180.0);
  EXPECT_LT(std::abs(off), 0.1) << r.best;
}

}  // namespace
}  // namespace vextal::edit
