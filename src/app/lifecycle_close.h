#pragma once
// Closing a document (File > Close) and a main window (its close request), with the question
// "Save changes before closing?". The question is asked whenever the window's text has unsaved
// edits; "Save" writes the text of the window being closed, and a save that did not happen
// (its dialog cancelled, or the write failed) stops the close: nothing is cleared or closed.
//
// File > Close (_FileClose_Action), for window w:
//  1. s = settle_changes(w.TextHasChanged, Title, TextField text, g.rtrn, question);
//     if s.saved, clear TextHasChanged; if !s.proceed, return true (nothing else happens).
//  2. TextField text = "" and refresh it at once; then cleargraphics (paints the canvas over
//     while a molecule is on show).
//  3. Apply file_close_reset(g, w) in order; clear TextHasChanged; return false.
//
// Close request (Event_CancelClose): Timer1 mode off first; then
//  s = settle_changes(...); if s.saved, clear TextHasChanged; return !s.proceed (true keeps the
//  window open).
// After a window closed (Event_Close): quit with code 0 when quit_after_close(main windows left)
// (lifecycle_windows.h).

#include <functional>
#include <string>
#include <string_view>

#include "app/lifecycle_edits.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::app {

enum class SaveAnswer { Save, DontSave, Cancel };

/// The SaveChanges dialog's ButtonPressed, compared without case. Anything but "Save" or
/// "Don't Save" (Esc, an empty answer, a dialog gone some other way) is Cancel: only an explicit
/// choice discards changes.
SaveAnswer save_answer(std::string_view button_pressed);

struct SaveQuestion {
  /// Shows SaveChanges modally and returns its ButtonPressed; the adapter closes the dialog
  /// before returning.
  std::function<std::string()> ask;
  /// SaveFile of the window being closed: the save dialog with `suggested_name`, then `text`
  /// written whole. True only when the file was written.
  std::function<bool(const std::string& suggested_name, const std::string& text)> save;
};

struct Settled {
  bool proceed = false;  ///< the close or clearing may go on
  bool asked = false;    ///< the question was shown
  bool saved = false;    ///< the text was written: the window clears TextHasChanged
};

/// The save question for one window: asked only when `text_has_changed`. Save passes `title`
/// and deck_text_to_save(text, eol) to `question.save` and goes on only once that succeeded.
Settled settle_changes(bool text_has_changed, std::string_view title, std::string_view text,
                       std::string_view eol, const SaveQuestion& question);

/// The text a save writes: the deck as it stands, with one line end (`eol`, or the text's own
/// kind when it has line ends) added only when it does not already end in one, so saving never
/// grows the file. An empty text stays empty.
std::string deck_text_to_save(std::string_view text, std::string_view eol);

/// The directions File > Close leaves in the text area, line ends `eol`.
std::string close_directions(std::string_view eol);

/// The rest of File > Close once the text area is empty and the canvas cleared: the atoms are
/// deselected and the molecule emptied (natoms 0; the arrays keep their contents), the
/// window's data, deferred-redraw and no-hydrogen flags drop. Returns, in order,
/// HamiltonianMenu row 0 (repainted), SystemMenu row 0 and the directions in TextField.
/// Title, document, program popup, display settings, slots, undo stores and Timer1 stay.
WindowEdits file_close_reset(core::Globals& g, core::MainWindowState& w);

}  // namespace vextal::app
