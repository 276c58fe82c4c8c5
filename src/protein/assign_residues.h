#pragma once
// "Assign Amino Acid Residues by Fragment or File Merge": the modal dialog the fragment-labelling
// click shows. It starts from the window's suggestion (Resname, Resnum), lets the user pick one
// of twenty residues or type a name, set a number with the slider or by hand, and Go writes the
// label (GLY12) into the window's fragment_name; either Cancel writes the empty text. Each showing
// is a new dialog, working for the main window that opened it.

#include <cstdint>
#include <string>

#include "ui/controls.h"
#include "ui/window.h"

namespace vextal::app {
class MainWindow;
}  // namespace vextal::app

namespace vextal::protein {

/// What Go makes of the two fields: the name trimmed, cut to three characters and upper-cased,
/// followed by the number field's leading number in its short decimal form ("" gives 0).
std::string residue_label_from_fields(const std::string& name, const std::string& number);

class assign_residues : public ui::Window {
 public:
  /// The members of the residue array, 0 "Gly(G)" to 19 "Glu(E)".
  class ResidueButton : public ui::RadioButton {
   public:
    using ui::RadioButton::RadioButton;
  };

  /// The open dialog, else a new one built now (laid out, its controls made, Event_Open run);
  /// one open for another window is closed first.
  static assign_residues& instance(app::MainWindow& main);
  explicit assign_residues(app::MainWindow& main) : m_main(main) {}
  /// The main window it reads the suggestion from and writes the label to.
  app::MainWindow& owner() const { return m_main; }

  ui::GroupBox& GroupBox1() const;
  ui::RadioButton& residue(int64_t index) const;
  ui::Slider& Slider1() const;
  ui::Label& StaticText1() const;
  ui::PushButton& go_fragment() const;
  ui::PushButton& cancel_fragment() const;
  ui::Separator& Separator1() const;
  ui::Label& StaticText2() const;
  ui::Label& StaticText3() const;
  ui::TextField& acid_name_field() const;
  ui::Label& StaticText4() const;
  ui::PushButton& PushButton1() const;
  ui::PushButton& cancel_file() const;
  ui::Label& StaticText5() const;
  ui::TextField& acid_number_field() const;
  ui::Label& StaticText6() const;
  ui::Label& StaticText7() const;

  /// The chosen button's name (its caption's first three characters, upper case) replaces the
  /// name field; nothing while Qignore is set (the program's own selections).
  void residue_Action();
  void Slider1_MouseExit() {}
  void Slider1_MouseEnter() {}
  /// The slider's value becomes residue_number and the number field's text.
  void Slider1_ValueChanged();
  void go_fragment_Action();
  void cancel_fragment_Action();
  /// Before the key lands: the field's first three characters, trimmed, select the residue
  /// they name (ignoring case). The text is never changed and the key always goes on (false).
  bool acid_name_field_KeyDown(const std::string& key);
  void cancel_file_Action() { cancel_fragment_Action(); }
  bool acid_number_field_KeyDown(const std::string& key);
  /// Gly and 1, or the window's Resname (three characters or more, as it stands) with Resnum
  /// truncated toward zero, the first residue whose caption contains that name selected.
  void Event_Open() override;

  std::string residue_name;
  int64_t residue_number = 0;
  bool Qignore = false;

 protected:
  ui::LayoutRecord layout() override;
  void createControls() override;

 private:
  void CreateControls0();
  void CreateControls1();
  /// Selects a member as the program, without the click handling.
  void choose(int64_t index);
  app::MainWindow& m_main;
};

}  // namespace vextal::protein
