#pragma once
// What a window command computed in pure code asks of its window. The command changes the
// molecule; the window then does, in this order: push the undo copy of its text area (the
// text area is untouched, so the copy is still the text as it was before the command), end the
// renumber-by-mouse mode, uncheck Show Contours, show the message, put XYZ_To_Text() into the
// text area, redraw.

#include <string>

namespace vextal::core {

struct CommandOutcome {
  bool refused = false;                ///< nothing was changed (the message says why)
  std::string message;                 ///< message box text; empty for none
  bool push_undo = false;              ///< save_restore_undo_state(0) with the text area's text
  bool end_renumber_mode = false;      ///< uncheck renumber_n1_via_mouse, Qselectbymouse false
  bool uncheck_show_contours = false;  ///< remove the check mark of Show_Contours
  bool rewrite_deck = false;  ///< text area = XYZ_To_Text() (only set for a Cartesian deck)
  bool redraw = false;        ///< drawmolfancy
};

}  // namespace vextal::core
