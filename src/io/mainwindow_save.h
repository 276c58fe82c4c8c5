#pragma once
// Saving the deck of a main window: File > Save, and the save that both close paths make after
// "Save" in the save-changes question. The file is written whole or not at all (an old file of
// that name stays as it was when the write fails), and only a written file clears the window's
// changed flag and becomes its document.

#include <cstdint>
#include <string>

namespace vextal::ui {
class FileRef;
}  // namespace vextal::ui

namespace vextal::app {

class MainWindow;

/// Writes text as the whole new content of f, replacing an old file only once it is complete.
/// False, after "The file "NAME" could not be written.", when it could not be made or written.
bool write_whole_file(const ui::FileRef& f, const std::string& text);

class MainWindowSave {
 public:
  /// The save-file dialog (type "text") proposing default_name as given, then the deck text as it
  /// stands, ended by one line end of its own kind unless it ends in one already (an empty deck
  /// stays empty). True only when the file was written; a cancelled dialog shows nothing, a
  /// failed write shows "The file "NAME" could not be written." and changes nothing.
  bool SaveFile(const std::string& default_name);

  /// Ends the renumber-by-click mode, puts the molecule's name (savewindowname, when there is
  /// one) back into the default main window's title and saves under this window's title.
  /// Answers false.
  bool FileSave_Action();

  /// Both members of the group (0 "Save File in PC/DOS or UNIX/OSX Format", 1 "Save As...")
  /// show the save-as dialog modally with this deck. Answers false.
  bool save_PC_file_Action(int64_t index);

 private:
  MainWindow& self();
};

}  // namespace vextal::app
