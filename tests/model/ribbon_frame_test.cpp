// The plans of a ribbon frame: the view of crambin, the quad colours, the class tables, the
// trace across a chain break and the drag-time lines.

#include "render/ribbon_frame.h"

#include <gtest/gtest.h>

#include <string>

#include "core/globals.h"
#include "core/main_window_state.h"
#include "io/pdb_reader.h"
#include "protein/ribbon_model.h"
#include "render/atom_style.h"
#include "support/molecule.h"
#include "support/test_data.h"

namespace vextal::render {
namespace {

// Checks the numbers a ribbon frame is drawn from, without opening a window: pixels, colours,
// drawing order and planned lines. The globals hold the C-alpha and residue-atom entries and the
// scale, the window state holds the magnification, and ribbon_view combines them into the view
// used for projection and for the trace. The trace test projects the residue atoms before it plans
// the lines between them.
TEST(RibbonFrame, CrambinViewAndPixels) {
  test::Molecule m;
  const io::PdbReadResult r = io::read_pdb(test::read_data("pdb/1crn_crambin.pdb"));
  ASSERT_TRUE(r.ok());
  io::apply_pdb_read(m.g, r, false, false);
  protein::RibbonInputs in;
  in.auto_helices = true;
  protein::select_ribbons(m.g, in);
  m.g.edge = 40;
  m.g.xyscale = 0.8;
  m.w.image_magnification = 1;
  const RibbonView v = ribbon_view(m.g, m.w, 600, 450, 1);
  EXPECT_EQ(v.p.box_width, 554);
  EXPECT_EQ(v.p.box_height, 450);
  const PixelPoint ca1 = ribbon_pixel(v, m.g.xca[1], m.g.yca[1]);
  const PixelPoint ca10 = ribbon_pixel(v, m.g.xca[10], m.g.yca[10]);
  EXPECT_EQ(ca1.x, 378);
  EXPECT_EQ(ca1.y, 176);
  EXPECT_EQ(ca10.x, 201);
  EXPECT_EQ(ca10.y, 346);
}

TEST(RibbonFrame, QuadColours) {
  struct Case {
    double rwidth, factor, shade, depth, hue;
    base::Color expected;
  };
  // The greys fit 255 times the squared shade, cut to a whole number: 0.5 gives 63.75, so 63.
  // Above ratio 1, blue loses a further 255 times the part of rwidth over 1: 1.212 gives 255 -
  // 54.06 = 200.94, so 200, and at shade 0.3 a negative result becomes 0.
  const Case cases[] = {
      {0.98, 1, 0, 0.5, 0.67, base::rgb(0, 0, 0)},         // edge-on: black
      {0.98, 1, -1, 0.5, 0.67, base::rgb(255, 255, 255)},  // facing away: white
      {1.0, 1, 0.5, 0.5, 0.67, base::rgb(63, 63, 63)},     // ratio 1: grey
      {1.01, 1, 1, 0.5, 0.67, base::rgb(255, 255, 252)},   // a strand: yellow tint
      {1.212, 1.2, 1, 0.5, 0.67, base::rgb(255, 255, 200)},
      {1.212, 1.2, 0.3, 0.5, 0.67, base::rgb(22, 22, 0)},
      {0.2, 1, 1, 0, 0.67, base::hsv(0.2 / 3 + 0.67, 0, 1)},  // depth 0: grey of the shade
      {0.2, 1, 1, 1, 0.67, base::hsv(0.2 / 3 + 0.67, 1, 1)},
      {0.2, 1, 1, 1, 1.0 / 9, base::hsv(0.2 / 3 + 1.0 / 9, 1, 1)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(base_quad_color(c.rwidth, c.factor, c.shade, c.depth, c.hue), c.expected)
        << c.rwidth << " " << c.shade;
  EXPECT_EQ(edge_grey(0), base::rgb(200, 200, 200));
  EXPECT_EQ(edge_grey(0.5), base::rgb(100, 100, 100));
  EXPECT_EQ(edge_grey(1), base::rgb(0, 0, 0));
}

TEST(RibbonFrame, ClassTablesAndDepthOrder) {
  EXPECT_EQ(class_tile(28), 4);
  EXPECT_EQ(class_tile(20), 11);
  EXPECT_EQ(class_color(15), base::rgb(40, 40, 40));
  // Code 15 is black here but dark grey in class_color, so one table cannot stand in for the
  // other.
  EXPECT_EQ(quick_line_color(15), base::rgb(0, 0, 0));
  EXPECT_EQ(quick_line_color(16), base::rgb(40, 40, 40));
  base::Array<double> z(4);
  // Equal depths do not keep their index order: 1 comes before 4, but 3 before 2. A stable sort
  // would give 1, 4, 2, 3 and fail.
  z[1] = 0, z[2] = 1, z[3] = 1, z[4] = 0;
  const base::Array<int64_t> order = drawing_order(z, 4);
  EXPECT_EQ((std::vector<int64_t>{order[1], order[2], order[3], order[4]}),
            (std::vector<int64_t>{1, 4, 3, 2}));
}

TEST(RibbonFrame, TraceLiftsItsPenOverABreakAndLinesJoinPairsOnce) {
  test::Molecule m;
  core::Globals& g = m.g;
  // Five C-alphas with a 10 Angstrom step after the second, then three residue atoms.
  const double xs[] = {0, 3.8, 13.8, 17.6, 21.4};
  // Entries 1 to 5 are C-alphas and 6 to 8 residue atoms, so nstart_chrom is ncarbonyls + 1.
  g.ncarbonyls = 5;
  g.nstart_chrom = 6;
  g.nribbon_atoms = 8;
  for (int k = 1; k <= 5; ++k) {
    g.xca[k] = xs[k - 1];
    g.yca[k] = g.zca[k] = 0;
    g.inca[k] = k == 4 ? 1 : 0;
  }
  const double rx[] = {0, 1.9, 4.1};  // d^2 3.61 (bond), then 4.84 (a C-alpha later)
  const int64_t codes[] = {12, 13, 20};
  for (int k = 0; k < 3; ++k) {
    g.xca[6 + k] = rx[k];
    g.yca[6 + k] = 5;
    g.zca[6 + k] = 0;
    g.inca[6 + k] = codes[k];
  }
  g.edge = 40;
  g.xyscale = 0.8;
  m.w.image_magnification = 2;
  const RibbonView v = ribbon_view(g, m.w, 600, 450, 1);
  const std::vector<PlannedLine> trace = trace_lines(g, v);
  ASSERT_EQ(trace.size(), 5u);
  // Line index k ends at C-alpha k + 1, so trace[2] belongs to C-alpha 3, the first after the
  // break.
  EXPECT_EQ(trace[2].x1, trace[2].x2) << "no line across the break";
  EXPECT_NE(trace[1].x1, trace[1].x2);
  EXPECT_EQ(trace[3].pen, 2);
  EXPECT_EQ(trace[3].color, base::rgb(150, 0, 0));
  EXPECT_EQ(project_residue_atoms(g, v), 3);
  const auto partners = residue_partners(g);
  const std::vector<PlannedLine> lines = quick_lines(g, partners);
  // Of the three pairs, 6-8 is 4.1 apart (d^2 16.81) and gets no line.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].color, base::rgb(0, 0, 150));
  EXPECT_EQ(lines[1].color, base::rgb(40, 40, 40));
  // The same C-alpha earlier in the list is not reached at d^2 4.84.
  EXPECT_FALSE(residue_joined(g, 8, 7));
  EXPECT_TRUE(residue_joined(g, 7, 8));
}

TEST(RibbonFrame, MutationHuesAndTheBlendedBlue) {
  // The hues fit 0.35 + 0.065 * (n % 10), where the remainder keeps the sign of n: -13 gives -3,
  // so 0.35 - 0.195 = 0.155.
  const std::pair<int64_t, double> hues[] = {{20, 0.35}, {0, 0.35},    {-10, 0.35},
                                             {7, 0.805}, {-13, 0.155}, {31, 0.415}};
  for (const auto& [n, hue] : hues) EXPECT_NEAR(mutation_hue(n), hue, 1e-12) << n;
  EXPECT_EQ(blended_blue(252, -1), 252) << "a segment's first step takes its own blue";
  // The values fit 0.4 of the own blue plus 0.6 of the previous one, cut to a whole number: 80 +
  // 151.2 gives 231. A previous blue of 0 still blends; -1 means there is none.
  EXPECT_EQ(blended_blue(252, 0), 100);
  EXPECT_EQ(blended_blue(200, 252), 231);
}

TEST(RibbonFrame, StatusText) {
  EXPECT_EQ(ribbon_status_text(46, 20, 1), "atom size = 46, bond width = 20, mag = 1");
}

}  // namespace
}  // namespace vextal::render
