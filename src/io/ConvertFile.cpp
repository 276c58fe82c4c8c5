/*
 * Runs the window that converts line ends and strips control characters in a text file. The loaded
 * text lives in fulltext, with its counts in m_counts; the text area only displays it and is not
 * read back. Opening, converting and zapping replace fulltext through set_fulltext and then redraw
 * the display, while saving works from fulltext. Event_Open supplies the line end and preview
 * length that these actions use. The helpers at the top build the layout records from which
 * CreateControls0 makes the controls.
 */
#include "io/ConvertFile.h"

#include <optional>

#include "base/color.h"
#include "dialogs/dialog_records.h"
#include "dialogs/window_record.h"
#include "io/convert_file.h"
#include "io/read_chosen.h"
#include "io/write_failure.h"
#include "ui/files.h"
#include "ui/services.h"

namespace vextal::io {

namespace {

// The line end of the platform the program runs on.
constexpr const char* kPlatformEol = "\n";

// Rows must run on from 7 without gaps, since refresh_text_size computes the size as row index
// plus 7.
constexpr const char* kSizeRows =
    "text size = 7\rtext size = 8\rtext size = 9\rtext size = 10\rtext size = 11\r"
    "text size = 12\rtext size = 13\rtext size = 14\rtext size = 15\rtext size = 16\r";
// zap_gremlins_text receives only the row index, so the order of these rows selects the
// conversion; rewording a row changes nothing, moving it does.
constexpr const char* kZapRows =
    "Convert Mac Classic to Unix/XP/OSX\rConvert DOS to Mac Classic \r"
    "Zap all non LF/CR/EOL controls\rConvert chr(10)+chr(3) to chr(13)\r"
    "Convert Mac Classic to Dos\rConvert chr(10)+chr(13) to chr(13)\r"
    "Convert chr(13)+chr(10)+chr(13) to chr(13)\rRemove empty lines beyond line 5\r";

// Works on its own copy of the record, so calls can be nested around the builders. A control
// locked to two opposite edges stretches with the window; one locked to a single edge of a pair
// moves with that edge.
ui::LayoutRecord locked(ui::LayoutRecord r, bool left, bool top, bool right, bool bottom) {
  r.set("LockLeft", left).set("LockTop", top).set("LockRight", right).set("LockBottom", bottom);
  return r;
}

// Buttons of the bottom rows keep their distance to the bottom edge.
ui::LayoutRecord bottom_button(int64_t left, int64_t top, int64_t width, int64_t tab,
                               const char* caption) {
  return locked(dialogs::push_button(left, top, width, tab, caption), true, false, false, true);
}

// All these labels end at 13 + 392 = 405, which leaves a gap before the Open File button at 419.
ui::LayoutRecord right_label(int64_t top, int64_t tab, const char* text) {
  return dialogs::label(13, top, 392, 20, tab, text, 2);
}

// Both rows and the starting row go in at creation. Rows count from 0, so row 5 of the size menu
// is "text size = 12".
ui::LayoutRecord popup(int64_t left, int64_t top, int64_t width, int64_t tab, const char* rows,
                       int64_t row) {
  ui::LayoutRecord r = locked(dialogs::placed(left, top, width, 20, tab), true, false, false, true);
  r.set("InitialValue", std::string(rows)).set("ListIndex", row);
  return r;
}

ui::LayoutRecord separator(int64_t left, int64_t top, int64_t width, int64_t height, int64_t tab) {
  return locked(dialogs::placed(left, top, width, height, tab), true, false, false, true);
}

}  // namespace

ConvertFile& ConvertFile::instance() { return ui::implicit_instance<ConvertFile>(); }

// The accessors look a control up by the name it was added under in CreateControls0. The name and
// the type must match there and here, and the control must already have been added.
ui::PushButton& ConvertFile::OpenFile() const { return control<ui::PushButton>("OpenFile"); }
ui::PushButton& ConvertFile::save_file() const { return control<ui::PushButton>("save_file"); }
ui::Label& ConvertFile::StaticText1() const { return control<ui::Label>("StaticText1"); }
ui::TextArea& ConvertFile::scratch_field() const {
  return control<ui::TextArea>("scratch_field");
}
ui::PushButton& ConvertFile::generic_convert() const {
  return control<ui::PushButton>("generic_convert");
}
ui::Label& ConvertFile::StaticText2() const { return control<ui::Label>("StaticText2"); }
ui::PushButton& ConvertFile::explain_gremlins() const {
  return control<ui::PushButton>("explain_gremlins");
}
ui::PushButton& ConvertFile::show_gremlins() const {
  return control<ui::PushButton>("show_gremlins");
}
ui::PushButton& ConvertFile::cancel_quit() const { return control<ui::PushButton>("cancel_quit"); }
ui::PopupMenu& ConvertFile::size_menu() const { return control<ui::PopupMenu>("size_menu"); }
ui::Separator& ConvertFile::Separator1() const { return control<ui::Separator>("Separator1"); }
ui::Separator& ConvertFile::Separator2() const { return control<ui::Separator>("Separator2"); }
ui::Separator& ConvertFile::Separator3() const { return control<ui::Separator>("Separator3"); }
ui::PushButton& ConvertFile::zap_gremlins() const {
  return control<ui::PushButton>("zap_gremlins");
}
ui::PopupMenu& ConvertFile::zap_menu() const { return control<ui::PopupMenu>("zap_menu"); }
ui::ProgressBar& ConvertFile::ProgressBar1() const {
  return control<ui::ProgressBar>("ProgressBar1");
}
ui::Timer& ConvertFile::Timer1() const { return control<ui::Timer>("Timer1"); }
ui::PushButton& ConvertFile::show_all() const { return control<ui::PushButton>("show_all"); }
ui::Label& ConvertFile::StaticText3() const { return control<ui::Label>("StaticText3"); }

ui::LayoutRecord ConvertFile::layout() {
  return dialogs::document_window("DOS/PC to Mac File Conversion Module", 518, 334, true);
}

void ConvertFile::createControls() { CreateControls0(); }

// Each control is added before its handler is attached, because the accessor has to find it. The
// handlers capture this, so they must not run after the window object is gone.
void ConvertFile::CreateControls0() {
  add<ui::PushButton>("OpenFile",
                      locked(dialogs::push_button(419, 10, 86, 0, "Open File").set("Height", 39),
                             true, true, false, false));
  OpenFile().onAction([this] { OpenFile_Action(); });
  add<ui::PushButton>("save_file", bottom_button(433, 308, 65, 1, "Save"));
  save_file().onAction([this] { save_file_Action(); });
  add<ui::Label>("StaticText1", right_label(7, 2, "First, select and open the file to convert --->"));
  {
    // Read-only: nothing reads the area back, so typing into it would only be lost.
    ui::LayoutRecord r = locked(dialogs::placed(13, 59, 499, 170, 3), true, true, true, true);
    r.set("Text", "").set("ReadOnly", true).set("ScrollbarVertical", true);
    r.set("ScrollbarHorizontal", false).set("Styled", true).set("Border", true);
    r.set("UseFocusRing", false).set("AcceptTabs", false).set("BackColor", base::Color(0xFFFFFF));
    r.set("TextColor", base::Color(0x000000)).set("Multiline", true);
    add<ui::TextArea>("scratch_field", r);
  }
  add<ui::PushButton>("generic_convert",
                      bottom_button(12, 253, 345, 4, "Convert file to current environment"));
  generic_convert().onAction([this] { generic_convert_Action(); });
  add<ui::Label>("StaticText2",
                 right_label(22, 5, "The first few lines are displayed in the window below:"));
  add<ui::PushButton>("explain_gremlins", bottom_button(126, 280, 116, 6, "Explain Gremlins"));
  explain_gremlins().onAction([this] { explain_gremlins_Action(); });
  add<ui::PushButton>("show_gremlins", bottom_button(13, 280, 105, 7, "Show Gremlins"));
  show_gremlins().onAction([this] { show_gremlins_Action(); });
  add<ui::PushButton>("cancel_quit", bottom_button(367, 309, 60, 8, "Exit"));
  cancel_quit().onAction([this] { cancel_quit_Action(); });
  add<ui::PopupMenu>("size_menu", popup(367, 254, 144, 9, kSizeRows, 5));
  size_menu().onChange([this] { size_menu_Change(); });
  add<ui::Separator>("Separator1", separator(346, 289, 12, 4, 10));
  add<ui::Separator>("Separator2", separator(346, 314, 12, 4, 11));
  add<ui::Separator>("Separator3", separator(357, 292, 1, 25, 12));
  add<ui::PushButton>("zap_gremlins", bottom_button(249, 280, 99, 13, "Zap Gremlins"));
  zap_gremlins().onAction([this] { zap_gremlins_Action(); });
  add<ui::PopupMenu>("zap_menu",
                     popup(13, 305, 335, 14, kZapRows, 0).set("AutoDeactivate", false));
  {
    // Locked left, right and bottom: the bar widens with the window and stays below the text area.
    // Its maximum of 1000 is the value generic_convert_Action sets to show it full.
    ui::LayoutRecord r = locked(dialogs::placed(13, 236, 497, 12, 15), true, false, true, true);
    r.set("Maximum", int64_t{1000}).set("Value", int64_t{0});
    add<ui::ProgressBar>("ProgressBar1", r);
  }
  {
    ui::LayoutRecord r;
    r.set("Mode", int64_t{0}).set("Period", int64_t{1000});
    add<ui::Timer>("Timer1", r);
    Timer1().onAction([this] { Timer1_Action(); });
  }
  add<ui::PushButton>("show_all", bottom_button(367, 280, 143, 17, "Show Full Text"));
  show_all().onAction([this] { show_all_Action(); });
  add<ui::Label>("StaticText3",
                 right_label(37, 18, "(Press show all text below to display entire file)"));
}

// Conversion and display both take rtrn, so it has to be set before any button is used.
void ConvertFile::Event_Open() {
  rtrn = kPlatformEol;
  nshowlines = 100;
}

// Row 0 is size 7, so the starting row 5 gives 12.
void ConvertFile::refresh_text_size() {
  scratch_field().setTextSize(static_cast<float>(size_menu().ListIndex() + 7));
  scratch_field().Refresh();
}

// The handlers change fulltext only through here, which keeps m_counts in step with it. The count
// reads the member, because the parameter has been moved from by then.
void ConvertFile::set_fulltext(std::string text) {
  fulltext = std::move(text);
  m_counts = count_text(fulltext);
}

// The text goes in first, so that the chosen size is applied to the new content.
void ConvertFile::show_text(const std::string& text) {
  scratch_field().setText(text);
  refresh_text_size();
}

// A cancelled dialog or a failed read returns before anything is assigned, so the earlier text,
// name and display stay as they were.
void ConvertFile::OpenFile_Action() {
  const std::optional<ui::FileRef> f = ui::GetOpenFile("special/any");
  if (!f) return;
  std::optional<std::string> text = read_chosen_file(*f, ChosenContent::AnyBytes);
  if (!text) return;
  set_fulltext(std::move(*text));
  filename0 = f->Name();
  // The preview length belongs to the file: each load starts again from 100.
  nshowlines = preview_lines_for(m_counts);
  // Only this display passes the file's creator code; the later ones pass an empty string, as they
  // work from the text in memory.
  show_text(shown_text(ShownBy::Open, fulltext, m_counts, filename0, f->MacCreator(), nshowlines,
                       rtrn));
}

// Saves from the whole fulltext, however little of it the preview shows. The opened file's name is
// offered as the default.
void ConvertFile::save_file_Action() {
  const std::optional<ui::FileRef> f = ui::GetSaveFile("text", filename0);
  if (!f) return;
  // A copy, because f is const and the creator code has to be set on the reference before writing.
  ui::FileRef file = *f;
  file.setMacCreator("V*ad");
  write_text_file(file, text_to_save(fulltext));
}

// The converted text replaces the loaded one, so a later save or zap works on the result.
void ConvertFile::generic_convert_Action() {
  set_fulltext(convert_to_environment(fulltext, rtrn));
  show_text(shown_text(ShownBy::Convert, fulltext, m_counts, filename0, "", nshowlines, rtrn));
  // The conversion is already finished here, so the bar jumps straight to its maximum.
  ProgressBar1().setValue(1000);
  Timer1().setMode(0);
}

// Overwrites only the display; fulltext is untouched, and Show Gremlins or Show Full Text brings
// the file's text back.
void ConvertFile::explain_gremlins_Action() { scratch_field().setText(gremlin_names(rtrn)); }

void ConvertFile::show_gremlins_Action() {
  // With nothing loaded, the area keeps what it shows, such as the gremlin explanation.
  if (fulltext.empty()) return;
  show_text(shown_text(ShownBy::Gremlins, fulltext, m_counts, filename0, "", nshowlines, rtrn));
}

void ConvertFile::cancel_quit_Action() { instance().Close(); }

void ConvertFile::size_menu_Change() { refresh_text_size(); }

// Zaps build on one another: each starts from the result of the last, and no earlier text is kept,
// so going back means opening the file again.
void ConvertFile::zap_gremlins_Action() {
  set_fulltext(zap_gremlins_text(fulltext, zap_menu().ListIndex()));
  show_text(shown_text(ShownBy::Zap, fulltext, m_counts, filename0, "", nshowlines, rtrn));
}

// Bypasses shown_text and its nshowlines limit to display the entire text; nshowlines itself is
// unchanged, so the next conversion or zap shows a preview again.
void ConvertFile::show_all_Action() {
  show_text(shown_for_display(fulltext, m_counts.utf8, rtrn));
}

}  // namespace vextal::io
