#include "render/frame_memo.h"

#include <algorithm>
#include <cstring>

#include "core/globals.h"
#include "core/main_window_state.h"
#include "render/atom_style.h"

namespace vextal::render {

namespace {

// How far (Angstrom) a turn may leave an atom from where the rotation fitted to the last search
// puts it, and how far beyond the cut-off that search looks: twice the one stays well inside
// the other, so no pair can cross the cut-off unseen.
constexpr double kRigidTolerance = 1e-6;
constexpr double kPairMargin = 0.01;

// Bit for bit, so a NaN equals itself and 0 and -0 differ.
bool same_bits(const std::vector<double>& kept, size_t from, const base::Array<double>& a,
               int64_t n) {
  return n == 0 || std::memcmp(kept.data() + from, a.raw().data() + 1,
                               static_cast<size_t>(n) * sizeof(double)) == 0;
}

}  // namespace

bool MoleculeSnapshot::same(const core::Globals& g) const {
  const int64_t n = atoms_with_symbols(g);
  if (!m_taken || g.natoms != m_natoms || static_cast<int64_t>(m_symbols.size()) != n) return false;
  const auto u = static_cast<size_t>(n);
  if (!same_bits(m_xyz, 0, g.x, n) || !same_bits(m_xyz, u, g.y, n) ||
      !same_bits(m_xyz, 2 * u, g.z, n))
    return false;
  return same_symbols(g);
}

bool MoleculeSnapshot::same_symbols(const core::Globals& g) const {
  const int64_t n = atoms_with_symbols(g);
  if (!m_taken || g.natoms != m_natoms || static_cast<int64_t>(m_symbols.size()) != n) return false;
  for (int64_t i = 1; i <= n; ++i)
    if (m_symbols[static_cast<size_t>(i - 1)] != g.atom[i]) return false;
  return true;
}

void MoleculeSnapshot::take(const core::Globals& g) {
  const int64_t n = atoms_with_symbols(g);
  m_natoms = g.natoms;
  m_xyz.clear();
  m_symbols.clear();
  for (const base::Array<double>* a : {&g.x, &g.y, &g.z})
    m_xyz.insert(m_xyz.end(), a->raw().begin() + 1, a->raw().begin() + 1 + n);
  m_symbols.assign(g.atom.raw().begin() + 1, g.atom.raw().begin() + 1 + n);
  m_taken = true;
}

base::Array<int64_t> FrameMemo::order(const core::Globals& g) {
  const int64_t n = std::max<int64_t>(0, std::min(g.natoms, g.z.ubound()));
  if (m_order && m_order->natoms == g.natoms && static_cast<int64_t>(m_order->z.size()) == n &&
      same_bits(m_order->z, 0, g.z, n))
    return m_order->order;
  Order kept;
  // The last order of the same atoms speeds the sort after a small turn.
  const bool same_atoms = m_order && m_order->natoms == g.natoms && n == g.natoms;
  kept.order = drawing_order(g.z, g.natoms, same_atoms ? m_order->order : base::Array<int64_t>{});
  m_order.reset();
  kept.natoms = g.natoms;
  kept.z.assign(g.z.raw().begin() + 1, g.z.raw().begin() + 1 + n);
  m_order = std::move(kept);
  return m_order->order;
}

ClosePairs& FrameMemo::pairs(const core::Globals& g, const core::MainWindowState& w,
                             const base::Array<int64_t>& order, const base::Array<bool>& flags,
                             double reach2, CoincidentKey key) {
  Pairs& m = m_pairs;
  const bool forced = !no_forced_bonds(w);
  const bool setup =
      m.pairs && m.reach2 == reach2 && m.key == key && m.forced == forced && m.flags == flags;
  if (setup && m.order == order && m.molecule.same(g)) return *m.pairs;
  if (setup && m.molecule.same_symbols(g) && m.searched.moved_rigidly(g, kRigidTolerance) &&
      m.pairs->follow(g, order)) {
    m.molecule.take(g);
    m.order = order;
    return *m.pairs;
  }
  // Nothing is kept while the search fails half way.
  ++m_searches;
  m.pairs.reset();
  m.pairs.emplace(g, w, order, flags, reach2, key, kPairMargin);
  m.molecule.take(g);
  m.searched.take(g);
  m.order = order;
  m.flags = flags;
  m.reach2 = reach2;
  m.key = key;
  m.forced = forced;
  return *m.pairs;
}

const std::vector<std::pair<int64_t, int64_t>>& FrameMemo::line_pairs(const core::Globals& g) {
  Lines& m = m_lines;
  if (m.molecule.same(g)) return m.pairs;
  if (m.search && m.molecule.same_symbols(g) && m.searched.moved_rigidly(g, kRigidTolerance) &&
      m.search->pairs(g, m.pairs)) {
    m.molecule.take(g);
    return m.pairs;
  }
  ++m_searches;
  m = {};
  m.search.emplace(g, kPairMargin);
  m.search->pairs(g, m.pairs);
  m.molecule.take(g);
  m.searched.take(g);
  return m.pairs;
}

}  // namespace vextal::render
