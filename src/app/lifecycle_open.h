#pragma once
// The opening of a main window (its Open event). For the first window it is the program's
// whole set-up: shared settings in Globals, the window's own defaults, the document defaults
// and the Font menu; no settings file is read. A further window (File > New) gets its own
// defaults only: the molecule, the shared settings and the menu bar of the windows already
// open are left as they are.
//
// The window's Event_Open, in this order:
//  1. First window only: check the pictures (lifecycle_pictures.h, startup_picture_problem);
//     a problem is shown and the program ends (exit code 1) before anything else happens.
//  2. core::setmemory(4, g, w, scf sizing); a failure is shown and the window closes (for the
//     first window the program ends, exit code 1).
//  3. plan = open_window(g, w, input), with the installed font names in platform order and the
//     text area's current text.
//  4. If plan.set_atom_colors: set_atom_colors (w.Qgrayscale is false by now).
//  5. Cut the twelve atom tiles: tile n = 1..12 is a new 152 x 152 picture holding
//     atom_tile_source(n) of `atomset`, drawn at (0, 0) unscaled, white transparent; keep them
//     as the window's `atoms`.
//  6. Apply plan.edits in order; then clear TextHasChanged (the directions page is no edit).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/lifecycle_edits.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::app {

enum class WindowKind {
  First,    ///< no other main window is open: the program's set-up
  Further,  ///< File > New beside open windows
};

struct OpeningInput {
  WindowKind kind = WindowKind::First;
  std::string platform_eol = "\n";
  std::vector<std::string> fonts;  ///< installed font names, in the platform's order
  std::string current_text;        ///< TextField's text before the opening
};

struct OpeningPlan {
  WindowEdits edits;
  /// Run set_atom_colors: the shared element colours are set by the first window only.
  bool set_atom_colors = false;
};

/// Event_Open's values. Writes the window's opening state (fast start, no gray scale,
/// bond threshold 8 square Angstrom, fog 0.5, ribbon and contour widths 1, slots and canvas
/// messages empty, Qdata, Qabout, Qsplash, Qstartup false, splash counter 0, refresh counter 0),
/// runs the document defaults and loads the atomic radii. For the first window also the shared
/// Globals settings (line end, symbol characters, arrow and background colours, atom size 50,
/// bond widths 20 and 35, repulsion display, shading, speed-up count) and the menu bar (IUPAC
/// dipole checked, bond-threshold captions, cylinder bonds unchecked, heavy-atom numbers checked,
/// one Font item per font). Returns the edits in the order of the opening's steps; Timer1 ends
/// with a period of 100 ms and off.
OpeningPlan open_window(core::Globals& g, core::MainWindowState& w, const OpeningInput& in);

/// The caption pair of the bond-threshold items for a squared threshold (square Angstrom):
/// R = sqrt(rij2test) rounded to a whole number ("(R=3)" for 8).
std::string rij_caption(bool increase, double rij2test);

/// The controls the opening shows (every control of the layout except Canvas1, the tool wells
/// and creation_canvas, which keep the layout's visibility).
std::span<const char* const> opening_visible_controls();

struct TileRect {
  int64_t left = 0, top = 0, width = 0, height = 0;
  bool operator==(const TileRect&) const = default;
};

/// Side of an atom tile, and the part of `atomset` the twelve tiles cover.
inline constexpr int64_t kAtomTileSide = 152;
inline constexpr int64_t kAtomSheetWidth = 307;
inline constexpr int64_t kAtomSheetHeight = 932;

/// Where tile n (1..12) lies in the atom sheet: odd tiles in the left column (x 0), even ones
/// in the right (x 155), row (n - 1) / 2 at y 156 per row. Throws std::out_of_range for n
/// outside 1..12.
TileRect atom_tile_source(int64_t n);

}  // namespace vextal::app
