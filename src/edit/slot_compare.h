#pragma once
// The charge difference of two slots (DeltaQ): slots 1 and 2 (index 0) or 3 and 4 (index 1),
// each parsed on copies and brought into the frame of its atoms 1 to 3, joined into one
// molecule in compare mode: structure 1 as atoms 1..N1 with its charges, structure 2 as atoms
// N1+1..N1+N2 with its charges negated, so the joined charges' field is the first's minus the
// second's.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/deck_cartesian_write.h"
#include "core/deck_cleanup.h"
#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::edit {

/// Atoms a structure may have: half the molecule's capacity, so both fit.
inline constexpr int64_t kCompareMaxAtoms = core::kMaxAtoms / 2;
inline constexpr const char* kCompareTooLarge =
    "This routine is limited to molecules of 4000 atoms or less";

struct SlotCompare {
  bool ok = false;
  std::string refusal;  ///< the message when !ok; nothing was changed
  /// Shown before the result: a slot without charges, differing atom counts.
  std::vector<std::string> notes;
  /// The joined molecule (Qcompare_structures set, the marker in thirdline) and its deck.
  std::optional<core::Globals> molecule;
  core::CartesianDeck deck;
};

/// The compare marker of deck line 3; line breaks in the names become blanks.
std::string compare_marker(int64_t natoms_first, std::string_view name1, std::string_view name2);

/// delQ_windows_1_minus_2 with its menu index (1 compares slots 3 and 4, any other 1 and 2).
/// `in` is the window's cleanup input (its text unused); the deck is written with in.cartesian.
SlotCompare delta_q(const core::Globals& g, const core::MainWindowState& w, int64_t index,
                    const core::CleanupInput& in);

}  // namespace vextal::edit
