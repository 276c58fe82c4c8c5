/*
 * Builds and runs the window in which helix ranges, strand ranges and eight residue colour lists
 * are edited. Event_Open takes the texts from the labels of the loaded molecule and keeps the
 * untagged labels in resnames; presets, the helix guess and mouse grabs then change only the
 * fields. update_and_exit_Action is the step that writes the fields back to the globals. Grabbing
 * residues runs through shared state: show_set_MouseDown fills string_saved and raises
 * Q_data_available, and the next press on a colour field uses both up.
 */
#include "protein/protein_window.h"

#include <algorithm>
#include <array>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "base/text.h"
#include "core/globals.h"
#include "dialogs/dialog_records.h"
#include "dialogs/window_record.h"
#include "protein/display_tags.h"
#include "protein/helix_guess.h"
#include "protein/protein_presets.h"
#include "protein/residue_names.h"
#include "ui/owned_instance.h"

namespace vextal::protein {

namespace {

constexpr int64_t kLists = 10;
// The caption above the finder steps through these codes by position, so their number must match
// the limit of 20 in field_label_MouseDown.
constexpr const char* kAcids =
    "asp,glu,lys,his,arg,tyr,ser,thr,asn,gln,cys,met,pro,trp,phe,leu,val,ile,ala,gly";
constexpr const char* kFinderCaption =
    "To find all the residues of a given type, enter the three letter code at right and they "
    "will be listed below:";
constexpr const char* kPresetCaption =
    "To load recommended values for selected proteins, choose the protein at lower left and "
    "then press load:\r";

// The ten list fields in the order of their captions field_label(1) to (10).
struct ListRow {
  // The control's name, used both to create the field and to find it again. It must match the
  // string in the accessor of that field.
  const char* field;
  int64_t left, top, width;
  uint32_t field_colour;
  int64_t label_left, label_width;
  const char* caption;
  uint32_t label_colour;
};
constexpr std::array<ListRow, kLists> kRows = {{
    {"helices_field", 201, 14, 598, 0xB20000, 10, 181, "Helices (n1-n2,n3-n4,etc.):", 0xBF0000},
    {"beta_field", 244, 42, 555, 0xA88600, 10, 224, "Beta strands (n1-n2,n3-n4,etc.):",
     0xA39800},
    {"blue_field", 244, 80, 555, 0x0008FF, 10, 224, "Blue residues (arg82,lys296,...):",
     0x0008FF},
    {"red_field", 244, 107, 555, 0xBC0000, 10, 224, "Red residues (asp85,glu113,...):",
     0xBC0000},
    {"black_field", 244, 134, 555, 0x000000, 10, 224, "Black residues (tyr185,phe157,...):",
     0x000000},
    {"orange_field", 244, 161, 555, 0xDD5900, 10, 224, "Orange residues (ret,pid,...):",
     0xDB5400},
    {"green_field", 244, 198, 555, 0x007F00, 8, 224, "Green residues:", 0x007C00},
    {"teal_field", 244, 225, 555, 0x007C7C, 8, 224, "Teal residues:", 0x007F7F},
    {"purple_field", 244, 252, 555, 0xBF00BF, 8, 224, "Purple residues:", 0xBC00BC},
    {"yellow_field", 244, 279, 555, 0xBCBF00, 8, 224, "Yellow residues:", 0xADAD00},
}};
// The caption index (1..10) of each colour class's field.
constexpr std::array<int64_t, kColourClasses> kCaptionOfClass = {6, 4, 3, 5, 7, 8, 9, 10};

// One y serves both ends, so the line is always horizontal.
ui::LayoutRecord line(int64_t x1, int64_t y, int64_t x2, int64_t tab) {
  return {{"X1", x1},  {"Y1", y},
          {"X2", x2},  {"Y2", y},
          {"BorderColor", base::Color(0x000000)},
          {"BorderWidth", 1},
          {"TabIndex", tab},
          {"Visible", true},
          {"LockLeft", false},
          {"LockTop", false},
          {"LockRight", false},
          {"LockBottom", false}};
}

}  // namespace

protein_window& protein_window::instance(app::MainWindow& main) {
  return ui::owned_instance<protein_window>(main);
}

void show_protein_window(app::MainWindow& main) { protein_window::instance(main).ShowModal(); }

ui::LayoutRecord protein_window::layout() {
  ui::LayoutRecord r = dialogs::document_window(
      "Assign Secondary Structure and Selected Residues to Display", 803, 483, true);
  r.set("HasBackColor", true).set("BackColor", base::Color(0xFFF8C9));
  return r;
}

void protein_window::createControls() {
  CreateControls0();
  CreateControls1();
}

void protein_window::CreateControls0() {
  // Counts up with each control, so the order of creation is the tab order. The last label made
  // here gets 29, and CreateControls1 goes on with fixed numbers from 30; a control added here
  // means shifting those.
  int64_t tab = 0;
  // A list field and its caption, in that order; the colour fields also normalise on exit and
  // take a grab on a press.
  const auto list_row = [&](int64_t index) {
    // Captions count from 1 and the table from 0: index 3 reads kRows[2], the blue row.
    const ListRow& row = kRows[static_cast<size_t>(index - 1)];
    {
      ui::LayoutRecord r = dialogs::text_field(row.left, row.top, row.width, 22, tab++);
      r.set("TextColor", base::Color(row.field_colour)).set("UseFocusRing", true);
      ui::TextField& f = add<ui::TextField>(row.field, r);
      // Rows 1 and 2 hold number ranges such as "32-64", not residue names, so they get neither
      // the tidying nor the grab.
      if (index >= 3) {
        // The handler keeps `f` by reference, so the control has to live as long as its handlers
        // do.
        f.onMouseExit([this, &f] { colour_field_MouseExit(f); });
        f.onMouseDown([this, &f](int64_t x, int64_t y) { return colour_field_MouseDown(f, x, y); });
      }
    }
    ui::LayoutRecord r =
        dialogs::label(row.label_left, row.top, row.label_width, 20, tab++, row.caption, 0);
    r.set("TextColor", base::Color(row.label_colour));
    // All captions share one name and differ by index, which is how field_label_MouseDown tells
    // which field a press belongs to.
    ui::Label& l = add<FieldLabel>("field_label", r, index);
    l.onMouseDown([this, &l](int64_t x, int64_t y) { return field_label_MouseDown(l, x, y); });
  };
  for (int64_t i = 1; i <= 4; ++i) list_row(i);
  add<ui::Line>("Line1", line(7, 71, 798, tab++));
  list_row(5);
  list_row(6);
  add<ui::PushButton>("help_button", dialogs::push_button(8, 454, 69, tab++, "Help"));
  add<ui::PushButton>("update_and_exit", dialogs::push_button(530, 454, 234, tab++,
                                                              "Update main editfield and exit"));
  update_and_exit().onAction([this] { update_and_exit_Action(); });
  add<ui::Line>("Line2", line(7, 190, 798, tab++));
  for (int64_t i = 7; i <= 10; ++i) list_row(i);
  add<ui::Line>("Line3", line(8, 308, 799, tab++));
  {
    ui::LayoutRecord r = dialogs::label(7, 316, 700, 20, tab++, kFinderCaption, 0);
    // Index 11 lies outside the list rows: a press on this caption steps to the next residue code
    // and does not cut or paste a field.
    ui::Label& l = add<FieldLabel>("field_label", r, 11);
    l.onMouseDown([this, &l](int64_t x, int64_t y) { return field_label_MouseDown(l, x, y); });
  }
  {
    ui::LayoutRecord r = dialogs::text_field(719, 315, 80, 22, tab++);
    r.set("UseFocusRing", true);
    add<ui::TextField>("residue_code", r);
    residue_code().onTextChange([this] { residue_code_TextChange(); });
    residue_code().onMouseExit([this] { residue_code_MouseExit(); });
  }
  {
    ui::LayoutRecord r = dialogs::text_field(6, 343, 793, 22, tab++);
    r.set("UseFocusRing", true);
    add<ui::TextField>("show_set", r);
    show_set().onMouseDown([this](int64_t x, int64_t y) { return show_set_MouseDown(x, y); });
  }
  add<ui::Line>("Line4", line(7, 377, 798, tab++));
  add<ui::Label>("StaticText12", dialogs::label(7, 384, 788, 20, tab++, kPresetCaption, 0));
}

void protein_window::CreateControls1() {
  {
    ui::LayoutRecord r = dialogs::placed(10, 409, 402, 20, 30);
    // Only a placeholder: Event_Open deletes all rows and adds those of kProteinRows.
    r.set("InitialValue", "list of proteins is loaded in OPEN").set("ListIndex", int64_t{0});
    add<ui::PopupMenu>("protein_popup", r);
  }
  {
    ui::LayoutRecord r = dialogs::push_button(431, 409, 368, 31,
                                              "Load Recommended Structure and Residues");
    add<ui::PushButton>("load_recommended", r);
    load_recommended().onAction([this] { load_recommended_Action(); });
  }
  add<ui::Line>("Line5", line(7, 440, 798, 32));
  add<ui::PushButton>("exit_no_update",
                      dialogs::push_button(353, 454, 169, 33, "Exit without updating"));
  exit_no_update().onAction([this] { exit_no_update_Action(); });
  add<ui::PushButton>("guess_helices",
                      dialogs::push_button(94, 454, 247, 34, "Guess at helical and beta content"));
  guess_helices().onAction([this] { guess_helices_Action(); });
}

ui::TextField& protein_window::helices_field() const {
  return control<ui::TextField>("helices_field");
}
ui::Label& protein_window::field_label(int64_t index) const {
  // Needs the index as well as the name; 1 to 10 are the list captions and 11 is the finder's.
  return control<FieldLabel>("field_label", index);
}
ui::TextField& protein_window::beta_field() const { return control<ui::TextField>("beta_field"); }
ui::TextField& protein_window::blue_field() const { return control<ui::TextField>("blue_field"); }
ui::TextField& protein_window::red_field() const { return control<ui::TextField>("red_field"); }
ui::Line& protein_window::Line1() const { return control<ui::Line>("Line1"); }
ui::TextField& protein_window::black_field() const {
  return control<ui::TextField>("black_field");
}
ui::TextField& protein_window::orange_field() const {
  return control<ui::TextField>("orange_field");
}
ui::PushButton& protein_window::help_button() const {
  return control<ui::PushButton>("help_button");
}
ui::PushButton& protein_window::update_and_exit() const {
  return control<ui::PushButton>("update_and_exit");
}
ui::Line& protein_window::Line2() const { return control<ui::Line>("Line2"); }
ui::TextField& protein_window::green_field() const {
  return control<ui::TextField>("green_field");
}
ui::TextField& protein_window::teal_field() const { return control<ui::TextField>("teal_field"); }
ui::TextField& protein_window::purple_field() const {
  return control<ui::TextField>("purple_field");
}
ui::TextField& protein_window::yellow_field() const {
  return control<ui::TextField>("yellow_field");
}
ui::Line& protein_window::Line3() const { return control<ui::Line>("Line3"); }
ui::TextField& protein_window::residue_code() const {
  return control<ui::TextField>("residue_code");
}
ui::TextField& protein_window::show_set() const { return control<ui::TextField>("show_set"); }
ui::Line& protein_window::Line4() const { return control<ui::Line>("Line4"); }
ui::Label& protein_window::StaticText12() const { return control<ui::Label>("StaticText12"); }
ui::PopupMenu& protein_window::protein_popup() const {
  return control<ui::PopupMenu>("protein_popup");
}
ui::PushButton& protein_window::load_recommended() const {
  return control<ui::PushButton>("load_recommended");
}
ui::Line& protein_window::Line5() const { return control<ui::Line>("Line5"); }
ui::PushButton& protein_window::exit_no_update() const {
  return control<ui::PushButton>("exit_no_update");
}
ui::PushButton& protein_window::guess_helices() const {
  return control<ui::PushButton>("guess_helices");
}
ui::TextField& protein_window::colour_field(int colour_class) const {
  // Colour classes and rows are ordered differently, so the way leads through the caption index.
  // Class 0, orange, gives 6 and so kRows[5], the orange field. The at() throws for a class
  // outside the table.
  const int64_t caption = kCaptionOfClass.at(static_cast<size_t>(colour_class));
  return control<ui::TextField>(kRows[static_cast<size_t>(caption - 1)].field);
}

std::vector<std::string> protein_window::molecule_labels() const {
  const core::Globals& g = app::globals();
  // Takes the smaller of the two counts so that the loop never reads past the label array. The
  // globals count from 1 and the result from 0: the label of atom i lands at [i - 1].
  const int64_t n = std::min(g.natoms, g.residuename.ubound());
  std::vector<std::string> labels;
  // A negative n turned into size_t would ask for a huge reserve, hence the floor of 0.
  labels.reserve(static_cast<size_t>(std::max<int64_t>(n, 0)));
  for (int64_t i = 1; i <= n; ++i) labels.push_back(g.residuename[i]);
  return labels;
}

void protein_window::Event_Open() {
  OpenedTags opened = open_from_labels(molecule_labels());
  // Kept for the whole session of the window: the finder searches these labels and
  // update_and_exit_Action puts new tags on them. Tagging the untagged form keeps old tags from
  // piling up.
  resnames = std::move(opened.untagged);
  helices_field().setText(opened.fields.helices);
  beta_field().setText(opened.fields.beta);
  protein_popup().DeleteAllRows();
  for (const std::string_view row : kProteinRows) protein_popup().AddRow(std::string(row));
  for (int c = 0; c < kColourClasses; ++c)
    colour_field(c).setText(opened.fields.colours[static_cast<size_t>(c)]);
  list_of_acids = kAcids;
}

bool protein_window::field_label_MouseDown(ui::Label& member, int64_t, int64_t) {
  const int64_t index = member.Index();
  if (index >= 1 && index <= kLists) {
    ui::TextField& f = control<ui::TextField>(kRows[static_cast<size_t>(index - 1)].field);
    // A press on a caption cuts or pastes. Four or more characters are cut into
    // last_click_contents; a shorter text, even one of three characters, is overwritten with what
    // was cut last. The store is shared by the ten fields, so pressing the red caption and then
    // that of an empty blue field moves the list across. Pasting does not empty the store, so the
    // same list can go into several fields.
    if (base::Len_chars(base::Trim(f.Text())) < 4) {
      f.setText(last_click_contents);
    } else {
      last_click_contents = f.Text();
      f.setText("");
    }
  } else if (index == 11) {
    // Covers both the first press, should nacid start outside the range, and the wrap: after "gly"
    // at 20 the count is 21 and the next press starts again with "asp".
    if (nacid < 1 || nacid > 20) nacid = 1;
    const std::string code = base::NthField(list_of_acids, ",", nacid);
    ++nacid;
    residue_code().setText(code);
    // The code was written by the program: the next exit must not search again.
    Qnewsearch = false;
    list_residues(code);
  }
  return false;
}

void protein_window::list_residues(const std::string& code) {
  show_set().setText(residue_finder_list(resnames, code));
  show_set().Refresh();
}

void protein_window::colour_field_MouseExit(ui::TextField& field) {
  field.setText(cleanup(field.Text()));
}

bool protein_window::colour_field_MouseDown(ui::TextField& field, int64_t, int64_t) {
  // Without a pending grab the press is an ordinary click and the text stays untouched.
  if (!Q_data_available) return false;
  // Lowered at once, so one grab is dropped into one field only.
  Q_data_available = false;
  // The added comma separates old and new text, and the replacement removes the double it may
  // cause: "glu113," and "asp85," join to "glu113,,asp85," and end as "glu113,asp85,". An empty
  // field gives ",asp85,", whose leading comma is erased below.
  std::string t = base::ReplaceAll(base::Trim(field.Text()) + "," + string_saved, ",,", ",");
  if (!t.empty() && t[0] == ',') t.erase(0, 1);
  field.setText(t);
  return false;
}

void protein_window::residue_code_MouseExit() {
  // Leaving the field without a new code must not search again, since that would replace what
  // show_set holds, including a list already partly grabbed.
  if (!Qnewsearch) return;
  Qnewsearch = false;
  const FinderCode found = finder_code(residue_code().Text());
  residue_code().setText(found.code);
  // Our own write raised TextChange: the next exit must not search again.
  Qnewsearch = false;
  if (!found.names_residues) {
    // The notice takes the place of the list; show_set_MouseDown knows it by its text and does not
    // grab it.
    show_set().setText(kNoResidueCode);
    show_set().Refresh();
    return;
  }
  list_residues(found.code);
}

bool protein_window::show_set_MouseDown(int64_t x, int64_t) {
  // A second press before the drop takes the grab back: the list as it was before comes back and
  // the pending text can no longer be dropped.
  if (Q_data_available) {
    Q_data_available = false;
    show_set().setText(show_set_saved);
    return false;
  }
  const std::string text = show_set().Text();
  // A notice is no residue text.
  if (text == kGrabbedWholeSet || text == kNoResidueCode) return false;
  // The place of the press chooses the amount: from 200 to the right the whole list is taken, left
  // of that only its first entry.
  if (x >= 200) {
    if (base::Len_chars(text) < 4) return false;
    show_set_saved = text;
    string_saved = text;
    show_set().setText(kGrabbedWholeSet);
    Q_data_available = true;
    return false;
  }
  // For "asp85,asp96,asp212" the grab is "asp85," and "asp96,asp212" stays in the field, so
  // repeated presses and drops work through the list. Without a comma substr takes the whole text
  // and the field keeps it.
  const size_t comma = text.find(',');
  const std::string first = text.substr(0, comma);
  if (base::Len_chars(first) < 4) return false;
  // Saved before the field is shortened, because the undo at the top needs the full list.
  show_set_saved = text;
  string_saved = first + ",";
  if (comma != std::string::npos) show_set().setText(text.substr(comma + 1));
  Q_data_available = true;
  return false;
}

void protein_window::load_recommended_Action() {
  const std::optional<DisplayFields> preset = protein_preset(protein_popup().Text());
  // Rows without a preset leave the fields as they are. A preset replaces all ten, so its empty
  // texts clear what stood there.
  if (!preset) return;
  helices_field().setText(preset->helices);
  beta_field().setText(preset->beta);
  for (int c = 0; c < kColourClasses; ++c)
    colour_field(c).setText(preset->colours[static_cast<size_t>(c)]);
}

void protein_window::guess_helices_Action() {
  const core::Globals& g = app::globals();
  const std::vector<std::string> labels = molecule_labels();
  std::vector<core::detail::Point> positions;
  positions.reserve(labels.size());
  // Coordinates are read only as far as all three arrays reach, so there may be fewer positions
  // than labels. Both lists start with atom 1, and position k belongs to label k.
  const int64_t n = std::min({static_cast<int64_t>(labels.size()), g.x.ubound(), g.y.ubound(),
                              g.z.ubound()});
  for (int64_t i = 1; i <= n; ++i) positions.push_back({g.x[i], g.y[i], g.z[i]});
  const HelixGuess guess =
      protein::guess_helices(labels, positions, m_main.auto_set_beta_strands().Checked());
  // The guess overwrites both range fields, whatever they held, whereas the colour lists below
  // only fill gaps.
  helices_field().setText(guess.helices);
  beta_field().setText(guess.beta);
  // The main window's residue fields: blue, red, black, orange.
  std::array<std::string, kColourClasses> start;
  // The edit fields are not numbered in class order, so each is assigned by its class name. The
  // four classes not named here start out empty.
  start[kOrange] = m_main.EditField4().Text();
  start[kRed] = m_main.EditField2().Text();
  start[kBlue] = m_main.EditField1().Text();
  start[kBlack] = m_main.EditField3().Text();
  const std::array<std::string, kColourClasses> lists = colour_lists_of(labels, start);
  for (int c = 0; c < kColourClasses; ++c) {
    ui::TextField& f = colour_field(c);
    // A colour field that already holds text keeps it; one with nothing but blanks counts as
    // empty.
    if (base::Trim(f.Text()).empty()) f.setText(cleanup(lists[static_cast<size_t>(c)]));
  }
}

void protein_window::update_and_exit_Action() {
  core::Globals& g = app::globals();
  // The range texts go to the globals as typed, before the labels are tagged.
  g.helices_list = helices_field().Text();
  g.beta_list = beta_field().Text();
  DisplayFields fields;
  fields.helices = g.helices_list;
  fields.beta = g.beta_list;
  for (int c = 0; c < kColourClasses; ++c)
    fields.colours[static_cast<size_t>(c)] = colour_field(c).Text();
  // Works on the untagged labels from Event_Open together with the current fields, so all colour
  // fields must be read before the loop below overwrites them with colours_left.
  UpdatedTags updated = update_labels(resnames, fields);
  // Limits the copy to what both arrays hold; global labels beyond n stay as they were.
  const int64_t n = std::min(static_cast<int64_t>(updated.labels.size()), g.residuename.ubound());
  for (int64_t i = 1; i <= n; ++i) g.residuename[i] = updated.labels[static_cast<size_t>(i - 1)];
  // Moved only after the copy loop, which still reads updated.labels. From here on resnames holds
  // the tagged labels, not the untagged ones.
  resnames = std::move(updated.labels);
  for (int c = 0; c < kColourClasses; ++c)
    colour_field(c).setText(updated.colours_left[static_cast<size_t>(c)]);
  Close();
}

}  // namespace vextal::protein
