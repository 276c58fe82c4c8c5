#pragma once
// The optimisers that judge trial shifts by the SCF energy alone: every atom, the hydrogens or
// the selected atoms of the molecule in Globals, one coordinate at a time.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::scf {

struct OptimiseHooks;
struct rivuv;

/// How a trial shift of one coordinate ended.
enum class ShiftOutcome { Plus, Minus, Back, Stopped };

/// Adds dr to c; when `stop` (may be empty) answers true the shift is taken back and the search
/// is to end. Otherwise the shift is kept when `energy` is not above `reference`, else -dr is
/// tried the same way, else c gets its value back. A kept shift sets `reference`.
ShiftOutcome trial_shift(double& c, double dr, double& reference,
                         const std::function<double()>& energy, const std::function<bool()>& stop);

/// The user asks a running optimisation to end: the mouse button held or Esc pressed.
bool optimisation_stop_requested();

/// Element numbers 1..17 (H to Cl, matched trimmed and ignoring case against Globals.elemnt)
/// written into the engine's an(1..natoms), growing its capacity first.
struct ElementCheck {
  std::string refusal;             ///< the message that ends the command; empty when it may run
  std::vector<std::string> notes;  ///< messages shown before going on (the INDO fallback)
  bool indo = false;               ///< every atom is H..F (and INDO was asked for)
  int64_t first_hydrogen = 0;      ///< 0 when there is none
};
ElementCheck check_scf_elements(rivuv& r, const core::Globals& g, bool indo_wanted,
                                bool hydrogens_last, bool tell_indo_fallback);

enum class StepAtoms { All, Hydrogens, Selected };

struct EnergyStepResult {
  std::string refusal;  ///< shown by the command; nothing moved
  int64_t passes = 0;
  double final_energy = 0;
  double final_step = 0;
  bool stopped = false;
};

/// The energy-step optimisation of the chosen atoms (the caller has taken the undo copy and,
/// for the whole molecule, renumbered it): passes of +/-dr trials on x, y, z with dr from 0.2
/// Angstrom shrinking by 0.8 until below 1e-4, the status lines in w.gtext and on the canvas.
EnergyStepResult energy_step_optimise(rivuv& r, core::Globals& g, core::MainWindowState& w,
                                      StepAtoms which, const OptimiseHooks& hooks);

}  // namespace vextal::scf
