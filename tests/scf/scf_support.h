#pragma once
// Runs of the engine on small molecules for the tests.

#include <string>
#include <vector>

#include "core/globals.h"
#include "core/main_window_state.h"
#include "scf/rivuv.h"

namespace vextal::scf::scftest {

struct Atom {
  std::string symbol;
  double x, y, z;  // Angstrom
};

constexpr double kBohr = 0.52917720859;

/// Atoms as the engine takes them: symbols and Angstrom coordinates from index 1.
struct AtomArrays {
  int64_t n;
  base::Array<std::string> sym;
  base::Array<double> x, y, z;
  explicit AtomArrays(const std::vector<Atom>& atoms)
      : n(static_cast<int64_t>(atoms.size())), sym(n), x(n), y(n), z(n) {
    for (int64_t i = 1; i <= n; ++i) {
      const Atom& a = atoms[static_cast<size_t>(i - 1)];
      sym[i] = a.symbol;
      x[i] = a.x;
      y[i] = a.y;
      z[i] = a.z;
    }
  }
};

struct ScfRun {
  core::Globals g;
  core::MainWindowState w;
  rivuv r;
  std::string text;

  ScfRun() {
    g.maxatoms = 8000;
    r.rivuv_memory_set(4);
  }

  /// One run; `indo` picks the method, `charge` and `multiplicity` stand in the window.
  std::string operator()(const std::vector<Atom>& atoms, bool indo = false, int charge = 0,
                         int multiplicity = 1, long itlimit = 120) {
    const AtomArrays m(atoms);
    r.Qafaos_indo = indo;
    w.molecule_charge = charge;
    w.molecule_multiplicity = multiplicity;
    text = r.run_cnindo_full(m.sym, m.x, m.y, m.z, m.n, itlimit, g, w);
    return text;
  }
};

/// Water at 0.9572 Angstrom and 104.52 degrees, O at the origin, in the xz plane.
std::vector<Atom> water();
/// Formaldehyde of mopac/formaldehyde_zmat.mop (C=O 1.22, C-H 1.10, H-C-O 122 degrees), in
/// the xy plane.
std::vector<Atom> formaldehyde();

}  // namespace vextal::scf::scftest
