#pragma once
// The eighteen element drawing colours of Globals (shared by every main window) and the window's
// gray-scale toggle that picks between the colour set and its gray levels.

#include <string>
#include <string_view>

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::render {

inline constexpr std::string_view kPlotInGrayCaption = "Plot in gray scale";
inline constexpr std::string_view kPlotInColorCaption = "Plot in color";

/// set_atom_colors: writes the colour set; with `grayscale` (the window's Qgrayscale) carbon,
/// hydrogen, nitrogen, oxygen, sulfur and other atoms, normal and selected, become gray levels,
/// while fluorine and the four pi-system colours keep theirs. Draws nothing.
void set_atom_colors(core::Globals& g, bool grayscale);

/// The gray_scale item's handler: flips w.Qgrayscale, sets the colours and returns the item's
/// new caption (the mode a further choice switches to). Does not redraw.
std::string gray_scale_Action(core::Globals& g, core::MainWindowState& w);

}  // namespace vextal::render
