/*
 * Checks open_window, which fills in the molecule record and the window record and returns an
 * OpeningPlan with the control and menu edits still to be applied. The opening makes its own
 * edits, runs the document defaults, and then makes some further edits, so one control may be
 * edited several times and the tests read the last edit. A first window sets up the values that
 * all windows share, while a further window must leave them as they are. Two helpers are tested on
 * their own: the one that finds an atom's tile on the picture sheet and the one that words the
 * bond threshold captions.
 */
#include "app/lifecycle_open.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "app/lifecycle_defaults.h"
#include "base/symbols.h"
#include "lifecycle_fixture.h"

namespace vextal::app {
namespace {

using P = ControlProperty;

// A program whose first window has just been opened. The records are sized by setmemory before
// open_window writes to them, and the plan is kept so that tests can compare it with the records.
// Tests that do not care about fonts get three.
struct Opened {
  core::Globals g;
  core::MainWindowState w;
  OpeningPlan plan;
  explicit Opened(std::vector<std::string> fonts = {"Courier", "Helvetica", "Monaco"}) {
    core::setmemory(4, g, w, {});
    plan = open_window(g, w, {WindowKind::First, "\n", std::move(fonts), ""});
  }
};

TEST(OpenWindow, FirstWindowSetsUpTheProgram) {
  Opened o;
  const core::Globals& g = o.g;
  const core::MainWindowState& w = o.w;
  const WindowEdits& e = o.plan.edits;

  EXPECT_EQ(g.rtrn, "\n");
  EXPECT_EQ(g.degsym, base::degree_sign);
  EXPECT_EQ(g.angsym, base::angstrom_sign);
  EXPECT_EQ(g.chksym, base::bullet);
  EXPECT_EQ(g.pomsym, base::plus_minus);
  EXPECT_EQ(g.mode_color, base::rgb(0, 0, 127));
  EXPECT_EQ(g.background_color, base::rgb(0, 129, 168));
  EXPECT_EQ(g.atomsize, 50);
  EXPECT_EQ(g.single_bond_width, 20);
  EXPECT_EQ(g.double_bond_width, 35);
  EXPECT_EQ(g.natreps, 10);
  EXPECT_EQ(g.atreps_vwidth, 6);
  EXPECT_EQ(g.max_h_bond_distance, 2.0);
  EXPECT_EQ(g.atom_shading_gradient, 2.5);
  EXPECT_EQ(g.natoms_speedup, 2000);
  EXPECT_TRUE(g.Qshowgrids);
  EXPECT_TRUE(g.elements_loaded());
  EXPECT_TRUE(o.plan.set_atom_colors);

  EXPECT_TRUE(w.Q_fast_startup);
  EXPECT_FALSE(w.Qgrayscale || w.Qdata || w.Qabout || w.Qsplash || w.Qstartup);
  // This is a squared distance. The captions checked below show its root, 2.83, rounded to 3.
  EXPECT_EQ(w.rij2test, 8);
  EXPECT_EQ(w.foglevel, 0.5);
  EXPECT_EQ(w.itime, 0);
  EXPECT_EQ(w.irefresh, 0);
  EXPECT_EQ(w.arad[1], "H,53");

  EXPECT_EQ(e.checked_of("draw_dipole_iupac"), true);
  EXPECT_EQ(e.caption_of("set_rij_test", 0), "Increase bond length threshold (R=3)");
  EXPECT_EQ(e.caption_of("set_rij_test", 1), "Decrease bond length threshold (R=3)");
  EXPECT_EQ(e.checked_of("Draw_cylindrical_bonds"), false);
  // The document defaults uncheck it; the opening checks it again afterwards.
  EXPECT_EQ(e.checked_of("number_heavies"), true);

  EXPECT_EQ(e.last("creation_canvas", P::Left)->number, 1);
  EXPECT_EQ(e.last("creation_canvas", P::Top)->number, 185);
  EXPECT_EQ(e.last("creation_canvas", P::Width)->number, 170);
  EXPECT_EQ(e.last("creation_canvas", P::Height)->number, 240);
  EXPECT_EQ(e.last("Timer1", P::TimerPeriod)->number, 100);
  EXPECT_EQ(e.last("Timer1", P::TimerMode)->number, 0);
  EXPECT_EQ(e.last("TextField", P::Text)->text, directions_page("\n"));
}

TEST(OpenWindow, ShowsThePanelButLeavesCanvasesAndWellsToTheLayout) {
  Opened o;
  const auto shown = opening_visible_controls();
  // The exact count makes a control added to or dropped from the list fail here, even when its own
  // edit is correct.
  EXPECT_EQ(shown.size(), 45u);
  for (const char* name : shown) {
    ASSERT_NE(o.plan.edits.last(name, P::Visible), nullptr) << name;
  }
  for (const char* name : {"Canvas1", "imagewellset", "creation_canvas"}) {
    // The list holds character pointers, so each one is turned into a string to compare the text
    // and not the address.
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                            [&](const char* s) { return std::string(s) == name; }),
              0)
        << name;
    // A null result means that the opening makes no visibility edit for these controls at all,
    // which is different from hiding them.
    EXPECT_EQ(o.plan.edits.last(name, P::Visible), nullptr) << name;
  }
  // Shown by the opening, hidden again by the document defaults that follow.
  EXPECT_EQ(o.plan.edits.last("clear_exclusions", P::Visible)->number, 0);
  EXPECT_EQ(o.plan.edits.last("GroupBox1", P::Visible)->number, 1);
}

// The menu already has an item 0, which takes the first font as its caption, and each later font
// is appended. Four fonts therefore give one caption edit and three appends.
TEST(OpenWindow, FontMenuGainsOneItemPerFontAfterTheFirst) {
  for (size_t n : {0u, 1u, 4u}) {
    std::vector<std::string> fonts;
    for (size_t i = 0; i < n; ++i) fonts.push_back("Font" + std::to_string(i));
    Opened o(fonts);
    std::vector<std::string> appended;
    for (const WindowEdit& e : o.plan.edits.list()) {
      // The list mixes several kinds of edit in one variant, and get_if yields null for the kinds
      // that are not appends.
      if (const auto* a = std::get_if<MenuAppend>(&e)) {
        EXPECT_EQ(a->group, "fontfontname");
        appended.push_back(a->caption);
      }
    }
    // With no fonts, n - 1 would wrap round to a huge unsigned number, so zero is handled apart.
    EXPECT_EQ(appended.size(), n == 0 ? 0 : n - 1) << n;
    EXPECT_EQ(o.plan.edits.caption_of("fontfontname", 0),
              n == 0 ? std::nullopt : std::optional<std::string>("Font0"));
    if (n == 4) {
      EXPECT_EQ(appended, (std::vector<std::string>{"Font1", "Font2", "Font3"}));
    }
  }
}

TEST(OpenWindow, FurtherWindowKeepsWhatTheOpenWindowsShare) {
  // File > New must not reset the molecule's deck flags, charges, Revert text, display sizes
  // and colours, nor add the fonts to the shared Font menu a second time.
  Opened o;
  core::Globals& g = o.g;
  // Each shared value is given something the first opening did not leave there, so a second setup
  // would show as a change.
  g.natoms = 3;
  g.Qxyz = true;
  g.Qcharges = true;
  g.originaltext = "deck of window 1";
  g.rtrn = "\r";
  g.atomsize = 70;
  g.background_color = base::rgb(1, 2, 3);
  const core::Globals before = g;

  core::MainWindowState w2;
  // This runs on the shared record a second time, so the checks below also prove that sizing the
  // new window keeps the molecule, such as its 3 atoms.
  core::setmemory(4, g, w2, {});
  const OpeningPlan plan2 = open_window(g, w2, {WindowKind::Further, "\n", {"Courier"}, ""});

  EXPECT_EQ(g.natoms, 3);
  EXPECT_TRUE(g.Qxyz && g.Qcharges);
  EXPECT_EQ(g.originaltext, before.originaltext);
  EXPECT_EQ(g.rtrn, "\r");
  EXPECT_EQ(g.atomsize, 70);
  EXPECT_EQ(g.background_color, before.background_color);
  EXPECT_FALSE(plan2.set_atom_colors);
  // The one shared mark every opening sets: the IUPAC direction of the dipole arrow.
  std::vector<MenuEdit> menu_edits;
  for (const WindowEdit& e : plan2.edits.list())
    if (const auto* m = std::get_if<MenuEdit>(&e)) menu_edits.push_back(*m);
  // Comparing the whole list, not just looking for the mark, makes any other edit to an existing
  // menu item fail.
  EXPECT_EQ(menu_edits, (std::vector<MenuEdit>{{"draw_dipole_iupac", {}, {}, true}}));
  // The new window has its own defaults and page.
  EXPECT_EQ(w2.rij2test, 8);
  EXPECT_EQ(w2.arad[1], "H,53");
  EXPECT_EQ(plan2.edits.last("TextField", P::Text)->text, directions_page("\r"));
  EXPECT_EQ(plan2.edits.last("Timer1", P::TimerMode)->number, 0);
}

TEST(OpenWindow, AtomTilesComeFromTheirSquaresOfTheSheet) {
  struct Case {
    int64_t n, left, top;
  };
  // The sheet has two columns 155 pixels apart and rows 156 apart, filled from left to right. Tile
  // 8 is the second one in the fourth row, so its left is 155 and its top is 3 x 156 = 468.
  for (const Case& c : {Case{1, 0, 0}, Case{2, 155, 0}, Case{3, 0, 156}, Case{8, 155, 468},
                        Case{11, 0, 780}, Case{12, 155, 780}}) {
    EXPECT_EQ(atom_tile_source(c.n), (TileRect{c.left, c.top, 152, 152})) << c.n;
  }
  for (int64_t n = 1; n <= 12; ++n) {
    const TileRect t = atom_tile_source(n);
    // Tile 12 reaches furthest, to 155 + 152 = 307 across and 780 + 152 = 932 down.
    EXPECT_LE(t.left + t.width, kAtomSheetWidth);
    EXPECT_LE(t.top + t.height, kAtomSheetHeight);
  }
  // Tiles are numbered from 1 to 12, and the numbers just outside that range must throw rather
  // than give a square off the sheet.
  EXPECT_THROW(atom_tile_source(0), std::out_of_range);
  EXPECT_THROW(atom_tile_source(13), std::out_of_range);
}

TEST(OpenWindow, ThresholdCaptionsRoundTheDistance) {
  // The argument is the squared distance: 8 has the root 2.83 and shows as 3, and 2.25 has the
  // root 1.5 and shows as 2.
  EXPECT_EQ(rij_caption(true, 8), "Increase bond length threshold (R=3)");
  EXPECT_EQ(rij_caption(false, 2.25), "Decrease bond length threshold (R=2)");
  EXPECT_EQ(rij_caption(true, 12.25), "Increase bond length threshold (R=4)");  // 3.5 rounds up
  // A threshold with no square root names no distance rather than an undefined one.
  EXPECT_EQ(rij_caption(true, -1), "Increase bond length threshold (R=0)");
  // NaN compares false with everything, so a plain test for a value below zero would not catch it.
  // It needs a case of its own.
  EXPECT_EQ(rij_caption(true, std::numeric_limits<double>::quiet_NaN()),
            "Increase bond length threshold (R=0)");
}

}  // namespace
}  // namespace vextal::app
