#pragma once
// The fragment charge window's ball-and-stick picture of its current fragment.

#include <vector>

#include "render/fragment_frame.h"

namespace vextal::core {
struct Globals;
}  // namespace vextal::core

namespace vextal::ui {
class Canvas;
class Picture;
}  // namespace vextal::ui

namespace vextal::render {

class FramePicture;

struct FragmentLook {
  bool use_old_renderer = false;
  bool number_heavies = false;
};

/// Draws the fragment, farthest atom first (halo, bonds to the atoms still to come, sphere,
/// label), in the element colours of g or their selected twins where selected[position] is set,
/// into frame's picture of the canvas's size, then onto the canvas. Positions whose
/// coordinates are not all finite are left out; a canvas with no area is left as it is.
/// Answers the frame it drew.
/// The same into a picture of its own size; `reused` when it holds an earlier frame.
FragmentFrame draw_fragment_picture(ui::Picture& pic, bool reused, const core::Globals& g,
                                    const scf::CurrentFragment& c, const FragmentBonds& bonds,
                                    const std::vector<bool>& selected, const FragmentLook& look);

FragmentFrame draw_fragment(ui::Canvas& canvas, FramePicture& frame, const core::Globals& g,
                            const scf::CurrentFragment& c, const FragmentBonds& bonds,
                            const std::vector<bool>& selected, const FragmentLook& look);

}  // namespace vextal::render
