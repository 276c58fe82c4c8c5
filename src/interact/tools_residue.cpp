/*
 * Steps the residue inset to another residue number. residue_step splits every atom's label once
 * and picks the target from the whole numbers present. It collects the atoms carrying that number,
 * and two add_shell passes then widen the set. The result is copied into the mg arrays of Globals.
 * Label and taken slots are indexed by atom number from 1, while the inset vector counts from 0.
 */
#include "interact/tools_residue.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <vector>

#include "base/convert.h"
#include "base/text.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "interact/selection_flags.h"

namespace vextal::interact {

namespace {

// Compared with distance2, so no root is taken; it stands for a distance of about 1.87 Angstrom.
constexpr double kShellDistance2 = 3.5;  // square Angstrom
// Start value of the search for the lowest number: with residues 2000 to 2100 the lower limit
// stays 1024.
constexpr int64_t kLowestFirst = 1024;

// A whole number from a value that may be huge or not finite (a typed n1 of "1e300").
int64_t whole(double v) {
  constexpr double kLimit = 1e15;
  // Tested before the clamp, which cannot order a NaN; NaN fails v > 0 and gives the negative
  // limit.
  if (!std::isfinite(v))
    return v > 0 ? static_cast<int64_t>(kLimit) : -static_cast<int64_t>(kLimit);
  return static_cast<int64_t>(std::trunc(std::clamp(v, -kLimit, kLimit)));
}

struct InsetAtom {
  int64_t atom = 0;
  std::string label;
};

bool near_any(const core::Globals& g, int64_t i, const std::vector<InsetAtom>& inset,
              size_t count) {
  for (size_t k = 0; k < count; ++k)
    if (distance2(g, i, inset[k].atom) < kShellDistance2) return true;
  return false;
}

// One shell: every heavy atom outside the inset within bonding distance of its first `count`
// atoms, by ascending atom number.
void add_shell(const core::Globals& g, const std::vector<ResidueLabel>& labels,
               std::vector<bool>& taken, std::vector<InsetAtom>& inset) {
  // Fixed before the loop, because push_back lengthens inset: atoms added in this pass must not
  // attract neighbours of their own until the next one.
  const size_t count = inset.size();
  if (count == 0) return;
  for (int64_t i = 1; i <= g.natoms; ++i) {
    if (taken[static_cast<size_t>(i)] || is_hydrogen(g.atom[i])) continue;
    if (!near_any(g, i, inset, count)) continue;
    // Neighbours show their residue ("ASP85"), whereas the residue's own atoms show their atom
    // name ("CA").
    inset.push_back({i, labels[static_cast<size_t>(i)].designation});
    taken[static_cast<size_t>(i)] = true;
  }
}

// Grows only: entries past n may remain from a larger inset, so nresidueatoms gives the valid
// count.
template <typename T>
void hold(base::Array<T>& a, int64_t n) {
  if (a.ubound() < n) a.redim(n);
}

}  // namespace

// For "ASP85(CA)" the bracket is at 6, giving number 85, name "ASP", designation "ASP85" and atom
// name "CA". Without a bracket, open is 0 and both designation and atom name are the whole label.
ResidueLabel parse_residue_label(std::string_view label) {
  ResidueLabel r;
  r.number = base::val(base::Mid(label, 4));
  r.name = base::Left(label, 3);
  const int64_t open = base::InStr(label, "(");
  r.designation = open > 0 ? base::Left(label, open - 1) : std::string(label);
  r.atom_name = base::Replace(base::Mid(label, open + 1), ")", "");
  return r;
}

ResidueStep residue_step(core::Globals& g, core::MainWindowState& w, std::string_view n1_text,
                         bool forward) {
  ResidueStep out;
  if (!w.Qprotein_mode) return out;
  const int64_t natoms = std::clamp<int64_t>(
      g.natoms, 0, std::min({g.residuename.ubound(), g.atom.ubound(), g.x.ubound()}));

  std::vector<ResidueLabel> labels(static_cast<size_t>(natoms) + 1);
  std::set<int64_t> present;
  double lowest = static_cast<double>(kLowestFirst), highest = 0;
  for (int64_t i = 1; i <= natoms; ++i) {
    ResidueLabel& l = labels[static_cast<size_t>(i)];
    l = parse_residue_label(g.residuename[i]);
    lowest = std::min(lowest, l.number);
    highest = std::max(highest, l.number);
    // Atoms are matched to a whole residue number below, so a fractional one moves the limits but
    // is no target.
    if (std::isfinite(l.number) && l.number == std::trunc(l.number))
      present.insert(whole(l.number));
  }

  const int64_t v = whole(base::val(n1_text));
  int64_t residue = 0;
  if (forward) {
    const int64_t limit = whole(highest);
    const int64_t candidate = std::min(v + 1, limit);
    // With 84, 85 and 90 present, n1 = 85 gives candidate 86 and finds 90; n1 = 90 is held at 90.
    const auto it = present.lower_bound(candidate);
    residue = it != present.end() && *it <= limit ? *it : limit;
  } else {
    const int64_t limit = whole(lowest);
    const int64_t candidate = std::max(v - 1, limit);
    // upper_bound lands one past the wanted entry: from 90 the candidate is 89, the iterator
    // points at 90 and its predecessor is 85. The begin test keeps std::prev valid.
    auto it = present.upper_bound(candidate);
    residue = it != present.begin() && *std::prev(it) >= limit ? *std::prev(it) : limit;
  }
  out.stepped = true;
  out.residue = base::str(residue);

  std::vector<InsetAtom> inset;
  std::vector<bool> taken(static_cast<size_t>(natoms) + 1, false);
  std::string caption;
  for (int64_t i = 1; i <= natoms; ++i) {
    const ResidueLabel& l = labels[static_cast<size_t>(i)];
    if (l.number != static_cast<double>(residue)) continue;
    inset.push_back({i, l.atom_name});
    taken[static_cast<size_t>(i)] = true;
    caption = l.name + base::str(residue);
  }
  // The second pass starts from residue and first shell together, reaching atoms two bonds away.
  add_shell(g, labels, taken, inset);
  add_shell(g, labels, taken, inset);

  // Labels without numbers put every atom into residue 0: the inset then holds the molecule.
  const auto n = static_cast<int64_t>(inset.size());
  for (auto* a : {&g.mgx, &g.mgy, &g.mgz}) hold(*a, n);
  hold(g.mgatom, n);
  hold(g.mglabel, n);
  hold(g.mgn, n);
  for (int64_t k = 1; k <= n; ++k) {
    const InsetAtom& a = inset[static_cast<size_t>(k - 1)];
    g.mgx[k] = g.x[a.atom];
    g.mgy[k] = g.y[a.atom];
    g.mgz[k] = g.z[a.atom];
    g.mgatom[k] = g.atom[a.atom];
    g.mglabel[k] = a.label;
    g.mgn[k] = a.atom;
  }
  for (int64_t k = 1; k <= 3; ++k) {
    g.rfx[k] = k == 1 ? 1 : 0;
    g.rfy[k] = k == 2 ? 1 : 0;
    g.rfz[k] = k == 3 ? 1 : 0;
  }
  g.nresidueatoms = n;
  w.Qshowonthefly = true;
  w.gtext[1] = caption;
  return out;
}

}  // namespace vextal::interact
