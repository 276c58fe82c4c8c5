/*
 * Checks three display commands by the state they leave: the gray-scale toggle of the element
 * colours, the automatic rotation with its axis marks, and the reset of display options. Tables
 * pair an input with its expected result, and a name or trace tells which row failed. The calls in
 * the gray-scale and axis tests build on one another, so their order matters. Atom arrays are
 * indexed from 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/mouse_fixture.h"
#include "render/refresh_autorotate.h"
#include "render/refresh_colors.h"
#include "render/refresh_display_reset.h"

namespace vextal::render {
namespace {

using test::CanvasMolecule;

struct ColorCase {
  const char* name;
  // A pointer to member lets one loop read each colour field through g.*k.member, so another
  // colour needs only another row.
  base::Color core::Globals::*member;
  base::Color colour, gray;
};

TEST(ElementColours, ColourAndGraySets) {
  const ColorCase cases[] = {
      {"carbon", &core::Globals::carbon_color, base::rgb(127, 127, 127), base::rgb(178, 178, 178)},
      {"carbon selected", &core::Globals::carbon_selected, base::rgb(204, 204, 204),
       base::rgb(229, 229, 229)},
      {"H", &core::Globals::H_color, base::rgb(76, 127, 76), base::rgb(76, 76, 76)},
      {"H selected", &core::Globals::H_selected, base::rgb(76, 254, 76), base::rgb(102, 102, 102)},
      {"N", &core::Globals::nitrogen_color, base::rgb(76, 76, 153), base::rgb(127, 127, 127)},
      {"N selected", &core::Globals::nitrogen_selected, base::rgb(127, 127, 254),
       base::rgb(153, 153, 153)},
      {"O", &core::Globals::oxygen_color, base::rgb(127, 76, 76), base::rgb(76, 76, 76)},
      {"O selected", &core::Globals::oxygen_selected, base::rgb(254, 76, 76),
       base::rgb(102, 102, 102)},
      {"S", &core::Globals::sulfur_color, base::rgb(204, 168, 51), base::rgb(153, 153, 153)},
      {"S selected", &core::Globals::sulfur_selected, base::rgb(254, 193, 102),
       base::rgb(178, 178, 178)},
      {"F", &core::Globals::fluorine_color, base::rgb(12, 12, 12), base::rgb(12, 12, 12)},
      {"F selected", &core::Globals::fluorine_selected, base::rgb(153, 153, 153),
       base::rgb(153, 153, 153)},
      {"other", &core::Globals::w_color, base::rgb(0, 76, 76), base::rgb(153, 153, 153)},
      {"other selected", &core::Globals::w_selected, base::rgb(0, 127, 127),
       base::rgb(178, 178, 178)},
      {"pi C", &core::Globals::pi_carbon_color, base::rgb(230, 100, 0), base::rgb(230, 100, 0)},
      {"pi O", &core::Globals::pi_oxygen_color, base::rgb(204, 76, 76), base::rgb(204, 76, 76)},
      {"pi N", &core::Globals::pi_nitrogen_color, base::rgb(76, 76, 204), base::rgb(76, 76, 204)},
      {"pi other", &core::Globals::pi_other_color, base::rgb(0, 127, 127), base::rgb(0, 127, 127)},
  };
  core::Globals g;
  core::MainWindowState w;
  // The first call on fresh globals must switch to gray, and the second must bring the colours
  // back. The F and pi rows have equal values in both columns, so they must come through both
  // calls unchanged.
  EXPECT_EQ(gray_scale_Action(g, w), kPlotInColorCaption);
  for (const ColorCase& k : cases) EXPECT_EQ(g.*k.member, k.gray) << k.name;
  EXPECT_EQ(gray_scale_Action(g, w), kPlotInGrayCaption);
  EXPECT_FALSE(w.Qgrayscale);
  for (const ColorCase& k : cases) EXPECT_EQ(g.*k.member, k.colour) << k.name;
}

struct ViewCase {
  double dx, dy, dz;
  QuarterTurn turn;
};

TEST(AutoRotation, MaximalViewingBringsTheTwoLargestExtentsIntoThePlane) {
  // Extents (2, 10, 1) need a turn about z, which swaps x and y; (10, 2, 5) needs one about x,
  // which gives (10, 5, 2). Ties such as (3, 3, 1) must not cause a turn.
  const ViewCase cases[] = {
      {10, 5, 2, QuarterTurn::none},    {2, 10, 1, QuarterTurn::about_z},
      {2, 3, 10, QuarterTurn::about_y}, {10, 2, 5, QuarterTurn::about_x},
      {4, 4, 4, QuarterTurn::none},     {3, 3, 1, QuarterTurn::none},
      {4, 4, 10, QuarterTurn::about_y},
  };
  for (const ViewCase& k : cases) {
    SCOPED_TRACE(testing::Message() << k.dx << "," << k.dy << "," << k.dz);
    CanvasMolecule c{{"C", 0, 0, 0, 0, 0}, {"C", k.dx, k.dy, k.dz, 0, 0}};
    int draws = 0;
    const QuarterTurn turn = auto_rotate(c.g, c.w, {false, false, true}, [&] {
      ++draws;
      // Checked inside the callback because the state that counts is the one the redraw sees, not
      // the one after the return.
      EXPECT_FALSE(c.w.Q_rotation_in_progress || c.w.Q_draw_faster);
    });
    EXPECT_EQ(turn, k.turn);
    EXPECT_EQ(draws, 1);
    const double ex = std::fabs(c.g.x[2] - c.g.x[1]), ey = std::fabs(c.g.y[2] - c.g.y[1]),
                 ez = std::fabs(c.g.z[2] - c.g.z[1]);
    // (2, 10, 1) would pass this even unturned, so the turn itself is compared too. The 1e-9
    // absorbs rounding when extents tie, as in (4, 4, 10) turned to (10, 4, 4).
    EXPECT_LE(ez, std::min(ex, ey) + 1e-9) << "the smallest extent is the depth";
  }
}

TEST(AutoRotation, FixedAxesAndTheSubmenuMarks) {
  CanvasMolecule c{{"C", 1, 2, 3, 0, 0}};
  // Two calls must add up to a half turn about x, (1, 2, 3) to (1, -2, -3), so x alone acts when x
  // and y are both set.
  for (int k = 0; k < 2; ++k) auto_rotate(c.g, c.w, {true, true, false}, {});
  EXPECT_NEAR(c.g.x[1], 1, 1e-9);
  EXPECT_NEAR(c.g.y[1], -2, 1e-9);
  EXPECT_NEAR(c.g.z[1], -3, 1e-9);
  EXPECT_EQ(auto_rotate(c.g, c.w, {}, {}), QuarterTurn::none);
  EXPECT_NEAR(c.g.y[1], -2, 1e-9);

  MonitorRotation m;
  // Picking an axis clears the other marks, picking the marked one again clears it, and 0 changes
  // nothing.
  m = rotate_monitored_molecule_Action(m, 2);
  EXPECT_EQ(m, (MonitorRotation{false, true, false}));
  m = rotate_monitored_molecule_Action(m, 3);
  EXPECT_EQ(m, (MonitorRotation{false, false, true}));
  m = rotate_monitored_molecule_Action(m, 3);
  EXPECT_EQ(m, MonitorRotation{});
  EXPECT_EQ(rotate_monitored_molecule_Action({true, false, false}, 0),
            (MonitorRotation{true, false, false}));
}

TEST(DisplayReset, ClearsHiddenAtomsAndForcedBondsOfEveryAtom) {
  CanvasMolecule c;
  for (int64_t i = 1; i <= 6000; ++i) c.add({"C", 0, 0, 0});
  // The indices lie deep in a molecule of 6000 atoms, so a reset that stopped at a smaller bound
  // would leave marks behind.
  c.w.Qhide[5500] = true;
  c.w.Qhidden = true;
  c.w.forced_nobond.set(3000, 4000, true);
  c.w.forced_H_bond.set(2, 1500, true);
  c.w.forced_numbers[3000] = true;
  c.w.Qdrawselected = true;
  const DisplayResetOutcome out = reset_display_options(c.g, c.w);
  EXPECT_TRUE(out.uncheck_hide_nonpolar_hydrogens);
  EXPECT_TRUE(out.reset_defaults);
  EXPECT_FALSE(c.w.Qhide[5500]);
  EXPECT_FALSE(c.w.Qhidden);
  EXPECT_EQ(c.w.forced_nobond.count() + c.w.forced_H_bond.count(), 0);
  EXPECT_FALSE(c.w.forced_numbers[3000]);
  EXPECT_FALSE(c.w.Qdrawselected);

  // Without atoms the plain flag and both requests in the outcome must still come out the same.
  CanvasMolecule empty;
  empty.w.Qdrawselected = true;
  const DisplayResetOutcome none = reset_display_options(empty.g, empty.w);
  EXPECT_TRUE(none.uncheck_hide_nonpolar_hydrogens && none.reset_defaults);
  EXPECT_FALSE(empty.w.Qdrawselected);
}

}  // namespace
}  // namespace vextal::render
