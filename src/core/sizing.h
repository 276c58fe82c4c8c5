#pragma once
// The capacity set-up a main window runs when it opens: the molecule's capacities, the SCF
// engine's matrices, every per-atom and per-residue array of the molecule, and the window's
// forced-bond tables.

#include <cstdint>
#include <functional>
#include <string>

namespace vextal::core {

struct Globals;
struct MainWindowState;

struct SizingResult {
  bool ok = true;
  std::string message;  ///< why the program cannot go on, when !ok
};

/// Sizes g to 8000 atoms and 9000 residues and w's forced single and double bonds to
/// (8000, 8000), keeping every value already held. scf_memory_set sizes the SCF engine for the
/// preset and returns false when the engine had to fall back to its minimum (w.Qnoindo then
/// turns on). Running it again (a further window) changes no value of g. Memory that cannot be
/// had is reported in the result; the arrays after the failing one keep their bounds.
SizingResult setmemory(int64_t preset, Globals& g, MainWindowState& w,
                       const std::function<bool(int64_t preset)>& scf_memory_set);

}  // namespace vextal::core
