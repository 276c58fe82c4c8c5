#include "render/drawmolfancy_default.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "base/numeric.h"
#include "base/platform.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "render/atom_style.h"
#include "render/bonds.h"
#include "render/captions.h"
#include "render/fit.h"
#include "render/fog.h"
#include "render/frame_memo.h"
#include "render/frame_picture.h"
#include "render/frame_plan.h"
#include "render/frame_setup.h"
#include "render/projection.h"
#include "ui/graphics.h"
#include "ui/picture.h"

namespace vextal::render {

namespace {

using base::rgb;

// A fresh frame: back-end, font, background and grid, then the starting colour. A reused
// picture is brought back to the state of a new one first.
void set_up_frame(ui::Picture& pic, bool reused, const core::Globals& g, const DrawSettings& s) {
  begin_frame(pic, reused, g, s, 1);
  pic.graphics().setTextSize(0);
  // The grid follows the window, not the frame.
  draw_grid(pic, g, 5, s.window_width - 5, s.window_height - 5);
  pic.graphics().setForeColor(rgb(127, 63, 63));
}

// What the bond step reads of a drawn atom, kept by drawing place so that a partner is one read.
struct Placed {
  double x = 0, y = 0, z = 0;
  int64_t gx = 0, gy = 0;
  int64_t atom = 0;
  bool hydrogen = false;
};

std::vector<Placed> placed_atoms(const core::Globals& g, const base::Array<int64_t>& order,
                                 const base::Array<bool>& flags) {
  const auto n = static_cast<size_t>(std::max<int64_t>(g.natoms, 0));
  std::vector<Placed> placed;
  placed.reserve(n + 1);
  placed.emplace_back();
  for (size_t p = 1; p <= n; ++p) {
    const int64_t a = order[static_cast<int64_t>(p)];
    if (flags[a])
      placed.push_back({g.x[a], g.y[a], g.z[a], g.igx[a], g.igy[a], a, hydrogen_like(g.atom[a])});
    else
      placed.emplace_back();
  }
  return placed;
}

// Everything one frame keeps while it walks the atoms.
struct Walk {
  core::Globals& g;
  core::MainWindowState& w;
  const DrawSettings& s;
  const FrameHooks& hooks;
  ui::Picture& pic;
  const Extents& depth;
  const base::Array<int64_t>& order;
  const base::Array<bool>& flags;
  const AtomSizes& sizes;
  BondPens pens;
  ClosePairs& partners;
  bool forced;  // a bond is forced somewhere: each pair asks the window's tables
  // What the bond step reads of the atom at each place, side by side.
  std::vector<Placed> placed;
  // The halo and body rings of each disc size met so far (a few sizes per frame).
  std::map<int64_t, std::pair<std::vector<Ring>, std::vector<Ring>>> rings = {};
  const std::pair<std::vector<Ring>, std::vector<Ring>>& rings_of(int64_t disc) {
    auto [at, fresh] = rings.try_emplace(disc);
    if (fresh) at->second = {halo_rings(disc), body_rings(disc)};
    return at->second;
  }
  // The halo and body of a disc centred at (0, 0), by colour and size. The atoms of an element
  // at about one depth share a colour, so their ring colours are worked out once.
  struct Shades {
    bool set = false;
    base::Color color;
    int64_t disc = 0;
    std::vector<ui::FilledOval> halo, body;
  };
  std::array<Shades, 64> shades = {};
  std::vector<ui::FilledOval> disc_ovals = {};
  const Shades& shades_of(base::Color c, int64_t disc);
};

std::vector<ui::FilledOval> ovals_at_origin(std::span<const Ring> rings, base::Color c, double step,
                                            int64_t hilighter) {
  std::vector<ui::FilledOval> out;
  out.reserve(rings.size());
  for (const Ring& r : rings) {
    const auto at = static_cast<double>(r.offset), side = static_cast<double>(r.side);
    out.push_back({at, at, side, side, ring_color(c, step, r.k, hilighter)});
  }
  return out;
}

const Walk::Shades& Walk::shades_of(base::Color c, int64_t disc) {
  const uint64_t key = (c.value() * uint64_t{0x9E3779B1} + static_cast<uint64_t>(disc)) >> 7;
  Shades& sh = shades[key % shades.size()];
  if (sh.set && sh.color == c && sh.disc == disc) return sh;
  const double step = static_cast<double>(sizes.shade_step);
  const auto& [halo, body] = rings_of(disc);
  sh = {true, c, disc, ovals_at_origin(halo, c, step, w.hilighter),
        ovals_at_origin(body, c, step, w.hilighter)};
  return sh;
}

// The ovals of a shaded disc at its place, as draw_shaded_rings fills them: (x + offset)
// converted is the sum of the two converted, every number being a whole one.
void fill_disc(Walk& k, const std::vector<ui::FilledOval>& at_origin, int64_t x, int64_t y) {
  const auto dx = static_cast<double>(x), dy = static_cast<double>(y);
  k.disc_ovals.assign(at_origin.begin(), at_origin.end());
  for (ui::FilledOval& o : k.disc_ovals) {
    o.x += dx;
    o.y += dy;
  }
  draw_disc(k.pic.graphics(), k.disc_ovals);
}

base::Color atom_color(const Walk& k, base::Color c) {
  return k.s.foggy_atoms ? fogup(c, k.w.zrat, k.s.high_resolution) : c;
}

struct BondLine {
  int64_t pen, xb, yb;
  auto operator<=>(const BondLine&) const = default;
};

// Everything one atom puts on the frame. All bonds of one atom share its colour, so its lines
// are kept once each, in any order: drawing a line twice changes nothing, which keeps a heap
// of coincident atoms from costing a line per pair.
struct AtomDraw {
  int64_t atom = 0;
  double zrat = 0;
  int64_t x = 0, y = 0;
  AtomLook look;
  base::Color color, bond_color;
  std::vector<BondLine> lines;  // sorted
  AtomLabel label;
  bool plain = false;  // no label and no mode arrows

  // Every fill, line and pen of the two is the same. Fills and lines cover what lies under
  // them, so drawing such an atom again right after the first changes no pixel.
  bool paints_as(const AtomDraw& o) const {
    return plain && o.plain && x == o.x && y == o.y && look.disc == o.look.disc &&
           color == o.color && bond_color == o.bond_color && lines == o.lines;
  }
};

// Plans into d, reusing its buffers.
void plan_atom(Walk& k, int64_t n, AtomDraw& d) {
  const core::Globals& g = k.g;
  d.atom = k.order[n];
  const int64_t a = d.atom;
  d.zrat = depth_factor(g.z[a], k.depth.zmin, k.depth.zmax, k.w.foglevel);
  k.w.zrat = d.zrat;
  d.x = g.igx[a];
  d.y = g.igy[a];
  d.look = atom_look(g, a, k.sizes);
  d.color = atom_color(k, d.look.color);
  const int gray = fog_gray(d.zrat);
  d.bond_color = k.s.foggy_atoms       ? rgb(gray, gray, gray)
                 : k.w.Qshowvibrations ? rgb(100, 100, 100)
                                       : rgb(0, 0, 0);
  d.lines.clear();
  const Placed& pa = k.placed[static_cast<size_t>(n)];
  for (const int64_t m : k.partners.partners(n)) {
    const Placed& pb = k.placed[static_cast<size_t>(m)];
    const int64_t b = pb.atom;
    const double d2 = squared_distance(pa.x - pb.x, pa.y - pb.y, pa.z - pb.z);
    const BondLines lines = k.forced
                                ? bond_lines(d2, g.atom[a], g.atom[b], forced_single(k.w, a, b),
                                             forced_double(k.w, a, b), forced_nobond(k.w, a, b))
                                : distance_bond_lines(d2, pa.hydrogen || pb.hydrogen);
    const int64_t xb = pb.gx, yb = pb.gy;
    if (lines == BondLines::Thin || lines == BondLines::ThinThenThick)
      d.lines.push_back({k.pens.single_pen, xb, yb});
    if (lines == BondLines::Thick || lines == BondLines::ThinThenThick)
      d.lines.push_back({k.pens.double_pen, xb, yb});
  }
  std::sort(d.lines.begin(), d.lines.end());
  d.lines.erase(std::unique(d.lines.begin(), d.lines.end()), d.lines.end());
  d.label =
      atom_label(a, g.atom[a], k.sizes, k.w.Qshowfunnies, k.s.number_heavies, k.s.number_h_atoms);
  d.plain = !d.label.set_black && !d.label.size && !d.label.text &&
            !(k.w.Qshowvibrations && k.hooks.showmode);
}

void draw_label(Walk& k, const AtomDraw& p) {
  ui::Graphics& gr = k.pic.graphics();
  draw_atom_label(gr, p.label, p.x, p.y);
  if (k.w.Qshowvibrations && k.hooks.showmode) k.hooks.showmode(k.pic, p.atom);
}

void draw_atom(Walk& k, const AtomDraw& d) {
  ui::Graphics& gr = k.pic.graphics();
  k.w.zrat = d.zrat;
  set_pen(gr, 0);
  const Walk::Shades& shades = k.shades_of(d.color, d.look.disc);
  fill_disc(k, shades.halo, d.x, d.y);
  gr.setForeColor(d.bond_color);
  for (const BondLine& l : d.lines) draw_bond_line(gr, l.pen, d.x, d.y, l.xb, l.yb);
  set_pen(gr, 2);
  fill_disc(k, shades.body, d.x, d.y);
  draw_label(k, d);
}

// The drawn atoms in drawing order. An atom drawn exactly as the next one is left out: the
// next paints every one of its pixels again, so a heap of coincident atoms costs one disc. The
// event loop gets its turn every few atoms (it asks the clock, and acts at most every 20 ms).
void walk_atoms(Walk& k) {
  constexpr int64_t kAtomsPerYield = 16;
  const int64_t n_atoms = k.g.natoms;
  auto next_drawn = [&](int64_t from) {
    for (int64_t n = from; n <= n_atoms; ++n)
      if (k.flags[k.order[n]]) return n;
    return int64_t{0};
  };
  int64_t n = next_drawn(1);
  if (n == 0) return;
  // Two plans whose buffers serve the whole frame, taking turns as the current one.
  std::array<AtomDraw, 2> plans;
  size_t current = 0;
  plan_atom(k, n, plans[current]);
  for (int64_t walked = 1;; ++walked) {
    const int64_t next = next_drawn(n + 1);
    AtomDraw& following = plans[current ^ 1];
    if (next != 0) plan_atom(k, next, following);
    if (next == 0 || !plans[current].paints_as(following)) draw_atom(k, plans[current]);
    if (next == 0 || walked % kAtomsPerYield == 0) base::platform().yield_point();
    if (next == 0) break;
    current ^= 1;
    n = next;
  }
}

void draw_captions(ui::Graphics& gr, const core::Globals& g, const core::MainWindowState& w,
                   const DrawSettings& s) {
  if (w.Qdrawarea) draw_rectangle(gr, w.xdown, w.ydown, w.xup, w.yup);
  draw_caption_plan(gr, caption_plan(g, w, s));
}

}  // namespace

FrameResult drawmolfancy_default(core::Globals& g, core::MainWindowState& w, const DrawSettings& s,
                                 FramePicture& frame, const FrameHooks& hooks) {
  FrameResult result;
  if (g.natoms < 1 || s.canvas_width < 1 || s.canvas_height < 1) return result;

  const ContourReference reference = contour_reference_atom(g, w, s);
  result.contour_option_cleared = reference.cleared;
  if (g.atomsize < 0 || g.atomsize > 150) g.atomsize = 50;

  const base::Array<bool> flags = drawing_flags(g, w);
  Extents view = measure_extents(g);
  adjust_size(g, w, view.xmin, view.xmax, view.ymin, view.ymax);
  const base::Array<int64_t> order = frame.memo().order(g);

  ui::Picture& pic = frame.prepare(s.canvas_width, s.canvas_height);
  set_up_frame(pic, frame.reused(), g, s);
  ui::Graphics& gr = pic.graphics();
  const Projection p = project_atoms(g, w, view, s.canvas_width, s.canvas_height, reference.n1);
  if (hooks.projected) hooks.projected(p);

  if (s.Show_Contours && hooks.plot_contour) hooks.plot_contour(pic, w.nresolution, 1);
  if (s.show_axes) draw_axes(gr, p);
  if (g.Qshowdipole && !s.draw_dipole_position && hooks.plot_dipole) hooks.plot_dipole(pic);

  const AtomSizes sizes =
      atom_sizes(g.atomsize, s.foggy_atoms, w.foglevel, w.scale_multiplier, w.Qsmallatoms);
  const BondPens pens = bond_pens(p.single_bond_base, p.double_bond_base, w.scale_multiplier);
  ClosePairs& pairs =
      frame.memo().pairs(g, w, order, flags, w.rij2test, CoincidentKey::HydrogenLike);
  Walk walk{g,
            w,
            s,
            hooks,
            pic,
            view,
            order,
            flags,
            sizes,
            pens,
            pairs,
            !no_forced_bonds(w),
            placed_atoms(g, order, flags)};
  walk_atoms(walk);

  draw_captions(gr, g, w, s);
  if (g.Qshowdipole && s.draw_dipole_position && hooks.plot_dipole) hooks.plot_dipole(pic);
  result.drawn = true;

  result.stop_timer1 = refine_contour_step(w);
  return result;
}

}  // namespace vextal::render
