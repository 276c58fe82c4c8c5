#pragma once
// Canvas1_MouseUp: finishes the gesture. A click picks the nearest atom and a dragged rectangle
// selects by area (select mode); ribbon turns are carried over to the atoms; renumbering and
// creation edits complete; then the canvas is redrawn and a Cartesian or Gaussian deck follows
// coordinates the gesture turned, or the splash covers the canvas when no molecule is shown.

#include <cstdint>
#include <string>
#include <string_view>

#include "interact/mouse_canvas.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::interact {

inline constexpr std::string_view kLowResolutionMessage =
    "You can only select atoms in low resolution mode.";
/// A select-mode release whose drag (|dx| + |dy| to the last drag point) is longer than this
/// many pixels selects by area; a shorter one picks at the press point.
inline constexpr int64_t kClickTravel = 6;

struct ReleaseInput {
  int64_t x = 0, y = 0;            ///< canvas pixels
  bool pi_system_mode = false;     ///< select_contiguous_pi_system checked
  bool high_resolution = false;    ///< high_resolution checked
  bool renumber_by_mouse = false;  ///< renumber_n1_via_mouse checked
  bool gaussian_mode = false;      ///< gaussian_mode checked
  std::string n1_text;             ///< the n1 field, for renumbering
  /// Picture pixels per canvas pixel of the drawing that left igx/igy (4 after a compare
  /// drawing).
  int64_t frame_scale = 1;
};

/// The release. With high resolution checked a select-mode release shows
/// kLowResolutionMessage and selects nothing; the deck is rewritten only when the gesture (or a
/// slider since the last write) turned the molecule.
CanvasOutcome Canvas1_MouseUp(core::Globals& g, core::MainWindowState& w, MouseState& m,
                              const ReleaseInput& in, const CanvasServices& s);

}  // namespace vextal::interact
