#include "render/bonds.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "core/bit_matrix.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "render/atom_style.h"

namespace vextal::render {

namespace {

constexpr int64_t kMaxCell = int64_t{1} << 20;

uint64_t cell_key(int64_t cx, int64_t cy, int64_t cz) {
  return (static_cast<uint64_t>(cx) << 42) | (static_cast<uint64_t>(cy) << 21) |
         static_cast<uint64_t>(cz);
}

bool flag_of(const core::BitMatrix& m, int64_t a, int64_t b) {
  if (a < 0 || b < 0 || a > m.ubound(1) || b > m.ubound(2)) return false;
  return m.get(a, b);
}

}  // namespace

BondPens bond_pens(double single_bond_base, double double_bond_base, double scale_multiplier) {
  return {base::itrunc(single_bond_base * 2.0 * scale_multiplier),
          base::itrunc(double_bond_base * 2.0 * scale_multiplier)};
}

BondLines bond_lines(double d2, std::string_view a, std::string_view b, bool forced_single,
                     bool forced_double, bool forced_nobond) {
  if (forced_single) return BondLines::Thin;
  if (forced_double) return BondLines::Thick;
  if (forced_nobond) return BondLines::None;
  const double r = std::sqrt(d2);
  const bool hydrogen = hydrogen_like(a) || hydrogen_like(b);
  if (hydrogen) return r < 1.3 ? BondLines::Thin : BondLines::None;
  if (r < 1.399) return BondLines::ThinThenThick;
  if (r < 1.9) return BondLines::Thin;
  return BondLines::None;
}

double distance2(const core::Globals& g, int64_t a, int64_t b) {
  const double dx = g.x[a] - g.x[b], dy = g.y[a] - g.y[b], dz = g.z[a] - g.z[b];
  return dx * dx + dy * dy + dz * dz;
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

ClosePairs::ClosePairs(const core::Globals& g, const base::Array<int64_t>& order,
                       const base::Array<bool>& flags, double rij2test)
    : m_g(g), m_rij2test(rij2test) {
  const int64_t n = g.natoms;
  m_place.assign(static_cast<size_t>(std::max<int64_t>(n, 0) + 1), 0);
  m_atom.assign(m_place.size(), 0);
  if (n < 2 || !(rij2test > 0)) return;
  // Cells as wide as the cut-off, so a partner lies in the same or a neighbouring cell. A huge
  // threshold gives one cell, which is the plain all-pairs test.
  m_cell = std::sqrt(rij2test);
  if (!std::isfinite(m_cell)) m_cell = 1e300;
  auto finite = [&g](int64_t i) {
    return std::isfinite(g.x[i]) && std::isfinite(g.y[i]) && std::isfinite(g.z[i]);
  };
  for (double& v : m_low) v = 1e300;
  for (int64_t p = 1; p <= n; ++p) {
    const int64_t i = order[p];
    m_place[static_cast<size_t>(i)] = p;
    if (!flags[i] || !finite(i)) continue;
    m_atom[static_cast<size_t>(p)] = i;
    m_low[0] = std::min(m_low[0], g.x[i]);
    m_low[1] = std::min(m_low[1], g.y[i]);
    m_low[2] = std::min(m_low[2], g.z[i]);
  }
  for (int64_t p = 1; p <= n; ++p) {
    const int64_t i = m_atom[static_cast<size_t>(p)];
    if (i != 0) m_cells[cell_key(cell_of(i, 0), cell_of(i, 1), cell_of(i, 2))].push_back(i);
  }
}

int64_t ClosePairs::cell_of(int64_t atom, int axis) const {
  const double v = axis == 0 ? m_g.x[atom] : axis == 1 ? m_g.y[atom] : m_g.z[atom];
  // Far-apart atoms may share a clamped cell; the distance test still tells them apart.
  return std::clamp<int64_t>(base::itrunc((v - m_low[axis]) / m_cell), 0, kMaxCell);
}

const std::vector<int64_t>& ClosePairs::later(int64_t place) {
  m_later.clear();
  const int64_t a = place >= 1 && place < static_cast<int64_t>(m_atom.size())
                        ? m_atom[static_cast<size_t>(place)]
                        : 0;
  if (a == 0) return m_later;
  const int64_t cx = cell_of(a, 0), cy = cell_of(a, 1), cz = cell_of(a, 2);
  for (int64_t ix = std::max<int64_t>(cx - 1, 0); ix <= cx + 1; ++ix)
    for (int64_t iy = std::max<int64_t>(cy - 1, 0); iy <= cy + 1; ++iy)
      for (int64_t iz = std::max<int64_t>(cz - 1, 0); iz <= cz + 1; ++iz) {
        const auto it = m_cells.find(cell_key(ix, iy, iz));
        if (it == m_cells.end()) continue;
        for (int64_t b : it->second) {
          const int64_t pb = m_place[static_cast<size_t>(b)];
          if (pb > place && distance2(m_g, a, b) < m_rij2test) m_later.push_back(pb);
        }
      }
  std::sort(m_later.begin(), m_later.end());
  return m_later;
}

}  // namespace vextal::render
