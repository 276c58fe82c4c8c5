/*
 * Sets the fixed capacities, lets the SCF engine size itself, then brings the molecule's arrays
 * and the window's bond tables to those bounds. The capacities come first because the later sizing
 * reads them. A failed allocation comes back as a result with ok false instead of an exception.
 */
#include "core/sizing.h"

#include <new>
#include <stdexcept>

#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::core {

SizingResult setmemory(int64_t preset, Globals& g, MainWindowState& w,
                       const std::function<bool(int64_t preset)>& scf_memory_set) {
  // Preset 4 is the one the program uses; no other preset changes the capacities.
  w.Qnoindo = false;
  w.Qsmallversion = false;
  g.maxatoms = kMaxAtoms;
  g.maxresidues = kMaxResidues;
  // An empty callback counts as success, so Qnoindo then stays off.
  if (scf_memory_set && !scf_memory_set(preset)) w.Qnoindo = true;
  try {
    g.size_to_capacity();
    w.forced_singles.redim(g.maxatoms, g.maxatoms);
    w.forced_doubles.redim(g.maxatoms, g.maxatoms);
    g.residue_number_pointer.redim(g.maxatoms);
    g.residue_color.redim(g.maxresidues);
    g.residue_mode_trms.redim(g.maxresidues);
    g.residue_list_name.redim(g.maxresidues);
  } catch (const std::bad_alloc&) {
    return {false, "There is not enough memory to hold molecules of " + std::to_string(g.maxatoms) +
                       " atoms. The program cannot go on."};
  } catch (const std::length_error&) {
    return {false, "There is not enough memory to hold molecules of " + std::to_string(g.maxatoms) +
                       " atoms. The program cannot go on."};
  }
  return {};
}

}  // namespace vextal::core
