/*
 * Renumbers atoms so that each heavy atom tends to follow one close to it, with the hydrogens
 * behind. optimize_atom_numbers moves the hydrogens back, clears the selection and then lets
 * chain() pick the next heavy atom step by step through record exchanges. force_standard_geometry
 * makes the deck Cartesian, runs that renumbering and then rebuilds the coordinates by way of
 * standard internal ones. Two further functions wipe the forced-bond tables.
 */
#include "edit/cleanup_renumber.h"

#include <limits>
#include <string>
#include <vector>

#include "base/convert.h"
#include "base/platform.h"
#include "core/geometry.h"
#include "core/geometry_internal.h"
#include "core/geometry_standard.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "edit/cleanup_order.h"
#include "interact/selection_flags.h"
#include "interact/selection_renumber.h"

namespace vextal::edit {

namespace {

// Only a bare one-letter symbol matches, so "Cl" is not carbon and neither is a padded "C ".
bool is_symbol(const std::string& s, char upper) {
  return s.size() == 1 && (s[0] == upper || s[0] == upper - 'A' + 'a');
}
bool is_hydrogen(const core::Globals& g, int64_t i) { return is_symbol(g.atom[i], 'H'); }
bool is_carbon(const core::Globals& g, int64_t i) { return is_symbol(g.atom[i], 'C'); }

void hydrogens_last(core::Globals& g, core::MainWindowState& w) {
  std::vector<int64_t> order;
  order.reserve(static_cast<size_t>(g.natoms));
  // Two passes keep the relative order within each group: C, H, O, H gives the order 1, 3, 2, 4.
  for (int pass = 0; pass < 2; ++pass)
    for (int64_t i = 1; i <= g.natoms; ++i)
      if (is_hydrogen(g, i) == (pass == 1)) order.push_back(i);
  apply_order(g, w, order);
}

// The greedy chain over the heavy atoms at a + 1 .. h - 1. The fall-back's nearest placed
// atom is kept per candidate (its distance and the first placed atom giving it), brought up to
// date as each anchor joins the placed atoms, so the whole chain costs O(n^2).
void chain(core::Globals& g, core::MainWindowState& w, int64_t a, int64_t h) {
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<double> near(static_cast<size_t>(h) + 1, inf);
  std::vector<int64_t> near_by(static_cast<size_t>(h) + 1, 0);
  auto add_placed = [&](int64_t m, int64_t from) {
    for (int64_t c = from; c < h; ++c) {
      const double d = core::distance(g, m, c);
      if (d < near[c]) near[c] = d, near_by[c] = m;
    }
  };
  const ParkEmptyForcedTables parked(w);
  // Offers the atoms placed before the anchor. The anchor itself joins only at the end of its own
  // step, since the direct search already measures from it.
  for (int64_t m = 1; m < a; ++m) add_placed(m, a + 1);
  while (a <= h - 2) {
    const int64_t n = a + 1;
    double best = 10000;
    int64_t f = n;
    for (int64_t c = n; c < h; ++c) {
      // Any pair other than two carbons costs 0.5 extra. From a carbon, another carbon at 1.5
      // scores 1.5 and beats an oxygen at 1.2, which scores 1.7. Ties keep the lower number.
      const double score =
          core::distance(g, a, c) + (is_carbon(g, a) && is_carbon(g, c) ? 0.0 : 0.5);
      if (score < best) best = score, f = c;
    }
    // best still includes the extra 0.5: a lone carbon to oxygen step of 1.43 scores 1.93 and
    // starts this search, where a candidate wins by a plain distance below 1.93 to an earlier
    // atom.
    if (best > 1.8 && a >= 2) {
      // The first (placed atom, candidate) pair, in that loop order, beating best.
      int64_t by = 0;
      for (int64_t c = n; c < h; ++c) {
        // While by is 0, best comes from the anchor and must be strictly beaten. Later ties go to
        // the lower placed atom, as nested loops over placed atoms would give.
        if (near[c] < best || (by != 0 && near[c] == best && near_by[c] < by))
          best = near[c], f = c, by = near_by[c];
      }
    }
    if (f != n) {
      interact::swap_atom_records(g, w, n, f);
      // The cached distances belong to the atoms, so they must move with the records.
      std::swap(near[n], near[f]);
      std::swap(near_by[n], near_by[f]);
    }
    add_placed(a, n + 1);
    a = n;
    base::platform().yield_point();
  }
}

}  // namespace

void clear_forced_tables(core::MainWindowState& w) {
  w.forced_singles.clear_values();
  w.forced_doubles.clear_values();
  w.forced_nobond.clear_values();
  w.forced_H_bond.clear_values();
  for (int64_t i = 0; i <= w.forced_numbers.ubound(); ++i) w.forced_numbers[i] = false;
}

// With no atoms loaded the tables are left as they are.
void clear_forced_matrices(const core::Globals& g, core::MainWindowState& w) {
  if (g.natoms <= 0) return;
  clear_forced_tables(w);
}

core::CommandOutcome optimize_atom_numbers(core::Globals& g, core::MainWindowState& w,
                                           int64_t start_mode, std::string_view n1_text) {
  core::CommandOutcome out;
  if (!g.Qxyz) {
    out.refused = true;
    out.message = std::string(kRenumberNeedsCartesian);
    return out;
  }
  int64_t a = 1;
  if (start_mode == 2) {
    const int64_t n1 = interact::field_number(n1_text);
    if (n1 < 2 || n1 > g.natoms) {
      out.refused = true;
      out.message = std::string(kRenumberBadStart);
      return out;
    }
    // The anchor is the last atom kept in place by the chain: 5 leaves 1 to 4 as they stand after
    // the hydrogens have moved, and the first choice fills place 5.
    a = n1 - 1;
  }
  w.load_undo(g);
  hydrogens_last(g, w);
  for (int64_t i = 1; i <= g.natoms; ++i) g.selected[i] = false;
  g.Qselected = false;
  // One past the end stands for no hydrogens, so the chain then runs over all atoms.
  int64_t h = g.natoms + 1;
  for (int64_t i = a; i <= g.natoms; ++i)
    if (is_hydrogen(g, i)) {
      h = i;
      break;
    }
  chain(g, w, a, h);
  g.Qxyz = true;
  g.Qint = false;
  out.end_renumber_mode = true;
  out.rewrite_deck = true;
  out.redraw = true;
  return out;
}

core::CommandOutcome force_standard_geometry(core::Globals& g, core::MainWindowState& w,
                                             bool creation_mode) {
  core::CommandOutcome out;
  if (g.Qint) {
    const core::InternalToXyzResult r = core::internal_to_xyz(g);
    if (!r.ok) {
      out.refused = true;
      out.message = r.message;
      return out;
    }
    g.Qxyz = true;
    g.Qint = false;
  }
  // A deck of neither kind is not renumbered (the renumbering says why) but still rebuilt.
  core::CommandOutcome renumbered = optimize_atom_numbers(g, w, 1, "");
  // A successful renumbering has already taken the undo copy; a refused one returned before doing
  // so.
  if (renumbered.refused) w.load_undo(g);
  out.message = renumbered.message;
  if (g.natoms > 0) {
    core::XYZ_to_standard_internal(g, creation_mode);
    const core::InternalToXyzResult r = core::internal_to_xyz(g);
    // A rebuild message is added below the renumbering one, with a blank line between them.
    if (!r.message.empty()) out.message += (out.message.empty() ? "" : "\n\n") + r.message;
  }
  g.Qxyz = true;
  g.Qint = false;
  out.push_undo = true;
  out.end_renumber_mode = true;
  out.rewrite_deck = true;
  out.redraw = true;
  return out;
}

}  // namespace vextal::edit
