// The ribbon view through the window: crambin opened as a protein, the full frame, a drag and
// the size slider on Canvas1, the ribbon commands and the job values kept across the mode.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/menu_bar.h"
#include "base/platform.h"
#include "core/globals.h"
#include "mainwindow_support.h"
#include "ribbon_window_support.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/controls_text.h"
#include "ui/picture.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

// Opens crambin through the scripted menu, draws it with drawribbons and reads pixels back from
// Canvas1 or the larger g0 picture; other tests drive the ribbon commands and look at fields,
// captions and state. The two counting helpers scan whatever Canvas1 holds at that moment, so each
// call belongs directly after the draw it judges. A count needs the exact colour, whereas fixed
// probes allow two steps per channel. Setup gives every test ribbon mode off and a 600 x 450
// canvas, on which the probe coordinates depend.
struct RibbonWindow : test::RibbonWindowFixture {
  int count(base::Color c) {
    const ui::Picture& p = w->Canvas1().picture();
    int n = 0;
    for (int64_t y = 0; y < p.Height(); ++y)
      for (int64_t x = 0; x < p.Width(); ++x) n += p.Pixel(x, y) == c;
    return n;
  }
  // Counts pixels that are neither pure white nor pure black. Greys count, and so would the yellow
  // status band, so the full frame and the trace are measured before the band is drawn.
  int coloured() {
    const ui::Picture& p = w->Canvas1().picture();
    int n = 0;
    for (int64_t y = 0; y < p.Height(); ++y)
      for (int64_t x = 0; x < p.Width(); ++x) {
        const base::Color c = p.Pixel(x, y);
        n += c != base::rgb(255, 255, 255) && c != base::rgb(0, 0, 0);
      }
    return n;
  }
};

TEST_F(RibbonWindow, CrambinFullDragAndSliderFrames) {
  // Set before the file is opened, because inca[10] is checked straight after the open, before the
  // first draw.
  menu_item("auto_set_alpha_helices").setChecked(true);
  // The file answer is queued first; the menu command on the next line consumes it.
  ui::script_open_file(vextal::test::data_path("pdb/1crn_crambin.pdb"));
  Menu().choose(menu_item("open_protein_pdb_file", 0));
  const core::Globals& g = globals();
  ASSERT_TRUE(g.Qribbon_mode);
  EXPECT_TRUE(menu_item("ribbon_mode").Checked());
  EXPECT_EQ(g.ncarbonyls, 46);
  EXPECT_EQ(g.inca[10], 1);

  w->drawribbons(1);
  const int full = coloured();
  EXPECT_GT(full, 10000) << "the ribbon's quads";
  // Probes of the frame: a helix front face, the far face, the first segment.
  const struct {
    int64_t x, y;
    base::Color c;
  } probes[] = {{118, 348, base::rgb(120, 58, 59)},
                {168, 191, base::rgb(237, 82, 218)},
                {120, 249, base::rgb(205, 205, 205)},
                {374, 177, base::rgb(154, 154, 154)}};
  for (const auto& p : probes) {
    const base::Color c = w->Canvas1().picture().Pixel(p.x, p.y);
    EXPECT_NEAR(c.red(), p.c.red(), 2) << p.x << "," << p.y;
    EXPECT_NEAR(c.green(), p.c.green(), 2) << p.x << "," << p.y;
    EXPECT_NEAR(c.blue(), p.c.blue(), 2) << p.x << "," << p.y;
  }
  EXPECT_EQ(w->Canvas1().picture().Pixel(590, 440), base::rgb(255, 255, 255));
  // The status band only with Select on.
  EXPECT_EQ(count(base::rgb(255, 255, 0)), 0);

  {
    // Lives only to the end of this block, so the mode 2 draw further down runs with the button up
    // again.
    test::ButtonDown down;
    w->drawribbons(0);
  }
  // Less than half the full frame's count: with full at 10001, the trace may have at most 5000
  // coloured pixels.
  EXPECT_LT(coloured() * 2, full) << "a trace, no quads";
  EXPECT_EQ(w->Canvas1().picture().Pixel(201, 346), base::rgb(150, 0, 0)) << "CA 10, a helix";
  EXPECT_GT(count(base::rgb(150, 0, 0)), 50) << "helices in dark red";

  w->drawribbons(2);
  EXPECT_EQ(count(base::rgb(255, 255, 0)) > 10000, true) << "the status band";
}

// Compares each channel on its own, so a wanted 161 accepts 159 to 163; a failure names the pixel.
void expect_near(const ui::Picture& p, int64_t x, int64_t y, base::Color want) {
  const base::Color c = p.Pixel(x, y);
  EXPECT_NEAR(c.red(), want.red(), 2) << x << "," << y;
  EXPECT_NEAR(c.green(), want.green(), 2) << x << "," << y;
  EXPECT_NEAR(c.blue(), want.blue(), 2) << x << "," << y;
}

TEST_F(RibbonWindow, HighResolutionAndResidueNumberColours) {
  menu_item("auto_set_alpha_helices").setChecked(true);
  ui::script_open_file(vextal::test::data_path("pdb/1crn_crambin.pdb"));
  Menu().choose(menu_item("open_protein_pdb_file", 0));
  ASSERT_TRUE(globals().Qribbon_mode);

  w->high_resolution().setChecked(true);
  w->drawribbons(1);
  ASSERT_NE(w->g0.picture(), nullptr);
  const ui::Picture& big = *w->g0.picture();
  EXPECT_EQ(big.Width(), 2400);
  EXPECT_EQ(big.Height(), 1800);
  expect_near(big, 1387, 828, base::rgb(161, 161, 161));
  expect_near(big, 1047, 559, base::rgb(246, 121, 246));
  expect_near(big, 487, 891, base::rgb(182, 62, 168));
  expect_near(big, 1341, 418, base::rgb(88, 88, 88));
  // The same spot as the first g0 probe, at a quarter of its coordinates: 1387 / 4 = 346 and 828 /
  // 4 = 207.
  expect_near(w->Canvas1().picture(), 346, 207, base::rgb(161, 161, 161));
  {
    test::ButtonDown down;
    w->drawribbons(1);
  }
  // Fetches the picture from g0 again, since the reference taken above belongs to the earlier
  // draw.
  EXPECT_EQ(w->g0.picture()->Width(), 600) << "a drag draws at canvas size";
  w->high_resolution().setChecked(false);

  w->show_mutations().setChecked(true);
  w->drawribbons(1);
  const ui::Picture& c = w->Canvas1().picture();
  expect_near(c, 162, 191, base::rgb(0, 225, 110));
  expect_near(c, 120, 343, base::rgb(0, 118, 104));
  expect_near(c, 140, 373, base::rgb(106, 0, 82));
  expect_near(c, 121, 254, base::rgb(199, 199, 199));
  w->show_mutations().setChecked(false);
}

// The cases check no pixels: it is enough that each draw returns. High resolution stays on
// throughout, so the 9000 wide canvas would ask for a picture 36000 wide.
TEST_F(RibbonWindow, OddCanvasesSizesAndShortChainsDrawWithoutFailing) {
  ui::script_open_file(vextal::test::data_path("pdb/1crn_crambin.pdb"));
  Menu().choose(menu_item("open_protein_pdb_file", 0));
  core::Globals& g = globals();
  ASSERT_TRUE(g.Qribbon_mode);
  w->high_resolution().setChecked(true);
  const struct {
    int64_t width, height, atomsize;
    double magnification;
  } cases[] = {{1, 1, 46, 1},
               {9000, 10, 46, 1},
               {600, 450, 0, 0},
               {600, 450, 1000000000, std::nan("")},
               {600, 450, 46, 1e300}};
  for (const auto& c : cases) {
    w->Canvas1().setWidth(c.width);
    w->Canvas1().setHeight(c.height);
    g.atomsize = c.atomsize;
    w->state().image_magnification = c.magnification;
    for (int64_t mode : {0, 1, 2}) w->drawribbons(mode);
    w->show_mutations().setChecked(true);
    w->drawribbons(1);
    w->show_mutations().setChecked(false);
  }
  // Fewer than three C-alphas: the atoms as balls and sticks.
  g.nstart_chrom = 3;
  w->Canvas1().setWidth(600);
  w->Canvas1().setHeight(450);
  // The last case left 1e300 here.
  w->state().image_magnification = 1;
  g.atomsize = 46;
  w->show_mutations().setChecked(true);
  w->drawribbons(1);
  // High resolution is still on, yet this fallback frame has the canvas width, not 2400.
  EXPECT_EQ(w->g0.picture()->Width(), 600);
  w->show_mutations().setChecked(false);
  w->high_resolution().setChecked(false);
}

// Ribbon mode borrows the job's own edit fields and caption, so entering it must store their
// values and leaving it must put them back.
TEST_F(RibbonWindow, ModeSwitchKeepsTheJobValues) {
  w->EditField1().setText("0.05");
  w->EditField4().setText("PRECISE");
  const std::string caption = w->StaticText13().Text();
  Menu().choose(menu_item("ribbon_mode"));
  EXPECT_TRUE(globals().Qribbon_mode);
  EXPECT_EQ(w->StaticText13().Text(), "blu residues");
  EXPECT_EQ(w->EditField4().Text(), "RET,LYR");
  EXPECT_EQ(menu_item("ribbon_mode").Text(),
            globals().chksym + "Plot Protein Ribbons + Selected Residues");
  w->update_command_line();
  // EditField4 shows RET,LYR at this point, and that residue list must not leak into the job's
  // command line.
  EXPECT_EQ(globals().firstline.find("RET"), std::string::npos) << globals().firstline;
  Menu().choose(menu_item("ribbon_mode"));
  EXPECT_FALSE(globals().Qribbon_mode);
  EXPECT_EQ(w->EditField1().Text(), "0.05");
  EXPECT_EQ(w->EditField4().Text(), "PRECISE");
  EXPECT_EQ(w->StaticText13().Text(), caption);
}

TEST_F(RibbonWindow, WidthCaptionsAndSwitches) {
  Menu().choose(menu_item("ribbon_width_handler", 0));
  Menu().choose(menu_item("ribbon_width_handler", 0));
  EXPECT_DOUBLE_EQ(w->state().ribbon_width, 1.4);
  EXPECT_EQ(menu_item("ribbon_width_handler", 0).Text(), "Make ribbons fatter (-->1.6)");
  EXPECT_EQ(menu_item("ribbon_width_handler", 1).Text(), "Make ribbons thinner (-->1.2)");
  // Six steps of 0.2 go from 1.4 down to 0.2; the other two must leave the width at that floor,
  // where the caption offers 0.2 again.
  for (int k = 0; k < 8; ++k) Menu().choose(menu_item("ribbon_width_handler", 1));
  EXPECT_DOUBLE_EQ(w->state().ribbon_width, 0.2);
  EXPECT_EQ(menu_item("ribbon_width_handler", 1).Text(), "Make ribbons thinner (-->0.2)");
  for (const char* item : {"green_ribbons", "auto_set_alpha_helices", "auto_set_beta_strands"}) {
    const bool before = menu_item(item).Checked();
    Menu().choose(menu_item(item));
    EXPECT_NE(menu_item(item).Checked(), before) << item;
    // The second choice flips the switch back, so no setting carries over to the next item.
    Menu().choose(menu_item(item));
  }
}

}  // namespace
}  // namespace vextal::app
