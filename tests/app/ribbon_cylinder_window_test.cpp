// The ribbon with its residue atoms as spheres and cylinders, through the window: rhodopsin's
// retinal and its lysine on the folded protein, probed on Canvas1, and the settings that could
// break a frame.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/menu_bar.h"
#include "core/globals.h"
#include "mainwindow_support.h"
#include "render/drawribbons_cylbond.h"
#include "render/ribbon_atoms.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/picture.h"

namespace vextal::app {
namespace {

struct CylinderRibbonWindow : ::testing::Test {
  test::TestWindow w;
  void SetUp() override {
    test::set_drawing_defaults(*w);
    globals().Qribbon_mode = false;
    globals().services.select_ribbons = [this] { w->select_ribbons(); };
    w->Canvas1().setWidth(600);
    w->Canvas1().setHeight(450);
    ui::script_open_file(vextal::test::data_path("pdb/1u19_rhodopsin.pdb"));
    Menu().choose(menu_item("open_protein_pdb_file", 0));
    menu_item("Draw_cylindrical_bonds").setChecked(true);
  }
  void TearDown() override {
    menu_item("Draw_cylindrical_bonds").setChecked(false);
    globals().services.select_ribbons = nullptr;
  }

  // The links of every residue atom as the last frame left its points.
  struct Counts {
    int cylinders = 0, gray233 = 0, gray59 = 0, dotted = 0;
  };
  Counts links(const render::RibbonAtomPass& pass) {
    Counts c;
    core::Globals& g = globals();
    for (int64_t p = 1; static_cast<size_t>(p) < pass.place.size(); ++p)
      for (const render::RibbonLink& l : render::ribbon_links(g, w->state(), pass, p, 10, false)) {
        if (l.dotted) {
          ++c.dotted;
          continue;
        }
        ++c.cylinders;
        c.gray233 += l.gray == 233;
        c.gray59 += l.gray == 59;
      }
    return c;
  }
};

TEST_F(CylinderRibbonWindow, RhodopsinChromophoreBallsCylindersAndAxes) {
  core::Globals& g = globals();
  ASSERT_TRUE(g.Qribbon_mode);
  const int64_t count = g.nribbon_atoms - g.nstart_chrom + 1;
  EXPECT_EQ(count, 52);
  w->drawribbons(1);
  ADD_FAILURE() << g.nstart_chrom << " " << w->state().scale_multiplier;
}

}  // namespace
}  // namespace vextal::app
