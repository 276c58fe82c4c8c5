#pragma once
// The two Reset buttons of the left panel: the rotation Reset takes the molecule back to the
// deck text the window saved last (savecoords), the selection Reset clears the selection, the
// hover read-out and the status texts.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::interact {

inline constexpr std::string_view kNothingToReset =
    "There is no saved structure to go back to yet: Reset returns to the deck as it was at the "
    "last Update & CleanUp, view animation or internal-coordinate display.";

/// What the rotation Reset asks of the window, in this order: set xrot, yrot, zrot to 0;
/// push the undo copy of the text area's text; put deck_text into TextField; run
/// cleanup_input_file(0); redraw with drawmolfancy; give the window the title `title`. A refusal
/// asks only for the message.
struct ResetOutcome {
  bool refused = false;
  std::string message;
  bool zero_sliders = false;
  bool push_undo = false;
  std::string deck_text;
  bool cleanup = false;
  bool redraw = false;
  std::string title;
};

/// resetrot_Action. Refused, changing nothing, while nothing has been saved in this window
/// (the cleanup would read an empty deck and leave the molecule with no atoms). Otherwise the
/// selection is cleared and, in Select mode, the drawing sizes go back to 50, 25 and 50 (what
/// the sliders at 0 stand for, also when a slider already stands at 0 and raises no change).
ResetOutcome resetrot_Action(core::Globals& g, core::MainWindowState& w);

/// reset_selected_button_Action: no atom selected (Qselected follows), Qshowonthefly false,
/// gtext(1..6) empty. The window then redraws with drawmolfancy.
void reset_selected_button_Action(core::Globals& g, core::MainWindowState& w);

}  // namespace vextal::interact
