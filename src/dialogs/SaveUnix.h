#pragma once
// The save-as dialog: the main window's deck in an editable text area, saved with DOS (CR LF),
// Unix (LF) or classic Mac (CR) line ends under a name made from the main window's title and the
// chosen extension, or converted to PDB text first. It edits nothing but its own text; the deck
// of the main window and its changed flag stay as they are (a save here is an export).

#include <cstdint>
#include <string>

#include "ui/controls.h"
#include "ui/window.h"

namespace vextal::app {
class MainWindow;
}  // namespace vextal::app

namespace vextal::dialogs {

class SaveUnix : public ui::Window {
 public:
  /// The members of the two radio sets, told apart by their index.
  class ExtensionButton : public ui::RadioButton {
   public:
    using ui::RadioButton::RadioButton;
  };
  class MemoryButton : public ui::RadioButton {
   public:
    using ui::RadioButton::RadioButton;
  };

  /// The dialog on `main`'s deck: the open one, or a new one built now (laid out, its controls
  /// made, Event_Open run). One left open on another window is closed first.
  static SaveUnix& instance(app::MainWindow& main);
  explicit SaveUnix(app::MainWindow& main) : m_main(main) {}

  ui::PushButton& cancel() const;
  ui::TextArea& savefield() const;
  ui::PushButton& save_dos() const;
  ui::PushButton& save_unix() const;
  ui::PushButton& save_mac() const;
  ui::GroupBox& GroupBox1() const;
  ui::RadioButton& extension_select(int64_t index) const;
  ui::GroupBox& GroupBox2() const;
  ui::RadioButton& memory_select(int64_t index) const;
  ui::CheckBox& update_window_name() const;
  ui::CheckBox& save_checkpoint() const;
  ui::CheckBox& run_multiprocessors() const;
  ui::CheckBox& use_multiple_rwfs() const;
  ui::PushButton& convert_to_pdb() const;
  ui::PushButton& update_modreduns() const;
  ui::PopupMenu& solvent_menu() const;

  void cancel_Action();
  void save_dos_Action();
  void save_unix_Action();
  void save_mac_Action();
  void extension_select_Action(ui::RadioButton& chosen);
  void convert_to_pdb_Action();
  void memory_select_Action(ui::RadioButton& chosen);
  void save_checkpoint_Action();
  void run_multiprocessors_Action();
  void use_multiple_rwfs_Action();
  void solvent_menu_Change();
  /// The frozen-core list window (while Globals.Qlistwindow) or the ModRedundant keyword and
  /// lines, put into the deck from its route line on; the Link0 block is left as it stands.
  void update_modreduns_Action();
  void Event_Open() override;
  /// A size item of the Font menu chosen while the dialog is in front: the text area's size,
  /// and the check mark moved to the item. Answers false.
  bool Fontsize_Action(int64_t index);

  /// The extension of the next save, without its dot; empty for none.
  std::string file_extension;
  /// The text the Unix and Mac saves write, with their line ends.
  std::string textbuffer;
  /// The text area holds PDB text: extension 1 gives "pdb".
  bool Qpdb_format = false;
  /// "%chk=" name for the checkpoint option: the main window's title without its extension.
  std::string check_point_filename;

 protected:
  ui::LayoutRecord layout() override;
  void createControls() override;
  void addMenuHandlers() override;

 private:
  void CreateControls0();
  /// The save dialog (file type `filter`, "" for none) proposing the name made from the main
  /// window's title, then `text` written with one line end `eol` at its end. A write that fails
  /// shows a message and changes nothing; a written file renames the main window when
  /// "update window name" is checked.
  void save_as(const std::string& filter, const std::string& text, const std::string& eol);

  /// The window whose deck the dialog shows and whose title a save may change.
  app::MainWindow& m_main;
};

}  // namespace vextal::dialogs
