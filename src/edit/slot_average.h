#pragma once
// Averages of the molecule slots: the Cartesian mean of slots 1 to 4 (index 0), the
// internal-coordinate mean of slots k and k + 1 (index 1, 2, 3), and slot 2's geometry written
// on slot 1's reference atoms (index 11). Every slot is parsed on copies first: a refusal
// leaves the molecule and the window as they were.

#include <cstdint>
#include <optional>
#include <string>

#include "core/deck_cleanup.h"
#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::edit {

struct SlotAverage {
  bool ok = false;
  std::string refusal;  ///< the message when !ok
  /// The averaged molecule (on the copies), with the deck written from it.
  std::optional<core::Globals> molecule;
  std::string deck;
  /// The new title of the default main window; nullopt leaves it (the Cartesian average).
  std::optional<std::string> title;
};

/// load_average with its menu index (0, 1, 2, 3 or 11; any other index is refused as unknown).
/// `in` is the window's cleanup input, its text unused: each slot is read through the deck
/// cleanup with it, and in.gaussian_mode gives the kind of deck written (a Gaussian deck in
/// Gaussian mode). All slots read must hold the same atoms in the same order (symbols compared
/// ignoring case).
SlotAverage load_average(const core::Globals& g, const core::MainWindowState& w, int64_t index,
                         const core::CleanupInput& in);

}  // namespace vextal::edit
