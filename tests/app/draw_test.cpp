// The window's drawing entry paints the molecule onto Canvas1 with the settings of the real menu
// bar, and the display commands change their marks and captions and redraw where they should.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/menu_bar.h"
#include "app/lifecycle_resize.h"
#include "base/color.h"
#include "core/deck_cartesian_read.h"
#include "core/sizing.h"
#include "mainwindow_support.h"
#include "render/dispatch.h"
#include "render/refresh_colors.h"
#include "support/ui_scripts.h"
#include "ui/graphics.h"
#include "ui/picture.h"

namespace vextal::app {
namespace {

using base::Color;
using test::TestWindow;

constexpr Color kWhite{0xFFFFFF};

// Every item these tests check or uncheck: the bar is shared, so each test starts and ends with
// none of them checked.
constexpr const char* kMarkedItems[] = {"draw_fully",
                                        "Draw_cylindrical_bonds",
                                        "high_resolution",
                                        "use_old_renderer",
                                        "draw_fancy_atoms",
                                        "use_colored_background",
                                        "Show_Contours",
                                        "show_axes",
                                        "foggy_atoms",
                                        "number_heavies",
                                        "number_h_atoms",
                                        "hide_all_hydrogens",
                                        "hide_nonpolar_hydrogens"};

// Only the check marks are reset. Captions, flags and colours that a test changes on shared
// objects are not covered here, so a test that alters a caption has to put it back itself or start
// from a value it sets.
void uncheck_marked_items() {
  for (const char* name : kMarkedItems) menu_item(name).setChecked(false);
}

// The deck is three header lines (keywords, title, blank) and then one line per atom: symbol
// followed by x, y and z, with a flag of 1 or 0 after each coordinate. The atoms argument must
// therefore bring its own line ends.
std::string cartesian_deck(const std::string& atoms) { return "PM7 XYZ\ntitle\n\n" + atoms; }

// Puts two hexagons in the XY plane, one atom every 60 degrees. The carbons are written first, so
// they become atoms 1 to 6 and the hydrogens 7 to 12, with atom 1 at (1.39, 0, 0), atom 4 opposite
// it and atom 7 outside atom 1. The colour checks and the spin test depend on this numbering.
std::string benzene_deck() {
  std::string atoms;
  const double pi = std::acos(-1.0);
  for (const char* symbol : {"C", "H"}) {
    // The radii are in Angstrom. In a regular hexagon the side equals the radius, so neighbouring
    // carbons are also 1.39 apart, and each C-H bond is 2.48 - 1.39 = 1.09 long.
    const double r = symbol[0] == 'C' ? 1.39 : 2.48;
    for (int k = 0; k < 6; ++k) {
      atoms += std::string(symbol) + " " + std::to_string(r * std::cos(k * pi / 3)) + " 1 " +
               std::to_string(r * std::sin(k * pi / 3)) + " 1 0.0 1\n";
    }
  }
  return cartesian_deck(atoms);
}

// A test usually loads a deck, blackens the canvas, triggers a drawing directly or through a menu
// command, and then reads pixels back. The window is new for every test, while the menu bar and
// the globals are shared, which is why marks are cleared on both sides of a test and load sets the
// globals it depends on.
class Draw : public ::testing::Test {
 protected:
  void SetUp() override { uncheck_marked_items(); }
  void TearDown() override { uncheck_marked_items(); }

  /// Reads the deck into the molecule with the drawing values a freshly opened window has.
  void load(const std::string& deck) {
    // The deck goes straight into the molecule arrays without passing through the window's text
    // field. Tests whose command reads or rewrites the deck text must fill the field themselves.
    // The caption marker is set here too, so expected captions are built from chksym.
    core::Globals& g = globals();
    core::MainWindowState& s = w->state();
    app::test::set_drawing_defaults(*w);
    g.chksym = "\xE2\x80\xA2 ";
    g.Qshowgrids = false;
    // A failed ASSERT leaves only this helper, not the calling test: Qdata then stays as it was
    // and the test goes on, reporting further failures after this one.
    const core::DeckReadResult r = core::Collect_Cartesian(g, deck);
    ASSERT_TRUE(r.ok) << r.message;
    s.Qdata = true;
  }

  Color canvas_at(int64_t x, int64_t y) const { return w->Canvas1().picture().Pixel(x, y); }
  /// The atom's pixel on the canvas, its position read through the scale of the last frame.
  Color atom_centre(int64_t atom) const {
    // Projected positions may be finer than canvas pixels when a frame is drawn larger and scaled
    // down. With a scale of 2, for example, a projected 401 is read at canvas pixel 200, because
    // the division drops the remainder.
    const int64_t k = w->state().last_frame_scale;
    return canvas_at(globals().igx[atom] / k, globals().igy[atom] / k);
  }
  /// Carbons grey and bright, hydrogens green: the molecule is on the canvas.
  void expect_benzene_drawn(const std::string& where) const {
    // A carbon passes when its three channels are equal and above 127. That rejects a blackened
    // canvas but also lets plain white through, so this loop alone does not prove that a molecule
    // was drawn.
    for (int64_t c = 1; c <= 6; ++c) {
      const Color px = atom_centre(c);
      EXPECT_TRUE(px.red() == px.green() && px.green() == px.blue() && px.red() > 127)
          << where << ": carbon " << c << " " << std::hex << px.value();
    }
    for (int64_t h = 7; h <= 12; ++h) {
      // Green must exceed red by more than 40, which black, white and every grey fail. This is the
      // half of the check that tells a drawn molecule from an empty background.
      const Color px = atom_centre(h);
      EXPECT_GT(px.green(), px.red() + 40) << where << ": hydrogen " << h;
    }
  }
  /// The canvas shows the last frame: a redraw happened since the canvas was blackened.
  void expect_canvas_shows_frame(const std::string& where) const {
    // Compares the canvas with the off-screen picture in g0 instead of looking for atom colours,
    // so labels or a turned molecule do not matter. The picture must exist before it is
    // dereferenced, hence the ASSERT.
    ASSERT_NE(w->g0.picture(), nullptr) << where;
    const ui::Picture& frame = *w->g0.picture();
    int64_t lit = 0;
    // Every seventh pixel in both directions is sampled, which keeps the comparison short. The
    // first mismatch ends the helper.
    for (int64_t y = 0; y < frame.Height(); y += 7) {
      for (int64_t x = 0; x < frame.Width(); x += 7) {
        ASSERT_EQ(canvas_at(x, y), frame.Pixel(x, y)) << where << " at " << x << "," << y;
        // Counts the sampled pixels that are not black. Without this count, an entirely black
        // frame would match a blackened canvas and pass although nothing was drawn.
        lit += frame.Pixel(x, y) != Color{0};
      }
    }
    EXPECT_GT(lit, 100) << where;
  }
  // Paints over the canvas only and leaves the picture in g0 alone, so a later repaint can still
  // bring the frame back. Black works as the marker for "not redrawn" because the drawn background
  // is white.
  void blacken_canvas() const {
    ui::Graphics& g = w->Canvas1().graphics();
    g.setForeColor(Color{0});
    g.FillRect(0, 0, static_cast<double>(w->Canvas1().Width()),
               static_cast<double>(w->Canvas1().Height()));
  }
  // Runs the command through the menu bar, as a user's choice would. The result of find is
  // dereferenced unchecked, so the name, and the index in the overload below, must belong to an
  // item on the bar.
  static bool choose(const char* name) { return Menu().choose(*Menu().find(name)); }
  static bool choose(const char* name, int64_t index) {
    return Menu().choose(*Menu().find(name, index));
  }

  // GoogleTest builds a new fixture for each test, so window state does not carry over from one
  // test to the next.
  TestWindow w;
};

TEST_F(Draw, PaintsBenzeneOntoTheCanvasAtTheProjectedCentres) {
  load(benzene_deck());
  w->drawmolfancy();
  ASSERT_NE(w->g0.picture(), nullptr);
  EXPECT_EQ(w->g0.picture()->Width(), w->Canvas1().Width());
  EXPECT_EQ(w->g0.picture()->Height(), w->Canvas1().Height());
  expect_benzene_drawn("first frame");
  // Atoms 1 and 4 lie at 0 and 180 degrees, so the midpoint of their projections is the centre of
  // the ring, where no atom or bond is drawn.
  const core::Globals& g = globals();
  // The ring's middle and the canvas corners show the white background.
  EXPECT_EQ(canvas_at((g.igx[1] + g.igx[4]) / 2, (g.igy[1] + g.igy[4]) / 2), kWhite);
  EXPECT_EQ(canvas_at(3, 3), kWhite);
  EXPECT_EQ(canvas_at(w->Canvas1().Width() - 3, w->Canvas1().Height() - 3), kWhite);

  // A repaint shows the same frame again.
  blacken_canvas();
  // The paint handler is called by hand and drawmolfancy is not, so the molecule can only come
  // back from the frame kept after the first drawing.
  w->Canvas1_Paint(w->Canvas1().graphics());
  expect_benzene_drawn("repaint");
}

TEST_F(Draw, WithoutAtomsTheCanvasIsCleared) {
  load(benzene_deck());
  w->drawmolfancy();
  // The position is noted while the molecule is still there. After the second drawing, white at
  // this pixel means the old atom was wiped and not merely left undrawn.
  const int64_t x = globals().igx[1], y = globals().igy[1];
  globals().natoms = 0;
  w->drawmolfancy();
  EXPECT_EQ(canvas_at(x, y), kWhite);
}

TEST_F(Draw, EveryRendererChoiceStillDrawsTheMolecule) {
  // The choice is checked as if every renderer were available, while the drawing further down uses
  // whatever the window really has. The two checks are therefore independent: one pins the
  // selection, the other only asks for a visible molecule.
  const render::BuiltRenderers kAllBuilt{true, true, true, true, true, true, true, true, true};
  // Whatever the menus choose, the molecule shows: a renderer not built yet draws ball-and-stick.
  const struct {
    const char* name;
    // Up to two menu marks per case; unused places are null and skipped when the marks are set.
    const char* checked[2];
    bool draw_faster;
    bool creation;
    render::Renderer chosen;
  } cases[] = {
      {"plain", {nullptr, nullptr}, false, false, render::Renderer::Default},
      {"cylinders and high resolution",
       {"Draw_cylindrical_bonds", "high_resolution"},
       false,
       false,
       render::Renderer::Cylbond},
      {"high resolution", {"high_resolution", nullptr}, false, false, render::Renderer::HighRes},
      {"fast drawing bypasses both",
       {"Draw_cylindrical_bonds", "high_resolution"},
       true,
       false,
       render::Renderer::Default},
      {"creation beats all", {"high_resolution", nullptr}, false, true, render::Renderer::Creation},
  };
  for (const auto& c : cases) {
    uncheck_marked_items();
    load(benzene_deck());
    for (const char* item : c.checked)
      if (item) menu_item(item).setChecked(true);
    w->state().Q_draw_faster = c.draw_faster;
    w->state().Qcreation_mode = c.creation;
    w->state().i_previously_selected = -1;  // no remembered pair: the hover test never skips
    // The selection works on a copy of the state, so anything it changes there cannot influence
    // the frame drawn afterwards.
    core::MainWindowState probe = w->state();
    EXPECT_EQ(render::choose_renderer(globals(), probe, w->draw_settings(), kAllBuilt), c.chosen)
        << c.name;
    // The previous case left benzene on the canvas at the same place. Without blackening, a case
    // that drew nothing would still pass.
    blacken_canvas();
    w->drawmolfancy();
    expect_benzene_drawn(c.name);
  }
  w->state().Qcreation_mode = false;
}

TEST_F(Draw, CylinderBondsShowTheRingBondsGrey) {
  uncheck_marked_items();
  load(benzene_deck());
  menu_item("Draw_cylindrical_bonds").setChecked(true);
  w->drawmolfancy();
  const core::Globals& g = globals();
  // The ring bonds (1.39 Angstrom) are double-bond grey at their middles; the ring's middle is
  // background.
  for (int64_t c = 1; c <= 6; ++c) {
    // Pairs each carbon with its neighbour and closes the ring: c = 1 gives 2, and c = 6 gives 6 %
    // 6 + 1 = 1.
    const int64_t d = c % 6 + 1;
    EXPECT_EQ(canvas_at((g.igx[c] + g.igx[d]) / 2, (g.igy[c] + g.igy[d]) / 2), Color(0x3b3b3b))
        << "bond " << c << "-" << d;
  }
  EXPECT_EQ(canvas_at((g.igx[1] + g.igx[4]) / 2, (g.igy[1] + g.igy[4]) / 2), kWhite);
  uncheck_marked_items();
}

// A hover frame is skipped when the selected pair equals the remembered one. The canvas is
// blackened before each call that matters, so black afterwards means skipped and benzene means
// drawn.
TEST_F(Draw, AnUnchangedHoverFrameIsSkipped) {
  load(benzene_deck());
  w->state().Q_draw_faster = true;
  // -1 matches no selection, so the first hover frame cannot be skipped and gets to store its
  // pair.
  w->state().i_previously_selected = -1;
  w->draw_hover_frame();  // draws and remembers the pair (0, 0): nothing selected
  blacken_canvas();
  w->draw_hover_frame();
  EXPECT_EQ(atom_centre(1), Color{0});
  // Any other frame draws, also with the pointer over the canvas.
  w->drawmolfancy();
  expect_benzene_drawn("not a hover frame");
  blacken_canvas();
  // With this mark set, even an unchanged hover frame is drawn, and the fast drawing flag is
  // switched off along the way.
  menu_item("draw_fully").setChecked(true);
  w->draw_hover_frame();
  expect_benzene_drawn("draw fully");
  EXPECT_FALSE(w->state().Q_draw_faster);
}

TEST_F(Draw, NumberingCommandsFlipTheirMarkAndRedraw) {
  load(benzene_deck());
  for (const char* name : {"number_heavies", "number_h_atoms"}) {
    blacken_canvas();
    // These commands return false from choose. The canvas was blackened just before, so a match
    // with the frame shows that the command itself redrew it.
    EXPECT_FALSE(choose(name));
    EXPECT_TRUE(menu_item(name).Checked()) << name;
    expect_canvas_shows_frame(name);
  }
  // The loop leaves both marks set; this second choice of the same item shows that the command
  // toggles and does not merely switch on.
  choose("number_heavies");
  EXPECT_FALSE(menu_item("number_heavies").Checked());
}

TEST_F(Draw, ToggleCommandsThatWaitForTheNextDrawingLeaveTheCanvas) {
  load(benzene_deck());
  blacken_canvas();
  choose("show_grids");
  choose("draw_only_selected");
  choose("foggy_atoms");
  choose("gray_line_plot");
  // One check covers the four commands above: if any of them had redrawn, atom 1 would no longer
  // be black. The small-atoms command that follows does redraw, which makes it the counterexample.
  EXPECT_EQ(atom_centre(1), Color{0});
  choose("draw_small_atoms");
  EXPECT_TRUE(w->state().Qsmallatoms);
  EXPECT_NE(atom_centre(1), Color{0});
  EXPECT_EQ(menu_item("draw_small_atoms").Text(), globals().chksym + "Draw using small atoms");
  choose("draw_small_atoms");
  EXPECT_EQ(menu_item("draw_small_atoms").Text(), "Draw using small atoms");
}

// What each setting's caption says, on and off: the mode marker in front of the plain caption,
// or the caption naming the other choice.
TEST_F(Draw, MarkedCaptionsShowTheSettingInForce) {
  load(benzene_deck());
  const std::string m = globals().chksym;
  struct Case {
    const char* item;
    int64_t index;
    std::string on, off;
  };
  // Each case expects the setting to be off at the start, so the first choice gives the "on"
  // caption and the second the "off" caption. gray_scale is the one that names the other choice:
  // while grey is in force it offers "Plot in color".
  const Case cases[] = {
      {"maximum_canvas", ui::kNoIndex, m + "Use maximum canvas area", "Use maximum canvas area"},
      {"gray_scale", ui::kNoIndex, "Plot in color", "Plot in gray scale"},
      {"draw_only_selected", ui::kNoIndex, m + "Draw only selected", "Draw only selected"},
      {"selectbymouse", ui::kNoIndex, m + "Select by mouse click", "Select by mouse click"},
      {"select_fragment", 0, m + "Select fragment via mouse click",
       "Select fragment via mouse click"},
      {"select_fragment", 1, m + "label amino acid fragment", "label amino acid fragment"},
  };
  for (const Case& c : cases) {
    // Items without an index are looked up by name alone. The reference is kept for both choices
    // because select_fragment exists under more than one index.
    ui::MenuItem& item = c.index == ui::kNoIndex ? menu_item(c.item) : menu_item(c.item, c.index);
    const std::string built = item.Text();  // the bar is shared: given back afterwards
    Menu().choose(item);
    EXPECT_EQ(item.Text(), c.on) << c.item << c.index;
    EXPECT_FALSE(item.Checked()) << c.item << ": the caption carries the mark";
    Menu().choose(item);
    EXPECT_EQ(item.Text(), c.off) << c.item << c.index;
    item.setText(built);
  }
}

// Switching one mode on switches its rival off and also takes the marker out of the rival's
// caption. Switching a mode off does not bring the rival back, as the second choice of show_axes
// shows.
TEST_F(Draw, GridAxesAndGrayLineModesExcludeEachOther) {
  load(benzene_deck());
  core::Globals& g = globals();
  core::MainWindowState& s = w->state();
  g.Qshowgrids = false;
  choose("show_grids");
  EXPECT_TRUE(g.Qshowgrids);
  EXPECT_EQ(menu_item("show_grids").Text(), g.chksym + "Show Grids");
  choose("show_axes");
  EXPECT_TRUE(menu_item("show_axes").Checked());
  EXPECT_FALSE(g.Qshowgrids);
  EXPECT_EQ(menu_item("show_grids").Text(), "Show Grids");
  choose("show_axes");
  EXPECT_FALSE(g.Qshowgrids);

  s.Qn1n2_gray_line = s.Qoptd_gray_line = false;
  choose("draw_optimized");
  choose("gray_line_plot");
  EXPECT_TRUE(s.Qn1n2_gray_line);
  EXPECT_FALSE(s.Qoptd_gray_line);
  EXPECT_EQ(menu_item("draw_optimized").Text(), "Draw optimized normally, others in gray line");
  // The first of these two choices turns the optimized mode on and the n1-n2 mode off; the second
  // turns the optimized mode off again, leaving neither in force.
  choose("draw_optimized");
  choose("draw_optimized");
  EXPECT_FALSE(s.Qn1n2_gray_line || s.Qoptd_gray_line);
  EXPECT_EQ(menu_item("gray_line_plot").Text(), "Draw n1-n2 normally, others in gray line");
}

TEST_F(Draw, SteppedValuesAndTheirCaptions) {
  load(benzene_deck());
  core::Globals& g = globals();
  core::MainWindowState& s = w->state();
  // More presses than needed: the level must stop at exactly 1, and the later run downwards at
  // exactly 0. One press up from 0 gives 0.1, read from the caption of the other item, so a press
  // on either item refreshes both captions.
  for (int k = 0; k < 8; ++k) choose("fog_level", 0);
  EXPECT_EQ(s.foglevel, 1.0);
  EXPECT_EQ(menu_item("fog_level", 0).Text(), "More Fog (fog level =1)");
  for (int k = 0; k < 12; ++k) choose("fog_level", 1);
  EXPECT_EQ(s.foglevel, 0.0);
  choose("fog_level", 0);
  EXPECT_EQ(menu_item("fog_level", 1).Text(), "Less Fog (fog level =0.1)");

  // Five steps of 500 take 2000 to -500: this value is not held at zero, and the captions of both
  // items show the negative number.
  g.natoms_speedup = 2000;
  for (int k = 0; k < 5; ++k) choose("natoms_speed_control", 1);
  EXPECT_EQ(g.natoms_speedup, -500);
  EXPECT_EQ(menu_item("natoms_speed_control", 1).Text(),
            "Decrease full analysis Natoms by 500 (-500)");
  EXPECT_EQ(menu_item("natoms_speed_control", 2).Text(),
            "Increase  full analysis Natoms by 500 (-500)");

  s.hilighter = 0;
  g.atom_shading_gradient = 2.5;
  choose("lighter_atoms", 1);
  EXPECT_EQ(menu_item("lighter_atoms", 0).Text(), "Draw lighter atoms (-25)");
  EXPECT_EQ(menu_item("lighter_atoms", 1).Text(), "Draw darker atoms (-25)");
  // Changing the brightness gives no message, so the single message counted below must come from
  // the gradient step, chosen while high resolution is unchecked.
  EXPECT_TRUE(vextal::test::messages().empty());
  choose("lighter_atoms", 2);
  EXPECT_EQ(menu_item("lighter_atoms", 3).Text(), "Decrease atom shading gradient (2.7)");
  ASSERT_EQ(vextal::test::messages().size(), 1u);
  EXPECT_EQ(vextal::test::messages()[0],
            "Making changes to the atom shading gradient is only recognized in high resolution");
}

// Switching high resolution on also checks the cylinders. Switching it off keeps them for 40 atoms
// and drops them for 41, so the cases sit on both sides of the limit.
TEST_F(Draw, HighResolutionKeepsCylindersOnlyForSmallMolecules) {
  const struct {
    int natoms;
    int64_t thickness_before, thickness_on, thickness_off;
    bool cylinders_after;
  } cases[] = {{40, 3, 6, 1, true}, {41, 3, 6, 1, false}, {41, 1, 2, 1, false}};
  // Switching on doubles the line thickness, 3 to 6 and 1 to 2. Switching off sets it to 1 and
  // does not restore the earlier value: the case that began with 3 ends with 1.
  for (const auto& c : cases) {
    uncheck_marked_items();
    std::string atoms;
    // A straight row of carbons 1.5 apart; only their number matters to the outcome.
    for (int i = 0; i < c.natoms; ++i) atoms += "C " + std::to_string(1.5 * i) + " 1 0 1 0 1\n";
    load(cartesian_deck(atoms));
    w->state().kmodethickness = c.thickness_before;
    w->state().Qshowvibrations = false;
    choose("high_resolution");
    EXPECT_TRUE(menu_item("high_resolution").Checked());
    EXPECT_TRUE(menu_item("Draw_cylindrical_bonds").Checked());
    EXPECT_EQ(w->state().kmodethickness, c.thickness_on);
    choose("high_resolution");
    EXPECT_FALSE(menu_item("high_resolution").Checked());
    EXPECT_EQ(menu_item("Draw_cylindrical_bonds").Checked(), c.cylinders_after) << c.natoms;
    EXPECT_EQ(w->state().kmodethickness, c.thickness_off);
  }
}

// The deck order fixes the numbers used below: carbon 1, oxygen 2, hydrogen 3 on the oxygen (about
// 0.96 away from it), and hydrogens 4 to 6 on the carbon.
TEST_F(Draw, HydrogenHiding) {
  // Methanol: the O-H hydrogen is polar, the three C-H ones are not.
  load(cartesian_deck(
      "C 0 1 0 1 0 1\nO 1.43 1 0 1 0 1\nH 1.75 1 0.9 1 0 1\n"
      "H -0.36 1 1.03 1 0 1\nH -0.36 1 -0.51 1 0.89 1\nH -0.36 1 -0.51 1 -0.89 1\n"));
  core::MainWindowState& s = w->state();
  choose("hide_all_hydrogens");
  EXPECT_TRUE(s.Qhidden);
  for (int64_t h = 3; h <= 6; ++h) EXPECT_TRUE(s.Qhide[h]) << h;
  EXPECT_FALSE(s.Qhide[1] || s.Qhide[2]);

  // Chosen while all hydrogens are hidden, so the command has to clear the other mark and also
  // show atom 3 again, not just hide more atoms.
  choose("hide_nonpolar_hydrogens");
  EXPECT_FALSE(menu_item("hide_all_hydrogens").Checked());
  EXPECT_TRUE(menu_item("hide_nonpolar_hydrogens").Checked());
  EXPECT_FALSE(s.Qhide[3]);
  for (int64_t h = 4; h <= 6; ++h) EXPECT_TRUE(s.Qhide[h]) << h;
}

TEST_F(Draw, HidingCoversMoleculesLargerThanTheHiddenFlags) {
  load(cartesian_deck("H 0 1 0 1 0 1\nH 0.74 1 0 1 0 1\n"));
  w->state().Qhide.redim(1);  // flags sized for fewer atoms than the molecule holds
  choose("hide_all_hydrogens");
  // An ASSERT, because the next line reads element 2, which exists only if the command enlarged
  // the flags.
  ASSERT_GE(w->state().Qhide.ubound(), 2);
  EXPECT_TRUE(w->state().Qhide[2]);
}

TEST_F(Draw, MaximumCanvasTogglesTheCanvasPlaceAndRedraws) {
  load(benzene_deck());
  ui::Canvas& c = w->Canvas1();
  const int64_t top = c.Top();
  // Starting from a known "off" makes the first choice maximise and the second restore.
  w->state().Qmaxcanvas = false;
  choose("maximum_canvas");
  EXPECT_TRUE(w->state().Qmaxcanvas);
  EXPECT_EQ(c.Left(), 0);
  EXPECT_EQ(c.Width(), w->Width());
  EXPECT_EQ(c.Height(), w->Height());
  EXPECT_EQ(c.Top(), top);
  EXPECT_EQ(menu_item("maximum_canvas").Text(), globals().chksym + "Use maximum canvas area");
  EXPECT_EQ(w->Timer1().Mode(), 2);
  // The off-screen picture must have followed the new canvas width, otherwise the frame would not
  // fill the enlarged canvas.
  EXPECT_EQ(w->g0.picture()->Width(), w->Width());
  expect_benzene_drawn("maximised");
  choose("maximum_canvas");
  // Back beside the panel, the canvas starts at 171 and is narrower than the window by the same
  // amount, so its right edge still meets the window's.
  EXPECT_EQ(c.Left(), 171);
  EXPECT_EQ(c.Width(), w->Width() - 171);
  EXPECT_EQ(menu_item("maximum_canvas").Text(), "Use maximum canvas area");
}

TEST_F(Draw, SpinsTurnTheViewAndWriteItIntoTheDeck) {
  // Eighteen steps make a quarter turn, which is 5 degrees a step. Atom 1 goes from +x to -y about
  // z and from +x to -z about y; it lies on the x axis, so turning about x leaves it in place.
  // Zero steps must leave the molecule unturned.
  const struct {
    const char* command;
    int steps;
    double x1, y1, z1;  // atom 1 (1.39, 0, 0) after the turn
  } cases[] = {{"rotate_z_axis", 18, 0, -1.39, 0},
               {"rotate_y_axis", 18, 0, 0, -1.39},
               {"rotate_x_axis", 18, 1.39, 0, 0},
               {"rotate_z_axis", 0, 1.39, 0, 0}};
  for (const auto& c : cases) {
    uncheck_marked_items();
    load(benzene_deck());
    core::Globals& g = globals();
    g.Qxyz = true;
    w->state().resolutiondivider = 2.0;
    w->TextField().setText(benzene_deck());
    w->setTitle("benzene");
    menu_item("Show_Contours").setChecked(true);
    int left = c.steps;
    // The callback answers "go on" as many times as there are steps and then "stop": with 18 it
    // returns false 18 times, with 0 it stops at the first call. It is stored outside this window
    // and refers to the local counter, so it must be cleared before the counter goes out of scope.
    render::MainWindowDisplay::set_animation_stop([&left] { return left-- <= 0; });
    choose(c.command);
    render::MainWindowDisplay::set_animation_stop(nullptr);
    EXPECT_NEAR(g.x[1], c.x1, 1e-9) << c.command << " " << c.steps;
    EXPECT_NEAR(g.y[1], c.y1, 1e-9) << c.command << " " << c.steps;
    EXPECT_NEAR(g.z[1], c.z1, 1e-9) << c.command << " " << c.steps;
    EXPECT_EQ(w->Title(), "benzene");
    EXPECT_FALSE(menu_item("Show_Contours").Checked());
    EXPECT_FALSE(w->state().Q_draw_faster || w->state().Q_rotation_in_progress);
    // savecoords keeps the deck text as it was before the turn, while the text field holds the
    // turned one.
    EXPECT_EQ(w->state().savecoords, benzene_deck());
    // The deck text holds the turned molecule: reading it back gives the arrays' coordinates.
    core::Globals reread;
    // A separate Globals receives the deck, so the arrays being compared are not overwritten. The
    // capacity must be set before the arrays are sized from it.
    reread.maxatoms = g.maxatoms;
    reread.size_to_capacity();
    ASSERT_TRUE(core::Collect_Cartesian(reread, w->TextField().Text()).ok) << c.command;
    // The tolerance is wider than for the arrays above because these coordinates have been through
    // decimal text.
    EXPECT_NEAR(reread.x[1], g.x[1], 1e-4) << c.command;
    EXPECT_NEAR(reread.y[1], g.y[1], 1e-4) << c.command;
    EXPECT_NEAR(reread.z[1], g.z[1], 1e-4) << c.command;
    expect_canvas_shows_frame(c.command);
  }
}

// The carbons start around x = 10.77. Once centred they lie on opposite sides of the origin, so
// their coordinates sum to zero, and turning about the origin keeps it so. The text field holds no
// molecule at all, which shows that the wobble neither reads nor rewrites it.
TEST_F(Draw, WobbleKeepsTheDeckAndCentresTheMolecule) {
  load(cartesian_deck("C 10 1 0 1 0 1\nC 11.54 1 0 1 0 1\n"));
  w->TextField().setText("kept deck");
  int left = 1;
  render::MainWindowDisplay::set_animation_stop([&left] { return left-- <= 0; });
  choose("wobble_XY");
  render::MainWindowDisplay::set_animation_stop(nullptr);
  core::Globals& g = globals();
  EXPECT_NEAR(g.x[1] + g.x[2], 0, 1e-9);
  EXPECT_NEAR(g.y[1] + g.y[2], 0, 1e-9);
  EXPECT_EQ(w->TextField().Text(), "kept deck");
}

TEST_F(Draw, RevertToDefaultsKeepsTheDeck) {
  load(benzene_deck());
  core::MainWindowState& s = w->state();
  // The expected place is calculated for the window's present size with the maximum setting off,
  // before anything is changed.
  const int64_t panel_canvas_left = canvas_place(w->Width(), w->Height(), false).left;
  const base::Color carbon = globals().carbon_color;
  choose("maximum_canvas");
  choose("gray_scale");
  // Both changes must really have happened; otherwise the final comparisons would pass even if the
  // command restored nothing.
  ASSERT_NE(w->Canvas1().Left(), panel_canvas_left);
  ASSERT_NE(globals().carbon_color, carbon);
  w->TextField().setText("my deck\nline 2");
  s.Qmaxcanvas = s.Qsmallatoms = s.Qgrayscale = true;
  menu_item("high_resolution").setChecked(true);
  menu_item("Draw_cylindrical_bonds").setChecked(true);
  choose("revert_to_defaults");
  EXPECT_EQ(w->TextField().Text(), "my deck\nline 2");
  EXPECT_FALSE(s.Qmaxcanvas || s.Qsmallatoms || s.Qgrayscale || s.Qcreation_mode);
  EXPECT_FALSE(menu_item("high_resolution").Checked());
  EXPECT_EQ(menu_item("high_resolution").Text(), "Use high resolution (slow)");
  // The revert clears high resolution but leaves cylindrical bonds checked, so it is not a plain
  // clearing of all marks.
  EXPECT_TRUE(menu_item("Draw_cylindrical_bonds").Checked());
  EXPECT_EQ(s.kmodethickness, 1);
  EXPECT_FALSE(w->creation_canvas().Visible());
  // The canvas and colour captions, colours and canvas place follow the flags back, so the
  // next "Plot in gray scale" really turns gray and the canvas sits beside the panel again.
  EXPECT_EQ(menu_item("maximum_canvas").Text(), "Use maximum canvas area");
  EXPECT_EQ(menu_item("gray_scale").Text(), "Plot in gray scale");
  EXPECT_EQ(globals().carbon_color, carbon);
  EXPECT_EQ(w->Canvas1().Left(), panel_canvas_left);
}

// Writes the drawn benzene window's canvas as a PNG: under VEXTAL_SCREENSHOT_DIR when set, else
// the test's temporary folder.
TEST_F(Draw, SavesTheDrawnCanvasAsPng) {
  load(benzene_deck());
  menu_item("number_heavies").setChecked(true);
  w->drawmolfancy();
  const char* dir = std::getenv("VEXTAL_SCREENSHOT_DIR");
  // The name of the picture is fixed, so a new run writes to the same file in the chosen folder.
  const std::filesystem::path folder =
      dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path();
  const std::filesystem::path file = folder / "vextal_benzene_canvas.png";
  ASSERT_TRUE(w->Canvas1().picture().SavePNG(file.string()));
  EXPECT_GT(std::filesystem::file_size(file), 100u);
  // Only the temporary copy is deleted; a picture written to a requested folder stays there for
  // viewing.
  if (!dir) std::filesystem::remove(file);
}

}  // namespace
}  // namespace vextal::app
