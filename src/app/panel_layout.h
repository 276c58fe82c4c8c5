#pragma once
// The main window's left panel follows the deck text area: on every resize each panel control
// goes to its design top times (text area top / 454), 454 being the text area's design top.

#include <cstdint>
#include <limits>
#include <span>

namespace vextal::app {

inline constexpr int64_t kTextAreaDesignTop = 454;
/// The index of a control outside any control array (the layer's kNoIndex).
inline constexpr int64_t kNotArrayMember = std::numeric_limits<int32_t>::min();

struct PanelPlacement {
  enum Property { Top, Height };
  const char* control;
  int64_t index;  ///< kNotArrayMember, or the member of a control array
  Property property;
  int64_t design;  ///< the value at ratio 1, before the offset
  int64_t offset;  ///< added after scaling (the palette ends just above the tool wells)
};

/// Every control the resize moves, in the order it moves them. The atom-number row at the top
/// and the text area itself stay where they are.
std::span<const PanelPlacement> panel_placements();

/// The scale of the panel for the text area's current top (1 at the design size; nothing bounds
/// it, so a short window may make controls overlap).
double panel_ratio(int64_t textarea_top);
/// design x ratio + offset, formed in floating point and truncated toward zero.
int64_t placed_value(const PanelPlacement& p, double ratio);

struct CanvasPlace {
  int64_t left = 0, width = 0, height = 0;
};

/// The molecule canvas beside the panel (left 171, height the window's less 127), or over the
/// whole window with the maximum canvas area on. Its top does not change.
CanvasPlace canvas_place(int64_t window_width, int64_t window_height, bool Qmaxcanvas);

}  // namespace vextal::app
