/*
 * Builds the residue dialog's controls, keeps its buttons, slider and text fields in step, and
 * turns the two fields into a label for the main window. Event_Open fills the fields from the
 * window's suggestion; after that, a button click writes the name field, the slider writes the
 * number field, and typing a name selects a button. The two texts are what counts at the end: Go
 * reads them and not residue_name or residue_number. Selections made by code go through choose,
 * which holds Qignore set so that they don't come back as clicks.
 */
#include "protein/assign_residues.h"

#include <array>

#include "app/mainwindow.h"
#include "base/convert.h"
#include "base/numeric.h"
#include "base/text.h"
#include "dialogs/dialog_records.h"
#include "dialogs/window_record.h"
#include "ui/owned_instance.h"

namespace vextal::protein {

namespace {

constexpr int64_t kResidues = 20;
// Four columns of five, filled column by column: index 5 * column + row.
constexpr std::array<const char*, kResidues> kCaptions = {
    "Gly(G)", "Ala(A)", "Ile(I)", "Val(V)", "Leu(L)", "Phe(F)", "Trp(W)",
    "Pro(P)", "Met(M)", "Cys(C)", "Tyr(Y)", "Ser(S)", "Thr(T)", "Asn(N)",
    "Gln(Q)", "His(H)", "Arg(R)", "Lys(K)", "Asp(D)", "Glu(E)"};
// Lefts are indexed by i / 5 and tops by i % 5, in step with the caption order. Index 13, Asn(N),
// is column 2, row 3, so it stands at 145, 85.
constexpr std::array<int64_t, 4> kColumnLefts = {14, 75, 145, 207};
constexpr std::array<int64_t, 5> kRowTops = {24, 44, 65, 85, 106};

constexpr const char* kMergeText =
    "In this section you load a file which has the same ordering of atoms as the current file, "
    "but which has the amino acid residues listed in the last column.  This module will verify "
    "that the atoms line up in the same order and then the resdidue names are collected and "
    "added to the current work file.  Note that the atoms do not need to have the same "
    "coordinates, as this routine is usually used after a minimization operation using MOPAC, "
    "which loses the residue data.";

// A member's name: its caption's first three characters in upper case.
std::string member_name(int64_t index) {
  // "Gly(G)" gives "GLY". The names come from the captions, so each caption must begin with its
  // three-letter code.
  return base::Uppercase(base::Left(kCaptions[static_cast<std::size_t>(index)], 3));
}

}  // namespace

// Trimming comes before the cut, so leading blanks don't use up the three characters: " glycine"
// and "12" give "GLY12". The name isn't checked against the twenty residues, which lets a typed
// name such as "hem" through as "HEM".
std::string residue_label_from_fields(const std::string& name, const std::string& number) {
  return base::Uppercase(base::Left_chars(base::Trim(name), 3)) + base::str(base::val(number));
}

assign_residues& assign_residues::instance(app::MainWindow& main) {
  return ui::owned_instance<assign_residues>(main);
}

ui::LayoutRecord assign_residues::layout() {
  ui::LayoutRecord r = dialogs::document_window(
      "Assign Amino Acid Residues by Fragment or File Merge", 637, 278, true);
  r.set("Frame", int64_t{1});  // a movable modal dialog
  return r;
}

// The order matters: the second half puts its merge buttons over the paragraph that the first half
// makes last.
void assign_residues::createControls() {
  CreateControls0();
  CreateControls1();
}

// The number after each control's position and size runs from 0 to 15 across both creation
// methods, while the twenty buttons have their own run from 0 to 19. A control put in between
// needs the later numbers moved up.
void assign_residues::CreateControls0() {
  {
    ui::LayoutRecord r = dialogs::placed(9, 8, 263, 122, 0);
    r.set("Caption", "Amino Acid");
    add<ui::GroupBox>("GroupBox1", r);
  }
  // The group box is made before this loop because each button names it as its parent.
  for (int64_t i = 0; i < kResidues; ++i) {
    const int64_t left = kColumnLefts[static_cast<std::size_t>(i / 5)];
    const int64_t top = kRowTops[static_cast<std::size_t>(i % 5)];
    ui::LayoutRecord r = dialogs::placed(left, top, i == 19 ? 56 : 65, 20, i);
    r.set("InitialParent", "GroupBox1")
        .set("Caption", std::string(kCaptions[static_cast<std::size_t>(i)]))
        .set("Value", false);
    add<ResidueButton>("residue", r, i);
    // All twenty buttons share one handler that isn't told which was clicked; residue_Action finds
    // out by looking for the one that is set.
    residue(i).onAction([this] { residue_Action(); });
  }
  {
    ui::LayoutRecord r = dialogs::placed(279, 72, 332, 16, 1);
    // These limits bind the slider alone. A number typed by hand may lie outside 1 to 1000, since
    // Go takes it from the text field.
    r.set("Minimum", int64_t{1}).set("Maximum", int64_t{1000}).set("Value", int64_t{1});
    r.set("LineStep", int64_t{1}).set("PageStep", int64_t{1}).set("LiveScroll", true);
    r.set("TickStyle", int64_t{0});
    add<ui::Slider>("Slider1", r);
    Slider1().onMouseExit([this] { Slider1_MouseExit(); });
    Slider1().onMouseEnter([this] { Slider1_MouseEnter(); });
    Slider1().onValueChanged([this] { Slider1_ValueChanged(); });
  }
  add<ui::Label>("StaticText1", dialogs::label(279, 13, 332, 21, 2,
                                               "Choose the residue at left or enter by hand,", 0));
  add<ui::PushButton>("go_fragment", dialogs::push_button(574, 106, 37, 3, "Go"));
  go_fragment().onAction([this] { go_fragment_Action(); });
  {
    // One pixel lower than Go, as laid out.
    ui::LayoutRecord r = dialogs::push_button(487, 107, 75, 4, "Cancel");
    add<ui::PushButton>("cancel_fragment", r);
    cancel_fragment().onAction([this] { cancel_fragment_Action(); });
  }
  add<ui::Separator>("Separator1", dialogs::placed(13, 144, 598, 4, 5));
  add<ui::Label>("StaticText2",
                 dialogs::label(279, 28, 332, 21, 6,
                                "assign the residue number using the slider, or", 0));
  add<ui::Label>("StaticText3",
                 dialogs::label(279, 44, 332, 21, 7,
                                "enter the residue number by hand and press GO.", 0));
  {
    ui::LayoutRecord r = dialogs::text_field(303, 98, 72, 28, 8);
    r.set("UseFocusRing", true);
    add<ui::TextField>("acid_name_field", r);
    acid_name_field().onKeyDown(
        [this](const std::string& key) { return acid_name_field_KeyDown(key); });
  }
  add<ui::Label>("StaticText4", dialogs::label(9, 159, 602, 105, 9, kMergeText, 0, true));
}

void assign_residues::CreateControls1() {
  // The merge buttons stand over the paragraph's bottom edge, made after it so they lie above
  // it. No merge exists, so its button is shown disabled.
  {
    ui::LayoutRecord r =
        dialogs::push_button(342, 244, 269, 10, "Load File and Merge Residue Names");
    r.set("Enabled", false);
    add<ui::PushButton>("PushButton1", r);
  }
  add<ui::PushButton>("cancel_file", dialogs::push_button(256, 244, 75, 11, "Cancel"));
  cancel_file().onAction([this] { cancel_file_Action(); });
  {
    // The dash fills the gap between the name field, which ends at 375 (303 + 72), and the number
    // field, which starts at 387.
    ui::LayoutRecord r = dialogs::label(376, 102, 13, 20, 12, "\u2013", 0);
    r.set("TextSize", 18.0);
    add<ui::Label>("StaticText5", r);
  }
  {
    ui::LayoutRecord r = dialogs::text_field(387, 98, 72, 28, 13);
    r.set("UseFocusRing", true);
    add<ui::TextField>("acid_number_field", r);
    acid_number_field().onKeyDown(
        [this](const std::string& key) { return acid_number_field_KeyDown(key); });
  }
  add<ui::Label>("StaticText6", dialogs::label(289, 128, 98, 20, 14, "amino acid", 1));
  add<ui::Label>("StaticText7", dialogs::label(387, 128, 72, 20, 15, "number", 1));
}

// These accessors find a control by the name and type it was added with, so a rename or a change
// of type must be made in both places.
ui::GroupBox& assign_residues::GroupBox1() const { return control<ui::GroupBox>("GroupBox1"); }
ui::RadioButton& assign_residues::residue(int64_t index) const {
  return control<ResidueButton>("residue", index);
}
ui::Slider& assign_residues::Slider1() const { return control<ui::Slider>("Slider1"); }
ui::Label& assign_residues::StaticText1() const { return control<ui::Label>("StaticText1"); }
ui::PushButton& assign_residues::go_fragment() const {
  return control<ui::PushButton>("go_fragment");
}
ui::PushButton& assign_residues::cancel_fragment() const {
  return control<ui::PushButton>("cancel_fragment");
}
ui::Separator& assign_residues::Separator1() const {
  return control<ui::Separator>("Separator1");
}
ui::Label& assign_residues::StaticText2() const { return control<ui::Label>("StaticText2"); }
ui::Label& assign_residues::StaticText3() const { return control<ui::Label>("StaticText3"); }
ui::TextField& assign_residues::acid_name_field() const {
  return control<ui::TextField>("acid_name_field");
}
ui::Label& assign_residues::StaticText4() const { return control<ui::Label>("StaticText4"); }
ui::PushButton& assign_residues::PushButton1() const {
  return control<ui::PushButton>("PushButton1");
}
ui::PushButton& assign_residues::cancel_file() const {
  return control<ui::PushButton>("cancel_file");
}
ui::Label& assign_residues::StaticText5() const { return control<ui::Label>("StaticText5"); }
ui::TextField& assign_residues::acid_number_field() const {
  return control<ui::TextField>("acid_number_field");
}
ui::Label& assign_residues::StaticText6() const { return control<ui::Label>("StaticText6"); }
ui::Label& assign_residues::StaticText7() const { return control<ui::Label>("StaticText7"); }

void assign_residues::choose(int64_t index) {
  // Our radio buttons report the program's selections as clicks; those must not rewrite the
  // name field.
  Qignore = true;
  // Qignore has to be set around this call: without it residue_Action would run and put the
  // capitalised caption name over what the user is typing.
  residue(index).setValue(true);
  Qignore = false;
}

// Gly is selected first as the fallback. A suggestion that fits no caption, such as "HEM", leaves
// that button selected while the name field shows HEM, and Go uses the field.
void assign_residues::Event_Open() {
  const core::MainWindowState& s = m_main.state();
  residue_number = 1;
  residue_name = "Gly";
  choose(0);
  // Shorter names are passed over, because the search below accepts a match anywhere in a caption:
  // "ly" would be found in "Gly(G)".
  if (base::Len(s.Resname) >= 3) {
    residue_name = s.Resname;
    residue_number = base::itrunc(base::val(s.Resnum));
    for (int64_t i = 0; i < kResidues; ++i) {
      if (base::InStr(kCaptions[static_cast<std::size_t>(i)], s.Resname) > 0) {
        choose(i);
        break;
      }
    }
  }
  // Written last, once the name and number are settled; choose leaves both fields alone.
  acid_name_field().setText(residue_name);
  acid_number_field().setText(base::str(residue_number));
}

void assign_residues::residue_Action() {
  if (Qignore) return;
  for (int64_t i = 0; i < kResidues; ++i) {
    // The scan stops at the first button that is set, so it relies on the group having one
    // selected at a time.
    if (!residue(i).Value()) continue;
    residue_name = member_name(i);
    acid_name_field().setText(residue_name);
    return;
  }
}

// The link runs one way: moving the slider replaces a number typed by hand, but typing a number
// doesn't move the slider.
void assign_residues::Slider1_ValueChanged() {
  residue_number = Slider1().Value();
  acid_number_field().setText(base::str(residue_number));
}

bool assign_residues::acid_name_field_KeyDown(const std::string& key) {
  (void)key;
  // The text read here lacks the key now being pressed. With "al" in the field, pressing "a" still
  // finds nothing; Ala(A) is selected at the next key. Later letters don't matter, as "alanine" is
  // cut to "ala".
  const std::string typed = base::Lowercase(base::Left(base::Trim(acid_name_field().Text()), 3));
  for (int64_t i = 0; i < kResidues; ++i) {
    if (base::Lowercase(member_name(i)) == typed) {
      // A text that names no residue leaves the earlier selection as it was.
      choose(i);
      break;
    }
  }
  return false;
}

// Nothing needs to follow the number as it is typed; Go reads the finished text.
bool assign_residues::acid_number_field_KeyDown(const std::string& key) {
  (void)key;
  return false;
}

// Blank fields are accepted too: an empty name and number give "0", not the empty text.
void assign_residues::go_fragment_Action() {
  m_main.state().fragment_name =
      residue_label_from_fields(acid_name_field().Text(), acid_number_field().Text());
  Close();
}

// A label from Go ends in a number and so isn't empty, which lets the empty text stand for a
// cancelled dialog. Clearing also drops a label left from an earlier showing.
void assign_residues::cancel_fragment_Action() {
  m_main.state().fragment_name.clear();
  Close();
}

}  // namespace vextal::protein
