// Cartesian coordinates to a Z-matrix: the choice of reference atoms (nearest earlier atom,
// with penalties steering away from hydrogens, from moving atoms for a fixed atom, and from
// straight lines) and the values measured against them.

#include "core/geometry_zmatrix.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/convert.h"
#include "base/numeric.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "core/symbols.h"

namespace vextal::core {

namespace {

// pi / 180 as the nearest double, so that a straight dihedral measures exactly 180 degrees and
// is stored as -180, the bottom of the stored range.
constexpr double kDegree = 0.017453292519943295;
constexpr double kStraightLow = 2.9670597283903604;   // 170 degrees
constexpr double kStraightHigh = 3.3161255787892263;  // 190 degrees

bool near_straight(double angle) { return angle > kStraightLow && angle < kStraightHigh; }

}  // namespace

ZmatOptions ZmatOptions::from_window(const MainWindowState& w, bool first_three,
                                     std::string n1_text, std::string n2_text) {
  ZmatOptions o;
  o.first_three = first_three;
  o.creation_mode = w.Qcreation_mode;
  o.sequential = w.Qn1n2sequential;
  o.planar = w.Qn1n2planar;
  o.n1_text = std::move(n1_text);
  o.n2_text = std::move(n2_text);
  return o;
}

int64_t ZmatOptions::range_first() const {
  return std::max<int64_t>(4, base::itrunc(base::val(n1_text)));
}

int64_t ZmatOptions::range_last() const {
  return std::max<int64_t>(range_first(), base::itrunc(base::val(n2_text)));
}

void Globals::XYZ_To_Internal(Integer mode, const ZmatOptions& options) {
  if (mode < 999 || options.first_three)
    xyzint(options);
  else
    xyzgeo(options);
}

void Globals::xyzint(const ZmatOptions& options) {
  const Integer first = options.range_first(), last = options.range_last();
  // The reference searches look at every earlier atom of every atom: they read plain copies
  // of the coordinates and of what the penalties ask.
  struct Site {
    double x, y, z;
    bool hydrogen, moving;
  };
  std::vector<Site> site(static_cast<size_t>(std::max<Integer>(natoms, 0)) + 1);
  for (Integer i = 1; i <= natoms; ++i)
    site[static_cast<size_t>(i)] = {x[i], y[i], z[i], same_symbol(atom[i], "H"), Qoppatom[i]};
  auto d2 = [&site](Integer a, Integer b) {
    const Site &p = site[static_cast<size_t>(a)], &q = site[static_cast<size_t>(b)];
    const double dx = p.x - q.x, dy = p.y - q.y, dz = p.z - q.z;
    return dx * dx + dy * dy + dz * dz;
  };

  bool reaction = false;
  Integer scan_atom = 0;
  for (Integer i = 1; i <= natoms; ++i) {
    if (oppr43[i] < 0 || oppa432[i] < 0 || oppt4321[i] < 0) reaction = true;
    if (oppt4321[i] < 0) scan_atom = i;
  }
  if (!reaction) {
    for (Integer i = 1; i <= natoms; ++i) {
      const Integer flag = Qoppatom[i] ? 1 : 0;
      oppr43[i] = oppa432[i] = oppt4321[i] = flag;
    }
  }

  for (Integer i = 1; i <= natoms; ++i) {
    n4[i] = i;
    if (options.first_three) {
      n3[i] = 1;
      n2[i] = 2;
      n1[i] = 3;
      if (n3.ubound() >= 3) {
        n3[2] = 1;
        n3[3] = 2;
        n2[3] = 1;
      }
      continue;
    }
    if (i < 2) continue;

    const bool moving = Qoppatom[i];
    auto penalty = [&](Integer j) {
      const Site& s = site[static_cast<size_t>(j)];
      double p = 0;
      if (s.hydrogen) p += 100;
      if (!moving && s.moving) p += 2000;
      return p;
    };
    // The lowest score among earlier atoms, first found winning ties; 0 when none qualifies.
    // A score is score(j) + extra(j) with extra never negative, so extra (costly) is only
    // worked out for an atom whose score alone still beats the best.
    auto no_extra = [](Integer) { return 0.0; };
    auto search = [&](auto score, Integer skip1, Integer skip2, auto extra) {
      double best = 1e30;
      Integer chosen = 0;
      for (Integer j = 1; j < i; ++j) {
        if (j == skip1 || j == skip2) continue;
        double s = score(j);
        if (!(s < best)) continue;
        s += extra(j);
        if (s < best) {
          best = s;
          chosen = j;
        }
      }
      return chosen;
    };

    Integer b;
    // The creation tools name the atom the newest atom was attached to; a number that names no
    // earlier atom is not used.
    if (options.creation_mode && i == natoms && iatom3 >= 1 && iatom3 < i)
      b = iatom3;
    else
      b = search([&](Integer j) { return d2(i, j) + penalty(j); }, 0, 0, no_extra);
    n3[i] = b;
    if (i >= 3) {
      const Integer a = search([&](Integer j) { return d2(b, j) + penalty(j); }, b, 0, no_extra);
      n2[i] = a;
      if (i >= 4) {
        const Integer d =
            search([&](Integer j) { return d2(a, j) + penalty(j); }, b, a,
                   [&](Integer j) { return near_straight(bangle(b, a, j)) ? 1000.0 : 0.0; });
        n1[i] = d;
        if (near_straight(bangle(b, a, d))) {
          n2[i] = d;
          n1[i] = a;
        }
      }
    }
    if (options.sequential && i >= first && i <= last) {
      n3[i] = i - 1;
      n2[i] = i - 2;
      n1[i] = i - 3;
    }
  }

  // Atoms 1 to 3 have no more references than their place allows.
  for (Integer i = 1; i <= std::min<Integer>(3, n1.ubound()); ++i) {
    if (i == 1) n3[i] = 0;
    if (i <= 2) n2[i] = 0;
    n1[i] = 0;
  }

  if (scan_atom > 0 && services.xyzint_block_dihedral)
    services.xyzint_block_dihedral(n2[scan_atom], n3[scan_atom], scan_atom);
  xyzgeo(options);
}

void Globals::xyzgeo(const ZmatOptions& options) {
  const Integer first = options.range_first(), last = options.range_last();
  auto d2 = [this](Integer a, Integer b) {
    const double dx = x[a] - x[b], dy = y[a] - y[b], dz = z[a] - z[b];
    return dx * dx + dy * dy + dz * dz;
  };

  for (Integer i = 2; i <= natoms; ++i) {
    const Integer b = n3[i], a = n2[i];
    Integer d = n1[i];
    if (i >= 3) a432[i] = bangle(i, b, a) / kDegree;
    const bool planar = options.planar && i >= first && i <= last;
    if (i >= 4) {
      const double theta = bangle(b, a, d);
      if (theta > 2.8797932 || theta < 0.2617994) {
        // A dihedral reference in line with the other two defines nothing: take the atom
        // nearest the angle reference (within 10 Angstrom) that is well off that line.
        double lower = 0.2617994;
        double best = 100;
        for (int pass = 0; pass < 2; ++pass) {
          const double upper = 3.1415926 - lower;
          best = 100;
          for (Integer j = 1; j < i; ++j) {
            if (j == a || j == b) continue;
            const double s = d2(a, j);
            const double angle = bangle(b, a, j);
            if (s < best && lower < angle && angle < upper) {
              n1[i] = j;
              d = j;
              best = s;
            }
          }
          if (!(best > 99 && lower > 0.1)) break;
          lower = 0.087266;
        }
      }
      double t = 360 - dihed(i, b, a, d) / kDegree;
      if (t > 180) t -= 360;
      if (planar) t = std::fabs(t) > 90 ? 180 : 0;
      t4321[i] = t == 0 ? 0.0 : -t;  // no negative zero in the deck
    }
    r43[i] = std::sqrt(d2(i, b));
    if (Qoppatom[i]) {
      oppr43[i] = oppa432[i] = oppt4321[i] = 1;
      if (planar) oppt4321[i] = 0;
    }
  }

  r43[1] = a432[1] = t4321[1] = 0;
  if (t4321.ubound() >= 3) {
    a432[2] = t4321[2] = 0;
    t4321[3] = 0;
  }
}

}  // namespace vextal::core
