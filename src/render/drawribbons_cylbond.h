#pragma once
// The ribbon with its residue atoms drawn as the cylinder family draws atoms: the styles at
// canvas size and four times supersampled, and the drawing of one residue atom.

#include <cstdint>

#include "render/draw_settings.h"
#include "render/frame_style.h"
#include "render/ribbon_atoms.h"
#include "render/ribbon_paint.h"

namespace vextal::ui {
class Graphics;
}  // namespace vextal::ui

namespace vextal::render {

/// The cylinder ribbon at canvas size: 10 steps, edges 1 pixel, the base quad colours, the
/// status band with Select on.
inline constexpr RibbonStyle kCylbondRibbons{1,    10, 1,    QuadColorRule::Base,
                                             true, 6,  true, &kCylbond};
/// Four times supersampled: 24 steps, edges 2 picture pixels, the base quad colours, the band
/// four times as large with Select on.
inline constexpr RibbonStyle kCylbondHqRibbons{4,    24, 2,    QuadColorRule::Base,
                                               true, 60, true, &kRibbonCylindersHq};

/// Residue-atom entry e of the frame: the axes (show_axes) when it is the one drawn last, its
/// sphere (none for a selected C-alpha), its links and its label. Sets dashwidth, atom_radius_a
/// and _b and bond_cylinder as it goes.
void draw_cylinder_atom(ui::Graphics& gr, core::Globals& g, core::MainWindowState& w,
                        const DrawSettings& s, const RibbonView& v, const RibbonAtomPass& pass,
                        const FrameStyle& style, int64_t e);

}  // namespace vextal::render
