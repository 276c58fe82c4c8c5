#pragma once
// The display of the strongest atom-pair repulsions, attractions and hydrogen bonds: the
// twelve items that switch and step it, the contour view of the pairs, and the captions that
// show the numbers in effect. The pair list itself comes from Globals' pair list routine; these
// commands only say when it is to be recomputed.

#include <array>
#include <cstdint>
#include <string>

#include "app/lifecycle_edits.h"

namespace vextal::core {
struct Globals;
}  // namespace vextal::core

namespace vextal::fields {

inline constexpr const char* kPairRangeMessage =
    "With this option, the set {n1..n2} interacts with {n2+1 .. natoms} so make sure n1=1 if you "
    "want a maximum basis set.";

/// What the window does after applying edits: show message (if any), then recompute the pair
/// list (if asked), then write pair_display_captions (if asked).
struct PairDisplayCommand {
  app::WindowEdits edits;
  std::string message;
  bool recompute = false;
  bool captions = false;
};

/// One item (1..12) of show_repulsions_attractions. checked holds the group's marks by index
/// before the choice; select_mode is the Select tool's radio button. Steps natreps (+10, -2),
/// atreps_vwidth (+2, -1) and max_h_bond_distance (+-0.1, kept to one decimal) in g, resizes
/// atreps above 20 rows, and sets Qshowreps to whether a display (1, 2 or 10) is on.
PairDisplayCommand show_repulsions_attractions(core::Globals& g, int64_t index,
                                               std::array<bool, 13> checked, bool select_mode);

/// Either contour_repulsion item (the two always carry one mark), checked_before the choice.
/// Switching on resets natreps to 10 and atreps_vwidth to 6.
PairDisplayCommand contour_repulsion(core::Globals& g, bool checked_before, bool select_mode);

/// The captions of items 1, 2, 3, 4, 8, 9, 11 and 12 from natreps, atreps_vwidth and
/// max_h_bond_distance.
app::WindowEdits pair_display_captions(const core::Globals& g);

}  // namespace vextal::fields
