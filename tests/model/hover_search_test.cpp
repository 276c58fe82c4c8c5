/*
 * Tests how a pointer position is turned into atoms. nearest_pair scores the visible atoms by
 * squared pixel distance and keeps the best two, and choose_route turns those scores into a pair,
 * a single atom or nothing. Two simpler searches serve the selected-atom read-out: the lowest
 * selected atom and the plainly nearest visible one. Atom numbers start at 1, so 0 stands for no
 * atom.
 */
#include "interact/hover_search.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "hover_support.h"

namespace vextal::interact {
namespace {

using test::HoverAtom;
using test::HoverMolecule;

// One arrangement of drawn atoms with its expected ranking. The atoms are numbered from 1 in list
// order, and a second of 0 means that just one atom, or none, was in reach.
struct PairCase {
  std::string name;
  std::vector<HoverAtom> atoms;
  HoverPoint pointer;
  int64_t first, second;
  HoverRoute route;
};

class NearestPairTable : public testing::TestWithParam<PairCase> {};

// Besides the expected atoms and route, each case checks the order of the scores: best is not
// above second_score, and neither is above the reach scaled to the frame, even when no atom was
// found.
TEST_P(NearestPairTable, RanksAtomsAndChoosesTheRoute) {
  const PairCase& c = GetParam();
  HoverMolecule m;
  m.add_all(c.atoms);
  const NearestPair pair = nearest_pair(m.g, m.w, c.pointer);
  EXPECT_EQ(pair.first, c.first);
  EXPECT_EQ(pair.second, c.second);
  EXPECT_EQ(choose_route(pair, c.pointer), c.route);
  EXPECT_LE(pair.best, pair.second_score);
  EXPECT_LE(pair.second_score, frame_threshold(c.pointer, kHoverReach));
}

// The pointer stands at (100, 100) unless a case says otherwise; offsets are from it.
const HoverPoint kAt{100, 100, 1};

// A hydrogen's squared distance counts double. A lone atom is Single below a score of 200: a
// carbon at 14 pixels scores 196, at 15 it scores 225; a hydrogen at 9 scores 162, at 10 exactly
// 200, which is Empty. Atoms count as found below 4000, so a carbon at 63 (3969) is in, a hydrogen
// at 45 (4050) out. In the fourfold frame an offset of 56 is 14 canvas pixels.
INSTANTIATE_TEST_SUITE_P(
    Scores, NearestPairTable,
    testing::Values(
        PairCase{"CarbonAt14IsSingle", {{"C", 114, 100}}, kAt, 1, 0, HoverRoute::Single},
        PairCase{"CarbonAt15IsFoundButEmpty", {{"C", 115, 100}}, kAt, 1, 0, HoverRoute::Empty},
        PairCase{"HydrogenAt9IsSingle", {{"H", 109, 100}}, kAt, 1, 0, HoverRoute::Single},
        PairCase{"HydrogenAt10IsEmpty", {{"H", 110, 100}}, kAt, 1, 0, HoverRoute::Empty},
        PairCase{"LowerCaseHIsHydrogen", {{"h", 110, 100}}, kAt, 1, 0, HoverRoute::Empty},
        PairCase{"ScoreOf4000IsOutOfReach", {{"C", 160, 120}}, kAt, 0, 0, HoverRoute::Empty},
        PairCase{"HydrogenAt45IsOutOfReach", {{"H", 145, 100}}, kAt, 0, 0, HoverRoute::Empty},
        PairCase{"CarbonBeatsHydrogenAtEqualPixels",
                 {{"H", 140, 100}, {"C", 100, 140}},
                 kAt,
                 2,
                 1,
                 HoverRoute::Pair},
        PairCase{"DeuteriumIsNotDoubled",
                 {{"C", 141, 100}, {"D", 140, 100}},
                 kAt,
                 2,
                 1,
                 HoverRoute::Pair},
        PairCase{"HLabelIsNotHydrogen",
                 {{"C", 141, 100}, {"HG1", 140, 100}},
                 kAt,
                 2,
                 1,
                 HoverRoute::Pair},
        PairCase{"EqualScoresGoToTheLowerNumber",
                 {{"C", 90, 100}, {"N", 110, 100}, {"O", 100, 90}},
                 kAt,
                 1,
                 2,
                 HoverRoute::Pair},
        PairCase{"NearAndFarInReachArePair",
                 {{"C", 163, 100}, {"C", 100, 100}},
                 kAt,
                 2,
                 1,
                 HoverRoute::Pair},
        PairCase{"HiddenAtomUnderPointerIsIgnored",
                 {{"C", 100, 100, true}, {"C", 110, 100}},
                 kAt,
                 2,
                 0,
                 HoverRoute::Single},
        PairCase{"AllHiddenIsEmpty",
                 {{"C", 100, 100, true}, {"H", 101, 100, true}, {"O", 99, 100, true}},
                 kAt,
                 0,
                 0,
                 HoverRoute::Empty},
        // After a drawing at four times the canvas size the positions are scaled back.
        PairCase{
            "FourTimesFrameCarbonAt14", {{"C", 456, 400}}, {100, 100, 4}, 1, 0, HoverRoute::Single},
        PairCase{
            "FourTimesFrameCarbonAt15", {{"C", 460, 400}}, {100, 100, 4}, 1, 0, HoverRoute::Empty},
        PairCase{"FourTimesFrameReach", {{"C", 640, 480}}, {100, 100, 4}, 0, 0, HoverRoute::Empty},
        // A wild projection must not wrap the squared distance into a small score.
        PairCase{"HugePositionIsFarAway",
                 {{"C", std::numeric_limits<int64_t>::min() / 2, 3037000499}},
                 kAt,
                 0,
                 0,
                 HoverRoute::Empty}),
    [](const testing::TestParamInfo<PairCase>& tp) { return tp.param.name; });

TEST(HoverSearch, ReferenceAtomIsTheLowestSelected) {
  HoverMolecule m;
  for (int i = 0; i < 8; ++i) m.add({"C", 0, 0});
  EXPECT_EQ(reference_atom(m.g), 0);
  // Atom 7 is marked before atom 3, so the result depends on the numbers and not on the order of
  // selection.
  m.g.selected[7] = true;
  m.g.selected[3] = true;
  EXPECT_EQ(reference_atom(m.g), 3);
}

// Hydrogen and oxygen are both 3 pixels away, 9 squared, and the hydrogen wins by its lower
// number. Doubled as in nearest_pair it would score 18 and lose to the oxygen. The hidden carbon
// right under the pointer is passed over.
TEST(HoverSearch, NearestVisibleAtomSkipsHiddenAndKeepsTheLowerOnATie) {
  HoverMolecule m;
  m.add_all({{"C", 100, 100, true}, {"H", 103, 100}, {"O", 97, 100}, {"N", 150, 150}});
  const HoverPoint p{100, 100, 1};
  EXPECT_EQ(nearest_visible_atom(m.g, m.w, p).atom, 2);  // hydrogens are not weighted here
  EXPECT_EQ(nearest_visible_atom(m.g, m.w, p).squared, 9);
  // With all atoms hidden the search has no candidate and reports atom 0, which callers must check
  // before using it as an index.
  for (int64_t i = 1; i <= m.g.natoms; ++i) m.w.Qhide[i] = true;
  EXPECT_EQ(nearest_visible_atom(m.g, m.w, p).atom, 0);
}

}  // namespace
}  // namespace vextal::interact
