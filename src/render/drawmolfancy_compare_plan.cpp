/*
 * Works out what a comparison frame shows, as flags, coloured lines, circles and caption texts,
 * without drawing anything. The bond lines take two stages: ComparePairs finds close pairs of one
 * structure through a cell grid when it is built, and lines() later measures each stored pair
 * again and lets compare_bond decide whether and how it is drawn. Places in the drawing order, not
 * atom numbers, index the stored partners. Both stages read the same globals and order, which must
 * stay alive and unchanged in between.
 */
#include "render/drawmolfancy_compare_plan.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

#include "base/numeric.h"
#include "base/text.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "render/atom_style.h"
#include "render/captions.h"
#include "render/later_partners.h"
#include "render/number_format.h"

namespace vextal::render {

namespace {

using base::rgb;

// The symbol is the one upper-case letter, in either case.
bool is(std::string_view symbol, char upper) {
  return symbol.size() == 1 && (symbol[0] == upper || symbol[0] == upper - 'A' + 'a');
}

// The values must stay below 4: places_of adds 4 for the second structure, and the pair search
// divides by 4 to get the structure back.
enum Kind : uint8_t { kOther = 0, kOxygen = 1, kNitrogen = 2, kHydrogen = 3 };

Kind kind_of(std::string_view s) {
  if (is(s, 'O')) return kOxygen;
  if (is(s, 'N')) return kNitrogen;
  if (hydrogen_like(s)) return kHydrogen;
  return kOther;
}

base::Color color_of(Kind k, const StructureColors& c) {
  switch (k) {
    case kOxygen:
      return c.oxygen;
    case kNitrogen:
      return c.nitrogen;
    case kHydrogen:
      return c.hydrogen;
    case kOther:
      break;
  }
  return c.plain;
}

// A flag array shorter than the molecule counts as unmarked past its end, and values other than 1
// do not mark.
bool marked(const base::Array<int64_t>& flags, int64_t k) {
  return k <= flags.ubound() && flags[k] == 1;
}

}  // namespace

int structure_of(const core::Globals& g, int64_t atom) {
  return atom > g.natoms_first_structure ? 2 : 1;
}

StructureColors structure_colors(int structure) {
  if (structure == 2)
    return {rgb(150, 100, 100), rgb(100, 100, 150), rgb(100, 150, 100), rgb(100, 100, 100)};
  return {rgb(150, 0, 0), rgb(0, 0, 150), rgb(0, 150, 0), rgb(40, 40, 40)};
}

// The two gray-line modes exclude each other, the n1..n2 range winning when both are set. Flags
// from Qatom are merged in first, and nothing later clears them.
base::Array<bool> compare_highlights(const core::Globals& g, const core::MainWindowState& w,
                                     double n1, double n2, bool join_kept) {
  const int64_t n = std::max<int64_t>(g.natoms, 0);
  base::Array<bool> out(n);
  if (join_kept)
    for (int64_t k = 1; k <= std::min(n, w.Qatom.ubound()); ++k) out[k] = w.Qatom[k];
  if (w.Qn1n2_gray_line) {
    // Fields far outside any atom number are clamped before they become integers.
    const int64_t a = base::itrunc(std::clamp(n1, -1.0, static_cast<double>(n) + 1));
    // With 10 atoms, fields of 3.7 and 1e30 become 3 and 11, and the loop then marks atoms 3 to
    // 10. A first number above the second marks none.
    const int64_t b = base::itrunc(std::clamp(n2, -1.0, static_cast<double>(n) + 1));
    for (int64_t k = std::max<int64_t>(a, 1); k <= std::min(b, n); ++k) out[k] = true;
  } else if (w.Qoptd_gray_line) {
    for (int64_t k = 1; k <= n; ++k)
      if (marked(g.oppx, k) || marked(g.oppy, k) || marked(g.oppz, k) || marked(g.oppa432, k) ||
          marked(g.oppr43, k) || marked(g.oppt4321, k))
        out[k] = true;
  }
  return out;
}

// The distance limit depends on the pair: a carbon and a hydrogen 1.3 apart get a line (below
// 1.4), a nitrogen and a hydrogen at the same distance do not (limit 1.2). The limits themselves
// are excluded, and a distance that is not a number fails both tests and adds nothing.
void compare_bond(double d2, std::string_view a, std::string_view b, int64_t xa, int64_t ya,
                  int64_t xb, int64_t yb, const StructureColors& c, bool selected,
                  std::vector<CompareLine>& out) {
  const double d = std::sqrt(d2);
  const Kind ka = kind_of(a), kb = kind_of(b);
  const bool polar = ka == kOxygen || ka == kNitrogen || kb == kOxygen || kb == kNitrogen;
  const bool hydrogen = ka == kHydrogen || kb == kHydrogen;
  if (!polar) {
    if (hydrogen ? d < 1.4 : d < 1.9) out.push_back({xa, ya, xb, yb, selected ? c.selected : c.plain});
    return;
  }
  if (!(d < (hydrogen ? 1.2 : 1.75))) return;
  const int64_t xm = base::itrunc(static_cast<double>(xa + xb) * 0.5);
  const int64_t ym = base::itrunc(static_cast<double>(ya + yb) * 0.5);
  // The order matters: the full-length line in a's colour goes first, and the second line then
  // covers its half towards b. Between x 100 and 205 the midpoint is 152.
  out.push_back({xa, ya, xb, yb, color_of(ka, c)});
  out.push_back({xm, ym, xb, yb, color_of(kb, c)});
}

std::vector<CompareLine> compare_bond(double d2, std::string_view a, std::string_view b, int64_t xa,
                                      int64_t ya, int64_t xb, int64_t yb,
                                      const StructureColors& c, bool selected) {
  std::vector<CompareLine> out;
  compare_bond(d2, a, b, xa, ya, xb, yb, c, selected, out);
  return out;
}

namespace {

// Lists the atoms as grid points in drawing order. The kind packs element and structure into one
// number: a nitrogen is 2 in structure 1 and 6 in structure 2, so atoms of different structures
// never share a kind.
std::vector<core::GridPoint> places_of(const core::Globals& g, const base::Array<int64_t>& order) {
  std::vector<core::GridPoint> out;
  const int64_t n = std::min(g.natoms, order.ubound());
  out.reserve(static_cast<size_t>(std::max<int64_t>(n, 0)));
  for (int64_t p = 1; p <= n; ++p) {
    const int64_t i = order[p];
    // Atoms of one spot share a site only when they are of one structure and draw alike.
    const auto kind = static_cast<uint8_t>(kind_of(g.atom[i]) + 4 * (structure_of(g, i) - 1));
    out.push_back({p, g.x[i], g.y[i], g.z[i], kind});
  }
  return out;
}

// No line is drawn between atoms 1.9 Angstrom apart or further (compare_bond), so pairs are
// looked for no further than that, with a margin for rounding: smaller cells, fewer pairs to
// measure, the same lines.
double pair_reach(double rij2test) { return std::min(rij2test, 1.9 * 1.9 * (1 + 1e-9)); }

}  // namespace

// The grid's cell size uses m_rij2test, which is declared before m_grid and so is already set. A
// threshold of 0 or below gives an empty grid with cell size 1, which keeps the square root away
// from such values.
ComparePairs::ComparePairs(const core::Globals& g, const base::Array<int64_t>& order,
                           double rij2test)
    : m_g(g),
      m_order(order),
      m_rij2test(pair_reach(rij2test)),
      m_grid(rij2test > 0 ? places_of(g, order) : std::vector<core::GridPoint>{},
             rij2test > 0 ? std::sqrt(m_rij2test) : 1) {
  const int64_t places = std::max<int64_t>(std::min(g.natoms, order.ubound()), 0);
  const std::span<const core::CellGrid::Site> sites = m_grid.sites();
  const core::CellGrid::Site* const first = sites.data();
  // The sites of one structure within the threshold of each other, each pair measured once;
  // every site is its own partner too (its other members are later places at that spot).
  std::vector<std::pair<int32_t, int32_t>> pairs;
  m_grid.neighbour_pairs([&](const core::CellGrid::Site& s, const core::CellGrid::Site& t) {
    if (s.kind / 4 != t.kind / 4) return;
    const double dx = s.x - t.x, dy = s.y - t.y, dz = s.z - t.z;
    if (dx * dx + dy * dy + dz * dz < m_rij2test)
      pairs.emplace_back(static_cast<int32_t>(&s - first), static_cast<int32_t>(&t - first));
  });
  // Site k's partners are near[near_start[k] .. near_start[k + 1]).
  std::vector<int32_t> near_start, near;
  lay_out_site_partners(sites.size(), pairs, near_start, near);
  // Every partner of a site gets the same lines; the last one drawn is the one that shows.
  auto last_of = [&](const core::CellGrid::Site& s) {
    return s.count == 1 ? s.lowest : m_grid.members(s).back();
  };
  auto each_partner = [&](auto&& take) {
    // The earlier place owns the line. If one site holds places 1 and 5 and a neighbouring site
    // holds place 3, place 1 gets partner 3 and place 3 gets partner 5, while place 5 gets nothing
    // back from place 3.
    for (size_t k = 0; k < sites.size(); ++k)
      for (const int64_t place : m_grid.members(sites[k]))
        for (int32_t n = near_start[k]; n < near_start[k + 1]; ++n)
          if (const int64_t last =
                  last_of(sites[static_cast<size_t>(near[static_cast<size_t>(n)])]);
              last > place)
            take(place, last);
  };
  // lines() reads the start entry after its own place, so 10 places need entries 0 to 11, hence
  // the 2 extra.
  lay_out_later_partners(static_cast<size_t>(places) + 2, each_partner, m_later_start, m_partners);
}

// The returned buffer is refilled on each call. Picture positions are read here rather than in the
// constructor, so the atoms must be projected before the first call. A place outside the order
// gives an empty list.
const std::vector<CompareLine>& ComparePairs::lines(int64_t place) {
  m_lines.clear();
  if (place < 1 || place > std::min(m_g.natoms, m_order.ubound())) return m_lines;
  const int64_t a = m_order[place];
  const StructureColors colors = structure_colors(structure_of(m_g, a));
  const double ax = m_g.x[a], ay = m_g.y[a], az = m_g.z[a];
  const auto k = static_cast<size_t>(place);
  for (int64_t n = m_later_start[k]; n < m_later_start[k + 1]; ++n) {
    const int64_t b = m_order[m_partners[static_cast<size_t>(n)]];
    const double dx = ax - m_g.x[b], dy = ay - m_g.y[b], dz = az - m_g.z[b];
    compare_bond(dx * dx + dy * dy + dz * dz, m_g.atom[a], m_g.atom[b], m_g.igx[a], m_g.igy[a],
                 m_g.igx[b], m_g.igy[b], colors, false, m_lines);
  }
  return m_lines;
}

double disc_base(bool small_atoms) { return small_atoms ? 60.0 : 120.0; }

// Each circle is 2 smaller than the one before and moves in by 1, so all share one centre. A heavy
// atom at normal size has side itrunc(120 / 1.4) = 85, and its circles run from 93 down to 53. The
// colour builds up from circle to circle: a channel of 40 is 42 on the outermost and 82 on the
// innermost.
void compare_disc(const core::Globals& g, int64_t a, int64_t x, int64_t y, bool small_atoms,
                  std::vector<DiscCircle>& out) {
  out.clear();
  const int64_t z = core::Globals::atomic_number(g.atom[a]);
  base::Color c = atom_look(g, a, AtomSizes{}, false, false).color;
  int64_t side = base::itrunc(disc_base(small_atoms) / 1.4);
  if (z == 1) side = small_atoms ? 32 : 64;
  const int64_t half = base::itrunc(static_cast<double>(side) * 0.5);
  for (int64_t i = -8; i <= 32; i += 2) {
    c = rgb(std::min(c.red() + 2, 255), std::min(c.green() + 2, 255), std::min(c.blue() + 2, 255));
    out.push_back({x - half + i / 2, y - half + i / 2, side - i, c});
  }
}

std::vector<DiscCircle> compare_disc(const core::Globals& g, int64_t a, int64_t x, int64_t y,
                                     bool small_atoms) {
  std::vector<DiscCircle> out;
  compare_disc(g, a, x, y, small_atoms, out);
  return out;
}

CompareNumber compare_number(const core::Globals& g, int64_t a, bool small_atoms) {
  return frame_number(kHq, a, hydrogen_like(g.atom[a]), disc_base(small_atoms), 0, false);
}

// The internals texts win when both displays are on, and s1 and s2 are then left as they were.
std::optional<CompareCaptions> compare_captions(const core::Globals& g, core::MainWindowState& w) {
  auto text = [&w](int64_t i) { return i <= w.gtext.ubound() ? w.gtext[i] : std::string(); };
  if (w.Qshowinternals) return CompareCaptions{40, text(1) + text(2) + text(3), text(4) + text(5)};
  if (!w.Qshowvibrations) return std::nullopt;
  const ModeCaptionTop top = vibration_caption_top(g, w);
  w.s1 = top.symmetry;
  w.s2 = top.frequency;
  return CompareCaptions{70, w.s1 + w.s2, vibration_caption_short_bottom(w)};
}

// Calls compare_captions, so making the plan can also change s1 and s2 in w. For a picture 2400
// high the lower line sits at 2320.
CaptionPlan compare_caption_plan(const core::Globals& g, core::MainWindowState& w,
                                 int64_t height) {
  CaptionPlan plan;
  const std::optional<CompareCaptions> c = compare_captions(g, w);
  if (!c) return plan;
  plan.size = static_cast<float>(c->size);
  plan.color = rgb(60, 0, 0);
  plan.top = c->top;
  plan.bottom = c->bottom;
  plan.top_x = plan.bottom_x = 20;
  plan.top_y = 80;
  plan.bottom_y = height - 80;
  return plan;
}

}  // namespace vextal::render
