// The residue selection window's frame, its 59 controls in creation (and tab) order, and their
// accessors.

#include <array>
#include <string>

#include "dialogs/dialog_records.h"
#include "dialogs/window_record.h"
#include "protein/residue_list_input_window.h"

namespace vextal::protein {

namespace {

constexpr const char* kInstructions =
    "Enter up to 25 residues, one in each box, e.g: Asp28 (no space), Unk28 (any residue found "
    "at position 28), Ret0 indicates any residue with the name RET regardless of number.  "
    "Improperly formatted editfields are ignored.  The odometer shows the number of atoms "
    "accepted, or if gradient pdb is available: (atoms selected).(atoms shifted)";

// A multi-line text area with the kind's defaults: black on white, bordered, plain, editable.
ui::LayoutRecord text_area(int64_t left, int64_t top, int64_t width, int64_t height, int64_t tab,
                           const std::string& text) {
  // Callers change single settings by calling set again on the returned record: template_field
  // turns ReadOnly on, and EditField1 adds a vertical scroll bar and its own font.
  ui::LayoutRecord r = dialogs::placed(left, top, width, height, tab);
  r.set("Text", text).set("TextColor", base::Color(0x000000));
  r.set("BackColor", base::Color(0xFFFFFF)).set("Border", true).set("Alignment", int64_t{0});
  r.set("ReadOnly", false).set("Multiline", true).set("Styled", false);
  r.set("ScrollbarHorizontal", false).set("ScrollbarVertical", false).set("LimitText", int64_t{0});
  r.set("AcceptTabs", false).set("HideSelection", true).set("LineSpacing", 1.0);
  r.set("SpellChecking", true).set("UseFocusRing", true);
  r.set("DataSource", "").set("DataField", "");
  return r;
}

// Shared by the residue boxes and the plane fields, so a change of the 90 by 22 size here alters
// both groups and may break the spacing computed by their callers.
ui::LayoutRecord field(int64_t left, int64_t top, int64_t tab) {
  ui::LayoutRecord r = dialogs::text_field(left, top, 90, 22, tab);
  return r.set("UseFocusRing", true);
}

// Box k of the residue grid: rows of five, 102 apart; rows 0 to 3 at 301 + 34r, row 4 at 434.
ui::LayoutRecord residue_box(int64_t k, int64_t tab) {
  // Box 7 has row 1 and column 1, so it lies at left 114, top 335; box 20 ends the fourth row at
  // left 420, top 403. Box 21 starts row 4 at left 12, where the fixed top of 434 replaces the 437
  // the formula would give.
  const int64_t row = (k - 1) / 5, column = (k - 1) % 5;
  return field(12 + 102 * column, row < 4 ? 301 + 34 * row : 434, tab);
}

// index is the number by which option_box finds the control and also the element of Qauto_extract
// that Done fills from it. CreateControls1 picks the rows by their position in the table, so
// inserting or moving a row means adjusting its loops as well.
struct OptionRow {
  int64_t tab, index, left, top, width;
  const char* caption;
};

// The option boxes in creation order (the second pass makes other controls between them).
constexpr std::array<OptionRow, 17> kOptionRows = {{
    {31, 10, 13, 529, 142, "add waters (<4 A)"},
    {32, 11, 153, 529, 146, "add waters (<8 A)"},
    {33, 15, 493, 529, 176, "add hydrogens (nominal)"},
    {37, 12, 13, 551, 270, "Include nearby backbone carbonyls (<4 A)"},
    {38, 13, 302, 551, 177, "Include carbonyls (<8 A)"},
    {39, 14, 493, 551, 177, "Include carbonyls (<16 A)"},
    {40, 21, 13, 574, 270, "Include nearby Arg && Lys residues (<4 A)"},
    {41, 22, 302, 574, 177, "Include Arg && Lys (<8 A)"},
    {42, 23, 493, 574, 177, "Include Arg && Lys (<16 A)"},
    {43, 24, 13, 597, 270, "Include nearby Asp && Glu residues (<4 A)"},
    {44, 25, 302, 596, 177, "Include Asp && Glu (<8 A)"},
    {45, 26, 493, 596, 177, "Include Asp && Glu (<16 A)"},
    {46, 27, 13, 620, 270, "Include nearby polar residues (<4 A)"},
    {47, 28, 302, 619, 177, "Include polar (<8 A)"},
    {48, 29, 493, 619, 177, "Include polar (<16 A)"},
    {52, 30, 13, 643, 437,
     "Reguire addons to be within 2 \xC3\x85 of plane defined by these 3 atoms:"},
    {53, 16, 302, 529, 146, "add waters (<12 A)"},
}};

}  // namespace

residue_list_input_window& residue_list_input_window::instance() {
  return ui::implicit_instance<residue_list_input_window>();
}

ui::LayoutRecord residue_list_input_window::layout() {
  ui::LayoutRecord r = dialogs::document_window(
      "Protein Residue Selection Window (Press Done to Exit)", 775, 691, false);
  // A close box would let ShowModal return without Done's checks and writes, and select_by_hand
  // would then pass on what Globals held before.
  r.set("CloseButton", false);
  return r;
}

// Both passes must be through before Event_Open runs, since it fills the residue boxes made in the
// first and sets option boxes and flip_gradient made in the second.
void residue_list_input_window::createControls() {
  CreateControls0();
  CreateControls1();
}

void residue_list_input_window::CreateControls0() {
  add<ui::Label>("StaticText1", dialogs::label(22, 212, 483, 81, 0, kInstructions, 0, true));
  {
    ui::LayoutRecord r = text_area(
        522, 335, 232, 121, 1,
        "Select Next Template loads residue lists.  A brief description is shown in this box.");
    // Setting ReadOnly again replaces the editable default of text_area; fill_boxes still writes
    // the description from code.
    add<ui::TextArea>("template_field", r.set("ReadOnly", true));
  }
  // The last argument is the member number that residue_field looks up. The tab positions k + 1
  // run from 2 to 21, following the label at 0 and template_field at 1.
  for (int64_t k = 1; k <= 20; ++k) add<ResidueField>("residue_field", residue_box(k, k + 1), k);
  add<ui::PushButton>("template_button",
                      dialogs::push_button(472, 497, 179, 22, "Select Next Template"));
  // The accessor finds the control by name, so a handler can be bound only after the add call; the
  // same order holds for the controls below.
  template_button().onAction([this] { template_button_Action(); });
  {
    ui::LayoutRecord r = dialogs::push_button(665, 497, 90, 23, "Done (Exit)");
    add<ui::PushButton>("Done_button", r.set("Bold", true));
    Done_button().onAction([this] { Done_button_Action(); });
  }
  add<ui::PushButton>("clear_button", dialogs::push_button(372, 497, 88, 24, "Clear All"));
  clear_button().onAction([this] { clear_button_Action(); });
  {
    ui::LayoutRecord r =
        text_area(11, 14, 746, 188, 25,
                  "If a pdb file has been loaded successfully, it will be presented here.");
    // PDB records are laid out in fixed columns, which line up only in a fixed-width font such as
    // Courier.
    r.set("TextFont", "Courier").set("ScrollbarVertical", true);
    add<ui::TextArea>("EditField1", r);
  }
  // "Text Size +" is made, bound and placed in the tab order before "Text Size -".
  add<TextSizeButton>("text_size", dialogs::push_button(117, 497, 89, 26, "Text Size +"), 1);
  // The pressed button is handed over because both sizes share one handler, which takes the
  // direction from its index.
  text_size(1).onAction([this] { text_size_Action(text_size(1)); });
  add<TextSizeButton>("text_size", dialogs::push_button(15, 497, 89, 27, "Text Size -"), 0);
  text_size(0).onAction([this] { text_size_Action(text_size(0)); });
  add<ui::Label>("StaticText2",
                 dialogs::label(14, 471, 391, 20, 28,
                                "Hold shift key down to alter contents of residue boxes", 1));
  add<ui::PushButton>("mark_matches",
                      dialogs::push_button(218, 497, 142, 29, "Show Hits in Yellow"));
  // One handler serves both modes: it goes by Qgradient, not by the caption, which
  // open_shifted_protein_Action changes.
  mark_matches().onAction([this] { mark_matches_Action(); });
}

void residue_list_input_window::CreateControls1() {
  {
    ui::LayoutRecord r = dialogs::placed(523, 468, 231, 12, 30);
    // The maximum of 100 is only a starting value; mark_matches_Action sets it from the number of
    // lines before each pass.
    add<ui::ProgressBar>("ProgressBar1", r.set("Value", int64_t{0}).set("Maximum", int64_t{100}));
  }
  const auto option = [this](const OptionRow& o) {
    ui::LayoutRecord r = dialogs::placed(o.left, o.top, o.width, 20, o.tab);
    // Each box starts unchecked; Event_Open then sets 10, 11 and 15 from their flags, so the
    // others begin clear at every showing.
    add<OptionBox>("option_box", r.set("Caption", o.caption).set("Value", false), o.index);
    ui::CheckBox& box = option_box(o.index);
    // box refers to the control itself and not to a local copy, so the handler may use it after
    // this lambda has returned, for as long as the window keeps the control.
    box.onAction([this, &box] { option_box_Action(box); });
  };
  // The table is used in slices so that the tab positions stay in creation order: these three rows
  // take 31 to 33, and the canvas below has 36 before the next slice starts at 37.
  for (size_t i = 0; i < 3; ++i) option(kOptionRows[i]);
  add<ui::PushButton>("open_shifted_protein",
                      dialogs::push_button(523, 254, 231, 34, "Open Gradient Protein pdb"));
  open_shifted_protein().onAction([this] { open_shifted_protein_Action(); });
  // The caption doubles as state: flip_gradient_Action hands it to protein::flip_gradient to
  // choose the text, so its wording must stay in step with what that function expects.
  add<ui::PushButton>("flip_gradient",
                      dialogs::push_button(523, 221, 231, 35, "Show Gradient pdb File"));
  flip_gradient().onAction([this] { flip_gradient_Action(); });
  {
    ui::LayoutRecord r = dialogs::placed(522, 299, 232, 31, 36);
    r.set("Transparent", true).set("EraseBackground", true).set("DoubleBuffer", false);
    // The canvas only shows the odometer drawn by draw_odometer, so it takes neither the focus nor
    // tabs.
    r.set("AcceptFocus", false).set("AcceptTabs", false).set("UseFocusRing", true);
    add<ui::Canvas>("odometer_canvas", r);
  }
  // These twelve rows are boxes 12 to 14 and 21 to 29, at tab positions 37 to 48.
  for (size_t i = 3; i < 15; ++i) option(kOptionRows[i]);
  // The plane fields show the platform's default text size (0).
  const std::array<int64_t, 3> plane_lefts = {462, 562, 660};
  // The fields take tab positions 49 to 51, just before box 30 at 52, although that box stands to
  // their left on the same line.
  for (int64_t l = 1; l <= 3; ++l) {
    ui::LayoutRecord r = field(plane_lefts[static_cast<size_t>(l - 1)], 643, 48 + l);
    add<PlaneAtomField>("plane_atom", r.set("TextSize", 0.0), l);
  }
  option(kOptionRows[15]);
  // Box 16 is made last of the options but shown on the first option line, between 11 and 15,
  // since its place comes from the table and not from the order of creation.
  option(kOptionRows[16]);
  // k + 33 gives tab positions 54 to 58, which closes the count of 59 controls that began at 0.
  for (int64_t k = 21; k <= 25; ++k) add<ResidueField>("residue_field", residue_box(k, k + 33), k);
}

// The accessors are const yet return references through which the control can be changed, which is
// how const helpers such as fill_boxes can write to the window.
ui::Label& residue_list_input_window::StaticText1() const {
  return control<ui::Label>("StaticText1");
}
ui::TextArea& residue_list_input_window::template_field() const {
  return control<ui::TextArea>("template_field");
}
// Asked for by the class it was added with and returned as its base, so callers need not know the
// array's own class; the other control arrays work alike.
ui::TextField& residue_list_input_window::residue_field(int64_t member) const {
  return control<ResidueField>("residue_field", member);
}
ui::PushButton& residue_list_input_window::template_button() const {
  return control<ui::PushButton>("template_button");
}
ui::PushButton& residue_list_input_window::Done_button() const {
  return control<ui::PushButton>("Done_button");
}
ui::PushButton& residue_list_input_window::clear_button() const {
  return control<ui::PushButton>("clear_button");
}
ui::TextArea& residue_list_input_window::EditField1() const {
  return control<ui::TextArea>("EditField1");
}
ui::PushButton& residue_list_input_window::text_size(int64_t member) const {
  return control<TextSizeButton>("text_size", member);
}
ui::Label& residue_list_input_window::StaticText2() const {
  return control<ui::Label>("StaticText2");
}
ui::PushButton& residue_list_input_window::mark_matches() const {
  return control<ui::PushButton>("mark_matches");
}
ui::ProgressBar& residue_list_input_window::ProgressBar1() const {
  return control<ui::ProgressBar>("ProgressBar1");
}
// The member is the option's own number and not its position in kOptionRows: box 15 is the third
// row there.
ui::CheckBox& residue_list_input_window::option_box(int64_t member) const {
  return control<OptionBox>("option_box", member);
}
ui::PushButton& residue_list_input_window::open_shifted_protein() const {
  return control<ui::PushButton>("open_shifted_protein");
}
ui::PushButton& residue_list_input_window::flip_gradient() const {
  return control<ui::PushButton>("flip_gradient");
}
ui::Canvas& residue_list_input_window::odometer_canvas() const {
  return control<ui::Canvas>("odometer_canvas");
}
ui::TextField& residue_list_input_window::plane_atom(int64_t member) const {
  return control<PlaneAtomField>("plane_atom", member);
}

}  // namespace vextal::protein
