/*
 * Computes the building view's geometry and the look of its atoms and bonds. creation_box finds
 * the box to show, creation_project turns it into pixel positions in g, and creation_map_point
 * runs that projection backwards for a canvas point. They are tied together by w.tfcm: slots 1 to
 * 11 hold the projection and 14 to 17 the box kept during a drag, so a change to the forward
 * formula or the slot order must be made on both sides. The remaining functions are rules that
 * depend on their arguments alone.
 */
#include "render/creation_frame.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "base/text.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "render/atom_style.h"
#include "render/fit.h"

namespace vextal::render {

namespace {

using base::itrunc;

// Folds ASCII letters only and compares whole texts, so "C" does not match "Cl".
bool same_letters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

double d(int64_t v) { return static_cast<double>(v); }

}  // namespace

Renderer creation_handoff(const core::MainWindowState& w, bool high_resolution, int64_t natoms,
                          const BuiltRenderers& built) {
  // A wanted renderer that is not built falls through to the next test: a protein frame without
  // the residue view can still go to high resolution.
  if (w.Qprotein_mode && built.residue) return Renderer::Residue;
  if ((w.Qn1n2_gray_line || w.Qoptd_gray_line) && built.grayline) return Renderer::GrayLine;
  if (high_resolution && natoms <= kMaxHighResAtoms && built.high_res) return Renderer::HighRes;
  return Renderer::Creation;
}

CreationBox creation_box(const core::Globals& g, core::MainWindowState& w, bool mouse_down) {
  // The inverted start lets the first atom within 10000 of the origin replace all four limits.
  CreationBox b{10000.0, -10000.0, 10000.0, -10000.0};
  for (int64_t l = 1; l <= g.natoms; ++l) {
    b.xmin = std::min(b.xmin, g.x[l]);
    b.ymin = std::min(b.ymin, g.y[l]);
    b.xmax = std::max(b.xmax, g.x[l]);
    b.ymax = std::max(b.ymax, g.y[l]);
  }
  if (mouse_down) {
    b = {w.tfcm[14], w.tfcm[15], w.tfcm[16], w.tfcm[17]};
  } else {
    // Stored before adjust_size runs, so the slots keep the unadjusted box. Stored afterwards, a
    // frame with the button down would have zoom and pan applied to it twice.
    w.tfcm[14] = b.xmin;
    w.tfcm[15] = b.xmax;
    w.tfcm[16] = b.ymin;
    w.tfcm[17] = b.ymax;
  }
  adjust_size(g, w, b.xmin, b.xmax, b.ymin, b.ymax);
  return b;
}

CreationSizes creation_sizes(bool small_atoms) {
  CreationSizes s;
  if (small_atoms) {
    s.disc = 15;
    s.h_disc = 8;
  }
  s.ring = itrunc(d(s.disc) / 1.4);
  return s;
}

void creation_project(core::Globals& g, core::MainWindowState& w, const CreationBox& box,
                      int64_t canvas_width, int64_t canvas_height, int64_t contour_atom) {
  const double bw = box.xmax - box.xmin, bh = box.ymax - box.ymin;
  int64_t fit_width = 0, fit_height = 0;
  // The tighter direction fills the canvas and the other follows, giving both axes the same scale.
  // On an 800 x 600 canvas, a 20 x 10 box fits as 800 x 400, 40 pixels per unit each way.
  if (d(canvas_width) / d(canvas_height) > bw / bh) {
    fit_height = canvas_height;
    fit_width = itrunc(bw / bh * d(canvas_height));
  } else {
    fit_width = canvas_width;
    fit_height = itrunc(d(canvas_width) / (bw / bh));
  }
  const double edge = d(g.edge), s = g.xyscale;
  if (w.Qcreation_mode) {
    w.tfcm[1] = edge;
    w.tfcm[2] = s;
    w.tfcm[3] = d(fit_width);
    w.tfcm[4] = box.xmin;
    w.tfcm[5] = bw;
    w.tfcm[6] = d(canvas_height);
    w.tfcm[7] = box.ymin;
    w.tfcm[8] = bh;
    w.tfcm[9] = d(fit_height);
  }
  const int64_t n = g.natoms;
  if (w.Qshowvibrations && g.mgx.ubound() < n) {
    g.mgx.redim(n);
    g.mgy.redim(n);
  }
  const bool in_plane = contour_atom >= 1 && contour_atom <= n;
  int64_t min_igx = 12345, max_igx = 0, min_igy = 12345;
  for (int64_t i = 1; i <= n; ++i) {
    g.igx[i] = itrunc(edge + s * d(fit_width) * (g.x[i] - box.xmin) / bw);
    // Canvas y grows downward, so the height above ymin is subtracted from the bottom edge; mgy
    // below is negated for the same reason. Mode vectors are displacements and take no edge or box
    // offset.
    g.igy[i] = itrunc(d(canvas_height - g.edge) - s * d(fit_height) * (g.y[i] - box.ymin) / bh);
    if (w.Qshowvibrations) {
      g.mgx[i] = s * d(fit_width) * g.xmode[i] / bw;
      g.mgy[i] = -(s * d(fit_height) * g.ymode[i]) / bh;
    }
    if (in_plane) g.igz[i] = itrunc(s * d(fit_width) * std::abs(g.z[i] - g.z[contour_atom]) / bw);
    min_igx = std::min(min_igx, g.igx[i]);
    max_igx = std::max(max_igx, g.igx[i]);
    min_igy = std::min(min_igy, g.igy[i]);
  }
  // With no pixel span the atoms' spread says nothing: take the scale of the fitted box.
  const int64_t span = max_igx - min_igx;
  w.angstromperpixel = span > 0 ? bw / d(span) : bw / (s * d(fit_width));
  w.pixelsperangstrom = w.angstromperpixel != 0 ? 1.0 / w.angstromperpixel : 0.0;
  // Known only once the extremes are, hence the second loop. Half the gap right of the rightmost
  // atom and half the gap above the topmost are taken up: with width 800 and max_igx 700, atoms
  // move 50 to the right.
  const int64_t recentre_x = itrunc(d(canvas_width - max_igx) * 0.5);
  const int64_t recentre_y = itrunc(d(min_igy) * 0.5);
  if (w.Qcreation_mode) {
    w.tfcm[10] = d(recentre_x);
    w.tfcm[11] = d(recentre_y);
  }
  for (int64_t i = 1; i <= n; ++i) {
    g.igx[i] += recentre_x;
    g.igy[i] -= recentre_y;
  }
}

std::optional<ModelPoint> creation_map_point(const core::MainWindowState& w, double px, double py) {
  if (!w.last_frame_creation) return std::nullopt;
  const auto& t = w.tfcm;
  const double sx = t[2] * t[3], sy = t[2] * t[9];
  if (sx == 0 || sy == 0) return std::nullopt;
  ModelPoint p;
  // Undoes the shift, the edge and the scale in turn. With edge 10, sx 200, xmin -5, box width 10
  // and shift 20, px 130 gives x = 0. Atom pixels were truncated, so the way back is good to about
  // a pixel.
  p.x = t[4] + (px - t[10] - t[1]) * t[5] / sx;
  p.y = t[7] + (t[6] - t[1] - t[11] - py) * t[8] / sy;
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return std::nullopt;
  return p;
}

bool creation_hydrogen(std::string_view symbol) {
  return same_letters(symbol, "h") || same_letters(symbol, "d");
}

base::Color creation_color(const core::Globals& g, std::string_view symbol, bool selected) {
  const int64_t z = core::Globals::atomic_number(symbol);
  return selected ? selected_element_color(g, z) : element_color(g, z);
}

base::Color creation_ring_color(base::Color c, int64_t k) {
  const int64_t raise = 4 * k;
  const auto up = [raise](int v) { return std::min<int64_t>(v + raise, 255); };
  return base::rgb(up(c.red()), up(c.green()), up(c.blue()));
}

RingBox creation_ring_box(int64_t left, int64_t top, int64_t diameter, int64_t k) {
  const double j = d(k - 3);
  // Moving the corner by half of what the side loses keeps the rings concentric, to within
  // truncation. For diameter 21, k = 1 gives side 23 one pixel up and left, k = 3 the base box,
  // and k = 11 side 13 four pixels in.
  return {itrunc(d(left) + 0.5 * j), itrunc(d(top) + 0.5 * j), diameter - (k - 3)};
}

CreationBondLine creation_bond_line(double order) {
  // The negated test also sends a NaN order to no line. The bands below run from the highest down,
  // so exactly 1.5 is still drawn as a single bond.
  if (!(order > 0.5)) return {};
  if (order > 2.5) return {true, 12, base::rgb(100, 0, 100)};
  if (order > 1.5) return {true, 8, base::rgb(255, 0, 0)};
  return {true, 4, base::rgb(0, 0, 0)};
}

CreationLabel creation_label(int64_t atom, std::string_view symbol, bool number_heavies,
                             bool number_h_atoms, bool show_funnies, int64_t disc) {
  CreationLabel l;
  const auto number = [&] {
    l.kind = CreationLabel::Kind::number;
    l.text = std::to_string(atom);
    const bool small = atom <= 99;
    l.size = small ? 10.0F : 9.0F;
    // A disc of 30 drops the number by 5 up to atom 99 and by 4 from atom 100.
    l.drop = itrunc(d(disc) / (small ? 6.0 : 7.0));
  };
  const bool hydrogen = creation_hydrogen(symbol);
  if (!show_funnies) {
    if (number_heavies && (!hydrogen || number_h_atoms)) number();
    return l;
  }
  if (same_letters(symbol, "C") || same_letters(symbol, "N") || same_letters(symbol, "O")) {
    if (number_heavies) number();
  } else if (hydrogen) {
    // Here number_h_atoms is enough by itself, while with show_funnies off a hydrogen number needs
    // number_heavies too.
    if (number_h_atoms) number();
  } else {
    l.kind = CreationLabel::Kind::symbol;
    l.text = std::string(symbol);
    l.size = 12.0F;
    l.shift = itrunc(d(disc) * 0.25);
    l.drop = itrunc(d(disc) / 5.0);
  }
  return l;
}

std::string creation_status_text(const std::string& current, const std::string& verdict) {
  if (base::InStr(verdict, "error") > 0 || current.size() < 2) return verdict;
  return current;
}

}  // namespace vextal::render
