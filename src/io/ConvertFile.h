#pragma once
// The file conversion window "DOS/PC to Mac File Conversion Module": opens any file whole,
// shows its ETX, LF and CR counts above its first lines, converts its line ends or applies one
// of the eight repairs of the zap menu, marks or names the control characters, shows the whole
// text, and saves the result. The text work is io/convert_file; the handlers read the controls,
// call it and show its result.
//
// The text area only shows: it is read-only, and nothing is ever read back from it, so what
// Save writes is always `fulltext`. A save is written whole or not at all.

#include <cstdint>
#include <string>

#include "io/convert_file.h"
#include "ui/controls.h"
#include "ui/window.h"

namespace vextal::io {

class ConvertFile : public ui::Window {
 public:
  /// The open window, else a new one built now (not shown).
  static ConvertFile& instance();

  ui::PushButton& OpenFile() const;
  ui::PushButton& save_file() const;
  ui::Label& StaticText1() const;
  ui::TextArea& scratch_field() const;
  ui::PushButton& generic_convert() const;
  ui::Label& StaticText2() const;
  ui::PushButton& explain_gremlins() const;
  ui::PushButton& show_gremlins() const;
  ui::PushButton& cancel_quit() const;
  ui::PopupMenu& size_menu() const;
  ui::Separator& Separator1() const;
  ui::Separator& Separator2() const;
  ui::Separator& Separator3() const;
  ui::PushButton& zap_gremlins() const;
  ui::PopupMenu& zap_menu() const;
  ui::ProgressBar& ProgressBar1() const;
  ui::Timer& Timer1() const;
  ui::PushButton& show_all() const;
  ui::Label& StaticText3() const;

  /// The open dialog for any file; a cancelled dialog or a file that cannot be read (told by
  /// io::read_chosen_file) changes nothing. The preview length is set for the file loaded.
  void OpenFile_Action();
  /// The save dialog ("text", proposing filename0), then text_to_save(fulltext) written whole;
  /// a failed write says so and leaves an old file as it was.
  void save_file_Action();
  void generic_convert_Action();
  void explain_gremlins_Action();
  /// Marks any text that is not empty; an empty one shows nothing new.
  void show_gremlins_Action();
  void cancel_quit_Action();
  void size_menu_Change();
  void zap_gremlins_Action();
  void Timer1_Action() {}
  void show_all_Action();
  void Event_Open() override;

  std::string rtrn;
  /// The file's bytes as read, as the conversion and repairs leave them. Only the handlers
  /// change it: they keep its counts beside it.
  std::string fulltext;
  std::string filename0;
  int64_t nshowlines = 0;

 protected:
  ui::LayoutRecord layout() override;
  void createControls() override;

 private:
  void CreateControls0();
  /// fulltext and its counts, kept together.
  void set_fulltext(std::string text);
  /// The text into scratch_field, then the text size of size_menu.
  void show_text(const std::string& text);
  /// The text-size refresh: size_menu's row + 7 points.
  void refresh_text_size();

  TextCounts m_counts;
};

}  // namespace vextal::io
