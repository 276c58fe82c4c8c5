/*
 * Checks resize_plan, which turns the window's new measurements into control edits and updates a
 * few fields of the window record. The panel rows are scaled by the top of the text area relative
 * to its design value of 454. The canvas is resized only when a molecule is on show and the about
 * screen is down; otherwise the plan asks for the splash picture to be painted at the current
 * canvas size.
 */
#include "app/lifecycle_resize.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/main_window_state.h"

namespace vextal::app {
namespace {

using P = ControlProperty;

// Reads the last number set for a control. A control without an edit fails the test and yields
// -99999, so the caller's own comparison fails as well instead of dereferencing null. ASSERT_NE
// cannot be used here, since it returns without a value.
int64_t value(const ResizePlan& plan, const char* control, P property = P::Top,
              std::optional<int64_t> index = std::nullopt) {
  const ControlEdit* e = plan.edits.last(control, property, index);
  EXPECT_NE(e, nullptr) << control;
  return e ? e->number : -99999;
}

TEST(Resize, PanelFollowsTheTextAreaTop) {
  struct Case {
    int64_t text_top;
    std::map<std::string, int64_t> tops;
    int64_t group_height, palette, wells;
  };
  // Each row's expected values follow from the scale text_top / 454. At 400 the scale is 0.881, so
  // the group box height of 46 becomes 40.5 and is cut to 40, and the palette's 421 becomes 370.9
  // - 241 = 129.9, cut to 129.
  const Case cases[] = {
      {454,
       {{"sym_slider", 29}, {"GroupBox1", 122}, {"resetrot", 125}, {"hof", 399}},
       46,
       180,
       421},
      // 29 x 0.5 is 14.5 and the palette's 421 x 0.5 - 241 is -30.5: both truncate toward 0.
      {227,
       {{"sym_slider", 14}, {"StaticText3", 23}, {"zrot", 52}, {"EditField4", 171}},
       23,
       -30,
       210},
      {908, {{"sym_slider", 58}, {"MethodMenu", 342}, {"StaticText16", 690}}, 92, 601, 842},
      {400, {{"StaticText14", 266}, {"EditField2", 265}}, 40, 129, 370},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text_top);
    core::MainWindowState w;
    ResizeInput in;
    in.textarea_top = c.text_top;
    const ResizePlan plan = resize_plan(w, in);
    for (const auto& [control, top] : c.tops)
      EXPECT_EQ(value(plan, control.c_str()), top) << control;
    EXPECT_EQ(value(plan, "GroupBox1", P::Height), c.group_height);
    EXPECT_EQ(value(plan, "creation_canvas"), c.palette);
    for (int64_t i = 0; i < 5; ++i) EXPECT_EQ(value(plan, "imagewellset", P::Top, i), c.wells);
  }
  // At the design size every row but the palette gets its design value exactly.
  core::MainWindowState w;
  const ResizePlan design = resize_plan(w, ResizeInput{});
  for (const PanelRow& row : panel_rows()) {
    // A row with an offset is shifted after scaling, so even at the design size it does not land
    // on its design value: the palette goes to 421 - 241 = 180.
    if (row.offset != 0) continue;
    // A negative index in the table marks a control that is not part of an indexed set.
    const auto index = row.index < 0 ? std::nullopt : std::optional<int64_t>(row.index);
    EXPECT_EQ(value(design, row.control, row.property, index), row.design) << row.control;
  }
  EXPECT_EQ(panel_rows().size(), 45u);
  // A position of -1 means that the plan holds no edit for the control.
  EXPECT_EQ(design.edits.position_of("n1_input"), -1);
  EXPECT_EQ(design.edits.position_of("TextField"), -1);
}

TEST(Resize, CanvasFillsTheRoomOnlyWithAMoleculeOnShow) {
  struct Case {
    const char* name;
    bool data, about, max_canvas;
    int64_t width, height;
    bool splash;
    int64_t left, canvas_width, canvas_height;
  };
  // At the design size the canvas is 729 - 171 = 558 wide and 579 - 127 = 452 high. At the minimum
  // height the same sum gives 64 - 127 = -63, which is raised to 0. The zeros in the splash cases
  // are placeholders that no check reads.
  const Case cases[] = {
      {"design_size", true, false, false, 729, 579, false, 171, 558, 452},
      {"maximum_canvas", true, false, true, 900, 700, false, 0, 900, 700},
      {"no_molecule", false, false, false, 900, 700, true, 0, 0, 0},
      {"about_screen_up", true, true, false, 900, 700, true, 0, 0, 0},
      // Below the strip under the canvas the canvas flattens; it never gets a negative size.
      {"window_at_minimum", true, false, false, 301, 64, false, 171, 130, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core::MainWindowState w;
    // Both counters start at values that the plan would have to change. The first must return to 0
    // in every case, the second must change only when the canvas is resized.
    w.irefresh = 7;
    w.nresolution = 4;
    ResizeInput in;
    in.window_width = c.width;
    in.window_height = c.height;
    in.textarea_top = c.height - kTextBelowBottom;
    in.canvas_width = 550;
    in.canvas_height = 450;
    w.Qdata = c.data;
    w.Qabout = c.about;
    w.Qmaxcanvas = c.max_canvas;

    const ResizePlan plan = resize_plan(w, in);

    EXPECT_EQ(w.irefresh, 0);
    EXPECT_EQ(plan.paint_splash, c.splash);
    if (c.splash) {
      EXPECT_EQ(plan.splash_width, 550);
      EXPECT_EQ(plan.splash_height, 450);
      EXPECT_EQ(plan.edits.position_of("Canvas1"), -1);
      EXPECT_EQ(plan.edits.position_of("Timer1"), -1);
      EXPECT_EQ(w.nresolution, 4);
    } else {
      EXPECT_EQ(value(plan, "Canvas1", P::Left), c.left);
      EXPECT_EQ(value(plan, "Canvas1", P::Width), c.canvas_width);
      EXPECT_EQ(value(plan, "Canvas1", P::Height), c.canvas_height);
      EXPECT_EQ(plan.edits.last("Canvas1", P::Top), nullptr);
      EXPECT_EQ(value(plan, "Timer1", P::TimerMode), 2);
      EXPECT_EQ(w.nresolution, 24);
    }
    // The panel is laid out in the splash cases too, and its height must not go negative even in
    // the smallest window.
    EXPECT_GE(value(plan, "GroupBox1", P::Height), 0);
  }
}

}  // namespace
}  // namespace vextal::app
