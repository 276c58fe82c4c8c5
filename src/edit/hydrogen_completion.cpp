/*
 * Adds missing hydrogens to a molecule. For each centre it collects the five nearest atoms, counts
 * those within bonding distance, and picks from element, count and either distances or a valence
 * code the length, angle and dihedral of each new hydrogen. Those values become both Z-matrix
 * lines and Cartesian points, kept in the same order. The completion step then splices the lines
 * into the deck text, reads it back into the globals, and puts the computed points over the
 * rebuilt coordinates. A failure there restores the globals from a copy taken at the start.
 */
#include "edit/hydrogen_completion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "base/convert.h"
#include "base/platform.h"
#include "base/text.h"
#include "core/cell_grid.h"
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

// Pads on the left by at most `steps` blanks and stops once the field is one longer than `width`:
// a two-character number with width 4 comes out five wide. A field already longer is left whole,
// never cut.
std::string widened(std::string field, size_t width, int steps) {
  for (int i = 0; i < steps; ++i)
    if (field.size() <= width) field.insert(0, 1, ' ');
  return field;
}

using Places = std::vector<HydrogenPlace>;

// Atom 0 marks an empty entry, and the large distance makes it fail every bond-length test. Entry
// 0 is unused, so entry 1 is the nearest atom.
NearestTable empty_table() {
  NearestTable t;
  for (size_t e = 1; e <= 5; ++e) t.distance[e] = 99999;
  return t;
}

// Keeps the five nearest in order of distance, and of atom number between equal distances, so
// an atom no nearer than entry 5 stays out when the atoms come in ascending order.
void offer(NearestTable& t, double d, const std::string& symbol, int64_t j) {
  auto before = [&](size_t m) {
    return t.atom[m] == 0 || d < t.distance[m] || (d == t.distance[m] && j < t.atom[m]);
  };
  if (!before(5)) return;
  size_t m = 5;
  // Shifts worse entries down one place, dropping the old fifth: with distances 1.1, 1.5, 1.6,
  // 2.4, 2.5, an offer at 1.3 gives 1.1, 1.3, 1.5, 1.6, 2.4.
  while (m > 1 && before(m - 1)) {
    t.distance[m] = t.distance[m - 1];
    t.symbol[m] = std::move(t.symbol[m - 1]);
    t.atom[m] = t.atom[m - 1];
    --m;
  }
  t.distance[m] = d;
  t.symbol[m] = symbol;
  t.atom[m] = j;
}

// The five nearest atoms of every centre from cells of a few bond lengths, searched ring by
// ring until no further atom can enter.
class PartnerGrid {
 public:
  // Keeps a reference to the globals, so they must outlive the grid and their coordinates must not
  // change while it is in use.
  PartnerGrid(const core::Globals& g, int64_t n_all) : m_g(g), m_grid(points(g, n_all), 2.2) {}
  NearestTable nearest(int64_t k) const {
    NearestTable t = empty_table();
    const double x = m_g.x[k], y = m_g.y[k], z = m_g.z[k];
    m_grid.rings(
        x, y, z, [&](double d2) { return t.atom[5] != 0 && d2 > t.distance[5] * t.distance[5]; },
        [&](const core::CellGrid::Site& s) {
          const double dx = x - s.x, dy = y - s.y, dz = z - s.z;
          // The atoms listed at one site share its coordinates, so one distance serves them all.
          const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
          for (int64_t j : m_grid.members(s))
            if (j != k) offer(t, d, m_g.atom[j], j);
          return true;
        });
    return t;
  }

 private:
  static std::vector<core::GridPoint> points(const core::Globals& g, int64_t n_all) {
    std::vector<core::GridPoint> p = core::atom_points(g);
    if (static_cast<int64_t>(p.size()) > n_all)
      p.resize(static_cast<size_t>(std::max<int64_t>(n_all, 0)));
    return p;
  }
  const core::Globals& m_g;
  core::CellGrid m_grid;
};

// Places for a carbon with two neighbours, entry 1 being the nearer, so r1 <= r2. The dihedral is
// counted from the second neighbour about the bond to the first: 180 is the in-plane place
// opposite it, while 120 and 240 are the two tetrahedral places. A pair of elements not listed
// here yields nothing.
Places two_partner_carbon(const core::Globals& g, int64_t k, const NearestTable& t) {
  const std::string &s1 = t.symbol[1], &s2 = t.symbol[2];
  const double r1 = t.distance[1], r2 = t.distance[2];
  const Places pair = {{1.11, 109, 120}, {1.11, 109, 240}};
  if (c_or_f(s1) && c_or_f(s2)) {
    const double a = g.bangle(t.atom[1], k, t.atom[2]) / kRadiansPerDegree;
    // Two short bonds in a line, such as 1.20 and 1.38 at 180 degrees, leave no room for a
    // hydrogen.
    if (r1 < 1.4 && a > 170 && r2 < 1.4) return {};
    // The sum catches delocalized bonds that are each just over 1.4: 1.42 + 1.43 = 2.85 gives one
    // in-plane hydrogen, while 1.53 + 1.53 = 3.06 gives two.
    if (r1 < 1.4 || r1 + r2 < 2.9) return {{0.97, 120, 180}};
    return pair;
  }
  if ((is(s1, "C") && is(s2, "S")) || (is(s1, "S") && is(s2, "C"))) return pair;
  if ((is(s1, "C") && is(s2, "N")) || (is(s1, "N") && is(s2, "C")))
    return r1 < 1.44 ? Places{{0.97, 120, 180}} : pair;
  // Only an oxygen that is the nearer neighbour and closer than 1.3 is taken as double bonded: at
  // 1.22 the carbon gets one hydrogen, at 1.43 two.
  if ((c_or_f(s1) && is(s2, "O")) || (is(s1, "O") && c_or_f(s2)))
    return is(s1, "O") && r1 < 1.3 ? Places{{0.97, 120, 180}} : pair;
  return {};
}

Places three_partner_carbon(const core::Globals& g, int64_t k, const NearestTable& t) {
  const int64_t a1 = t.atom[1], a2 = t.atom[2], a3 = t.atom[3];
  const double sum =
      (g.bangle(a1, k, a2) + g.bangle(a1, k, a3) + g.bangle(a2, k, a3)) / kRadiansPerDegree;
  // Three bonds in a plane have angles that add up to 360 degrees and tetrahedral ones to about
  // 328, so a sum above 345 means a flat carbon with nothing to add.
  if (sum > 345) return {};
  // A short bond to a heavy atom also means a flat carbon; hydrogen is exempt because its bonds
  // are always this short.
  if (t.distance[1] < 1.4 && !is(t.symbol[1], "H")) return {};
  // The dihedral tells on which side of the a2-a1-k plane the third neighbour lies, and the
  // hydrogen takes the other: 120 leads to 240, and 240 leads to 120. Values from 150 to 210, or
  // from 330 up, fit neither case and add nothing.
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

}  // namespace

// Builds one atom line: the distance to na, the angle with nb and the dihedral with nc, then the
// three atom numbers. The line has no ending of its own; callers append hydrogen_label, whose text
// closes with the line break.
std::string ssh(double r, double theta, double phi, int64_t na, int64_t nb, int64_t nc) {
  std::string line = " H";
  line += widened("  " + base::format(r, "-###.0000000"), 14, 5) + "  " + " 1";
  line += widened("   " + base::format(theta, "-##0.0000000"), 14, 5) + "  " + " 1";
  line += widened("   " + base::format(phi, "-##0.0000000"), 14, 5) + "  " + " 1";
  for (int64_t n : {na, nb, nc})
    line += widened(base::format(static_cast<double>(n), "###0"), 4, 4);
  return line;
}

// A residue name longer than three characters is cut at its first parenthesis and tagged, so
// "ALA5(CA)" becomes "ALA5(H)"; a shorter one gets the plain label.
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

// Counts bonded neighbours among the four nearest, so the result is 0 to 4. The limit depends on
// the neighbour's element: at 2.05 a sulfur counts and a carbon does not. Hydrogens use the
// caller's limit.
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

// Judges the bonding from the neighbour count and, where that is not enough, from the distance to
// the nearest atom. The angle of each place is taken with neighbour 1 and the dihedral with
// neighbour 2, so t must be the table of this same k. Elements other than S, O, N and C get
// nothing.
std::vector<HydrogenPlace> missing_hydrogens(const core::Globals& g, int64_t k,
                                             const NearestTable& t) {
  const std::string& e = g.atom[k];
  const int64_t n = bonded_count(t);
  const double r1 = t.distance[1];
  if (is(e, "S")) return n == 1 ? Places{{1.33, 99, 180}} : Places{};
  if (is(e, "O")) {
    // A short bond is read as double: at 1.23 the oxygen is complete, at 1.43 it gets one
    // hydrogen.
    if (n == 1) return r1 > 1.32 ? Places{{0.99, 120, 180}} : Places{};
    if (n == 0) return {{0.99, 120, 180}, {0.99, 120, 0}};
    return {};
  }
  if (is(e, "N")) {
    if (n == 2) {
      // Both neighbours must be carbon, so a nitrogen that already carries a hydrogen beside one
      // carbon gets no more.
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
        // Three hydrogens point away from the first reference; the fourth, with angle 0, lies
        // straight towards it.
        return {{0.99, 107, 180}, {0.99, 107, 60}, {0.99, 107, -60}, {0.99, 0, 180}};
      case 1:
        // The bond length sets the count: 1.53 gives three hydrogens, 1.34 two in a plane, and
        // 1.20 one in line with the bond.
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

// Same kinds of places as missing_hydrogens, but the first two characters of the atom's valence
// code decide instead of bond lengths. Distances still matter for counting neighbours, here with
// hydrogens up to 1.3.
std::vector<HydrogenPlace> hydrogens_by_valence(const core::Globals& g, int64_t k,
                                                const NearestTable& t) {
  const std::string& e = g.atom[k];
  const int64_t n = bonded_count(t, 1.3);
  const std::string code = base::Left(base::Trim(g.atom_valence[k]), 2);
  const bool b2 = is(code, "2B"), p3 = is(code, "3P"), t4 = is(code, "4T");
  const std::string &s1 = t.symbol[1], &s2 = t.symbol[2];
  if (is(e, "S")) return n == 1 ? Places{{1.33, 99, 180}} : Places{};
  if (is(e, "O")) {
    // Without the 2B code an oxygen is left as it is, whatever its neighbour count.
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
      // The defaults differ between these two tests: between two C or F neighbours everything
      // except 3P gives two hydrogens, whereas a carbon beside another element needs 4T for two
      // and otherwise gets one.
      if (c_or_f(s1) && c_or_f(s2))
        return p3 ? Places{{0.97, 120, 180}} : Places{{1.11, 109, 120}, {1.11, 109, 240}};
      if (is(s1, "C") || is(s2, "C"))
        return t4 ? Places{{1.11, 109, 120}, {1.11, 109, 240}} : Places{{0.97, 120, 180}};
      return {};
    case 1:
      if (t4) return {{0.99, 107, 180}, {0.99, 107, 60}, {0.99, 107, -60}};
      if (p3) return {{0.99, 120, 180}, {0.99, 120, 0}};
      // A carbon with one neighbour and neither code is treated as linear.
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
  // References in a line leave the dihedral free: any plane through the bond serves.
  if (dot(n, n) < 1e-12) n = cross(std::abs(bc[2]) < 0.9 ? Vec{0, 0, 1} : Vec{1, 0, 0}, bc);
  n = unit(n);
  const Vec m = cross(n, bc);
  const double th = theta * kRadiansPerDegree, ph = phi * kRadiansPerDegree;
  // Components along the bond, towards a's side, and normal to the plane. The minus sign makes an
  // angle above 90 point away from b: r 1.11 at 109 degrees gives +0.36 along b to c. A dihedral
  // of 0 falls on the same side as a.
  const Vec d = {-r * std::cos(th), r * std::sin(th) * std::cos(ph),
                 r * std::sin(th) * std::sin(ph)};
  return {c[0] + d[0] * bc[0] + d[1] * m[0] + d[2] * n[0],
          c[1] + d[0] * bc[1] + d[1] * m[1] + d[2] * n[1],
          c[2] + d[0] * bc[2] + d[1] * m[2] + d[2] * n[2]};
}

double angle_at(const Vec& a, const Vec& c, const Vec& b) {
  const Vec u = sub(a, c), v = sub(b, c);
  const double q = dot(u, v) / std::sqrt(dot(u, u) * dot(v, v));
  // Rounding can push the cosine of a straight angle just past 1 in size, where acos has no value.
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
    // The first hydrogen of the atom handled earlier becomes the dihedral reference, so the places
    // of the second group are turned relative to it. Until one exists, a point off the axis stands
    // in.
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
      // A line can name only atoms that already exist, so missing references repeat an earlier one
      // and their values become 0. For a lone atom the first hydrogen names only the centre, the
      // second also the first hydrogen, and the third has two hydrogens to refer to.
      const int64_t r1 = refs.empty() ? k : refs[0];
      const int64_t r2 = refs.size() < 2 ? r1 : refs[1];
      const double theta = r1 == k ? 0 : angle_at(h, c, pos(r1));
      const double phi = r2 == r1 ? 0 : dihedral_of(h, c, pos(r1), pos(r2));
      out.lines += ssh(p.r, theta, phi, k, r1, r2) + label;
      out.positions.push_back(h);
      ++out.count;
      // Pushed after the line is written, so that a hydrogen never refers to itself.
      refs.push_back(me);
    }
    first_h_of_other = first_own;
  }
  return out;
}

}  // namespace

// Centres run over atoms 1..n_model, while neighbours are sought among 1..n_all, so atoms past
// n_model fill valences without gaining hydrogens. The h-th position belongs to the h-th line.
HydrogenBlock hydrogen_block(const core::Globals& g, int64_t n_model, int64_t n_all,
                             bool selected_only, HydrogenRules rules) {
  // The general path reads neighbours 1 and 2 of each centre without a test, which needs at least
  // three atoms.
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
    // The reference order must match the line above all: a, the nearest, takes the angle and b the
    // dihedral, both here and in the ssh call.
    const Vec c = at(g, k), a = at(g, t.atom[1]), b = at(g, t.atom[2]);
    for (const HydrogenPlace& p : places) {
      out.lines += ssh(p.r, p.theta, p.phi, k, t.atom[1], t.atom[2]) + label;
      out.positions.push_back(place(c, a, b, p.r, p.theta, p.phi));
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
  // A member of a local is not moved by a plain return, so the move avoids copying the text.
  return std::move(b.lines);
}

CompletionResult complete_hydrogens(core::Globals& g, int64_t n_model, bool selected_only,
                                    HydrogenRules rules, const core::ZmatOptions& zmat) {
  CompletionResult out;
  const int64_t n_all = g.natoms;
  const bool was_cartesian = g.Qxyz;
  // Taken before anything is altered, even the line ending, so each failure below can put the
  // whole state back.
  const core::Globals before = g;
  // Must come before the block is built, since every hydrogen line ends with this string.
  if (g.rtrn.empty()) g.rtrn = "\n";
  const std::string eol = g.rtrn;

  const HydrogenBlock block = hydrogen_block(g, n_model, n_all, selected_only, rules);
  const int64_t capacity = interact::atom_capacity(g);
  // Checked before the deck is rebuilt, so nothing larger than the arrays' capacity is read in.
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
  // The trailer is held back while the deck is written; otherwise the hydrogen lines would land
  // after it. It goes back into the globals at once and into the text after the new lines.
  g.trailer.clear();
  std::string text = core::Internal_To_Text(g);
  // Trailing blank lines are removed because the hydrogen lines must follow the last atom line
  // directly.
  text.erase(text.find_last_not_of(" \t\r\n") + 1);
  g.trailer = trailer;
  text += eol + block.lines;
  if (!trailer.empty()) text += trailer + eol;
  text += eol;
  const core::DeckReadResult read = core::Collect_Internals(g, text);
  // The atom count must be exact, since the loops below take everything past n_all as the new
  // hydrogens, in block order.
  if (!read.ok || g.natoms != n_all + block.count) {
    g = before;
    out.message = read.ok ? "The hydrogens did not read back; none were added." : read.message;
    return out;
  }
  g.Qint = true;
  // The new atoms start without charge, unselected and with the added-hydrogen valence mark.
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
  // A successful rebuild may still carry a message, which is passed on to the caller.
  out.message = xyz.message;
  // The rebuild puts the molecule in a frame of its own and carries the rounding of the deck's
  // seven decimals along its chains: the old atoms keep their coordinates, and each new one is
  // placed from its line's values on its parent and references as they stand. The deck's
  // charge column has four decimals: the old atoms keep their charges as they were.
  for (int64_t i = 1; i <= n_all; ++i) {
    g.x[i] = before.x[i];
    g.y[i] = before.y[i];
    g.z[i] = before.z[i];
    g.atomcharge[i] = before.atomcharge[i];
  }
  for (size_t h = 0; h < block.positions.size(); ++h) {
    const int64_t i = n_all + 1 + static_cast<int64_t>(h);
    g.x[i] = block.positions[h][0];
    g.y[i] = block.positions[h][1];
    g.z[i] = block.positions[h][2];
  }
  // The molecule returns to the form it came in. A Cartesian one has its text written only now,
  // after the kept and placed coordinates are in the arrays.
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

// Clears the hide flags from `first` to the last atom, stopping at the end of the flag array if
// that is shorter.
void show_added_atoms(const core::Globals& g, core::MainWindowState& w, int64_t first) {
  for (int64_t i = first; i <= g.natoms && i <= w.Qhide.ubound(); ++i) w.Qhide[i] = false;
}

CompletionResult rectifyatoms(core::Globals& g, core::MainWindowState& w, int64_t index,
                              const core::ZmatOptions& zmat) {
  // The undo copy is taken before completion, while g still holds the molecule without the new
  // atoms.
  w.load_undo(g);
  // Kept now because natoms grows on success, and n + 1 is then the first added hydrogen.
  const int64_t n = g.natoms;
  CompletionResult r = complete_hydrogens(g, n, index != 0, HydrogenRules::structure, zmat);
  if (r.ok) show_added_atoms(g, w, n + 1);
  return r;
}

CompletionResult rectifyatoms_with_carbonyls_present(core::Globals& g, core::MainWindowState& w,
                                                     bool selected_only) {
  // The old count limits which atoms get hydrogens; raising natoms lets the atoms beyond it count
  // as neighbours and take part in the deck.
  const int64_t n_model = g.natoms;
  g.natoms = g.natoms_total;
  w.load_undo(g);
  CompletionResult r = complete_hydrogens(g, n_model, selected_only, HydrogenRules::structure,
                                          core::ZmatOptions::from_window(w, false, "", ""));
  if (r.ok) show_added_atoms(g, w, g.natoms_total + 1);
  return r;
}

}  // namespace vextal::edit
