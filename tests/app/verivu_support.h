#pragma once
// Molecules and windows the MNDO-CI set-up tests share.

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/mainwindow.h"
#include "core/globals.h"
#include "support/test_data.h"
#include "verivu/verivuwindow.h"

namespace vextal::verivu_test {

/// A chain of `atoms` carbons 1.4 Angstrom apart (at least one), the first `pi` of them marked
/// as pi atoms; a Cartesian deck with no nitrogen or oxygen.
inline void carbon_chain(core::Globals& g, int64_t atoms, int64_t pi) {
  atoms = std::max<int64_t>(atoms, 1);
  for (auto* a : {&g.atom, &g.atom_valence})
    if (a->ubound() < atoms) a->redim(atoms);
  if (g.verivu_pi_atoms.ubound() < atoms) g.verivu_pi_atoms.redim(atoms);
  for (auto* c : {&g.x, &g.y, &g.z})
    if (c->ubound() < atoms) c->redim(atoms);
  g.natoms = atoms;
  for (int64_t i = 1; i <= atoms; ++i) {
    g.atom[i] = "C";
    g.atom_valence[i] = "3P(sp2)";
    g.verivu_pi_atoms[i] = i <= pi;
    g.x[i] = 1.4 * static_cast<double>(i);
    g.y[i] = g.z[i] = 0;
  }
  g.Qxyz = true;
  g.Qint = false;
}

/// A MOPAC deck of tests/data with its keyword line replaced by the two MNDO-CI lines (pi
/// atoms `pi`, the line-1 keywords and charge given), read in by the deck cleanup.
inline void load_mndo_ci_deck(app::MainWindow& w, const std::string& file,
                              const std::string& keywords, const std::string& pi,
                              const std::string& charge = "+0") {
  const std::string deck = vextal::test::read_data(file);
  size_t at = 0;
  for (int i = 0; i < 3; ++i) at = deck.find('\n', at) + 1;
  w.TextField().setText(
      "verivu={ PM3,1.400,1.400,2,0,2.000,1.000,0.000},CI={06,06,0036,00666} "
      "CHARGE=" +
      charge + " " + keywords + " PRECISE\nn={000,000},pi={" + pi + "}\n \n" + deck.substr(at));
  w.cleanup_input_file(0);
}

/// The window built from its layout alone, without its opening.
class LayoutOnly : public verivu::verivuwindow {
 public:
  void Event_Open() override {}
};

}  // namespace vextal::verivu_test
