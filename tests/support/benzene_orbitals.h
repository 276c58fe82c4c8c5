#pragma once
// Benzene's pi orbitals from a real MOPAC output (MNDO, VECTORS): the Pz coefficients of the six
// carbons for chosen roots, stored in a window record as the MNDO-CI reader stores its orbitals
// (filled 1..3 = roots 11, 14, 15 with the HOMO last; open 1..3 = roots 16, 17, 18), and the
// carbons' positions from the output's Cartesian block.

#include <array>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/main_window_state.h"
#include "support/test_data.h"

namespace vextal::test {

struct BenzeneOrbitals {
  std::map<int, std::array<double, 7>> pz;  // root -> coefficient on carbon 1..6 (index 0 unused)
  std::map<int, double> energy;
  std::array<std::array<double, 2>, 7> xy{};  // carbon 1..6: x, y in Angstrom
};

inline BenzeneOrbitals read_benzene_orbitals() {
  BenzeneOrbitals b;
  std::istringstream in(read_data("mopac/benzene_mndo_ci.out"));
  std::string line;
  std::vector<int> roots;
  int cartesian = 0;
  while (std::getline(in, line)) {
    std::istringstream f(line);
    std::string a, c;
    f >> a;
    if (line.find("CARTESIAN COORDINATES") != std::string::npos) ++cartesian;
    if (a == "Root") {
      f >> c;  // "No."
      roots.clear();
      for (int r; f >> r;) roots.push_back(r);
      // The symmetry labels, then the energies.
      std::getline(in, line);
      std::getline(in, line);
      std::getline(in, line);
      std::getline(in, line);
      std::istringstream e(line);
      for (int r : roots) e >> b.energy[r];
    } else if (a == "Pz" && !roots.empty()) {
      int atom = 0;
      f >> c >> atom;
      for (int r : roots) f >> b.pz[r][static_cast<size_t>(atom)];
    } else if (cartesian == 2 && b.xy[6][0] == 0) {
      std::istringstream g(line);
      int atom = 0;
      std::string symbol;
      double x = 0, y = 0;
      if (g >> atom >> symbol >> x >> y && symbol == "C" && atom >= 1 && atom <= 6)
        b.xy[static_cast<size_t>(atom)] = {x, y};
    }
  }
  return b;
}

/// The window record's orbital tables filled with three filled and three open orbitals of the
/// six carbons (atoms 1..6).
inline void store_benzene_orbitals(const BenzeneOrbitals& b, core::MainWindowState& s) {
  const int filled[] = {11, 14, 15}, open[] = {16, 17, 18};
  s.mo_number_of_vecs = 3;
  s.mo_number_pi_atoms = 6;
  for (int64_t k = 1; k <= 20; ++k) s.mo_filled_energy(k) = s.mo_open_energy(k) = 322.0;
  for (int64_t q = 1; q <= 6; ++q) {
    s.mo_atoms(q) = q;
    for (int64_t k = 1; k <= 3; ++k) {
      s.mo_filled_vecs(q, k) = b.pz.at(filled[k - 1])[static_cast<size_t>(q)];
      s.mo_open_vecs(q, k) = b.pz.at(open[k - 1])[static_cast<size_t>(q)];
    }
  }
  for (int64_t k = 1; k <= 3; ++k) {
    s.mo_filled_energy(k) = b.energy.at(filled[k - 1]);
    s.mo_open_energy(k) = b.energy.at(open[k - 1]);
  }
  s.Qvalid_mos = true;
}

}  // namespace vextal::test
