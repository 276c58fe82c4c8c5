#pragma once
// Drawing the plans of a ribbon frame onto a picture: the quads of a segment, the lines of the
// trace and of the drag-time residue lines, the palette turn of a residue atom, the status band.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "render/ribbon_frame.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::ui {
class Graphics;
class Picture;
}  // namespace vextal::ui

namespace vextal::render {

struct FrameStyle;

/// What a ribbon renderer changes: its picture scale, the steps of a segment, the pen of the
/// segment edges, the quad colours, whether the residue atoms are drawn, the dash pattern of
/// their links and whether the full and drag frames carry the status band with Select on.
struct RibbonStyle {
  int64_t scale = 1;
  int64_t steps = 10;
  int64_t segment_pen = 1;
  QuadColorRule colors = QuadColorRule::Base;
  bool residue_atoms = true;
  int64_t dash_style = 3;
  bool status_with_select = true;
  /// The residue atoms as this cylinder style draws atoms (drawribbons_cylbond.h), not as
  /// palette tiles.
  const FrameStyle* cylinder_atoms = nullptr;
};
inline constexpr RibbonStyle kBaseRibbons{};
/// Four times supersampled: 20 steps, edges 4 pixels, the blended strand blue.
inline constexpr RibbonStyle kHqRibbons{4, 20, 4, QuadColorRule::Blended, true, 30, false};
/// Coloured by residue number, no residue atoms, no status band.
inline constexpr RibbonStyle kMutationRibbons{1, 10, 1, QuadColorRule::Mutation, false, 3, false};

/// Fills each quad, then draws both strand edges (A-B, C-D) in its edge grey.
void draw_ribbon_segment(ui::Graphics& gr, std::span<const RibbonQuad> quads, int64_t pen);
/// The lines as planned, each with its pen and colour.
void draw_planned_lines(ui::Graphics& gr, std::span<const PlannedLine> lines);
/// The yellow band 400 x 30 (times scale) at (0, H - 40 scale) and the text in black,
/// Helvetica bold 16 scale, at (5 scale, H - 20 scale).
void draw_status_band(ui::Graphics& gr, int64_t height, int64_t scale, std::string_view text);

/// The sizes of the palette turns of one frame.
struct TurnSizes {
  int64_t tile = 0, half_tile = 0, big_tile = 0;
  int64_t bond_pen = 0, half_pen = 0;
};
/// Tile trunc(m 4 scale A / 33), bond pen trunc(m trunc(B / 10)) at scale 1 and
/// trunc(m (B / 10) scale) above (both at most 2000 pixels), from the magnification m as
/// adjust_size leaves it.
TurnSizes turn_sizes(double magnification, int64_t atomsize, int64_t bond_width, int64_t scale = 1);

/// The turn of residue-atom entry k: a bond (class colour of the partner) or a black dashed
/// link (either end code 20) to every joined partner, the partner's tile after each, its own
/// tile last. tiles[t] is palette tile t (1..12); a missing tile is not drawn.
void draw_atom_turn(ui::Graphics& gr, core::MainWindowState& w, const core::Globals& g, int64_t k,
                    const TurnSizes& sizes, int64_t dash_style,
                    const std::vector<std::vector<int64_t>>& partners,
                    const std::vector<std::unique_ptr<ui::Picture>>& tiles);

}  // namespace vextal::render
