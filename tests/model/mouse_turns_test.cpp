/*
 * Checks that a series of rotations can be collapsed into one. Each sequence is applied step by
 * step to one molecule and, in parallel, composed into a TurnMatrix; the three angles extracted
 * from that matrix then turn an untouched copy, which must land on the same coordinates.
 */
#include "interact/mouse_turns.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "model/mouse_fixture.h"

namespace vextal::interact {
namespace {

// One rotate call with the composed angles must turn every atom as the sequence did, also
// through the gimbal lock of a quarter turn about Y.
TEST(TurnComposition, OneRotateReplaysASequenceOfTurns) {
  const std::vector<std::vector<std::array<double, 3>>> sequences = {
      {{-60, 0, 0}, {0, 70, 0}, {50, 0, 0}},         {{0, 90, 0}},
      {{30, 0, 0}, {0, 90, 0}, {0, 0, 40}},          {{0, 0, 0.0005}},
      {{179, 181, -270}, {0, -90, 0}, {-45, 12, 3}},
  };
  // The fixed seed makes the twenty random sequences of eight turns the same on each run.
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> angle(-180, 180);
  std::vector<std::vector<std::array<double, 3>>> all = sequences;
  for (int n = 0; n < 20; ++n) {
    std::vector<std::array<double, 3>> s;
    for (int k = 0; k < 8; ++k) s.push_back({angle(rng), angle(rng), angle(rng)});
    all.push_back(s);
  }
  for (const auto& seq : all) {
    test::CanvasMolecule turned{
        {"C", 1.5, -0.3, 2, 0, 0}, {"O", -2, 1, 0.7, 0, 0}, {"H", 0.2, 3, -1, 0, 0}};
    // Copied before the loop, so it still holds the starting coordinates when the single rotation
    // is applied.
    test::CanvasMolecule once = turned;
    TurnMatrix t;
    for (const auto& [a, b, c] : seq) {
      turned.g.rotate(a, b, c, turned.w);
      compose_rotate(t, a, b, c);
    }
    const TurnAngles r = rotate_angles(t);
    // The middle angle stays within a quarter turn even for inputs such as 181, so the outer two
    // must absorb the rest.
    EXPECT_GE(r.b, -90.0 - 1e-9);
    EXPECT_LE(r.b, 90.0 + 1e-9);
    once.g.rotate(r.a, r.b, r.c, once.w);
    // Positions are compared, not angles: at b = 90 many pairs of a and c describe the same
    // orientation.
    for (int64_t i = 1; i <= 3; ++i) {
      EXPECT_NEAR(once.g.x[i], turned.g.x[i], 1e-6);
      EXPECT_NEAR(once.g.y[i], turned.g.y[i], 1e-6);
      EXPECT_NEAR(once.g.z[i], turned.g.z[i], 1e-6);
    }
  }
}

}  // namespace
}  // namespace vextal::interact
