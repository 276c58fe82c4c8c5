#pragma once
// Canvas1_MouseDrag: every pointer movement with the button held, after a press that answered
// true. By the window's mode it pans (hand tool), turns the molecule, the ribbons or the residue
// inset (one degree per pixel; X before Y, or about Z alone with the z-rotation tool),
// stretches a selection rectangle, draws the bond line of a creation edit, moves atoms in
// creation mode or drops the selected atoms into the trash. Turns and pans work from the
// previous drag point and move (xdown, ydown) along; rectangles, lines and moves work from the
// press point.

#include <cstdint>

#include "interact/mouse_canvas.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::interact {

/// Pan offset units (fiftieths of an Angstrom) per pixel of pointer travel.
inline constexpr int64_t kPanGain = 10;
/// The trash zone of creation mode: x at most kTrashMaxX and y at least kTrashMinY (canvas
/// pixels; points left of and below the canvas count).
inline constexpr int64_t kTrashMaxX = 59;
inline constexpr int64_t kTrashMinY = 321;

struct DragInput {
  int64_t x = 0, y = 0;        ///< canvas pixels; may lie outside the canvas
  bool rotate_button = false;  ///< the Rotate button is selected
};

/// One drag event. Only the trash step asks anything of the window afterwards (undo copy, the
/// shortened deck and its cleanup, a message); it runs once per gesture, and the gesture then
/// moves no atom.
CanvasOutcome Canvas1_MouseDrag(core::Globals& g, core::MainWindowState& w, MouseState& m,
                                const DragInput& in, const CanvasServices& s);

}  // namespace vextal::interact
