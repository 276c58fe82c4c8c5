// Picture atoms on the shared frame: the strokes of heme between its tiles, against gemmi, the
// tiles kept scaled from frame to frame, and the tiles joined by cylinders: which tile each atom
// takes, a forced no-bond in every cylinder view, and direct calls beyond the capacity.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "io/pdb_reader.h"
#include "model/io_support.h"
#include "render/cylinder_painter.h"
#include "render/frame_pass.h"
#include "render/frame_picture.h"
#include "render/palette_painter.h"
#include "render/palette_plan.h"
#include "render/render_fixture.h"
#include "support/test_data.h"
#include "ui/graphics.h"
#include "ui/picture.h"

namespace vextal::render {
namespace {

using base::rgb;
using test::Scene;

// Twelve flat tiles of 152 pixels, tile n in grey n x 10 (a white border left out).
std::vector<std::unique_ptr<ui::Picture>> flat_palette(size_t count = 13) {
  std::vector<std::unique_ptr<ui::Picture>> tiles(count);
  for (size_t n = 1; n < count; ++n) {
    tiles[n] = std::make_unique<ui::Picture>(152, 152);
    tiles[n]->graphics().setForeColor(rgb(10 * n, 10 * n, 10 * n));
    tiles[n]->graphics().FillRect(8, 8, 136, 136);
    tiles[n]->setTransparent(1);
  }
  return tiles;
}

class CountingPalette : public PalettePainter {
 public:
  void bond(ui::Graphics& gr, const PaintedAtom& a, int64_t pen, int64_t xb, int64_t yb) override {
    ++(pen == m_sizes.pens.double_pen ? wide : single);
    PalettePainter::bond(gr, a, pen, xb, yb);
  }
  int64_t single = 0, wide = 0;
};

TEST(PictureAtomsFrame, HemeStrokesAsGemmiCountsThePairs) {
  const io::PdbReadResult r = io::read_pdb(test::read_data("pdb/hem.pdb"));
  ASSERT_TRUE(r.ok());
  Scene sc;
  for (const io::PdbAtom& a : r.atoms) sc.add({a.element, a.x, a.y, a.z});
  ASSERT_EQ(sc.g.natoms, 75);
  EXPECT_EQ(sc.g.atom[43], "FE");
  EXPECT_EQ(palette_tile(sc.g, 43), 3);
  const auto tiles = flat_palette();
  CountingPalette painter;
  painter.set_palette(sc.g, tiles);
  FramePicture frame;
  ASSERT_TRUE(draw_frame_pass(sc.g, sc.w, sc.s, kHq3, painter, frame).drawn);
  // 47 heavy pairs (24 of them wide) and 32 to hydrogens; iron bonds to ND (1.845) alone.
  EXPECT_EQ(painter.single, 79);
  EXPECT_EQ(painter.wide, 24);
  EXPECT_EQ(painter.scalings(), 5);  // the tiles of C, N, O, H and iron, one each

  if (!test::have_gemmi()) {
    std::fprintf(stderr, "gemmi is not installed: the counts are checked alone\n");
    return;
  }
  const test::GemmiPairs pairs = test::gemmi_pairs(test::data_path("pdb/hem.pdb"));
  ASSERT_TRUE(pairs.ok);
  EXPECT_EQ(pairs.atoms, 75);
  EXPECT_EQ(pairs.heavy, 47);
  EXPECT_EQ(pairs.wide, 24);
  EXPECT_EQ(pairs.hydrogen, 32);
}

TEST(PictureAtomsFrame, TilesAreKeptWhileTheSizeStaysAndMissingOnesDrawSpheres) {
  Scene sc{{"C", 0, 0, 0}, {"C", 1.5, 0, 0}, {"H", -1.0, 0.2, 0}};
  sc.g.atomsize = 20;
  auto tiles = flat_palette();
  PalettePainter painter;
  painter.set_palette(sc.g, tiles);
  FramePicture frame;
  draw_frame_pass(sc.g, sc.w, sc.s, kHq3, painter, frame);
  const int64_t made = painter.scalings();
  EXPECT_EQ(made, 2);  // carbon and hydrogen
  draw_frame_pass(sc.g, sc.w, sc.s, kHq3, painter, frame);
  EXPECT_EQ(painter.scalings(), made);
  sc.g.atomsize = 30;
  draw_frame_pass(sc.g, sc.w, sc.s, kHq3, painter, frame);
  EXPECT_EQ(painter.scalings(), made + 2);
  // Carbon's tile is the flat grey 110.
  EXPECT_EQ(frame.picture()->Pixel(sc.g.igx[1], sc.g.igy[1]), rgb(110, 110, 110));

  // A palette without carbon's tile: carbon is a sphere in its own colour, hydrogen a tile.
  tiles[11].reset();
  draw_frame_pass(sc.g, sc.w, sc.s, kHq3, painter, frame);
  const base::Color c = frame.picture()->Pixel(sc.g.igx[1], sc.g.igy[1]);
  EXPECT_TRUE(c.red() == c.green() && c.green() == c.blue() && c.red() > 127) << c.value();
  EXPECT_EQ(frame.picture()->Pixel(sc.g.igx[3], sc.g.igy[3]), rgb(90, 90, 90));
  std::vector<std::unique_ptr<ui::Picture>> none;
  painter.set_palette(sc.g, none);
  EXPECT_TRUE(draw_frame_pass(sc.g, sc.w, sc.s, kHq3, painter, frame).drawn);
}

// The tile an atom shows is read from the grey at its centre.
int64_t tile_at(const FramePicture& frame, const Scene& sc, int64_t i) {
  const base::Color c = frame.picture()->Pixel(sc.g.igx[i], sc.g.igy[i]);
  return c.red() == c.green() && c.green() == c.blue() && c.red() % 10 == 0 ? c.red() / 10 : -1;
}

TEST(CylinderTilesFrame, EachAtomShowsItsTileOnceOverItsFarBonds) {
  const io::PdbReadResult r = io::read_pdb(test::read_data("pdb/bromobenzene.pdb"));
  ASSERT_TRUE(r.ok());
  Scene sc;
  for (const io::PdbAtom& a : r.atoms) sc.add({a.element, a.x, a.y, a.z});
  int64_t br = 0, h = 0, c = 0;
  for (int64_t i = 1; i <= sc.g.natoms; ++i) {
    if (sc.g.atom[i] == "BR" || sc.g.atom[i] == "Br") br = i;
    if (sc.g.atom[i] == "H" && h == 0) h = i;
    if (sc.g.atom[i] == "C" && c == 0) c = i;
  }
  ASSERT_TRUE(br > 0 && h > 0 && c > 0);
  const auto tiles = flat_palette();
  PalettePainter painter;
  painter.set_palette(sc.g, tiles);
  FramePicture frame;
  ASSERT_TRUE(draw_frame_pass(sc.g, sc.w, sc.s, kCylbondHq3, painter, frame).drawn);
  EXPECT_EQ(tile_at(frame, sc, br), 5);
  EXPECT_EQ(tile_at(frame, sc, c), 11);
  EXPECT_EQ(tile_at(frame, sc, h), 9);
  EXPECT_EQ(painter.scalings(), 3);  // C, H and Br: one size each
  sc.g.selected[br] = sc.g.selected[c] = true;
  ASSERT_TRUE(draw_frame_pass(sc.g, sc.w, sc.s, kCylbondHq3, painter, frame).drawn);
  EXPECT_EQ(tile_at(frame, sc, br), 6);
  EXPECT_EQ(tile_at(frame, sc, c), 12);

  // Hydrogen cyanide with its dummy atom: N on 7, "XX" on 3, and the C-N triple bond black.
  Scene hcn{{"H", -1.07, 0, 0}, {"C", 0, 0, 0}, {"N", 1.154, 0, 0}, {"XX", 0, 1.0, 0}};
  painter.set_palette(hcn.g, tiles);
  ASSERT_TRUE(draw_frame_pass(hcn.g, hcn.w, hcn.s, kCylbondHq3, painter, frame).drawn);
  EXPECT_EQ(tile_at(frame, hcn, 3), 7);
  EXPECT_EQ(tile_at(frame, hcn, 4), 3);
  EXPECT_EQ(frame.picture()->Pixel((hcn.g.igx[2] + hcn.g.igx[3]) / 2, hcn.g.igy[2]), rgb(0, 0, 0));
}

TEST(CylinderTilesFrame, AForcedNoBondDrawsNoCylinderInAnyCylinderView) {
  const auto tiles = flat_palette();
  CylinderPainter cylinders;
  PalettePainter palette;
  const struct {
    const FrameStyle& style;
    FramePainter& painter;
  } views[] = {{kCylbond, cylinders}, {kCylbondHq, cylinders}, {kCylbondHq3, palette}};
  for (const auto& [style, painter] : views)
    for (bool forced : {false, true}) {
      Scene sc{{"C", 0, 0, 0}, {"C", 1.54, 0, 0}, {"C", 8, 0, 0}, {"C", 9.54, 0, 0}};
      palette.set_palette(sc.g, tiles);
      if (forced) sc.w.forced_nobond.set(3, 4, true), sc.w.forced_nobond.set(4, 3, true);
      FramePicture frame;
      ASSERT_TRUE(draw_frame_pass(sc.g, sc.w, sc.s, style, painter, frame).drawn);
      const ui::Picture& pic = *frame.picture();
      auto mid = [&](int64_t a, int64_t b) {
        return pic.Pixel((sc.g.igx[a] + sc.g.igx[b]) / 2, (sc.g.igy[a] + sc.g.igy[b]) / 2);
      };
      EXPECT_EQ(mid(1, 2), rgb(233, 233, 233)) << style.scale << " " << style.picture_atoms;
      EXPECT_EQ(mid(3, 4), forced ? rgb(255, 255, 255) : rgb(233, 233, 233))
          << style.scale << " " << style.picture_atoms;
    }
}

TEST(CylinderTilesFrame, OddPalettesAndSizesStillDrawAFrame) {
  const struct {
    const char* name;
    size_t tiles;
    int64_t atomsize;
  } cases[] = {{"no palette", 0, 50},
               {"a palette of 12 entries", 12, 50},
               {"atom size 0", 13, 0},
               {"atom size 1e9", 13, 1000000000}};
  for (const auto& c : cases) {
    Scene sc{{"C", 0, 0, 0}, {"C", 1.54, 0, 0}, {"H", -1.0, 0.2, 0}, {"O", 0, 0, 0}};
    for (int64_t i = 1; i <= 4; ++i) sc.g.x[i] = 0;  // one column
    sc.g.atomsize = c.atomsize;
    const auto tiles = flat_palette(c.tiles);
    PalettePainter painter;
    painter.set_palette(sc.g, tiles);
    FramePicture frame;
    EXPECT_TRUE(draw_frame_pass(sc.g, sc.w, sc.s, kCylbondHq3, painter, frame).drawn) << c.name;
    EXPECT_TRUE(std::isfinite(sc.w.scale_multiplier)) << c.name;
  }
}

}  // namespace
}  // namespace vextal::render
