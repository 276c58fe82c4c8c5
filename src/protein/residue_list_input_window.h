#pragma once
// "Protein Residue Selection Window (Press Done to Exit)": the modal window in which the
// automatic binding-site extraction lets the user name the residues of the pocket (boxes 1 to
// 20, or a built-in template), tick the shells of waters and residues to add around them, and
// name three chromophore atoms spanning the plane the additions must lie near. Done stores it
// all in Globals (sbh_number, sbh_resname, sbh_resnum, Qauto_extract, cxyz) and closes the
// window; it is the only way out. Each showing is a new window.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "protein/residue_hits.h"
#include "ui/controls.h"
#include "ui/window.h"

namespace vextal::protein {

class residue_list_input_window : public ui::Window {
 public:
  /// Members of the control arrays, told apart by their index.
  class ResidueField : public ui::TextField {
   public:
    using ui::TextField::TextField;
  };
  class TextSizeButton : public ui::PushButton {
   public:
    using ui::PushButton::PushButton;
  };
  class OptionBox : public ui::CheckBox {
   public:
    using ui::CheckBox::CheckBox;
  };
  class PlaneAtomField : public ui::TextField {
   public:
    using ui::TextField::TextField;
  };

  /// The open window, else a new one built now (laid out, its 59 controls made, Event_Open run).
  static residue_list_input_window& instance();

  ui::Label& StaticText1() const;
  ui::TextArea& template_field() const;
  /// Boxes 1 to 25.
  ui::TextField& residue_field(int64_t member) const;
  ui::PushButton& template_button() const;
  ui::PushButton& Done_button() const;
  ui::PushButton& clear_button() const;
  ui::TextArea& EditField1() const;
  /// 0 "Text Size -", 1 "Text Size +".
  ui::PushButton& text_size(int64_t member) const;
  ui::Label& StaticText2() const;
  ui::PushButton& mark_matches() const;
  ui::ProgressBar& ProgressBar1() const;
  /// 10 to 16 and 21 to 30.
  ui::CheckBox& option_box(int64_t member) const;
  ui::PushButton& open_shifted_protein() const;
  ui::PushButton& flip_gradient() const;
  ui::Canvas& odometer_canvas() const;
  /// 1 to 3.
  ui::TextField& plane_atom(int64_t member) const;

  /// The next of the nine templates into boxes 1 to 20 and its description.
  void template_button_Action();
  /// Refused while gradients are due, while any of boxes 21 to 25 holds text, or while a box
  /// number is out of range (nothing written); otherwise the boxes, the option flags and, with
  /// box 30 checked, the plane (refused, with the rest stored, when its atoms are not found);
  /// then the window closes.
  void Done_button_Action();
  /// Boxes 1 to 20 empty and white.
  void clear_button_Action();
  /// One point down (index 0) or up, never below 1: with Shift held boxes 1 to 20, else
  /// EditField1 and template_field.
  void text_size_Action(ui::PushButton& pressed);
  /// The hit search over lines 1.. with boxes 1 to 20: the boxes coloured, the count on the
  /// odometer, the bar moved; in gradient mode against the gradient text, its shifts into the
  /// main window's mode arrays and, when an atom moved, the gradient norm there.
  void mark_matches_Action();
  /// Loads the gradient text (a file of any content), once with the button's notice.
  void open_shifted_protein_Action();
  /// EditField1 between the main and the gradient text.
  void flip_gradient_Action();
  /// flip_gradient shows while more than 100 characters of gradient text are held.
  void Event_EnableMenuItems() override;
  /// The text as odometer cells on odometer_canvas.
  void draw_odometer(std::string_view text);
  /// The exclusion rule of the box that changed, then the plane step: checking box 30 starts
  /// the plane-atom check, every other change whitens the plane fields.
  void option_box_Action(ui::CheckBox& box);
  /// Boxes 10, 11 and 15 from their flags, the PDB text shown and split into lines, the preset
  /// template in boxes 1 to 20.
  void Event_Open() override;

  /// Checking box 30: two filled fields are refused (box unchecked); three are looked up;
  /// none or one are first filled from the chromophore of the text.
  void grab_chromophore_atoms();
  /// Looks the three fields up in the text's lines: found atoms into cxyz and their fields
  /// yellow, the others white; true when all three were found.
  bool assign_chromophore_plane_coordinates();

  int64_t index = 0;
  bool Qgradient = false;
  int64_t numshow = 0;
  /// A hit search ran in gradient mode since the last load attempt: Done may close.
  bool gradients_collected = false;
  /// The PDB text of this showing, one line per element (first line at [0]).
  std::vector<std::string> lines;

 protected:
  ui::LayoutRecord layout() override;
  void createControls() override;

 private:
  void CreateControls0();
  void CreateControls1();
  /// Boxes 1 to 20, the odometer and the bar as the pass so far leaves them.
  void show_pass(const ResidueHits& hits);
};

/// The line end the window shows, searches and splits its PDB texts with: the platform's.
inline constexpr std::string_view kPdbEndOfLine = "\n";

/// Messages of Done's refusals.
inline constexpr const char* kGradientsDue =
    "You have not collected the gradients so we cannot exit.  Please press \"Analyze "
    "Gradients\" and then exit.";
inline constexpr const char* kPlaneAtomsDue =
    "We can't close yet.  You need to assign three valid plane atoms first, or uncheck the "
    "option to restrict selections to residues near the plane.";

}  // namespace vextal::protein
