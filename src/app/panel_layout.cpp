/*
 * Works out where the left panel's controls and the molecule canvas go after a resize, as plain
 * numbers that the caller applies. The text area's top becomes a ratio, and that ratio is applied
 * to each placement record in turn to give a top or a height. The canvas is worked out apart from
 * the ratio, from the window's size and the maximum-canvas setting. Nothing is stored between
 * calls.
 */
#include "app/panel_layout.h"

#include "base/numeric.h"

namespace vextal::app {

namespace {

using P = PanelPlacement;
// Zero would not do as this marker, because imagewellset has a real member 0.
constexpr int64_t kNo = kNotArrayMember;

// Design tops where they differ from the layout records (GroupBox1, rotate_button,
// select_button, resetrot) are the resize's own: the panel settles on them after the first
// resize.
constexpr PanelPlacement kPlacements[] = {
    {"sym_slider", kNo, P::Top, 29, 0},
    {"SymLevel", kNo, P::Top, 45, 0},
    {"StaticText3", kNo, P::Top, 47, 0},
    {"StaticText4", kNo, P::Top, 68, 0},
    {"StaticText5", kNo, P::Top, 86, 0},
    {"StaticText6", kNo, P::Top, 104, 0},
    {"xrot", kNo, P::Top, 68, 0},
    {"yrot", kNo, P::Top, 86, 0},
    {"zrot", kNo, P::Top, 105, 0},
    {"GroupBox1", kNo, P::Top, 122, 0},
    {"rotate_button", kNo, P::Top, 123, 0},
    {"select_button", kNo, P::Top, 145, 0},
    {"GroupBox1", kNo, P::Height, 46, 0},
    {"resetrot", kNo, P::Top, 125, 0},
    {"reset_selected_button", kNo, P::Top, 146, 0},
    {"MethodMenu", kNo, P::Top, 171, 0},
    {"HamiltonianMenu", kNo, P::Top, 192, 0},
    {"SystemMenu", kNo, P::Top, 213, 0},
    {"OptionMenu1", kNo, P::Top, 235, 0},
    {"OptionMenu2", kNo, P::Top, 257, 0},
    {"StaticText10", kNo, P::Top, 172, 0},
    {"StaticText11", kNo, P::Top, 193, 0},
    {"StaticText12", kNo, P::Top, 214, 0},
    {"StaticText13", kNo, P::Top, 282, 0},
    {"StaticText14", kNo, P::Top, 303, 0},
    {"StaticText15", kNo, P::Top, 324, 0},
    {"StaticText16", kNo, P::Top, 345, 0},
    {"EditField1", kNo, P::Top, 280, 0},
    {"EditField2", kNo, P::Top, 301, 0},
    {"EditField3", kNo, P::Top, 322, 0},
    {"EditField4", kNo, P::Top, 343, 0},
    {"creation_canvas", kNo, P::Top, 421, -241},
    {"clear_exclusions", kNo, P::Top, 368, 0},
    {"ProgressBar1", kNo, P::Top, 368, 0},
    {"StaticText8", kNo, P::Top, 385, 0},
    {"StaticText9", kNo, P::Top, 385, 0},
    {"statictexthof", kNo, P::Top, 385, 0},
    {"Cycle", kNo, P::Top, 399, 0},
    {"Gradient", kNo, P::Top, 399, 0},
    {"hof", kNo, P::Top, 399, 0},
    {"imagewellset", 0, P::Top, 421, 0},
    {"imagewellset", 1, P::Top, 421, 0},
    {"imagewellset", 2, P::Top, 421, 0},
    {"imagewellset", 3, P::Top, 421, 0},
    {"imagewellset", 4, P::Top, 421, 0},
};

}  // namespace

// The span views static data, so it stays valid for the whole run. GroupBox1 occurs twice, once
// for Top and once for Height, so the property must be read along with the name.
std::span<const PanelPlacement> panel_placements() { return kPlacements; }

// Both sides become double before dividing: a top of 227 gives 0.5, where integer division would
// give 0.
double panel_ratio(int64_t textarea_top) {
  return static_cast<double>(textarea_top) / static_cast<double>(kTextAreaDesignTop);
}

// The offset is not scaled because the palette picture has a fixed height of 240. At ratio 1.5 the
// creation_canvas record gives 631.5 - 241 = 390.5, so 390; the palette then ends at 630, just
// above the wells at 631.
int64_t placed_value(const PanelPlacement& p, double ratio) {
  return base::itrunc(static_cast<double>(p.design) * ratio + static_cast<double>(p.offset));
}

CanvasPlace canvas_place(int64_t window_width, int64_t window_height, bool Qmaxcanvas) {
  // The left edge is set first because the width is taken from it in both modes: a 729 x 579
  // window gives 558 x 452 at left 171, or the full 729 x 579 at left 0.
  CanvasPlace c;
  c.left = Qmaxcanvas ? 0 : 171;
  c.width = window_width - c.left;
  c.height = Qmaxcanvas ? window_height : window_height - 127;
  return c;
}

}  // namespace vextal::app
