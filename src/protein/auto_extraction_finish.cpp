/*
 * Completes a model whose picked and added atoms are already in place. Backbone C and O entries
 * are paired by residue, pairs with a C near some model atom are accepted, and those that coincide
 * with nothing already there go into the model's separate carbonyl list, so the atom list itself
 * does not grow here. Partial charges for the atom list are then worked out from the label text
 * alone. A refused model passes through untouched. The helpers hand each other indices into the
 * pair list, which in turn holds indices into the carbonyl set, so neither may be reordered
 * between the steps.
 */
#include "protein/auto_extraction_finish.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/platform.h"
#include "base/text.h"
#include "base/trim.h"
#include "core/cell_grid.h"
#include "core/geometry_plane.h"

namespace vextal::protein {

namespace {

// Counts accepted grid members in the carbonyl search and atoms in the charge pass; the platform
// gets a yield point after each such block.
constexpr size_t kYieldBlock = 1024;
// A model atom this close (square Angstrom) to a pair's C is that C: it accepts nothing.
constexpr double kOwnAtom = 0.2;
// Compared with the unsquared distance from the plane, unlike the cut-offs and kOwnAtom, which are
// squares.
constexpr double kPlaneReach = 4.0;

// Both members index AutoModel::carbonyls, so a pair is valid only while that vector keeps its
// order.
struct Pair {
  size_t c = 0, o = 0;  // entries of the carbonyl set
};

// Squared distance: the callers compare it with squared cut-offs and need no root.
double d2_of(double ax, double ay, double az, double bx, double by, double bz) {
  return (ax - bx) * (ax - bx) + (ay - by) * (ay - by) + (az - bz) * (az - bz);
}

// The pairs in file order, and the number of residues left with a lone C or O.
std::vector<Pair> carbonyl_pairs(const std::vector<AutoCarbonyl>& set, int64_t& lone) {
  // Entries of one residue key in file order. Alternate locations can give several C and several
  // O.
  struct Residue {
    std::vector<size_t> c, o;
  };
  // Maps a key to a position in the residue vector and not to an address, because the vector may
  // reallocate as it grows.
  std::unordered_map<std::string, size_t> index;
  std::vector<Residue> residues;
  for (size_t k = 0; k < set.size(); ++k) {
    const auto [it, fresh] = index.try_emplace(set[k].key, residues.size());
    if (fresh) residues.emplace_back();
    Residue& r = residues[it->second];
    (base::equals_nocase(set[k].atomname, "C") ? r.c : r.o).push_back(k);
  }
  std::vector<Pair> pairs;
  lone = 0;
  for (const Residue& r : residues) {
    // The k-th C goes with the k-th O and the surplus is dropped. Two C and one O give one pair
    // and count as one lone residue, however large the surplus is.
    const size_t n = std::min(r.c.size(), r.o.size());
    for (size_t k = 0; k < n; ++k) pairs.push_back({r.c[k], r.o[k]});
    if (r.c.size() != r.o.size()) ++lone;
  }
  // Pairs were built residue by residue, so a key that recurs later in the file would bring its
  // pairs forward. Pairs (0,1), (4,5), (2,3) become (0,1), (2,3), (4,5). No entry belongs to two
  // pairs, so the sort keys never tie. The order matters later, where an earlier pair wins over a
  // coinciding one.
  std::sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) {
    return std::min(a.c, a.o) < std::min(b.c, b.o);
  });
  return pairs;
}

// Pairs whose C lies within reach of a model atom (and near the plane).
std::vector<char> accepted_pairs(const AutoModel& m, const std::vector<Pair>& pairs, double cut,
                                 bool plane_filter, const std::array<double, 9>& plane,
                                 const AutoTick& progress) {
  // One flag per pair, set by the first model atom that qualifies and never cleared, so a
  // rejection by one atom does not bar acceptance through another.
  std::vector<char> accepted(pairs.size(), 0);
  std::vector<core::GridPoint> points;
  points.reserve(pairs.size());
  for (size_t p = 0; p < pairs.size(); ++p) {
    const AutoCarbonyl& c = m.carbonyls[pairs[p].c];
    // The point's id is the pair's index; it comes back from the grid and addresses the flags.
    points.push_back({static_cast<int64_t>(p), c.x, c.y, c.z, 0});
  }
  // The cell edge is slightly above the reach, so rounding in the square root cannot make it too
  // short. A cut of 36 gives an edge just over 6 Angstrom.
  const core::CellGrid grid(std::move(points), std::max(1.0, std::sqrt(cut) * (1 + 1e-9)));
  size_t tested = 0;
  int64_t number = 0;
  for (const AutoAtom& a : m.atoms) {
    // Fires at atoms 9, 19, 29 and so on, counted from 1.
    if (++number % 10 == 9 && progress) progress(number);
    grid.around(a.x, a.y, a.z, [&](const core::CellGrid::Site& site) {
      const double d2 = d2_of(a.x, a.y, a.z, site.x, site.y, site.z);
      // Leaves only this site's visit. A C already in the model is skipped for its own atom, yet a
      // neighbour 1.5 A away (2.25 squared) still accepts it; appended_pairs then drops the
      // duplicate.
      if (!(d2 > kOwnAtom && d2 < cut)) return;
      // The absolute value admits both sides of the plane. Only the C is tested; its O may lie
      // farther out.
      if (plane_filter &&
          !(std::fabs(core::distpoc(plane, site.x, site.y, site.z)) < kPlaneReach))
        return;
      for (const int64_t id : grid.members(site)) {
        if (++tested % kYieldBlock == 0) base::platform().yield_point();
        accepted[static_cast<size_t>(id)] = 1;
      }
    });
  }
  return accepted;
}

// The accepted pairs, in order, whose C and O lie on no model atom and on no atom of a pair
// appended before.
std::vector<size_t> appended_pairs(const AutoModel& m, const std::vector<Pair>& pairs,
                                   const std::vector<char>& accepted) {
  // Groups are numbered over accepted pairs only, so this remembers which pair each group came
  // from.
  std::vector<size_t> index;
  std::vector<std::vector<AutoPoint>> groups;
  for (size_t p = 0; p < pairs.size(); ++p) {
    if (!accepted[p]) continue;
    const AutoCarbonyl& c = m.carbonyls[pairs[p].c];
    const AutoCarbonyl& o = m.carbonyls[pairs[p].o];
    index.push_back(p);
    // C and O form one group, so a clash of either atom drops the whole pair and no half dipole is
    // left.
    groups.push_back({{c.x, c.y, c.z}, {o.x, o.y, o.z}});
  }
  std::vector<AutoPoint> model;
  for (const AutoAtom& a : m.atoms) model.push_back({a.x, a.y, a.z});
  std::vector<size_t> out = groups_clear_of(model, groups);
  // Turns group numbers back into pair numbers: with pairs 2 and 5 accepted, group 1 becomes pair
  // 5.
  for (size_t& p : out) p = index[p];
  return out;
}

bool contains(std::string_view s, std::string_view t) {
  return base::find_nocase(s, t) != std::string_view::npos;
}

bool code_is(std::string_view code, std::initializer_list<std::string_view> names) {
  return std::any_of(names.begin(), names.end(),
                     [&](std::string_view n) { return base::equals_nocase(code, n); });
}

}  // namespace

void add_backbone_carbonyls(AutoModel& m, const AutoFlags& options,
                            const std::array<double, 9>& plane, int64_t capacity,
                            const AutoTick& progress) {
  // The cut-off function returns 36 even when no carbonyl flag is set, so this test is what keeps
  // the phase off.
  if (m.refused || !m.cutoffs.add_carbonyls) return;
  const double cut = carbonyl_cutoff_sq(options);
  int64_t lone = 0;
  const std::vector<Pair> pairs = carbonyl_pairs(m.carbonyls, lone);
  if (lone >= 1)
    m.messages.push_back("There are " + std::to_string(lone) +
                         " carboxyl groups that have lone survivors.");
  const std::vector<char> accepted =
      accepted_pairs(m, pairs, cut, m.cutoffs.plane_filter, plane, progress);
  const std::vector<size_t> added = appended_pairs(m, pairs, accepted);
  // Checked before anything is stored, so the addition is all or nothing: 7990 atoms and 6 pairs
  // make 8002 and pass a capacity of 8000, while 5 pairs fill it exactly and are kept.
  const auto total = static_cast<int64_t>(m.atoms.size() + 2 * added.size());
  if (total > capacity) {
    m.messages.push_back(auto_capacity_message(total, capacity));
    return;
  }
  for (const size_t p : added) {
    const AutoCarbonyl& first = m.carbonyls[pairs[p].c];
    const AutoCarbonyl& second = m.carbonyls[pairs[p].o];
    // Drops the leading "*" of the carbonyl symbol, so "*C" becomes "C"; the empty case stays
    // empty.
    const std::string s1 = first.symbol.substr(first.symbol.empty() ? 0 : 1);
    // The second atom gets the opposite sign, so each pair adds no net charge.
    const double q = base::equals_nocase(s1, "O") ? -0.4 : 0.4;
    m.carbonyl_atoms.push_back({s1, first.label, first.x, first.y, first.z, q});
    m.carbonyl_atoms.push_back({second.symbol.substr(second.symbol.empty() ? 0 : 1), second.label,
                                second.x, second.y, second.z, -q});
  }
  if (!added.empty()) m.charges = true;
  // Also reported when no pair was added, with an increase of 0. The new total needs both lists,
  // since the pairs are kept apart from the atoms.
  m.messages.push_back(std::string(kIncreasedBy) + std::to_string(2 * added.size()) +
                       std::string(kCarbonylWording) +
                       std::to_string(m.atoms.size() + m.carbonyl_atoms.size()));
}

// Rules run from general to specific and the last match wins: WAT301(O) first gets -0.4 as an (O),
// then -0.5 as water. The patterns without a closing parenthesis cover numbered names, so "(OD"
// matches both OD1 and OD2.
LabelCharge auto_label_charge(std::string_view s1) {
  LabelCharge r;
  const std::string_view s2 = s1.substr(0, std::min<size_t>(3, s1.size()));
  double& q = r.charge;
  if (contains(s1, "(C)")) q = 0.4;
  if (contains(s1, "(O)")) q = -0.4;
  // Each residue group marks the model as charged before its patterns are tried.
  const auto group = [&](std::initializer_list<std::string_view> names) {
    const bool hit = code_is(s2, names);
    if (hit) r.listed = true;
    return hit;
  };
  // The group test must stand left of the && so that the residue is listed even when the atom
  // matches no pattern: ASP85(CB) keeps charge 0 but still marks the model.
  if (group({"asp"}) && contains(s1, "(OD")) q = -0.5;
  if (group({"glu"}) && contains(s1, "(OE")) q = -0.5;
  // NE, NH1 and NH2 each take a third, together 0.9999999, the same total that lysine's NZ carries
  // alone.
  if (group({"arg"}) && (contains(s1, "(NE") || contains(s1, "(NH"))) q = 0.3333333;
  if (group({"lys"}) && contains(s1, "(NZ")) q = 0.9999999;
  if (group({"tyr"})) {
    if (contains(s1, "(OH")) q = -0.35;
    if (contains(s1, "(HH")) q = 0.35;
  }
  if (group({"ser", "thr"})) {
    if (contains(s1, "(OG")) q = -0.35;
    if (contains(s1, "(HG1")) q = 0.35;
  }
  if (group({"asn"})) {
    if (contains(s1, "(CG")) q = 0.35;
    if (contains(s1, "(OD")) q = -0.35;
  }
  if (group({"gln"})) {
    if (contains(s1, "(CD")) q = 0.35;
    if (contains(s1, "(OE")) q = -0.35;
  }
  // One oxygen and two hydrogens sum to zero: -0.5 + 2 * 0.25.
  if (group({"HOH", "WAT", "TIP"})) {
    if (contains(s1, "(O")) q = -0.5;
    if (contains(s1, "(H")) q = 0.25;
  }
  return r;
}

// Overwrites every charge in the atom list, but only ever raises the model's flag, so a flag set
// by the carbonyl phase survives. The stored carbonyl pairs keep their own charges.
void assign_auto_charges(AutoModel& m) {
  for (size_t i = 0; i < m.atoms.size(); ++i) {
    if ((i + 1) % kYieldBlock == 0) base::platform().yield_point();
    const LabelCharge c = auto_label_charge(m.atoms[i].label);
    m.atoms[i].charge = c.charge;
    if (c.listed) m.charges = true;
  }
}

// The symbol alone cannot tell an alpha carbon from calcium, so the first three label characters
// decide: "CA" in LYS296(CA) becomes "C", while a label starting with "CA " keeps it. Other
// symbols return unchanged, spaces included.
std::string display_symbol(std::string_view symbol, std::string_view label) {
  const std::string_view s = base::trimmed(symbol, " ");
  if (!code_is(s, {"CA", "CB", "CE", "CD"})) return std::string(symbol);
  const std::string_view residue = base::trimmed(label.substr(0, std::min<size_t>(3, label.size())), " ");
  return base::equals_nocase(residue, s) ? std::string(symbol) : std::string("C");
}

// Charges are still assigned when the carbonyl phase is switched off or gives up for lack of
// capacity.
void auto_extraction_finish(AutoModel& m, const AutoFlags& options,
                            const std::array<double, 9>& plane, int64_t capacity,
                            const AutoTick& progress) {
  if (m.refused) return;
  add_backbone_carbonyls(m, options, plane, capacity, progress);
  assign_auto_charges(m);
}

}  // namespace vextal::protein
