#include "render/atom_style.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "base/numeric.h"
#include "base/text.h"
#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::render {

namespace {

// Counts of inserted depth ranks, for "how many smaller depths were inserted so far".
class RankCounter {
 public:
  explicit RankCounter(size_t n) : m_tree(n + 1, 0) {}
  void add(size_t rank) {
    for (size_t i = rank + 1; i < m_tree.size(); i += i & (~i + 1)) ++m_tree[i];
  }
  int64_t below(size_t rank) const {
    int64_t sum = 0;
    for (size_t i = rank; i > 0; i -= i & (~i + 1)) sum += m_tree[i];
    return sum;
  }

 private:
  std::vector<int64_t> m_tree;
};

}  // namespace

base::Array<bool> drawing_flags(const core::Globals& g, const core::MainWindowState& w) {
  base::Array<bool> flags;
  flags.redim(std::max<int64_t>(g.natoms, 1));
  for (int64_t i = 1; i <= g.natoms; ++i) {
    const bool hidden = i <= w.Qhide.ubound() && w.Qhide[i];
    // A position that is not finite has no place on the picture.
    const bool placed = std::isfinite(g.x[i]) && std::isfinite(g.y[i]) && std::isfinite(g.z[i]);
    const std::string_view symbol = g.atom[i];
    const bool dummy = symbol.size() == 1 && (symbol[0] == 'X' || symbol[0] == 'x');
    flags[i] = placed && !hidden && !dummy;
  }
  return flags;
}

namespace {

// The depth of each atom as the order takes it: NaN as 0.
std::vector<double> depth_keys(const base::Array<double>& z, size_t n) {
  std::vector<double> key(n + 1, 0.0);
  for (size_t i = 1; i <= n; ++i) {
    const double v = z[static_cast<int64_t>(i)];
    key[i] = std::isnan(v) ? 0.0 : v;
  }
  return key;
}

// The atoms of an order that held 1..n once sorted again by depth (an insertion pass, little
// work after a small turn); empty when it did not, or when the atoms moved too far for the pass
// to pay.
std::vector<std::pair<double, size_t>> resorted(const std::vector<double>& key,
                                                const base::Array<int64_t>& last, size_t n) {
  std::vector<std::pair<double, size_t>> a;
  if (last.ubound() < static_cast<int64_t>(n)) return a;
  std::vector<uint8_t> seen(n + 1, 0);
  a.reserve(n);
  for (size_t p = 1; p <= n; ++p) {
    const int64_t atom = last[static_cast<int64_t>(p)];
    if (atom < 1 || atom > static_cast<int64_t>(n) || seen[static_cast<size_t>(atom)]) return {};
    seen[static_cast<size_t>(atom)] = 1;
    a.emplace_back(key[static_cast<size_t>(atom)], static_cast<size_t>(atom));
  }
  size_t moves = 0;
  const size_t budget = 2 * n;
  for (size_t i = 1; i < n; ++i) {
    const std::pair<double, size_t> v = a[i];
    size_t j = i;
    for (; j > 0 && v.first < a[j - 1].first; --j) a[j] = a[j - 1];
    a[j] = v;
    moves += i - j;
    if (moves > budget) return {};
  }
  return a;
}

}  // namespace

// The exchange sort, for i and j over 1..n, first sweeps the left-to-right records of the list
// through place 1 (leaving the greatest depth there). Every later i then inserts the atom at
// place i into the sorted places 1..i-1: each run of equal depths greater than the new one
// passes its first atom on to its end, and a new atom joins the end of its own run. The runs are
// kept as queues whose turns are counted lazily, so ties end exactly where the exchanges put
// them.
base::Array<int64_t> drawing_order(const base::Array<double>& z, int64_t natoms,
                                   const base::Array<int64_t>& last) {
  base::Array<int64_t> order;
  order.redim(std::max<int64_t>(natoms, 1));
  if (natoms < 1) return order;
  const auto n = static_cast<size_t>(natoms);
  const std::vector<double> key = depth_keys(z, n);
  std::vector<size_t> a(n + 1);
  for (size_t i = 1; i <= n; ++i) a[i] = i;
  for (size_t j = 2; j <= n; ++j)
    if (key[a[j]] > key[a[1]]) std::swap(a[1], a[j]);

  // Each atom's rank among the distinct depths.
  std::vector<std::pair<double, size_t>> by_depth = resorted(key, last, n);
  if (by_depth.empty()) {
    by_depth.resize(n);
    for (size_t i = 1; i <= n; ++i) by_depth[i - 1] = {key[i], i};
    std::sort(by_depth.begin(), by_depth.end(),
              [](const auto& l, const auto& r) { return l.first < r.first; });
  }
  std::vector<size_t> rank(n + 1, 0);
  size_t ranks = 0;
  for (size_t k = 0; k < n; ++k) {
    if (k > 0 && by_depth[k - 1].first < by_depth[k].first) ++ranks;
    rank[by_depth[k].second] = ranks;
  }
  ++ranks;
  // No two atoms at one depth: the exchanges leave the atoms by ascending depth.
  if (ranks == n) {
    for (size_t k = 0; k < n; ++k)
      order[static_cast<int64_t>(k) + 1] = static_cast<int64_t>(by_depth[k].second);
    return order;
  }

  // Each run is a ring in one buffer, as long as its final count.
  std::vector<size_t> start(ranks + 1, 0), head(ranks, 0), size(ranks, 0), ring(n);
  for (size_t i = 1; i <= n; ++i) ++start[rank[i] + 1];
  for (size_t r = 0; r < ranks; ++r) start[r + 1] += start[r];
  auto slot = [&](size_t r, size_t i) -> size_t& {
    const size_t cap = start[r + 1] - start[r];
    return ring[start[r] + (head[r] + i) % cap];
  };
  auto push = [&](size_t r, size_t atom) { slot(r, size[r]++) = atom; };
  std::vector<int64_t> turns_seen(ranks, 0);
  RankCounter inserted(ranks);
  auto catch_up = [&](size_t r) {
    const int64_t below = inserted.below(r);
    if (size[r] > 0) {
      const size_t cap = start[r + 1] - start[r];
      size_t turns = static_cast<size_t>(below - turns_seen[r]) % size[r];
      if (size[r] == cap) {
        head[r] = (head[r] + turns) % cap;
      } else {
        // The first atom passed on to the end, turn by turn (the slot after the end is free).
        for (; turns > 0; --turns) {
          slot(r, size[r]) = slot(r, 0);
          head[r] = (head[r] + 1) % cap;
        }
      }
    }
    turns_seen[r] = below;
  };
  push(rank[a[1]], a[1]);
  for (size_t i = 2; i <= n; ++i) {
    const size_t r = rank[a[i]];
    catch_up(r);
    push(r, a[i]);
    inserted.add(r);
  }
  int64_t place = 0;
  for (size_t r = 0; r < ranks; ++r) {
    catch_up(r);
    for (size_t i = 0; i < size[r]; ++i) order[++place] = static_cast<int64_t>(slot(r, i));
  }
  return order;
}

base::Array<int64_t> drawing_order(const base::Array<double>& z, int64_t natoms) {
  return drawing_order(z, natoms, {});
}

AtomSizes atom_sizes(int64_t atomsize, bool foggy, double foglevel, double scale_multiplier,
                     bool small_atoms) {
  AtomSizes s;
  const double f = std::pow(50.0 / static_cast<double>(std::max<int64_t>(atomsize, 1)), 1.2);
  s.shade_step = base::itrunc(foggy ? 4.0 * (foglevel + 1.0) * f : 8.0 * f);
  s.ball_factor = std::pow(static_cast<double>(atomsize) / 50.0, 2.0);
  const double t = small_atoms ? 15.0 : 30.0;
  s.heavy_disc = std::max<int64_t>(0, base::itrunc(scale_multiplier * t * s.ball_factor));
  s.hydrogen_disc = base::itrunc(0.7 * static_cast<double>(s.heavy_disc));
  s.label_scale = scale_multiplier * s.ball_factor + 0.5;
  return s;
}

namespace {

// The elements with colours of their own; every other one takes w_color and w_selected.
struct OwnColours {
  int64_t z;
  base::Color core::Globals::*plain;
  base::Color core::Globals::*selected;
};
constexpr OwnColours kOwnColours[] = {
    {1, &core::Globals::H_color, &core::Globals::H_selected},
    {6, &core::Globals::carbon_color, &core::Globals::carbon_selected},
    {7, &core::Globals::nitrogen_color, &core::Globals::nitrogen_selected},
    {8, &core::Globals::oxygen_color, &core::Globals::oxygen_selected},
    {9, &core::Globals::fluorine_color, &core::Globals::fluorine_selected},
    {16, &core::Globals::sulfur_color, &core::Globals::sulfur_selected},
};
constexpr OwnColours kOthers{0, &core::Globals::w_color, &core::Globals::w_selected};

const OwnColours& own_colours(int64_t z) {
  for (const OwnColours& c : kOwnColours)
    if (c.z == z) return c;
  return kOthers;
}

}  // namespace

base::Color standard_element_color(const core::Globals& g, int64_t z) {
  return g.*own_colours(z).plain;
}

base::Color selected_element_color(const core::Globals& g, int64_t z) {
  return g.*own_colours(z).selected;
}

base::Color element_color(const core::Globals& g, int64_t z) {
  if (z >= 1 && z <= g.elemnt_color_chosen.ubound() && z <= g.elemnt_color.ubound() &&
      g.elemnt_color_chosen[z])
    return g.elemnt_color[z];
  return standard_element_color(g, z);
}

base::Color element_color(const core::Globals& g, std::string_view symbol) {
  return element_color(g, core::Globals::atomic_number(symbol));
}

ElementLook element_look(const core::Globals& g, std::string_view symbol, bool selected) {
  const int64_t z = core::Globals::atomic_number(symbol);
  return {selected ? selected_element_color(g, z) : element_color(g, z), z == 1};
}

AtomLook atom_look(const core::Globals& g, int64_t i, const AtomSizes& sizes, bool halogens,
                   bool pi_colors) {
  int64_t z = core::Globals::atomic_number(g.atom[i]);
  const bool hydrogen = z == 1;
  if (halogens && (z == 17 || z == 35 || z == 53)) z = 9;  // drawn as fluorine
  const bool selected = i <= g.selected.ubound() && g.selected[i];
  const bool pi = pi_colors && !selected && i <= g.verivu_pi_atoms.ubound() && g.verivu_pi_atoms[i];
  AtomLook look{element_color(g, z), hydrogen ? sizes.hydrogen_disc : sizes.heavy_disc};
  if (selected) {
    look.color = selected_element_color(g, z);
  } else if (pi) {
    look.color = z == 6   ? g.pi_carbon_color
                 : z == 7 ? g.pi_nitrogen_color
                 : z == 8 ? g.pi_oxygen_color
                          : g.pi_other_color;
  }
  return look;
}

std::vector<Ring> rings(int64_t d, int64_t first, int64_t last, int64_t step, bool half_steps) {
  d = std::max<int64_t>(d, 0);
  const int64_t h = d / 2;
  std::vector<Ring> out;
  if (step <= 0 || last < first) return out;
  out.reserve(static_cast<size_t>((last - first) / step + 1));
  for (int64_t k = first; k <= last; k += step) {
    if (half_steps) {
      const int64_t in = k >= 0 ? k / 2 : -((1 - k) / 2);  // floor(k / 2)
      out.push_back({k, -h + in, d - k});
    } else {
      out.push_back({k, -h + k, d - 2 * k});
    }
  }
  return out;
}

base::Color ring_color(base::Color c, double shade_step, int64_t k, int64_t hilighter) {
  const double lift = static_cast<double>(k) * shade_step;
  const double h = static_cast<double>(hilighter);
  return base::rgb(h + c.red() + lift, h + c.green() + lift, h + c.blue() + lift);
}

}  // namespace vextal::render
