// How much of each molecular orbital lies in the p functions of unsaturated C, N and O atoms,
// each taken along the normal of the plane through the atom and its two nearest atoms.

#include "scf/pi_character.h"

#include <array>
#include <cmath>
#include <vector>

#include "base/convert.h"
#include "base/text.h"
#include "scf/rivuv.h"

namespace vextal::scf {

// Turns the orbital coefficients in `v` into whole pi percentages in `percentpi`. `picharacter`
// selects the atoms from their nearest neighbours, builds a label for each basis function and has
// `parse_basis_label` turn it back into an atom number and orbital name. It then adds up squared
// projections for each orbital, and `pi_percentage` converts the sums. Coordinates, elements and
// `v` must be in place beforehand. `matout` calls it before listing the coefficients, and the
// listing's header prints the percentages when `Qpi_character` is set.
void parse_basis_label(std::string_view label, int64_t& atom, std::string& orbital) {
  atom = 0;
  orbital.clear();
  const size_t open = label.find('(');
  // Without "(" `open` is npos and substr takes the whole label, so the atom number is still read
  // before the early return below.
  const std::string_view head = label.substr(0, open);
  size_t at = 0;
  while (at < head.size() && !(head[at] >= '1' && head[at] <= '9')) ++at;
  if (at < head.size()) {
    int64_t value = 0;
    for (size_t k = at; k < head.size() && head[k] >= '0' && head[k] <= '9'; ++k) {
      if (value > (INT64_MAX - 9) / 10) break;  // a longer run of digits names no atom anyway
      value = value * 10 + (head[k] - '0');
    }
    atom = value;
  }
  if (open == std::string_view::npos) return;
  std::string_view inner = label.substr(open + 1);
  inner = inner.substr(0, inner.find('('));
  std::string text = base::Trim(inner);
  text = base::Trim(std::string_view(text).substr(0, text.find(')')));
  orbital = text;
}

// The product is cut, not rounded: 0.756 gives 75, and 1.3 gives 99. The cap keeps a percentage
// within the two digits the pi row of the listing allows.
int64_t pi_percentage(double sum, bool& out_of_range) {
  out_of_range = false;
  if (!(sum > -1 && sum < 2)) {
    out_of_range = true;
    return 0;
  }
  const auto percent = static_cast<int64_t>(sum * 100);
  return percent >= 100 ? 99 : percent;
}

namespace {

// Sign choices for (px, py, pz). Rows r and 7 - r are exact opposites and give the same fraction
// and square, so four choices really differ.
constexpr int kOctants[8][3] = {{-1, -1, -1}, {-1, -1, 1}, {-1, 1, -1}, {-1, 1, 1},
                                {1, -1, -1},  {1, -1, 1},  {1, 1, -1},  {1, 1, 1}};

// A neighbour slot counts as bonded by the bond-length rules of its element.
bool bonded(const std::string& symbol, double d) {
  if (symbol.empty()) return false;
  const bool hydrogen = base::equals_nocase(symbol, "H");
  if (d < 1.4 && hydrogen) return true;
  if (d < 1.9 && !hydrogen) return true;
  return d < 2.1 && base::equals_nocase(symbol, "S");
}

// A 0/0 in the cosine gives NaN, which becomes angle 0. That happens when the normal lies along x
// (alpha) or when the two neighbours are collinear with the atom (both angles, leaving the z
// axis).
double angle_or_zero(double cosine) {
  const double a = std::acos(cosine);
  return std::isnan(a) ? 0 : a;
}

}  // namespace

void rivuv::picharacter() {
  const Integer natoms = rivuv_natoms, nb = n;
  percentpi.redim(std::max<Integer>(nb, 0));
  const size_t na = static_cast<size_t>(std::max<Integer>(natoms, 0)) + 1;
  std::vector<std::string> symbol(na);
  std::vector<std::array<Integer, 5>> nearest(na, std::array<Integer, 5>{});
  std::vector<bool> candidate(na, false);
  for (Integer i = 1; i <= natoms; ++i) symbol[i] = base::Trim(el[an[i]]);
  for (Integer i = 1; i <= natoms; ++i) {
    // Slots 1 to 4 hold the nearest atoms in ascending distance; slot 0 is unused. The start value
    // 100 is also a cutoff: an atom at that distance or beyond stays out, and its slot keeps index
    // 0.
    std::array<double, 5> dist{0, 100, 100, 100, 100};
    for (Integer k = 1; k <= natoms; ++k) {
      if (k == i) continue;
      const double dx = xscf[i] - xscf[k], dy = yscf[i] - yscf[k], dz = zscf[i] - zscf[k];
      const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
      if (!(d < dist[4])) continue;
      dist[4] = d;
      nearest[i][4] = k;
      // The newcomer has replaced the farthest entry, and these swaps restore ascending order,
      // keeping index and distance together. Slots 1 and 2 later define the plane.
      for (int p = 1; p <= 3; ++p)
        for (int q = p + 1; q <= 4; ++q)
          if (dist[p] > dist[q]) {
            std::swap(dist[p], dist[q]);
            std::swap(nearest[i][p], nearest[i][q]);
          }
    }
    int count = 0;
    for (int m = 1; m <= 4; ++m)
      if (nearest[i][m] != 0 && bonded(symbol[nearest[i][m]], dist[m])) ++count;
    const std::string& own = symbol[i];
    // Fewer bonded neighbours than a saturated atom has marks a candidate: a carbon with three
    // counts, one with four does not.
    candidate[i] = (base::equals_nocase(own, "C") && count < 4) ||
                   (base::equals_nocase(own, "N") && count < 3) ||
                   (base::equals_nocase(own, "O") && count < 2);
  }

  // Which atom and orbital each basis function is, read from its label ("C12(px)").
  const size_t nfun = static_cast<size_t>(std::max<Integer>(nb, 0)) + 1;
  std::vector<Integer> basis_atom(nfun, 0);
  std::vector<std::string> basis_orbital(nfun);
  {
    // Numbers the functions atom by atom, `norb` for each, which must match the row order of `v`.
    Integer j = 0;
    for (Integer atom = 1; atom <= natoms && j < nb; ++atom)
      for (Integer k = 1; k <= norb[an[atom]] && j < nb; ++k) {
        ++j;
        const std::string label =
            base::Trim(el[an[atom]]) + base::str(atom) + "(" + base::Trim(orb[k]) + ")";
        parse_basis_label(label, basis_atom[j], basis_orbital[j]);
      }
  }

  // Squared pi parts summed over the atoms, atom by atom, per orbital.
  std::vector<double> sum(nfun, 0.0);
  for (Integer ai = 1; ai <= natoms; ++ai) {
    if (!candidate[ai]) continue;
    double alpha = 0, beta = 0;
    const Integer bi = nearest[ai][1], ci = nearest[ai][2];
    // With fewer than two neighbours there is no plane: the p function along z is taken.
    if (bi != 0 && ci != 0) {
      const double d1x = xscf[bi] - xscf[ai], d1y = yscf[bi] - yscf[ai], d1z = zscf[bi] - zscf[ai];
      const double d2x = xscf[ci] - xscf[ai], d2y = yscf[ci] - yscf[ai], d2z = zscf[ci] - zscf[ai];
      const double nx = d1y * d2z - d1z * d2y, ny = d1z * d2x - d1x * d2z,
                   nz = d1x * d2y - d1y * d2x;
      // Angles that turn the normal onto the z axis. The square roots drop the signs of its
      // components, so both lie between 90 and 180 degrees; the octant search below makes up for
      // the lost signs. For a plane in xy both are 180 degrees and the projection is the pz
      // coefficient itself.
      alpha = angle_or_zero(-std::sqrt(nz * nz / (ny * ny + nz * nz)));
      beta = angle_or_zero(-std::sqrt((ny * ny + nz * nz) / (nx * nx + ny * ny + nz * nz)));
    }
    Integer px = 0, py = 0, pz = 0;
    for (Integer k = 1; k <= nb; ++k) {
      if (basis_atom[k] != ai) continue;
      const std::string& o = basis_orbital[k];
      if (o.find("px") != std::string::npos) px = k;
      if (o.find("py") != std::string::npos) py = k;
      if (o.find("pz") != std::string::npos) pz = k;
    }
    const double ca = std::cos(alpha), sa = std::sin(alpha);
    const double cb = std::cos(beta), sb = std::sin(beta);
    for (Integer m = 1; m <= nb; ++m) {
      const double cx = px != 0 ? v(px, m) : 0, cy = py != 0 ? v(py, m) : 0,
                   cz0 = pz != 0 ? v(pz, m) : 0;
      // Rotates the signed p vector about x by alpha, then about y by beta. `z2` is the part along
      // the normal and `fraction` its share of the squared length, NaN when all three coefficients
      // are zero.
      const auto component = [&](int row, double* fraction) {
        const double x = kOctants[row][0] * cx, y = kOctants[row][1] * cy,
                     z = kOctants[row][2] * cz0;
        const double z1 = ca * z - sa * y, y1 = ca * y + sa * z;
        const double z2 = cb * z1 - sb * x, x2 = cb * x + sb * z1;
        if (fraction != nullptr) *fraction = z2 * z2 / (x2 * x2 + y1 * y1 + z2 * z2);
        return z2;
      };
      double largest = 0.5, smallest = 0.5;
      int largest_row = 0, smallest_row = 0;
      bool found = false;
      double part = 0;
      // Stops at the first octant that is almost purely along the normal or purely in the plane.
      for (int row = 0; row < 8 && !found; ++row) {
        double f = 0;
        const double z2 = component(row, &f);
        if (f > 0.9999 || f < 0.0001) {
          part = z2;
          found = true;
        } else {
          if (f > largest && f < 1.1) {
            largest = f;
            largest_row = row;
          }
          if (f < smallest) {
            smallest = f;
            smallest_row = row;
          }
        }
      }
      // Otherwise the fraction farthest from one half decides: with 0.9 and 0.2 the distances are
      // 0.4 and 0.3, so the 0.9 row is taken. If every fraction was NaN, row 0 is used and adds 0.
      if (!found)
        part = component(largest - 0.5 > 0.5 - smallest ? largest_row : smallest_row, nullptr);
      sum[m] += part * part;
    }
  }

  if (nb < 1) {
    Qpi_character = true;
    return;
  }
  int out = 0;
  for (Integer k = 1; k <= nb; ++k) {
    bool bad = false;
    percentpi[k] = pi_percentage(sum[k], bad);
    if (bad) ++out;
  }
  // Up to two orbitals out of range are tolerated and show 0; with three or more the flag stays as
  // it was.
  if (out < 3) Qpi_character = true;
}

}  // namespace vextal::scf
