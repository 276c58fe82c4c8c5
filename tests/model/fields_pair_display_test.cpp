// The pair display commands (switches, steps, captions, the contour view of the pairs) and the
// shadow settings of the orbital contour plots, on plain state records.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/main_window_state.h"
#include "fields/contour_shadows.h"
#include "fields/pair_display.h"

namespace vextal::fields {
namespace {

// Checks the pair display and contour shadow commands by calling them on plain records, then
// reading back both the changed settings and the returned window edits. A pair command decides
// from the marks it is given, so the mark edits have to be copied back before the next choice, or
// a switch could not be seen as on. Pair captions are built afterwards from the settings, while
// the shadow commands return theirs among the edits. Absent edits count too: EXPECT_FALSE on an
// optional check state means that no edit was made, not that the mark was cleared.
constexpr const char* kGroup = "show_repulsions_attractions";

// Common starting state: no display on, 10 pairs, width 6, distance 2.0. The numbers in the
// expected captions are counted from these values.
struct Pairs {
  core::Globals g;
  // Thirteen places let item numbers 1 to 12 index directly; place 0 is not used.
  std::array<bool, 13> marks{};
  Pairs() {
    g.natreps = 10;
    g.atreps_vwidth = 6;
    g.max_h_bond_distance = 2.0;
    // The table starts with more rows (40) than the display number (10), so a test can tell a kept
    // size from one that follows the number.
    g.atreps.redim(40, 2);
  }
  // The window's part of a choice: the marks follow the edits, the list routine raises the
  // display number to 10, the captions come last.
  PairDisplayCommand choose(int64_t index, bool select_mode = false) {
    // The command must see the marks as they were before this choice, so its edits are copied only
    // after it returns.
    PairDisplayCommand c = show_repulsions_attractions(g, index, marks, select_mode);
    // An item without an edit keeps its mark, so the state carries over from one choice to the
    // next.
    for (int64_t i = 1; i <= 12; ++i)
      if (auto m = c.edits.checked_of(kGroup, i)) marks[static_cast<size_t>(i)] = *m;
    if (c.recompute && g.natreps < 10) g.natreps = 10;
    return c;
  }
  std::string caption(int64_t i) const {
    // A missing caption becomes "?", which makes the comparison fail with a readable value.
    return pair_display_captions(g).caption_of(kGroup, i).value_or("?");
  }
};

// With no display on there is no recomputation, so nothing raises the number back to 10 and the
// stepped value 10 - 2 = 8 stays visible.
TEST(PairDisplay, StepsWithoutADisplayShowTheSteppedNumbers) {
  Pairs p;
  const PairDisplayCommand c = p.choose(4);
  EXPECT_EQ(p.g.natreps, 8);
  EXPECT_FALSE(c.recompute);
  EXPECT_TRUE(c.captions);
  EXPECT_FALSE(p.g.Qshowreps);
  EXPECT_FALSE(c.edits.checked_of("Draw_cylindrical_bonds"));
  EXPECT_EQ(p.caption(1), "Show top 4 repulsions");
  EXPECT_EQ(p.caption(2), "Show top 4 attractions and hydrogen bonds");
  EXPECT_EQ(p.caption(3), "Increase max display number (8 --> 18)");
  EXPECT_EQ(p.caption(4), "Decrease max display number (8 --> 6)");
  EXPECT_EQ(p.caption(8), "Make interaction vectors thicker (6 --> 8)");
  EXPECT_EQ(p.caption(9), "Make interaction vectors thinner (6 --> 5)");
  EXPECT_EQ(p.caption(11), "Increase max H-bond distance (2 --> 2.1)");
  EXPECT_EQ(p.caption(12), "Decrease max H-bond distance (2 --> 1.9)");
  // Five more steps of 2 take 8 to -2: the number is not held at zero.
  for (int i = 0; i < 5; ++i) p.choose(4);
  EXPECT_EQ(p.caption(4), "Decrease max display number (-2 --> -4)");
  // The width goes up by 2 but down by 1, so six choices are needed from 6 to 0; the seventh goes
  // on to -1.
  p.choose(9);
  p.choose(9);
  p.choose(9);
  p.choose(9);
  p.choose(9);
  p.choose(9);
  EXPECT_EQ(p.g.atreps_vwidth, 0);
  p.choose(9);
  EXPECT_EQ(p.caption(9), "Make interaction vectors thinner (-1 --> -2)");
}

TEST(PairDisplay, HydrogenBondDistanceStaysOnTenths) {
  Pairs p;
  p.choose(11);
  p.choose(11);
  // Compared exactly on purpose: repeated binary additions of 0.1 can drift, so each step has to
  // land on the double nearest to the tenth.
  EXPECT_EQ(p.g.max_h_bond_distance, 2.2);
  EXPECT_EQ(p.caption(11), "Increase max H-bond distance (2.2 --> 2.3)");
  // 2.2 - 25 * 0.1 = -0.3, which takes the distance through zero without a stop.
  for (int i = 0; i < 25; ++i) p.choose(12);
  EXPECT_EQ(p.g.max_h_bond_distance, -0.3);
  EXPECT_EQ(p.caption(12), "Decrease max H-bond distance (-0.3 --> -0.4)");
}

TEST(PairDisplay, DisplaysExcludeEachOtherAndRecomputeTheList) {
  Pairs p;
  // The only choice made in select mode, and so the one that must rewrite the three slider labels.
  PairDisplayCommand c = p.choose(1, true);
  EXPECT_TRUE(c.recompute);
  EXPECT_TRUE(p.g.Qshowreps);
  EXPECT_EQ(c.edits.checked_of("Draw_cylindrical_bonds"), true);
  // ASSERT rather than EXPECT, because the next line dereferences the pointer.
  ASSERT_NE(c.edits.last("StaticText4", app::ControlProperty::Text), nullptr);
  EXPECT_EQ(c.edits.last("StaticText4", app::ControlProperty::Text)->text, "atom:");
  EXPECT_EQ(c.edits.last("StaticText5", app::ControlProperty::Text)->text, "width");
  EXPECT_EQ(c.edits.last("StaticText6", app::ControlProperty::Text)->text, "ratio");
  // Item 10 takes over from item 1. Its own mark must be set by the same edits, since later
  // choices rely on it as the display that is on.
  p.choose(10);
  EXPECT_FALSE(p.marks[1]);
  EXPECT_FALSE(p.marks[2]);
  EXPECT_TRUE(p.marks[10]);
  // Outside select mode the slider labels stay.
  c = p.choose(5);
  EXPECT_TRUE(c.recompute);
  EXPECT_EQ(c.edits.last("StaticText4", app::ControlProperty::Text), nullptr);
  // A display number below 10 is raised by the list routine, and the captions show it.
  p.choose(4);
  EXPECT_EQ(p.g.natreps, 10);
  EXPECT_EQ(p.caption(3), "Increase max display number (10 --> 20)");
  // Switching the last display off leaves none and no recomputation.
  c = p.choose(10);
  EXPECT_FALSE(c.recompute);
  EXPECT_FALSE(p.g.Qshowreps);
  EXPECT_FALSE(c.edits.checked_of("Draw_cylindrical_bonds"));
}

// The message depends on the mark carried over between choices: on, off, on gives warning,
// nothing, warning.
TEST(PairDisplay, RangeOptionWarnsWhenSwitchedOn) {
  Pairs p;
  EXPECT_EQ(p.choose(6).message, kPairRangeMessage);
  EXPECT_EQ(p.choose(6).message, "");
  EXPECT_EQ(p.choose(6).message, kPairRangeMessage);
  EXPECT_TRUE(p.choose(7).edits.checked_of(kGroup, 7).value_or(false));
  EXPECT_FALSE(p.choose(42).captions);  // no such item
}

TEST(PairDisplay, TableGrowsWithTheDisplayNumber) {
  Pairs p;
  // 10 + 10 = 20 still fits the 40 rows, and the table keeps its size.
  p.choose(3);
  EXPECT_EQ(p.g.atreps.ubound(1), 40);
  p.choose(3);
  p.choose(3);
  p.choose(3);
  EXPECT_EQ(p.g.natreps, 50);
  EXPECT_EQ(p.g.atreps.ubound(1), 50);
  EXPECT_EQ(p.g.atreps.ubound(2), 2);
  // 50 - 14 * 2 = 22, and the table has shrunk with the number. The second dimension is not
  // affected by resizing.
  for (int i = 0; i < 14; ++i) p.choose(4);
  EXPECT_EQ(p.g.natreps, 22);
  EXPECT_EQ(p.g.atreps.ubound(1), 22);
  // The number is now 20, yet the table stays at 22 rows, just as it stayed at 40 when the number
  // was 20 on the way up.
  p.choose(4);
  EXPECT_EQ(p.g.atreps.ubound(1), 22);
}

TEST(PairDisplay, ContourViewResetsTheNumbersAndSwitchesBothDisplays) {
  Pairs p;
  // The contour command is not given the marks, so item 10 can only be left alone, not switched
  // off in favour of items 1 and 2.
  p.marks[10] = true;
  p.g.natreps = 30;
  p.g.atreps_vwidth = 9;
  // The second argument is the present state of the view: false switches it on here, true switches
  // it off below.
  const PairDisplayCommand on = contour_repulsion(p.g, false, false);
  EXPECT_TRUE(on.recompute);
  EXPECT_FALSE(on.captions);
  EXPECT_TRUE(p.g.Qshowreps);
  EXPECT_EQ(p.g.natreps, 10);
  EXPECT_EQ(p.g.atreps_vwidth, 6);
  for (const char* item : {"Show_Contours", "Draw_cylindrical_bonds"})
    EXPECT_EQ(on.edits.checked_of(item), true) << item;
  for (const char* item : {"contour_homo_minus_n1", "contour_lumo_plus_n1"})
    EXPECT_EQ(on.edits.checked_of(item), false) << item;
  EXPECT_EQ(on.edits.checked_of("contour_repulsion", 0), true);
  EXPECT_EQ(on.edits.checked_of("contour_repulsion", 1), true);
  EXPECT_EQ(on.edits.checked_of(kGroup, 1), true);
  EXPECT_EQ(on.edits.checked_of(kGroup, 2), true);
  EXPECT_FALSE(on.edits.checked_of(kGroup, 10));  // item 10 keeps its mark

  const PairDisplayCommand off = contour_repulsion(p.g, true, false);
  EXPECT_FALSE(off.recompute);
  EXPECT_EQ(off.edits.checked_of("Show_Contours"), false);
  EXPECT_EQ(off.edits.checked_of("contour_repulsion", 0), false);
  EXPECT_EQ(off.edits.checked_of("contour_repulsion", 1), false);
  EXPECT_FALSE(off.edits.checked_of(kGroup, 1));  // the vectors stay
}

// Expected captions of the six shadow items, in the order in which expect_captions compares them.
// A "-" stands for an item whose caption must not be edited.
struct ShadowCaptions {
  const char* shift_up;
  const char* shift_down;
  const char* thicker;
  const char* thinner;
  const char* darker;
  const char* lighter;
};

void expect_captions(const app::WindowEdits& e, const ShadowCaptions& c) {
  // Mapping an absent caption to "-" lets one comparison cover both the text and the absence of an
  // edit.
  auto cap = [&](const char* item, int64_t i) { return e.caption_of(item, i).value_or("-"); };
  EXPECT_EQ(cap("shadow_shift_up_down", 0), c.shift_up);
  EXPECT_EQ(cap("shadow_shift_up_down", 1), c.shift_down);
  EXPECT_EQ(cap("shadow_thick_dark", 0), c.thicker);
  EXPECT_EQ(cap("shadow_thick_dark", 1), c.thinner);
  EXPECT_EQ(cap("shadow_thick_dark", 2), c.darker);
  EXPECT_EQ(cap("shadow_thick_dark", 3), c.lighter);
}

TEST(ContourShadows, SwitchingOnInstallsTheWorkingValues) {
  core::MainWindowState w;
  // A shift step edits only the two shift captions. The shift goes from 0 to 1, and the captions
  // announce the values one step further, 2 and 0.
  expect_captions(shadow_shift_up_down(w, 0), {"Increase shadow shift (-->2)",
                                               "Decrease shadow shift (-->0)", "-", "-", "-", "-"});
  EXPECT_EQ(w.ixshadow, 1);
  EXPECT_EQ(w.iyshadow, 1);
  w.iyshadow = 40;  // never read: both take the new x value
  expect_captions(contour_shadows_on(w),
                  {"Increase shadow shift (-->9)", "Decrease shadow shift (-->7)",
                   "increase shadow thickness (-->2.2)", "Decrease shadow thickness (-->1.8)",
                   "Make shadows darker (-->180)", "Make shadows lighter (-->220)"});
  EXPECT_EQ(w.ixshadow, 8);
  EXPECT_EQ(w.iyshadow, 8);
  EXPECT_EQ(w.shadow_width, 2.0);
  EXPECT_EQ(w.shadow_lightness, 200);
  expect_captions(
      shadow_thick_dark(w, 2),
      {"-", "-", "increase shadow thickness (-->2.2)", "Decrease shadow thickness (-->1.8)",
       "Make shadows darker (-->160)", "Make shadows lighter (-->200)"});
  // A larger lightness is a lighter shadow, so darker means 200 - 20 = 180. The thickness captions
  // are rewritten as well, although the width did not change.
  EXPECT_EQ(w.shadow_lightness, 180);
  shadow_shift_up_down(w, 0);
  expect_captions(shadow_shift_up_down(w, 0), {"Increase shadow shift (-->11)",
                                               "Decrease shadow shift (-->9)", "-", "-", "-", "-"});
  EXPECT_EQ(w.iyshadow, 10);
}

TEST(ContourShadows, StepsHaveNoBoundsAndTheWidthStaysOnTenths) {
  core::MainWindowState w;
  expect_captions(
      shadow_shift_up_down(w, 1),
      {"Increase shadow shift (-->0)", "Decrease shadow shift (-->-2)", "-", "-", "-", "-"});
  EXPECT_EQ(w.ixshadow, -1);
  contour_shadows_on(w);
  // Ten steps of 0.2 from 2.0 must give exactly 0.0; plain repeated subtraction would leave a tiny
  // remainder and fail the exact comparison.
  for (int i = 0; i < 10; ++i) shadow_thick_dark(w, 1);
  EXPECT_EQ(w.shadow_width, 0.0);
  const app::WindowEdits e = shadow_thick_dark(w, 1);
  EXPECT_EQ(w.shadow_width, -0.2);
  EXPECT_EQ(e.caption_of("shadow_thick_dark", 1), "Decrease shadow thickness (-->-0.4)");
  // 200 + 12 * 20 = 440, so the lightness is not capped at 255.
  for (int i = 0; i < 12; ++i) shadow_thick_dark(w, 3);
  EXPECT_EQ(w.shadow_lightness, 440);
  shadow_thick_dark(w, 0);
  EXPECT_EQ(w.shadow_width, 0.0);
}

}  // namespace
}  // namespace vextal::fields
