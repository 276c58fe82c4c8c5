/*
 * Checks the fast line renderer from its pair search up to the finished picture. The list from
 * fast_line_pairs is held against hand-made cases, a plain loop over the same distance rule, and
 * Open Babel's bonds. A LineSearch kept while the atoms turn must give the list of a new search,
 * or refuse. The frame tests draw a Scene and read pixels at igx and igy, which the draw itself
 * fills, so sampling comes after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/color.h"
#include "io/pdb_reader.h"
#include "model/io_support.h"
#include "render/atom_style.h"
#include "render/drawmol_fast.h"
#include "render/drawmol_fast_plan.h"
#include "render/frame_picture.h"
#include "render/obabel_bonds.h"
#include "render/render_fixture.h"
#include "support/test_data.h"
#include "ui/picture.h"

namespace vextal::render {
namespace {

using base::rgb;
using test::Scene;
using Pairs = std::vector<std::pair<int64_t, int64_t>>;

using test::load_pdb;

// Every pair tested against the rule: what the cells must equal.
Pairs all_pairs(const core::Globals& g) {
  Pairs out;
  // Atom numbers run from 1 to natoms. With j above i, pairs come out lower number first and in
  // ascending order, so the result can be compared with fast_line_pairs without sorting.
  for (int64_t i = 1; i < g.natoms; ++i)
    for (int64_t j = i + 1; j <= g.natoms; ++j) {
      const double dx = g.x[i] - g.x[j], dy = g.y[i] - g.y[j], dz = g.z[i] - g.z[j];
      if (fast_line_joins(dx * dx + dy * dy + dz * dz, hydrogen_like(g.atom[i]),
                          hydrogen_like(g.atom[j])))
        out.emplace_back(i, j);
    }
  return out;
}

TEST(LineRenderer, BondRuleByDistanceAndHydrogen) {
  struct Case {
    const char *a, *b;
    double r;
    bool line;
  };
  // Both cut-offs are exclusive: 1.899 joins two carbons and 1.900 does not, 1.39 joins carbon to
  // hydrogen and 1.40 does not. At 1.45 a heavy pair would join, so "h" and "D" are seen to count
  // as hydrogen; at 1.6 "He" and "H1" are seen to count as heavy.
  const Case cases[] = {
      {"C", "C", 1.899, true}, {"C", "C", 1.900, false}, {"C", "C", 1.905, false},
      {"C", "H", 1.39, true},  {"C", "H", 1.40, false},  {"H", "H", 0.74, true},
      {"C", "h", 1.45, false}, {"C", "D", 1.45, false},  {"d", "C", 1.39, true},
      {"He", "C", 1.6, true},  {"H1", "C", 1.6, true},   {"S", "S", 2.05, false},
  };
  for (const Case& c : cases) {
    Scene sc{{c.a, 0, 0, 0}, {c.b, 0, 0, c.r}};
    EXPECT_EQ(fast_line_pairs(sc.g).size(), c.line ? 1u : 0u) << c.a << "-" << c.b << " " << c.r;
  }
}

TEST(LineRenderer, CoincidentHeapCostsOneLineAndJunkPairsWithNothing) {
  // Carbons become atoms 1 to 3000, hydrogens 3001 to 6000, and the NaN atom 6001, which no
  // distance test can join. Atoms 6002 and 6003 are huge but differ by exactly 1.0 in z, so they
  // still pair.
  Scene sc;
  for (int k = 0; k < 3000; ++k) sc.add({"C", 1, 1, 1});
  for (int k = 0; k < 3000; ++k) sc.add({"H", 1, 1, 1});
  const double nan = std::numeric_limits<double>::quiet_NaN();
  sc.add({"C", nan, 0, 0});
  sc.add({"C", 1e300, -1e300, 0});
  sc.add({"C", 1e300, -1e300, 1.0});
  // The carbon heap's own point, the hydrogen heap's own point, and one line between them.
  EXPECT_EQ(fast_line_pairs(sc.g), (Pairs{{1, 2}, {1, 3001}, {3001, 3002}, {6002, 6003}}));
}

TEST(LineRenderer, CellsGiveEveryPairOfTheRuleOnAKinase) {
  Scene sc;
  load_pdb(sc, "pdb/2src_kinase_atp_analog.pdb");
  // The fixed count shows that the whole file was read; the plain loop then tests 3915 * 3914 / 2
  // = 7,661,655 pairs.
  ASSERT_EQ(sc.g.natoms, 3915);
  EXPECT_EQ(fast_line_pairs(sc.g), all_pairs(sc.g));
}

// Sorting makes the kept search's output comparable with the ascending list of fast_line_pairs. A
// refusal is recorded as a failure, but the function still returns what it has.
Pairs sorted_pairs(const LineSearch& search, const core::Globals& g) {
  Pairs out;
  EXPECT_TRUE(search.pairs(g, out));
  std::sort(out.begin(), out.end());
  return out;
}

TEST(LineRenderer, AfterATurnTheKeptSearchGivesTheLinesOfANewOne) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> coord(-5, 5);
  Scene sc;
  for (int i = 0; i < 300; ++i) sc.add({i % 4 ? "C" : "H", coord(rng), coord(rng), coord(rng)});
  // Heaps of both kinds at one spot, and pairs just beyond both cut-offs.
  for (int i = 0; i < 6; ++i) sc.add({i % 2 ? "H" : "C", 1, 2, 3});
  sc.add({"C", 9, 9, 9});
  sc.add({"C", 10.9 + 1e-9, 9, 9});
  sc.add({"H", -9, -9, -9});
  sc.add({"C", -7.6 + 1e-9, -9, -9});
  // Built once, before the first turn, and used for each later comparison; only the coordinates in
  // sc.g change under it.
  const LineSearch kept(sc.g, 0.01);
  for (int turn = 0; turn < 4; ++turn) {
    sc.g.rotate(3, 7, 1, sc.w);
    ASSERT_EQ(sorted_pairs(kept, sc.g), fast_line_pairs(sc.g)) << "turn " << turn;
  }
  // Pairs moved across the cut-offs within the margin are decided on the distances of now.
  const int64_t n = sc.g.natoms;
  // Atoms 308 and 310 each move towards the atom before them by 2e-9 of their distance. For the
  // carbons that is about 3.8e-9, which takes 1.9 + 1e-9 below 1.9; for the hydrogen pair about
  // 2.8e-9, enough to pass below 1.4.
  for (const int64_t b : {n - 2, n})
    for (base::Array<double>* c : {&sc.g.x, &sc.g.y, &sc.g.z})
      (*c)[b] = (*c)[b - 1] + ((*c)[b] - (*c)[b - 1]) * (1 - 2e-9);
  const Pairs now = fast_line_pairs(sc.g);
  EXPECT_EQ(sorted_pairs(kept, sc.g), now);
  EXPECT_TRUE(std::binary_search(now.begin(), now.end(), std::pair(n - 3, n - 2)));
  EXPECT_TRUE(std::binary_search(now.begin(), now.end(), std::pair(n - 1, n)));
  // What a new search would group otherwise is refused.
  const std::pair<const char*, std::function<void(Scene&)>> refusals[] = {
      {"a heap parted", [](Scene& s) { s.g.x[2] += 1e-12; }},
      {"two carbons met", [](Scene& s) { s.g.z[4] = s.g.z[3]; }},
      {"an atom no longer placed", [](Scene& s) { s.g.y[1] = NAN; }}};
  for (const auto& [what, change] : refusals) {
    // Atoms 1 and 2 coincide and 3 and 4 are 1e-9 apart when the search is built. The changes come
    // afterwards and are mostly far smaller than the 0.01 margin, so it is the changed grouping
    // that must cause the refusal.
    Scene few({{"C", 0, 0, 0}, {"C", 0, 0, 0}, {"C", 1, 0, 0}, {"C", 1, 0, 1e-9}});
    const LineSearch search(few.g, 0.01);
    change(few);
    Pairs out;
    EXPECT_FALSE(search.pairs(few.g, out)) << what;
  }
}

TEST(LineRenderer, LinesAreOpenBabelsBondsLessTheDisulfides) {
  if (!test::have_obabel()) GTEST_SKIP() << "Open Babel (obabel) is not installed";
  struct Case {
    const char* file;
    size_t lines;
  };
  for (const Case c : {Case{"pdb/ala3.pdb", 41}, Case{"pdb/1crn_crambin.pdb", 334}}) {
    Scene sc;
    load_pdb(sc, c.file);
    int64_t atoms = 0;
    std::set<std::pair<int64_t, int64_t>> bonds = test::obabel_bonds(c.file, atoms);
    // Bonds are compared by atom number, which means something only if both readers kept the same
    // atoms.
    ASSERT_EQ(atoms, sc.g.natoms) << c.file;
    const Pairs lines = fast_line_pairs(sc.g);
    EXPECT_EQ(lines.size(), c.lines) << c.file;
    std::erase_if(bonds, [&](const auto& b) {
      return sc.g.atom[b.first] == "S" && sc.g.atom[b.second] == "S";
    });
    // Turning the lines into a set would hide a repeated pair; the size check above catches that.
    EXPECT_EQ(std::set(lines.begin(), lines.end()), bonds) << c.file;
  }
}

TEST(LineRenderer, HandsOffInRibbonModeAndToTheFullRendererUpTo2046Atoms) {
  Scene sc;
  // Neighbours are 2.0 apart, beyond the bond cut-off. 2046 is the last count handed to the full
  // renderer, and the next atom added tips it to lines.
  for (int k = 0; k < 2046; ++k) sc.add({"C", 2.0 * k, 0, 0});
  sc.s.draw_fully = true;
  EXPECT_EQ(fast_handoff(sc.g, sc.s), FastHandoff::Dispatch);
  sc.add({"C", -3, 0, 0});
  EXPECT_EQ(fast_handoff(sc.g, sc.s), FastHandoff::Lines);
  sc.g.Qribbon_mode = true;
  EXPECT_EQ(fast_handoff(sc.g, sc.s), FastHandoff::Ribbons);
  FramePicture frame;
  EXPECT_EQ(drawmol_fast_frame(sc.g, sc.w, sc.s, frame), FastHandoff::Ribbons);
  // Handing off leaves the frame without a picture.
  EXPECT_EQ(frame.picture(), nullptr);
}

TEST(LineRenderer, DrawsBlackBondsAtCanvasSizeThenTheRectangle) {
  Scene sc{{"C", 0, 0, 0}, {"C", 1.5, 0, 0}, {"C", 6, 3, 0}};
  sc.w.Qdrawarea = true;
  sc.w.xdown = 10;
  sc.w.ydown = 10;
  sc.w.xup = 50;
  sc.w.yup = 40;
  FramePicture frame;
  ASSERT_EQ(drawmol_fast_frame(sc.g, sc.w, sc.s, frame), FastHandoff::Lines);
  const ui::Picture& p = *frame.picture();
  EXPECT_EQ(p.Width(), 600);
  EXPECT_EQ(p.Height(), 400);
  const auto& g = sc.g;
  // Atoms 1 and 2 share a y, so their bond is level and its middle lies on igy[1].
  EXPECT_EQ(p.Pixel((g.igx[1] + g.igx[2]) / 2, g.igy[1]), rgb(0, 0, 0));
  // No line to the far atom, and nothing but the picture's white beside the bond.
  EXPECT_EQ(p.Pixel((g.igx[2] + g.igx[3]) / 2, (g.igy[2] + g.igy[3]) / 2), rgb(255, 255, 255));
  // The rectangle runs from (10, 10) to (50, 40); these points are on its top and left edges.
  EXPECT_EQ(p.Pixel(30, 10), rgb(200, 0, 0));
  EXPECT_EQ(p.Pixel(10, 25), rgb(200, 0, 0));
}

TEST(LineRenderer, OneAtomIsPlacedAndCentredAndTheGridFollowsTheWindow) {
  Scene sc{{"C", 2, 3, 0}};
  sc.g.Qshowgrids = true;
  sc.s.window_width = 900;  // wider than the canvas: lines beyond it leave no mark
  // An impossible position, so the checks below pass only if the frame writes both coordinates,
  // giving 440 and 140.
  sc.g.igx[1] = sc.g.igy[1] = -777;
  FramePicture frame;
  drawmol_fast_frame(sc.g, sc.w, sc.s, frame);
  // Written, and moved by half the free space on the right and half of what lies above:
  // the atom is as far from the right edge as it moved right (at x 280, y 280 before).
  EXPECT_EQ(sc.g.igx[1], 280 + (600 - 280) / 2);
  EXPECT_EQ(sc.g.igy[1], 280 - 280 / 2);
  const ui::Picture& p = *frame.picture();
  EXPECT_EQ(p.Pixel(595, 3), rgb(178, 178, 254));
  EXPECT_EQ(p.Pixel(597, 3), rgb(255, 255, 255));
}

}  // namespace
}  // namespace vextal::render
