/*
 * Chooses the lines a pair of atoms gets and finds, for a place in the drawing order, the later
 * places to pair it with. ClosePairs groups the drawn atoms into sites through a cell grid, keeps
 * site pairs within the threshold plus a margin as candidates, narrows them in link and spreads
 * them over places in gather_later. For a later frame, follow renumbers the places and runs link
 * again without a new grid search. ListedPairs takes its pairs from the rows of atreps instead.
 * Both classes are indexed by drawing place, not atom number, so a changed order makes their
 * answers stale.
 */
#include "render/bonds.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <tuple>
#include <utility>

#include "base/numeric.h"
#include "core/bit_matrix.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "render/atom_style.h"
#include "render/later_partners.h"
#include "render/rigid_motion.h"

namespace vextal::render {

namespace {

bool flag_of(const core::BitMatrix& m, int64_t a, int64_t b) { return m.test(a, b); }

}  // namespace

// With a base of 1.3 and a multiplier of 1.5 the product is 3.9, which gives a pen of 3.
BondPens bond_pens(double single_bond_base, double double_bond_base, double scale_multiplier) {
  return {base::itrunc(single_bond_base * 2.0 * scale_multiplier),
          base::itrunc(double_bond_base * 2.0 * scale_multiplier)};
}

// The order of the tests is the precedence. With the default cut-offs and nothing forced, d2 =
// 1.96 is a distance of 1.4: two heavy atoms get Thin, as 1.4 is not below 1.399, and a pair with
// a hydrogen gets None, as 1.4 is not below 1.3.
BondLines bond_lines(double d2, std::string_view a, std::string_view b, bool forced_single,
                     bool forced_double, bool forced_nobond, const BondCutoffs& cut) {
  if (forced_single) return BondLines::Thin;
  if (forced_double) return BondLines::Thick;
  if (forced_nobond) return BondLines::None;
  return distance_bond_lines(d2, hydrogen_like(a) || hydrogen_like(b), cut);
}

double distance2(const core::Globals& g, int64_t a, int64_t b) {
  return squared_distance(g.x[a] - g.x[b], g.y[a] - g.y[b], g.z[a] - g.z[b]);
}

bool forced_single(const core::MainWindowState& w, int64_t a, int64_t b) {
  return flag_of(w.forced_singles, a, b);
}
bool forced_double(const core::MainWindowState& w, int64_t a, int64_t b) {
  return flag_of(w.forced_doubles, a, b);
}
bool forced_nobond(const core::MainWindowState& w, int64_t a, int64_t b) {
  return flag_of(w.forced_nobond, a, b);
}

namespace {

// The drawn atoms with finite coordinates, by place; their kind by the key (kind 1 for
// hydrogen-like atoms, or a number per symbol). Clears merge when the symbols outnumber the kinds.
std::vector<core::GridPoint> drawn_places(const core::Globals& g, const base::Array<int64_t>& order,
                                          const base::Array<bool>& flags, bool& merge,
                                          CoincidentKey key, std::vector<int64_t>& atom_at) {
  const int64_t n = g.natoms;
  atom_at.assign(static_cast<size_t>(std::max<int64_t>(n, 0) + 1), 0);
  std::vector<core::GridPoint> out;
  std::vector<std::string_view> symbols;
  size_t last = 0;
  for (int64_t p = 1; p <= n; ++p) {
    const int64_t i = order[p];
    if (!flags[i] || !std::isfinite(g.x[i]) || !std::isfinite(g.y[i]) || !std::isfinite(g.z[i]))
      continue;
    // Places that are passed over keep 0 here, so place and atom numbers stay aligned.
    atom_at[static_cast<size_t>(p)] = i;
    uint8_t kind = 0;
    if (merge && key == CoincidentKey::HydrogenLike) {
      kind = hydrogen_like(g.atom[i]) ? 1 : 0;
    } else if (merge && key == CoincidentKey::Symbol) {
      const std::string_view sym = g.atom[i];
      // The last match is tried first: most atoms of a protein are of a few elements.
      if (last >= symbols.size() || symbols[last] != sym) {
        auto at = std::find(symbols.begin(), symbols.end(), sym);
        if (at == symbols.end()) {
          // Kinds 0..255 fit the byte. A 257th symbol would have to share kind 255 with another,
          // so merging is turned off; merge refers to the caller's m_alike, and gather_later then
          // lists every partner.
          if (symbols.size() > 255) merge = false;
          symbols.push_back(sym);
          at = symbols.end() - 1;
        }
        last = static_cast<size_t>(at - symbols.begin());
      }
      kind = static_cast<uint8_t>(std::min<size_t>(last, 255));
    }
    // The grid is given the place, not the atom, as the point's number; the constructor turns it
    // back through atom_at.
    out.push_back({p, g.x[i], g.y[i], g.z[i], kind});
  }
  return out;
}

}  // namespace

// A single forced bond anywhere turns merging off for all sites, since coincident partners could
// then need different lines.
bool no_forced_bonds(const core::MainWindowState& w) {
  return w.forced_singles.count() + w.forced_doubles.count() + w.forced_nobond.count() == 0;
}

ClosePairs::ClosePairs(const core::Globals& g, const core::MainWindowState& w,
                       const base::Array<int64_t>& order, const base::Array<bool>& flags,
                       double rij2test, CoincidentKey key, double margin)
    : m_rij2test(rij2test),
      m_margin(margin > 0 ? margin : 0),
      m_alike(key != CoincidentKey::None && no_forced_bonds(w)) {
  const size_t places = static_cast<size_t>(std::max<int64_t>(g.natoms, 0) + 1);
  m_atom.assign(places, 0);
  m_site_start.assign(1, 0);
  if (g.natoms >= 2 && rij2test > 0) {
    // Cells as wide as the cut-off (and the margin), so a partner lies in the same or a
    // neighbouring cell. A huge threshold gives one cell, which is the plain all-pairs test.
    const double reach = std::sqrt(rij2test) + m_margin;
    // With rij2test = 4 and a margin of 0.5, reach is 2.5 and search2 is 6.25, so a pair at 2.3
    // becomes a candidate that link still leaves out. Without a margin rij2test is used as it is,
    // which avoids the rounding of a root squared again.
    const double search2 = m_margin > 0 ? reach * reach : rij2test;
    const core::CellGrid grid(drawn_places(g, order, flags, m_alike, key, m_atom), reach);
    const std::span<const core::CellGrid::Site> sites = grid.sites();
    // Sites are numbered by their offset from this pointer, so neighbour_pairs has to pass
    // references into this same array.
    const core::CellGrid::Site* first = sites.data();
    m_site_kind.reserve(sites.size());
    m_site_start.reserve(sites.size() + 1);
    for (const core::CellGrid::Site& site : sites) {
      for (const int64_t place : grid.members(site)) {
        m_site_places.push_back(place);
        m_site_atoms.push_back(m_atom[static_cast<size_t>(place)]);
      }
      m_site_kind.push_back(site.kind);
      m_site_start.push_back(static_cast<int32_t>(m_site_places.size()));
    }
    // Each pair of sites within reach measured once.
    grid.neighbour_pairs([&](const core::CellGrid::Site& s, const core::CellGrid::Site& t) {
      const double dx = s.x - t.x, dy = s.y - t.y, dz = s.z - t.z;
      if (dx * dx + dy * dy + dz * dz < search2)
        m_candidates.emplace_back(static_cast<int32_t>(&s - first),
                                  static_cast<int32_t>(&t - first));
    });
  }
  // Runs even when no search was made, so that the tables partners reads are laid out for an empty
  // result too.
  link(g);
}

bool ClosePairs::follow(const core::Globals& g, const base::Array<int64_t>& order) {
  if (!(m_margin > 0) || g.natoms < 0 || static_cast<size_t>(g.natoms) + 1 != m_atom.size() ||
      order.ubound() < g.natoms)
    return false;
  const int64_t n = g.natoms;
  m_place_of.assign(static_cast<size_t>(n) + 1, 0);
  for (int64_t p = 1; p <= n; ++p) {
    const int64_t atom = order[p];
    // With n entries, each within 1..n and none repeated, the order is a full permutation. The
    // check comes before any site's places are rewritten.
    if (atom < 1 || atom > n || m_place_of[static_cast<size_t>(atom)] != 0) return false;
    m_place_of[static_cast<size_t>(atom)] = p;
  }
  // The sites must be the ones a search finds now.
  if (!sites_hold(g, m_site_start, m_site_atoms, m_site_kind, m_candidates)) return false;
  const size_t sites = m_site_kind.size();
  // Cleared first, because an atom that is not drawn may now hold a place that a drawn atom held
  // before.
  std::fill(m_atom.begin(), m_atom.end(), 0);
  for (size_t k = 0; k < sites; ++k) {
    const auto from = static_cast<size_t>(m_site_start[k]),
               to = static_cast<size_t>(m_site_start[k + 1]);
    for (size_t m = from; m < to; ++m) {
      const int64_t atom = m_site_atoms[m];
      const int64_t place = m_place_of[static_cast<size_t>(atom)];
      m_site_places[m] = place;
      m_atom[static_cast<size_t>(place)] = atom;
    }
    // The new order can reverse members of a site, and gather_later needs ascending places for its
    // binary search and for the site's last place. Atoms move along with their places so that both
    // arrays keep the same index.
    if (to - from > 1) {
      // Atoms and places side by side, by place.
      std::vector<std::pair<int64_t, int64_t>> both;
      for (size_t m = from; m < to; ++m) both.emplace_back(m_site_places[m], m_site_atoms[m]);
      std::sort(both.begin(), both.end());
      for (size_t m = from; m < to; ++m)
        std::tie(m_site_places[m], m_site_atoms[m]) = both[m - from];
    }
  }
  link(g);
  return true;
}

// The candidate pairs closer than the threshold now, gathered by site.
void ClosePairs::link(const core::Globals& g) {
  const size_t sites = m_site_kind.size();
  std::vector<std::pair<int32_t, int32_t>> pairs;
  pairs.reserve(m_candidates.size());
  for (const auto& [s, t] : m_candidates) {
    // The members of a site share one position, so the first atom stands for them all.
    const int64_t a = m_site_atoms[static_cast<size_t>(m_site_start[static_cast<size_t>(s)])];
    const int64_t b = m_site_atoms[static_cast<size_t>(m_site_start[static_cast<size_t>(t)])];
    const double dx = g.x[a] - g.x[b], dy = g.y[a] - g.y[b], dz = g.z[a] - g.z[b];
    // Tests the bare threshold, not the widened one, on the current coordinates.
    if (dx * dx + dy * dy + dz * dz < m_rij2test) pairs.emplace_back(s, t);
  }
  lay_out_site_partners(sites, pairs, m_near_start, m_near);
  gather_later();
}

// Every place's later partners, found site by site in the grid's order (a cell's sites and
// their neighbours lie together in memory) and kept by place, so the frame reads them in turn.
void ClosePairs::gather_later() {
  const size_t sites = m_site_kind.size();
  auto members = [&](size_t k) {
    return std::span<const int64_t>(m_site_places.data() + m_site_start[k],
                                    static_cast<size_t>(m_site_start[k + 1] - m_site_start[k]));
  };
  // Each site's last place, side by side: the partner most often asked for.
  m_site_last.resize(sites);
  // The last member is the highest place because members ascend; this relies on every site having
  // at least one.
  for (size_t k = 0; k < sites; ++k)
    m_site_last[k] = m_site_places[static_cast<size_t>(m_site_start[k + 1]) - 1];
  auto each_partner = [&](auto&& take) {
    for (size_t k = 0; k < sites; ++k) {
      const int32_t from = m_near_start[k], to = m_near_start[k + 1];
      for (const int64_t place : members(k)) {
        for (int32_t n = from; n < to; ++n) {
          const auto near = static_cast<size_t>(m_near[static_cast<size_t>(n)]);
          const int64_t last = m_site_last[near];
          // No member of that site comes later. In the place's own site this also keeps an atom
          // from pairing with itself.
          if (last <= place) continue;
          // For place 3 and a near site with places 2, 5 and 9, merging hands on only 9; otherwise
          // the search below starts at 5 and hands on 5 and 9.
          if (m_alike) {
            take(place, last);
            continue;
          }
          const auto places = members(near);
          for (auto p = std::upper_bound(places.begin(), places.end(), place); p != places.end();
               ++p)
            take(place, *p);
        }
      }
    }
  };
  // The extra entry is there because partners reads the start after the last place as its end.
  lay_out_later_partners(m_atom.size() + 1, each_partner, m_later_start, m_partners);
}

std::span<const int64_t> ClosePairs::partners(int64_t place) const {
  if (place < 1 || place >= static_cast<int64_t>(m_atom.size())) return {};
  const auto k = static_cast<size_t>(place);
  return {m_partners.data() + m_later_start[k], m_partners.data() + m_later_start[k + 1]};
}

// Copies into one shared buffer, so a second call overwrites the first result; partners avoids the
// copy.
const std::vector<int64_t>& ClosePairs::later(int64_t place) {
  const std::span<const int64_t> p = partners(place);
  m_later.assign(p.begin(), p.end());
  return m_later;
}

ListedPairs::ListedPairs(const core::Globals& g, const base::Array<int64_t>& order) {
  const int64_t n = std::min(g.natoms, order.ubound());
  m_later.assign(static_cast<size_t>(std::max<int64_t>(n, 0)) + 1, {});
  if (n < 1 || g.atreps.ubound(2) < 2) return;
  std::vector<int64_t> place(static_cast<size_t>(n) + 1, 0);
  for (int64_t q = 1; q <= n; ++q) {
    const int64_t atom = order[q];
    // Atoms the order does not name keep place 0, and their rows are skipped below.
    if (atom >= 1 && atom <= n) place[static_cast<size_t>(atom)] = q;
  }
  const int64_t rows = std::min(g.natreps, g.atreps.ubound(1));
  for (int64_t row = 1; row <= rows; ++row) {
    const int64_t a = g.atreps(row, 1), b = g.atreps(row, 2);
    if (a < 1 || b < 1 || a > n || b > n || a == b) continue;
    const int64_t pa = place[static_cast<size_t>(a)], pb = place[static_cast<size_t>(b)];
    if (pa < 1 || pb < 1) continue;
    // Filed under the earlier place only, so each row appears once. If row 4 lists atoms at places
    // 8 and 3, list 3 gets place 8 with row 4.
    m_later[static_cast<size_t>(std::min(pa, pb))].push_back({std::max(pa, pb), row});
  }
  // Rows were added in ascending order, and the stable sort keeps that order among rows naming the
  // same partner.
  for (std::vector<Pair>& v : m_later)
    std::stable_sort(v.begin(), v.end(),
                     [](const Pair& x, const Pair& y) { return x.place < y.place; });
}

const std::vector<ListedPairs::Pair>& ListedPairs::later(int64_t place) const {
  // Returns the empty member rather than a temporary, so the reference stays valid as long as the
  // object.
  if (place < 1 || place >= static_cast<int64_t>(m_later.size())) return m_none;
  return m_later[static_cast<size_t>(place)];
}

}  // namespace vextal::render
