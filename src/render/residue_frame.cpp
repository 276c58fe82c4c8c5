/*
 * Works out what the residue inset looks like: its projection, bond strokes, shaded faces and
 * labels. Atoms are handled by inset index k, while bonds are handled by place p in the drawing
 * order, with order[p] giving k; mgn links an inset atom to its molecule atom for selection and
 * forced bonds. residue_bonds collects candidate pairs from a cell grid and from the forced
 * tables, merges them, and lets bond_lines and residue_strokes decide what each pair draws.
 */
#include "render/residue_frame.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "base/numeric.h"
#include "core/cell_grid.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "render/atom_style.h"

namespace vextal::render {

namespace {

// The same test keeps an atom out of the grid and the forced pairs and clears its drawn flag, so
// an atom without a position gets neither a bond nor a disc.
bool finite_point(const core::Globals& g, int64_t k) {
  return std::isfinite(g.mgx[k]) && std::isfinite(g.mgy[k]) && std::isfinite(g.mgz[k]);
}

// The molecule atom of inset atom k, 0 when it names none.
int64_t molecule_atom(const core::Globals& g, int64_t k) {
  // residue_count does not take mgn into account, so its bound is checked here. The result 0
  // stands for no molecule atom and must not be used as an index.
  const int64_t a = k <= g.mgn.ubound() ? g.mgn[k] : 0;
  return a >= 1 && a <= g.natoms ? a : 0;
}

using PlacePair = std::pair<int64_t, int64_t>;

// The pairs of places whose points lie closer than the heavy cut-off; with `alike`, only the
// last of the partners that share one position.
void close_pairs(const core::Globals& g, const base::Array<int64_t>& order, int64_t n, bool alike,
                 std::vector<PlacePair>& out) {
  std::vector<core::GridPoint> points;
  points.reserve(static_cast<size_t>(n));
  for (int64_t p = 1; p <= n; ++p) {
    const int64_t k = order[p];
    if (!finite_point(g, k)) continue;
    points.push_back(
        {p, g.mgx[k], g.mgy[k], g.mgz[k], static_cast<uint8_t>(hydrogen_like(g.mgatom[k]))});
  }
  if (points.size() < 2) return;
  const double cut2 = kResidueCutoffs.heavy * kResidueCutoffs.heavy;
  const core::CellGrid grid(std::move(points), kResidueCutoffs.heavy);
  // From each member of one site to the later members of another (or of the same) site.
  auto join = [&](std::span<const int64_t> from, std::span<const int64_t> to) {
    for (const int64_t p : from) {
      // Each site's members must ascend by place: the last one is then the largest, and the binary
      // search below works. From {1, 4} to {2, 5} this adds (1, 2), (1, 5) and (4, 5), or with
      // alike only (1, 5) and (4, 5).
      if (to.back() <= p) continue;
      if (alike) {
        out.emplace_back(p, to.back());
        continue;
      }
      for (auto q = std::upper_bound(to.begin(), to.end(), p); q != to.end(); ++q)
        out.emplace_back(p, *q);
    }
  };
  for (const core::CellGrid::Site& s : grid.sites()) join(grid.members(s), grid.members(s));
  grid.neighbour_pairs([&](const core::CellGrid::Site& s, const core::CellGrid::Site& t) {
    const double dx = s.x - t.x, dy = s.y - t.y, dz = s.z - t.z;
    // Compares squares to avoid a root; a distance of exactly the cut-off is already too far.
    if (!(dx * dx + dy * dy + dz * dz < cut2)) return;
    // Either site may hold the earlier place, so both directions are joined. As join only adds
    // later partners, no pair comes out reversed.
    join(grid.members(s), grid.members(t));
    join(grid.members(t), grid.members(s));
  });
}

// The pairs of places whose molecule atoms a forced single or double bond joins, read with the
// earlier place's atom first.
void forced_pairs(const core::Globals& g, const core::MainWindowState& w,
                  const base::Array<int64_t>& order, int64_t n, std::vector<PlacePair>& out) {
  std::vector<PlacePair> flags = w.forced_singles.set_flags();
  const std::vector<PlacePair> doubles = w.forced_doubles.set_flags();
  flags.insert(flags.end(), doubles.begin(), doubles.end());
  if (flags.empty()) return;
  // Places by molecule atom.
  std::vector<PlacePair> places;
  for (int64_t p = 1; p <= n; ++p) {
    const int64_t k = order[p];
    const int64_t a = molecule_atom(g, k);
    if (a > 0 && finite_point(g, k)) places.emplace_back(a, p);
  }
  std::sort(places.begin(), places.end());
  // Finds all places of one molecule atom, since several inset atoms may name the same one. Only
  // the atom number is compared, so the 0 in the probe has no effect.
  auto of = [&places](int64_t atom) {
    return std::equal_range(
        places.begin(), places.end(), PlacePair{atom, 0},
        [](const PlacePair& x, const PlacePair& y) { return x.first < y.first; });
  };
  for (const auto& [a, b] : flags) {
    const auto [a0, a1] = of(a);
    const auto [b0, b1] = of(b);
    // The flag's first atom must stand at the earlier place. With flag (7, 9), atom 7 at places 2
    // and 6 and atom 9 at place 4, only (2, 4) is added.
    for (auto i = a0; i != a1; ++i)
      for (auto j = b0; j != b1; ++j)
        if (i->second < j->second) out.emplace_back(i->second, j->second);
  }
}

}  // namespace

// Taking the smallest bound lets the loops over 1..n index these arrays without further checks; a
// negative count becomes 0.
int64_t residue_count(const core::Globals& g) {
  return std::max<int64_t>(0, std::min({g.nresidueatoms, g.mgx.ubound(), g.mgy.ubound(),
                                        g.mgz.ubound(), g.mgatom.ubound(), g.mglabel.ubound()}));
}

ResidueSizes residue_sizes(bool small_atoms) {
  return small_atoms ? ResidueSizes{15, 8} : ResidueSizes{30, 16};
}

Extents residue_extents(const core::Globals& g, int64_t n) {
  Extents e;
  for (int64_t k = 1; k <= n; ++k) {
    const double x = g.mgx[k], y = g.mgy[k];
    if (!std::isfinite(x) || !std::isfinite(y)) continue;
    e.xmin = std::min(e.xmin, x);
    e.xmax = std::max(e.xmax, x);
    e.ymin = std::min(e.ymin, y);
    e.ymax = std::max(e.ymax, y);
  }
  return e;
}

Projection project_residue(core::Globals& g, int64_t n, int64_t width, int64_t height) {
  return project_points(g.mgx, g.mgy, n, residue_extents(g, n), width, height, g.edge, g.xyscale,
                        g.igx, g.igy);
}

ResidueStrokes residue_strokes(BondLines lines, bool forced, bool hydrogen, bool small_atoms) {
  ResidueStrokes s;
  // The array has room for two strokes, which ThinThenThick uses up; a further stroke in one case
  // needs a larger array.
  auto add = [&s](int64_t pen, int64_t offset) {
    s.stroke[static_cast<size_t>(s.count++)] = {pen, offset};
  };
  const int64_t thick = small_atoms ? 4 : 8;
  switch (lines) {
    case BondLines::None:
      break;
    case BondLines::Thin:
      if (forced) {
        const int64_t pen = small_atoms ? 2 : 4;
        // Half the pen as offset centres the square pen on the line between the atoms.
        add(pen, pen / 2);
      } else {
        add(4, hydrogen ? 0 : 2);
      }
      break;
    case BondLines::ThinThenThick:
      add(4, 2);
      add(thick, thick / 2);
      break;
    case BondLines::Thick:
      add(thick, thick / 2);
      break;
  }
  return s;
}

std::vector<std::vector<ResidueBond>> residue_bonds(const core::Globals& g,
                                                    const core::MainWindowState& w,
                                                    const base::Array<int64_t>& order, int64_t n,
                                                    bool small_atoms) {
  // Slot 0 stays empty so that places, which start at 1, index the result directly.
  std::vector<std::vector<ResidueBond>> bonds(static_cast<size_t>(std::max<int64_t>(n, 0)) + 1);
  if (n < 2) return bonds;
  // Forced no-bonds count here too. Any forced mark can make partners at one position draw
  // differently, so then every pair is kept instead of only the last.
  const bool forced_any =
      w.forced_singles.count() + w.forced_doubles.count() + w.forced_nobond.count() > 0;
  std::vector<PlacePair> pairs;
  close_pairs(g, order, n, !forced_any, pairs);
  forced_pairs(g, w, order, n, pairs);
  std::sort(pairs.begin(), pairs.end());
  // A pair that is both close and forced arrives twice and would be drawn twice. The sort brings
  // such duplicates together and also puts each atom's bonds in ascending order of place.
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
  for (const auto& [p, q] : pairs) {
    const int64_t i = order[p], j = order[q];
    const int64_t a = molecule_atom(g, i), b = molecule_atom(g, j);
    // The forced tables are read only when both inset atoms name a molecule atom; other pairs are
    // judged by distance alone.
    const bool named = a > 0 && b > 0;
    const bool single = named && forced_single(w, a, b);
    const bool dbl = named && forced_double(w, a, b);
    const bool nobond = named && forced_nobond(w, a, b);
    const double dx = g.mgx[i] - g.mgx[j], dy = g.mgy[i] - g.mgy[j], dz = g.mgz[i] - g.mgz[j];
    const BondLines lines = bond_lines(dx * dx + dy * dy + dz * dz, g.mgatom[i], g.mgatom[j],
                                       single, dbl, nobond, kResidueCutoffs);
    const bool hydrogen = hydrogen_like(g.mgatom[i]) || hydrogen_like(g.mgatom[j]);
    const ResidueStrokes strokes = residue_strokes(lines, single || dbl, hydrogen, small_atoms);
    // Pairs without strokes, such as those with a forced no-bond, are left out, so each stored
    // bond has something to draw.
    if (strokes.count > 0) bonds[static_cast<size_t>(p)].push_back({q, strokes});
  }
  return bonds;
}

// The discs shrink as k grows and are meant to be painted in array order, the smaller over the
// larger. For face 16 the sides run from 18 down to 8.
std::array<ResidueFaceDisc, 11> residue_face(base::Color c, int64_t x, int64_t y, int64_t face) {
  std::array<ResidueFaceDisc, 11> discs;
  const int64_t h = face / 2;
  for (int64_t k = 1; k <= 11; ++k)
    discs[static_cast<size_t>(k - 1)] = {creation_ring_box(x - h, y - h, face, k),
                                         ring_color(c, 4.0, k, 0)};
  return discs;
}

ResidueAtom residue_atom(const core::Globals& g, int64_t k, const ResidueSizes& sizes,
                         bool number_heavies) {
  ResidueAtom a;
  a.drawn = finite_point(g, k);
  const int64_t atom = molecule_atom(g, k);
  const bool selected = atom > 0 && atom <= g.selected.ubound() && g.selected[atom];
  const ElementLook look = element_look(g, g.mgatom[k], selected);
  a.color = look.color;
  a.hydrogen = look.hydrogen;
  a.disc = a.hydrogen ? sizes.hydrogen : sizes.heavy;
  // The face is smaller than the back disc on a heavy atom: 30 gives 21 and 15 gives 10.
  a.face = a.hydrogen ? sizes.hydrogen : base::itrunc(static_cast<double>(sizes.heavy) / 1.4);
  if (!number_heavies) return a;
  const bool small_number = k < 100;
  a.label.set_black = true;
  a.label.size = small_number ? 10.0F : 9.0F;
  // Returning here leaves a hydrogen-like atom without text, though the label's colour and size
  // are already set.
  if (a.hydrogen) return a;
  // Three-digit numbers are wider, so they start further left: with a heavy disc of 30 the offset
  // is (-7, 6) below 100 and (-10, 5) from 100 on.
  const int64_t dx =
      small_number ? base::itrunc(static_cast<double>(sizes.heavy) * 0.25) : sizes.heavy / 3;
  const int64_t dy = small_number ? sizes.heavy / 5 : sizes.heavy / 6;
  a.label.text = AtomText{g.mglabel[k], false, -dx, dy};
  return a;
}

}  // namespace vextal::render
