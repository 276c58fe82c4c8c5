/*
 * Turns the ribbon model held in Globals into quads, lines and colours in picture pixels, drawing
 * nothing itself. ribbon_view comes first, since its projection and depth range feed the later
 * steps. Entries below nstart_chrom form the trace; those from there to nribbon_atoms are residue
 * atoms, addressed by list position (entry - nstart_chrom + 1). project_residue_atoms must fill
 * igx and igy before quick_lines reads them, and residue_partners supplies the candidate pairs
 * that residue_joined then narrows.
 */
#include "render/ribbon_frame.h"

#include <algorithm>
#include <cmath>

#include "base/convert.h"
#include "base/numeric.h"
#include "core/cell_grid.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "protein/ribbon_spline.h"
#include "render/fit.h"

namespace vextal::render {

namespace {

bool finite3(double x, double y, double z) {
  return std::isfinite(x) && std::isfinite(y) && std::isfinite(z);
}

// Only lengthens the array, so slots past the current count may still hold points of an earlier
// frame.
template <typename T>
void grow(base::Array<T>& a, int64_t bound) {
  if (a.ubound() < bound) a.redim(bound);
}

}  // namespace

RibbonView ribbon_view(const core::Globals& g, core::MainWindowState& w, int64_t width,
                       int64_t height, int64_t scale) {
  RibbonView v;
  v.scale = scale;
  // With no finite point the extents stay inverted like this and reach adjust_size so.
  double xmin = 10000, xmax = -10000, ymin = 10000, ymax = -10000;
  const int64_t n = std::min({g.nribbon_atoms, g.xca.ubound(), g.yca.ubound(), g.zca.ubound()});
  for (int64_t m = 1; m <= n; ++m) {
    if (!finite3(g.xca[m], g.yca[m], g.zca[m])) continue;
    xmin = std::min(xmin, g.xca[m]);
    xmax = std::max(xmax, g.xca[m]);
    ymin = std::min(ymin, g.yca[m]);
    ymax = std::max(ymax, g.yca[m]);
    v.zmin = std::min(v.zmin, g.zca[m]);
    v.zmax = std::max(v.zmax, g.zca[m]);
  }
  adjust_size(g, w, xmin, xmax, ymin, ymax);
  Projection& p = v.p;
  p.xmin = xmin;
  p.xmax = xmax;
  p.ymin = ymin;
  p.ymax = ymax;
  // Both spans are kept positive and finite: a single atom has a span of 0 and a model without
  // finite points one of -20000, and each of these becomes 1.
  p.dx = xmax - xmin > 0 && std::isfinite(xmax - xmin) ? xmax - xmin : 1;
  p.dy = ymax - ymin > 0 && std::isfinite(ymax - ymin) ? ymax - ymin : 1;
  // The fit works on at least 1 x 1; the size asked for is put back after it, so a width of 0
  // stays 0 in the view.
  p.width = std::max<int64_t>(width, 1);
  p.height = std::max<int64_t>(height, 1);
  p.edge = g.edge;
  p.xyscale = g.xyscale;
  fit_box(p);
  p.width = width;
  p.height = height;
  return v;
}

PixelPoint ribbon_pixel(const RibbonView& v, double x, double y) { return to_pixels(v.p, x, y); }

// With nstart_chrom 101 and nribbon_atoms 103 the count is 3, and entries 101..103 land in slots
// 1..3.
int64_t project_residue_atoms(core::Globals& g, const RibbonView& v) {
  const int64_t s = g.nstart_chrom;
  const int64_t count = std::max<int64_t>(0, g.nribbon_atoms - s + 1);
  grow(g.igx, count);
  grow(g.igy, count);
  for (int64_t k = 0; k < count; ++k) {
    const PixelPoint q = ribbon_pixel(v, g.xca[s + k], g.yca[s + k]);
    g.igx[k + 1] = q.x;
    g.igy[k + 1] = q.y;
  }
  return count;
}

namespace {

// Grey 255 L^2, its blue lowered by (rwidth - 1) 255 (not below 0) for a width ratio above 1.
base::Color grey_or_tint(double rwidth, double ribbon_width, double shade) {
  const double r = rwidth / ribbon_width;
  const double v = shade * 255 * shade;
  // For shade 0.8, rwidth 1.5 and ribbon_width 1.2 the grey is 163.2 and the ratio 1.25; blue
  // loses min(163.2, 127.5), giving rgb(163, 163, 35).
  if (r > 1) {
    const double m = std::min(v, (rwidth - 1) * 255);
    return base::rgb(base::itrunc(v), base::itrunc(v), base::itrunc(v - m));
  }
  return base::rgb(base::itrunc(v), base::itrunc(v), base::itrunc(v));
}

}  // namespace

base::Color base_quad_color(double rwidth, double ribbon_width, double shade, double depth,
                            double base_hue) {
  const double r = rwidth / ribbon_width;
  // A ratio below 1 adds less than 1/3 to base_hue: rwidth 0.6 over 1.2 adds 0.167. A ratio of
  // exactly 1, or a shade not above 0, falls through to grey.
  if (shade > 0 && r < 1) return base::hsv(rwidth / (ribbon_width * 3) + base_hue, depth, shade);
  return grey_or_tint(rwidth, ribbon_width, shade);
}

// Depth 0 (zmin) gives 200, 0.25 gives 150 and 1 (zmax) black, so edges darken with rising z.
base::Color edge_grey(double depth) {
  const int64_t g = base::itrunc(200 - depth * 200);
  return base::rgb(g, g, g);
}

// Residue 7 gives 0.805. Multiples of ten give exactly 0.35, which the strict test in
// segment_quads sends to grey; other negative numbers fall below it because % keeps the sign: -3
// gives 0.155.
double mutation_hue(int64_t residue_number) {
  return static_cast<double>(residue_number % 10) * 0.65 / 10 + 0.35;
}

// An own blue of 100 after a previous 200 gives 40 + 120 = 160.
int64_t blended_blue(int64_t own, int64_t previous) {
  if (previous < 0) return own;
  return base::itrunc(0.4 * static_cast<double>(own) + 0.6 * static_cast<double>(previous));
}

// Reads strand points 1..steps + 1, so the matrices must hold one point more than there are steps.
// rwidth is fixed for the call, so a segment blends throughout or not at all.
std::vector<RibbonQuad> segment_quads(const core::MainWindowState& w, const RibbonView& v,
                                      double rwidth, double ribbon_width, int64_t steps,
                                      double base_hue, QuadColorRule rule, double residue_hue) {
  int64_t previous_blue = -1;
  std::vector<RibbonQuad> quads;
  quads.reserve(static_cast<size_t>(std::max<int64_t>(steps, 0)));
  const double range = v.zmax - v.zmin;
  for (int64_t p = 1; p <= steps; ++p) {
    // The corners run around the quad, so xy[0..3] is the edge along strand 1 and xy[4..7] the one
    // along strand 2; draw_ribbon_segment relies on this order.
    const int64_t pts[4][2] = {{p, 1}, {p + 1, 1}, {p + 1, 2}, {p, 2}};
    RibbonQuad q;
    bool ok = true;
    for (int c = 0; c < 4; ++c) {
      const double x = w.pxm(pts[c][0], pts[c][1]), y = w.pym(pts[c][0], pts[c][1]);
      if (!std::isfinite(x) || !std::isfinite(y)) ok = false;
      const PixelPoint s = ribbon_pixel(v, x, y);
      q.xy[static_cast<size_t>(2 * c)] = s.x;
      q.xy[static_cast<size_t>(2 * c + 1)] = s.y;
    }
    if (!ok) continue;
    // Depth and shade of the whole quad come from its first corner. A flat or empty model has no
    // positive range and takes depth 0.
    double d = range > 0 ? (w.pzm(p, 1) - v.zmin) / range : 0.0;
    if (!std::isfinite(d)) d = 0;
    double shade = w.plm(p, 1);
    if (!std::isfinite(shade)) shade = 0;
    q.fill = base_quad_color(rwidth, ribbon_width, shade, d, base_hue);
    q.edge = edge_grey(d);
    if (rule == QuadColorRule::Blended && !(shade > 0 && rwidth / ribbon_width < 1) &&
        rwidth / ribbon_width > 1) {
      const int64_t blue = blended_blue(q.fill.blue(), previous_blue);
      q.fill = base::rgb(q.fill.red(), q.fill.green(), blue);
    }
    // The blended blue is carried on, not the own one, so earlier steps fade out gradually: own
    // blues 100, 50, 50 draw as 100, 80, 68. A skipped quad leaves the carried value as it was.
    if (rule == QuadColorRule::Blended) previous_blue = q.fill.blue();
    if (rule == QuadColorRule::Mutation) {
      // Replaces the fill worked out above. A coloured residue without a positive shade is filled
      // grey but keeps its hued edges.
      const bool coloured = residue_hue > 0.35;
      q.fill = coloured && shade > 0 ? base::hsv(residue_hue, 1, shade)
                                     : grey_or_tint(rwidth, ribbon_width, shade);
      if (coloured) q.edge = base::hsv(residue_hue, 1, 1);
    }
    quads.push_back(q);
  }
  return quads;
}

namespace {

// The class table of residue-atom codes: colour and palette tile (11: no tile).
struct ClassRow {
  int64_t code;
  base::Color color;
  int64_t tile;
};
constexpr ClassRow kClasses[] = {
    {11, base::rgb(220, 80, 0), 3},   {12, base::rgb(150, 0, 0), 1},
    {13, base::rgb(0, 0, 150), 7},    {15, base::rgb(40, 40, 40), 12},
    {16, base::rgb(0, 150, 0), 9},    {17, base::rgb(0, 150, 150), 8},
    {18, base::rgb(150, 0, 150), 10}, {28, base::rgb(150, 0, 150), 4},
    {19, base::rgb(150, 150, 0), 5},
};
constexpr ClassRow kNoClass{0, base::rgb(0, 0, 0), 11};

// Codes outside the table, 20 among them, get black and tile 11, so place_tile draws nothing for
// them.
const ClassRow& class_row(int64_t code) {
  for (const ClassRow& r : kClasses)
    if (r.code == code) return r;
  return kNoClass;
}

}  // namespace

base::Color class_color(int64_t code) { return class_row(code).color; }

int64_t class_tile(int64_t code) { return class_row(code).tile; }

// Three classes keep their colour here; 15 goes from dark grey to black, and the remaining codes,
// in the table or not, share 40/40/40.
base::Color quick_line_color(int64_t code) {
  if (code == 11 || code == 12 || code == 13) return class_color(code);
  return code == 15 ? base::rgb(0, 0, 0) : base::rgb(40, 40, 40);
}

double entry_d2(const core::Globals& g, int64_t a, int64_t b) {
  const double dx = g.xca[a] - g.xca[b], dy = g.yca[a] - g.yca[b], dz = g.zca[a] - g.zca[b];
  return dx * dx + dy * dy + dz * dz;
}

// Not symmetric: only the code of m widens the reach. At a squared distance of 5, a code 20 entry
// is joined to one of another code when it is passed as m, but not when it is k. A NaN distance is
// never joined.
bool residue_joined(const core::Globals& g, int64_t k, int64_t m) {
  const double d2 = entry_d2(g, k, m);
  return d2 < 4 || (g.inca[m] == 20 && d2 < 6);
}

// The default d2 of 6 equals the widest reach of residue_joined; a smaller value would lose links
// to code 20 entries.
std::vector<std::vector<int64_t>> residue_partners(const core::Globals& g, double d2) {
  const int64_t s = g.nstart_chrom;
  const int64_t count = std::max<int64_t>(0, g.nribbon_atoms - s + 1);
  std::vector<std::vector<int64_t>> out(static_cast<size_t>(count + 1));
  std::vector<core::GridPoint> points;
  points.reserve(static_cast<size_t>(count));
  for (int64_t q = 1; q <= count; ++q)
    points.push_back({q, g.xca[s + q - 1], g.yca[s + q - 1], g.zca[s + q - 1], 0});
  const core::CellGrid grid(std::move(points), std::sqrt(d2));
  grid.neighbour_pairs([&](const core::CellGrid::Site& a, const core::CellGrid::Site& b) {
    for (const int64_t i : grid.members(a))
      for (const int64_t j : grid.members(b)) {
        // The exact distance decides here, and the negated test also drops NaN. An accepted pair
        // is entered on both sides, which keeps the lists symmetric.
        if (!(entry_d2(g, s + i - 1, s + j - 1) < d2)) continue;
        out[static_cast<size_t>(i)].push_back(j);
        out[static_cast<size_t>(j)].push_back(i);
      }
  });
  // Coincident points share a site: they are partners of each other too.
  for (const core::CellGrid::Site& site : grid.sites()) {
    const auto ids = grid.members(site);
    for (const int64_t i : ids)
      for (const int64_t j : ids)
        if (i != j) out[static_cast<size_t>(i)].push_back(j);
  }
  // Pairs arrive in grid order; sorting gives callers the ascending positions they are promised.
  for (auto& list : out) std::sort(list.begin(), list.end());
  return out;
}

std::vector<PlannedLine> trace_lines(const core::Globals& g, const RibbonView& v) {
  std::vector<PlannedLine> lines;
  const int64_t n = g.nstart_chrom - 1;
  if (n < 1) return lines;
  lines.reserve(static_cast<size_t>(n));
  // The first entry, like one after a break, yields a line from its point to itself, so the result
  // has one line per trace entry.
  PixelPoint prev = ribbon_pixel(v, g.xca[1], g.yca[1]);
  for (int64_t i = 1; i <= n; ++i) {
    const PixelPoint q = ribbon_pixel(v, g.xca[i], g.yca[i]);
    // A new chain starts with the pen lifted.
    if (i > 1 && !protein::ribbon_joined(g, i - 1)) prev = q;
    // The entry at the line's end decides: a line leading into a helix is already thick, one
    // leading out of it thin and black.
    const bool helix = g.inca[i] == 1;
    lines.push_back({prev.x, prev.y, q.x, q.y, helix ? 2 : 1,
                     helix ? base::rgb(150, 0, 0) : base::rgb(0, 0, 0)});
    prev = q;
  }
  return lines;
}

std::vector<PlannedLine> quick_lines(const core::Globals& g,
                                     const std::vector<std::vector<int64_t>>& partners) {
  std::vector<PlannedLine> lines;
  const int64_t s = g.nstart_chrom;
  for (size_t i = 1; i < partners.size(); ++i) {
    const int64_t a = s + static_cast<int64_t>(i) - 1;
    for (const int64_t j : partners[i]) {
      // A pair stands in both lists. Keeping only the later partner draws it once and makes b the
      // entry whose code residue_joined and the colour look at.
      if (j <= static_cast<int64_t>(i)) continue;
      const int64_t b = s + j - 1;
      if (!residue_joined(g, a, b)) continue;
      lines.push_back({g.igx[static_cast<int64_t>(i)], g.igy[static_cast<int64_t>(i)], g.igx[j],
                       g.igy[j], 2, quick_line_color(g.inca[b])});
    }
  }
  return lines;
}

std::string ribbon_status_text(int64_t atomsize, int64_t bond_width, double magnification) {
  return "atom size = " + base::str(atomsize) + ", bond width = " + base::str(bond_width) +
         ", mag = " + base::str(magnification);
}

}  // namespace vextal::render
