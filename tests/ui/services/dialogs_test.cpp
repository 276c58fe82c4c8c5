/*
 * Checks the file dialogs, message boxes and picture export without a user at the screen. Answers
 * are queued with the script_ calls before a dialog is asked for, and the results are compared
 * with the log of requests or messages. The RealDialogs tests turn this off and let Qt open its
 * own windows, which a timer callback inspects and closes while the asking call blocks.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <filesystem>
#include <functional>

#include "base/exceptions.h"
#include "base/platform.h"
#include "support/ui_scripts.h"
#include "temp_folder.h"
#include "ui/picture.h"
#include "ui/services.h"
#include "ui/system.h"

namespace vextal::ui {
namespace {

using vextal::test::messages;
using vextal::test::TempFolder;

TEST(Dialogs, ScriptedAnswersComeInOrderPerKind) {
  script_open_file("/data/first.dat");
  script_open_file(std::nullopt);
  script_save_file("/data/saved");
  script_select_folder("/data/frames");

  // The save request comes first although its answer was queued third, and it still gets
  // "/data/saved": answers wait in line per kind, not in one common queue.
  const auto saved = GetSaveFile("text", "Untitled deck");
  const auto first = GetOpenFile("????");
  const auto cancelled = GetOpenFile("special/any");
  const auto folder = SelectFolder();

  ASSERT_TRUE(first && saved && folder);
  EXPECT_EQ(first->AbsolutePath(), "/data/first.dat");
  EXPECT_FALSE(cancelled);
  EXPECT_EQ(saved->Name(), "saved") << "no extension may be added";
  EXPECT_EQ(folder->ColonPath(), ":data:frames:");
  EXPECT_EQ(pending_dialog_scripts(), 0u);

  const auto& asked = dialog_requests();
  ASSERT_EQ(asked.size(), 4u);
  // The log follows the order of asking, not of scripting: save, two open requests, folder.
  EXPECT_EQ(asked[0].kind, DialogKind::SaveFile);
  EXPECT_EQ(asked[0].filter, "text");
  EXPECT_EQ(asked[0].proposed_name, "Untitled deck");
  EXPECT_EQ(asked[2].filter, "special/any");
}

TEST(Dialogs, AnUnscriptedDialogThrowsInsteadOfWaiting) {
  test::AllowUnscriptedDialogs allow;
  script_save_file("/data/x");  // an answer of another kind does not count
  try {
    GetOpenFile("????");
    FAIL() << "the dialog did not refuse";
  } catch (const UnscriptedDialog& e) {
    EXPECT_STREQ(e.what(), "no scripted answer for the open-file dialog (filter \"????\")");
  }
  // The refused open request used up nothing, so the queued save answer is still there.
  EXPECT_TRUE(GetSaveFile("text", "x"));
}

TEST(Dialogs, FiltersFollowTheRegisteredTypes) {
  register_file_type({"text/plain", ".ascii;.text;.txt", "TEXT", "ttxt"});
  register_file_type({"text/richtext", ".rtx", "TEXT", "V*ad"});
  register_file_type({"text", "", "TEXT", "V*ad"});
  register_file_type({"special/any", "", "????", "????"});
  const std::string all = "All files (*)";
  const std::string plain = "text/plain (*.ascii *.text *.txt)";
  // An entry matches a type's name or its four-character code. "text" names one type without
  // extensions and gives only the all-files entry, while "TEXT" is the code of three types,
  // offered in the order they were registered. A semicolon separates entries, and "Text/Plain",
  // matching nothing, falls back to all files.
  struct Case {
    const char* filter;
    std::vector<std::string> offered;
  } cases[] = {
      {"????", {all}},
      {"special/any", {all}},
      {"text", {all}},
      {"text/plain", {plain}},
      {"TEXT", {plain, "text/richtext (*.rtx)", all}},
      {"text/plain;special/any", {plain, all}},
      {"Text/Plain", {all}},  // names compare exactly
      {"", {all}},
  };
  for (const auto& c : cases) EXPECT_EQ(dialog_name_filters(c.filter), c.offered) << c.filter;
}

TEST(Messages, EveryRouteIsRecordedInOrder) {
  MsgBox("Your graphics were saved at 72 dpi");
  base::msgbox("from pure code");
  base::report_exception_in("read_output");
  MsgBox("line one\rline two <b>not markup</b>");
  const std::vector<std::string> expected = {"Your graphics were saved at 72 dpi", "from pure code",
                                             "Exception in method read_output",
                                             "line one\rline two <b>not markup</b>"};
  EXPECT_EQ(messages(), expected);
  Beep();
  base::platform().beep();
  EXPECT_EQ(test::beeps(), 2);
}

// Closes the next modal window with done(), once it shows, after looking at it.
void when_modal(std::function<void(QWidget*)> look) {
  // The timer must be started before the blocking call, whose own event loop then fires it every
  // 20 ms until a modal window is up. look has to close that window itself, or the call does not
  // return.
  auto* timer = new QTimer;
  timer->setInterval(20);
  QObject::connect(timer, &QTimer::timeout, [timer, look] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      timer->stop();
      // The timer's own slot is still running here, so deleting it at once would destroy the
      // lambda in use.
      timer->deleteLater();
      look(w);
    }
  });
  timer->start();
}

TEST(RealDialogs, SaveDialogOffersTheProposedNameUnchanged) {
  set_dialogs_scripted(false);
  std::string shown;
  when_modal([&](QWidget* w) {
    auto* dlg = qobject_cast<QFileDialog*>(w);
    ASSERT_TRUE(dlg);
    EXPECT_TRUE(dlg->testOption(QFileDialog::DontUseNativeDialog));
    shown = QFileInfo(dlg->selectedFiles().value(0)).fileName().toStdString();
    static_cast<QDialog*>(dlg)->accept();  // QFileDialog hides its override
  });
  const auto f = GetSaveFile("text/plain", "gvextal");
  // Switched back before the checks, since a failing ASSERT_TRUE leaves the test at once and would
  // skip it.
  set_dialogs_scripted(true);
  EXPECT_EQ(shown, "gvextal");
  ASSERT_TRUE(f);
  EXPECT_EQ(f->Name(), "gvextal");
}

TEST(RealDialogs, MessageBoxShowsPlainTextAndReturnsOnOk) {
  // Without a handler MsgBox opens a real box and records nothing, hence the empty messages() at
  // the end.
  set_msgbox_handler(nullptr);
  std::string text;
  when_modal([&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_TRUE(box);
    text = box->text().toStdString();
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    box->button(QMessageBox::Ok)->click();
  });
  // Byte C5 is U+00C5 in Latin-1, which toStdString writes as the UTF-8 bytes C3 85.
  MsgBox("\xc5 <i>x</i>");  // Latin-1, not UTF-8
  EXPECT_EQ(text, "\xc3\x85 <i>x</i>");
  EXPECT_TRUE(messages().empty());
}

using Export = TempFolder;

TEST_F(Export, WritesThePictureWithItsResolution) {
  Picture pic(40, 30);
  pic.setHorizontalResolution(360);
  pic.setVerticalResolution(360);
  // The extension picks the format whatever its case; a bare "g" becomes a PNG under exactly that
  // name.
  struct Case {
    const char* name;
    const char* format;
  } cases[] = {{"g.png", "png"}, {"g.JPG", "jpeg"}, {"g.bmp", "bmp"}, {"g", "png"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    script_export_picture(path(c.name));
    ASSERT_TRUE(ExportPicture(pic));
    QImageReader reader(QString::fromStdString(path(c.name)));
    EXPECT_EQ(reader.format().toStdString(), c.format);
    const QImage img = reader.read();
    EXPECT_EQ(img.width(), 40);
    EXPECT_EQ(img.height(), 30);
    // QImage keeps whole dots per metre: 360 / 0.0254 is about 14173.2, and 14173 reads back as
    // 359.99, so the check needs a tolerance.
    EXPECT_NEAR(img.dotsPerMeterX() * 0.0254, 360, 0.5);
  }
}

TEST_F(Export, CancelOrFailureWritesNothing) {
  Picture pic(8, 8);
  script_export_picture(std::nullopt);
  EXPECT_FALSE(ExportPicture(pic));
  for (const char* where : {"nowhere/g.png", "nowhere/g.jpg"}) {
    script_export_picture(path(where));
    EXPECT_FALSE(ExportPicture(pic)) << where;
  }
  // A folder already holds the target's name, so the export must fail and leave it standing.
  std::filesystem::create_directory(dir / "taken.jpg");
  script_export_picture(path("taken.jpg"));
  EXPECT_FALSE(ExportPicture(pic));
  EXPECT_TRUE(std::filesystem::is_directory(dir / "taken.jpg"));
}

}  // namespace
}  // namespace vextal::ui
