#pragma once
// Canvas1_MouseDown: opens every canvas gesture. It records the press point and routes the
// press by the window's mode, in this order: the level diagram, turning renumbering by mouse
// off, ribbon display, the hand and z-rotation tools, creation mode (a palette atom, the pick
// of the atom to move or select, the dihedral tool), dismissing a splash or the About screen,
// then select and rotate modes and the empty canvas.

#include <cstdint>
#include <string_view>

#include "interact/mouse_canvas.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::interact {

inline constexpr std::string_view kLevelsMouseMessage =
    "use the arrow keys (up sets virtual, down sets filled) to assign window, not the mouse";

/// A creation-mode press picks an atom drawn below this squared distance (square pixels) from
/// the press point, and takes a palette atom below it from the palette point.
inline constexpr int64_t kCreationPickRadius2 = 200;
/// Palette atoms are taken only by a press at most this many pixels from the canvas's left edge.
inline constexpr int64_t kPaletteMaxX = 39;

struct PressInput {
  int64_t x = 0, y = 0;  ///< canvas pixels
  render::HelpChartChecks charts;
  bool renumber_by_mouse = false;  ///< renumber_n1_via_mouse checked
};

/// The press. Its `accepted` is the framework's answer; with false no drag or release of this
/// press follows. A palette atom that would overflow the molecule's capacity is refused with a
/// message (the press then answers false).
CanvasOutcome Canvas1_MouseDown(core::Globals& g, core::MainWindowState& w, MouseState& m,
                                const PressInput& in, const CanvasServices& s);

/// The number of atoms the molecule's per-atom arrays can hold.
int64_t atom_capacity(const core::Globals& g);

/// The refusal of a palette atom when the molecule is full.
std::string full_molecule_message(int64_t capacity);

/// The visible atom drawn strictly nearer than kCreationPickRadius2 to (x, y), the lower
/// number on a tie; 0 for none.
int64_t creation_pick(const core::Globals& g, const core::MainWindowState& w, int64_t x, int64_t y);

/// save_the_board: x, y, z of atoms 1..natoms into the window's xboard, yboard, zboard (the
/// start positions of a many-atom drag, apart from the mode vectors mgx, mgy, mgz that a
/// renderer may write during the drag); the three arrays grow to the atom count first.
void save_the_board(const core::Globals& g, core::MainWindowState& w);

}  // namespace vextal::interact
