#include "edit/hydrogen_completion.h"

#include <array>
#include <cmath>

#include "base/convert.h"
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
  NearestTable t;
  for (size_t e = 1; e <= 5; ++e) t.distance[e] = 99999;
  for (int64_t j = 1; j <= n_all; ++j) {
    if (j == k) continue;
    const double dx = g.x[k] - g.x[j], dy = g.y[k] - g.y[j], dz = g.z[k] - g.z[j];
    const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (!(d < t.distance[5])) continue;
    t.distance[5] = d;
    t.symbol[5] = g.atom[j];
    t.atom[5] = j;
    for (size_t m = 1; m <= 4; ++m)
      for (size_t n = m + 1; n <= 5; ++n)
        if (t.distance[m] > t.distance[n]) {
          std::swap(t.distance[m], t.distance[n]);
          std::swap(t.symbol[m], t.symbol[n]);
          std::swap(t.atom[m], t.atom[n]);
        }
  }
  return t;
}

int64_t bonded_count(const NearestTable& t) {
  int64_t n = 0;
  for (size_t e = 1; e <= 4; ++e) {
    if (t.atom[e] == 0) continue;
    const bool h = is(t.symbol[e], "H");
    const double d = t.distance[e];
    if ((h && d < 1.4) || (!h && d < 1.9) || (is(t.symbol[e], "S") && d < 2.1)) ++n;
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

std::string hydrogen_lines(const core::Globals& g, int64_t n_model, int64_t n_all,
                           bool selected_only, int64_t* count) {
  std::string lines;
  int64_t added = 0;
  for (int64_t k = 1; k <= n_model; ++k) {
    if (selected_only && !g.selected[k]) continue;
    if (is(g.atom[k], "H")) continue;
    const NearestTable t = nearest_atoms(g, k, n_all);
    // A line must name two existing reference atoms for the deck to read back.
    if (t.atom[1] == 0 || t.atom[2] == 0) continue;
    const std::vector<HydrogenPlace> places = missing_hydrogens(g, k, t);
    if (places.empty()) continue;
    const std::string label = hydrogen_label(g.residuename[k], g.rtrn);
    for (const HydrogenPlace& p : places) {
      lines += ssh(p.r, p.theta, p.phi, k, t.atom[1], t.atom[2]) + label;
      ++added;
    }
  }
  if (count) *count = added;
  return lines;
}

CompletionResult rectifyatoms_with_carbonyls_present(core::Globals& g, core::MainWindowState& w,
                                                     bool selected_only) {
  CompletionResult out;
  const int64_t n_model = g.natoms;
  g.natoms = g.natoms_total;
  const int64_t n_all = g.natoms;
  w.load_undo(g);
  const bool was_cartesian = g.Qxyz;
  const std::string eol = g.rtrn.empty() ? std::string("\n") : g.rtrn;
  if (g.rtrn.empty()) g.rtrn = eol;

  int64_t added = 0;
  const std::string lines = hydrogen_lines(g, n_model, n_all, selected_only, &added);
  const int64_t capacity = interact::atom_capacity(g);
  if (n_all + added > capacity) {
    out.message = "The " + base::str(added) + " hydrogens would take the molecule beyond the " +
                  base::str(capacity) + " atoms it can hold; none were added.";
    return out;
  }
  const core::Globals before = g;
  // The Z-matrix of the arrays, the hydrogen lines after the last atom line and before the
  // trailer lines the deck keeps.
  if (was_cartesian) g.XYZ_To_Internal(1, core::ZmatOptions::from_window(w, false, "", ""));
  const std::string trailer = g.trailer;
  g.trailer.clear();
  std::string text = core::Internal_To_Text(g);
  text.erase(text.find_last_not_of(" \t\r\n") + 1);
  g.trailer = trailer;
  text += eol + lines;
  if (!trailer.empty()) text += trailer + eol;
  text += eol;
  const core::DeckReadResult read = core::Collect_Internals(g, text);
  if (!read.ok || g.natoms != n_all + added) {
    g = before;
    out.message = read.ok ? "The hydrogens did not read back; none were added." : read.message;
    return out;
  }
  g.Qint = true;
  for (int64_t i = n_all + 1; i <= g.natoms; ++i) {
    g.atomcharge[i] = 0;
    g.atom_valence[i].clear();
    g.selected[i] = false;
  }
  const core::InternalToXyzResult xyz = core::internal_to_xyz(g);
  out.message = xyz.message;
  back_to_old_frame(g, before, n_all);
  if (was_cartesian) {
    out.deck_text = core::XYZ_To_Text(g).text;
    g.Qxyz = true;
    g.Qint = false;
  } else {
    out.deck_text = text;
  }
  out.ok = true;
  out.added = added;
  return out;
}

}  // namespace vextal::edit
