#include "interact/bond_graph.h"

#include <algorithm>
#include <cmath>

#include "core/globals.h"
#include "core/main_window_state.h"
#include "interact/selection_flags.h"

namespace vextal::interact {

namespace {

// bond_analysis bonds nothing at 4 Angstrom or more.
constexpr double kReach = 4.0;
constexpr int64_t kCellBias = int64_t{1} << 20;

bool forced(const core::BitMatrix& m, int64_t i, int64_t j) {
  const auto inside = [&m](int64_t a, int64_t b) {
    return a >= 0 && b >= 0 && a <= m.ubound(1) && b <= m.ubound(2);
  };
  return (inside(i, j) && m.get(i, j)) || (inside(j, i) && m.get(j, i));
}

// The forced bonds' verdict: 1 bonded, 0 parted, -1 the distance decides.
int forced_verdict(const core::MainWindowState& w, int64_t i, int64_t j) {
  if (forced(w.forced_singles, i, j) || forced(w.forced_doubles, i, j)) return 1;
  if (forced(w.forced_nobond, i, j)) return 0;
  return -1;
}

}  // namespace

bool real_bond(const core::Globals& g, const core::MainWindowState& w, int64_t i, int64_t j) {
  if (i == j) return false;
  if (const int v = forced_verdict(w, i, j); v >= 0) return v == 1;
  const double d2 = distance2(g, i, j);
  if (!(d2 < kReach * kReach)) return false;
  return w.bond_analysis(g.atom[i], g.atom[j], std::sqrt(d2), 0) > 0;
}

BondGraph::BondGraph(const core::Globals& g, const core::MainWindowState& w) : m_g(g), m_w(w) {
  m_has_forced_bonds = w.forced_singles.count() + w.forced_doubles.count() > 0;
  for (int64_t i = 1; i <= g.natoms; ++i) {
    int64_t ix, iy, iz;
    if (cell_of(i, ix, iy, iz)) m_cells[cell_key(ix, iy, iz)].push_back(i);
  }
}

int64_t BondGraph::cell_key(int64_t ix, int64_t iy, int64_t iz) {
  return ((ix + kCellBias) << 42) | ((iy + kCellBias) << 21) | (iz + kCellBias);
}

bool BondGraph::cell_of(int64_t i, int64_t& ix, int64_t& iy, int64_t& iz) const {
  const double c[3] = {m_g.x[i], m_g.y[i], m_g.z[i]};
  int64_t out[3];
  for (int k = 0; k < 3; ++k) {
    if (!std::isfinite(c[k])) return false;
    // Far-out atoms share the edge cells; the distance test still keeps them apart.
    const double cell = std::floor(c[k] / kReach);
    out[k] = static_cast<int64_t>(
        std::clamp(cell, static_cast<double>(2 - kCellBias), static_cast<double>(kCellBias - 2)));
  }
  ix = out[0];
  iy = out[1];
  iz = out[2];
  return true;
}

bool BondGraph::decided_by_distance(int64_t i, int64_t j, double r) {
  // For every pair of symbols bond_analysis bonds below some distance and not beyond it, so
  // the nearest known answers on either side decide every distance outside the gap between
  // them; only distances inside the gap are asked.
  const std::string& a = m_g.atom[i];
  const std::string& b = m_g.atom[j];
  Known& k = m_known[a < b ? a + '\n' + b : b + '\n' + a];
  if (r <= k.bonded_upto) return true;
  if (r >= k.parted_from) return false;
  const bool bond = m_w.bond_analysis(a, b, r, 0) > 0;
  if (bond)
    k.bonded_upto = r;
  else
    k.parted_from = r;
  return bond;
}

bool BondGraph::bonded(int64_t i, int64_t j) {
  if (i == j) return false;
  if (const int v = forced_verdict(m_w, i, j); v >= 0) return v == 1;
  const double d2 = distance2(m_g, i, j);
  if (!(d2 < kReach * kReach)) return false;
  return decided_by_distance(i, j, std::sqrt(d2));
}

std::vector<int64_t> BondGraph::neighbours(int64_t k) {
  std::vector<int64_t> out;
  int64_t ix, iy, iz;
  if (cell_of(k, ix, iy, iz))
    for (int64_t dx = -1; dx <= 1; ++dx)
      for (int64_t dy = -1; dy <= 1; ++dy)
        for (int64_t dz = -1; dz <= 1; ++dz) {
          const auto cell = m_cells.find(cell_key(ix + dx, iy + dy, iz + dz));
          if (cell == m_cells.end()) continue;
          for (int64_t l : cell->second)
            if (bonded(k, l)) out.push_back(l);
        }
  // Forced bonds may join atoms of any distance.
  if (m_has_forced_bonds)
    for (int64_t l = 1; l <= m_g.natoms; ++l)
      if (l != k && (forced(m_w.forced_singles, k, l) || forced(m_w.forced_doubles, k, l)))
        out.push_back(l);
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace vextal::interact
