// The supersampled sphere frame: the sphere painter's two stages, the bond strokes of whole
// proteins against gemmi, and frames of bad molecules and odd canvases.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "base/color.h"
#include "io/pdb_reader.h"
#include "model/io_support.h"
#include "render/cylinder_painter.h"
#include "render/frame_pass.h"
#include "render/frame_picture.h"
#include "render/render_fixture.h"
#include "render/sphere_painter.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/graphics.h"
#include "ui/picture.h"

namespace vextal::render {
namespace {

using base::Color;
using base::rgb;
using test::Scene;

constexpr Color kBlack{0};

TEST(SpherePainter, ShadesInwardsWithAnOutlineAndACoreOverItsBonds) {
  ui::Picture pic(200, 200);
  ui::Graphics& gr = pic.graphics();
  SpherePainter painter;
  FrameSizes sizes;
  sizes.ball = 40;
  sizes.shade_step = 3;
  painter.begin(kHq, sizes, 0);
  const PaintedAtom a{1, 100, 100, rgb(200, 100, 50), 40, 1};
  painter.first_stage(gr, a);
  gr.setForeColor(kBlack);
  painter.bond(gr, a, 6, 190, 100);
  painter.second_stage(gr, a);
  // Ring e's left edge at x = 80 + e: the outline over ring -8 (two pixels), then a ring per
  // pixel; ring 20 has no size, so ring 19 is the lightest.
  EXPECT_EQ(pic.Pixel(72, 100), kBlack);
  EXPECT_EQ(pic.Pixel(73, 100), kBlack);
  EXPECT_EQ(pic.Pixel(75, 100), rgb(185, 85, 35));
  EXPECT_EQ(pic.Pixel(100, 100), rgb(255, 157, 107));
  // The bond shows between the outline and the core, and not over the core.
  EXPECT_EQ(pic.Pixel(125, 100), kBlack);
  EXPECT_EQ(pic.Pixel(110, 100).blue(), pic.Pixel(110, 100).red() - 150);
  EXPECT_EQ(pic.Pixel(100, 60), Color{0xFFFFFF});  // outside the sphere
  EXPECT_EQ(gr.PenWidth(), 2);
}

// Counts the strokes by pen instead of drawing them.
class StrokeCounter : public SpherePainter {
 public:
  void bond(ui::Graphics&, const PaintedAtom&, int64_t pen, int64_t, int64_t) override {
    ++(pen == m_sizes.pens.double_pen ? wide : single);
  }
  int64_t single = 0, wide = 0;
};

TEST(HighResolutionFrame, ProteinBondsAsGemmiCountsThePairs) {
  const bool gemmi = test::have_gemmi();
  if (!gemmi) std::fprintf(stderr, "gemmi is not installed: the counts are checked alone\n");
  const struct {
    const char* file;
    int64_t atoms, single, wide;
  } proteins[] = {{"pdb/1crn_crambin.pdb", 327, 334, 121},
                  {"pdb/1ubi_ubiquitin.pdb", 683, 608, 226}};
  for (const auto& c : proteins) {
    const io::PdbReadResult r = io::read_pdb(test::read_data(c.file));
    ASSERT_TRUE(r.ok()) << c.file;
    Scene sc;
    for (const io::PdbAtom& a : r.atoms) sc.add({a.element, a.x, a.y, a.z});
    ASSERT_EQ(sc.g.natoms, c.atoms) << c.file;
    StrokeCounter counter;
    FramePicture frame;
    ASSERT_TRUE(draw_frame_pass(sc.g, sc.w, sc.s, kHq, counter, frame).drawn);
    EXPECT_EQ(counter.single, c.single) << c.file;
    EXPECT_EQ(counter.wide, c.wide) << c.file;
    if (!gemmi) continue;
    // Pairs below 1.9 (1.3 with a hydrogen) and heavy pairs below 1.399 Angstrom.
    const test::GemmiPairs pairs = test::gemmi_pairs(test::data_path(c.file));
    ASSERT_TRUE(pairs.ok) << c.file;
    EXPECT_EQ(pairs.atoms, c.atoms) << c.file;
    EXPECT_EQ(pairs.heavy + pairs.hydrogen, counter.single) << c.file;
    EXPECT_EQ(pairs.wide, counter.wide) << c.file;
  }
}

// Each draws (a picture too large for its canvas falls back) with no crash, no value that is
// not a number, and no second box.
TEST(HighResolutionFrame, BadMoleculesAndOddCanvasesDrawOrFallBack) {
  struct Case {
    const char* name;
    void (*change)(Scene&);
    bool drawn;
  };
  const Case cases[] = {
      {"plain", [](Scene&) {}, true},
      {"NaN coordinate", [](Scene& s) { s.g.x[2] = std::numeric_limits<double>::quiet_NaN(); },
       true},
      {"1e300 coordinate", [](Scene& s) { s.g.y[3] = 1e300; }, true},
      {"one spot",
       [](Scene& s) {
         for (int64_t i = 1; i <= s.g.natoms; ++i) s.g.x[i] = s.g.y[i] = s.g.z[i] = 1;
       },
       true},
      {"one column",
       [](Scene& s) {
         for (int64_t i = 1; i <= s.g.natoms; ++i) s.g.x[i] = 0;
       },
       true},
      {"atom size -1", [](Scene& s) { s.g.atomsize = -1; }, true},
      {"atom size 0", [](Scene& s) { s.g.atomsize = 0; }, true},
      {"atom size 126", [](Scene& s) { s.g.atomsize = 126; }, true},
      {"atom size 1e9", [](Scene& s) { s.g.atomsize = 1000000000; }, true},
      {"widths -1 and 1e6",
       [](Scene& s) {
         s.g.single_bond_width = -1;
         s.g.double_bond_width = 1000000;
       },
       true},
      {"rij2test 0", [](Scene& s) { s.w.rij2test = 0; }, true},
      {"rij2test NaN", [](Scene& s) { s.w.rij2test = std::nan(""); }, true},
      {"magnification 0", [](Scene& s) { s.w.image_magnification = 0; }, true},
      {"magnification NaN", [](Scene& s) { s.w.image_magnification = std::nan(""); }, true},
      {"fog level 5",
       [](Scene& s) {
         s.w.foglevel = 5;
         s.s.foggy_atoms = true;
       },
       true},
      {"hilighter 1e6", [](Scene& s) { s.w.hilighter = 1000000; }, true},
      {"hilighter -1e6", [](Scene& s) { s.w.hilighter = -1000000; }, true},
      {"mode 999",
       [](Scene& s) {
         s.w.Qshowvibrations = true;
         s.w.showmode_vibration_number = 999;
         s.w.showmode_counter = 999;
       },
       true},
      {"n1 abc", [](Scene& s) { s.s.n1_text = "abc"; }, true},
      {"n1 empty", [](Scene& s) { s.s.n1_text = ""; }, true},
      {"n1 2047", [](Scene& s) { s.s.n1_text = "2047"; }, true},
      {"gradient -1e9, hilighter 300",
       [](Scene& s) {
         s.g.atom_shading_gradient = -1e9;
         s.w.hilighter = 300;
       },
       true},
      {"natreps above the table",
       [](Scene& s) {
         s.g.atreps.redim(2, 2);
         s.g.atreps(1, 1) = 1;
         s.g.atreps(1, 2) = 2;
         s.g.natreps = 40;
         s.s.repulsions_item2 = true;
       },
       true},
      {"n1 0", [](Scene& s) { s.s.n1_text = "0"; }, true},
      {"n1 3.9", [](Scene& s) { s.s.n1_text = "3.9"; }, true},
      {"no atoms", [](Scene& s) { s.g.natoms = 0; }, true},
      {"canvas 1 x 1", [](Scene& s) { s.s.canvas_width = s.s.canvas_height = 1; }, true},
      {"canvas 9000 x 10",
       [](Scene& s) {
         s.s.canvas_width = 9000;
         s.s.canvas_height = 10;
       },
       false},
  };
  SpherePainter spheres;
  CylinderPainter cylinders;
  const struct {
    const FrameStyle& style;
    FramePainter& painter;
  } views[] = {{kHq, spheres}, {kCylbondHq, cylinders}};
  for (const auto& [style, painter] : views)
    for (const Case& c : cases) {
      // Atom size 126 gives the cylinder view spheres of thousands of pixels (the size grows with
      // its fourth power), whose hundreds of discs take seconds: that cost is the benchmark's.
      if (style.cylinder_spheres && std::string(c.name) == "atom size 126") continue;
      Scene sc{{"C", 0, 0, 0}, {"C", 1.34, 0, 0.2}, {"H", -0.9, 0.6, -0.3}, {"O", 2.0, 1.0, 0}};
      sc.w.Qcontour_n1_plane = true;
      sc.s.Show_Contours = true;
      sc.s.n1_text = "1";
      c.change(sc);
      test::clear_messages();
      FramePicture frame;
      const FrameResult r = draw_frame_pass(sc.g, sc.w, sc.s, style, painter, frame);
      EXPECT_EQ(r.drawn, c.drawn) << c.name;
      EXPECT_EQ(r.no_picture, !c.drawn) << c.name;
      EXPECT_LE(test::messages().size(), 1u) << c.name;
      if (!c.drawn) {
        EXPECT_EQ(frame.picture(), nullptr) << c.name;
        continue;
      }
      ASSERT_NE(frame.picture(), nullptr) << c.name;
      EXPECT_EQ(frame.picture()->Width(), 4 * sc.s.canvas_width) << c.name;
      EXPECT_TRUE(std::isfinite(sc.w.zrat)) << c.name;
      EXPECT_TRUE(std::isfinite(sc.w.scale_multiplier)) << c.name;
      // A second frame of the same molecule shows no second box.
      const FrameResult again = draw_frame_pass(sc.g, sc.w, sc.s, style, painter, frame);
      EXPECT_TRUE(again.drawn) << c.name;
      EXPECT_LE(test::messages().size(), 1u) << c.name;
    }
}

}  // namespace
}  // namespace vextal::render
