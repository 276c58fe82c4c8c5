/*
 * Types atoms from geometry: it lists an atom's nearest neighbours, counts those close enough to
 * be bonded, and turns that count and an angle measure into a code. Two commands run this path,
 * select_piatoms with the charged rules and assign_atom_valencies, through type_neutral, with the
 * neutral ones. Both test the atom and hydrogen counts first, collect messages instead of showing
 * them, and size the result arrays before writing. An atom that gets no new code keeps the one it
 * had.
 */
#include "verivu/valence_typing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "base/text.h"
#include "core/cell_grid.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "verivu/valence_codes.h"

namespace vextal::verivu {

namespace {

// No entry at or beyond this distance is read: the farthest bond counts below 2.1 (sulfur), and
// the angles use only the first n entries, all nearer than the n-th bond.
constexpr double kReach = 2.1;

bool is(const std::string& symbol, const char* element) {
  return base::equals_nocase(symbol, element);
}

double distance_between(const core::Globals& g, int64_t r, int64_t j) {
  return std::sqrt((g.x[r] - g.x[j]) * (g.x[r] - g.x[j]) + (g.y[r] - g.y[j]) * (g.y[r] - g.y[j]) +
                   (g.z[r] - g.z[j]) * (g.z[r] - g.z[j]));
}

// One candidate j at distance d: it replaces entry 7 when strictly nearer, then one exchange
// pass puts the list in order. The pass is not stable among equal distances, so the lists of
// the two searches agree only because they offer the near atoms in the same order.
void offer(const core::Globals& g, NeighbourList& list, int64_t j, double d) {
  // Entry 7 must be the farthest entry for this test to work, which the exchange pass below
  // restores after each insertion. The negated form also turns away a NaN distance.
  if (!(d < list[6].d)) return;
  list[6] = {d, g.atom[j], j};
  for (int p = 0; p < 6; ++p)
    for (int q = p + 1; q < 7; ++q)
      if (list[p].d > list[q].d) std::swap(list[p], list[q]);
}

// Atoms are numbered from 1, so an upper bound equal to natoms is enough. An empty molecule
// passes.
bool census_ok(const core::Globals& g) {
  return g.natoms >= 0 && g.natoms <= g.atom.ubound() && g.natoms <= g.x.ubound() &&
         g.natoms <= g.y.ubound() && g.natoms <= g.z.ubound();
}

void size_codes(core::Globals& g) {
  if (g.atom_valence.ubound() < g.natoms) g.atom_valence.redim(g.natoms);
  if (g.selected.ubound() < g.natoms) g.selected.redim(g.natoms);
}

}  // namespace

struct NeighbourLists::Grid {
  core::CellGrid cells;
  explicit Grid(const core::Globals& g) : cells(core::atom_points(g), kReach) {}
};

// Only a reference to the molecule is kept, so `g` must outlive the lists.
NeighbourLists::NeighbourLists(const core::Globals& g, NeighbourSearch how) : m_g(g) {
  if (how == NeighbourSearch::grid) m_grid = std::make_unique<Grid>(g);
}

// Defined here because the unique_ptr can only delete a Grid once its type is complete.
NeighbourLists::~NeighbourLists() = default;

NeighbourList NeighbourLists::of(int64_t r) const {
  const core::Globals& g = m_g;
  NeighbourList list;
  if (!m_grid) {
    for (int64_t j = 1; j <= g.natoms; ++j)
      if (j != r) offer(g, list, j, distance_between(g, r, j));
    return list;
  }
  // The atoms nearer than the reach, visited in increasing number as the scan visits them; the
  // farther ones could only fill entries that nothing reads.
  std::vector<std::pair<int64_t, double>> near;
  m_grid->cells.around(g.x[r], g.y[r], g.z[r], [&](const core::CellGrid::Site& s) {
    for (int64_t j : m_grid->cells.members(s)) {
      if (j == r) continue;
      const double d = distance_between(g, r, j);
      if (d < kReach) near.emplace_back(j, d);
    }
  });
  // Pairs compare by atom number first, and the numbers are unique, so this restores the scan's
  // visiting order. Without it, atoms at equal distances could end up in a different order.
  std::sort(near.begin(), near.end());
  for (const auto& [j, d] : near) offer(g, list, j, d);
  return list;
}

// The limit depends on the neighbour alone, so counting is not symmetric: at 2.0 Angstrom a carbon
// counts a sulfur, but the sulfur does not count the carbon.
bool counts_as_bonded(const NeighbourEntry& e) {
  if (e.atom == 0) return false;
  if (is(e.symbol, "H")) return e.d < 1.4;
  if (is(e.symbol, "S")) return e.d < 2.1;
  return e.d < 1.9;
}

AtomTyping type_atom(const core::Globals& g, int64_t r, const NeighbourList& list, bool charged) {
  int n = 0;
  // The seventh entry is left out, so the count is at most 6.
  for (int k = 0; k < 6; ++k) n += counts_as_bonded(list[static_cast<size_t>(k)]);
  // The angles are measured to the n nearest atoms, bonded or not.
  auto angle = [&](int a, int b) {
    // Atom r is the vertex. The atom numbers are never 0 here: n counted entries mean at least n
    // filled ones, and empty entries sort behind them at 99999.
    return g.abdeg(list[static_cast<size_t>(a)].atom, r, list[static_cast<size_t>(b)].atom);
  };
  double measure = 0;
  if (n == 2) {
    measure = angle(0, 1);
  } else if (n == 3) {
    measure = (angle(0, 1) + angle(0, 2) + angle(1, 2)) / 3;
  } else if (n == 4) {
    // Each neighbour gives its smallest angle to the other three, and the four are averaged. An
    // ideal tetrahedron gives about 109.5, a square plane 90, which valence_code separates at 100
    // for atoms other than carbon.
    double sum = 0;
    for (int a = 0; a < 4; ++a) {
      double smallest = std::numeric_limits<double>::infinity();
      for (int b = 0; b < 4; ++b)
        if (b != a) smallest = std::min(smallest, angle(a, b));
      sum += smallest;
    }
    measure = sum * 0.25;
  }

  AtomTyping t;
  // The neutral code comes first; the charged rules below only overwrite it for the groups they
  // recognise.
  t.code = valence_code(g.atom[r], n, measure);
  if (!charged) return t;

  const std::string& s = g.atom[r];
  const NeighbourEntry &e1 = list[0], &e2 = list[1], &e3 = list[2];
  switch (n) {
    case 1:
      t.selected = is(s, "O") && is(e1.symbol, "C");
      break;
    case 2:
      // Of the two-coordinate atoms only a bent oxygen stays unselected.
      t.selected = measure > 170 || !is(s, "O");
      break;
    case 3:
      if (!(measure > 115)) break;
      t.selected = true;
      // The two nearest neighbours must be oxygens at short, nearly equal distances: 1.25 and 1.27
      // pass, while 1.21 and 1.34 fail both limits and keep "3P(sp2)".
      if (is(s, "C") && is(e1.symbol, "O") && is(e2.symbol, "O") && e1.d < 1.31 && e2.d < 1.31 &&
          std::abs(e1.d - e2.d) < 0.05) {
        t.code = "3P(-)";
        t.Qcarboxylate = true;
      } else if (is(s, "N") && is(e1.symbol, "H") && std::abs(e2.d - e3.d) > 0.05) {
        // The nearest neighbour is a hydrogen and the other two distances are unequal: 1.30 and
        // 1.47 differ by 0.17 and pass, while 1.38 and 1.40 leave the code "3P".
        t.code = "3P(+)";
        t.qimine = true;
      }
      break;
    case 4:
      if (is(s, "C")) break;
      if (!(measure > 100)) {
        t.selected = true;
      } else if (is(s, "N")) {
        t.code = "4T(+)";
        t.Qammonium = true;
      } else if (is(s, "Cl") && is(e1.symbol, "O") && is(e2.symbol, "O") && is(e3.symbol, "O") &&
                 is(list[3].symbol, "O")) {
        t.code = "4T(-)";
        t.Qperchlorate = true;
      }
      break;
    default:
      break;
  }
  return t;
}

void clear_group_flags(core::MainWindowState& w) {
  w.qimine = w.Qcarboxylate = w.Qammonium = w.Qperchlorate = false;
}

TypingOutcome select_piatoms(core::Globals& g, core::MainWindowState& w, NeighbourSearch how) {
  TypingOutcome out;
  // Cleared before any refusal, so flags from an earlier molecule never outlast a failed run.
  clear_group_flags(w);
  if (!census_ok(g)) return out;
  int64_t carbons = 0, hydrogens = 0;
  for (int64_t i = 1; i <= g.natoms; ++i) {
    carbons += is(g.atom[i], "C");
    hydrogens += is(g.atom[i], "H");
  }
  if (carbons > 0) {
    // A single carbon may lack hydrogens, as in carbon dioxide. With no carbon at all both tests
    // are skipped, which also keeps the ratio below from dividing by zero.
    if (hydrogens == 0 && carbons != 1) {
      out.messages.emplace_back(kNoHydrogensMessage);
      return out;
    }
    if (static_cast<double>(hydrogens) / static_cast<double>(carbons) < 0.25 && carbons > 2)
      out.messages.emplace_back(kFewHydrogensMessage);
  }
  if (!g.Qxyz) {
    out.messages.emplace_back(kPiNeedsCartesian);
    return out;
  }
  g.Qxyz = true;
  g.Qint = false;
  size_codes(g);
  const NeighbourLists lists(g, how);
  for (int64_t r = 1; r <= g.natoms; ++r) {
    // Reset before hydrogens are skipped, so that they lose an old selection too.
    g.selected[r] = false;
    if (is(g.atom[r], "H")) continue;
    AtomTyping t = type_atom(g, r, lists.of(r), true);
    if (!t.code.empty()) g.atom_valence[r] = std::move(t.code);
    g.selected[r] = t.selected;
    // One matching atom is enough to set a flag for the whole molecule.
    w.qimine = w.qimine || t.qimine;
    w.Qcarboxylate = w.Qcarboxylate || t.Qcarboxylate;
    w.Qammonium = w.Qammonium || t.Qammonium;
    w.Qperchlorate = w.Qperchlorate || t.Qperchlorate;
  }
  out.typed = true;
  return out;
}

void type_neutral(core::Globals& g, NeighbourSearch how) {
  // Returns without a sign to the caller when the arrays do not cover natoms.
  if (!census_ok(g)) return;
  size_codes(g);
  const NeighbourLists lists(g, how);
  for (int64_t r = 1; r <= g.natoms; ++r) {
    AtomTyping t = type_atom(g, r, lists.of(r), false);
    if (!t.code.empty()) g.atom_valence[r] = std::move(t.code);
  }
}

TypingOutcome assign_atom_valencies(core::Globals& g, NeighbourSearch how) {
  TypingOutcome out;
  if (!census_ok(g)) return out;
  int64_t hydrogens = 0;
  for (int64_t i = 1; i <= g.natoms; ++i) hydrogens += is(g.atom[i], "H");
  if (g.natoms == 0 || hydrogens == 0) {
    out.messages.emplace_back(kNoHydrogensMessage);
    return out;
  }
  // Hydrogens are measured against all atoms here, while select_piatoms measures them against the
  // carbons. The warning does not stop the typing.
  if (static_cast<double>(hydrogens) / static_cast<double>(g.natoms) < 0.25)
    out.messages.emplace_back(kFewHydrogensMessage);
  if (!g.Qxyz) {
    out.messages.emplace_back(kValenceNeedsCartesian);
    return out;
  }
  g.Qxyz = true;
  g.Qint = false;
  type_neutral(g, how);
  out.typed = true;
  return out;
}

}  // namespace vextal::verivu
