#pragma once
// What every renderer does to a frame before and after its molecule: the picture's drawing
// state and background, the window's grid, the axes and the selection rectangle.

#include <cstdint>
#include <span>

#include "base/color.h"
#include "render/atom_style.h"
#include "render/draw_settings.h"

namespace vextal::core {
struct Globals;
}  // namespace vextal::core

namespace vextal::ui {
class Graphics;
class Picture;
struct FilledOval;
}  // namespace vextal::ui

namespace vextal::render {

struct Projection;
struct CaptionPlan;
struct AtomLabel;

void set_pen(ui::Graphics& gr, int64_t size);

/// A pen of pen x pen pixels, the back-end of use_old_renderer, Helvetica bold, then the
/// background colour over the whole picture when use_colored_background is checked (a reused
/// picture is cleared to white otherwise, as a new one is).
void begin_frame(ui::Picture& pic, bool reused, const core::Globals& g, const DrawSettings& s,
                 int64_t pen);

/// The grid every `step` pixels over width x height (lines from 0 to width and height), in
/// 178/178/254, while Qshowgrids is set. Lines beyond the picture are not drawn.
void draw_grid(ui::Picture& pic, const core::Globals& g, int64_t step, int64_t width,
               int64_t height);

/// A shaded disc: its circles with their colours, outermost first, as filling each in turn
/// would leave them (ForeColor ends as the last one's), in one pass over the disc's rows.
void draw_disc(ui::Graphics& gr, std::span<const ui::FilledOval> rings);

/// The rings of a shaded disc centred at (x, y), each in ring_color(c, shade_step, k,
/// hilighter), drawn as one stack with draw_disc.
void draw_shaded_rings(ui::Graphics& gr, std::span<const Ring> rings, int64_t x, int64_t y,
                       base::Color c, double shade_step, int64_t hilighter);

/// A bond stroke from (xa, ya) to (xb, yb) with a pen x pen pen (set here), moved left and up by
/// half the pen so the hanging pen lies centred on the atoms. The colour is the one in force.
void draw_bond_line(ui::Graphics& gr, int64_t pen, int64_t xa, int64_t ya, int64_t xb, int64_t yb);
/// The same moved left and up by offset pixels instead.
void draw_bond_line(ui::Graphics& gr, int64_t pen, int64_t xa, int64_t ya, int64_t xb, int64_t yb,
                    int64_t offset);

/// An atom's label at its canvas point (x, y): black when it asks, at its size when it has one,
/// then its text centred on the point or offset from it.
void draw_atom_label(ui::Graphics& gr, const AtomLabel& label, int64_t x, int64_t y);

/// The x and y axes from -100 to 100 Angstrom, pen pixels wide in 150/0/0.
void draw_axes(ui::Graphics& gr, const Projection& p, int64_t pen = 1);

/// The caption group as planned: its colour and size when given, then its lines.
void draw_caption_plan(ui::Graphics& gr, const CaptionPlan& plan);

/// The four sides of the rectangle with corners (x0, y0) and (x1, y1) in 200/0/0, with the
/// pen as it stands.
void draw_rectangle(ui::Graphics& gr, int64_t x0, int64_t y0, int64_t x1, int64_t y1);

}  // namespace vextal::render
