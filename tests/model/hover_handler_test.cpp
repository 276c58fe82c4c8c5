/*
 * Drives the mouse-move handler with a three-atom molecule, a clock the test sets and recording
 * services, then inspects the shared globals and window state. An event passes a series of gates,
 * and the exit it returns names the gate or branch where it ended. With an atom selected the event
 * writes a read-out and draws nothing. Otherwise it may redraw with the atoms in reach highlighted
 * for that drawing alone. Further tests cover the renumbering flag carried between events and the
 * check made when the pointer leaves the canvas.
 */
#include "interact/hover_handler.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "hover_support.h"

namespace vextal::interact {
namespace {

using test::HoverMolecule;

// Three atoms: a carbon drawn at (100, 100), an oxygen 70 pixels right of it (out of the
// carbon's hover reach) and a hydrogen far below.
struct Water : HoverMolecule {
  explicit Water(int64_t capacity = 64) : HoverMolecule(capacity) {
    add({"C", 100, 100, false, 0, 0, 0});
    add({"O", 170, 100, false, 1.2, 0, 0});
    add({"H", 100, 400, false, 0, 3, 0});
    for (int line = 0; line <= 6; ++line) w.gtext[line] = "old" + std::to_string(line);
  }
};

// One way to end an event early. The setup changes one condition on a fresh molecule, and the two
// flags tell how far the event got: position storing comes first, then the renumber notice, so a
// notice without a stored position does not occur in the table.
struct GateCase {
  const char* name;
  std::function<void(Water&, HoverInput&)> setup;
  HoverExit exit;
  bool position_stored;
  bool notice;  // renumbering is on in every case; did the notice run?
};

class HoverGates : public testing::TestWithParam<GateCase> {};

// Runs one move to (200, 200) and checks both the exit and the side effects that happened before
// it. A gate moved ahead of or behind the position store or the notice fails here even if its exit
// value stays the same.
TEST_P(HoverGates, EndTheEventWhereTheyShould) {
  const GateCase& c = GetParam();
  Water m;
  HoverInput in;
  in.renumber_by_mouse = true;
  c.setup(m, in);
  // A move to 200 cannot produce -1, so the value left afterwards shows whether the position was
  // stored.
  m.w.X_last_canvas = -1;
  const HoverOutcome out = m.move(200, 200, in);
  EXPECT_EQ(out.exit, c.exit);
  EXPECT_EQ(m.w.X_last_canvas, c.position_stored ? 200 : -1);
  EXPECT_EQ(m.w.Qnothing_selected, c.notice);
  EXPECT_EQ(m.w.gtext[1], c.notice ? std::string(kRenumberNotice) : "old1");
  EXPECT_EQ(m.w.gtext[2], "old2");  // no context head ran
  EXPECT_FALSE(m.w.Qshowonthefly);
  EXPECT_TRUE(m.drawn_selections.empty());
}

// The cases follow the order of the gates. The help picture ends the event before anything is
// stored, the display modes after the position but before the notice, and the rest after both.
// TooManyAtoms raises only the count to 6000 while the arrays were sized for 64, so the count has
// to be tested before atoms are looped over.
INSTANTIATE_TEST_SUITE_P(
    Gates, HoverGates,
    testing::Values(GateCase{"HelpPicture",
                             [](Water&, HoverInput& in) { in.help_picture_shown = true; },
                             HoverExit::HelpPicture, false, false},
                    GateCase{"HandTool", [](Water& m, HoverInput&) { m.w.Qhand = true; },
                             HoverExit::DisplayMode, true, false},
                    GateCase{"Ribbons", [](Water& m, HoverInput&) { m.g.Qribbon_mode = true; },
                             HoverExit::DisplayMode, true, false},
                    GateCase{"LevelDiagram", [](Water& m, HoverInput&) { m.w.Qshow_levels = true; },
                             HoverExit::DisplayMode, true, false},
                    GateCase{"GrayLine", [](Water& m, HoverInput&) { m.w.Qn1n2_gray_line = true; },
                             HoverExit::DisplayMode, true, false},
                    GateCase{"ProteinMode", [](Water& m, HoverInput&) { m.w.Qprotein_mode = true; },
                             HoverExit::AtomCount, true, true},
                    GateCase{"TooManyAtoms", [](Water& m, HoverInput&) { m.g.natoms = 6000; },
                             HoverExit::AtomCount, true, true},
                    GateCase{"SelectionWhileShowInternals",
                             [](Water& m, HoverInput&) {
                               // A selected atom would otherwise lead to the distance read-out
                               // with exit SelectedAtom; the flag on the next line has to end the
                               // event before that.
                               m.g.selected[2] = true;
                               m.w.Qshowinternals = true;
                             },
                             HoverExit::ShowInternals, true, true},
                    GateCase{"ButtonHeld", [](Water& m, HoverInput&) { m.platform.button = true; },
                             HoverExit::FreeHoverGate, true, true},
                    GateCase{"Contours", [](Water&, HoverInput& in) { in.show_contours = true; },
                             HoverExit::FreeHoverGate, true, true},
                    GateCase{"CreationMode",
                             [](Water& m, HoverInput&) { m.w.Qcreation_mode = true; },
                             HoverExit::FreeHoverGate, true, true},
                    GateCase{"TwoAtoms", [](Water& m, HoverInput&) { m.g.natoms = 2; },
                             HoverExit::FreeHoverGate, true, true}),
    [](const testing::TestParamInfo<GateCase>& tp) { return tp.param.name; });

TEST(HoverHandler, AtomCountGateLetsExactly5120Through) {
  // The capacity must cover all 5121 atoms because add() writes straight into the arrays. The 5118
  // extra carbons sit at (5000, 5000), far out of reach, so only the count affects the result.
  Water m(5121);
  while (m.g.natoms < 5121) m.add({"C", 5000, 5000});
  EXPECT_EQ(m.move(100, 100).exit, HoverExit::AtomCount);
  // Lowering the count drops the last atom without a rebuild: 5121 is refused, 5120 goes on to the
  // free hover.
  m.g.natoms = 5120;
  EXPECT_EQ(m.move(100, 100).exit, HoverExit::FreeHover);
}

TEST(HoverHandler, SplashUnderThePointerOnlyWithoutAMoleculeOrWithAbout) {
  Water m;
  int splashes = 0;
  // The splash counter lives in this copy of the services. HoverMolecule::move builds a new set on
  // each call, so the test calls the handler directly with this one.
  HoverServices s = m.services();
  s.draw_splash = [&] { ++splashes; };
  auto move = [&] { return Canvas1_MouseMove(m.g, m.w, test::pointer_at(100, 100), s); };

  m.w.Qdata = false;
  m.g.natoms = 0;
  EXPECT_EQ(move().exit, HoverExit::FreeHoverGate);
  EXPECT_EQ(splashes, 1);
  // Creation mode suppresses the splash although there is still no molecule, so the count stays at
  // 1.
  m.w.Qcreation_mode = true;
  move();
  EXPECT_EQ(splashes, 1);
  m.w.Qcreation_mode = false;
  m.g.natoms = 3;
  m.w.Qdata = true;
  m.w.Qabout = true;  // About over a molecule: the splash, then the hover as usual
  const HoverOutcome out = move();
  EXPECT_EQ(splashes, 2);
  EXPECT_EQ(out.exit, HoverExit::FreeHover);
  m.w.Qabout = false;
  move();
  EXPECT_EQ(splashes, 2);
}

TEST(HoverHandler, SelectedAtomReadoutMeasuresToTheLowestSelectedAndDrawsNothing) {
  Water m;
  m.add({"N", 500, 500, false, 0, 0, 5});  // atom 4
  m.g.selected[4] = true;
  m.g.selected[2] = true;
  const HoverOutcome out = m.move(110, 100);  // nearest: the carbon, d^2 = 100
  EXPECT_EQ(out.exit, HoverExit::SelectedAtom);
  EXPECT_EQ(m.w.gtext[1], "C1  is part of fragment C2H6");
  EXPECT_EQ(m.w.gtext[4], "C1 and O2 are separated by 1.2" + std::string(base::angstrom_sign) +
                              " (bond order =2)");
  EXPECT_EQ(m.w.gtext[3], "old3");
  EXPECT_EQ(m.w.gtext[6], "old6");
  EXPECT_EQ(m.w.gtext[2], "");
  EXPECT_TRUE(m.w.Qshowonthefly);
  EXPECT_TRUE(m.drawn_selections.empty());
  EXPECT_EQ(m.selected_atoms(), (std::vector<int64_t>{2, 4}));
  EXPECT_FALSE(m.w.Q_draw_faster);
}

TEST(HoverHandler, SelectedAtomReadoutThresholdAndHiddenAtoms) {
  struct Case {
    int64_t x, y;
    bool hide_carbon;
    std::string line1;
  } cases[] = {
      {100, 100, false, "C1  is part of fragment C2H6"},  // on the atom itself
      {170, 101, false, "O2  is part of fragment C2H6"},  // d^2 = 1
      {106, 131, false, "C1  is part of fragment C2H6"},  // d^2 = 997
      {110, 130, false, ""},                              // d^2 = 1000: too far
      {100, 132, false, ""},                              // d^2 = 1024
      {110, 100, true, ""},  // the hidden carbon is skipped; the oxygen is too far
  };
  for (const Case& c : cases) {
    Water m;
    // The selected hydrogen at (100, 400) only switches the handler to the selected-atom branch;
    // it is too far from these pointers to be the atom named.
    m.g.selected[3] = true;
    m.w.Qhide[1] = c.hide_carbon;
    m.move(c.x, c.y);
    EXPECT_EQ(m.w.gtext[1], c.line1) << c.x << "," << c.y;
  }
  // The selected atom is also the nearest one. It is not excluded as its own partner, so the line
  // reports distance 0.
  Water m;
  m.g.selected[1] = true;
  m.move(100, 100);
  EXPECT_EQ(m.w.gtext[4],
            "C1 and C1 are separated by 0" + std::string(base::angstrom_sign) + " (bond order =3)");
}

// Follows the clock through four moves. The text is refreshed on each event, but a drawing happens
// only once the clock is strictly past delta_plot_time. The highlight exists only during the
// drawing: the recorded flags show it, while the selection is empty after each call.
TEST(HoverHandler, FreeHoverHighlightsForTheDrawingOnlyAndThrottles) {
  Water m;
  const HoverServices s = m.services(/*draw_time=*/500);
  auto move = [&](int64_t x, int64_t y) {
    return Canvas1_MouseMove(m.g, m.w, test::pointer_at(x, y), s);
  };
  const double t0 = m.platform.now;

  // The pointer is 35 pixels from both atoms, 1225 squared each, so the tie goes to the lower
  // number and the carbon is the closest atom.
  HoverOutcome out = move(135, 100);  // carbon and oxygen both in reach, equally near
  EXPECT_EQ(out.route, HoverRoute::Pair);
  EXPECT_TRUE(out.redrawn);
  ASSERT_EQ(m.drawn_selections.size(), 1u);
  EXPECT_EQ(m.drawn_selections[0], (std::vector<bool>{true, true, false}));
  EXPECT_TRUE(m.w.Q_draw_faster);
  // The limit counts from the end of the drawing, not its start: the drawing moves the clock on by
  // 500, and the interval is added to that. Slow drawings therefore still leave a pause before the
  // next one.
  EXPECT_DOUBLE_EQ(m.w.delta_plot_time, t0 + 500 + kHoverRedrawInterval);
  EXPECT_EQ(m.w.iatom_closest, 1);
  EXPECT_EQ(m.w.gtext[1], "C1  is part of fragment C2H6");
  EXPECT_FALSE(m.w.Qshowonthefly);
  EXPECT_TRUE(m.selected_atoms().empty());

  m.platform.now = m.w.delta_plot_time;  // not strictly later: held back
  out = move(100, 100);
  EXPECT_EQ(out.route, HoverRoute::Single);
  EXPECT_FALSE(out.redrawn);
  EXPECT_EQ(m.w.gtext[4], "Fragment stochiometry = C2H6, Q(fragment)=-0.25");
  EXPECT_TRUE(m.selected_atoms().empty());

  // One microsecond past the limit is enough. The same pointer position now draws, with only the
  // carbon flagged.
  m.platform.now += 1;
  out = move(100, 100);
  EXPECT_TRUE(out.redrawn);
  EXPECT_EQ(m.drawn_selections.back(), (std::vector<bool>{true, false, false}));

  m.platform.now += 1e6;
  out = move(700, 700);  // far from everything: a drawing without read-out
  EXPECT_EQ(out.route, HoverRoute::Empty);
  EXPECT_TRUE(out.redrawn);
  EXPECT_EQ(m.drawn_selections.back(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(m.w.gtext[1], "");
  EXPECT_EQ(m.w.iatom_closest, 1);  // kept: nothing in reach
  EXPECT_EQ(m.w.gtext[0], "old0");
}

// The highlight is written into the real selection flags, so an exception from the drawing must
// not leave them set, or the next event would take them for a user selection. delta_plot_time
// stays 0, so a failed drawing does not delay the next attempt.
TEST(HoverHandler, FailingDrawingStillUndoesTheHighlight) {
  Water m;
  HoverServices s = m.services();
  s.drawmolfancy = [] { throw std::runtime_error("draw failed"); };
  EXPECT_THROW(Canvas1_MouseMove(m.g, m.w, test::pointer_at(135, 100), s), std::runtime_error);
  EXPECT_TRUE(m.selected_atoms().empty());
  EXPECT_FALSE(m.w.Qshowonthefly);
  EXPECT_EQ(m.w.delta_plot_time, 0);
}

// With renumbering on, each event that gets past the display modes first arms Qnothing_selected; a
// preview that names an atom disarms it again. The blocks share one input, so the changes to
// n1_text and renumber_by_mouse carry on into the later blocks.
TEST(HoverHandler, RenumberHandshake) {
  HoverInput in;
  in.renumber_by_mouse = true;
  in.n1_text = "12a";
  {
    Water m;  // free hover, pair: only the first atom shows selected, both lines preview it
    // The oxygen is 20 pixels away and the carbon 50, so the oxygen is first of the pair and the
    // one to be renumbered.
    m.move(150, 100, in);
    EXPECT_FALSE(m.w.Qnothing_selected);
    EXPECT_EQ(m.w.gtext[1], "Renumber O2 to number 12a");
    EXPECT_EQ(m.w.gtext[4], m.w.gtext[1]);
    EXPECT_EQ(m.drawn_selections.back(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(m.selected_atoms().empty());

    m.move(700, 700, in);  // empty route: stays armed, lines empty from the head
    EXPECT_TRUE(m.w.Qnothing_selected);
    EXPECT_EQ(m.w.gtext[1], "");
  }
  {
    Water m;  // with a selection: the preview releases one reference atom per event
    m.g.selected[2] = true;
    m.g.selected[3] = true;
    in.n1_text = "";
    // The hydrogen is nearest at 600² + 300² = 450000, far over the read-out limit of 1000, yet
    // the preview still names it. The event then releases the lowest selected atom, 2, leaving 3
    // for the next move.
    m.move(700, 700, in);  // beyond the read-out, the nearest atom is still named
    EXPECT_EQ(m.w.gtext[1], "Renumber H3 to number ");
    EXPECT_FALSE(m.w.Qnothing_selected);
    EXPECT_EQ(m.selected_atoms(), (std::vector<int64_t>{3}));
    m.move(100, 100, in);
    EXPECT_EQ(m.w.gtext[4], "Renumber C1 to number ");
    EXPECT_TRUE(m.selected_atoms().empty());
    EXPECT_TRUE(m.drawn_selections.empty());
  }
  {
    Water m;  // renumbering off: neither step touches the flag or the lines
    // Set beforehand so that the test would notice either an arming or a clearing step; with
    // renumbering off the value has to pass through untouched.
    m.w.Qnothing_selected = true;
    m.g.selected[2] = true;
    in.renumber_by_mouse = false;
    m.move(100, 100, in);
    EXPECT_TRUE(m.w.Qnothing_selected);
    EXPECT_EQ(m.selected_atoms(), (std::vector<int64_t>{2}));
  }
}

// The exit passes for x from 10 up to 0.98 of the width, 588 of 600. With fast drawing off, y
// matters too: 299 fails and 300 passes. A width of 0 fails because x = 200 is then beyond the
// right limit.
TEST(HoverHandler, PointerExitAlwaysEndsFastDrawing) {
  struct Case {
    int64_t x, y;
    bool faster;
    int64_t width;
    bool passes;
  } cases[] = {
      {200, 100, true, 600, true},  {9, 100, true, 600, false},   // left edge, next to the panel
      {10, 100, true, 600, true},   {588, 100, true, 600, true},  // 0.98 of the width
      {589, 100, true, 600, false}, {200, 299, false, 600, false},
      {200, 300, false, 600, true}, {200, 400, true, 0, false},
  };
  for (const Case& c : cases) {
    core::MainWindowState w;
    w.X_last_canvas = c.x;
    w.Y_last_canvas = c.y;
    w.Q_draw_faster = c.faster;
    EXPECT_EQ(hover_pointer_exit(w, c.width), c.passes) << c.x << "," << c.y;
    // Checked for passing and failing exits alike, since the flag must be cleared whatever the
    // function returns.
    EXPECT_FALSE(w.Q_draw_faster);
  }
}

}  // namespace
}  // namespace vextal::interact
