#include "render/frame_pass.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "base/numeric.h"
#include "base/platform.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "render/atom_style.h"
#include "render/bonds.h"
#include "render/captions.h"
#include "render/drawmolfancy_compare_plan.h"
#include "render/fit.h"
#include "render/fog.h"
#include "render/frame_memo.h"
#include "render/frame_picture.h"
#include "render/frame_setup.h"
#include "render/projection.h"
#include "ui/graphics.h"
#include "ui/picture.h"

namespace vextal::render {

void FramePainter::begin(const FrameStyle& style, const FrameSizes& sizes, int64_t hilighter) {
  m_style = &style;
  m_sizes = sizes;
  m_hilighter = hilighter;
}

void FramePainter::bond(ui::Graphics& gr, const PaintedAtom& a, int64_t pen, int64_t xb,
                        int64_t yb) {
  draw_bond_line(gr, pen, a.x, a.y, xb, yb);
}

bool FramePainter::pairs(ui::Graphics&, const PaintedAtom&, const PairStage&) { return false; }

CoincidentKey FramePainter::coincident_key(const core::Globals&, const DrawSettings&) const {
  return CoincidentKey::HydrogenLike;
}

bool FramePainter::mode_arrow(const PaintedAtom&) const { return true; }

AtomCover FramePainter::cover(const PaintedAtom&) const { return {}; }

bool FramePainter::may_cover() const { return false; }

namespace {

double d(int64_t v) { return static_cast<double>(v); }

constexpr int64_t kAtomsPerYield = 16;

// What one frame keeps while it walks the atoms.
struct Pass {
  core::Globals& g;
  core::MainWindowState& w;
  const DrawSettings& s;
  const FrameStyle& style;
  FramePainter& painter;
  const FrameHooks& hooks;
  ui::Picture& pic;
  int64_t natoms;
  const Extents& view;
  const base::Array<int64_t>& order;
  const base::Array<bool>& flags;
  const FrameSizes& sizes;
  const Projection& projection;
  int64_t depth_reference;
  FrameMemo& memo;
};

// The creation edits map a canvas click back to Angstrom through these, in canvas pixels.
void store_view_coefficients(core::MainWindowState& w, const Projection& p, int64_t scale) {
  if (w.tfcm.ubound() < 17) w.tfcm.redim(17);
  const double k = static_cast<double>(scale);
  w.tfcm[1] = d(p.edge) / k;
  w.tfcm[2] = p.xyscale;
  w.tfcm[3] = d(p.box_width) / k;
  w.tfcm[4] = p.xmin;
  w.tfcm[5] = p.dx;
  w.tfcm[6] = d(p.height) / k;
  w.tfcm[7] = p.ymin;
  w.tfcm[8] = p.dy;
  w.tfcm[9] = d(p.box_height) / k;
  w.tfcm[10] = d(p.x_offset) / k;
  w.tfcm[11] = d(p.y_offset) / k;
}

void draw_number(Pass& k, ui::Graphics& gr, const PaintedAtom& a) {
  const FrameNumber n = frame_number(k.style, a.atom, hydrogen_like(k.g.atom[a.atom]),
                                     d(k.sizes.ball), k.w.scale_multiplier, k.s.number_h_atoms);
  gr.setForeColor(base::rgb(0, 0, 0));
  gr.setTextSize(n.size);
  if (!n.drawn) return;
  const int64_t x = a.x - base::itrunc(gr.StringWidth(n.text) * 0.5);
  gr.DrawString(n.text, d(x), d(a.y + n.drop));
}

void draw_bonds(Pass& k, std::span<const int64_t> later, ui::Graphics& gr, const PaintedAtom& a) {
  const core::Globals& g = k.g;
  const base::Color color =
      frame_bond_color(k.style.bond_color, k.s.foggy_atoms, a.zrat, k.w.Qshowvibrations);
  for (int64_t m : later) {
    const int64_t b = k.order[m];
    const BondLines lines = bond_lines(distance2(g, a.atom, b), g.atom[a.atom], g.atom[b],
                                       forced_single(k.w, a.atom, b), forced_double(k.w, a.atom, b),
                                       forced_nobond(k.w, a.atom, b));
    if (lines == BondLines::None) continue;
    gr.setForeColor(color);
    if (lines == BondLines::Thin || lines == BondLines::ThinThenThick)
      k.painter.bond(gr, a, k.sizes.pens.single_pen, g.igx[b], g.igy[b]);
    if (lines == BondLines::Thick || lines == BondLines::ThinThenThick)
      k.painter.bond(gr, a, k.sizes.pens.double_pen, g.igx[b], g.igy[b]);
  }
}

// Which pixels the atoms after the one at hand paint whole, in square tiles: a tile is marked
// once it lies inside a disc some later atom paints. Outside the picture counts as hidden.
class CoverTiles {
 public:
  CoverTiles(int64_t width, int64_t height, int64_t tile)
      : m_tile(tile),
        m_cols((width + tile - 1) / tile),
        m_rows((height + tile - 1) / tile),
        m_marked(static_cast<size_t>(m_cols * m_rows), 0) {}

  // Every tile that a pixel within the disc may lie in is marked.
  bool hidden(double cx, double cy, double r) const {
    if (!(r > 0)) return true;
    const double t = static_cast<double>(m_tile);
    const int64_t ty0 = std::max<int64_t>(0, static_cast<int64_t>(std::floor((cy - r) / t)));
    const int64_t ty1 = std::min(m_rows - 1, static_cast<int64_t>(std::floor((cy + r) / t)));
    for (int64_t ty = ty0; ty <= ty1; ++ty) {
      // The tile row's point nearest the centre gives the widest chord.
      const double top = static_cast<double>(ty) * t, bottom = top + t;
      const double dy = cy < top ? top - cy : cy > bottom ? cy - bottom : 0;
      if (dy > r) continue;
      const double half = std::sqrt(r * r - dy * dy);
      const int64_t tx0 = std::max<int64_t>(0, static_cast<int64_t>(std::floor((cx - half) / t)));
      const int64_t tx1 = std::min(m_cols - 1, static_cast<int64_t>(std::floor((cx + half) / t)));
      for (int64_t tx = tx0; tx <= tx1; ++tx)
        if (!m_marked[static_cast<size_t>(ty * m_cols + tx)]) return false;
    }
    return true;
  }

  // Marks the tiles whose whole area lies inside the disc.
  void mark(double cx, double cy, double r) {
    if (!(r > 0)) return;
    const double t = static_cast<double>(m_tile);
    const int64_t ty0 = std::max<int64_t>(0, static_cast<int64_t>(std::ceil((cy - r) / t)));
    const int64_t ty1 = std::min(m_rows - 1, static_cast<int64_t>(std::floor((cy + r) / t)) - 1);
    for (int64_t ty = ty0; ty <= ty1; ++ty) {
      // The tile row's edge furthest from the centre bounds the chord.
      const double top = static_cast<double>(ty) * t, bottom = top + t;
      const double dy = std::max(std::abs(top - cy), std::abs(bottom - cy));
      if (dy >= r) continue;
      const double half = std::sqrt(r * r - dy * dy);
      const int64_t tx0 = std::max<int64_t>(0, static_cast<int64_t>(std::ceil((cx - half) / t)));
      const int64_t tx1 =
          std::min(m_cols - 1, static_cast<int64_t>(std::floor((cx + half) / t)) - 1);
      for (int64_t tx = tx0; tx <= tx1; ++tx) m_marked[static_cast<size_t>(ty * m_cols + tx)] = 1;
    }
  }

 private:
  int64_t m_tile, m_cols, m_rows;
  std::vector<uint8_t> m_marked;
};

// The places whose atom's stages the atoms after it hide whole: every pixel they may paint lies
// in a disc a later atom paints, or off the picture. Only while nothing but the painter draws
// per atom (no numbers from the pass, no mode arrows), and only before an atom whose stages are
// drawn and set the pen and colour, so the picture's state after the walk is the same. Empty
// when none is left out.
// An atom at its place on the canvas; the painter fills in the rest.
PaintedAtom painted_at(const core::Globals& g, int64_t atom) {
  PaintedAtom a;
  a.atom = atom;
  a.x = g.igx[atom];
  a.y = g.igy[atom];
  return a;
}

std::vector<uint8_t> hidden_places(Pass& k, bool modes) {
  std::vector<uint8_t> hidden;
  if (modes || (k.s.number_heavies && k.style.frame_numbers) || k.natoms < 2 ||
      !k.painter.may_cover())
    return hidden;
  const core::Globals& g = k.g;
  const int64_t tile = std::max<int64_t>(4, 2 * std::max<int64_t>(k.style.scale, 1));
  CoverTiles tiles(k.pic.Width(), k.pic.Height(), tile);
  bool state_set_after = false;
  for (int64_t place = k.natoms; place >= 1; --place) {
    const int64_t atom = k.order[place];
    if (!k.flags[atom]) continue;
    const AtomCover c = k.painter.cover(painted_at(g, atom));
    if (!c.known) continue;
    if (state_set_after && tiles.hidden(c.px, c.py, c.pr)) {
      if (hidden.empty()) hidden.assign(static_cast<size_t>(k.natoms) + 1, 0);
      hidden[static_cast<size_t>(place)] = 1;
    } else if (c.sets_state) {
      state_set_after = true;
    }
    tiles.mark(c.cx, c.cy, c.r);
  }
  return hidden;
}

void walk_atoms(Pass& k) {
  if (k.natoms < 1) return;
  core::Globals& g = k.g;
  ui::Graphics& gr = k.pic.graphics();
  AtomSizes look_sizes;
  look_sizes.heavy_disc = k.sizes.ball;
  look_sizes.hydrogen_disc = k.sizes.h_ball;
  k.painter.begin(k.style, k.sizes, k.style.hilighter ? k.w.hilighter : 0);
  const double reach2 = k.style.pair_distance2 > 0 ? k.style.pair_distance2 : k.w.rij2test;
  ClosePairs& pairs =
      k.memo.pairs(g, k.w, k.order, k.flags, reach2, k.painter.coincident_key(g, k.s));
  const bool modes = k.w.Qshowvibrations && k.hooks.showmode;
  const std::vector<uint8_t> hidden = hidden_places(k, modes);
  int64_t drawn = 0;
  for (int64_t place = 1; place <= k.natoms; ++place) {
    const int64_t atom = k.order[place];
    if (!k.flags[atom]) continue;
    PaintedAtom a = painted_at(g, atom);
    a.zrat = depth_factor(g.z[atom], k.view.zmin, k.view.zmax, k.w.foglevel);
    k.w.zrat = a.zrat;
    const bool stages = hidden.empty() || !hidden[static_cast<size_t>(place)];
    const AtomLook look = atom_look(g, atom, look_sizes, k.style.halogen_colors, k.style.pi_colors);
    const bool hr = !k.style.fog_follows_check_mark || k.s.high_resolution;
    a.color = k.s.foggy_atoms && k.style.fog ? fogup(look.color, a.zrat, hr) : look.color;
    a.ball = look.disc;
    if (stages) k.painter.first_stage(gr, a);
    const std::span<const int64_t> later = pairs.partners(place);
    const PairStage stage{g,       k.w,     k.s,   k.projection, k.depth_reference,
                          k.order, k.flags, place, later};
    if (!k.painter.pairs(gr, a, stage)) draw_bonds(k, later, gr, a);
    if (stages) k.painter.second_stage(gr, a);
    if (k.s.number_heavies && k.style.frame_numbers) draw_number(k, gr, a);
    if (modes && k.painter.mode_arrow(a)) k.hooks.showmode(k.pic, atom);
    // The event loop gets a look in every few atoms: each look reads the clock, which costs
    // as much as a small atom's drawing, and a few atoms take far less than its interval.
    if ((++drawn & (kAtomsPerYield - 1)) == 1) base::platform().yield_point();
  }
}

void draw_captions(ui::Graphics& gr, const core::Globals& g, core::MainWindowState& w,
                   const DrawSettings& s, const FrameStyle& style) {
  if (style.captions.compare_form) {
    draw_caption_plan(gr, compare_caption_plan(g, w, s.canvas_height * style.scale));
    return;
  }
  const CaptionPlan plan = caption_plan(g, w, s, style);
  if (plan.mode_halves && style.captions.store_mode_halves) {
    w.s1 = plan.mode_halves->symmetry;
    w.s2 = plan.mode_halves->frequency;
  }
  draw_caption_plan(gr, plan);
}

}  // namespace

FrameResult draw_frame_pass(core::Globals& g, core::MainWindowState& w, const DrawSettings& s,
                            const FrameStyle& style, FramePainter& painter, FramePicture& frame,
                            const FrameHooks& hooks) {
  FrameResult result;
  if (s.canvas_width < 1 || s.canvas_height < 1) return result;
  const int64_t scale = std::max<int64_t>(style.scale, 1);
  const int64_t W = s.canvas_width * scale, H = s.canvas_height * scale;
  // Made first: a size the picture cannot have changes nothing, and the window draws the frame
  // at canvas size instead.
  ui::Picture* made = nullptr;
  try {
    made = &frame.prepare(W, H);
  } catch (const ui::PictureSizeError&) {
    result.no_picture = true;
    return result;
  }
  ui::Picture& pic = *made;
  const int64_t natoms = g.natoms;

  const ContourReference reference = contour_reference_atom(g, w, s);
  result.contour_option_cleared = reference.cleared;
  const base::Array<bool> flags = drawing_flags(g, w);
  if (style.write_back_atom_size && (g.atomsize < 0 || g.atomsize > 150)) g.atomsize = 50;
  Extents view = measure_extents(g, style.depth);
  adjust_size(g, w, view.xmin, view.xmax, view.ymin, view.ymax);
  const base::Array<int64_t> order = frame.memo().order(g);

  begin_frame(pic, frame.reused(), g, s, style.pen);
  const int64_t grid_w = style.grid_follows_window ? s.window_width : W;
  const int64_t grid_h = style.grid_follows_window ? s.window_height : H;
  draw_grid(pic, g, style.grid_step, grid_w - style.grid_margin, grid_h - style.grid_margin);
  ui::Graphics& gr = pic.graphics();
  gr.setForeColor(base::rgb(127, 63, 63));

  const int64_t depth_reference =
      reference.n1 < 1 && style.depth_from_first_atom ? 1 : reference.n1;
  const Projection p = project_atoms(g, w, view, W, H, depth_reference, scale);
  if (w.Qcreation_mode) store_view_coefficients(w, p, scale);
  if (hooks.projected) hooks.projected(p);
  const FrameSizes sizes = frame_sizes(style, g, w, s.foggy_atoms);

  bool contours_done = false;
  if (s.Show_Contours && style.finest_contours) contours_done = finest_contour_step(w);
  if (s.Show_Contours && hooks.plot_contour) hooks.plot_contour(pic, w.nresolution, 1);
  if (style.axes && s.show_axes) draw_axes(gr, p, style.axes_pen);
  const bool dipole = g.Qshowdipole && hooks.plot_dipole;
  if (dipole && !s.draw_dipole_position) hooks.plot_dipole(pic);

  Pass pass{g,    w,     s,     style, painter, hooks,           pic,         natoms,
            view, order, flags, sizes, p,       depth_reference, frame.memo()};
  walk_atoms(pass);

  if (w.Qdrawarea)
    draw_rectangle(gr, w.xdown * scale, w.ydown * scale, w.xup * scale, w.yup * scale);
  draw_captions(gr, g, w, s, style);
  if (dipole && s.draw_dipole_position) hooks.plot_dipole(pic);

  result.drawn = true;
  result.stop_timer1 = refine_contour_step(w, style.refine_only_contours && !s.Show_Contours);
  result.stop_timer1 = result.stop_timer1 || contours_done;
  return result;
}

}  // namespace vextal::render
