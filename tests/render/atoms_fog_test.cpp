/*
 * Checks the steps that turn a molecule into drawn discs: which atoms are drawn and in what order,
 * how large each disc is, which colour it gets, which rings it is built from and how fog changes
 * the colours. A Scene supplies the molecule g and the window state w, and its atoms count from 1.
 * Sizes are worked out before looks, because atom_look picks its disc from them. Most expectations
 * are whole numbers compared exactly, so a change in rounding or clamping shows up here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "base/color.h"
#include "render/atom_style.h"
#include "render/creation_frame.h"
#include "render/drawmolfancy_compare_plan.h"
#include "render/fog.h"
#include "render/render_fixture.h"

namespace vextal::render {
namespace {


using base::rgb;
using test::Scene;

// The renderer's exchange sort written out as it is defined, quadratic.
std::vector<int64_t> exchange_sort(const std::vector<double>& z) {
  const size_t n = z.size();
  std::vector<int64_t> order(n);
  for (size_t i = 0; i < n; ++i) order[i] = static_cast<int64_t>(i + 1);
  // The inner loop has to start at 0. Pass i then places entry i into the sorted part before it,
  // with the lowest z first; starting at i + 1 would give the opposite order. For depths 1, 2, 0,
  // 1, 2, 3 the first pass swaps atom 2 to the front and then to the last place, in exchange for
  // atom 6, so atom 5 ends up ahead of atom 2 although their depths are equal.
  for (size_t i = 0; i < n; ++i)
    for (size_t j = 0; j < n; ++j)
      if (z[static_cast<size_t>(order[j] - 1)] > z[static_cast<size_t>(order[i] - 1)])
        std::swap(order[i], order[j]);
  return order;
}

std::vector<int64_t> fast_order(const std::vector<double>& z) {
  // The depths move into a 1-based array for drawing_order, and slot 0 of the result is dropped so
  // that both orders compare element by element.
  base::Array<double> depths(static_cast<int64_t>(z.size()));
  for (size_t i = 0; i < z.size(); ++i) depths[static_cast<int64_t>(i + 1)] = z[i];
  const base::Array<int64_t> order = drawing_order(depths, static_cast<int64_t>(z.size()));
  return {order.begin() + 1, order.end()};
}

TEST(DrawingOrder, MatchesTheExchangeSortTiesIncluded) {
  std::mt19937 rng(11);
  for (int trial = 0; trial < 3000; ++trial) {
    const int n = 1 + static_cast<int>(rng() % 40);
    // Few distinct depths, so ties are the rule.
    const int levels = 1 + static_cast<int>(rng() % 6);
    std::vector<double> z(static_cast<size_t>(n));
    // With six levels the depths run from -2 to 3, and with one level every atom ties. The fixed
    // seed makes a failing trial repeatable.
    for (double& v : z)
      v = static_cast<double>(static_cast<int>(rng() % static_cast<unsigned>(levels))) - 2.0;
    ASSERT_EQ(fast_order(z), exchange_sort(z)) << "trial " << trial;
  }
}

TEST(DrawingOrder, FarthestFirstAndEqualDepthsInNumberOrder) {
  EXPECT_EQ(fast_order({0.5, -1, 2, 0}), (std::vector<int64_t>{2, 4, 1, 3}));
  EXPECT_EQ(fast_order({1, 1, 1, 1}), (std::vector<int64_t>{1, 2, 3, 4}));
  // Ties do not keep number order in general: the exchanges decide.
  EXPECT_EQ(fast_order({1, 2, 0, 1, 2, 3}), (std::vector<int64_t>{3, 1, 4, 5, 2, 6}));
}

// Symbols "x" and "XX" are left out because of what they are, and atom 4 only because the window
// hides it.
TEST(DrawingFlags, HiddenAndDummyAtomsAreNotDrawn) {
  Scene sc({{"C", 0, 0, 0}, {"x", 1, 0, 0}, {"XX", 2, 0, 0}, {"N", 3, 0, 0}});
  sc.w.Qhide[4] = true;
  const base::Array<bool> f = drawing_flags(sc.g, sc.w);
  EXPECT_TRUE(f[1]);
  EXPECT_FALSE(f[2]);
  EXPECT_TRUE(f[3]);
  EXPECT_FALSE(f[4]);
}

TEST(AtomSizes, ShadeStepAndDiscs) {
  struct Case {
    int64_t atomsize;
    bool fog, small;
    int64_t step, heavy, hydrogen;
  };
  // Fog changes the shade step alone, from 8 to 6, and the small setting halves the discs alone,
  // from 24 and 16 to 12 and 8. At size 0 the discs vanish, but the step must stay a finite
  // number.
  for (const Case& c : {Case{50, false, false, 8, 24, 16}, Case{50, true, false, 6, 24, 16},
                        Case{50, false, true, 8, 12, 8}, Case{100, false, false, 3, 96, 67},
                        Case{0, false, false, 874, 0, 0}}) {
    const AtomSizes s = atom_sizes(c.atomsize, c.fog, 0.5, 0.8, c.small);
    EXPECT_EQ(s.shade_step, c.step) << c.atomsize;
    EXPECT_EQ(s.heavy_disc, c.heavy) << c.atomsize;
    EXPECT_EQ(s.hydrogen_disc, c.hydrogen) << c.atomsize;
  }
}

// Selection goes before the pi mark, and the pi mark before the element, as atoms 11 and 9 show.
// Case does not matter, and d counts as hydrogen in colour and size. H1 is not hydrogen here: it
// gets the colour for other elements and the large disc. A pi mark changes the colour of atom 10
// but not its small disc.
TEST(AtomLook, ColourRuleBySymbolSelectionAndPiMarking) {
  Scene sc({{"c", 0, 0, 0},
            {"d", 0, 0, 0},
            {"O", 0, 0, 0},
            {"N", 0, 0, 0},
            {"s", 0, 0, 0},
            {"F", 0, 0, 0},
            {"Cl", 0, 0, 0},
            {"H1", 0, 0, 0},
            {"C", 0, 0, 0},
            {"H", 0, 0, 0},
            {"C", 0, 0, 0}});
  sc.g.verivu_pi_atoms[9] = true;
  sc.g.verivu_pi_atoms[10] = true;
  sc.g.verivu_pi_atoms[11] = true;
  sc.g.selected[11] = true;
  const AtomSizes sizes = atom_sizes(50, false, 0.5, 0.8, false);
  struct Case {
    int64_t atom;
    base::Color color;
    int64_t disc;
  };
  const auto& g = sc.g;
  for (const Case& c :
       {Case{1, g.carbon_color, 24}, Case{2, g.H_color, 16}, Case{3, g.oxygen_color, 24},
        Case{4, g.nitrogen_color, 24}, Case{5, g.sulfur_color, 24}, Case{6, g.fluorine_color, 24},
        Case{7, g.w_color, 24}, Case{8, g.w_color, 24}, Case{9, g.pi_carbon_color, 24},
        Case{10, g.pi_other_color, 16}, Case{11, g.carbon_selected, 24}}) {
    const AtomLook look = atom_look(sc.g, c.atom, sizes);
    EXPECT_EQ(look.color, c.color) << c.atom;
    EXPECT_EQ(look.disc, c.disc) << c.atom;
  }
}

// One rule colours an element in every renderer: the chosen colour where the chooser set one,
// else the standard colour; selected and pi-marked atoms keep their own colours.
TEST(ElementColours, ChosenColoursReachEveryRendererButSelectionAndPiMarks) {
  Scene sc({{"S", 0, 0, 0}, {"cl", 0, 0, 0}, {"S", 0, 0, 0}, {"S", 0, 0, 0}, {"C", 0, 0, 0}});
  core::Globals& g = sc.g;
  const base::Color yellow = rgb(255, 255, 0), green = rgb(0, 200, 0);
  // The colour tables are indexed by atomic number: 16 is sulfur, 17 chlorine and 6 carbon. A
  // stored colour counts only while its chosen flag is set.
  g.elemnt_color[16] = yellow;
  g.elemnt_color_chosen[16] = true;
  g.elemnt_color[17] = green;
  g.elemnt_color_chosen[17] = true;
  g.elemnt_color[6] = green;  // stored but not chosen: carbon stays standard
  g.selected[3] = true;
  g.verivu_pi_atoms[4] = true;
  const AtomSizes sizes = atom_sizes(50, false, 0.5, 0.8, false);
  struct Case {
    int64_t atom;
    base::Color look, creation;
  };
  for (const Case& c : {Case{1, yellow, yellow}, Case{2, green, green},
                        Case{3, g.sulfur_selected, g.sulfur_selected},
                        Case{4, g.pi_other_color, yellow}, Case{5, g.carbon_color, g.carbon_color}}) {
    EXPECT_EQ(atom_look(g, c.atom, sizes).color, c.look) << c.atom;
    // creation_color is given just the symbol and the selection, so it cannot know of the pi mark,
    // and atom 4 keeps the chosen yellow there.
    EXPECT_EQ(creation_color(g, g.atom[c.atom], g.selected[c.atom]), c.creation) << c.atom;
    // The last ring of the comparison disc is the base colour with 42 added to each channel and
    // capped at 255. Green (0, 200, 0) becomes (42, 242, 42), and yellow (255, 255, 0) becomes
    // (255, 255, 42).
    const base::Color inner = compare_disc(g, c.atom, 0, 0, false).back().color;
    const base::Color base = c.atom == 4 ? yellow : c.creation;
    EXPECT_EQ(inner, rgb(std::min(base.red() + 42, 255), std::min(base.green() + 42, 255),
                         std::min(base.blue() + 42, 255)))
        << c.atom;
  }
  EXPECT_EQ(element_color(g, "D"), g.H_color);
  EXPECT_EQ(element_color(g, "XX"), g.w_color);
  EXPECT_EQ(element_color(g, int64_t{0}), g.w_color);
  EXPECT_EQ(element_color(g, int64_t{300}), g.w_color) << "beyond the table";
}

TEST(Rings, HaloAndBodyOfADisc) {
  auto ks = [](const std::vector<Ring>& rings) {
    std::vector<int64_t> out;
    for (const Ring& r : rings) out.push_back(r.k);
    return out;
  };
  auto sides = [](const std::vector<Ring>& rings) {
    std::vector<int64_t> out;
    for (const Ring& r : rings) out.push_back(r.side);
    return out;
  };
  // The side of a ring is the disc size less twice k: for size 30, k = -8 gives 46 and k = 14
  // gives 2. The offset is minus half the side, here -23. Halo rings step by 4 and stop before k
  // passes 0, so for size 10 they end at -1.
  EXPECT_EQ(ks(halo_rings(30)), (std::vector<int64_t>{-8, -4, 0}));
  EXPECT_EQ(sides(halo_rings(30)), (std::vector<int64_t>{46, 38, 30}));
  EXPECT_EQ(halo_rings(30)[0].offset, -23);
  EXPECT_EQ(ks(body_rings(30)), (std::vector<int64_t>{-2, 0, 2, 4, 6, 8, 10, 12, 14}));
  EXPECT_EQ(sides(body_rings(30)).back(), 2);
  EXPECT_EQ(ks(halo_rings(10)), (std::vector<int64_t>{-5, -1}));
  EXPECT_EQ(sides(halo_rings(10)), (std::vector<int64_t>{20, 12}));
  // A disc of size 0 still leaves a 4-pixel dot.
  EXPECT_EQ(sides(halo_rings(0)), (std::vector<int64_t>{0}));
  EXPECT_EQ(sides(body_rings(0)), (std::vector<int64_t>{4, 0}));
}

TEST(Rings, ChannelsStepAndStayWithinRange) {
  const base::Color c = rgb(127, 127, 127);
  // A channel moves by shade step times k, plus the last argument: 127 - 64 = 63 and 127 + 112 =
  // 239. Another 50 would make 289, which is held at 255.
  EXPECT_EQ(ring_color(c, 8, -8, 0), rgb(63, 63, 63));
  EXPECT_EQ(ring_color(c, 8, 14, 0), rgb(239, 239, 239));
  EXPECT_EQ(ring_color(c, 8, 14, 50), rgb(255, 255, 255));
  // The other-element colour has red 0: dark rings clamp at 0 rather than wrap.
  EXPECT_EQ(ring_color(rgb(0, 76, 76), 8, -8, 0), rgb(0, 12, 12));
  EXPECT_EQ(ring_color(rgb(0, 76, 76), 8, 0, -100), rgb(0, 0, 0));
}

TEST(Fog, FogupScalesChannels) {
  struct Case {
    double x;
    bool high;
    int channel;
  };
  // The numbers fit a channel divided by 0.6 + 0.5x, or by 0.75 + 0.5x with high set, then cut to
  // a whole number and capped at 255. So 127 / 0.6 = 211.67 gives 211, and with high set x = 0.5
  // divides by 1 and changes nothing.
  for (const Case& c : {Case{0, false, 211}, Case{0.5, false, 149}, Case{1, false, 115},
                        Case{0, true, 169}, Case{0.5, true, 127}, Case{1, true, 101}}) {
    EXPECT_EQ(fogup(rgb(127, 0, 127), c.x, c.high), rgb(c.channel, 0, c.channel)) << c.x;
  }
  EXPECT_EQ(fogup(rgb(153, 152, 200), 0, false), rgb(255, 253, 255));
  EXPECT_EQ(fogup(rgb(192, 191, 10), 0, true), rgb(255, 254, 13));
  EXPECT_EQ(fogup(rgb(12, 99, 240), 0.5, true), rgb(12, 99, 240));
}

TEST(Fog, DepthFactorAndBondGray) {
  // The nearest atom, with the largest z, has factor 1. For the farthest one the factor falls from
  // 1/2 through 1/3 to 0 as the last argument rises from 0 to 1.
  EXPECT_DOUBLE_EQ(depth_factor(-2, -2, 3, 0.5), 1.0 / 3.0);
  EXPECT_DOUBLE_EQ(depth_factor(3, -2, 3, 0.5), 1.0);
  EXPECT_DOUBLE_EQ(depth_factor(-2, -2, 3, 0.0), 0.5);
  EXPECT_DOUBLE_EQ(depth_factor(-2, -2, 3, 1.0), 0.0);
  // A flat molecule facing the viewer: every atom at the nearest depth, not 0/0.
  EXPECT_DOUBLE_EQ(depth_factor(0, 0, 0, 0.5), 1.0);
  // The gray runs from 0 at factor 1 to 255 at factor 0, but not in a straight line: at 1/3 that
  // would give 170, not 107.
  EXPECT_EQ(fog_gray(depth_factor(-2, -2, 3, 0.5)), 107);
  EXPECT_EQ(fog_gray(1.0), 0);
  EXPECT_EQ(fog_gray(depth_factor(-2, -2, 3, 1.0)), 255);
}

}  // namespace
}  // namespace vextal::render
