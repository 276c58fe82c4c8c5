#pragma once
// One fragment of the fragment charge window through the in-program SCF engine: CNDO/2, or
// INDO when asked for and every atom is lighter than neon, at the fragment's assigned charge.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::scf {

struct rivuv;
struct CurrentFragment;
struct Fragment;

/// The largest fragment the in-program SCF is given, in atoms.
inline constexpr int64_t kMaxFragmentRunAtoms = 400;

struct FragmentRunOptions {
  bool use_indo = true;
  bool soft_fluorines = true;
  int64_t itmax = 100;
  /// Asked once per SCF iteration (its number); true stops the run, which writes no charge.
  std::function<bool(int64_t)> iteration_hook;
};

struct FragmentRunResult {
  bool converged = false;  ///< the charges were written into the copy and the molecule
  bool stopped = false;    ///< the iteration hook stopped it
  std::string refusal;     ///< why nothing ran (the message to show); empty when it ran
  bool indo = false;
  int64_t electrons = 0;
  double hof = 0;     ///< heat of formation, kcal/mol
  double dipole = 0;  ///< debye
  double energy = 0;  ///< total energy, hartree
  int64_t written = 0;
};

/// The valence electrons of fragment f of g at its assigned charge; none when an atom is no
/// element the engine knows (H to Ar).
std::optional<int64_t> valence_electrons(rivuv& e, const core::Globals& g, const Fragment& f);

/// Runs fragment number `ifragment` (its copy c, as it stands, turned or not) at charge
/// f.Qfragment, at most o.itmax iterations. A converged run writes every atom's charge into
/// c.atomfcharge and g.atomcharge; a refused or unconverged one changes no charge. The
/// window's assumed charge and multiplicity are left as they were.
FragmentRunResult run_fragment_scf(rivuv& e, CurrentFragment& c, const Fragment& f,
                                   int64_t ifragment, const FragmentRunOptions& o, core::Globals& g,
                                   core::MainWindowState& w);

}  // namespace vextal::scf
