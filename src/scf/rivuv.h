#pragma once
// The in-program SCF engine's state. Only its capacities and the sizing of its matrices are
// here so far; the engine proper follows.

#include <cstdint>

#include "base/array.h"
#include "core/sizing.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::scf {

struct rivuv {
  using Integer = int64_t;

  Integer nindo_basis = 0;  ///< capacity in basis functions
  Integer nindo_atom = 0;   ///< capacity in atoms

  base::Array2<double> c;  ///< (atom, 1..3) coordinates
  base::Array<Integer> an;
  base::Array<double> rivuv_atom_charge;
  base::Array<double> eig;
  base::Array2<double> gamma;
  base::Array2<double> h, s, v;
  base::Array<double> u, bx, occ;

  /// Sizes the engine for a preset (4, the program's, gives 480 basis functions and 160
  /// atoms; others size the same). When the matrices cannot be had it shows why, falls back to
  /// capacities of 1 and returns normally.
  void rivuv_memory_set(Integer preset);
  /// The sizing for given capacities, with the same fallback. Returns false after a fallback.
  bool rivuv_memory_assign(Integer basis, Integer atoms);

 private:
  void size_matrices();
};

/// The window's capacity set-up with this engine (core::setmemory sizing the engine first).
core::SizingResult setmemory(int64_t preset, core::Globals& g, core::MainWindowState& w,
                             rivuv& engine);

}  // namespace vextal::scf
