/*
 * Builds the ribbon model in the shared arrays of g, in passes that need each other's results. The
 * backbone pass makes one entry per C-alpha and classes it from tags or lists; the torsion tests
 * follow, since they need the carbonyls. Residue atoms are appended after these entries, and their
 * C-alphas are then moved onto the curve that gen_ribbon computes from the finished classes and
 * widths. rotate_ribbons turns entries and carbonyls together.
 */
#include "protein/ribbon_model.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/array.h"
#include "base/convert.h"
#include "base/text.h"
#include "core/geometry_inset.h"
#include "core/geometry_points.h"
#include "core/globals.h"
#include "protein/residue_names.h"
#include "protein/residue_numbers.h"
#include "protein/ribbon_spline.h"
#include "protein/ribbon_widths.h"

namespace vextal::protein {

namespace {

constexpr double kDegree = 0.017453292519943295;

// Enlarges only: a smaller model leaves the arrays long, so the counts in g, not the upper bounds,
// tell which entries belong to it.
template <typename T>
void grow(base::Array<T>& a, int64_t bound) {
  if (a.ubound() < bound) a.redim(bound);
}

bool has(std::string_view s, std::string_view t) { return s.find(t) != std::string_view::npos; }

struct Point {
  double x, y, z;
};

// The torsion a-b-c-d about the origin c, measured as Globals::dihed measures atoms.
double torsion(Point i, Point j, Point l) {
  const double dist = std::sqrt(j.x * j.x + j.y * j.y + j.z * j.z);
  if (!(dist > 0) || !std::isfinite(dist)) return 0;
  const double phi = core::dihed_of({i.x, i.y, i.z}, {j.x, j.y, j.z}, {0, 0, 0}, {l.x, l.y, l.z});
  return std::isfinite(phi) ? phi : 0.0;
}

bool entry_ok(const core::Globals& g, int64_t k) {
  return k >= 1 && k <= g.xca.ubound() && k <= g.yca.ubound() && k <= g.zca.ubound();
}
bool carbonyl_ok(const core::Globals& g, int64_t k) {
  return k >= 1 && k <= g.xco.ubound() && k <= g.yco.ubound() && k <= g.zco.ubound();
}

Point ca(const core::Globals& g, int64_t k) { return {g.xca[k], g.yca[k], g.zca[k]}; }
Point co(const core::Globals& g, int64_t k) { return {g.xco[k], g.yco[k], g.zco[k]}; }
Point minus(Point a, Point b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

// The entries of a normalised list ("asp85,ret,").
std::unordered_set<std::string> entries_of(const std::string& cleaned) {
  std::unordered_set<std::string> out;
  size_t from = 0;
  while (from < cleaned.size()) {
    size_t comma = cleaned.find(',', from);
    if (comma == std::string::npos) comma = cleaned.size();
    if (comma > from) out.emplace(cleaned.substr(from, comma - from));
    from = comma + 1;
  }
  return out;
}

// The residue key of a label: the text before its first "(", trimmed, lower case, no blanks.
std::string residue_key(std::string_view upper_label) {
  // With no "(" the whole label is the key. "ASP85(CB)" gives "asp85", the form that entries_of
  // takes from a cleaned list.
  std::string key = base::Lowercase(base::Trim(upper_label.substr(0, upper_label.find('('))));
  std::erase(key, ' ');
  return key;
}

}  // namespace

double dihed_ribbon(const core::Globals& g, int64_t a, int64_t b, int64_t c, int64_t d) {
  if (!entry_ok(g, a) || !entry_ok(g, b) || !entry_ok(g, c) || !entry_ok(g, d)) return 0;
  const Point o = ca(g, c);
  return torsion(minus(ca(g, a), o), minus(ca(g, b), o), minus(ca(g, d), o));
}

double dihed_carbonyls(const core::Globals& g, int64_t a, int64_t b) {
  if (!entry_ok(g, a) || !entry_ok(g, b) || !carbonyl_ok(g, a) || !carbonyl_ok(g, b)) return 0;
  const Point o = ca(g, b);
  return torsion(minus(co(g, a), o), minus(ca(g, a), o), minus(co(g, b), o));
}

void rotate_ribbons(core::Globals& g, double ax, double ay, double az) {
  g.Txx += ax;
  g.Tyy += ay;
  g.Tzz += az;
  g.Qprotein_rotated = true;
  const int64_t n = std::min({g.nribbon_atoms, g.xca.ubound(), g.yca.ubound(), g.zca.ubound()});
  // The carbonyls must take the same turns, because the ribbon's width direction is computed from
  // each oxygen relative to its C-alpha.
  const int64_t nc = std::min({g.ncarbonyls, g.xco.ubound(), g.yco.ubound(), g.zco.ubound()});
  // Entries and carbonyls turn alike: about X, then Y, then Z.
  core::turn_pairs(g.yca, g.zca, ax, n);
  core::turn_pairs(g.yco, g.zco, ax, nc);
  core::turn_pairs(g.xca, g.zca, ay, n);
  core::turn_pairs(g.xco, g.zco, ay, nc);
  core::turn_pairs(g.xca, g.yca, az, n);
  core::turn_pairs(g.xco, g.yco, az, nc);
}

void select_ribbons(core::Globals& g, const RibbonInputs& in) {
  g.nribbon_atoms = 0;
  const int64_t natoms =
      std::min({g.natoms, g.residuename.ubound(), g.x.ubound(), g.y.ubound(), g.z.ubound()});
  bool helix = g.helices_list.size() > 3;
  bool strand = g.beta_list.size() > 3;
  const bool helix_list = helix, strand_list = strand;
  bool tags = false;
  int64_t j = 0;

  std::vector<std::string> labels(static_cast<size_t>(std::max<int64_t>(natoms, 0) + 1));
  for (int64_t i = 1; i <= natoms; ++i)
    labels[static_cast<size_t>(i)] = base::Uppercase(g.residuename[i]);
  const auto mode_of = [&](const base::Array<double>& m, int64_t i) {
    return i <= m.ubound() ? m[i] : 0.0;
  };
  const auto take_atom = [&](int64_t e, int64_t i) {
    grow(g.xca, e);
    grow(g.yca, e);
    grow(g.zca, e);
    grow(g.inca, e);
    grow(g.xcamode, e);
    grow(g.ycamode, e);
    g.xca[e] = g.x[i];
    g.yca[e] = g.y[i];
    g.zca[e] = g.z[i];
    g.xcamode[e] = mode_of(g.xmode, i);
    g.ycamode[e] = mode_of(g.ymode, i);
  };

  // Backbone pass: one entry per "(CA)", the last "(O)" after it as its carbonyl.
  for (int64_t i = 1; i <= natoms; ++i) {
    const std::string& L = labels[static_cast<size_t>(i)];
    // The run of a tag ends at the next "(N)". This test stands before the tag test so that an
    // "(N)" label with a tag of its own closes the old run and opens a new one.
    if (tags && has(L, "(N)")) helix = strand = false;
    if (has(L, "<")) {
      // The first tag takes over from the lists, so the classes they gave to earlier entries are
      // cleared.
      if (!tags && !in.auto_helices)
        for (int64_t k = 1; k <= j; ++k) g.inca[k] = 0;
      if (has(L, "<1>"))
        helix = true;
      else if (has(L, "<2>"))
        strand = true;
      tags = true;
    }
    if (has(L, "(O)") && !has(L, "HOH")) {
      // j is still the entry of the latest "(CA)"; an oxygen that comes before the first one goes
      // to slot 0, which is not an entry.
      grow(g.xco, j);
      grow(g.yco, j);
      grow(g.zco, j);
      g.xco[j] = g.x[i];
      g.yco[j] = g.y[i];
      g.zco[j] = g.z[i];
      continue;
    }
    if (!has(L, "(CA)")) continue;
    const int64_t e = j + 1;
    take_atom(e, i);
    grow(g.inca_rnum, e);
    const int64_t n = residue_number(g.residuename[i]);
    g.inca[e] = 0;
    g.inca_rnum[e] = n;
    if (tags) {
      if (helix)
        g.inca[e] = 1;
      else if (strand)
        g.inca[e] = 3;
    } else if (helix_list) {
      // A residue in both lists is a helix, because the helix list is asked first. Strands from
      // the list get 4, those from tags and torsions 3.
      if (check_in_list(n, g.helices_list))
        g.inca[e] = 1;
      else if (strand_list && check_in_list(n, g.beta_list))
        g.inca[e] = 4;
    }
    j = e;
  }
  grow(g.xco, j);
  grow(g.yco, j);
  grow(g.zco, j);

  // The torsion tests, once every carbonyl of this build is read.
  if (in.auto_helices) {
    for (int64_t e = 1; e <= j; ++e) {
      // phi spans four C-alpha entries in a row, and a helix value marks all four: 50 degrees at e
      // = 4 gives entries 1 to 4 class 1. A degenerate torsion is 0 and passes neither test.
      if (e >= 4) {
        const double phi = dihed_ribbon(g, e - 3, e - 2, e - 1, e) / kDegree;
        if (phi > 35 && phi < 65)
          for (int64_t k = e - 3; k <= e; ++k) g.inca[k] = 1;
      }
      if (in.auto_strands && e >= 2) {
        const double psi = dihed_carbonyls(g, e - 1, e) / kDegree;
        // Torsions run from 0 to 360 here, so one of -170 degrees arrives as 190 and still counts.
        // The mark overwrites a helix mark on the pair, and a helix found at a later e may
        // overwrite it in turn.
        if (psi > 90 && psi < 200) g.inca[e - 1] = g.inca[e] = 3;
      }
    }
  }
  grow(g.inca, j);
  g.inca[j] = 0;
  g.nstart_chrom = j + 1;
  g.ncarbonyls = j;

  // The eight lists, in the order they are tested.
  enum { kGreen, kYellow, kPurple, kTeal, kBlue, kRed, kBlack, kOrange };
  // Indexed by the enum above, as lists is, so the three must keep one order. Green to teal start
  // empty and take entries from tags only.
  constexpr int64_t kClass[] = {16, 19, 18, 17, 13, 12, 15, 11};
  std::unordered_set<std::string> lists[8] = {{},
                                              {},
                                              {},
                                              {},
                                              entries_of(cleanup(in.blue)),
                                              entries_of(cleanup(in.red)),
                                              entries_of(cleanup(in.black)),
                                              entries_of(cleanup(in.orange))};
  if (tags) {
    static constexpr std::pair<std::string_view, int> kTags[] = {
        {"<11>", kOrange}, {"<12>", kRed},  {"<13>", kBlue},   {"<14>", kBlack},
        {"<16>", kGreen},  {"<17>", kTeal}, {"<18>", kPurple}, {"<19>", kYellow}};
    for (int64_t k = 1; k <= natoms; ++k) {
      const std::string& L = labels[static_cast<size_t>(k)];
      for (const auto& [tag, list] : kTags) {
        if (!has(L, tag)) continue;
        // The tag puts the whole residue on the list: "ASP85(CB)<12>" adds "asp85" to the red one,
        // and the next pass then classes its untagged side-chain atoms too.
        for (const std::string& e : entries_of(cleanup(residue_key(L)))) lists[list].insert(e);
        break;
      }
    }
  }
  constexpr int kOrder[] = {kGreen, kYellow, kPurple, kTeal, kBlue, kRed, kBlack, kOrange};

  // Residue-atom pass.
  int64_t selected = 0;
  for (int64_t k = 1; k <= natoms; ++k) {
    const std::string& L = labels[static_cast<size_t>(k)];
    if ((has(L, "(O)") && !has(L, "HOH")) || has(L, "(C)") || has(L, "(N)")) continue;
    const bool calpha = has(L, "(CA)");
    int64_t v = 0;
    const std::string key = residue_key(L);
    if (!key.empty()) {
      // There is no break, so the last list that holds the key wins: a residue on both blue and
      // orange gets 11.
      for (const int list : kOrder) {
        if (!lists[list].contains(key)) continue;
        v = calpha ? kClassCalpha : kClass[list];
        if (list == kPurple && has(L, "HOH")) v = kClassWater;
      }
    }
    // These label tests come after the lists and override what they gave.
    if (!tags) {
      if (has(L, "RET"))
        v = calpha ? kClassCalpha : 11;
      else if (has(L, "LYR") || has(L, "LYS296") || has(L, "LYS216"))
        v = calpha ? kClassCalpha : 13;
      else if (has(L, "PID")) {
        const int64_t n = residue_number(g.residuename[k]);
        v = n == 612 || n == 622 ? 11 : 13;
      }
    }
    if (v <= 0) continue;
    // j runs on after the C-alpha entries while selected counts from 1: with five C-alphas the
    // first atom taken is entry 6 and selected 1.
    ++j;
    ++selected;
    take_atom(j, k);
    g.inca[j] = v;
    grow(g.residue_atom_charge, selected);
    grow(g.chromophore_atom, selected);
    grow(g.residue_entry_atom, selected);
    g.residue_entry_atom[selected] = k;
    g.residue_atom_charge[selected] = k <= g.atomcharge.ubound() ? g.atomcharge[k] : 0.0;
    g.chromophore_atom[selected] = k <= g.atom.ubound() ? g.atom[k] : std::string();
  }
  g.nribbon_atoms = j;
  g.nselected_residue_atoms = selected;

  // Anchoring: a listed residue's C-alpha moves onto the start of its ribbon segment.
  if (selected == 0 || g.ncarbonyls < 2) return;
  const base::Array<double> widths = ribbon_widths(g.inca, g.nstart_chrom, in.ribbon_width);
  const auto place = [](double x, double y) {
    // Adding 0.0 turns -0.0 into +0.0, so that equal coordinates have equal bits. Exact matching
    // works because both entries were copied from the same atom.
    return std::pair<uint64_t, uint64_t>{std::bit_cast<uint64_t>(x + 0.0),
                                         std::bit_cast<uint64_t>(y + 0.0)};
  };
  struct PairHash {
    size_t operator()(const std::pair<uint64_t, uint64_t>& p) const {
      return std::hash<uint64_t>{}(p.first * 0x9E3779B97F4A7C15ull ^ p.second);
    }
  };
  std::unordered_map<std::pair<uint64_t, uint64_t>, int64_t, PairHash> first_at;
  // Counting down leaves the lowest m where two entries share x and y. The last C-alpha is left
  // out, as no segment to a next one starts there.
  for (int64_t m = g.ncarbonyls - 1; m >= 1; --m)
    if (std::isfinite(g.xca[m]) && std::isfinite(g.yca[m])) first_at[place(g.xca[m], g.yca[m])] = m;
  base::Array<double> px(4), py(4), pz(4);
  for (int64_t l = g.nstart_chrom; l <= g.nribbon_atoms; ++l) {
    if (g.inca[l] != kClassCalpha) continue;
    const auto it = first_at.find(place(g.xca[l], g.yca[l]));
    if (it == first_at.end()) continue;
    // Point 1 is the start of the segment, its control points shifted by -10/30 of their widths.
    // The curve is computed from entries below nstart_chrom only, so atoms already moved do not
    // affect the next ones.
    gen_ribbon(g, widths, it->second, 2, -10, px, py, pz);
    g.xca[l] = px[1];
    g.yca[l] = py[1];
    g.zca[l] = pz[1];
  }
}

}  // namespace vextal::protein
