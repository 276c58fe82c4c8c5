/*
 * Paints an atom in two overlapping stages: with ball 40 the first stops at ring 5, while the
 * second runs from ring 2 to 20 and so covers whatever was drawn in between.
 */
#include "render/sphere_painter.h"

#include "render/atom_style.h"
#include "render/frame_setup.h"
#include "ui/graphics.h"

namespace vextal::render {

void SpherePainter::first_stage(ui::Graphics& gr, const PaintedAtom& a) {
  const int64_t first = m_style->first_ring;
  set_pen(gr, 0);
  draw_shaded_rings(gr, rings(a.ball, first, a.ball / 8, 1), a.x, a.y, a.color,
                    m_sizes.shade_step, m_hilighter);
  if (!m_style->outline) return;
  set_pen(gr, 2);
  gr.setForeColor(base::rgb(0, 0, 0));
  // Each side is inset by first pixels: ball 40 and first 1 give corner -19 and side 38.
  const int64_t corner = -(a.ball / 2) + first, side = a.ball - 2 * first;
  gr.DrawOval(static_cast<double>(a.x + corner), static_cast<double>(a.y + corner),
              static_cast<double>(side), static_cast<double>(side));
}

void SpherePainter::second_stage(ui::Graphics& gr, const PaintedAtom& a) {
  const int64_t half = a.ball / 2;
  set_pen(gr, 2);
  draw_shaded_rings(gr, rings(a.ball, half / 8, half, 1), a.x, a.y, a.color, m_sizes.shade_step,
                    m_hilighter);
}

}  // namespace vextal::render
