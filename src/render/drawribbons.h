#pragma once
// One frame of the ribbon view into a picture of its own: the residue atoms alone (mode 2), the
// C-alpha trace with the residue lines (the button down), or the whole ribbon in depth order.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "render/draw_settings.h"
#include "render/ribbon_paint.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::ui {
class Picture;
}  // namespace vextal::ui

namespace vextal::render {

class FramePicture;

/// The window's overlays of a ribbon frame. Empty ones are skipped.
struct RibbonHooks {
  /// The residue-charge contours, into the frame, at the first residue-atom entry drawn.
  std::function<void(ui::Picture&)> plot_contour;
  /// The protein-mode arrow from igx(0), igy(0) along mgx(0), mgy(0).
  std::function<void(ui::Picture&)> show_protein_mode;
};

/// Draws the frame into frame (style.scale times the canvas of s) and returns the picture, or
/// nullptr when none could be made (nothing changed) or the canvas has no size. Writes rwidth
/// (full frames), igx/igy of the residue atoms, dashwidth and, by adjust_size, the
/// magnification.
ui::Picture* draw_ribbon_frame(core::Globals& g, core::MainWindowState& w, const DrawSettings& s,
                               const RibbonStyle& style, int64_t mode, FramePicture& frame,
                               const std::vector<std::unique_ptr<ui::Picture>>& tiles,
                               const RibbonHooks& hooks = {});

}  // namespace vextal::render
