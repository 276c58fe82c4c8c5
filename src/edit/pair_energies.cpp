/*
 * Computes non-bonded pair energies and ranks the strongest of them for display. vdwij is the
 * energy function under both methyl_repulsion and genatreps. genatreps first lists the bonded
 * neighbours of the atoms, then gathers the pairs within a distance limit from a cell grid, drops
 * those that are bonded or share a neighbour, and inserts the rest into g.atreps through rank.
 * Neighbour lists must be in ascending order, since share_one walks two of them together.
 */
#include "edit/pair_energies.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "base/convert.h"
#include "base/platform.h"
#include "base/text.h"
#include "core/cell_grid.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "interact/selection_flags.h"

namespace vextal::edit {

namespace {

bool is(const std::string& s, std::string_view t) { return base::equals_nocase(s, t); }

double squared(const core::Globals& g, int64_t i, int64_t k) {
  const double dx = g.x[i] - g.x[k], dy = g.y[i] - g.y[k], dz = g.z[i] - g.z[k];
  return dx * dx + dy * dy + dz * dz;
}

bool bonded(const core::Globals& g, const core::MainWindowState& w, int64_t i, int64_t k,
            double r) {
  return w.bond_analysis(g.atom[i], g.atom[k], r, 0) > 0;
}

// Checks every atom, so it suits a single pair; genatreps uses the grid version for whole
// molecules. The cheap squared-distance test comes before the root and the bond analysis. The loop
// order leaves the list ascending, as share_one needs.
std::vector<int64_t> neighbours_of(const core::Globals& g, const core::MainWindowState& w,
                                   int64_t i) {
  std::vector<int64_t> out;
  for (int64_t k = 1; k <= g.natoms; ++k) {
    if (k == i) continue;
    const double d2 = squared(g, i, k);
    if (w.rij2test > d2 && bonded(g, w, i, k, std::sqrt(d2))) out.push_back(k);
  }
  return out;
}

// Advances whichever list has the smaller value. For {2, 5, 9} and {4, 5} it passes 2, then 4, and
// meets at 5. An unsorted list could hide a common atom.
bool share_one(const std::vector<int64_t>& a, const std::vector<int64_t>& b) {
  for (size_t p = 0, q = 0; p < a.size() && q < b.size();) {
    if (a[p] == b[q]) return true;
    (a[p] < b[q] ? p : q)++;
  }
  return false;
}

// Stored energies are Integer: an infinite or huge pair energy is kept at the range's end.
int64_t stored(double e) {
  // Just below the largest int64_t, about 9.22e18, because converting a double outside the range
  // is undefined.
  constexpr double top = 9.2e18;
  return static_cast<int64_t>(std::clamp(e, -top, top));
}

// Steps of the ranked insertion: odd rows hold attractions, even rows repulsions, strongest
// first; e is compared with the stored integers.
void rank(core::Globals& g, double e, int64_t i, int64_t k) {
  const int64_t n = g.natreps;
  auto& t = g.atreps;
  const bool attraction = e < 0;
  for (int64_t m = attraction ? 1 : 2; m <= (attraction ? n - 1 : n); m += 2) {
    const auto v = static_cast<double>(t(m, 0));
    // Empty rows hold 0, so the first real energy of either sign finds a place, while an energy of
    // exactly 0 enters neither half.
    if (attraction ? !(v > e) : !(v < e)) continue;
    // Moves the weaker rows of the same parity down by two, from the end upwards so none is
    // overwritten before it is copied. Inserting at row 3 of 10 copies 7 to 9, 5 to 7 and 3 to 5;
    // the old row 9 drops out.
    for (int64_t r = attraction ? n - 1 : n; r >= m + 2; r -= 2)
      for (int c = 0; c <= 2; ++c) t(r, c) = t(r - 2, c);
    t(m, 0) = stored(e);
    t(m, 1) = i;
    t(m, 2) = k;
    return;
  }
}

}  // namespace

double vdwij(const core::Globals& g, int64_t i, int64_t j, int64_t mode) {
  const double r = g.rij(i, j);
  double c = 0;
  if (mode == 1 && g.Qcharges) {
    // Charges of 0.4 and -0.4 at 2 Angstrom give 332.064 * -0.16 / 8, about -6.64; for H with O
    // that becomes -66.4.
    c = ((g.atomcharge[i] * 332.064) * g.atomcharge[j]) / (4 * r);
    if ((is(g.atom[i], "H") && is(g.atom[j], "O")) || (is(g.atom[i], "O") && is(g.atom[j], "H")))
      c *= 10;
  }
  const float rsum = g.atom_rstar[i] + g.atom_rstar[j];
  const float esum = g.atom_eps[i] + g.atom_eps[j];
  const double rho = r / static_cast<double>(rsum);
  const double eps = static_cast<double>(esum) * 0.5;
  // Leaves before any division by rho, and discards a Coulomb term that was divided by zero.
  if (r == 0) return std::numeric_limits<double>::infinity();
  // At short range the rho^-6 attraction would outgrow the exponential and pull atoms together, so
  // an inverse square takes over. The two forms meet at the switch, both near 3676 eps. At rho = 1
  // the other branch gives about -1.17 eps.
  if (rho < 0.3024) return c + (eps * 336.176) / (rho * rho);
  const double rho6 = rho * rho * rho * rho * rho * rho;
  return c + eps * ((-2.25 / rho6) + std::exp(-12.5 * rho) * 290000);
}

double methyl_repulsion(const core::Globals& g, int64_t i) {
  std::vector<int64_t> group;
  std::vector<char> mark(static_cast<size_t>(std::max<int64_t>(g.natoms, 0)) + 1, 0);
  for (int64_t k = 1; k <= g.natoms; ++k)
    if (squared(g, i, k) < 1.7 && is(g.atom[k], "h")) {
      // Marked hydrogens are skipped as partners, so pairs inside the group do not count. The
      // carbon is not marked; its distances to them stay fixed as the group turns, so it adds the
      // same amount at every angle.
      mark[static_cast<size_t>(k)] = 1;
      group.push_back(k);
    }
  double s = 0;
  for (int64_t j : group) {
    for (int64_t k = 1; k <= g.natoms; ++k)
      if (!mark[static_cast<size_t>(k)]) s += vdwij(g, j, k, 0);
    base::platform().yield_point();
  }
  return s;
}

std::vector<std::vector<int64_t>> bonded_neighbours(const core::Globals& g,
                                                    const core::MainWindowState& w) {
  std::vector<std::vector<int64_t>> out(static_cast<size_t>(std::max<int64_t>(g.natoms, 0)) + 1);
  // Entry 0 is unused. Without a positive bond range there is no cell size for the grid, and the
  // lists stay empty.
  if (g.natoms < 2 || !(w.rij2test > 0)) return out;
  const double reach = std::sqrt(w.rij2test);
  const core::CellGrid grid(core::atom_points(g), reach);
  for (int64_t i = 1; i <= g.natoms; ++i) {
    std::vector<int64_t>& list = out[static_cast<size_t>(i)];
    grid.around(g.x[i], g.y[i], g.z[i], [&](const core::CellGrid::Site& s) {
      for (int64_t k : grid.members(s)) {
        if (k == i) continue;
        const double d2 = squared(g, i, k);
        if (w.rij2test > d2 && bonded(g, w, i, k, std::sqrt(d2))) list.push_back(k);
      }
    });
    // The grid delivers atoms cell by cell, but share_one needs them ascending.
    std::sort(list.begin(), list.end());
  }
  return out;
}

bool Qnotcommon(const core::Globals& g, const core::MainWindowState& w,
                const std::vector<std::vector<int64_t>>& neighbours, int64_t i, int64_t j) {
  if (bonded(g, w, i, j, g.rij(i, j))) return false;
  return !share_one(neighbours[static_cast<size_t>(i)], neighbours[static_cast<size_t>(j)]);
}

bool Qnotcommon(const core::Globals& g, const core::MainWindowState& w, int64_t i, int64_t j) {
  if (bonded(g, w, i, j, g.rij(i, j))) return false;
  return !share_one(neighbours_of(g, w, i), neighbours_of(g, w, j));
}

void genatreps(core::Globals& g, const core::MainWindowState& w, const AtrepsSettings& s) {
  g.natreps = std::max<int64_t>(g.natreps, 10);
  if (g.natreps % 2) ++g.natreps;  // the odd and even rows pair up
  if (g.atreps.ubound(1) < g.natreps || g.atreps.ubound(2) < 2)
    g.atreps.redim(std::max(g.natreps, g.atreps.ubound(1)), 2);
  // Old rows must be zeroed because rank compares new energies with whatever they hold.
  for (int64_t m = 1; m <= g.natreps; ++m)
    for (int c = 0; c <= 2; ++c) g.atreps(m, c) = 0;

  // Normally each atom is paired with the higher-numbered ones. With the n1 and n2 limit, atoms n1
  // to n2 are paired only with atoms after n2: 3 and 8 pair atoms 3..8 with 9 onwards.
  int64_t first = 1, last = g.natoms - 1, partners_from = 0;
  double limit = 7.0;
  if (s.limit_to_n1_n2) {
    first = std::max<int64_t>(interact::field_number(s.n1_text), 1);
    last = std::max(interact::field_number(s.n2_text), first + 1);
    partners_from = last + 1;
    limit = 10.0;
  }
  if (s.hydrogen_bonds_only) limit = g.max_h_bond_distance;
  if (g.natoms < 2 || !(limit > 0)) return;
  const std::vector<std::vector<int64_t>> nb = bonded_neighbours(g, w);
  const int64_t mode = s.exclude_electrostatics || s.creation_mode ? 0 : 1;
  const core::CellGrid grid(core::atom_points(g), limit);
  std::vector<std::pair<int64_t, double>> near;
  for (int64_t i = first; i <= std::min(last, g.natoms); ++i) {
    const int64_t from = partners_from ? partners_from : i + 1;
    near.clear();
    grid.around(g.x[i], g.y[i], g.z[i], [&](const core::CellGrid::Site& site) {
      for (int64_t k : grid.members(site)) {
        if (k < from) continue;
        const double r = std::sqrt(squared(g, i, k));
        if (r < limit) near.emplace_back(k, r);
      }
    });
    // Restores atom order, so the ranking of equal energies does not depend on how the grid is
    // walked.
    std::sort(near.begin(), near.end());
    for (const auto& [k, r] : near) {
      if (!Qnotcommon(g, w, nb, i, k)) continue;
      double e;
      const bool hi = is(g.atom[i], "H"), hk = is(g.atom[k], "H");
      // optmethyls wins over hydrogen_bonds_only here, although the latter has already set the
      // distance limit. Both pass mode 1, so exclude_electrostatics has no effect on them. Pairs
      // of other elements get 0, which rank does not enter.
      if (s.optmethyls)
        e = hi && hk ? vdwij(g, i, k, 1) * 100000 : 0;
      else if (s.hydrogen_bonds_only)
        e = (hi && is(g.atom[k], "O")) || (hk && is(g.atom[i], "O")) ? vdwij(g, i, k, 1) * 100000
                                                                     : 0;
      else
        e = vdwij(g, i, k, mode) * 100000;
      rank(g, e, i, k);
    }
    base::platform().yield_point();
  }
}

}  // namespace vextal::edit
