#include "render/drawmolfancy_compare_plan.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "base/text.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "render/atom_style.h"
#include "render/captions.h"
#include "render/number_format.h"

namespace vextal::render {

namespace {

using base::rgb;

// The symbol is the one upper-case letter, in either case.
bool is(std::string_view symbol, char upper) {
  return symbol.size() == 1 && (symbol[0] == upper || symbol[0] == upper - 'A' + 'a');
}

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

base::Array<bool> compare_highlights(const core::Globals& g, const core::MainWindowState& w,
                                     double n1, double n2, bool join_kept) {
  const int64_t n = std::max<int64_t>(g.natoms, 0);
  base::Array<bool> out(n);
  if (join_kept)
    for (int64_t k = 1; k <= std::min(n, w.Qatom.ubound()); ++k) out[k] = w.Qatom[k];
  if (w.Qn1n2_gray_line) {
    // Fields far outside any atom number are clamped before they become integers.
    const int64_t a = base::itrunc(std::clamp(n1, -1.0, static_cast<double>(n) + 1));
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

}  // namespace

ComparePairs::ComparePairs(const core::Globals& g, const base::Array<int64_t>& order,
                           double rij2test)
    : m_g(g),
      m_order(order),
      m_rij2test(rij2test),
      m_grid(rij2test > 0 ? places_of(g, order) : std::vector<core::GridPoint>{},
             rij2test > 0 ? std::sqrt(rij2test) : 1) {}

const std::vector<CompareLine>& ComparePairs::lines(int64_t place) {
  m_lines.clear();
  m_later.clear();
  if (place < 1 || place > std::min(m_g.natoms, m_order.ubound())) return m_lines;
  const int64_t a = m_order[place];
  const int sa = structure_of(m_g, a);
  const double ax = m_g.x[a], ay = m_g.y[a], az = m_g.z[a];
  m_grid.around(ax, ay, az, [&](const core::CellGrid::Site& s) {
    const auto places = m_grid.members(s);
    if (places.back() <= place || s.kind / 4 + 1 != sa) return;
    const double dx = ax - s.x, dy = ay - s.y, dz = az - s.z;
    if (!(dx * dx + dy * dy + dz * dz < m_rij2test)) return;
    // Every partner of the site gets the same lines; the last one drawn is the one that shows.
    m_later.push_back(places.back());
  });
  std::sort(m_later.begin(), m_later.end());
  const StructureColors colors = structure_colors(sa);
  for (int64_t p : m_later) {
    const int64_t b = m_order[p];
    const double dx = ax - m_g.x[b], dy = ay - m_g.y[b], dz = az - m_g.z[b];
    compare_bond(dx * dx + dy * dy + dz * dz, m_g.atom[a], m_g.atom[b], m_g.igx[a], m_g.igy[a],
                 m_g.igx[b], m_g.igy[b], colors, false, m_lines);
  }
  return m_lines;
}

double disc_base(bool small_atoms) { return small_atoms ? 60.0 : 120.0; }

std::vector<DiscCircle> compare_disc(const core::Globals& g, int64_t a, int64_t x, int64_t y,
                                     bool small_atoms) {
  const int64_t z = core::Globals::atomic_number(g.atom[a]);
  base::Color c = atom_look(g, a, AtomSizes{}, false, false).color;
  int64_t side = base::itrunc(disc_base(small_atoms) / 1.4);
  if (z == 1) side = small_atoms ? 32 : 64;
  const int64_t half = base::itrunc(static_cast<double>(side) * 0.5);
  std::vector<DiscCircle> out;
  for (int64_t i = -8; i <= 32; i += 2) {
    c = rgb(std::min(c.red() + 2, 255), std::min(c.green() + 2, 255), std::min(c.blue() + 2, 255));
    out.push_back({x - half + i / 2, y - half + i / 2, side - i, c});
  }
  return out;
}

CompareNumber compare_number(const core::Globals& g, int64_t a, bool small_atoms) {
  return frame_number(kHq, a, hydrogen_like(g.atom[a]), disc_base(small_atoms), 0, false);
}

std::optional<CompareCaptions> compare_captions(const core::Globals& g, core::MainWindowState& w) {
  auto text = [&w](int64_t i) { return i <= w.gtext.ubound() ? w.gtext[i] : std::string(); };
  if (w.Qshowinternals) return CompareCaptions{40, text(1) + text(2) + text(3), text(4) + text(5)};
  if (!w.Qshowvibrations) return std::nullopt;
  const ModeCaptionTop top = vibration_caption_top(g, w);
  w.s1 = top.symmetry;
  w.s2 = top.frequency;
  return CompareCaptions{70, w.s1 + w.s2, vibration_caption_short_bottom(w)};
}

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
