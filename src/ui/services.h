#pragma once
// Modal services: the message box and the file, folder and picture-export dialogs.
//
// Each has a seam for tests. A message-box handler replaces the box; scripted answers replace the
// dialogs, taken in order per kind. While scripting is on, a dialog with no answer left reports
// through the unscripted-dialog hook and throws UnscriptedDialog instead of waiting for a user.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/exceptions.h"
#include "ui/files.h"

namespace vextal::ui {

class Picture;
class Window;

/// A modal message with one OK button; returns when it is closed. Text that is not valid UTF-8 is
/// shown as Latin-1; it is never read as markup. Without a GUI the text goes to stderr.
void MsgBox(const std::string& text);
/// Replaces the message box (tests record the text); nullptr puts the real box back.
void set_msgbox_handler(std::function<void(const std::string&)> handler);
/// A modal message with one button per answer, in the order given (the last one is taken by Esc
/// and by closing the box); returns the answer chosen. Scripted runs take the next
/// script_question answer (nullopt: the box was closed, which gives the last answer).
std::string MsgAsk(const std::string& text, const std::vector<std::string>& answers);

/// The open-file dialog for a filter text (registered type names or type codes, see
/// dialog_name_filters()); nullopt when cancelled.
std::optional<FileRef> GetOpenFile(const std::string& filter);
/// The save-file dialog, offering proposed_name exactly as given (no extension added); nullopt
/// when cancelled.
std::optional<FileRef> GetSaveFile(const std::string& filter, const std::string& proposed_name);
/// The folder chooser; nullopt when cancelled.
std::optional<FileRef> SelectFolder();
/// Asks for a folder, a name and an image format (PNG, JPEG, BMP; PNG when the name says none)
/// and writes the picture there with its resolution. True when the file was written; false when
/// cancelled or the writing failed (an old file of that name is then left as it was).
bool ExportPicture(Picture& picture);
/// Writes picture to path in the format its extension names (.png, .jpg/.jpeg, .bmp; anything
/// else gives PNG), keeping its resolution, through a temporary file. False on failure.
bool save_picture_as(Picture& picture, const std::string& path);

/// Raised by a dialog that scripting is on for but no answer was scripted.
class UnscriptedDialog : public base::Exception {
 public:
  using base::Exception::Exception;
};

enum class DialogKind {
  OpenFile,
  SaveFile,
  SelectFolder,
  ExportPicture,
  PageSetup,
  Print,
  Question
};

/// What a dialog was asked, for tests: the filter and the proposed name where the kind has them.
struct DialogRequest {
  DialogKind kind;
  std::string filter;
  std::string proposed_name;
  std::string folder = {};  ///< where a file or folder dialog starts (platform path)
};

/// Where file and folder dialogs start: the folder this gives (the current document's), when
/// it names one that exists, else the folder the last dialog ended in. nullptr: always the last.
void set_dialog_start_folder(std::function<std::string()> folder);

/// Turns scripted answers on (for a whole test binary) or off (real dialogs).
void set_dialogs_scripted(bool on);
bool dialogs_scripted();
/// Called with a description before UnscriptedDialog is thrown (tests fail the running test, so
/// the fault shows even where an event dispatch catches the exception).
void set_unscripted_dialog_hook(std::function<void(const std::string&)> hook);

/// The answers, as platform paths; nullopt answers Cancel.
void script_open_file(std::optional<std::string> path);
void script_save_file(std::optional<std::string> path);
void script_select_folder(std::optional<std::string> path);
/// The file the export dialog answers; the picture is really written there.
void script_export_picture(std::optional<std::string> path);
/// The answer the next MsgAsk gives (one of its answers; nullopt: closed without one).
void script_question(std::optional<std::string> answer);
/// The next window shown modally runs this action once it is shown, in place of a user: it
/// presses a button or closes the window. A window the action leaves shown is hidden again and
/// reported through the unscripted-dialog hook, so no test waits on it.
void script_modal(std::function<void(Window&)> action);
/// Drops every scripted answer not used yet (of every kind, printing's included) and the
/// recorded requests.
void clear_dialog_scripts();
/// Scripted answers not used yet, of every kind.
std::size_t pending_dialog_scripts();
/// Every dialog asked for since the last clear_dialog_scripts(), scripted or not.
const std::vector<DialogRequest>& dialog_requests();

namespace detail {
// For the ui layer's .cpp files. Records the request; with scripting off gives scripted false
// (show the real dialog), else the next answer of its kind, throwing UnscriptedDialog when none
// is left.
struct ScriptedAnswer {
  bool scripted = false;
  std::optional<std::string> answer;
};
ScriptedAnswer take_scripted_answer(const DialogRequest& request);
void push_scripted_answer(DialogKind kind, std::optional<std::string> answer);
// For Window::ShowModal: with scripting off an empty action (wait for the user), else the next
// scripted one, throwing UnscriptedDialog when none is left.
std::function<void(Window&)> take_modal_script(const std::string& title);
// Tells the unscripted-dialog hook, where one is set.
void report_scripting_fault(const std::string& what);
}  // namespace detail

}  // namespace vextal::ui
