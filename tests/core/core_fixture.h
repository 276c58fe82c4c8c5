#pragma once
// A molecule sized as the opened main window sizes it, and small builders for test molecules.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "core/globals.h"
#include "core/main_window_state.h"
#include "core/sizing.h"

namespace vextal::test {

struct Atom {
  std::string symbol;
  double x, y, z;
};

/// Globals and a window record after the start-up sizing, with the element tables loaded, and
/// the window's radius table.
struct Molecule {
  core::Globals g;
  core::MainWindowState w;

  Molecule() {
    core::setmemory(4, g, w, {});
    g.loadelements();
    w.load_atomic_radii();
  }
  explicit Molecule(std::initializer_list<Atom> atoms) : Molecule() { set(atoms); }

  void set(std::initializer_list<Atom> atoms) {
    g.natoms = 0;
    for (const Atom& a : atoms) add(a);
  }
  int64_t add(const Atom& a) {
    const int64_t i = ++g.natoms;
    g.atom[i] = a.symbol;
    g.x[i] = a.x;
    g.y[i] = a.y;
    g.z[i] = a.z;
    return i;
  }
  std::array<double, 3> at(int64_t i) const { return {g.x[i], g.y[i], g.z[i]}; }
};

}  // namespace vextal::test
