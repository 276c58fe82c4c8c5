/*
 * Works out which atoms of a fragment are bonded and where each atom lands on a canvas, without
 * drawing anything. Bonds come from a grid search over close positions and depend on distances and
 * symbols alone, while the frame depends on the current orientation and canvas size and has to be
 * computed again when either changes. Both results are indexed by the same 1-based positions, so a
 * drawing routine can combine them directly.
 */
#include "render/fragment_frame.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "core/cell_grid.h"
#include "render/atom_style.h"
#include "scf/fragment_set.h"

namespace vextal::render {

namespace {

bool finite_at(const scf::CurrentFragment& c, int64_t i) {
  return std::isfinite(c.xf[i]) && std::isfinite(c.yf[i]) && std::isfinite(c.zf[i]);
}

double d(int64_t v) { return static_cast<double>(v); }

}  // namespace

FragmentBonds fragment_bonds(const scf::CurrentFragment& c) {
  FragmentBonds b;
  const int64_t n = c.nfatoms;
  b.of.resize(static_cast<size_t>(std::max<int64_t>(n, 0)) + 1);
  std::vector<core::GridPoint> points;
  for (int64_t i = 1; i <= n; ++i)
    points.push_back(
        {i, c.xf[i], c.yf[i], c.zf[i], static_cast<uint8_t>(hydrogen_like(c.atomf[i]))});
  // Pairs from 2 A on are never bonded.
  const core::CellGrid grid(std::move(points), 2.0);
  auto pair = [&](int64_t i, int64_t m) {
    const double dx = c.xf[i] - c.xf[m], dy = c.yf[i] - c.yf[m], dz = c.zf[i] - c.zf[m];
    const double d2 = dx * dx + dy * dy + dz * dz;
    // Written as a negation so that a distance that is not a number is rejected too.
    if (!(d2 < 4)) return;
    const BondLines lines =
        bond_lines(d2, c.atomf[i], c.atomf[m], false, false, false, kFragmentBondCutoffs);
    if (lines == BondLines::None) return;
    // Entered under both atoms, so whichever is drawn first finds the other.
    b.of[static_cast<size_t>(i)].push_back({m, lines});
    b.of[static_cast<size_t>(m)].push_back({i, lines});
  };
  for (const core::CellGrid::Site& s : grid.sites()) {
    const auto ids = grid.members(s);
    for (size_t p = 0; p < ids.size(); ++p)
      for (size_t q = p + 1; q < ids.size(); ++q) pair(ids[p], ids[q]);
  }
  grid.neighbour_pairs([&](const core::CellGrid::Site& s, const core::CellGrid::Site& t) {
    for (int64_t i : grid.members(s))
      for (int64_t m : grid.members(t)) pair(i, m);
  });
  return b;
}

FragmentFrame fragment_frame(const scf::CurrentFragment& c, int64_t width, int64_t height,
                             int64_t edge, double xyscale) {
  FragmentFrame fr;
  const int64_t n = std::max<int64_t>(c.nfatoms, 0);
  fr.n = n;
  fr.order = drawing_order(c.zf, n);
  fr.px.assign(static_cast<size_t>(n) + 1, 0);
  fr.py.assign(static_cast<size_t>(n) + 1, 0);
  fr.drawn.assign(static_cast<size_t>(n) + 1, false);

  double xmin = 10000, xmax = -10000, ymin = 10000, ymax = -10000;
  for (int64_t i = 1; i <= n; ++i) {
    if (!finite_at(c, i)) continue;
    fr.drawn[static_cast<size_t>(i)] = true;
    xmin = std::min(xmin, c.xf[i]);
    xmax = std::max(xmax, c.xf[i]);
    ymin = std::min(ymin, c.yf[i]);
    ymax = std::max(ymax, c.yf[i]);
  }
  double xlo = xmin - 0.5, xhi = xmax + 1, ylo = ymin - 0.5, yhi = ymax + 1;
  // Only the width is tested, but both axes are padded: atoms from x = 0 to 4 give 5.5, which
  // grows to 9 and keeps a small fragment from filling the canvas.
  if (xhi - xlo < 10) {
    xlo -= 0.5;
    xhi += 3;
    ylo -= 0.5;
    yhi += 3;
  }
  const double xr = xhi - xlo, yr = yhi - ylo;
  const double W = d(width), H = d(height);
  int64_t Wf = width, Hf = height;
  // One side is shortened so that an Angstrom is equally long on both axes. On a 400 x 200 canvas
  // a 10 x 10 extent gets Wf = 200, 20 pixels per Angstrom each way before xyscale.
  if (W / H > xr / yr)
    Wf = base::itrunc(xr / yr * H);
  else
    Hf = base::itrunc(W / (xr / yr));

  int64_t minX = 12345, maxX = 0, minY = 12345, maxY = 0;
  const int64_t bottom = height - edge;
  for (int64_t i = 1; i <= n; ++i) {
    if (!fr.drawn[static_cast<size_t>(i)]) continue;
    const int64_t x = base::itrunc(d(edge) + xyscale * d(Wf) * (c.xf[i] - xlo) / xr);
    const int64_t y = base::itrunc(d(bottom) - xyscale * d(Hf) * (c.yf[i] - ylo) / yr);
    fr.px[static_cast<size_t>(i)] = x;
    fr.py[static_cast<size_t>(i)] = y;
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
  }
  // Half the free space right of the last atom and half of that above the top one: with width 400
  // and maxX 300 everything moves 50 pixels right.
  const int64_t dx = base::itrunc(d(width - maxX) * 0.5), dy = base::itrunc(d(minY) * 0.5);
  for (int64_t i = 1; i <= n; ++i) {
    fr.px[static_cast<size_t>(i)] += dx;
    fr.py[static_cast<size_t>(i)] -= dy;
  }

  // A fragment standing in one pixel column (a water seen edge-on) takes its size from its
  // height instead of shrinking to dots.
  double u = 0;
  // A span of 300 pixels over xr = 15 gives u = 0.3, hence S = 23, SH = 16, W1 = 7, W2 = 10 and f
  // = 1.268.
  if (maxX > minX)
    u = 1 / (xr / d(maxX - minX)) * 0.015;
  else if (maxY > minY)
    u = 1 / (yr / d(maxY - minY)) * 0.015;
  fr.S = base::itrunc(30 * u * 1.6 * 1.6);
  fr.SH = base::itrunc(0.7 * d(fr.S));
  fr.W1 = base::itrunc(12 * 2 * u);
  fr.W2 = base::itrunc(17 * 2 * u);
  fr.f = 1.6 * 1.6 * u + 0.5;
  return fr;
}

}  // namespace vextal::render
