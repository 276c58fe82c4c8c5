#pragma once
// The default ball-and-stick renderer: one frame of the molecule drawn into the window's frame
// picture, with depth fog, bonds by order, atom labels and captions. The window's drawmolfancy
// gathers the DrawSettings, calls it when choose_renderer says Default, shows the frame picture
// on Canvas1 and acts on the result.

#include <cstdint>
#include <functional>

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
struct Projection;

/// The overlays other parts of the program draw into the frame; an empty hook draws nothing.
struct FrameHooks {
  /// The contour map with grid step nresolution and mode 1, beneath the molecule (while
  /// Show_Contours is checked), after the projection.
  std::function<void(ui::Picture& frame, int64_t step, int64_t mode)> plot_contour;
  /// The dipole arrow, beneath the molecule or on top of everything by draw_dipole_position
  /// (while Globals::Qshowdipole is set).
  std::function<void(ui::Picture& frame)> plot_dipole;
  /// The mode arrow of atom i, right after the atom's labels (while Qshowvibrations is set).
  std::function<void(ui::Picture& frame, int64_t atom)> showmode;
  /// The frame's map from molecule space to pixels, right after the projection (the carbonyl
  /// contours place the appended atoms with it).
  std::function<void(const Projection& p)> projected;
};

struct FrameResult {
  /// frame.picture() holds a new frame, to be shown on Canvas1 at (0, 0).
  bool drawn = false;
  /// The contour refinement has ended: switch Timer1 off.
  bool stop_timer1 = false;
  /// The n1 field named no atom, so contours in its plane were switched off: put back the
  /// caption "Contour in plane of atom n1".
  bool contour_option_cleared = false;
  /// The frame's picture could not be made at this size: nothing was drawn or changed.
  bool no_picture = false;
};

/// Draws one frame at the canvas size of s into frame (reusing its picture while the size stays
/// the same). Leaves igx/igy (and igz while contours lie in the plane of atom n1), the drawing
/// scale, zrat and the next contour step in g and w, and corrects an atom size outside 0..150 to
/// 50. With no atoms or a canvas of no size it draws nothing. A failure inside a hook passes to
/// the caller.
FrameResult drawmolfancy_default(core::Globals& g, core::MainWindowState& w, const DrawSettings& s,
                                 FramePicture& frame, const FrameHooks& hooks = {});

}  // namespace vextal::render
