/*
 * Shows message boxes, questions and file dialogs and saves pictures under a chosen name, with
 * scripted answers able to stand in for the user. Apart from MsgBox(), a dialog first hands a
 * request to take_scripted_answer(), which records it and then returns a queued answer, throws if
 * scripting is on and none is queued, or sends the caller on to the real dialog. The switch, the
 * queues and the records live in one shared Scripts object. Open and save dialogs also share the
 * last folder used. None of this state is locked, so calls from several threads at once are not
 * supported.
 */
#include "ui/services.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QImageWriter>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <deque>

#include "ui/controls_text.h"
#include "ui/picture.h"
#include "ui/picture_qt.h"

namespace vextal::ui {

namespace {

// Built on first use, so it can be set even during another file's static initialisation. While it
// is empty, MsgBox() uses the box or stderr.
std::function<void(const std::string&)>& msgbox_handler() {
  static std::function<void(const std::string&)> handler;
  return handler;
}

struct Scripts {
  bool on = false;
  // One queue per DialogKind, indexed by the enum's value, so the size must cover the largest one.
  // A nullopt entry stands for a cancelled dialog.
  std::array<std::deque<std::optional<std::string>>, 7> answers;
  std::deque<std::function<void(Window&)>> modal;
  // Grows with each request, scripted or not, until clear_dialog_scripts() empties it.
  std::vector<DialogRequest> requests;
  std::function<void(const std::string&)> hook;
};

Scripts& scripts() {
  static Scripts s;
  return s;
}

const char* kind_name(DialogKind k) {
  switch (k) {
    case DialogKind::OpenFile:
      return "open-file";
    case DialogKind::SaveFile:
      return "save-file";
    case DialogKind::SelectFolder:
      return "folder";
    case DialogKind::ExportPicture:
      return "picture-export";
    case DialogKind::PageSetup:
      return "page-setup";
    case DialogKind::Print:
      return "print";
    case DialogKind::Question:
      return "question";
  }
  return "unknown";
}

QString to_qstring(const std::string& bytes) {
  return QString::fromStdString(to_utf8_from_latin1_if_invalid(bytes));
}

std::string to_local_path(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Only a QApplication counts; qobject_cast gives null for a missing application object as well.
bool have_gui() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

void require_gui(const char* what) {
  if (!have_gui())
    throw base::Exception(std::string("The ") + what +
                          " dialog needs the GUI, which is not running.");
}

// Where the last file dialog ended.
QString& last_folder() {
  static QString folder = QDir::homePath();
  return folder;
}

std::function<std::string()>& start_folder_source() {
  static std::function<std::string()> source;
  return source;
}

// The folder the next file dialog starts in: the current document's, else where the last ended.
QString start_folder() {
  // The source is asked again for each dialog, so the folder can follow the current document. An
  // empty or nonexistent folder falls through to the last one used.
  if (const auto& source = start_folder_source()) {
    const QString folder = to_qstring(source());
    if (!folder.isEmpty() && QDir(folder).exists()) return folder;
  }
  return last_folder();
}

// Remembers the folder only after an accepted choice, so cancelling leaves the next dialog's start
// unchanged.
std::optional<FileRef> run_file_dialog(QFileDialog& dlg) {
  dlg.setOption(QFileDialog::DontUseNativeDialog);
  if (dlg.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList files = dlg.selectedFiles();
  if (files.isEmpty()) return std::nullopt;
  last_folder() = dlg.directory().absolutePath();
  return FileRef::from_path(to_local_path(files.front()));
}

QStringList name_filters(const std::string& filter) {
  QStringList out;
  for (const std::string& f : dialog_name_filters(filter)) out << to_qstring(f);
  return out;
}

std::optional<FileRef> from_answer(const std::optional<std::string>& answer) {
  if (!answer) return std::nullopt;
  // A scripted answer ends where a real dialog would have.
  last_folder() = QFileInfo(to_qstring(*answer)).absolutePath();
  return FileRef::from_path(*answer);
}

}  // namespace

void MsgBox(const std::string& text) {
  detail::show_held_texts();
  // The handler comes before the GUI check, so it also receives texts in a program without a
  // QApplication. With neither, the text goes to stderr and the caller carries on.
  if (auto& h = msgbox_handler()) {
    h(text);
    return;
  }
  if (!have_gui()) {
    std::fprintf(stderr, "%s\n", text.c_str());
    return;
  }
  QMessageBox box(QMessageBox::NoIcon, QString(), to_qstring(text), QMessageBox::Ok,
                  QApplication::activeWindow());
  // Qt otherwise guesses the format and would render a text that looks like HTML as markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

void set_dialog_start_folder(std::function<std::string()> folder) {
  start_folder_source() = std::move(folder);
}

void set_msgbox_handler(std::function<void(const std::string&)> handler) {
  msgbox_handler() = std::move(handler);
}

// The last answer is also the result when none is picked: the box closed, Escape pressed, a
// nullopt script, or no GUI. With no answers given, that result is an empty string.
std::string MsgAsk(const std::string& text, const std::vector<std::string>& answers) {
  const std::string closed = answers.empty() ? std::string() : answers.back();
  std::string offered;
  for (const std::string& a : answers) offered += (offered.empty() ? "" : "|") + a;
  // The question travels where file dialogs put their filter, and the choices, joined as in
  // "Yes|No", where they put the proposed name.
  if (auto a = detail::take_scripted_answer({DialogKind::Question, text, offered}); a.scripted)
    return a.answer ? *a.answer : closed;
  if (!have_gui()) {
    std::fprintf(stderr, "%s\n", text.c_str());
    return closed;
  }
  QMessageBox box(QMessageBox::NoIcon, QString(), to_qstring(text), QMessageBox::NoButton,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  std::vector<QPushButton*> buttons;
  for (const std::string& a : answers)
    buttons.push_back(box.addButton(to_qstring(a), QMessageBox::AcceptRole));
  if (!buttons.empty()) {
    // Enter picks the first answer; Escape or closing the window picks the last, in line with
    // closed above.
    box.setDefaultButton(buttons.front());
    box.setEscapeButton(buttons.back());
  }
  box.exec();
  // buttons[i] was made from answers[i], so the index of the clicked button gives the caller's own
  // bytes back, not the converted label.
  for (size_t i = 0; i < buttons.size(); ++i)
    if (box.clickedButton() == buttons[i]) return answers[i];
  return closed;
}

void set_dialogs_scripted(bool on) { scripts().on = on; }
bool dialogs_scripted() { return scripts().on; }
void set_unscripted_dialog_hook(std::function<void(const std::string&)> hook) {
  scripts().hook = std::move(hook);
}

// Answers may be queued before scripting is switched on; they wait until a request of their kind
// arrives while it is on.
void detail::push_scripted_answer(DialogKind kind, std::optional<std::string> answer) {
  scripts().answers[static_cast<std::size_t>(kind)].push_back(std::move(answer));
}

void script_open_file(std::optional<std::string> path) {
  detail::push_scripted_answer(DialogKind::OpenFile, std::move(path));
}
void script_save_file(std::optional<std::string> path) {
  detail::push_scripted_answer(DialogKind::SaveFile, std::move(path));
}
void script_select_folder(std::optional<std::string> path) {
  detail::push_scripted_answer(DialogKind::SelectFolder, std::move(path));
}
void script_export_picture(std::optional<std::string> path) {
  detail::push_scripted_answer(DialogKind::ExportPicture, std::move(path));
}
void script_question(std::optional<std::string> answer) {
  detail::push_scripted_answer(DialogKind::Question, std::move(answer));
}

void script_modal(std::function<void(Window&)> action) {
  scripts().modal.push_back(std::move(action));
}

// Leaves the on switch and the hook as they are, so a test that turned scripting on still has to
// turn it off.
void clear_dialog_scripts() {
  for (auto& q : scripts().answers) q.clear();
  scripts().modal.clear();
  scripts().requests.clear();
}

// Zero after a test means that all queued answers and modal actions were used.
std::size_t pending_dialog_scripts() {
  std::size_t n = 0;
  for (const auto& q : scripts().answers) n += q.size();
  return n + scripts().modal.size();
}

const std::vector<DialogRequest>& dialog_requests() { return scripts().requests; }

detail::ScriptedAnswer detail::take_scripted_answer(const DialogRequest& request) {
  Scripts& s = scripts();
  // Recorded before any decision, so dialog_requests() also lists requests that end in a throw or
  // in a real dialog.
  s.requests.push_back(request);
  if (!s.on) return {};
  auto& queue = s.answers[static_cast<std::size_t>(request.kind)];
  // An empty queue throws instead of opening a real dialog, which would wait for a user. The hook
  // hears of it first, so the message is reported even if a caller catches the exception.
  if (queue.empty()) {
    std::string what =
        std::string("no scripted answer for the ") + kind_name(request.kind) + " dialog";
    if (!request.filter.empty()) what += " (filter \"" + request.filter + "\")";
    if (!request.proposed_name.empty()) what += " (proposed \"" + request.proposed_name + "\")";
    if (s.hook) s.hook(what);
    throw UnscriptedDialog(what);
  }
  // scripted being true with a nullopt answer means cancelled, which callers must tell apart from
  // scripted being false. The answer is moved out before pop_front() destroys its slot.
  ScriptedAnswer a{true, std::move(queue.front())};
  queue.pop_front();
  return a;
}

// Returns an empty function while scripting is off, so the caller must test it before calling.
std::function<void(Window&)> detail::take_modal_script(const std::string& title) {
  Scripts& s = scripts();
  if (!s.on) return {};
  // An empty action counts as missing but is still removed, so the next modal window gets the
  // entry after it.
  if (s.modal.empty() || !s.modal.front()) {
    if (!s.modal.empty()) s.modal.pop_front();
    const std::string what = "no scripted action for the modal window \"" + title + "\"";
    if (s.hook) s.hook(what);
    throw UnscriptedDialog(what);
  }
  std::function<void(Window&)> action = std::move(s.modal.front());
  s.modal.pop_front();
  return action;
}

void detail::report_scripting_fault(const std::string& what) {
  if (scripts().hook) scripts().hook(what);
}

std::optional<FileRef> GetOpenFile(const std::string& filter) {
  // Worked out before the script is asked, because the request records the folder the dialog would
  // start in.
  const QString folder = start_folder();
  if (auto a = detail::take_scripted_answer(
          {DialogKind::OpenFile, filter, "", to_local_path(folder)});
      a.scripted)
    return from_answer(a.answer);
  require_gui("open-file");
  QFileDialog dlg(QApplication::activeWindow(), QString(), folder);
  dlg.setAcceptMode(QFileDialog::AcceptOpen);
  dlg.setFileMode(QFileDialog::ExistingFile);
  dlg.setNameFilters(name_filters(filter));
  return run_file_dialog(dlg);
}

std::optional<FileRef> GetSaveFile(const std::string& filter, const std::string& proposed_name) {
  const QString folder = start_folder();
  if (auto a = detail::take_scripted_answer(
          {DialogKind::SaveFile, filter, proposed_name, to_local_path(folder)});
      a.scripted)
    return from_answer(a.answer);
  require_gui("save-file");
  QFileDialog dlg(QApplication::activeWindow(), QString(), folder);
  dlg.setAcceptMode(QFileDialog::AcceptSave);
  dlg.setFileMode(QFileDialog::AnyFile);
  dlg.setNameFilters(name_filters(filter));
  dlg.selectFile(to_qstring(proposed_name));
  return run_file_dialog(dlg);
}

std::optional<FileRef> SelectFolder() {
  if (auto a = detail::take_scripted_answer({DialogKind::SelectFolder, "", ""}); a.scripted) {
    if (!a.answer) return std::nullopt;
    // Adds the same trailing slash as the real dialog's result gets below. The last folder is not
    // changed by a scripted answer here.
    return FileRef::from_path(*a.answer + "/");
  }
  require_gui("folder");
  QFileDialog dlg(QApplication::activeWindow(), QString(), start_folder());
  dlg.setFileMode(QFileDialog::Directory);
  dlg.setOption(QFileDialog::ShowDirsOnly);
  auto f = run_file_dialog(dlg);
  if (!f) return f;
  return FileRef::from_path(f->AbsolutePath() + "/");
}

namespace {

struct ImageFormat {
  const char* qt_name;
  const char* filter;
  const char* extension;
};

// The order matters: ExportPicture() offers the filters in this order and uses the chosen one's
// index to find the extension. The first entry is the fallback.
constexpr std::array<ImageFormat, 3> kFormats{{
    {"png", "PNG image (*.png)", ".png"},
    {"jpg", "JPEG image (*.jpg *.jpeg)", ".jpg"},
    {"bmp", "BMP image (*.bmp)", ".bmp"},
}};

std::string lower_extension(const std::string& path) {
  const auto slash = path.rfind('/');
  const auto dot = path.rfind('.');
  // A dot before the last slash belongs to a folder name: "/a.b/chart" has no extension, while
  // "/a.b/Chart.JPG" gives ".jpg".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  std::string ext = path.substr(dot);
  // The cast to unsigned char is needed because tolower() is undefined for negative values, which
  // bytes above 127 can be.
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}

}  // namespace

// The extension alone picks the format; an unknown or absent one is written as PNG under the name
// as given.
bool save_picture_as(Picture& picture, const std::string& path) {
  const std::string ext = lower_extension(path);
  const char* format = "png";
  if (ext == ".jpg" || ext == ".jpeg")
    format = "jpg";
  else if (ext == ".bmp")
    format = "bmp";
  if (std::string(format) == "png") return picture.SavePNG(path);

  // A separate copy, so that setting the resolution below does not touch the picture's own image.
  QImage image = qimage(picture).copy();
  constexpr double kMetersPerInch = 0.0254;
  // Qt keeps resolution in dots per metre: 72 dpi is 72 / 0.0254 = 2834.6, stored as 2835.
  image.setDotsPerMeterX(
      static_cast<int>(std::lround(picture.HorizontalResolution() / kMetersPerInch)));
  image.setDotsPerMeterY(
      static_cast<int>(std::lround(picture.VerticalResolution() / kMetersPerInch)));
  // QSaveFile writes to a temporary file and replaces the target only in commit().
  QSaveFile file(QFile::decodeName(path.c_str()));
  if (!file.open(QIODevice::WriteOnly)) return false;
  QImageWriter writer(&file, format);
  if (std::string(format) == "jpg") writer.setQuality(95);
  if (!writer.write(image)) {
    // After cancelWriting(), commit() discards the temporary file and leaves an existing target as
    // it was.
    file.cancelWriting();
    file.commit();
    return false;
  }
  return file.commit();
}

bool ExportPicture(Picture& picture) {
  std::string path;
  if (auto a = detail::take_scripted_answer({DialogKind::ExportPicture, "", ""}); a.scripted) {
    // A scripted path is used as it stands; only the dialog branch completes a missing extension.
    if (!a.answer) return false;
    path = *a.answer;
  } else {
    require_gui("picture-export");
    QFileDialog dlg(QApplication::activeWindow(), QString(), start_folder());
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const auto& f : kFormats) filters << f.filter;
    dlg.setNameFilters(filters);
    dlg.selectFile("picture.png");
    auto chosen = run_file_dialog(dlg);
    if (!chosen) return false;
    path = chosen->AbsolutePath();
    // A name without an image extension takes the one of the chosen format.
    const std::string ext = lower_extension(path);
    // kFormats lists only ".jpg" for JPEG, so the longer spelling is accepted here.
    bool known = ext == ".jpeg";
    for (const auto& f : kFormats) known = known || ext == f.extension;
    if (!known) {
      // "chart" with the JPEG filter selected has index 1 and becomes "chart.jpg". If the filter
      // is not found, indexOf() gives -1, which is raised to 0, the PNG entry.
      const int i = static_cast<int>(filters.indexOf(dlg.selectedNameFilter()));
      path += kFormats[static_cast<std::size_t>(std::max(i, 0))].extension;
    }
  }
  return save_picture_as(picture, path);
}

}  // namespace vextal::ui
