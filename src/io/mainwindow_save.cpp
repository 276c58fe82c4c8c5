/*
 * Writes the deck to a file the user picks and ties the window to it. FileSave_Action settles the
 * title and proposes it to SaveFile, which prepares the text and passes it to write_whole_file.
 * The document and the changed flag are updated only after that succeeds, so a failed write leaves
 * the deck marked as it was.
 */
#include "io/mainwindow_save.h"

#include <memory>
#include <optional>

#include "app/globals_access.h"
#include "app/lifecycle_close.h"
#include "app/mainwindow.h"
#include "core/globals.h"
#include "dialogs/SaveUnix.h"
#include "ui/files.h"
#include "ui/services.h"

namespace vextal::app {

bool write_whole_file(const ui::FileRef& f, const std::string& text) {
  std::unique_ptr<ui::TextOutputStream> out = f.CreateTextFile();
  if (out) {
    out->Write(text);
    // Success is judged at Close, not at Write; a false here ends in the same message as a stream
    // that could not be created.
    if (out->Close()) return true;
  }
  ui::MsgBox("The file \"" + f.Name() + "\" could not be written.");
  return false;
}

MainWindow& MainWindowSave::self() { return static_cast<MainWindow&>(*this); }

bool MainWindowSave::SaveFile(const std::string& default_name) {
  MainWindow& w = self();
  std::optional<ui::FileRef> f = ui::GetSaveFile("text", default_name);
  if (!f) return false;
  const std::string text = deck_text_to_save(w.TextField().Text(), globals().rtrn);
  if (!write_whole_file(*f, text)) return false;
  f->setMacCreator("ttxt");
  w.Document = *f;
  w.state().TextHasChanged = false;
  return true;
}

bool MainWindowSave::FileSave_Action() {
  MainWindow& w = self();
  w.end_renumber_mode();
  // A new document has no name yet: its title (a prompt, or empty) is left and proposed.
  if (!w.state().savewindowname.empty()) w.setTitle(w.state().savewindowname);
  SaveFile(w.Title());
  return false;
}

bool MainWindowSave::save_PC_file_Action(int64_t index) {
  (void)index;  // both items open the same dialog
  dialogs::SaveUnix::instance(self()).ShowModal();
  return false;
}

}  // namespace vextal::app
