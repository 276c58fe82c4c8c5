#pragma once
// Moving and turning the selected atoms of a Cartesian molecule with the arrow keys, one step per
// key press, along the molecule's own axes (X across the canvas, Y up it).

#include <cstdint>
#include <string_view>

#include "interact/selection_outcome.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::interact {

inline constexpr std::string_view kArrowCartesianMessage =
    "You must be in cartesian mode to move atoms using the arrow keys.";
inline constexpr std::string_view kArrowSelectionMessage =
    "The arrow keys will only move atoms if they are selected.";

/// move_selected(dx, dy, step, mode). dx, dy: -1, 0 or +1 (right and up positive). mode 0 moves
/// the selected atoms by dx * step and dy * step tenths of an Angstrom in x and y. mode 1 turns
/// them by dy * step degrees about Y and dx * step about Z, mode -1 by dy * step about X and
/// dx * step about Z, about the mean of the selection, which first becomes the origin of the
/// whole molecule. Does nothing on a Z-matrix deck. Asks for the deck text; with atoms selected
/// also for an undo copy (once per call) and a redraw.
SelectionOutcome move_selected(core::Globals& g, int64_t dx, int64_t dy, int64_t step,
                               int64_t mode);

/// The keys held when the n1 field gets a key press.
struct ArrowKeys {
  bool left = false, right = false, up = false, down = false;
  bool option = false, shift = false, control = false;
};

struct ArrowKeyOutcome : SelectionOutcome {
  bool handled = false;  ///< the key press moved atoms (the field must not take it)
};

/// n1_input_KeyDown's arrow-key share: while the level diagram is not shown, an arrow key held,
/// allow_arrow_keys checked and no rotate_using_arrows item checked, moves the selection (step
/// 1 with option, else 5; mode -1 with control, else 1 with shift, else 0). Refuses with
/// kArrowCartesianMessage on a Z-matrix deck and kArrowSelectionMessage with nothing selected.
ArrowKeyOutcome n1_input_KeyDown(core::Globals& g, const core::MainWindowState& w,
                                 const ArrowKeys& keys, bool allow_arrow_keys,
                                 bool rotating_with_arrows);

}  // namespace vextal::interact
