// Capacity presets and explicit sizes of the engine, with the fallback on refused memory.
#include <gtest/gtest.h>

#include <cstdint>

#include "base/platform.h"
#include "scf/rivuv.h"
#include "scf_support.h"

namespace vextal::scf {
namespace {

// Checks how the engine's arrays follow its two capacities, nindo_atom and nindo_basis, whether
// these come from a preset, from explicit sizes, from a run or from ensure_capacity. Presets 1 to
// 4 double from 20 atoms and 60 functions up to 160 and 480, and 0 or a negative preset gives 1
// and 1. Starting with preset 4 makes the next one shrink the arrays. Preset 10 takes the sizes
// already in the two fields, and the two-argument form takes atoms first.
TEST(ScfCapacity, PresetsAndExplicitSizes) {
  rivuv r;
  struct Case {
    int64_t preset, basis, atoms;
  };
  const Case cases[] = {{4, 480, 160}, {1, 60, 20}, {2, 120, 40},
                        {3, 240, 80},  {0, 1, 1},   {-3, 1, 1}};
  for (const Case& c : cases) {
    r.rivuv_memory_set(c.preset);
    EXPECT_EQ(r.nindo_basis, c.basis) << c.preset;
    EXPECT_EQ(r.nindo_atom, c.atoms) << c.preset;
    EXPECT_EQ(r.h.ubound(1), c.basis);
    EXPECT_EQ(r.v.ubound(2), c.basis);
    EXPECT_EQ(r.gamma.ubound(2), c.atoms);
    EXPECT_EQ(r.c.ubound(1), c.atoms);
    EXPECT_EQ(r.c.ubound(2), 3);
    EXPECT_EQ(r.occ.ubound(), c.basis);
    EXPECT_EQ(r.rivuv_atom_charge.ubound(), c.atoms);
  }
  r.nindo_basis = 44;
  r.nindo_atom = 14;
  r.rivuv_memory_set(10);
  EXPECT_EQ(r.s.ubound(1), 44);
  EXPECT_EQ(r.an.ubound(), 14);
  r.rivuv_memory_set(12, 40);
  EXPECT_EQ(r.nindo_atom, 12);
  EXPECT_EQ(r.nindo_basis, 40);
  EXPECT_EQ(r.u.ubound(), 40);
}

// Both calls end at capacity 1, but only the preset form reports it; explicit sizes fail silently.
// The platform is shared, so its messages are cleared before and after.
TEST(ScfCapacity, RefusedMemoryFallsBackToOne) {
  auto& rec = base::default_platform();
  rec.messages.clear();
  rivuv r;
  r.rivuv_memory_set(INT64_MAX / 4, INT64_MAX / 4);
  EXPECT_EQ(r.nindo_atom, 1);
  EXPECT_EQ(r.nindo_basis, 1);
  EXPECT_TRUE(rec.messages.empty());
  r.nindo_atom = INT64_MAX / 4;
  r.nindo_basis = INT64_MAX / 4;
  r.rivuv_memory_set(10);
  EXPECT_EQ(r.nindo_atom, 1);
  ASSERT_EQ(rec.messages.size(), 1u);
  EXPECT_EQ(rec.messages[0],
            "An error occurred trying to assign memory to the matrices to run INDO. We cannot "
            "run the MO calculations.");
  rec.messages.clear();
}

TEST(ScfCapacity, RunGrowsTheEngineToItsMolecule) {
  scftest::ScfRun run;
  // One atom and one function are too few for water, which needs 3 atoms and 4 + 1 + 1 = 6
  // functions.
  run.r.rivuv_memory_set(1, 1);
  run(scftest::water());
  EXPECT_GE(run.r.nindo_atom, 3);
  EXPECT_GE(run.r.nindo_basis, 6);
  EXPECT_LT(run.r.rivuv_etot_hartrees, -19);
}

TEST(ScfCapacity, EnsureGrowsEachCapacityAndNeverShrinks) {
  rivuv r;
  r.rivuv_memory_set(20, 60);
  EXPECT_TRUE(r.ensure_capacity(5, 100));
  EXPECT_EQ(r.nindo_atom, 20);
  EXPECT_EQ(r.nindo_basis, 100);
  EXPECT_EQ(r.s.ubound(1), 100);
  EXPECT_EQ(r.gamma.ubound(1), 20);
  EXPECT_TRUE(r.ensure_capacity(30, 10));
  EXPECT_EQ(r.nindo_atom, 30);
  EXPECT_EQ(r.nindo_basis, 100);
  EXPECT_EQ(r.an.ubound(), 30);
  // A fit changes nothing.
  r.s(100, 100) = 7;
  // The 7 in the last corner would be lost if the arrays were made anew, so its survival shows
  // that nothing was reallocated.
  EXPECT_TRUE(r.ensure_capacity(1, 1));
  EXPECT_EQ(r.s(100, 100), 7);
}

}  // namespace
}  // namespace vextal::scf
