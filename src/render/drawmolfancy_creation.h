#pragma once
// The building view: the renderer of creation mode. One frame of flat discs shaded by rings,
// bonds coloured and thickened by order, numbers, the status lines and, for the palette option
// that builds on the canvas itself, the five palette atoms and the waste bin. It leaves the
// view coefficients (tfcm) through which the creation edits turn a click into Angstrom.

#include <cstdint>
#include <functional>
#include <string>

#include "render/draw_settings.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::ui {
class Picture;
}  // namespace vextal::ui

namespace vextal::render {

class FramePicture;

/// The palette option whose frames carry the palette atoms and the waste bin.
inline constexpr int64_t kCanvasPaletteOption = 24;

/// What the building view needs besides DrawSettings; an empty hook does nothing.
struct CreationHooks {
  bool show_created_repulsions = false;
  /// The mouse button is held: the view box stays that of the last frame drawn with it up.
  bool mouse_down = false;
  /// Fills the force-field data and rebuilds atreps (natreps already 10).
  std::function<void()> created_repulsions;
  std::function<void(ui::Picture& frame, int64_t step, int64_t mode)> plot_contour;
  std::function<void(ui::Picture& frame, int64_t atom)> showmode;
  /// The charge and multiplicity verdict for the lower status line ("Error: ..." or the
  /// compatibility sentence); empty when there is no verdict to give.
  std::function<std::string()> charge_verdict;
  /// The waste-bin picture, or nullptr when it cannot be had (the bin is then left out).
  std::function<const ui::Picture*()> waste_bin;
  /// Puts the finished frame on the canvas (before the frame's yield and refinement step).
  std::function<void(const ui::Picture& frame)> show;
};

struct CreationResult {
  bool drawn = false;                   ///< frame.picture() holds the new frame
  bool stop_timer1 = false;             ///< the contour refinement has ended
  bool contour_option_cleared = false;  ///< n1 named no atom: contours in its plane are off
};

/// Draws one frame of the building view at the canvas size of s into frame (the picture is
/// reused, cleared to white, while the size stays). Draws also a molecule without atoms
/// (background, grid, status lines, palette). A canvas of no size draws nothing.
CreationResult drawmol_creation(core::Globals& g, core::MainWindowState& w, const DrawSettings& s,
                                FramePicture& frame, const CreationHooks& hooks);

}  // namespace vextal::render
