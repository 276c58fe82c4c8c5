#pragma once
// The main window's life: the document defaults and the option reset others call, File > Close
// and File > Quit with the save question, and the applying of the life-cycle steps' control and
// menu edits. The window's Open, Resized, Resizing, MouseMove and close events use it too.

#include <cstdint>
#include <functional>
#include <string>

#include "app/lifecycle_defaults.h"

namespace vextal::app {

class MainWindow;
class WindowEdits;

class MainWindowLife {
 public:
  MainWindowLife();

  /// Applies the edits front to back to this window's controls and the shared menu bar. A
  /// control or menu item the list names but the window lacks throws base::NilObjectException.
  void apply_window_edits(const WindowEdits& edits);

  /// The document defaults: the directions page in the text area, the job panel on MOPAC, the
  /// toggles at their defaults. SharedState::Keep leaves the molecule's deck flags, the Revert
  /// text and the menu bar alone. The page counts as no edit of the user's.
  void reset_defaults(SharedState shared = SharedState::Reset);
  /// The option reset before another molecule comes in (forced bonds, selection, pi marks and
  /// valence codes of every atom; creation mode left). Nothing is redrawn.
  void clearoptions();

  /// File > Close: asks to save unsaved edits, then empties the document. True when the close
  /// was called off (nothing changed).
  bool FileClose_Action();
  /// File > Quit: asks each main window in turn, front to back, and stops at the first that
  /// stays open; the program ends when the last one closes.
  bool FileQuit_Action();

  /// The save question's seams. `ask` answers the question for a window ("Save", "Cancel",
  /// "Don't Save"; anything else is Cancel); `save` writes `text` for the window under a name
  /// proposed from `suggested_name` and answers whether the file was written. Passing nullptr
  /// puts the program's own back: until the three-button question exists it answers "Save"
  /// (nothing is discarded without a choice) and the save goes through the save dialog; with
  /// dialogs scripted (test runs) and no seam set, it answers "Don't Save".
  using AskSave = std::function<std::string(MainWindow&)>;
  using SaveText =
      std::function<bool(MainWindow&, const std::string& suggested_name, const std::string& text)>;
  static void set_save_question(AskSave ask, SaveText save);

  /// Saves the text area's deck under a name proposed from `suggested_name`, through the save
  /// question's save seam (the save dialog by default). True when the file was written.
  bool save_deck(const std::string& suggested_name);

  /// Creation order among main windows (1 for the first made in the process).
  int64_t made_order() const { return m_made; }

 protected:
  /// The close request's save question; true keeps the window open.
  bool settle_before_close();
  /// Event_Open's steps; Event_Resized's and Event_Resizing's.
  void open_steps();
  void resized_steps();
  void resizing_steps();

 private:
  MainWindow& self();
  int64_t m_made = 0;
};

/// Main windows shown or hidden, not closed, other than `except`.
int64_t open_main_windows(const MainWindow* except = nullptr);

}  // namespace vextal::app
