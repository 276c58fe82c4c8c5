/*
 * Makes a nearly symmetric molecule exactly symmetric by finding atoms that are images of one
 * another and giving them averaged coordinates. force_pairs does this strictly in pairs for one
 * element and serves the mirror plane, the twofold axis and both passes of force_fourfold. The
 * other routines collect groups of atoms whose absolute coordinates agree within a tolerance, then
 * set each group to its mean while the atoms keep their signs. All of them change the molecule in
 * place, list the atoms left over in unpaired, and set outcome flags for undo, deck and redraw.
 */
#include "edit/symmetry_pairs.h"

#include <algorithm>
#include <cmath>

#include "base/array.h"
#include "base/convert.h"
#include "base/platform.h"
#include "core/geometry_internal.h"
#include "core/geometry_zmatrix.h"
#include "core/geometry.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "edit/cleanup_renumber.h"

namespace vextal::edit {

namespace {

// The pointers refer to the molecule's own coordinate arrays, so force_pairs writes straight into
// the molecule through them, and the molecule must outlive the element.
struct Element {
  base::Array<double>* across;                  // the coordinate centred and signed
  std::vector<base::Array<double>*> along;      // coordinates the images share
  bool match_abs_across = false;                // the C2 search compares |y| as well
  std::string_view refusal;
};

// Exactly 0 gives 0, so an atom lying on the element belongs to neither side and stays at 0 when
// multiplied by a mean.
double sign(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }

// Centres the across coordinate, puts atoms near the element onto it, and pairs the others over
// sweeps of growing tolerance. Pairs are averaged only when every such atom has found a partner;
// the centring is written back either way. An odd number of atoms off the element is refused
// before the molecule is touched.
PairSymmetryResult force_pairs(core::Globals& g, const Element& e) {
  PairSymmetryResult r;
  const int64_t n = g.natoms;
  base::Array<double>& s = *e.across;
  double mean = 0;
  for (int64_t i = 1; i <= n; ++i) mean += s[i];
  if (n >= 1) mean /= static_cast<double>(n);
  std::vector<double> work(static_cast<size_t>(n) + 1, 0.0);
  std::vector<int64_t> off;
  for (int64_t i = 1; i <= n; ++i) {
    work[i] = s[i] - mean;
    // The test uses the coordinate as it was before centring. Atoms within 0.05 of zero are set to
    // 0 and take no part in the pairing.
    if (std::abs(s[i]) > 0.05)
      off.push_back(i);
    else
      work[i] = 0;
  }
  if (off.size() % 2 != 0) {
    r.outcome.refused = true;
    r.outcome.message = std::string(e.refusal);
    return r;
  }

  // The off-element atoms sorted by their first coordinate along the element, so a partner
  // within tolerance t is looked for only among atoms whose coordinate differs by less than t.
  const size_t m = off.size();
  // Takes a position in off, not an atom number. With no shared coordinate all keys are 0 and the
  // search window holds every atom.
  auto key = [&](size_t pos) { return e.along.empty() ? 0.0 : (*e.along[0])[off[pos]]; };
  std::vector<size_t> by_key(m);
  for (size_t p = 0; p < m; ++p) by_key[p] = p;
  // Equal keys are ordered by position, which makes the result the same on each run.
  std::sort(by_key.begin(), by_key.end(),
            [&](size_t a, size_t b) { return key(a) < key(b) || (key(a) == key(b) && a < b); });
  std::vector<double> keys(m);
  for (size_t k = 0; k < m; ++k) keys[k] = key(by_key[k]);

  std::vector<bool> paired(m, false);
  std::vector<std::pair<int64_t, int64_t>> pairs;
  auto dist = [&](int64_t a, int64_t b) {
    double d2 = 0;
    for (const base::Array<double>* c : e.along) d2 += ((*c)[a] - (*c)[b]) * ((*c)[a] - (*c)[b]);
    if (e.match_abs_across) {
      const double d = std::abs(s[a]) - std::abs(s[b]);
      d2 += d * d;
    }
    return std::sqrt(d2);
  };
  // The tolerance grows with the square of the sweep, 0.02, 0.08, 0.18 and so on up to 2.0, so
  // close matches are taken before loose ones can claim their atoms. The sweeps stop as soon as
  // all atoms are paired.
  for (int sweep = 1; sweep <= 10 && pairs.size() * 2 < m; ++sweep) {
    const double t = 0.02 * sweep * sweep;
    for (size_t f = 0; f + 1 < m && pairs.size() * 2 < m; ++f) {
      if (paired[f]) continue;
      const int64_t a = off[f];
      const double ka = key(f);
      size_t best = m;
      // The key is one of the terms in dist, so a partner closer than t must also have a key
      // within t of ka. Starting at ka - t therefore loses no candidate.
      auto k = static_cast<size_t>(std::lower_bound(keys.begin(), keys.end(), ka - t) - keys.begin());
      for (; k < m && keys[k] < ka + t; ++k) {
        const size_t gpos = by_key[k];
        // Only later, free atoms are considered, and best only ever shrinks. The partner is thus
        // the lowest-numbered atom that fits within t, not the nearest one.
        if (gpos <= f || paired[gpos] || gpos >= best) continue;
        const int64_t b = off[gpos];
        if (sign(work[a]) * sign(work[b]) >= 0) continue;  // an image lies on the other side
        if (dist(a, b) < t) best = gpos;
      }
      if (best == m) continue;
      paired[f] = paired[best] = true;
      pairs.emplace_back(a, off[best]);
      base::platform().yield_point();
    }
  }

  if (pairs.size() * 2 == m) {
    for (const auto& [a, b] : pairs) {
      // Both atoms get the mean distance from the element and keep their sides: 1.02 and -0.98
      // become 1.00 and -1.00.
      const double common = (std::abs(work[a]) + std::abs(work[b])) * 0.5;
      work[a] = sign(work[a]) * common;
      work[b] = sign(work[b]) * common;
      for (base::Array<double>* c : e.along) (*c)[a] = (*c)[b] = ((*c)[a] + (*c)[b]) * 0.5;
    }
  } else {
    for (size_t p = 0; p < m; ++p)
      if (!paired[p]) r.unpaired.push_back(off[p]);
    // No pair is averaged in this case, including the pairs that were found; the message names the
    // atoms without a partner.
    r.outcome.message = unpaired_message(r.unpaired);
  }
  // Written even when the pairing was incomplete, so the molecule has changed and the undo flag
  // below is needed in both cases.
  for (int64_t i = 1; i <= n; ++i) s[i] = work[i];
  r.outcome.push_undo = true;
  r.outcome.rewrite_deck = true;
  r.outcome.redraw = true;
  return r;
}

}  // namespace

std::string unpaired_message(const std::vector<int64_t>& atoms) {
  std::string list;
  for (size_t i = 0; i < atoms.size(); ++i) {
    // Limits the list to 20 numbers: for 25 atoms it ends with " and 5 more".
    if (i == 20) {
      list += " and " + base::str(static_cast<double>(atoms.size() - 20)) + " more";
      break;
    }
    list += (i ? ", " : "") + base::str(static_cast<double>(atoms[i]));
  }
  return "These atoms found no image on the other side of the symmetry element, so no pair was "
         "made symmetric: " +
         list;
}

// Groups atoms by x and |y| around a leader and evens out each group of even size. Unlike
// force_pairs it does not centre, refuses nothing, and treats the groups that work even when other
// atoms are left over.
PairSymmetryResult force_twofold_x_bounded(core::Globals& g, double tolerance) {
  PairSymmetryResult r;
  const int64_t n = g.natoms;
  std::vector<bool> placed(static_cast<size_t>(n) + 1, false);
  std::vector<double> nx(static_cast<size_t>(n) + 1), ny(static_cast<size_t>(n) + 1);
  std::vector<int64_t> group;
  // The last atom cannot lead, as no later atom remains to join it.
  for (int64_t i = 1; i < n; ++i) {
    if (placed[i]) continue;
    group.assign(1, i);
    for (int64_t j = i + 1; j <= n; ++j) {
      if (placed[j]) continue;
      const double dx = g.x[i] - g.x[j], dy = std::abs(g.y[i]) - std::abs(g.y[j]);
      if (std::sqrt(dx * dx + dy * dy) < tolerance) group.push_back(j);
    }
    // An odd group is dropped without marking its atoms, so a later leader can still gather them.
    if (group.size() % 2 != 0) continue;
    double sum_x = 0, sum_abs_y = 0;
    for (int64_t a : group) sum_x += g.x[a], sum_abs_y += std::abs(g.y[a]);
    const double k = static_cast<double>(group.size());
    for (int64_t a : group) {
      placed[a] = true;
      nx[a] = sum_x / k;
      // Each atom keeps the sign of its own y: 1.1 and -0.9 become 1.0 and -1.0.
      ny[a] = sign(g.y[a]) * sum_abs_y / k;
    }
    base::platform().yield_point();
  }
  for (int64_t a = 1; a <= n; ++a) {
    // Replaces any earlier selection: afterwards exactly the atoms that were not symmetrized are
    // selected.
    g.selected[a] = !placed[a];
    if (!placed[a]) {
      r.unpaired.push_back(a);
      continue;
    }
    g.x[a] = nx[a];
    g.y[a] = ny[a];
  }
  g.Qselected = !r.unpaired.empty();
  r.outcome.push_undo = true;
  r.outcome.rewrite_deck = true;
  r.outcome.redraw = true;
  return r;
}

namespace {

// Leaders in increasing order gather every later unplaced atom `near` them; a group is kept when
// `accept` says so for its size. Returns the accepted groups.
template <typename Near, typename Accept>
std::vector<std::vector<int64_t>> gather(int64_t n, Near near, Accept accept) {
  // Atoms are compared with the leader only, so two members may differ from each other by more
  // than the tolerance.
  std::vector<bool> placed(static_cast<size_t>(n) + 1, false);
  std::vector<std::vector<int64_t>> groups;
  std::vector<int64_t> group;
  for (int64_t l = 1; l < n; ++l) {
    if (placed[l]) continue;
    group.assign(1, l);
    for (int64_t i = l + 1; i <= n; ++i)
      if (!placed[i] && near(l, i)) group.push_back(i);
    // A rejected group leaves its atoms unplaced, and they can still join a later leader; only the
    // present leader gets no second turn.
    if (!accept(group.size())) continue;
    for (int64_t a : group) placed[a] = true;
    groups.push_back(group);
    base::platform().yield_point();
  }
  return groups;
}

}  // namespace

// Runs the pair search about X and then about Y, and afterwards evens out |x| and |y| in groups of
// at least four atoms and |z| in even groups. A pass that leaves atoms unpaired does not stop the
// work; its message is carried into the final report.
PairSymmetryResult force_fourfold(core::Globals& g, double t) {
  const int64_t n = g.natoms;
  auto copy = [n](const base::Array<double>& a) {
    std::vector<double> v(static_cast<size_t>(n) + 1);
    for (int64_t i = 1; i <= n; ++i) v[i] = a[i];
    return v;
  };
  // Saved before the first pass, which already changes x and y; if the second pass refuses, these
  // values put the molecule back. z is not written until after both passes.
  const std::vector<double> x0 = copy(g.x), y0 = copy(g.y);
  PairSymmetryResult r = force_twofold_x(g);
  if (r.outcome.refused) return r;
  // The second pass swaps the roles: x is now centred and signed, and y is the coordinate the
  // images share.
  const PairSymmetryResult xs = force_pairs(g, {&g.x, {&g.y}, true, kYAxisRefused});
  if (xs.outcome.refused) {
    for (int64_t i = 1; i <= n; ++i) g.x[i] = x0[i], g.y[i] = y0[i];
    return xs;
  }
  std::string pair_report = r.outcome.message;
  if (!xs.outcome.message.empty())
    pair_report += (pair_report.empty() ? "" : "\n\n") + xs.outcome.message;

  std::vector<double> nx = copy(g.x), ny = copy(g.y), nz = copy(g.z);
  std::vector<bool> grouped(static_cast<size_t>(n) + 1, false);
  const auto xy_groups = gather(
      n,
      [&](int64_t l, int64_t i) {
        const double dx = std::abs(g.x[l]) - std::abs(g.x[i]), dy = std::abs(g.y[l]) - std::abs(g.y[i]);
        return std::sqrt(dx * dx + dy * dy) < t;
      },
      [](size_t k) { return k >= 4 && k % 2 == 0; });
  for (const auto& grp : xy_groups) {
    double mx = 0, my = 0;
    for (int64_t a : grp) mx += std::abs(g.x[a]), my += std::abs(g.y[a]);
    mx /= static_cast<double>(grp.size());
    my /= static_cast<double>(grp.size());
    // When the two means lie within t of each other they are made equal, which puts the atoms on
    // the diagonals: with t = 0.1, 1.02 and 0.98 both become 1.00.
    if (std::abs(mx - my) <= t) mx = my = (mx + my) * 0.5;
    for (int64_t a : grp) {
      nx[a] = sign(g.x[a]) * mx;
      ny[a] = sign(g.y[a]) * my;
      grouped[a] = true;
    }
  }
  const double tz = t / 1.4;
  // The z groups are formed over all atoms, independently of the xy groups, so an atom that found
  // no xy group can still have its z evened out.
  const auto z_groups = gather(
      n, [&](int64_t h, int64_t i) { return std::abs(std::abs(g.z[i]) - std::abs(g.z[h])) < tz; },
      [](size_t k) { return k % 2 == 0; });
  for (const auto& grp : z_groups) {
    double mz = 0;
    for (int64_t a : grp) mz += std::abs(g.z[a]);
    mz /= static_cast<double>(grp.size());
    for (int64_t a : grp) nz[a] = sign(g.z[a]) * mz;
  }
  // The first pass's leftovers are replaced by the atoms without an xy group; its outcome flags
  // stay in r.
  r.unpaired.clear();
  std::string missing;
  for (int64_t a = 1; a <= n; ++a) {
    // Safe to write for each atom, because nz began as a copy and still holds the old z where no
    // group was found.
    g.z[a] = nz[a];
    if (!grouped[a]) {
      r.unpaired.push_back(a);
      missing += base::str(static_cast<double>(a)) + ",";
      continue;
    }
    g.x[a] = nx[a];
    g.y[a] = ny[a];
  }
  r.outcome.message = pair_report;
  if (!r.unpaired.empty()) {
    const std::string report =
        "Using a cartesian error of " + base::str(t) + " there were " +
        base::str(static_cast<double>(r.unpaired.size())) +
        " atoms left unsymmetrized.  You may wish to select undo and increase n1.\n"
        "For reference, here are the missing atoms: " +
        missing;
    r.outcome.message += (r.outcome.message.empty() ? "" : "\n\n") + report;
  }
  return r;
}

namespace {


std::string keys(const std::vector<int64_t>& group) {
  std::string s;
  for (int64_t a : group) s += "(" + base::str(static_cast<double>(a)) + ")";
  return s;
}

}  // namespace

// Moves a dihedral to the nearest multiple of 30 when it is less than 10 away, keeping its sign:
// 174 becomes 180 and -97 becomes -90, while 75 and 100 stay as they are.
double snap_dihedral(double t) {
  for (int k = 0; k <= 360; k += 30)
    if (std::abs(std::abs(t) - k) < 10) return sign(t) * k;
  return t;
}

// Snaps the dihedrals of a freshly made Z-matrix, rebuilds the coordinates from it, and then evens
// out |z| in groups. The steps depend on this order, since the groups are formed from the rebuilt
// coordinates. The atom numbers in the report are those in force after optimize_atom_numbers.
PairSymmetryResult force_oop_dihedral(core::Globals& g, core::MainWindowState& w,
                                      const core::ZmatOptions& options, double t) {
  PairSymmetryResult r;
  r.outcome = optimize_atom_numbers(g, w, 1, "");
  if (r.outcome.refused) return r;
  g.XYZ_To_Internal(1, options);
  for (int64_t i = 1; i <= g.natoms; ++i) g.t4321[i] = snap_dihedral(g.t4321[i]);
  // The snapped dihedrals reach x, y and z only through this rebuild. The flags below then mark
  // the Cartesians as the valid description, because the z changes that follow are not carried
  // back into the Z-matrix.
  const core::InternalToXyzResult rebuilt = core::internal_to_xyz(g);
  g.Qxyz = true;
  g.Qint = false;
  // The grouping below compares |z|, which depends on where z = 0 lies, so this call has to come
  // first.
  core::centerofmass(g);

  const int64_t n = g.natoms;
  std::vector<double> target(static_cast<size_t>(n) + 1);
  std::vector<bool> set(static_cast<size_t>(n) + 1, false);
  // Groups of two, or of four and more, are accepted; single atoms and groups of three stay open
  // for later leaders or end up in the report.
  const auto groups = gather(
      n, [&](int64_t m, int64_t a) { return std::abs(std::abs(g.z[a]) - std::abs(g.z[m])) < t; },
      [](size_t k) { return k != 1 && k != 3; });
  std::string report;
  for (size_t k = 0; k < groups.size(); ++k) {
    const auto& grp = groups[k];
    double mean = 0;
    for (int64_t a : grp) mean += std::abs(g.z[a]);
    mean /= static_cast<double>(grp.size());
    // A group whose mean |z| is below the tolerance is laid flat: with t = 0.2, a mean of 0.05
    // becomes 0.
    if (mean < t) mean = 0;
    for (int64_t a : grp) target[a] = sign(g.z[a]) * mean, set[a] = true;
    // Only the report stops at 20 groups; the target heights are set for every group.
    if (k < 20)
      report += base::str(static_cast<double>(grp.size())) + " atoms " + keys(grp) +
                " are being set to |z|=" + base::str(mean) + "\n";
    else if (k == 20)
      report += "and " + base::str(static_cast<double>(groups.size() - 20)) + " more\n";
  }
  std::string missing;
  for (int64_t a = 1; a <= n; ++a) {
    if (set[a]) {
      g.z[a] = target[a];
    } else {
      r.unpaired.push_back(a);
      missing += base::str(static_cast<double>(a)) + ", ";
    }
  }
  if (!r.unpaired.empty())
    report += "The following " + base::str(static_cast<double>(r.unpaired.size())) +
              " atoms were not symmetrized: " + missing;
  // A message from the rebuild goes in front of the group report, separated by a blank line.
  if (!rebuilt.message.empty()) report = rebuilt.message + "\n\n" + report;
  while (!report.empty() && report.back() == '\n') report.pop_back();
  // Repeated because the new z values may have shifted the centre.
  core::centerofmass(g);
  r.outcome.message = report;
  r.outcome.push_undo = true;
  r.outcome.rewrite_deck = true;
  r.outcome.redraw = true;
  return r;
}

PairSymmetryResult force_mirror_xy(core::Globals& g) {
  return force_pairs(g, {&g.z, {&g.x, &g.y}, false, kMirrorRefused});
}

// Images must agree in x and in |y|; z is neither compared nor changed here.
PairSymmetryResult force_twofold_x(core::Globals& g) {
  return force_pairs(g, {&g.y, {&g.x}, true, kAxisRefused});
}

}  // namespace vextal::edit
