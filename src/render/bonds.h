#pragma once
// The bond decisions of the default renderer: which drawn pairs are close enough to be looked
// at, and which lines each pair gets.

#include <cmath>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "base/array.h"
#include "core/cell_grid.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::render {

/// Pen widths of bond lines in pixels: each base times 2 times the scale multiplier, truncated.
struct BondPens {
  int64_t single_pen = 0, double_pen = 0;
};
BondPens bond_pens(double single_bond_base, double double_bond_base, double scale_multiplier);

enum class BondLines {
  None,           ///< no line
  Thin,           ///< one line with the single pen
  ThinThenThick,  ///< the single pen, then the double pen over it (two close heavy atoms)
  Thick,          ///< one line with the double pen (forced double only)
};

/// Distances in Angstrom below which a pair is bonded: two heavy atoms, two heavy atoms thick
/// as well, a pair with a hydrogen-like atom.
struct BondCutoffs {
  double heavy = 1.9, thick = 1.399, hydrogen = 1.3;
};

/// dx * dx + dy * dy + dz * dz: the squared distance every pair test takes.
inline double squared_distance(double dx, double dy, double dz) {
  return dx * dx + dy * dy + dz * dz;
}

/// The lines the cut-offs give a pair at squared distance d2 (square Angstrom), one of them
/// hydrogen-like or not, when no bond of the pair is forced.
inline BondLines distance_bond_lines(double d2, bool hydrogen, const BondCutoffs& cut = {}) {
  const double r = std::sqrt(d2);
  if (hydrogen) return r < cut.hydrogen ? BondLines::Thin : BondLines::None;
  if (r < cut.thick) return BondLines::ThinThenThick;
  if (r < cut.heavy) return BondLines::Thin;
  return BondLines::None;
}

/// The lines of a pair whose squared distance d2 (square Angstrom) is already below the
/// threshold. A forced single or double bond wins over a forced no-bond and over the distance;
/// otherwise the cut-offs decide (the default renderer's unless given).
BondLines bond_lines(double d2, std::string_view a, std::string_view b, bool forced_single,
                     bool forced_double, bool forced_nobond, const BondCutoffs& cut = {});

/// The drawn atoms close to each other: for a place n of the drawing order, the later places m
/// (ascending) whose atoms are drawn and lie closer than sqrt(rij2test) to the atom at n. Found
/// through a cell grid with cells as wide as the threshold, so a frame costs in proportion to
/// the pairs, not to natoms squared: each pair of sites is measured once, when the frame starts.
/// A threshold of 0 or below gives no pairs; coordinates that are not finite pair with nothing.
///
/// Partners at exactly one position that the window draws alike (no forced bonds anywhere,
/// both hydrogen-like or both not) get the same line from the atom at n, so only the last of
/// them is given: a heap of coincident atoms costs a line per heap, not one per pair.
/// Which coincident partners draw alike (besides there being no forced bonds): both
/// hydrogen-like or both not; the same symbol (cylinders, whose order and radius follow it); or
/// none are merged.
enum class CoincidentKey { HydrogenLike, Symbol, None };

class ClosePairs {
 public:
  /// margin (Angstrom) widens the search, so that follow() may take the pairs again after the
  /// molecule moved by less than half the margin; the pairs given are those below rij2test.
  ClosePairs(const core::Globals& g, const core::MainWindowState& w,
             const base::Array<int64_t>& order, const base::Array<bool>& flags, double rij2test,
             CoincidentKey key = CoincidentKey::HydrogenLike, double margin = 0);
  /// The pairs of the same atoms (same natoms, symbols, flags and forced bonds) moved as one
  /// rigid body by less than half the margin, in a new drawing order: the pairs a search gives
  /// anew. False (the pairs unusable until made anew) when no margin was given, the order is
  /// not one of 1..natoms, or atoms now meet or part that the last search put apart or together.
  bool follow(const core::Globals& g, const base::Array<int64_t>& order);
  /// Valid until the next call.
  const std::vector<int64_t>& later(int64_t place);
  /// The same places, valid while the pairs live.
  std::span<const int64_t> partners(int64_t place) const;

 private:
  double m_rij2test;
  double m_margin = 0;
  bool m_alike = false;         // partners at one site draw the same line
  std::vector<int64_t> m_atom;  // by place; 0 for atoms that pair with nothing
  // The sites (atoms at one position and of one kind) are m_site_atoms[m_site_start[k] ..
  // m_site_start[k + 1]), their places at the same index of m_site_places, ascending.
  std::vector<int32_t> m_site_start;
  std::vector<int64_t> m_site_atoms, m_site_places;
  std::vector<uint8_t> m_site_kind;
  // The pairs of sites the search found within the threshold and the margin.
  std::vector<std::pair<int32_t, int32_t>> m_candidates;
  // The sites closer than the threshold to site k (itself included) are
  // m_near[m_near_start[k] .. m_near_start[k + 1]).
  std::vector<int32_t> m_near_start, m_near;
  // The later partners of place p are m_partners[m_later_start[p] .. m_later_start[p + 1]).
  std::vector<int64_t> m_later_start, m_partners;
  std::vector<int64_t> m_later, m_place_of, m_site_last;
  void link(const core::Globals& g);
  void gather_later();
};

/// The pairs listed in rows 1..min(natreps, rows of atreps) of Globals::atreps, by drawing
/// place: for place n, the later places a row lists with the atom at n, each with the row's
/// number, ascending by place and then by row. Rows that name an atom outside 1..natoms, or one
/// atom twice, are passed over. Built in one pass over the rows, not once per pair.
class ListedPairs {
 public:
  struct Pair {
    int64_t place = 0, row = 0;
  };
  ListedPairs(const core::Globals& g, const base::Array<int64_t>& order);
  /// Empty for a place out of range.
  const std::vector<Pair>& later(int64_t place) const;

 private:
  std::vector<std::vector<Pair>> m_later;
  std::vector<Pair> m_none;
};

/// The squared distance of atoms a and b, square Angstrom.
double distance2(const core::Globals& g, int64_t a, int64_t b);

/// A forced-bond flag of the window for the pair (a, b) in that order; false outside the table.
bool forced_single(const core::MainWindowState& w, int64_t a, int64_t b);
bool forced_double(const core::MainWindowState& w, int64_t a, int64_t b);
bool forced_nobond(const core::MainWindowState& w, int64_t a, int64_t b);
/// True when the window forces no bond, double bond or no-bond anywhere.
bool no_forced_bonds(const core::MainWindowState& w);

}  // namespace vextal::render
