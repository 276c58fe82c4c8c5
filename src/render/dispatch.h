#pragma once
// Which renderer draws the next frame: the precedence of the draw entry, with the fall-backs
// that keep the canvas from going blank or stale.

#include <cstdint>

#include "render/draw_settings.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::render {

enum class Renderer {
  None,       ///< no atoms: nothing is drawn
  Unchanged,  ///< a hover redraw would show the same selection again: the frame is skipped
  Creation,   ///< drawmol_creation
  Levels,     ///< drawlevels (its result goes to Qlevels)
  Compare,    ///< drawmol_compare
  Ribbons,    ///< drawribbons(1)
  Residue,    ///< drawresidue
  GrayLine,   ///< drawmol_grayline
  Fast,       ///< drawmol_fast
  Cylbond,    ///< drawmolfancy_cylbond
  HighRes,    ///< drawmolfancy_hq
  Default,    ///< the ball-and-stick renderer of this folder
};

/// The renderers that exist so far. A choice whose renderer is missing goes to Default.
struct BuiltRenderers {
  bool creation = false, levels = false, compare = false, ribbons = false, residue = false;
  bool grayline = false, fast = false, cylbond = false, high_res = false;
};

/// Atom counts beyond which some renderers give up (the line renderer takes over above the
/// first; the creation and high-resolution renderers draw nothing above the second).
inline constexpr int64_t kMaxBallAndStickAtoms = 2046;
inline constexpr int64_t kMaxHighResAtoms = 1024;

/// The draw entry's decision for one frame. As the entry does, it clears Q_draw_faster and
/// Q_rotation_in_progress when draw_fully is checked, and remembers the hovered selection pair
/// (i_previously_selected, j_previously_selected) when it runs the unchanged-selection test.
/// Only a hover frame (DrawSettings::hover_frame) is ever answered Unchanged: a frame asked for
/// by a gesture or a command always draws, whatever Q_draw_faster says.
///
/// One atom is drawn (only an empty molecule outside creation mode gives None). Creation mode
/// always gives Creation. Another renderer that is not built, or that would draw nothing for
/// this many atoms (high resolution above 1024 atoms), is replaced by Default, which draws any
/// molecule. Above 2046 atoms the line renderer is chosen
/// whatever draw_fully says, so no pair of renderers hands a frame back and forth.
Renderer choose_renderer(const core::Globals& g, core::MainWindowState& w, const DrawSettings& s,
                         const BuiltRenderers& built = {});

}  // namespace vextal::render
