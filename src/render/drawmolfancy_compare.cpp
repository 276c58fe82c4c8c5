/*
 * Draws one comparison at four times the canvas size, then scales it down into the output picture.
 * Extents and a depth-based drawing order come first, and the atoms are projected before the main
 * loop, because bond lines and discs are placed from the projected igx/igy. At each place the
 * bonds to later places go down before the atom's own disc, so the disc covers the bond ends that
 * meet there. Hiding the atoms also skips the drag rectangle, the captions and the refinement
 * step, while grid, contours and dipole remain.
 */
#include "render/drawmolfancy_compare.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "base/convert.h"
#include "base/numeric.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "render/atom_style.h"
#include "render/drawmolfancy_compare_plan.h"
#include "render/fit.h"
#include "render/fog.h"
#include "render/frame_picture.h"
#include "render/frame_setup.h"
#include "render/projection.h"
#include "ui/graphics.h"
#include "ui/picture.h"

namespace vextal::render {

namespace {

using base::rgb;

double d(int64_t v) { return static_cast<double>(v); }

// Draws what a highlighted atom gets on top of its bonds: disc, then number, then mode arrow. It
// leaves the pen at 2, which is why the caller sets the bond pen again for each place.
void draw_atom(ui::Graphics& gr, core::Globals& g, core::MainWindowState& w, const DrawSettings& s,
               const FrameHooks& hooks, const Extents& depth, int64_t a, ui::Picture& pic) {
  const int64_t x = g.igx[a], y = g.igy[a];
  set_pen(gr, 2);
  // One pair of buffers for every disc of the thread's frames, not one per atom.
  thread_local std::vector<DiscCircle> disc;
  thread_local std::vector<ui::FilledOval> circles;
  compare_disc(g, a, x, y, w.Qsmallatoms, disc);
  circles.clear();
  for (const DiscCircle& c : disc)
    circles.push_back({d(c.x), d(c.y), d(c.side), d(c.side), c.color});
  draw_disc(gr, circles);
  if (s.number_heavies) {
    const CompareNumber n = compare_number(g, a, w.Qsmallatoms);
    gr.setForeColor(rgb(0, 0, 0));
    gr.setTextSize(static_cast<float>(n.size));
    // Measured after the text size is set, since the width depends on it; a text 45 wide starts 22
    // pixels left of the atom.
    const int64_t width = base::itrunc(gr.StringWidth(n.text) * 0.5);
    if (n.drawn) gr.DrawString(n.text, d(x - width), d(y + n.drop));
  }
  if (w.Qshowvibrations && hooks.showmode) {
    // The arrow's fog follows this atom's own depth.
    w.zrat = depth_factor(g.z[a], depth.zmin, depth.zmax, w.foglevel);
    hooks.showmode(pic, a);
  }
}

}  // namespace

FrameResult drawmol_compare_frame(core::Globals& g, core::MainWindowState& w, const DrawSettings& s,
                                  const CompareInput& in, FramePicture& big, FramePicture& frame,
                                  const FrameHooks& hooks) {
  FrameResult result;
  if (s.canvas_width < 1 || s.canvas_height < 1) return result;
  const int64_t W = s.canvas_width * 4, H = s.canvas_height * 4;

  // The plane of atom n1 is checked on every comparison, fast drawing or not.
  const bool faster = std::exchange(w.Q_draw_faster, false);
  const ContourReference reference = contour_reference_atom(g, w, s);
  // The caller's setting goes back at once, so the rest of the frame sees it unchanged.
  w.Q_draw_faster = faster;
  result.contour_option_cleared = reference.cleared;
  const base::Array<bool> flags =
      compare_highlights(g, w, base::val(s.n1_text), base::val(in.n2_text));

  Extents view = measure_extents(g);
  adjust_size(g, w, view.xmin, view.xmax, view.ymin, view.ymax);
  const base::Array<int64_t> order = drawing_order(g.z, g.natoms);

  ui::Picture& pic = big.prepare(W, H);
  begin_frame(pic, big.reused(), g, s, 3);
  // Every 20 pixels, leaving a band of 20 free at the right and at the bottom.
  draw_grid(pic, g, 20, W - 20, H - 20);
  ui::Graphics& gr = pic.graphics();
  project_atoms(g, w, view, W, H, reference.n1);

  if (s.Show_Contours) {
    result.stop_timer1 = finest_contour_step(w);
    if (hooks.plot_contour) hooks.plot_contour(pic, w.nresolution, 1);
  }
  const bool dipole = g.Qshowdipole && hooks.plot_dipole;
  // draw_dipole_position picks the layer: off puts the dipole here, beneath bonds and discs, on
  // puts it after them.
  if (dipole && !s.draw_dipole_position) hooks.plot_dipole(pic);

  if (!in.hide_atoms) {
    // Half the single bond width cut to a whole number: 15 gives a pen of 7.
    const int64_t pen = base::itrunc(static_cast<double>(g.single_bond_width) * 0.5);
    ComparePairs pairs(g, order, w.rij2test);
    const int64_t n = std::min(g.natoms, order.ubound());
    for (int64_t place = 1; place <= n; ++place) {
      const int64_t a = order[place];
      set_pen(gr, pen);
      for (const CompareLine& l : pairs.lines(place)) {
        gr.setForeColor(l.color);
        draw_bond_line(gr, pen, l.x1, l.y1, l.x2, l.y2);
      }
      if (a <= flags.ubound() && flags[a]) draw_atom(gr, g, w, s, hooks, view, a, pic);
    }
    if (w.Qdrawarea) {
      // The drag corners are canvas pixels: scaled, the rectangle shows under the pointer and
      // encloses what the area selection takes from these positions.
      draw_rectangle(gr, w.xdown * 4, w.ydown * 4, w.xup * 4, w.yup * 4);
    }
    draw_caption_plan(gr, compare_caption_plan(g, w, H));
    // Only ever sets the flag, so a true from the finest contour step above is kept.
    if (refine_contour_step(w)) result.stop_timer1 = true;
  }
  if (dipole && s.draw_dipole_position) hooks.plot_dipole(pic);

  ui::Picture& out = frame.prepare(s.canvas_width, s.canvas_height);
  // For an 800 x 600 canvas this reduces a 3200 x 2400 picture.
  out.graphics().DrawPicture(pic, 0, 0, d(s.canvas_width), d(s.canvas_height), 0, 0, d(W), d(H));
  result.drawn = true;
  return result;
}

}  // namespace vextal::render
