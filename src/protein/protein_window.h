#pragma once
// "Assign Secondary Structure and Selected Residues to Display": the modal window in which the
// helix and strand ranges and eight residue colour lists of the loaded protein are edited. It
// opens from the display tags of the residue labels, and Update writes the tags back; the
// other ways out write nothing. A finder lists the residues of one code, which can be grabbed
// into a colour list; presets and a guess from the backbone geometry fill the fields. Each
// showing is a new window, working for the main window that opened it.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/window.h"

namespace vextal::app {
class MainWindow;
}  // namespace vextal::app

namespace vextal::protein {

/// What show_set shows after a whole-list grab, and for an entry that names no code.
inline constexpr const char* kGrabbedWholeSet =
    "You have grabbed the entire data set- to put it back, click in here again.";
inline constexpr const char* kNoResidueCode =
    "Please enter a three letter residue or chromoophore code in the box at above right.";

class protein_window : public ui::Window {
 public:
  /// The members of the caption array field_label, 1 to 11, told apart by their index.
  class FieldLabel : public ui::Label {
   public:
    using ui::Label::Label;
  };

  /// The open window, else a new one built now (laid out, its controls made, Event_Open run);
  /// one open for another main window is closed first.
  static protein_window& instance(app::MainWindow& main);
  explicit protein_window(app::MainWindow& main) : m_main(main) {}
  /// The main window whose molecule the window edits.
  app::MainWindow& owner() const { return m_main; }

  ui::TextField& helices_field() const;
  ui::Label& field_label(int64_t index) const;
  ui::TextField& beta_field() const;
  ui::TextField& blue_field() const;
  ui::TextField& red_field() const;
  ui::Line& Line1() const;
  ui::TextField& black_field() const;
  ui::TextField& orange_field() const;
  ui::PushButton& help_button() const;
  ui::PushButton& update_and_exit() const;
  ui::Line& Line2() const;
  ui::TextField& green_field() const;
  ui::TextField& teal_field() const;
  ui::TextField& purple_field() const;
  ui::TextField& yellow_field() const;
  ui::Line& Line3() const;
  ui::TextField& residue_code() const;
  ui::TextField& show_set() const;
  ui::Line& Line4() const;
  ui::Label& StaticText12() const;
  ui::PopupMenu& protein_popup() const;
  ui::PushButton& load_recommended() const;
  ui::Line& Line5() const;
  ui::PushButton& exit_no_update() const;
  ui::PushButton& guess_helices() const;
  /// The colour field of a class (ColourClass order: orange, red, blue, black, green, teal,
  /// purple, yellow).
  ui::TextField& colour_field(int colour_class) const;

  /// 1 to 10: a field holding fewer than four characters (trimmed) gets last_click_contents,
  /// else its text goes there and the field is emptied. 11: the next code of list_of_acids and
  /// its residues. Answers false.
  bool field_label_MouseDown(ui::Label& member, int64_t x, int64_t y);
  /// The field's text normalised.
  void colour_field_MouseExit(ui::TextField& field);
  /// A pending grab appended to the field's trimmed text; nothing without one. Answers false.
  bool colour_field_MouseDown(ui::TextField& field, int64_t x, int64_t y);
  void blue_field_MouseExit() { colour_field_MouseExit(blue_field()); }
  bool blue_field_MouseDown(int64_t x, int64_t y) { return colour_field_MouseDown(blue_field(), x, y); }
  void red_field_MouseExit() { colour_field_MouseExit(red_field()); }
  bool red_field_MouseDown(int64_t x, int64_t y) { return colour_field_MouseDown(red_field(), x, y); }
  void black_field_MouseExit() { colour_field_MouseExit(black_field()); }
  bool black_field_MouseDown(int64_t x, int64_t y) {
    return colour_field_MouseDown(black_field(), x, y);
  }
  void orange_field_MouseExit() { colour_field_MouseExit(orange_field()); }
  bool orange_field_MouseDown(int64_t x, int64_t y) {
    return colour_field_MouseDown(orange_field(), x, y);
  }
  void green_field_MouseExit() { colour_field_MouseExit(green_field()); }
  bool green_field_MouseDown(int64_t x, int64_t y) {
    return colour_field_MouseDown(green_field(), x, y);
  }
  void teal_field_MouseExit() { colour_field_MouseExit(teal_field()); }
  bool teal_field_MouseDown(int64_t x, int64_t y) { return colour_field_MouseDown(teal_field(), x, y); }
  void purple_field_MouseExit() { colour_field_MouseExit(purple_field()); }
  bool purple_field_MouseDown(int64_t x, int64_t y) {
    return colour_field_MouseDown(purple_field(), x, y);
  }
  void yellow_field_MouseExit() { colour_field_MouseExit(yellow_field()); }
  bool yellow_field_MouseDown(int64_t x, int64_t y) {
    return colour_field_MouseDown(yellow_field(), x, y);
  }
  /// Stores both range texts in Globals, tags every label 1..natoms from the fields, closes.
  void update_and_exit_Action();
  void residue_code_TextChange() { Qnewsearch = true; }
  /// After a change only: the entry becomes its three-letter code and show_set lists the
  /// residues of that code (an entry that gives no code shows the notice instead).
  void residue_code_MouseExit();
  /// Puts back the list of a pending grab; else grabs the first entry (x below 200) or the whole
  /// list. Texts under four characters and the notices are not grabbed. Answers false.
  bool show_set_MouseDown(int64_t x, int64_t y);
  /// The chosen row's preset into the ten fields; a row without one changes nothing.
  void load_recommended_Action();
  void exit_no_update_Action() { Close(); }
  /// The guessed helix and strand ranges into their fields; the colour lists gathered from the
  /// tags (starting from the main window's four residue fields) into the empty colour fields.
  void guess_helices_Action();
  void Event_Open() override;

  std::string last_click_contents;
  int64_t nacid = 0;
  std::string list_of_acids;

 protected:
  ui::LayoutRecord layout() override;
  void createControls() override;

 private:
  void CreateControls0();
  void CreateControls1();
  /// The residues of the code into show_set, redrawn at once.
  void list_residues(const std::string& code);
  /// The labels of atoms 1..natoms as they stand in the molecule.
  std::vector<std::string> molecule_labels() const;

  app::MainWindow& m_main;
  std::vector<std::string> resnames;  ///< atom i's label without its tag at resnames[i - 1]
  bool Qnewsearch = false;
  bool Q_data_available = false;
  std::string string_saved;
  std::string show_set_saved;
};

/// Shows the window modally for the main window and returns once it has closed.
void show_protein_window(app::MainWindow& main);

}  // namespace vextal::protein
