/*
 * Drives the three sliders in their two modes. In rotate mode a slider is a jog: its value turns
 * the molecule and the slider goes back to zero. In select mode its position stands for an atom
 * size or bond width and stays put. The Select and Rotate buttons return captions and positions
 * for the new mode, and leaving a slider yields a result only when a turn has left the deck
 * behind.
 */
#include "interact/mouse_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/mouse_fixture.h"

namespace vextal::interact {
namespace {

using test::CanvasMolecule;
using test::three_atoms;
using Log = std::vector<std::string>;

struct JogCase {
  RotationSlider slider;
  int64_t value;
  double divider;
  double a, b, c;  // expected turn
  const char* zeroed;
};

TEST(RotationPanel, RotateModeSlidersJogByValueOverTheDivider) {
  // The turn is value over divider: 1 / 2 = 0.5, -180 / 2 = -90, and 30 / 2 = 15 for the unset
  // divider.
  const JogCase cases[] = {
      {RotationSlider::xrot, 1, 2.0, 0.5, 0, 0, "zero xrot"},
      {RotationSlider::zrot, -180, 2.0, 0, 0, -90, "zero zrot"},
      {RotationSlider::yrot, 30, 0.0, 0, 15, 0, "zero yrot"},  // an unset divider counts as 2
      {RotationSlider::yrot, 0, 2.0, 0, 0, 0, "zero yrot"},
  };
  for (const JogCase& k : cases) {
    SCOPED_TRACE(k.value);
    CanvasMolecule c = three_atoms();
    c.w.resolutiondivider = k.divider;
    core::Globals ref = c.g;
    core::MainWindowState rw = c.w;
    ref.rotate(k.a, k.b, k.c, rw);
    rotation_slider_changed(c.g, c.w, c.m, k.slider, k.value, true, c.s);
    for (int64_t i = 1; i <= 3; ++i) {
      EXPECT_NEAR(c.g.x[i], ref.x[i], 1e-12);
      EXPECT_NEAR(c.g.y[i], ref.y[i], 1e-12);
      EXPECT_NEAR(c.g.z[i], ref.z[i], 1e-12);
    }
    EXPECT_EQ(c.log, (Log{k.zeroed, "drawmolfancy"}));
    // A value of zero still resets the slider and redraws, but must not mark the deck as behind.
    EXPECT_EQ(c.m.deck_behind, k.value != 0);
  }
}

TEST(RotationPanel, SelectPutsTheSlidersAtTheirSizesAndBack) {
  CanvasMolecule c = three_atoms();
  c.g.atomsize = 46;
  c.g.single_bond_width = 20;
  c.g.double_bond_width = 35;
  const PanelOutcome out = select_button_Action(c.g, c.w, false);
  EXPECT_TRUE(c.w.Qselectbymouse);
  EXPECT_EQ(out.labels, (std::array<std::string, 3>{"atom:", "C-C:", "C=C:"}));
  // Positions are 360 * size / range - 180, rounded up: 46 of 100 gives -14.4 and so -14, 20 of 50
  // gives -36, and 35 of 100 gives -54.
  EXPECT_EQ(out.slider_values, (std::array<int64_t, 3>{-14, -36, -54}));
  EXPECT_EQ(select_button_Action(c.g, c.w, true).labels,
            (std::array<std::string, 3>{"atom:", "width", "ratio"}));

  const RotationSlider sliders[] = {RotationSlider::xrot, RotationSlider::yrot,
                                    RotationSlider::zrot};
  const int64_t sizes[] = {46, 20, 35};
  for (int k = 0; k < 3; ++k) {
    c.log.clear();
    // Feeding each returned position back must give the size it came from.
    rotation_slider_changed(c.g, c.w, c.m, sliders[k], out.slider_values[k], false, c.s);
    EXPECT_EQ(c.log, (Log{"drawmolfancy"})) << "the slider keeps its position";
  }
  EXPECT_EQ(c.g.atomsize, sizes[0]);
  EXPECT_EQ(c.g.single_bond_width, sizes[1]);
  EXPECT_EQ(c.g.double_bond_width, sizes[2]);
}

TEST(RotationPanel, SwitchingModesNeverChangesASize) {
  for (const RotationSlider s :
       {RotationSlider::xrot, RotationSlider::yrot, RotationSlider::zrot}) {
    const int64_t range = s == RotationSlider::yrot ? 50 : 100;
    for (int64_t size = 0; size <= range; ++size) {
      const int64_t v = slider_position(s, size);
      EXPECT_GE(v, -180);
      EXPECT_LE(v, 180);
      // Rounding up matters: size 2 of 100 lies 7.2 steps above -180, and 7 steps would read back
      // as 7 / 3.6 = 1.9, cut to 1, while 8 steps give 2.
      EXPECT_EQ(slider_size(s, v), size) << size;
    }
  }
  EXPECT_EQ(slider_position(RotationSlider::xrot, 51), 4);  // 3 would read back as 50
}

TEST(RotationPanel, SelectModeEndsAndCentre) {
  struct Case {
    RotationSlider slider;
    int64_t at_min, at_centre, at_max;
  };
  for (const Case& k :
       {Case{RotationSlider::xrot, 0, 50, 100}, Case{RotationSlider::yrot, 0, 25, 50},
        Case{RotationSlider::zrot, 0, 50, 100}}) {
    EXPECT_EQ(slider_size(k.slider, -180), k.at_min);
    // The centre is half the range, so yrot, which runs only to 50, gives 25 here.
    EXPECT_EQ(slider_size(k.slider, 0), k.at_centre);
    EXPECT_EQ(slider_size(k.slider, 180), k.at_max);
  }
}

TEST(RotationPanel, SelectModeRedrawsRibbonsForSizeAndBondWidth) {
  CanvasMolecule c = three_atoms();
  c.g.Qribbon_mode = true;
  for (const RotationSlider s : {RotationSlider::xrot, RotationSlider::yrot, RotationSlider::zrot})
    rotation_slider_changed(c.g, c.w, c.m, s, 0, false, c.s);
  EXPECT_EQ(c.log, (Log{"drawribbons 2", "drawribbons 2", "drawmolfancy"}));
}

TEST(RotationPanel, RotateButtonAndSliderExit) {
  CanvasMolecule c = three_atoms();
  c.w.Qselectbymouse = true;
  const PanelOutcome out = rotate_button_Action(c.w);
  EXPECT_FALSE(c.w.Qselectbymouse);
  EXPECT_EQ(out.labels, (std::array<std::string, 3>{"Xrot:", "Yrot:", "Zrot:"}));
  EXPECT_EQ(out.slider_values, (std::array<int64_t, 3>{0, 0, 0}));
  EXPECT_TRUE(c.log.empty());

  EXPECT_FALSE(rotation_slider_exit(c.g, c.m)) << "an untouched slider leaves the deck";
  rotation_slider_changed(c.g, c.w, c.m, RotationSlider::xrot, 40, true, c.s);
  c.g.Qxyz = false;
  // The jog of 40 / 2 = 20 has marked the deck. An exit that returns nothing must keep that mark,
  // or the next one, with Qxyz on, would have nothing to write.
  EXPECT_FALSE(rotation_slider_exit(c.g, c.m)) << "a Z-matrix deck keeps its text";
  c.g.Qxyz = true;
  EXPECT_TRUE(rotation_slider_exit(c.g, c.m));
  EXPECT_FALSE(rotation_slider_exit(c.g, c.m)) << "written once";
}

}  // namespace
}  // namespace vextal::interact
