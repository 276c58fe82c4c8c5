/*
 * Draws the building view straight at canvas size, so picture and canvas pixels agree. The frame
 * function settles repulsion data, visibility, view box and drawing order, projects the atoms, and
 * hands references to all of it to the atom pass in a Pass. That pass walks the order once,
 * drawing each visible atom with its bonds to later places, so later atoms cover earlier ones.
 * Status lines and palette go on top, and the finished picture is shown before the yield and the
 * contour refinement step.
 */
#include "render/drawmolfancy_creation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "base/color.h"
#include "base/numeric.h"
#include "base/platform.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "render/atom_style.h"
#include "render/bonds.h"
#include "render/creation_frame.h"
#include "render/draw_dash.h"
#include "render/fit.h"
#include "render/frame_picture.h"
#include "render/frame_setup.h"
#include "render/frame_plan.h"
#include "ui/graphics.h"
#include "ui/picture.h"

namespace vextal::render {

namespace {

using base::rgb;

double d(int64_t v) { return static_cast<double>(v); }

// Mode 0 of bond_analysis bonds nothing from 4 Angstrom on, so only closer pairs are looked at.
constexpr double kBondSearch2 = 16.0;

// The flat disc with its outline (pen 1).
void draw_flat_disc(ui::Graphics& gr, base::Color c, int64_t x, int64_t y, int64_t dia,
                    bool vibrations) {
  gr.setForeColor(c);
  set_pen(gr, 1);
  const int64_t h = dia / 2;
  gr.FillOval(d(x - h), d(y - h), d(dia), d(dia));
  gr.setForeColor(vibrations ? rgb(100, 100, 100) : rgb(0, 0, 0));
  gr.DrawOval(d(x - h), d(y - h), d(dia), d(dia));
}

// A base disc in c with corner (left, top) and the eleven brighter discs over it.
void draw_rings(ui::Graphics& gr, base::Color c, int64_t left, int64_t top, int64_t dia) {
  // Circle 0 is the unbrightened base; the others follow in rising k, so the array order is the
  // stacking order.
  set_pen(gr, 1);
  std::array<ui::FilledOval, 12> circles;
  circles[0] = {d(left), d(top), d(dia), d(dia), c};
  for (int64_t k = 1; k <= 11; ++k) {
    const RingBox r = creation_ring_box(left, top, dia, k);
    circles[static_cast<size_t>(k)] = {d(r.left), d(r.top), d(r.side), d(r.side),
                                       creation_ring_color(c, k)};
  }
  draw_disc(gr, circles);
}

// Holds references, so it must not outlive the frame function's locals. note_repulsions has to
// fill repulsed before the atom pass, because draw_lines indexes it by place.
struct Pass {
  core::Globals& g;
  core::MainWindowState& w;
  const DrawSettings& s;
  const CreationHooks& hooks;
  ui::Picture& pic;
  const base::Array<int64_t>& order;
  const base::Array<bool>& visible;
  const CreationSizes& sizes;
  std::vector<std::vector<int64_t>> repulsed;  // by place: later places of even atreps rows
};

// The lists are sized to natoms + 1 so that places from 1 index them directly. With repulsions
// switched off they stay empty but present, and draw_lines needs no separate check.
void note_repulsions(Pass& p) {
  const core::Globals& g = p.g;
  p.repulsed.assign(static_cast<size_t>(g.natoms) + 1, {});
  if (!p.hooks.show_created_repulsions) return;
  const ListedPairs listed(g, p.order);
  for (int64_t q = 1; q <= g.natoms; ++q)
    for (const ListedPairs::Pair& pair : listed.later(q))
      if (pair.row % 2 == 0) p.repulsed[static_cast<size_t>(q)].push_back(pair.place);
}

// Joins the close pairs with the repulsion pairs so that each partner is handled once, in drawing
// order: close partners 4 and 7 with repulsion partners 5 and 7 give 4, 5, 7.
void draw_lines(Pass& p, ClosePairs& close, int64_t place, int64_t i) {
  ui::Graphics& gr = p.pic.graphics();
  const core::Globals& g = p.g;
  const int64_t x = g.igx[i], y = g.igy[i];
  std::vector<int64_t> later = close.later(place);
  const std::vector<int64_t>& dots = p.repulsed[static_cast<size_t>(place)];
  if (!dots.empty()) {
    later.insert(later.end(), dots.begin(), dots.end());
    std::sort(later.begin(), later.end());
    later.erase(std::unique(later.begin(), later.end()), later.end());
  }
  for (int64_t q : later) {
    const int64_t k = p.order[q];
    // Repulsion partners were collected without regard to visibility, so hidden atoms are dropped
    // here.
    if (!p.visible[k]) continue;
    const int64_t xk = g.igx[k], yk = g.igy[k];
    // A partner on the repulsion list gets its dashes first; a bond line, if the distance gives
    // one, is then drawn over them.
    if (std::count(dots.begin(), dots.end(), q) > 0) {
      gr.setForeColor(rgb(200, 0, 0));
      const int64_t h = g.atreps_vwidth / 2;
      dash(gr, p.w, x - h, y - h, xk - h, yk - h, -3);
      dash(gr, p.w, x, y, xk, yk, 6);
    }
    const double r = std::sqrt(distance2(g, i, k));
    gr.setForeColor(rgb(0, 0, 0));
    const CreationBondLine line = creation_bond_line(p.w.bond_analysis(g.atom[i], g.atom[k], r, 0));
    if (!line.drawn) continue;
    gr.setForeColor(line.color);
    set_pen(gr, line.pen);
    // Both ends shift by the same whole number, 2 for a pen of 5, so the line keeps its direction.
    const int64_t s = line.pen / 2;
    gr.DrawLine(d(x - s), d(y - s), d(xk - s), d(yk - s));
  }
}

// A number is centred by its measured width, so the text size must be set before the measurement.
// Other labels use the fixed shift that comes with them.
void draw_label(Pass& p, int64_t i) {
  ui::Graphics& gr = p.pic.graphics();
  const core::Globals& g = p.g;
  const CreationLabel l = creation_label(i, g.atom[i], p.s.number_heavies, p.s.number_h_atoms,
                                         p.w.Qshowfunnies, p.sizes.disc);
  if (l.kind == CreationLabel::Kind::none) return;
  gr.setForeColor(rgb(0, 0, 0));
  gr.setTextSize(l.size);
  const int64_t x = l.kind == CreationLabel::Kind::number
                        ? g.igx[i] - base::itrunc(gr.StringWidth(l.text) * 0.5)
                        : g.igx[i] - l.shift;
  gr.DrawString(l.text, d(x), d(g.igy[i] + l.drop));
}

// The order within an atom matters: the lines run from the atom's centre over its flat disc, and
// the rings then cover their inner ends. Label and mode arrow come last so that the rings do not
// hide them.
void atom_pass(Pass& p) {
  ui::Graphics& gr = p.pic.graphics();
  const core::Globals& g = p.g;
  ClosePairs close(g, p.w, p.order, p.visible, kBondSearch2);
  for (int64_t place = 1; place <= g.natoms; ++place) {
    const int64_t i = p.order[place];
    if (!p.visible[i]) continue;
    const int64_t x = g.igx[i], y = g.igy[i];
    const bool hydrogen = creation_hydrogen(g.atom[i]);
    const base::Color c = creation_color(g, g.atom[i], g.selected[i]);
    draw_flat_disc(gr, c, x, y, hydrogen ? p.sizes.h_disc : p.sizes.disc, p.w.Qshowvibrations);
    draw_lines(p, close, place, i);
    // For atoms other than hydrogen the rings have their own diameter, separate from that of the
    // flat disc; hydrogen uses one for both.
    const int64_t rd = hydrogen ? p.sizes.h_disc : p.sizes.ring;
    draw_rings(gr, c, x - rd / 2, y - rd / 2, rd);
    draw_label(p, i);
    if (p.w.Qshowvibrations && p.hooks.showmode) p.hooks.showmode(p.pic, i);
  }
}

void draw_status(ui::Graphics& gr, core::MainWindowState& w, const CreationHooks& hooks,
                 int64_t canvas_height) {
  if (w.Qdrawarea) {
    gr.setForeColor(rgb(200, 0, 0));
    gr.DrawLine(d(w.xdown), d(w.ydown), d(w.xup), d(w.ydown));
    gr.DrawLine(d(w.xup), d(w.ydown), d(w.xup), d(w.yup));
    gr.DrawLine(d(w.xup), d(w.yup), d(w.xdown), d(w.yup));
    gr.DrawLine(d(w.xdown), d(w.yup), d(w.xdown), d(w.ydown));
  }
  if (hooks.charge_verdict) {
    const std::string verdict = hooks.charge_verdict();
    // The verdict is worked into the stored line, not just the drawn one, so gtext[4] stays
    // changed after the frame. This must precede the drawing of the texts below.
    if (!verdict.empty()) w.gtext[4] = creation_status_text(w.gtext[4], verdict);
  }
  gr.setTextSize(w.Qshowonthefly || w.Qcreation_mode ? 14.0F : 10.0F);
  gr.setForeColor(rgb(60, 0, 0));
  const double bottom = d(canvas_height - 20);
  if (w.Qcreation_mode) {
    if (!w.gtext[1].empty()) gr.DrawString(w.gtext[1], 5, 20);
    if (!w.gtext[4].empty()) gr.DrawString(w.gtext[4], 5, bottom);
  } else {
    const std::string top = w.gtext[1] + w.gtext[2] + w.gtext[3];
    const std::string low = w.gtext[4] + w.gtext[5] + w.gtext[6];
    if (!top.empty()) gr.DrawString(top, 5, 20);
    if (!low.empty()) gr.DrawString(low, 5, bottom);
  }
}

constexpr const char* kBuckets[] = {"H", "C", "N", "O", "S"};

// Besides drawing, this records each palette atom's symbol and centre in w. The numbers must move
// together: for the first atom the disc has its corner at (20, 70) and diameter 20, which puts its
// centre at the stored (30, 80).
void draw_palette(ui::Graphics& gr, const core::Globals& g, core::MainWindowState& w,
                  const CreationHooks& hooks) {
  for (int64_t i = 1; i <= 5; ++i) {
    const char* symbol = kBuckets[i - 1];
    w.bucketatom[i] = symbol;
    w.bucketx[i] = 30;
    w.buckety[i] = 30 * i + 50;
    const int64_t top = 30 * i + 40;
    draw_rings(gr, element_color(g, symbol), 20, top, 20);
    gr.setTextSize(12);
    gr.setForeColor(rgb(0, 0, 0));
    gr.DrawString(symbol, 25, d(30 * i + 55));
  }
  // The bin is a picture of the program's resources; without it the palette atoms still serve.
  const ui::Picture* bin = hooks.waste_bin ? hooks.waste_bin() : nullptr;
  // The 138 x 253 source is shown at about a third of its size, below the last palette disc, which
  // ends at y 210.
  if (bin != nullptr) gr.DrawPicture(*bin, 20, 320, 46, 84, 0, 0, 138, 253);
}

}  // namespace

CreationResult drawmol_creation(core::Globals& g, core::MainWindowState& w, const DrawSettings& s,
                                FramePicture& frame, const CreationHooks& hooks) {
  CreationResult result;
  if (s.canvas_width < 1 || s.canvas_height < 1) return result;
  const ContourReference reference = contour_reference_atom(g, w, s);
  result.contour_option_cleared = reference.cleared;
  if (hooks.show_created_repulsions && hooks.created_repulsions) {
    // Set before the hook runs, because the hook rebuilds atreps on the basis of this value.
    g.natreps = 10;
    hooks.created_repulsions();
  }
  const base::Array<bool> visible = drawing_flags(g, w);
  // A lone atom is really moved to the origin, not just drawn there. This comes before the view
  // box and the drawing order, which both depend on the coordinates.
  if (g.natoms == 1) g.x[1] = g.y[1] = g.z[1] = 0.0;

  const CreationBox box = creation_box(g, w, hooks.mouse_down);
  const base::Array<int64_t> order = drawing_order(g.z, g.natoms);

  ui::Picture& pic = frame.prepare(s.canvas_width, s.canvas_height);
  begin_frame(pic, frame.reused(), g, s, 1);
  // The grid follows the window, not the frame.
  draw_grid(pic, g, 5, s.window_width - 5, s.window_height - 5);
  ui::Graphics& gr = pic.graphics();

  const CreationSizes sizes = creation_sizes(w.Qsmallatoms);
  gr.setForeColor(rgb(127, 63, 63));
  // Fills the picture positions that the atom pass reads, so it must come before it. Contours
  // follow directly and therefore lie beneath the atoms.
  creation_project(g, w, box, s.canvas_width, s.canvas_height, reference.n1);
  if (s.Show_Contours && hooks.plot_contour) hooks.plot_contour(pic, w.nresolution, 1);

  Pass pass{g, w, s, hooks, pic, order, visible, sizes, {}};
  note_repulsions(pass);
  atom_pass(pass);

  draw_status(gr, w, hooks, s.canvas_height);
  if (w.icreation_option == kCanvasPaletteOption) draw_palette(gr, g, w, hooks);
  result.drawn = true;
  if (hooks.show) hooks.show(pic);
  w.last_frame_creation = w.Qcreation_mode;
  w.last_frame_scale = 1;

  // The frame is already shown and the last_frame values are stored, so whatever runs during the
  // yield finds them matching this frame.
  base::platform().yield_point();
  result.stop_timer1 = refine_contour_step(w);
  return result;
}

}  // namespace vextal::render
