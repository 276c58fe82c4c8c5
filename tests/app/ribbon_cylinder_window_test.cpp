// The ribbon with its residue atoms as spheres and cylinders, through the window: rhodopsin's
// retinal and its lysine on the folded protein, probed on Canvas1, and the settings that could
// break a frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "app/menu_bar.h"
#include "core/globals.h"
#include "mainwindow_support.h"
#include "protein/ribbon_model.h"
#include "render/drawribbons_cylbond.h"
#include "render/ribbon_atoms.h"
#include "ribbon_window_support.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/picture.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

struct CylinderRibbonWindow : test::RibbonWindowFixture {
  void SetUp() override {
    RibbonWindowFixture::SetUp();
    menu_item("Draw_cylindrical_bonds").setChecked(true);
  }
  void open(const char* file) {
    ui::script_open_file(vextal::test::data_path(file));
    Menu().choose(menu_item("open_protein_pdb_file", 0));
  }
  void TearDown() override {
    menu_item("Draw_cylindrical_bonds").setChecked(false);
    menu_item("auto_set_alpha_helices").setChecked(false);
    w->high_resolution().setChecked(false);
    RibbonWindowFixture::TearDown();
  }
};

double distance_to_segment(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
  const double t = l2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / l2, 0.0, 1.0) : 0.0;
  return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

// Whether nothing drawn after place `after` can reach the pixel (x, y): no later ribbon segment
// (the circle round its four control C-alphas, widened by the ribbon's half width) and no later
// residue atom (its sphere with its rim, its links to the partners it may join).
bool uncovered(const core::Globals& g, const core::MainWindowState& st, const render::RibbonView& v,
               const base::Array<int64_t>& order, const render::RibbonAtomPass& pass, int64_t after,
               double x, double y) {
  const double ppa = v.p.xyscale * static_cast<double>(v.p.box_width) / v.p.dx;
  const int64_t c = g.nstart_chrom;
  for (int64_t l = after + 1; l <= g.nribbon_atoms; ++l) {
    const int64_t e = order[l];
    if (e < c - 3) {
      // The segment lies within the hull of its four control points, each moved off its
      // C-alpha by at most two thirds of the ribbon's width.
      double px[4], py[4];
      for (int j = 0; j < 4; ++j) {
        const int64_t k = std::max<int64_t>(e - 1 + j, 0);
        const render::PixelPoint q = render::ribbon_pixel(v, g.xca[k], g.yca[k]);
        px[j] = static_cast<double>(q.x), py[j] = static_cast<double>(q.y);
      }
      const double margin = 0.7 * ppa * st.ribbon_width + 3;
      double near = 1e300;
      for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
          near = std::min(near, distance_to_segment(x, y, px[a], py[a], px[b], py[b]));
      if (near <= margin) return false;
      auto side = [&](int a, int b) {
        return (px[b] - px[a]) * (y - py[a]) - (py[b] - py[a]) * (x - px[a]);
      };
      for (int skip = 0; skip < 4; ++skip) {
        int t[3], n = 0;
        for (int j = 0; j < 4; ++j)
          if (j != skip) t[n++] = j;
        const double s1 = side(t[0], t[1]), s2 = side(t[1], t[2]), s3 = side(t[2], t[0]);
        if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0)) return false;
      }
    } else if (e >= c) {
      const int64_t q = e - c + 1;
      const double qx = static_cast<double>(g.igx[q]), qy = static_cast<double>(g.igy[q]);
      if (std::hypot(x - qx, y - qy) <= static_cast<double>(pass.sizes.ball) / 2 + 10) return false;
      for (const int64_t m : pass.partners[static_cast<size_t>(q)])
        if ((pass.place[static_cast<size_t>(m)] > l || g.inca[c + m - 1] == 20) &&
            distance_to_segment(x, y, qx, qy, static_cast<double>(g.igx[m]),
                                static_cast<double>(g.igy[m])) <=
                static_cast<double>(pass.sizes.ball + 16) / 2 + 3)
          return false;
    }
  }
  return true;
}

void expect_near(base::Color got, base::Color want, const std::string& what) {
  EXPECT_NEAR(got.red(), want.red(), 2) << what;
  EXPECT_NEAR(got.green(), want.green(), 2) << what;
  EXPECT_NEAR(got.blue(), want.blue(), 2) << what;
}

TEST_F(CylinderRibbonWindow, RhodopsinChromophoreBallsCylindersAndAxes) {
  open("pdb/1u19_rhodopsin.pdb");
  core::Globals& g = globals();
  core::MainWindowState& st = w->state();
  ASSERT_TRUE(g.Qribbon_mode);
  const int64_t count = g.nribbon_atoms - g.nstart_chrom + 1;
  ASSERT_EQ(count, 52);
  int alphas = 0;
  for (int64_t e = g.nstart_chrom; e <= g.nribbon_atoms; ++e) alphas += g.inca[e] == 20;
  EXPECT_EQ(alphas, 2) << "LYS296 of each chain";

  // Turned so chain B's retinal faces the viewer, and zoomed eight times onto it, so the spheres
  // and cylinders have some size.
  protein::rotate_ribbons(g, 0, 180, 0);
  double tx = 0, ty = 0;
  for (int64_t p = 33; p <= 52; ++p) {
    tx += g.xca[g.nstart_chrom + p - 1] / 20;
    ty += g.yca[g.nstart_chrom + p - 1] / 20;
  }
  double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
  for (int64_t e = 1; e <= g.nribbon_atoms; ++e) {
    xmin = std::min(xmin, g.xca[e]), xmax = std::max(xmax, g.xca[e]);
    ymin = std::min(ymin, g.yca[e]), ymax = std::max(ymax, g.yca[e]);
  }
  st.image_magnification = 8;
  st.ribbon_width = 0.2;  // thin ribbons hide less of the pocket
  st.image_x_shift = std::lround(50 * ((xmin + xmax) / 2 - tx));
  st.image_y_shift = std::lround(50 * (ty - (ymin + ymax) / 2));
  w->show_axes().setChecked(true);
  w->drawribbons(1);
  ASSERT_NE(w->g0.picture(), nullptr);
  const ui::Picture& canvas = w->Canvas1().picture();
  EXPECT_EQ(w->g0.picture()->Width(), 600);

  const render::RibbonView v = render::ribbon_view(g, st, 600, 450, 1);
  const base::Array<int64_t> order = render::drawing_order(g.zca, g.nribbon_atoms);
  render::project_residue_atoms(g, v);
  const render::RibbonAtomPass pass = render::ribbon_atom_pass(
      g, st, v, order, render::ribbon_atom_sizes(render::kCylbond, g, st, st.scale_multiplier));
  ASSERT_GE(pass.sizes.ball, 10);

  // The links: 25 bonds a chain besides the C-alpha's, 20 single and 5 double, the same set and
  // greys from the four-times outlines; each C-alpha dotted from its side-chain neighbours.
  struct Tally {
    int single = 0, dbl = 0, other = 0, dotted = 0, alpha_cylinders = 0;
  } t;
  std::vector<std::tuple<int64_t, int64_t, bool, int64_t>> set1, set4;
  for (int64_t p = 1; p <= count; ++p) {
    const bool alpha = g.inca[g.nstart_chrom + p - 1] == 20;
    for (bool hq : {false, true})
      for (const render::RibbonLink& l : render::ribbon_links(g, st, pass, p, 10, hq))
        (hq ? set4 : set1).emplace_back(p, l.partner, l.dotted, l.gray);
    for (const render::RibbonLink& l : render::ribbon_links(g, st, pass, p, 10, false)) {
      const bool to_alpha = g.inca[g.nstart_chrom + l.partner - 1] == 20;
      if (l.dotted)
        ++t.dotted;
      else if (alpha || to_alpha)
        ++t.alpha_cylinders;
      else if (l.gray == 233)
        ++t.single;
      else if (l.gray == 59)
        ++t.dbl;
      else
        ++t.other;
    }
  }
  EXPECT_EQ(t.single, 40);
  EXPECT_EQ(t.dbl, 10);
  EXPECT_EQ(t.other, 0);
  EXPECT_EQ(set1, set4);
  // The C-alphas sit on the ribbon's centre line: dotted from every side-chain atom within
  // 6.5 square Angstrom there, and no cylinder of theirs reaches a partner.
  int near_alpha = 0;
  for (int64_t p = 1; p <= count; ++p)
    for (int64_t q = 1; q <= count; ++q)
      near_alpha += g.inca[g.nstart_chrom + q - 1] == 20 && q != p &&
                    render::entry_d2(g, g.nstart_chrom + p - 1, g.nstart_chrom + q - 1) < 6.5;
  EXPECT_EQ(t.dotted, near_alpha);
  EXPECT_GE(t.dotted, 2);
  EXPECT_EQ(t.alpha_cylinders, 0);

  // A sphere's centre where nothing later covers it: the colour of its innermost ring.
  const int64_t step = static_cast<int64_t>(pass.sizes.shade_step);
  int balls = 0;
  for (int64_t p = 1; p <= count && balls < 3; ++p) {
    const int64_t e = g.nstart_chrom + p - 1;
    if (g.inca[e] == 20) continue;
    const double x = static_cast<double>(g.igx[p]), y = static_cast<double>(g.igy[p]);
    if (x < 0 || y < 0 || x >= 600 || y >= 450) continue;
    if (!uncovered(g, st, v, order, pass, pass.place[static_cast<size_t>(p)], x, y)) continue;
    const render::RibbonBall b = render::ribbon_ball(g, pass.sizes, g.chromophore_atom[p], 11);
    const int64_t h = b.diameter / 2;
    const int64_t k = b.diameter % 2 == 0 ? h - 1 : h;
    expect_near(canvas.Pixel(g.igx[p], g.igy[p]), render::ring_color(b.color, step, k, 0),
                "sphere " + std::to_string(p) + " " + g.chromophore_atom[p]);
    ++balls;
  }
  EXPECT_GE(balls, 1);

  // A double bond's cylinder midway between the ends the spheres leave free.
  int cylinders = 0;
  for (int64_t p = 1; p <= count && cylinders < 2; ++p) {
    const render::RibbonBall a = render::ribbon_ball(g, pass.sizes, g.chromophore_atom[p], 11);
    for (const render::RibbonLink& l : render::ribbon_links(g, st, pass, p, a.radius_a, false)) {
      if (l.dotted || l.gray != 59) continue;
      const double ax = static_cast<double>(g.igx[p]), ay = static_cast<double>(g.igy[p]);
      const double bx = static_cast<double>(g.igx[l.partner]),
                   by = static_cast<double>(g.igy[l.partner]);
      const double L = std::hypot(bx - ax, by - ay);
      const double from = static_cast<double>(a.radius_a), to = L - static_cast<double>(l.radius_b);
      if (to - from < 4) continue;
      const double f = (from + to) / 2 / L;
      const double x = ax + f * (bx - ax), y = ay + f * (by - ay);
      if (x < 0 || y < 0 || x >= 600 || y >= 450) continue;
      // The partner's sphere and links come later; the pair's own stretch is left to it.
      if (!uncovered(g, st, v, order, pass, pass.place[static_cast<size_t>(l.partner)], x, y))
        continue;
      expect_near(canvas.Pixel(static_cast<int64_t>(x), static_cast<int64_t>(y)),
                  base::rgb(59, 59, 59), "cylinder " + std::to_string(p));
      ++cylinders;
    }
  }
  EXPECT_GE(cylinders, 1);

  // The axes, once, in the whole view: beyond the protein at the picture's edges.
  st.image_magnification = 1;
  st.image_x_shift = st.image_y_shift = 0;
  w->drawribbons(1);
  const render::RibbonView whole = render::ribbon_view(g, st, 600, 450, 1);
  const render::PixelPoint o = render::ribbon_pixel(whole, 0, 0);
  // Left of the drawing's edge, where the x axis starts.
  const int64_t left = std::max<int64_t>(render::ribbon_pixel(whole, -100, 0).x, 0) + 2;
  ASSERT_LT(left, g.edge - 10);
  int axes = 0;
  if (o.y >= 0 && o.y < 450) {
    EXPECT_EQ(canvas.Pixel(left, o.y), base::rgb(150, 0, 0)) << "x axis";
    ++axes;
  }
  if (o.x >= 0 && o.x < 600) {
    EXPECT_EQ(canvas.Pixel(o.x, 2), base::rgb(150, 0, 0)) << "y axis";
    ++axes;
  }
  EXPECT_GE(axes, 1) << o.x << "," << o.y;
  w->show_axes().setChecked(false);
  w->drawribbons(1);
  if (o.y >= 0 && o.y < 450) {
    EXPECT_EQ(canvas.Pixel(left, o.y), base::rgb(255, 255, 255)) << "no axes";
  }
}

TEST_F(CylinderRibbonWindow, CrambinFourTimesSupersampled) {
  menu_item("auto_set_alpha_helices").setChecked(true);
  open("pdb/1crn_crambin.pdb");
  ASSERT_TRUE(globals().Qribbon_mode);
  w->high_resolution().setChecked(true);
  w->drawribbons(1);
  ASSERT_NE(w->g0.picture(), nullptr);
  const ui::Picture& big = *w->g0.picture();
  ASSERT_EQ(big.Width(), 2400);
  ASSERT_EQ(big.Height(), 1800);
  const struct {
    int64_t x, y;
    base::Color c;
  } probes[] = {{374, 1481, base::rgb(115, 57, 58)},
                {998, 582, base::rgb(222, 107, 222)},
                {596, 879, base::rgb(240, 85, 221)},
                {1764, 559, base::rgb(168, 168, 168)}};
  for (const auto& p : probes) {
    const std::string at = std::to_string(p.x) + "," + std::to_string(p.y);
    expect_near(big.Pixel(p.x, p.y), p.c, "g0 " + at);
    // The canvas holds the average of the 4 x 4 block the probe lies in.
    expect_near(w->Canvas1().picture().Pixel(p.x / 4, p.y / 4), big.Pixel(p.x / 4 * 4, p.y / 4 * 4),
                "Canvas1 " + at);
  }
  // A drag draws at canvas size.
  {
    test::ButtonDown down;
    w->drawribbons(1);
  }
  EXPECT_EQ(w->g0.picture()->Width(), 600);
}

TEST_F(CylinderRibbonWindow, OutOfRangeSettingsAndOddResidueAtomsDrawEveryFrame) {
  open("pdb/1u19_rhodopsin.pdb");
  core::Globals& g = globals();
  core::MainWindowState& st = w->state();
  ASSERT_TRUE(g.Qribbon_mode);
  st.Qshowfunnies = true;
  w->number_heavies().setChecked(true);
  w->show_axes().setChecked(true);
  const int64_t first = g.nstart_chrom;
  struct Case {
    const char* what;
    std::function<void()> set;
    int64_t atomsize_after;  // -1: as set
  };
  const Case cases[] = {
      {"atom size 151", [&] { g.atomsize = 151; }, 50},
      {"atom size -1", [&] { g.atomsize = -1; }, 50},
      {"atom size 500", [&] { g.atomsize = 500; }, 50},
      {"atom size 0", [&] { g.atomsize = 0; }, 0},
      {"atom size 1e9", [&] { g.atomsize = 1000000000; }, 50},
      {"bond width 9", [&] { g.single_bond_width = 9; }, -1},
      {"bond width -1", [&] { g.single_bond_width = -1; }, -1},
      {"rij2test 0", [&] { st.rij2test = 0; }, -1},
      {"rij2test NaN", [&] { st.rij2test = std::nan(""); }, -1},
      {"lighter", [&] { st.hilighter = 1000000; }, -1},
      {"darker", [&] { st.hilighter = -1000000; }, -1},
      {"one spot",
       [&] {
         g.xca[first + 1] = g.xca[first];
         g.yca[first + 1] = g.yca[first];
         g.zca[first + 1] = g.zca[first];
       },
       -1},
      {"symbols",
       [&] {
         g.chromophore_atom[1] = "";
         g.chromophore_atom[2] = std::string(10240, 'S');
       },
       -1},
      {"one depth",
       [&] {
         for (int64_t e = 1; e <= g.nribbon_atoms; ++e) g.zca[e] = 0;
       },
       -1},
      {"no residue atoms", [&] { g.nribbon_atoms = g.nstart_chrom - 1; }, -1},
  };
  for (const Case& c : cases) {
    w->select_ribbons();  // the model afresh
    g.atomsize = 46;
    g.single_bond_width = 20;
    st.rij2test = 8;
    st.hilighter = 0;
    st.image_magnification = 4;
    c.set();
    const int64_t set_to = g.atomsize;
    for (bool hq : {false, true}) {
      w->high_resolution().setChecked(hq);
      w->drawribbons(1);
      ASSERT_NE(w->g0.picture(), nullptr) << c.what;
      EXPECT_EQ(w->g0.picture()->Width(), hq ? 2400 : 600) << c.what;
      EXPECT_EQ(g.atomsize, c.atomsize_after < 0 ? set_to : c.atomsize_after) << c.what;
    }
    w->high_resolution().setChecked(false);
  }
  // A canvas too wide for a picture four times its size: the default frame.
  w->high_resolution().setChecked(true);
  w->Canvas1().setWidth(9000);
  w->Canvas1().setHeight(10);
  w->drawribbons(1);
  EXPECT_EQ(w->g0.picture()->Width(), 9000);
  w->high_resolution().setChecked(false);
}

}  // namespace
}  // namespace vextal::app
