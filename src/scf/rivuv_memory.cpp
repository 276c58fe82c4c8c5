/*
 * Turns a preset or explicit atom and basis counts into two stored capacities, then sizes the
 * engine's arrays from them; a failed sizing shows afterwards as capacities of 1.
 */
#include <algorithm>
#include <exception>

#include "base/platform.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "scf/rivuv.h"

namespace vextal::scf {

void rivuv::size_matrices() {
  c.redim(nindo_atom, 3);
  an.redim(nindo_atom);
  rivuv_atom_charge.redim(nindo_atom);
  eig.redim(nindo_basis);
  gamma.redim(nindo_atom, nindo_atom);
  h.redim(nindo_basis, nindo_basis);
  s.redim(nindo_basis, nindo_basis);
  v.redim(nindo_basis, nindo_basis);
  u.redim(nindo_basis);
  bx.redim(nindo_basis);
  occ.redim(nindo_basis);
}

void rivuv::size_or_fall_back(bool tell) {
  try {
    size_matrices();
    return;
  } catch (const std::exception&) {
  }
  if (tell)
    base::msgbox(
        "An error occurred trying to assign memory to the matrices to run INDO. We cannot run "
        "the MO calculations.");
  // The throw may come after some arrays already took the new size, so every array is sized again
  // to agree with the reduced capacities.
  nindo_basis = 1;
  nindo_atom = 1;
  size_matrices();
}

void rivuv::rivuv_memory_set(Integer preset) {
  static constexpr Integer kBasis[] = {60, 120, 240, 480};
  static constexpr Integer kAtoms[] = {20, 40, 80, 160};
  if (preset < 1) {
    nindo_basis = 1;
    nindo_atom = 1;
  } else if (preset <= 4) {
    nindo_basis = kBasis[preset - 1];
    nindo_atom = kAtoms[preset - 1];
  }
  size_or_fall_back(true);
}

void rivuv::rivuv_memory_set(Integer atoms, Integer basis) {
  nindo_atom = atoms;
  nindo_basis = basis;
  size_or_fall_back(false);
}

bool rivuv::ensure_capacity(Integer atoms, Integer basis) {
  if (atoms <= nindo_atom && basis <= nindo_basis) return true;
  // Taking the larger of each pair keeps one capacity from shrinking while the other grows: 20
  // atoms and 60 functions, asked for 10 and 90, become 20 and 90.
  rivuv_memory_set(std::max(atoms, nindo_atom), std::max(basis, nindo_basis));
  return atoms <= nindo_atom && basis <= nindo_basis;
}

core::SizingResult setmemory(int64_t preset, core::Globals& g, core::MainWindowState& w,
                             rivuv& engine) {
  return core::setmemory(preset, g, w, [&engine](int64_t p) {
    engine.rivuv_memory_set(p);
    // The fallback leaves one atom, so a larger capacity means the sizing held; a preset below 1
    // also yields false.
    return engine.nindo_atom > 1;
  });
}

}  // namespace vextal::scf
