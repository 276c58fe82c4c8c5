/*
 * Checks which renderer choose_renderer picks for a scene, and what that call leaves behind in the
 * window state. The parameterized suite builds a fresh Scene per table row, sets an atom count and
 * some mode flags, and compares the answer with the expected Renderer, mostly with all renderers
 * marked as built. The two plain tests cover the side effects: clearing the fast-drawing flags,
 * and remembering the selected pair so that an identical hover redraw can be answered with
 * Unchanged. In the hover test each call depends on the pair stored by earlier ones, so its steps
 * cannot be reordered.
 */
#include "render/dispatch.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "render/render_fixture.h"

namespace vextal::render {
namespace {

using test::Scene;

// Passing BuiltRenderers{} instead stands for a program without the optional renderers; the rows
// that do so expect Default for large or high-resolution scenes, but still Creation in creation
// mode.
BuiltRenderers all_built() { return {true, true, true, true, true, true, true, true, true}; }

// One row of the table. The fields are filled by position, so a new field must go at the end or
// every row has to change.
struct DispatchCase {
  std::string name;
  int64_t natoms;
  // May be null, which leaves the scene at its defaults; the test body checks before calling it.
  std::function<void(Scene&)> set_up;
  Renderer expected;
  // The default initializer lets a row leave this out, so only rows about unbuilt renderers name
  // it.
  BuiltRenderers built = all_built();
};

class DispatchPrecedence : public ::testing::TestWithParam<DispatchCase> {};

TEST_P(DispatchPrecedence, ChoosesTheRendererOfTheHighestModeThatApplies) {
  const DispatchCase& c = GetParam();
  Scene sc;
  // Only the count is set and no atoms are added, so these rows test the choice alone and nothing
  // is drawn.
  sc.g.natoms = c.natoms;
  // Fast drawing is off unless a case turns it on, so the hover shortcut stays out of the way.
  if (c.set_up) c.set_up(sc);
  EXPECT_EQ(choose_renderer(sc.g, sc.w, sc.s, c.built), c.expected);
}

// Turns on competing modes together, so a row using it proves precedence rather than the effect of
// a single flag. It leaves fast drawing alone, which would otherwise bypass the cylinder and
// high-resolution renderers.
const auto every_mode = [](Scene& sc) {
  sc.w.Qcreation_mode = true;
  sc.w.Qshow_levels = true;
  sc.g.Qcompare_structures = true;
  sc.g.Qribbon_mode = true;
  sc.w.Qprotein_mode = true;
  sc.w.Qn1n2_gray_line = true;
  sc.s.Draw_cylindrical_bonds = true;
  sc.s.high_resolution = true;
};

// Atom counts sit on both sides of the limits: 2046 stays with Default and 2047 goes to Fast,
// while high resolution is honoured at 1024 and dropped at 1025. The last argument makes each
// row's name part of its test name, so names must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, DispatchPrecedence,
    ::testing::Values(
        DispatchCase{"NoAtomsDrawsNothing", 0, nullptr, Renderer::None},
        DispatchCase{"NoAtomsInCreationModeStillGetTheBuildingView", 0,
                     [](Scene& sc) { every_mode(sc); }, Renderer::Creation},
        DispatchCase{"OneAtomIsDrawn", 1, nullptr, Renderer::Default},
        DispatchCase{"OneAtomInCreationMode", 1, every_mode, Renderer::Creation},
        DispatchCase{"CreationBeatsEveryMode", 30, every_mode, Renderer::Creation},
        DispatchCase{"CreationIsNeverHandedToDefaultWhichLeavesTfcmStale", 30, every_mode,
                     Renderer::Creation, BuiltRenderers{}},
        DispatchCase{"CreationAbove1024AtomsStillDraws", 1025,
                     [](Scene& sc) { sc.w.Qcreation_mode = true; }, Renderer::Creation},
        DispatchCase{"CreationAbove1024AtomsHandsOnInResidueMode", 1025,
                     [](Scene& sc) {
                       sc.w.Qcreation_mode = true;
                       sc.w.Qprotein_mode = true;
                     },
                     Renderer::Creation},
        DispatchCase{"LevelsBeatCompareRibbonResidueGrayLineAndSize", 3000,
                     [](Scene& sc) {
                       every_mode(sc);
                       // Must follow every_mode, which would switch creation back on. With 3000
                       // atoms the row also shows that Levels wins over the hand-over to Fast.
                       sc.w.Qcreation_mode = false;
                     },
                     Renderer::Levels},
        DispatchCase{"Compare", 10, [](Scene& sc) { sc.g.Qcompare_structures = true; },
                     Renderer::Compare},
        DispatchCase{"RibbonBeatsResidue", 10,
                     [](Scene& sc) {
                       sc.g.Qribbon_mode = true;
                       sc.w.Qprotein_mode = true;
                     },
                     Renderer::Ribbons},
        DispatchCase{"Residue", 10, [](Scene& sc) { sc.w.Qprotein_mode = true; },
                     Renderer::Residue},
        DispatchCase{"GrayLineOfOptimisedAtoms", 10, [](Scene& sc) { sc.w.Qoptd_gray_line = true; },
                     Renderer::GrayLine},
        DispatchCase{"GrayLineBeatsTheSizeHandOver", 3000,
                     [](Scene& sc) { sc.w.Qn1n2_gray_line = true; }, Renderer::GrayLine},
        DispatchCase{"Exactly2046AtomsStayBallAndStick", 2046, nullptr, Renderer::Default},
        DispatchCase{"2047AtomsGoToTheLineRenderer", 2047, nullptr, Renderer::Fast},
        DispatchCase{"2047AtomsGoToTheLineRendererAlsoWhenDrawnFully", 2047,
                     [](Scene& sc) { sc.s.draw_fully = true; }, Renderer::Fast},
        DispatchCase{"LineRendererNotBuiltFallsBackToDefault", 8000, nullptr, Renderer::Default,
                     BuiltRenderers{}},
        DispatchCase{"CylinderBondsBeatHighResolution", 40,
                     [](Scene& sc) {
                       sc.s.Draw_cylindrical_bonds = true;
                       sc.s.high_resolution = true;
                     },
                     Renderer::Cylbond},
        DispatchCase{"HighResolution", 1024, [](Scene& sc) { sc.s.high_resolution = true; },
                     Renderer::HighRes},
        DispatchCase{"HighResolutionAbove1024AtomsWouldDrawNothing", 1025,
                     [](Scene& sc) { sc.s.high_resolution = true; }, Renderer::Default},
        DispatchCase{"HighResolutionNotBuilt", 10, [](Scene& sc) { sc.s.high_resolution = true; },
                     Renderer::Default, BuiltRenderers{}},
        DispatchCase{"FastDrawingBypassesCylinderBondsAndHighResolution", 40,
                     [](Scene& sc) {
                       sc.s.Draw_cylindrical_bonds = true;
                       sc.s.high_resolution = true;
                       sc.w.Q_draw_faster = true;
                       sc.w.Q_rotation_in_progress = true;
                     },
                     Renderer::Default},
        DispatchCase{"DrawFullyKeepsTheSlowRenderersDuringDrags", 40,
                     [](Scene& sc) {
                       sc.s.high_resolution = true;
                       // draw_fully clears Q_draw_faster during the choice, so the bypass seen in
                       // the row above does not happen and HighRes is kept.
                       sc.s.draw_fully = true;
                       sc.w.Q_draw_faster = true;
                     },
                     Renderer::HighRes}),
    [](const ::testing::TestParamInfo<DispatchCase>& param) { return param.param.name; });

TEST(Dispatch, DrawFullyClearsFastDrawingAndRotation) {
  Scene sc;
  sc.g.natoms = 5;
  sc.s.draw_fully = true;
  sc.w.Q_draw_faster = true;
  sc.w.Q_rotation_in_progress = true;
  // Called for its effect on sc.w; the returned renderer does not matter here.
  choose_renderer(sc.g, sc.w, sc.s);
  EXPECT_FALSE(sc.w.Q_draw_faster);
  EXPECT_FALSE(sc.w.Q_rotation_in_progress);
}

// Walks one scene through a series of frames. Unchanged is expected when hover_frame and
// Q_draw_faster are on and the selected pair equals the remembered one.
TEST(Dispatch, HoverRedrawOfTheSameSelectionIsSkipped) {
  Scene sc;
  sc.g.natoms = 6;
  sc.w.Q_draw_faster = true;
  // A gesture's frame (the pointer on the canvas sets Q_draw_faster) is never skipped.
  EXPECT_EQ(choose_renderer(sc.g, sc.w, sc.s), Renderer::Default);
  EXPECT_EQ(choose_renderer(sc.g, sc.w, sc.s), Renderer::Default);
  sc.s.hover_frame = true;
  // Zero stands for no atom, so this pair matches the empty selection and the next call has
  // nothing new to draw.
  sc.w.i_previously_selected = sc.w.j_previously_selected = 0;
  // Nothing selected after a frame that remembered nothing either.
  EXPECT_EQ(choose_renderer(sc.g, sc.w, sc.s), Renderer::Unchanged);

  sc.g.selected[2] = true;
  sc.g.selected[5] = true;
  // The hovered atom 2 is one of the selected two, so it leads the remembered pair: (2, 5). The
  // first call stores it and draws, and the repeat finds it unchanged.
  sc.w.iatom_closest = 2;
  EXPECT_EQ(choose_renderer(sc.g, sc.w, sc.s), Renderer::Default);
  EXPECT_EQ(sc.w.i_previously_selected, 2);
  EXPECT_EQ(sc.w.j_previously_selected, 5);
  EXPECT_EQ(choose_renderer(sc.g, sc.w, sc.s), Renderer::Unchanged);

  // The hovered atom moving off the first atom reorders the pair, so the frame is drawn.
  sc.w.iatom_closest = 4;
  EXPECT_EQ(choose_renderer(sc.g, sc.w, sc.s), Renderer::Default);
  EXPECT_EQ(sc.w.i_previously_selected, 5);
  EXPECT_EQ(sc.w.j_previously_selected, 2);

  // Three selected atoms are never skipped.
  sc.g.selected[6] = true;
  EXPECT_EQ(choose_renderer(sc.g, sc.w, sc.s), Renderer::Default);
  EXPECT_EQ(choose_renderer(sc.g, sc.w, sc.s), Renderer::Default);

  // Not while a selection rectangle is dragged.
  sc.g.selected[6] = false;
  // Lets the renderer remember the pair again now that atom 6 is deselected. Without this call the
  // next one could return Default just because the selection had changed, and would prove nothing
  // about Qdrawarea.
  choose_renderer(sc.g, sc.w, sc.s);
  sc.w.Qdrawarea = true;
  EXPECT_EQ(choose_renderer(sc.g, sc.w, sc.s), Renderer::Default);
}

}  // namespace
}  // namespace vextal::render
