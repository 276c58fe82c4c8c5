#pragma once
// Atoms as shaded spheres joined by grey cylinders: each atom's sphere is painted whole, then
// its listed contacts as dotted lines and its bonds to nearer atoms as cylinders, which the
// nearer spheres then cover at their far ends.

#include <optional>
#include <vector>

#include "render/bonds.h"
#include "render/captions.h"
#include "render/cylinder.h"
#include "render/frame_pass.h"

namespace vextal::render {

class CylinderPainter : public FramePainter {
 public:
  void begin(const FrameStyle& style, const FrameSizes& sizes, int64_t hilighter) override;
  /// Rings -min(8, half)..half, one pixel apart, with the pen at 0; or the style's gradient
  /// spheres (FrameStyle::gradient_spheres).
  void first_stage(ui::Graphics& gr, const PaintedAtom& a) override;
  /// Listed contacts (lines, no cylinder), then a cylinder to every later atom bonded by
  /// cylinder_bond_order above 0.25; leaves the atom's radius in atom_radius_a and the last
  /// outline in bond_cylinder.
  bool pairs(ui::Graphics& gr, const PaintedAtom& a, const PairStage& stage) override;
  /// The same with the atom's radius given (a painter whose atoms are not spheres).
  bool draw_pairs(ui::Graphics& gr, const PaintedAtom& a, const PairStage& stage, int64_t radius_a);
  /// Pen 2, the atom's element colour ("F" alone of the halogens) and its label; nothing in a
  /// style whose frame numbers the atoms.
  void second_stage(ui::Graphics& gr, const PaintedAtom& a) override;
  /// Coincident partners of one symbol draw alike, unless listed contacts are shown.
  CoincidentKey coincident_key(const core::Globals& g, const DrawSettings& s) const override;

 protected:
  /// Fills the outline of the cylinder from atom a to atom b in its grey and edges it black.
  virtual void fill_cylinder(ui::Graphics& gr, int64_t a, int64_t b, int64_t gray,
                             const base::Array<int64_t>& outline);

 private:
  bool shows_contacts(const DrawSettings& s) const;
  void contact_lines(ui::Graphics& gr, const PaintedAtom& a, const PairStage& stage, int64_t b,
                     int64_t row);
  void cylinder(ui::Graphics& gr, const PaintedAtom& a, const PairStage& stage, int64_t b);

  std::optional<ListedPairs> m_listed;
  std::vector<int64_t> m_places;
  base::Color m_label_color;
  AtomLabel m_label;
};

/// The outline's points in elements 1..16 of bond_cylinder (element 0 kept; the array grows to
/// 16 when it is smaller).
void store_bond_cylinder(base::Array<int64_t>& bond_cylinder, const CylinderOutline& outline);

}  // namespace vextal::render
