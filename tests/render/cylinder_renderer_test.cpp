// The cylinder view on the shared frame: which pairs get a cylinder and in which grey on real
// molecules (against Open Babel's bonds), the greys and colours in the picture, hidden atoms,
// listed contacts, a bond straddling the reference depth, and the dispatch.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "io/pdb_reader.h"
#include "model/io_support.h"
#include "render/cylinder_painter.h"
#include "render/dispatch.h"
#include "render/frame_pass.h"
#include "render/frame_picture.h"
#include "render/frame_style.h"
#include "render/obabel_bonds.h"
#include "render/render_fixture.h"
#include "support/test_data.h"
#include "ui/graphics.h"
#include "ui/picture.h"

namespace vextal::render {
namespace {

using base::rgb;
using test::Scene;
using Pair = std::pair<int64_t, int64_t>;

// Records each cylinder (atom pair, lower number first) with its grey, and draws it.
class RecordingCylinders : public CylinderPainter {
 public:
  std::map<Pair, int64_t> grays;
  int64_t far_end_x = 0;

 protected:
  void fill_cylinder(ui::Graphics& gr, int64_t a, int64_t b, int64_t gray,
                     const base::Array<int64_t>& outline) override {
    grays[{std::min(a, b), std::max(a, b)}] = gray;
    far_end_x = outline[3];
    CylinderPainter::fill_cylinder(gr, a, b, gray, outline);
  }
};

using test::load_pdb;

// The final geometry of a MOPAC archive.
void load_arc(Scene& sc, const std::string& relative) {
  std::istringstream in(test::read_data(relative));
  std::string line;
  while (std::getline(in, line) && line.find("FINAL GEOMETRY OBTAINED") == std::string::npos) {
  }
  for (int k = 0; k < 3; ++k) std::getline(in, line);
  while (std::getline(in, line) && line.find_first_not_of(" \r") != std::string::npos) {
    std::istringstream f(line);
    std::string sym, flag;
    double x = 0, y = 0, z = 0;
    f >> sym >> x >> flag >> y >> flag >> z;
    sc.add({sym, x, y, z});
  }
}

std::map<Pair, int64_t> cylinders(Scene& sc, FramePicture& frame,
                                  const FrameStyle& style = kCylbond) {
  RecordingCylinders painter;
  EXPECT_TRUE(draw_frame_pass(sc.g, sc.w, sc.s, style, painter, frame).drawn);
  return painter.grays;
}

std::map<int64_t, int64_t> by_gray(const std::map<Pair, int64_t>& grays) {
  std::map<int64_t, int64_t> n;
  for (const auto& [pair, gray] : grays) ++n[gray];
  return n;
}

TEST(CylinderRenderer, CylindersAreOpenBabelsBondsWithTheirGreys) {
  const struct {
    const char* file;
    int64_t single, dbl;
  } cases[] = {{"pdb/1crn_crambin.pdb", 214, 123}, {"pdb/ala3.pdb", 31, 10},
               {"pdb/bromobenzene.pdb", 6, 6}};
  const bool obabel = test::have_obabel();
  for (const auto& c : cases) {
    Scene sc;
    load_pdb(sc, c.file);
    FramePicture frame;
    const std::map<Pair, int64_t> grays = cylinders(sc, frame);
    EXPECT_EQ(by_gray(grays), (std::map<int64_t, int64_t>{{59, c.dbl}, {233, c.single}}))
        << c.file;
    // One rule at both scales: the four-times view draws the same cylinders.
    FramePicture big;
    EXPECT_EQ(cylinders(sc, big, kCylbondHq), grays) << c.file;
    if (!obabel) continue;
    std::set<Pair> pairs;
    for (const auto& [pair, gray] : grays) pairs.insert(pair);
    int64_t atoms = 0;
    EXPECT_EQ(pairs, test::obabel_bonds(c.file, atoms)) << c.file;
    EXPECT_EQ(atoms, sc.g.natoms) << c.file;
  }
  if (!obabel) GTEST_SKIP() << "Open Babel (obabel) is not installed: counts checked only";
}

TEST(CylinderRenderer, OptimisedGeometriesDoubleAndTripleBonds) {
  const struct {
    const char* file;
    std::map<int64_t, int64_t> greys;
  } cases[] = {{"mopac/dvb_cart.arc", {{59, 8}, {233, 12}}}};
  for (const auto& c : cases) {
    Scene sc;
    load_arc(sc, c.file);
    FramePicture frame;
    EXPECT_EQ(by_gray(cylinders(sc, frame)), c.greys) << c.file;
  }
  // Hydrogen cyanide's optimised bond lengths with its dummy atom: C-N is a triple bond, drawn
  // black; "XX" is drawn (only "X" is hidden) and bonded to the carbon.
  Scene hcn{{"H", -1.07, 0, 0}, {"C", 0, 0, 0}, {"N", 1.154, 0, 0}, {"XX", 0, 1.0, 0}};
  FramePicture frame;
  const std::map<Pair, int64_t> grays = cylinders(hcn, frame);
  EXPECT_EQ(grays.at({2, 3}), 0);
  EXPECT_EQ(grays.at({1, 2}), 233);
  EXPECT_EQ(grays.count({2, 4}), 1u);
}

TEST(CylinderRenderer, BondMidpointsHaveTheirGreysAndSizeLine) {
  for (const FrameStyle* style : {&kCylbond, &kCylbondHq}) {
    // A triple-length and a single-length C-C pair, 8 Angstrom apart.
    Scene sc{{"C", 0, 0, 0}, {"C", 1.20, 0, 0}, {"C", 8, 0, 0}, {"C", 9.54, 0, 0}};
    FramePicture frame;
    const std::map<Pair, int64_t> grays = cylinders(sc, frame, *style);
    EXPECT_EQ(grays, (std::map<Pair, int64_t>{{{1, 2}, 0}, {{3, 4}, 233}}));
    const ui::Picture& pic = *frame.picture();
    EXPECT_EQ(pic.Width(), 600 * style->scale);
    auto mid = [&](int64_t a, int64_t b) {
      return pic.Pixel((sc.g.igx[a] + sc.g.igx[b]) / 2, (sc.g.igy[a] + sc.g.igy[b]) / 2);
    };
    EXPECT_EQ(mid(1, 2), rgb(0, 0, 0)) << style->scale;
    EXPECT_EQ(mid(3, 4), rgb(233, 233, 233)) << style->scale;
    EXPECT_EQ(sc.w.atom_radius_a, (frame_sizes(*style, sc.g, sc.w, false).ball + 16) / 2);
  }
}

TEST(CylinderRenderer, HalogensShareTheFluorineColourAndHiddenAtomsLeaveBackground) {
  Scene sc{{"Br", 0, 0, 0}, {"Si", 4, 0, 0}, {"C", 8, 0, 0}};
  sc.w.Qhide[3] = true;
  FramePicture frame;
  cylinders(sc, frame);
  const ui::Picture& pic = *frame.picture();
  const int64_t ball = frame_sizes(kCylbond, sc.g, sc.w, false).ball;
  // Ring 0 (the atom's own colour) just inside the sphere's diameter.
  const int64_t inside = ball / 2 - 1;
  EXPECT_EQ(pic.Pixel(sc.g.igx[1] + inside, sc.g.igy[1]), sc.g.fluorine_color);
  EXPECT_EQ(pic.Pixel(sc.g.igx[2] + inside, sc.g.igy[2]), sc.g.w_color);
  EXPECT_EQ(pic.Pixel(sc.g.igx[3], sc.g.igy[3]), rgb(255, 255, 255));
}

TEST(CylinderRenderer, ListedPairsGetDottedLinesAndNoCylinder) {
  for (const FrameStyle* style : {&kCylbond, &kCylbondHq})
    for (bool item1 : {false, true}) {
      Scene sc{{"C", 0, 0, 0}, {"C", 1.54, 0, 0}, {"C", 3.08, 0, 0}, {"C", 12, 0, 0}};
      sc.g.atreps.redim(2, 4);
      sc.g.atreps(2, 1) = 2;  // row 2: a repulsion, drawn with item 1
      sc.g.atreps(2, 2) = 1;
      sc.g.atreps(1, 1) = 1;  // row 1: an attraction, drawn with item 2 or 10 only
      sc.g.atreps(1, 2) = 4;
      sc.g.natreps = 2;
      sc.g.atreps_vwidth = 6;
      sc.s.repulsions_item1 = item1;
      FramePicture frame;
      const std::map<Pair, int64_t> grays = cylinders(sc, frame, *style);
      EXPECT_EQ(grays.count({1, 2}), item1 ? 0u : 1u);
      EXPECT_EQ(grays.count({2, 3}), 1u);
      // Red dots between atoms 1 and 2 only when the item is checked; none for the far pair.
      const ui::Picture& pic = *frame.picture();
      int64_t red = 0, green = 0;
      for (int64_t x = 0; x < pic.Width(); ++x)
        for (int64_t y = sc.g.igy[1] - 4; y <= sc.g.igy[1] + 4; ++y) {
          red += pic.Pixel(x, y) == rgb(200, 0, 0);
          green += pic.Pixel(x, y) == rgb(0, 150, 0);
        }
      EXPECT_EQ(red > 0, item1);
      EXPECT_EQ(green, 0);
    }
}

TEST(CylinderRenderer, ABondAcrossTheReferenceDepthIsDrawnTilted) {
  // Atom 1 sets the reference depth; the bond 2-3 runs from 0.6 behind it to 0.6 in front,
  // nearly along the line of sight: its far end is drawn at half the radius.
  Scene sc{{"C", 0, 0, 0}, {"C", 6, 0, -0.6}, {"C", 6.1, 0, 0.6}, {"C", 12, 3, 0}};
  RecordingCylinders painter;
  FramePicture frame;
  ASSERT_TRUE(draw_frame_pass(sc.g, sc.w, sc.s, kCylbond, painter, frame).drawn);
  ASSERT_EQ(painter.grays.size(), 1u);
  const int64_t rb = (frame_sizes(kCylbond, sc.g, sc.w, false).ball + 16) / 2;
  EXPECT_LT(std::abs(painter.far_end_x - sc.g.igx[3]), rb * 3 / 4);
}

TEST(CylinderRenderer, DispatchChoosesCylindersUpTo2046Atoms) {
  Scene sc{{"C", 0, 0, 0}, {"C", 1.5, 0, 0}};
  sc.s.Draw_cylindrical_bonds = true;
  BuiltRenderers built;
  built.cylbond = true;
  EXPECT_EQ(choose_renderer(sc.g, sc.w, sc.s, built), Renderer::Cylbond);
  sc.s.high_resolution = true;
  EXPECT_EQ(choose_renderer(sc.g, sc.w, sc.s, built), Renderer::Cylbond);
  for (int k = 0; k < 2046; ++k) sc.add({"C", 2.0 * k, 0, 0});
  built.fast = true;
  EXPECT_EQ(choose_renderer(sc.g, sc.w, sc.s, built), Renderer::Fast);
}

}  // namespace
}  // namespace vextal::render
