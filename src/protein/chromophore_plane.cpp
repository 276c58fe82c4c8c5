/*
 * Finds the atoms that span a plane in two stages. One of two role finders fills A to D, from
 * label patterns or from coordinate extremes, and plane_middle then settles whether B or C stands
 * between A and D. Roles are atom numbers from 1 while the vectors start at 0, so plane_middle
 * needs assigned roles before it measures angles.
 */
#include "protein/chromophore_plane.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/text.h"

namespace vextal::protein {

namespace {

struct Row {
  const char* key;
  const char* patterns[4];
};

// The column decides the role: the four patterns of a row belong to A, B, C and D in that order.
constexpr Row kRows[] = {
    {"RET", {"(C7]", "(C11]", "(C12]", "(C15]"}},
    {"PID", {"(C7]", "(C14]", "(C15]", "(C22]"}},
    {"Cl", {"(NA]", "(NB]", "(NC]", "(ND]"}},
};

bool has(std::string_view s, std::string_view t) {
  return base::find_nocase(s, t) != std::string::npos;
}

// The angle at m of the path a-m-d (radians); NaN when it cannot be formed.
double angle(int64_t a, int64_t m, int64_t d, const std::vector<double>& x,
             const std::vector<double>& y, const std::vector<double>& z) {
  const auto i = [](int64_t n) { return static_cast<size_t>(n - 1); };
  const double ux = x[i(a)] - x[i(m)], uy = y[i(a)] - y[i(m)], uz = z[i(a)] - z[i(m)];
  const double vx = x[i(d)] - x[i(m)], vy = y[i(d)] - y[i(m)], vz = z[i(d)] - z[i(m)];
  const double nu = std::sqrt(ux * ux + uy * uy + uz * uz),
               nv = std::sqrt(vx * vx + vy * vy + vz * vz);
  // Negated so that a NaN length is caught along with a zero one, as when two roles share a place.
  if (!(nu > 0) || !(nv > 0)) return std::nan("");
  const double c = (ux * vx + uy * vy + uz * vz) / (nu * nv);
  // Rounding can push the cosine of a straight path just past 1 or -1, where acos would give NaN.
  return std::acos(std::max(-1.0, std::min(1.0, c)));
}

}  // namespace

PlaneRoles plane_roles_by_labels(const std::vector<std::string>& labels) {
  PlaneRoles r;
  if (labels.empty()) return r;
  for (const Row& row : kRows) {
    if (!has(labels[0], row.key)) continue;
    int64_t found[4] = {0, 0, 0, 0};
    for (size_t j = 0; j < labels.size(); ++j)
      for (int p = 0; p < 4; ++p)
        if (has(labels[j], row.patterns[p])) {
          // The break stands outside this test: a label counts for its first matching pattern
          // only, even when that role is already held.
          if (found[p] == 0) found[p] = static_cast<int64_t>(j) + 1;
          break;
        }
    int64_t* roles[4] = {&r.a, &r.b, &r.c, &r.d};
    for (int p = 0; p < 4; ++p)
      if (found[p]) *roles[p] = found[p];
  }
  return r;
}

PlaneRoles plane_roles_by_extremes(const std::vector<double>& x, const std::vector<double>& y) {
  PlaneRoles r;
  // Unbounded starts: every atom can hold a role, however far out it lies.
  constexpr double kInf = std::numeric_limits<double>::infinity();
  double lx = kInf, hx = -kInf, ly = kInf, hy = -kInf;
  for (size_t j = 0; j < x.size(); ++j) {
    const auto n = static_cast<int64_t>(j) + 1;
    if (x[j] < lx) lx = x[j], r.a = n;
    if (x[j] > hx) hx = x[j], r.d = n;
    if (y[j] < ly) ly = y[j], r.b = n;
    if (y[j] > hy) hy = y[j], r.c = n;
  }
  return r;
}

int64_t plane_middle(const PlaneRoles& r, const std::vector<double>& x,
                     const std::vector<double>& y, const std::vector<double>& z) {
  const bool b_end = r.b == r.a || r.b == r.d, c_end = r.c == r.a || r.c == r.d;
  // With exactly one candidate on an end, the other wins without any angle; otherwise the angles
  // decide.
  if (b_end != c_end) return b_end ? r.c : r.b;
  const double at_b = angle(r.a, r.b, r.d, x, y, z), at_c = angle(r.a, r.c, r.d, x, y, z);
  // A NaN on either side makes the comparison false, so C is taken.
  return at_b < at_c ? r.b : r.c;
}

}  // namespace vextal::protein
