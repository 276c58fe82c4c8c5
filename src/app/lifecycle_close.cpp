/*
 * Decides whether a close may go ahead and resets the state once it does. settle_changes asks
 * through the caller's callbacks and reports the outcome without touching the window's flags.
 * file_close_reset changes g and w directly, but returns the control changes as edits for the
 * caller to apply.
 */
#include "app/lifecycle_close.h"

#include <algorithm>

#include "base/line_endings.h"
#include "base/text.h"
#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::app {

SaveAnswer save_answer(std::string_view button_pressed) {
  if (base::equals_nocase(button_pressed, "Don't Save")) return SaveAnswer::DontSave;
  if (base::equals_nocase(button_pressed, "Save")) return SaveAnswer::Save;
  return SaveAnswer::Cancel;
}

Settled settle_changes(bool text_has_changed, std::string_view title, std::string_view text,
                       std::string_view eol, const SaveQuestion& question) {
  Settled s;
  if (!text_has_changed) {
    s.proceed = true;
    return s;
  }
  s.asked = true;
  // Without an ask callback the answer counts as Cancel, so unsaved edits are never dropped
  // unasked.
  const SaveAnswer answer = question.ask ? save_answer(question.ask()) : SaveAnswer::Cancel;
  switch (answer) {
    case SaveAnswer::DontSave:
      s.proceed = true;
      break;
    case SaveAnswer::Cancel:
      break;
    case SaveAnswer::Save:
      // A missing save callback leaves saved false, just as a failed save does, and the close
      // stops.
      s.saved = question.save && question.save(std::string(title), deck_text_to_save(text, eol));
      s.proceed = s.saved;
      break;
  }
  return s;
}

std::string deck_text_to_save(std::string_view text, std::string_view eol) {
  // An empty eol falls back to a plain newline.
  return base::with_final_line_end(text, eol.empty() ? std::string_view("\n") : eol);
}

std::string close_directions(std::string_view eol_view) {
  const std::string eol(eol_view);
  return std::string("Directions:   Select an input file by using File:Open and if it is an arc") +
         "file, then convert it into an input file using Convert:*.arc-->*.in" + eol + eol +
         "The input file should be verified and scanned by pressing Convert:Update & Cleanup." +
         eol + eol +
         "The input file will appear in this window and can be manipulated directly or by using "
         "the menu items." +
         eol + eol +
         "If you make changes directly into this text window, make sure you press <enter> to "
         "alert the program that changes have been made.";
}

WindowEdits file_close_reset(core::Globals& g, core::MainWindowState& w) {
  // Atoms count from 1, and the smaller bound keeps the loop inside the array. It must be taken
  // before natoms is zeroed below, or no atom would be deselected.
  const int64_t n = std::min(g.natoms, g.selected.ubound());
  for (int64_t i = 1; i <= n; ++i) g.selected[i] = false;
  g.natoms = 0;
  w.Qdata = false;
  w.Qdrawmolecule = false;
  w.Qdraw_noHs = false;

  WindowEdits e;
  e.set("HamiltonianMenu", ControlProperty::ListIndex, 0);
  e.refresh("HamiltonianMenu");
  e.set("SystemMenu", ControlProperty::ListIndex, 0);
  e.text("TextField", close_directions(g.rtrn.empty() ? std::string_view("\n") : g.rtrn));
  return e;
}

}  // namespace vextal::app
