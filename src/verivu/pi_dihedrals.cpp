/*
 * Walks the marked pi atoms for chains of four bonded atoms and writes a text report with one line
 * for each chain. later_bonds first lists the bonds from each atom to higher-numbered ones;
 * dihedral_analysis then nests its loops over those lists, so a chain is met once, from its lowest
 * number upward. Each accepted chain adds to the text, to one of two sin^2 sums and to the list of
 * bond lengths printed at the end.
 */
#include "verivu/pi_dihedrals.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "base/convert.h"
#include "base/text.h"
#include "core/cell_grid.h"
#include "core/geometry.h"
#include "core/globals.h"

namespace vextal::verivu {

namespace {

constexpr double kBond = 1.7;      // Angstrom; a pair this far apart is no bond
// Near a straight angle three atoms no longer fix a plane, so the dihedral loses its meaning.
constexpr double kMaxAngle = 160;  // degrees; a wider bond angle breaks the chain
constexpr double kDegree = 0.017453292519943295;

bool pi(const core::Globals& g, int64_t i) { return g.verivu_pi_atoms[i]; }

// For every pi atom, the pi atoms numbered above it nearer than a bond, ascending, with the
// distance; the loops over atoms above each one would find the same in the same order.
std::vector<std::vector<std::pair<int64_t, double>>> later_bonds(const core::Globals& g) {
  std::vector<core::GridPoint> points;
  for (int64_t i = 1; i <= g.natoms; ++i)
    if (pi(g, i)) points.push_back({i, g.x[i], g.y[i], g.z[i], 0});
  const core::CellGrid grid(std::move(points), kBond);
  std::vector<std::vector<std::pair<int64_t, double>>> out(static_cast<size_t>(g.natoms) + 1);
  for (int64_t i = 1; i <= g.natoms; ++i) {
    if (!pi(g, i)) continue;
    auto& list = out[static_cast<size_t>(i)];
    // The grid only narrows the candidates; the exact distance decides. Keeping j > i stores a
    // bond once, at its lower atom, so 5-6-7-8 is not found again as 8-7-6-5.
    grid.around(g.x[i], g.y[i], g.z[i], [&](const core::CellGrid::Site& s) {
      for (int64_t j : grid.members(s)) {
        if (j <= i) continue;
        const double d = core::distance(g, i, j);
        if (d < kBond) list.emplace_back(j, d);
      }
    });
    // The grid hands out atoms cell by cell, while the report order and the length slots follow
    // ascending atom numbers.
    std::sort(list.begin(), list.end());
  }
  return out;
}

std::string pad_right(std::string s, int64_t width) {
  const int64_t n = base::Len_chars(s);
  if (n < width) s.append(static_cast<size_t>(width - n), ' ');
  return s;
}

std::string pad_left(std::string s, int64_t width) {
  const int64_t n = base::Len_chars(s);
  if (n < width) s.insert(0, static_cast<size_t>(width - n), ' ');
  return s;
}

}  // namespace

DihedralReport dihedral_analysis(const core::Globals& g, bool show_bond_lengths,
                                 std::string_view title, const DihedralProgress& progress) {
  DihedralReport r;
  // An array shorter than natoms lowers this minimum, and the mismatch below then refuses the
  // molecule instead of analysing part of it.
  const int64_t natoms = std::min({g.natoms, g.verivu_pi_atoms.ubound(), g.atom.ubound(),
                                   g.x.ubound(), g.y.ubound(), g.z.ubound()});
  if (natoms < 1 || natoms != g.natoms) {
    r.refusal = kNoPiSystemMessage;
    return r;
  }
  int64_t count = 0;
  for (int64_t i = 1; i <= natoms; ++i) count += pi(g, i);
  if (count == 0) {
    r.refusal = kNoPiSystemMessage;
    return r;
  }
  if (count < 4) {
    r.refusal = kFewPiAtomsMessage;
    return r;
  }
  const std::string eol = g.rtrn.empty() ? std::string("\n") : g.rtrn;
  auto show = [&] {
    if (progress) progress(r.text);
  };

  std::string& f = r.text;
  if (show_bond_lengths) {
    f = "Bond lengths and dihedrals along the pi system of " + std::string(title) + eol;
    f += " where sp2 = sin(phi)^2 and Rjk is in Angstroms" + eol;
  } else {
    f = "Dihedrals along the pi system of " + std::string(title) + eol;
  }
  show();

  // Value k of the list is lengths[k - 1]; entry C writes value C + 2, so it grows.
  std::vector<double> lengths(static_cast<size_t>(count), 0.0);
  auto set_length = [&](int64_t k, double v) {
    if (lengths.size() < static_cast<size_t>(k)) lengths.resize(static_cast<size_t>(k), 0.0);
    lengths[static_cast<size_t>(k - 1)] = v;
  };
  int64_t entry = 1;
  double single_sum = 0, double_sum = 0;

  const auto bonds = later_bonds(g);
  for (int64_t i = 1; i <= natoms; ++i) {
    if (!pi(g, i)) continue;
    for (const auto& [l, d1] : bonds[static_cast<size_t>(i)]) {
      for (const auto& [m, d2] : bonds[static_cast<size_t>(l)]) {
        for (const auto& [n, d3] : bonds[static_cast<size_t>(m)]) {
          const double a1 = std::abs(g.bangle(i, l, m)) / kDegree;
          const double a2 = std::abs(g.bangle(l, m, n)) / kDegree;
          if (!(a1 < kMaxAngle && a2 < kMaxAngle)) continue;

          // A central bond shorter than the mean of its neighbours is taken as double: 1.45, 1.35,
          // 1.45 gives 1.35 < 1.45 and the marks - = -. Equal lengths fall to the single class.
          const bool double_entry = d2 < (d1 + d3) * 0.5;
          const char* s1 = double_entry ? "-" : "=";
          const char* s2 = double_entry ? "=" : "-";
          const char* s3 = s1;
          const double phi = g.dihed(i, l, m, n);
          const double sin2 = std::pow(std::sin(phi), 2);

          std::string line = "< " + g.atom[i] + base::str_integer(i) + s1 + g.atom[l] +
                             base::str_integer(l) + s2 + g.atom[m] + base::str_integer(m) + s3 +
                             g.atom[n] + base::str_integer(n) + " = ";
          line = pad_right(line, 22);
          line += pad_right(pad_left(base::format(phi / kDegree, "-###0.00") + g.degsym, 10), 14);
          if (show_bond_lengths) {
            const std::string bond = " R(" + base::str_integer(l) + s2 + base::str_integer(m) +
                                     ")=" + base::format(d2, "0.0000") + "           ";
            line += base::Left_chars(bond, 20);
            line += "   sin^2 = " + base::format(sin2, "0.0000");
          } else {
            line += " sin(phi)^2 = " + base::format(sin2, "0.0000");
          }

          // Entry 1 fills values 1 to 3 and entry 2 values 3 and 4. In an unbranched chain
          // 1-2-3-4-5 value 3 is bond 3-4 both times, so the list holds 1-2, 2-3, 3-4, 4-5;
          // elsewhere the later entry's central bond replaces the earlier entry's last one.
          set_length(entry + 1, d2);
          if (entry == 1) set_length(1, d1);
          set_length(entry + 2, d3);

          f += line + eol;
          show();
          (double_entry ? double_sum : single_sum) += sin2;
          ++entry;
        }
      }
    }
  }

  f += eol;
  f += " Sum[sin(phi)^2](single bonds) = " + base::str(single_sum) + eol;
  f += " Sum[sin(phi)^2](double bonds) = " + base::str(double_sum) + eol;
  f += " Sum[sin(phi)^2] Ratio (single/double) = " + base::str(single_sum / double_sum) + eol;

  // entry is now one past the last, so c + 1 values are printed: 3 entries give c = 4 and five
  // bonds. With no entry at all, two zeros are printed.
  const int64_t c = entry;
  if (lengths.size() < static_cast<size_t>(c + 1)) lengths.resize(static_cast<size_t>(c + 1), 0.0);
  std::string list = "bond lengths = {";
  const int64_t b = c / 3;
  for (int64_t k = 1; k <= c; ++k) {
    list += base::format(lengths[static_cast<size_t>(k - 1)], "0.0000") + ",";
    // Breaks a long list into rows: c = 13 gives b = 4 and breaks after values 4 and 8, leaving
    // six for the last row.
    if (c >= 11 && b != 0 && k < c - 4 && k % b == 0) list += eol;
  }
  list += base::format(lengths[static_cast<size_t>(c)], "0.0000") + "}";
  f += eol + list + eol;
  return r;
}

// Both removals act anywhere in the title: "my.input.xyz" becomes "my.input", then "myput", and
// the name is "myput.pia".
std::string pi_report_file_name(std::string_view title) {
  return base::ReplaceAll(base::ReplaceAll(title, ".xyz", ""), ".in", "") + ".pia";
}

}  // namespace vextal::verivu
