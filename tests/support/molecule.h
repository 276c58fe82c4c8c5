#pragma once
// A molecule and window record sized as an opened main window sizes them, with the element and
// radius tables loaded, and builders for small test molecules. Header-only: every test binary
// that uses it links the core library.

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
  double x = 0, y = 0, z = 0;
};

struct Molecule {
  core::Globals g;
  core::MainWindowState w;

  Molecule() {
    core::setmemory(4, g, w, {});
    g.loadelements();
    w.load_atomic_radii();
  }
  explicit Molecule(std::initializer_list<Atom> atoms) : Molecule() { set(atoms); }

  /// Replaces the atoms (1..n in the order given).
  void set(std::initializer_list<Atom> atoms) {
    g.natoms = 0;
    for (const Atom& a : atoms) add(a);
  }
  /// Appends one atom and returns its number.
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
