/*
 * Finds the orientation that lays a run of atoms flattest and turns the molecule into it. Each
 * usable atom between n1 and n2 defines a candidate plane with them, the whole run is scored
 * against that plane from the coordinates as they stand, and the winner alone goes to orient.
 * Centring follows the turn, and a refusal returns before either.
 */
#include "edit/plane_run.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "base/platform.h"
#include "core/geometry.h"
#include "core/globals.h"
#include "interact/selection_flags.h"

namespace vextal::edit {

namespace {

using Vec = std::array<double, 3>;

Vec at(const core::Globals& g, int64_t i) { return {g.x[i], g.y[i], g.z[i]}; }
Vec sub(const Vec& a, const Vec& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Vec cross(const Vec& a, const Vec& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}


}  // namespace

core::CommandOutcome n1_n2_XY_plane(core::Globals& g, core::MainWindowState& w,
                                    std::string_view n1_text, std::string_view n2_text) {
  core::CommandOutcome out;
  const int64_t n1 = interact::field_number(n1_text), n2 = interact::field_number(n2_text);
  std::string why = interact::atom_number_refusal("n1", n1, g.natoms);
  if (why.empty()) why = interact::atom_number_refusal("n2", n2, g.natoms);
  // The difference also refuses a reversed pair; n1 = 4, n2 = 6 gives 2, where the single
  // candidate plane would fit all three atoms exactly.
  if (why.empty() && n2 - n1 < 3) why = std::string(kPlaneRunTooShort);
  // The flatness of each candidate is measured from the plane of its triple, which is where the
  // turned molecule's z = 0 would lie, so no trial turns the molecule.
  const Vec p1 = why.empty() ? at(g, n1) : Vec{}, p2 = why.empty() ? at(g, n2) : Vec{};
  double best = std::numeric_limits<double>::infinity();
  // Zero means no candidate was found, which is unambiguous because k starts at n1 + 1.
  int64_t best_k = 0;
  for (int64_t k = n1 + 1; why.empty() && k < n2; ++k) {
    if (!g.orient_refusal(n1, k, n2).empty()) continue;
    Vec normal = cross(sub(at(g, k), p1), sub(p2, p1));
    const double len = std::sqrt(dot(normal, normal));
    // The cross product vanishes when atom k lies on the line n1-n2, and such a triple defines no
    // plane.
    if (!(len > 0)) continue;
    for (double& c : normal) c /= len;
    double flat = 0;
    for (int64_t i = n1; i <= n2; ++i) {
      const double d = dot(sub(at(g, i), p1), normal);
      flat += d * d;
    }
    // Strictly less, so equal candidates keep the lowest k.
    if (flat < best) best = flat, best_k = k;
    base::platform().yield_point();
  }
  if (why.empty() && best_k == 0) why = std::string(kPlaneRunNoPlane);
  if (!why.empty()) {
    out.refused = true;
    out.message = why;
    return out;
  }
  (void)g.orient(n1, best_k, n2, w);
  core::centerofmass(g);
  out.push_undo = true;
  out.end_renumber_mode = true;
  out.rewrite_deck = g.Qxyz;
  return out;
}

}  // namespace vextal::edit
