#include "edit/hydrogen_completion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "base/convert.h"
#include "base/platform.h"
#include "base/text.h"
#include "core/deck_cartesian_write.h"
#include "core/deck_zmatrix_read.h"
#include "core/deck_zmatrix_write.h"
#include "core/geometry_internal.h"
#include "core/geometry_zmatrix.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "interact/mouse_press.h"

namespace vextal::edit {

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;

bool is(std::string_view s, std::string_view t) { return base::equals_nocase(s, t); }
bool c_or_f(std::string_view s) { return is(s, "C") || is(s, "F"); }

std::string widened(std::string field, size_t width, int steps) {
  for (int i = 0; i < steps; ++i)
    if (field.size() <= width) field.insert(0, 1, ' ');
  return field;
}

using Places = std::vector<HydrogenPlace>;

NearestTable empty_table() {
  NearestTable t;
  for (size_t e = 1; e <= 5; ++e) t.distance[e] = 99999;
  return t;
}

// Enters atom j when it is strictly nearer than entry 5; of equal distances the atom offered
// first (the lower number) stays ahead.
void offer(NearestTable& t, double d, const std::string& symbol, int64_t j) {
  if (!(d < t.distance[5])) return;
  size_t m = 5;
  while (m > 1 && t.distance[m - 1] > d) {
    t.distance[m] = t.distance[m - 1];
    t.symbol[m] = std::move(t.symbol[m - 1]);
    t.atom[m] = t.atom[m - 1];
    --m;
  }
  t.distance[m] = d;
  t.symbol[m] = symbol;
  t.atom[m] = j;
}

// Cells of kCell Angstrom over the partner atoms. Only partners within kCell decide a count
// (every limit is below it) or enter the angle tests; the two nearest atoms are also the
// references, so a centre with fewer than two partners within kCell is searched in full.
constexpr double kCell = 2.2;

class PartnerGrid {
 public:
  PartnerGrid(const core::Globals& g, int64_t n_all) : m_g(g), m_n(n_all) {
    for (int64_t j = 1; j <= n_all; ++j) m_cells[key(cell(g.x[j]), cell(g.y[j]), cell(g.z[j]))].push_back(j);
  }
  NearestTable nearest(int64_t k) const {
    NearestTable t = empty_table();
    std::vector<std::pair<double, int64_t>> near;
    const int64_t cx = cell(m_g.x[k]), cy = cell(m_g.y[k]), cz = cell(m_g.z[k]);
    for (int64_t a = cx - 1; a <= cx + 1; ++a)
      for (int64_t b = cy - 1; b <= cy + 1; ++b)
        for (int64_t c = cz - 1; c <= cz + 1; ++c) {
          const auto it = m_cells.find(key(a, b, c));
          if (it == m_cells.end()) continue;
          for (int64_t j : it->second) {
            if (j == k) continue;
            const double dx = m_g.x[k] - m_g.x[j], dy = m_g.y[k] - m_g.y[j], dz = m_g.z[k] - m_g.z[j];
            const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
            if (d <= kCell) near.emplace_back(d, j);
          }
        }
    if (near.size() < 2) return nearest_atoms(m_g, k, m_n);
    std::sort(near.begin(), near.end(),
              [](const auto& p, const auto& q) { return p.second < q.second; });
    for (const auto& [d, j] : near) offer(t, d, m_g.atom[j], j);
    return t;
  }

 private:
  static int64_t cell(double v) {
    const double c = std::floor(v / kCell);
    return std::isfinite(c) ? static_cast<int64_t>(std::clamp(c, -1e5, 1e5)) : 0;
  }
  static int64_t key(int64_t a, int64_t b, int64_t c) {
    return ((a + 100001) * 200003 + (b + 100001)) * 200003 + (c + 100001);
  }
  const core::Globals& m_g;
  int64_t m_n;
  std::unordered_map<int64_t, std::vector<int64_t>> m_cells;
};

Places two_partner_carbon(const core::Globals& g, int64_t k, const NearestTable& t) {
  const std::string &s1 = t.symbol[1], &s2 = t.symbol[2];
  const double r1 = t.distance[1], r2 = t.distance[2];
  const Places pair = {{1.11, 109, 120}, {1.11, 109, 240}};
  if (c_or_f(s1) && c_or_f(s2)) {
    const double a = g.bangle(t.atom[1], k, t.atom[2]) / kRadiansPerDegree;
    if (r1 < 1.4 && a > 170 && r2 < 1.4) return {};
    if (r1 < 1.4 || r1 + r2 < 2.9) return {{0.97, 120, 180}};
    return pair;
  }
  if ((is(s1, "C") && is(s2, "S")) || (is(s1, "S") && is(s2, "C"))) return pair;
  if ((is(s1, "C") && is(s2, "N")) || (is(s1, "N") && is(s2, "C")))
    return r1 < 1.44 ? Places{{0.97, 120, 180}} : pair;
  if ((c_or_f(s1) && is(s2, "O")) || (is(s1, "O") && c_or_f(s2)))
    return is(s1, "O") && r1 < 1.3 ? Places{{0.97, 120, 180}} : pair;
  return {};
}

Places three_partner_carbon(const core::Globals& g, int64_t k, const NearestTable& t) {
  const int64_t a1 = t.atom[1], a2 = t.atom[2], a3 = t.atom[3];
  const double sum =
      (g.bangle(a1, k, a2) + g.bangle(a1, k, a3) + g.bangle(a2, k, a3)) / kRadiansPerDegree;
  if (sum > 345) return {};
  if (t.distance[1] < 1.4 && !is(t.symbol[1], "H")) return {};
  const double d = g.dihed(a2, a1, k, a3) / kRadiansPerDegree;
  if (d < 150) return {{1.0, 109, d + 120}};
  if (d > 210 && d < 330) return {{1.0, 109, d - 120}};
  return {};
}

using Vec = std::array<double, 3>;

Vec sub(const Vec& a, const Vec& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Vec cross(const Vec& a, const Vec& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
Vec unit(const Vec& a) {
  const double n = std::sqrt(dot(a, a));
  return {a[0] / n, a[1] / n, a[2] / n};
}
Vec at(const core::Globals& g, int64_t i) { return {g.x[i], g.y[i], g.z[i]}; }

// An orthonormal frame on atoms p, q, r (rows e1, e2, e3); false when they are about collinear.
bool frame_of(const Vec& p, const Vec& q, const Vec& r, std::array<Vec, 3>& f) {
  const Vec a = sub(q, p), b = sub(r, p);
  const Vec n = cross(a, b);
  if (dot(n, n) < 1e-4 * dot(a, a) * dot(b, b) || dot(a, a) < 1e-12) return false;
  f[0] = unit(a);
  f[2] = unit(n);
  f[1] = cross(f[2], f[0]);
  return true;
}

// The rebuild from internal coordinates puts the molecule in a frame of its own: the new atoms
// are carried into the molecule's frame (fitted on three atoms that are not in a line) and
// atoms 1..n_old keep exactly their old coordinates.
void back_to_old_frame(core::Globals& g, const core::Globals& old, int64_t n_old) {
  for (int64_t c = 3; c <= n_old; ++c) {
    std::array<Vec, 3> fo{}, fn{};
    if (!frame_of(at(old, 1), at(old, 2), at(old, c), fo)) continue;
    if (!frame_of(at(g, 1), at(g, 2), at(g, c), fn)) continue;
    const Vec o_old = at(old, 1), o_new = at(g, 1);
    for (int64_t i = n_old + 1; i <= g.natoms; ++i) {
      const Vec d = sub(at(g, i), o_new);
      const Vec local = {dot(d, fn[0]), dot(d, fn[1]), dot(d, fn[2])};
      g.x[i] = o_old[0] + local[0] * fo[0][0] + local[1] * fo[1][0] + local[2] * fo[2][0];
      g.y[i] = o_old[1] + local[0] * fo[0][1] + local[1] * fo[1][1] + local[2] * fo[2][1];
      g.z[i] = o_old[2] + local[0] * fo[0][2] + local[1] * fo[1][2] + local[2] * fo[2][2];
    }
    break;
  }
  for (int64_t i = 1; i <= n_old; ++i) {
    g.x[i] = old.x[i];
    g.y[i] = old.y[i];
    g.z[i] = old.z[i];
  }
}

}  // namespace

std::string ssh(double r, double theta, double phi, int64_t na, int64_t nb, int64_t nc) {
  std::string line = " H";
  line += widened("  " + base::format(r, "-###.0000000"), 14, 5) + "  " + " 1";
  line += widened("   " + base::format(theta, "-##0.0000000"), 14, 5) + "  " + " 1";
  line += widened("   " + base::format(phi, "-##0.0000000"), 14, 5) + "  " + " 1";
  for (int64_t n : {na, nb, nc})
    line += widened(base::format(static_cast<double>(n), "###0"), 4, 4);
  return line;
}

std::string hydrogen_label(std::string_view residue, std::string_view rtrn) {
  if (residue.size() <= 3) return "       Hadd" + std::string(rtrn);
  const size_t paren = residue.find('(');
  const std::string_view name =
      paren == std::string_view::npos ? residue : residue.substr(0, paren);
  return "        Hadd    " + std::string(name) + "(H)" + std::string(rtrn);
}

NearestTable nearest_atoms(const core::Globals& g, int64_t k, int64_t n_all) {
  NearestTable t = empty_table();
  for (int64_t j = 1; j <= n_all; ++j) {
    if (j == k) continue;
    const double dx = g.x[k] - g.x[j], dy = g.y[k] - g.y[j], dz = g.z[k] - g.z[j];
    offer(t, std::sqrt(dx * dx + dy * dy + dz * dz), g.atom[j], j);
  }
  return t;
}

int64_t bonded_count(const NearestTable& t, double h_limit) {
  int64_t n = 0;
  for (size_t e = 1; e <= 4; ++e) {
    if (t.atom[e] == 0) continue;
    const bool h = is(t.symbol[e], "H");
    const double d = t.distance[e];
    if ((h && d < h_limit) || (!h && d < 1.9) || (is(t.symbol[e], "S") && d < 2.1)) ++n;
  }
  return n;
}

std::vector<HydrogenPlace> missing_hydrogens(const core::Globals& g, int64_t k,
                                             const NearestTable& t) {
  const std::string& e = g.atom[k];
  const int64_t n = bonded_count(t);
  const double r1 = t.distance[1];
  if (is(e, "S")) return n == 1 ? Places{{1.33, 99, 180}} : Places{};
  if (is(e, "O")) {
    if (n == 1) return r1 > 1.32 ? Places{{0.99, 120, 180}} : Places{};
    if (n == 0) return {{0.99, 120, 180}, {0.99, 120, 0}};
    return {};
  }
  if (is(e, "N")) {
    if (n == 2) {
      if (!is(t.symbol[1], "C") || !is(t.symbol[2], "C")) return {};
      return r1 < 1.4 ? Places{{0.97, 120, 180}} : Places{{1.11, 109, 120}};
    }
    if (n == 1)
      return r1 > 1.4 ? Places{{0.99, 107, 60}, {0.99, 107, -60}}
                      : Places{{0.99, 120, 180}, {0.99, 120, 0}};
    return {};
  }
  if (is(e, "C")) {
    switch (n) {
      case 0:
        return {{0.99, 107, 180}, {0.99, 107, 60}, {0.99, 107, -60}, {0.99, 0, 180}};
      case 1:
        if (r1 >= 1.4) return {{0.99, 107, 180}, {0.99, 107, 60}, {0.99, 107, -60}};
        if (r1 > 1.29) return {{0.99, 120, 180}, {0.99, 120, 0}};
        return {{0.99, 180, 0}};
      case 2:
        return two_partner_carbon(g, k, t);
      case 3:
        return three_partner_carbon(g, k, t);
      default:
        return {};
    }
  }
  return {};
}

std::vector<HydrogenPlace> hydrogens_by_valence(const core::Globals& g, int64_t k,
                                                const NearestTable& t) {
  const std::string& e = g.atom[k];
  const int64_t n = bonded_count(t, 1.3);
  const std::string code = base::Left(base::Trim(g.atom_valence[k]), 2);
  const bool b2 = is(code, "2B"), p3 = is(code, "3P"), t4 = is(code, "4T");
  const std::string &s1 = t.symbol[1], &s2 = t.symbol[2];
  if (is(e, "S")) return n == 1 ? Places{{1.33, 99, 180}} : Places{};
  if (is(e, "O")) {
    if (!b2) return {};
    if (n == 1) return {{0.99, 120, 180}};
    if (n == 0) return {{0.99, 120, 180}, {0.99, 120, 0}};
    return {};
  }
  if (is(e, "N")) {
    if (n == 2) {
      if (!is(s1, "C") || !is(s2, "C")) return {};
      return p3 ? Places{{0.97, 120, 180}} : Places{{1.11, 109, 120}};
    }
    if (n == 1 && t4) return {{0.99, 107, 60}, {0.99, 107, -60}};
    if (n == 1 && p3) return {{0.99, 120, 180}, {0.99, 120, 0}};
    return {};
  }
  if (!is(e, "C")) return {};
  switch (n) {
    case 3: {
      if (p3) return {};
      const double d = g.dihed(t.atom[2], t.atom[1], k, t.atom[3]) / kRadiansPerDegree;
      if (d < 150) return {{1.0, 109, d + 120}};
      if (d > 210 && d < 330) return {{1.0, 109, d - 120}};
      return {};
    }
    case 2:
      if (c_or_f(s1) && c_or_f(s2))
        return p3 ? Places{{0.97, 120, 180}} : Places{{1.11, 109, 120}, {1.11, 109, 240}};
      if (is(s1, "C") || is(s2, "C"))
        return t4 ? Places{{1.11, 109, 120}, {1.11, 109, 240}} : Places{{0.97, 120, 180}};
      return {};
    case 1:
      if (t4) return {{0.99, 107, 180}, {0.99, 107, 60}, {0.99, 107, -60}};
      if (p3) return {{0.99, 120, 180}, {0.99, 120, 0}};
      return {{0.99, 180, 0}};
    default:
      return {};
  }
}

namespace {

Places places_for(const core::Globals& g, int64_t k, const NearestTable& t, HydrogenRules rules) {
  return rules == HydrogenRules::valence ? hydrogens_by_valence(g, k, t)
                                         : missing_hydrogens(g, k, t);
}

// The point at r from c with angle x-c-b theta and dihedral x-c-b-a phi (degrees).
Vec place(const Vec& c, const Vec& b, const Vec& a, double r, double theta, double phi) {
  const Vec bc = unit(sub(c, b));
  Vec n = cross(sub(b, a), bc);
  n = unit(n);
  const Vec m = cross(n, bc);
  const double th = theta * kRadiansPerDegree, ph = phi * kRadiansPerDegree;
  const Vec d = {-r * std::cos(th), r * std::sin(th) * std::cos(ph), r * std::sin(th) * std::sin(ph)};
  return {c[0] + d[0] * bc[0] + d[1] * m[0] + d[2] * n[0],
          c[1] + d[0] * bc[1] + d[1] * m[1] + d[2] * n[1],
          c[2] + d[0] * bc[2] + d[1] * m[2] + d[2] * n[2]};
}

double angle_at(const Vec& a, const Vec& c, const Vec& b) {
  const Vec u = sub(a, c), v = sub(b, c);
  const double q = dot(u, v) / std::sqrt(dot(u, u) * dot(v, v));
  return std::acos(std::clamp(q, -1.0, 1.0)) / kRadiansPerDegree;
}

double dihedral_of(const Vec& p, const Vec& c, const Vec& b, const Vec& a) {
  const Vec b1 = sub(c, p), b2 = sub(b, c), b3 = sub(a, b);
  const Vec n1 = cross(b1, b2), n2 = cross(b2, b3);
  const Vec m1 = cross(n1, unit(b2));
  return std::atan2(dot(m1, n2), dot(n1, n2)) / kRadiansPerDegree;
}

// A molecule of one or two atoms: the references the nearest list lacks are stand-in points
// (a lone atom's axis, a perpendicular to a bond), or, for the second atom of a pair, the first
// hydrogen of the other, which turns the two groups staggered. Each line then names the centre
// and hydrogens already placed, with the values measured from the places.
HydrogenBlock small_molecule_block(const core::Globals& g, int64_t n_all, bool selected_only,
                                   HydrogenRules rules) {
  HydrogenBlock out;
  std::vector<Vec> all;  // atoms 1..n_all, then the new hydrogens
  for (int64_t j = 1; j <= n_all; ++j) all.push_back(at(g, j));
  auto pos = [&](int64_t j) { return all[static_cast<size_t>(j - 1)]; };
  int64_t first_h_of_other = 0;
  for (int64_t k = 1; k <= n_all; ++k) {
    if ((selected_only && !g.selected[k]) || is(g.atom[k], "H")) continue;
    const NearestTable t = nearest_atoms(g, k, n_all);
    const Places places = places_for(g, k, t, rules);
    if (places.empty()) continue;
    const Vec c = pos(k);
    const Vec a = t.atom[1] ? pos(t.atom[1]) : Vec{c[0] + 1, c[1], c[2]};
    const Vec axis = unit(sub(a, c));
    const Vec side = std::abs(axis[2]) < 0.9 ? Vec{0, 0, 1} : Vec{1, 0, 0};
    const Vec b = first_h_of_other ? pos(first_h_of_other)
                                   : Vec{a[0] + side[0], a[1] + side[1], a[2] + side[2]};
    const std::string label = hydrogen_label(g.residuename[k], g.rtrn);
    std::vector<int64_t> refs;  // earlier atoms the lines can name, nearest role first
    if (t.atom[1]) refs.push_back(t.atom[1]);
    if (first_h_of_other) refs.push_back(first_h_of_other);
    int64_t first_own = 0;
    for (const HydrogenPlace& p : places) {
      const Vec h = place(c, a, b, p.r, p.theta, p.phi);
      all.push_back(h);
      const int64_t me = static_cast<int64_t>(all.size());
      if (!first_own) first_own = me;
      const int64_t r1 = refs.empty() ? k : refs[0];
      const int64_t r2 = refs.size() < 2 ? r1 : refs[1];
      const double theta = r1 == k ? 0 : angle_at(h, c, pos(r1));
      const double phi = r2 == r1 ? 0 : dihedral_of(h, c, pos(r1), pos(r2));
      out.lines += ssh(p.r, theta, phi, k, r1, r2) + label;
      out.positions.push_back(h);
      ++out.count;
      refs.push_back(me);
    }
    first_h_of_other = first_own;
  }
  return out;
}

}  // namespace

HydrogenBlock hydrogen_block(const core::Globals& g, int64_t n_model, int64_t n_all,
                             bool selected_only, HydrogenRules rules) {
  if (n_all < 3) return small_molecule_block(g, std::min(n_model, n_all), selected_only, rules);
  HydrogenBlock out;
  const PartnerGrid grid(g, n_all);
  for (int64_t k = 1; k <= n_model; ++k) {
    if (selected_only && !g.selected[k]) continue;
    if (is(g.atom[k], "H")) continue;
    const NearestTable t = grid.nearest(k);
    const Places places = places_for(g, k, t, rules);
    if (places.empty()) continue;
    const std::string label = hydrogen_label(g.residuename[k], g.rtrn);
    for (const HydrogenPlace& p : places) {
      out.lines += ssh(p.r, p.theta, p.phi, k, t.atom[1], t.atom[2]) + label;
      ++out.count;
    }
    if ((k & 255) == 0) base::platform().yield_point();
  }
  return out;
}

std::string hydrogen_lines(const core::Globals& g, int64_t n_model, int64_t n_all,
                           bool selected_only, int64_t* count) {
  HydrogenBlock b = hydrogen_block(g, n_model, n_all, selected_only);
  if (count) *count = b.count;
  return std::move(b.lines);
}

CompletionResult complete_hydrogens(core::Globals& g, int64_t n_model, bool selected_only,
                                    HydrogenRules rules, const core::ZmatOptions& zmat) {
  CompletionResult out;
  const int64_t n_all = g.natoms;
  const bool was_cartesian = g.Qxyz;
  const core::Globals before = g;
  if (g.rtrn.empty()) g.rtrn = "\n";
  const std::string eol = g.rtrn;

  const HydrogenBlock block = hydrogen_block(g, n_model, n_all, selected_only, rules);
  const int64_t capacity = interact::atom_capacity(g);
  if (n_all + block.count > capacity) {
    g = before;
    out.message = "The " + base::str(block.count) +
                  " hydrogens would take the molecule beyond the " + base::str(capacity) +
                  " atoms it can hold; none were added.";
    return out;
  }
  // The Z-matrix of the arrays, the hydrogen lines after the last atom line and before the
  // trailer lines the deck keeps.
  if (was_cartesian) g.XYZ_To_Internal(1, zmat);
  const std::string trailer = g.trailer;
  g.trailer.clear();
  std::string text = core::Internal_To_Text(g);
  text.erase(text.find_last_not_of(" \t\r\n") + 1);
  g.trailer = trailer;
  text += eol + block.lines;
  if (!trailer.empty()) text += trailer + eol;
  text += eol;
  const core::DeckReadResult read = core::Collect_Internals(g, text);
  if (!read.ok || g.natoms != n_all + block.count) {
    g = before;
    out.message = read.ok ? "The hydrogens did not read back; none were added." : read.message;
    return out;
  }
  g.Qint = true;
  for (int64_t i = n_all + 1; i <= g.natoms; ++i) {
    g.atomcharge[i] = 0;
    g.atom_valence[i] = std::string(kAddedHydrogenValence);
    g.selected[i] = false;
  }
  const core::InternalToXyzResult xyz = core::internal_to_xyz(g);
  if (!xyz.ok) {
    g = before;
    out.message = xyz.message;
    return out;
  }
  out.message = xyz.message;
  if (block.positions.empty()) {
    back_to_old_frame(g, before, n_all);
  } else {
    for (int64_t i = 1; i <= n_all; ++i) g.x[i] = before.x[i], g.y[i] = before.y[i], g.z[i] = before.z[i];
    for (size_t h = 0; h < block.positions.size(); ++h) {
      const int64_t i = n_all + 1 + static_cast<int64_t>(h);
      g.x[i] = block.positions[h][0];
      g.y[i] = block.positions[h][1];
      g.z[i] = block.positions[h][2];
    }
  }
  if (was_cartesian) {
    out.deck_text = core::XYZ_To_Text(g).text;
    g.Qxyz = true;
    g.Qint = false;
  } else {
    out.deck_text = text;
  }
  out.ok = true;
  out.added = block.count;
  return out;
}

CompletionResult rectifyatoms(core::Globals& g, core::MainWindowState& w, int64_t index,
                              const core::ZmatOptions& zmat) {
  w.load_undo(g);
  return complete_hydrogens(g, g.natoms, index != 0, HydrogenRules::structure, zmat);
}

CompletionResult rectifyatoms_with_carbonyls_present(core::Globals& g, core::MainWindowState& w,
                                                     bool selected_only) {
  const int64_t n_model = g.natoms;
  g.natoms = g.natoms_total;
  w.load_undo(g);
  return complete_hydrogens(g, n_model, selected_only, HydrogenRules::structure,
                            core::ZmatOptions::from_window(w, false, "", ""));
}

}  // namespace vextal::edit
