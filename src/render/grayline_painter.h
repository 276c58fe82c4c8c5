#pragma once
// The gray-line view's atoms at either scale: the atoms drawn in full get an outer disc before
// their pairs and a shaded inner disc and number after them; every other atom is only its
// thin lines, coloured at oxygen, nitrogen and hydrogen.

#include <vector>

#include "base/array.h"
#include "render/frame_pass.h"
#include "render/grayline_plan.h"

namespace vextal::render {

class GraylinePainter : public FramePainter {
 public:
  explicit GraylinePainter(const GraylineLook& look) : m_look(look) {}
  /// Before the frame: the atoms drawn in full (1..natoms) and what the pass reads besides.
  void set_frame(const core::Globals& g, const core::MainWindowState& w,
                 base::Array<bool> in_full, bool number_heavies);
  void first_stage(ui::Graphics& gr, const PaintedAtom& a) override;
  /// Each later partner within 2 Angstrom: a bond when the partner is drawn in full, else its
  /// thin lines.
  bool pairs(ui::Graphics& gr, const PaintedAtom& a, const PairStage& stage) override;
  void second_stage(ui::Graphics& gr, const PaintedAtom& a) override;
  /// At canvas size every drawn atom; at four times only those drawn in full.
  bool mode_arrow(const PaintedAtom& a) const override;
  /// The stages of an atom drawn in full paint its outer disc whole and stay within its
  /// outline; other atoms' stages paint nothing. Unknown while numbers show.
  AtomCover cover(const PaintedAtom& a) const override;
  /// Some atom is drawn in full and numbers are off.
  bool may_cover() const override;
  /// Partners at one spot with one symbol draw alike.
  CoincidentKey coincident_key(const core::Globals& g, const DrawSettings& s) const override;

 protected:
  /// Draws one stroke of the pair of atoms a and b.
  virtual void stroke(ui::Graphics& gr, int64_t a, int64_t b, const GrayStroke& s);

 private:
  bool in_full(int64_t atom) const;
  bool hydrogen(int64_t atom) const;
  struct Hole {
    int64_t x = 0, y = 0, side = 0;
  };
  Hole inner_hole(const PaintedAtom& a) const;

  const GraylineLook& m_look;
  const core::Globals* m_g = nullptr;
  const core::MainWindowState* m_w = nullptr;
  base::Array<bool> m_in_full;
  bool m_numbers = false;
  bool m_any_in_full = false;
  StructureColors m_palette;
  std::vector<GrayStroke> m_strokes;  // one pair's, kept for the next
  std::vector<CompareLine> m_lines;
};

}  // namespace vextal::render
