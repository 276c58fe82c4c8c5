#pragma once
// Atoms as their palette pictures, drawn before and again after their bonds, or (in a style
// with cylinder bonds) once before the cylinder painter's cylinders. The twelve tiles are kept
// scaled to the frame's sizes, made again only when a size or the palette changes, so a frame
// draws each tile unscaled. An atom whose tile is missing is drawn as the style's sphere.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "render/cylinder_painter.h"
#include "render/sphere_painter.h"

namespace vextal::core {
struct Globals;
}  // namespace vextal::core

namespace vextal::ui {
class Picture;
class Stamp;
}  // namespace vextal::ui

namespace vextal::render {

class PalettePainter : public FramePainter {
 public:
  PalettePainter();
  ~PalettePainter() override;
  PalettePainter(const PalettePainter&) = delete;
  PalettePainter& operator=(const PalettePainter&) = delete;

  /// The molecule and the palette (tiles 1..12; a shorter list or an empty entry leaves those
  /// atoms to the sphere) of the next frame.
  void set_palette(const core::Globals& g, const std::vector<std::unique_ptr<ui::Picture>>& tiles);

  void begin(const FrameStyle& style, const FrameSizes& sizes, int64_t hilighter) override;
  void first_stage(ui::Graphics& gr, const PaintedAtom& a) override;
  /// With cylinder bonds: the cylinders from a tile's rim, trunc((ball + 16) / 2), times 0.8
  /// (truncated) for the small tiles.
  bool pairs(ui::Graphics& gr, const PaintedAtom& a, const PairStage& stage) override;
  void second_stage(ui::Graphics& gr, const PaintedAtom& a) override;
  CoincidentKey coincident_key(const core::Globals& g, const DrawSettings& s) const override;

  /// Scaled tiles made so far (each is made once per size and palette).
  int64_t scalings() const { return m_scalings; }

 private:
  /// Draws atom a's tile; false when it has none.
  bool draw_tile(ui::Graphics& gr, const PaintedAtom& a);
  const ui::Stamp* scaled(int64_t tile, int64_t side);

  const core::Globals* m_g = nullptr;
  const std::vector<std::unique_ptr<ui::Picture>>* m_tiles = nullptr;
  SpherePainter m_sphere;
  CylinderPainter m_cylinder;
  /// The tile the last first stage drew (0: none, the sphere stands in).
  int64_t m_drawn_tile = 0;
  struct Scaled {
    const ui::Picture* source = nullptr;
    int64_t side = 0;
    std::unique_ptr<ui::Stamp> stamp;
  };
  std::array<Scaled, 13> m_scaled;
  int64_t m_scalings = 0;
};

}  // namespace vextal::render
