/*
 * Paints the residue view atom by atom in the order drawing_order gives: a flat outlined disc,
 * then the bonds, then the shaded face and label, so each atom's face covers the inner ends of the
 * lines starting at its centre. The projection writes the pixel positions into igx and igy, which
 * the atom loop reads back, so it has to run first. The window's entry then copies the finished
 * picture onto the canvas and switches the timer off once refinement has ended.
 */
#include "render/drawresidue.h"

#include <array>
#include <vector>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "base/platform.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "render/atom_style.h"
#include "render/frame_picture.h"
#include "render/frame_plan.h"
#include "render/frame_setup.h"
#include "render/mainwindow_renderers.h"
#include "render/residue_frame.h"
#include "ui/graphics.h"
#include "ui/picture.h"

namespace vextal::render {

namespace {

double d(int64_t v) { return static_cast<double>(v); }

// The flat back disc and its outline.
void draw_back_disc(ui::Graphics& gr, const ResidueAtom& a, int64_t x, int64_t y,
                    base::Color outline) {
  set_pen(gr, 1);
  gr.setForeColor(a.color);
  // Integer halving: a disc of 15 at x = 100 gives h = 7, so its box starts at 93 and is 15 wide.
  const int64_t h = a.disc / 2;
  gr.FillOval(d(x - h), d(y - h), d(a.disc), d(a.disc));
  gr.setForeColor(outline);
  gr.DrawOval(d(x - h), d(y - h), d(a.disc), d(a.disc));
}

void draw_face(ui::Graphics& gr, const ResidueAtom& a, int64_t x, int64_t y) {
  // The bond strokes before this set pens of their own, so the pen is put back here.
  set_pen(gr, 1);
  std::array<ui::FilledOval, 11> ovals;
  const std::array<ResidueFaceDisc, 11> face = residue_face(a.color, x, y, a.face);
  for (size_t k = 0; k < face.size(); ++k) {
    const RingBox& b = face[k].box;
    ovals[k] = {d(b.left), d(b.top), d(b.side), d(b.side), face[k].color};
  }
  draw_disc(gr, ovals);
}

}  // namespace

ResidueFrameResult drawresidue(core::Globals& g, core::MainWindowState& w, const DrawSettings& s,
                               FramePicture& frame) {
  ResidueFrameResult result;
  // Returning here leaves the picture null and the refinement step where it was.
  if (s.canvas_width < 1 || s.canvas_height < 1) return result;
  const int64_t n = residue_count(g);
  const base::Array<int64_t> order = drawing_order(g.mgz, n);
  ui::Picture& pic = frame.prepare(s.canvas_width, s.canvas_height);
  begin_frame(pic, frame.reused(), g, s, kResidue.pen);
  draw_grid(pic, g, kResidue.grid_step, s.window_width - kResidue.grid_margin,
            s.window_height - kResidue.grid_margin);
  ui::Graphics& gr = pic.graphics();

  const ResidueSizes sizes = residue_sizes(w.Qsmallatoms);
  // An empty inset skips the projection and the atom loop but still gets its captions.
  if (n > 0) project_residue(g, n, s.canvas_width, s.canvas_height);
  const std::vector<std::vector<ResidueBond>> bonds = residue_bonds(g, w, order, n, w.Qsmallatoms);
  const base::Color line_color = w.Qshowvibrations ? base::rgb(100, 100, 100) : base::rgb(0, 0, 0);
  base::Platform& platform = base::platform();
  // Bonds are filed by drawing place while coordinates are filed by atom, so order translates
  // between them. If place 3 holds atom 7, its bonds are bonds[3] and its position is igx[7];
  // b.place needs the same translation.
  for (int64_t place = 1; place <= n; ++place) {
    const int64_t k = order[place];
    const ResidueAtom a = residue_atom(g, k, sizes, s.number_heavies);
    if (a.drawn) {
      const int64_t x = g.igx[k], y = g.igy[k];
      draw_back_disc(gr, a, x, y, line_color);
      gr.setForeColor(line_color);
      for (const ResidueBond& b : bonds[static_cast<size_t>(place)]) {
        const int64_t j = order[b.place];
        // The strokes of one bond share both end points and differ in pen and offset.
        for (int m = 0; m < b.strokes.count; ++m) {
          const ResidueStroke& st = b.strokes.stroke[static_cast<size_t>(m)];
          draw_bond_line(gr, st.pen, x, y, g.igx[j], g.igy[j], st.offset);
        }
      }
      draw_face(gr, a, x, y);
      draw_atom_label(gr, a.label, x, y);
    }
    platform.yield_point();
  }

  // The rectangle takes the 1-pixel pen the faces leave.
  set_pen(gr, 1);
  if (w.Qdrawarea) draw_rectangle(gr, w.xdown, w.ydown, w.xup, w.yup);
  draw_caption_plan(gr, caption_plan(g, w, s, kResidue));
  result.picture = &pic;
  result.stop_timer1 = refine_contour_step(w);
  return result;
}

void MainWindowRenderers::drawresidue() {
  app::MainWindow& w = self();
  const ResidueFrameResult r =
      render::drawresidue(app::globals(), w.state(), w.draw_settings(), w.g0);
  // Without a picture the canvas and the record of the last frame stay as they were.
  if (r.picture != nullptr) {
    w.state().last_frame_creation = false;
    w.state().last_frame_scale = 1;
    w.Canvas1().graphics().DrawPicture(*r.picture, 0, 0);
  }
  if (r.stop_timer1) w.Timer1().setMode(0);
}

}  // namespace vextal::render
