/*
 * Draws atoms as palette pictures and hands those without a picture to a sphere or cylinder
 * painter. For each atom, first_stage records in m_drawn_tile what it drew, and pairs and
 * second_stage rely on that record, so the stages must run in this order atom by atom. set_palette
 * and begin have to come before a frame's drawing.
 */
#include "render/palette_painter.h"

#include <algorithm>

#include "base/numeric.h"
#include "render/palette_plan.h"
#include "ui/graphics.h"
#include "ui/picture.h"
#include "ui/stamp.h"

namespace vextal::render {

namespace {

// Above this a tile is drawn scaled straight into the frame: a kept copy would cost more
// memory than it saves time.
constexpr int64_t kLargestKeptTile = 2048;

double d(int64_t v) { return static_cast<double>(v); }

}  // namespace

PalettePainter::PalettePainter() = default;
PalettePainter::~PalettePainter() = default;

void PalettePainter::set_palette(const core::Globals& g,
                                 const std::vector<std::unique_ptr<ui::Picture>>& tiles) {
  // Only the addresses are kept, so the molecule and the tile list must outlive the drawing that
  // uses them.
  m_g = &g;
  m_tiles = &tiles;
}

void PalettePainter::begin(const FrameStyle& style, const FrameSizes& sizes, int64_t hilighter) {
  // Both helpers are started each frame, because either may have to stand in for a tile, depending
  // on the style.
  FramePainter::begin(style, sizes, hilighter);
  m_sphere.begin(style, sizes, hilighter);
  m_cylinder.begin(style, sizes, hilighter);
}

const ui::Stamp* PalettePainter::scaled(int64_t tile, int64_t side) {
  const ui::Picture* source =
      m_tiles && tile < static_cast<int64_t>(m_tiles->size())
          ? (*m_tiles)[static_cast<size_t>(tile)].get()
          : nullptr;
  if (source == nullptr) return nullptr;
  Scaled& k = m_scaled[static_cast<size_t>(tile)];
  // The cached stamp is reused only for the same picture object and the same side; otherwise the
  // slot is replaced, which ends the life of the stamp returned earlier for this tile.
  if (k.stamp && k.source == source && k.side == side) return k.stamp.get();
  // Scaled transparent into white, then drawn transparent: the pixels of scaling at each draw.
  ui::Picture fresh(side, side);
  fresh.graphics().DrawPicture(*source, 0, 0, d(side), d(side), 0, 0, d(source->Width()),
                               d(source->Height()));
  k = {source, side, std::make_unique<ui::Stamp>(fresh)};
  ++m_scalings;
  return k.stamp.get();
}

bool PalettePainter::draw_tile(ui::Graphics& gr, const PaintedAtom& a) {
  if (m_g == nullptr) return false;
  const int64_t t = palette_tile(*m_g, a.atom, m_style->halogen_colors);
  const bool small = small_tile(t);
  const TileRect r = tile_rect(a.x, a.y, m_sizes.tile, small, m_style->small_tile_factor);
  const ui::Picture* source =
      m_tiles && t < static_cast<int64_t>(m_tiles->size()) ? (*m_tiles)[static_cast<size_t>(t)].get()
                                                          : nullptr;
  if (source == nullptr) return false;
  // Recorded before the size checks, so a tile of no size still counts as drawn and no sphere
  // takes its place.
  m_drawn_tile = t;
  if (r.side <= 0) return true;  // a tile of no size shows nothing
  if (r.side > kLargestKeptTile) {
    gr.DrawPicture(*source, d(r.left), d(r.top), d(r.side), d(r.side), 0, 0,
                   d(source->Width()), d(source->Height()));
    return true;
  }
  // scaled cannot return null here, since the same source was found above.
  gr.DrawStamp(*scaled(t, r.side), d(r.left), d(r.top));
  return true;
}

void PalettePainter::first_stage(ui::Graphics& gr, const PaintedAtom& a) {
  // Reset first, because draw_tile leaves the previous atom's value in place when it fails.
  m_drawn_tile = 0;
  if (draw_tile(gr, a)) return;
  if (m_style->cylinder_bonds) {
    m_cylinder.first_stage(gr, a);
  } else {
    m_sphere.first_stage(gr, a);
  }
}

bool PalettePainter::pairs(ui::Graphics& gr, const PaintedAtom& a, const PairStage& stage) {
  if (!m_style->cylinder_bonds) return false;
  if (m_drawn_tile == 0) return m_cylinder.pairs(gr, a, stage);
  // A negative ball counts as 0. A ball of 20 gives 18, and a small tile cuts that to trunc(14.4)
  // = 14.
  const int64_t r = (std::max<int64_t>(a.ball, 0) + 16) / 2;
  return m_cylinder.draw_pairs(
      gr, a, stage, small_tile(m_drawn_tile) ? base::itrunc(0.8 * static_cast<double>(r)) : r);
}

void PalettePainter::second_stage(ui::Graphics& gr, const PaintedAtom& a) {
  if (m_style->cylinder_bonds) {
    // With cylinders the tile is drawn only once, before the bonds, so nothing is repeated here.
    if (m_drawn_tile == 0) m_cylinder.second_stage(gr, a);
    return;
  }
  // Without cylinders the tile is drawn again, over the bonds.
  if (!draw_tile(gr, a)) m_sphere.second_stage(gr, a);
}

CoincidentKey PalettePainter::coincident_key(const core::Globals& g, const DrawSettings& s) const {
  // A null m_style, as before any frame, takes the base class's key.
  return m_style && m_style->cylinder_bonds ? m_cylinder.coincident_key(g, s)
                                            : FramePainter::coincident_key(g, s);
}

}  // namespace vextal::render
