/*
 * Prepares the charges and pixel positions from which a contour map is drawn, for the molecule's
 * atoms or for the atoms of selected residues. For the molecule, charges are first settled for all
 * atoms up to count, then filtered by the chosen atom set. Both routes take positions from igx and
 * igy, so the atoms must have been projected beforehand.
 */
#include "fields/contour_charges.h"

#include <algorithm>
#include <cmath>

#include "core/globals.h"

namespace vextal::fields {

namespace {

template <typename T>
T at_or(const base::Array<T>& a, int64_t i, T otherwise) {
  return i >= 0 && i <= a.ubound() ? static_cast<T>(a[i]) : otherwise;
}

}  // namespace

std::vector<double> contour_charges(const core::Globals& g, int64_t count, const ChargeChoice& c) {
  const base::Array<double>& own = c.replacement != nullptr ? *c.replacement : g.atomcharge;
  // Element 0 is unused, so q[i] belongs to atom i.
  std::vector<double> q(static_cast<size_t>(std::max<int64_t>(0, count)) + 1, 0.0);
  double mean = 0;
  if (c.renormalize && count > 0) {
    double sum = 0;
    for (int64_t i = 1; i <= count; ++i) sum += at_or(own, i, 0.0);
    mean = sum / static_cast<double>(count);
  }
  // A replacement list switches merging off, since the merged charges derive from the molecule's
  // own. A bound of 17 covers atoms 1 to 12.
  const int64_t merged = c.merge && c.replacement == nullptr ? g.atomcharge_merged.ubound() - 5 : 0;
  for (int64_t i = 1; i <= count; ++i) {
    double v = at_or(own, i, 0.0);
    if (i <= merged) v = g.atomcharge_merged[i];
    q[static_cast<size_t>(i)] = v - mean;
  }
  return q;
}

std::vector<ScreenCharge> contour_screen_charges(const core::Globals& g, int64_t count,
                                                 const ChargeChoice& c, double scale) {
  // The mean is taken before filtering, so it covers all atoms 1 to count, not just those that
  // take part.
  const std::vector<double> q = contour_charges(g, count, c);
  std::vector<ScreenCharge> out;
  for (int64_t i = 1; i <= count; ++i) {
    bool in = true;
    switch (c.atoms) {
      case ChargeChoice::Atoms::Range:
        in = c.n1 <= i && i <= c.n2;
        break;
      case ChargeChoice::Atoms::Selected:
        in = at_or(g.selected, i, false);
        break;
      // An atom beyond the selection array's bound counts as unselected and is therefore included
      // here.
      case ChargeChoice::Atoms::Unselected:
        in = !at_or(g.selected, i, false);
        break;
      case ChargeChoice::Atoms::Appended:
        in = i > g.natoms;
        break;
      case ChargeChoice::Atoms::All:
        break;
    }
    if (!in) continue;
    out.push_back({static_cast<double>(at_or<int64_t>(g.igx, i, 0)) * scale,
                   static_cast<double>(at_or<int64_t>(g.igy, i, 0)) * scale,
                   static_cast<double>(at_or<int64_t>(g.igz, i, 0)) * scale,
                   q[static_cast<size_t>(i)]});
  }
  return out;
}

ResidueCharges residue_contour_charges(const core::Globals& g, bool renormalize) {
  ResidueCharges out;
  const int64_t n = std::min(g.nselected_residue_atoms, g.residue_atom_charge.ubound());
  double mean = 0;
  if (renormalize && n > 0) {
    double sum = 0;
    for (int64_t i = 1; i <= n; ++i) sum += g.residue_atom_charge[i];
    mean = sum / static_cast<double>(n);
  }
  // Entry i pairs with igx[i] and igy[i], so the projected positions must follow the order of the
  // residue atoms.
  for (int64_t i = 1; i <= n; ++i) {
    const double raw = g.residue_atom_charge[i];
    if (!(std::fabs(raw) > 0)) continue;  // uncharged, -0 and NaN alike
    ++out.count;
    // The net charge sums raw values, while the contoured charge has the mean removed. With
    // charges 0.3, 0 and -0.6 the mean is -0.1: count is 2, net -0.3, and the contoured charges
    // are 0.4 and -0.5.
    out.net += raw;
    out.charged.push_back({static_cast<double>(at_or<int64_t>(g.igx, i, 0)),
                           static_cast<double>(at_or<int64_t>(g.igy, i, 0)), 0, raw - mean});
  }
  return out;
}

}  // namespace vextal::fields
