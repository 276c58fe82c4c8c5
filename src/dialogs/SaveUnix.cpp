/*
 * Shows the deck in an editable text area and writes what stands there to a file, with the line
 * ends of the button pressed. Event_Open fills the area, picks the extension and hides the
 * Gaussian controls outside Gaussian mode. The option controls do not collect settings for later:
 * each rewrites the text in the area at once, so every click works on the result of the earlier
 * ones and on typed changes. file_extension, check_point_filename and Qpdb_format carry choices
 * from one handler to another, and the save buttons meet in save_as.
 */
#include "dialogs/SaveUnix.h"

#include <cmath>
#include <memory>
#include <optional>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "app/menu_bar.h"
#include "base/color.h"
#include "base/convert.h"
#include "base/platform.h"
#include "dialogs/window_record.h"
#include "base/text.h"
#include "core/deck_cartesian_write.h"
#include "core/deck_zmatrix_write.h"
#include "core/globals.h"
#include "dialogs/saveunix_lines.h"
#include "dialogs/saveunix_link0.h"
#include "dialogs/saveunix_solvent.h"
#include "io/mainwindow_save.h"
#include "io/pdb_writer.h"
#include "io/saveas_rules.h"
#include "jobs/gaussian_listwindow.h"
#include "jobs/gaussian_modredundant.h"
#include "jobs/solvents.h"
#include "ui/files.h"
#include "ui/menu.h"
#include "ui/services.h"

namespace vextal::dialogs {

namespace {

// The platform's line end: what Globals.rtrn becomes while the dialog is open.
constexpr const char* kPlatformEol = "\n";

// The edges a control stays locked to when the window changes size. The bottom edge is missing
// because placed() locks it for every control.
struct Locks {
  bool left = true, top = false, right = false;
};

// What every control shares: locked to the bottom edge, the System font at 12.
ui::LayoutRecord placed(int64_t left, int64_t top, int64_t width, int64_t height, int64_t tab,
                        Locks locks = {}) {
  return {{"InitialParent", ""},
          {"Left", left},
          {"Top", top},
          {"Width", width},
          {"Height", height},
          {"TabIndex", tab},
          {"Visible", true},
          {"Enabled", true},
          {"LockLeft", locks.left},
          {"LockTop", locks.top},
          {"LockRight", locks.right},
          {"LockBottom", true},
          {"HelpTag", ""},
          {"TextFont", "System"},
          {"TextSize", 12.0},
          {"TextUnit", int64_t{0}},
          {"Bold", false},
          {"Italic", false},
          {"Underline", false}};
}

ui::LayoutRecord button(int64_t left, int64_t top, int64_t width, int64_t tab, const char* caption,
                        Locks locks = {}) {
  ui::LayoutRecord r = placed(left, top, width, 20, tab, locks);
  // Neither default nor cancel: Return and Escape press nothing here.
  r.set("Caption", std::string(caption)).set("Default", false).set("Cancel", false);
  r.set("ButtonStyle", int64_t{0});
  return r;
}

// Value and State both describe the tick, so both are derived from the same argument and cannot
// disagree at the start.
ui::LayoutRecord check(int64_t top, int64_t width, int64_t tab, const char* caption, bool on) {
  ui::LayoutRecord r = placed(12, top, width, 20, tab);
  r.set("Caption", std::string(caption)).set("Value", on).set("State", int64_t{on ? 1 : 0});
  return r;
}

// group is the name of the box that becomes the parent; CreateControls0 adds that box before its
// radios.
ui::LayoutRecord radio(const char* group, int64_t left, int64_t top, int64_t width, int64_t tab,
                       const char* caption) {
  ui::LayoutRecord r = placed(left, top, width, 20, tab);
  r.set("InitialParent", group).set("Caption", std::string(caption)).set("Value", false);
  return r;
}

// One radio of a set. index is what the handlers and the accessors go by, while the row's place in
// its table gives the tab order: "none" has index 0 but, as the seventh row, tab 6.
struct RadioRow {
  int64_t index, left, width;
  const char* caption;
};
// In the order they are made; the index says their place from the left.
constexpr RadioRow kExtensions[] = {
    {2, 297, 53, "*.xyz"}, {3, 359, 53, "*.cin"}, {4, 421, 60, "*.gjf"}, {5, 480, 67, "*.com"},
    {6, 550, 53, "*.dat"}, {7, 612, 63, "*.mop"}, {0, 178, 57, "none"},  {1, 240, 53, "*.in"}};
// The captions are more than labels: memory_select_Action hands the chosen one to memory_option,
// so a changed caption changes what that function receives.
constexpr RadioRow kMemory[] = {{2, 321, 70, "2048MB"}, {3, 396, 50, "4GB"},  {4, 460, 50, "6GB"},
                                {5, 540, 50, "12GB"},   {6, 614, 50, "14GB"}, {0, 180, 57, "none"},
                                {1, 240, 70, "1024MB"}};

// The extension each radio of the extension set gives (index 1 gives "pdb" after a
// conversion).
std::string extension_for(int64_t index, bool pdb) {
  // pdb matters for index 1 alone. Index 0, the radio "none", falls to the default and gives an
  // empty extension.
  switch (index) {
    case 1:
      return pdb ? "pdb" : "in";
    case 2:
      return "xyz";
    case 3:
      return "cin";
    case 4:
      return "gjf";
    case 5:
      return "com";
    case 6:
      return "dat";
    case 7:
      return "mop";
    default:
      return "";
  }
}

// MOPAC 22 reads the 2005 form of a deck (the older form's atom labels pass for connectivity),
// so a MOPAC deck that is exactly what the writer makes of the molecule is offered in that form.
// A copy of the molecule writes it: the molecule and the main window's text stay as they are.
// Anything else (typed text, a scan list, another program's deck) is shown as it stands.
std::optional<std::string> mopac_2005_form(const core::Globals& g, const std::string& text) {
  // Without Cartesian or internal coordinates there is no deck to compare with. An empty result
  // tells the caller to leave the text as it is.
  if (!g.Qxyz && !g.Qint) return std::nullopt;
  if (base::Lowercase(g.firstline).find("verivu") != std::string::npos) return std::nullopt;
  auto copy = std::make_unique<core::Globals>(g);
  copy->Qmopac2005 = false;
  const auto write = [&] {
    return copy->Qxyz ? core::cartesian_deck_text(*copy) : core::Internal_To_Text(*copy);
  };
  // The older form is written first and must equal the text exactly, so a single added blank is
  // enough to keep the user's text. Only after a match is the flag switched and the deck written
  // again, by the same lambda.
  if (write() != text) return std::nullopt;
  copy->Qmopac2005 = true;
  return write();
}

}  // namespace

// A dialog belongs to the main window it was built for. If the open one belongs to another window
// it is closed and a new one is built for main; d must not be used after that Close.
SaveUnix& SaveUnix::instance(app::MainWindow& main) {
  SaveUnix& d = ui::implicit_instance<SaveUnix>(main);
  if (&d.m_main == &main) return d;
  d.Close();
  return ui::implicit_instance<SaveUnix>(main);
}

// These lookups go by the names given in CreateControls0, so a renamed control has to be changed
// in both places.
ui::PushButton& SaveUnix::cancel() const { return control<ui::PushButton>("cancel"); }
ui::TextArea& SaveUnix::savefield() const { return control<ui::TextArea>("savefield"); }
ui::PushButton& SaveUnix::save_dos() const { return control<ui::PushButton>("save_dos"); }
ui::PushButton& SaveUnix::save_unix() const { return control<ui::PushButton>("save_unix"); }
ui::PushButton& SaveUnix::save_mac() const { return control<ui::PushButton>("save_mac"); }
ui::GroupBox& SaveUnix::GroupBox1() const { return control<ui::GroupBox>("GroupBox1"); }
// index is the number stored in the RadioRow, not the position in the table: 2 is "*.xyz",
// although that row comes first.
ui::RadioButton& SaveUnix::extension_select(int64_t index) const {
  return control<ui::RadioButton>("extension_select", index);
}
ui::GroupBox& SaveUnix::GroupBox2() const { return control<ui::GroupBox>("GroupBox2"); }
ui::RadioButton& SaveUnix::memory_select(int64_t index) const {
  return control<ui::RadioButton>("memory_select", index);
}
ui::CheckBox& SaveUnix::update_window_name() const {
  return control<ui::CheckBox>("update_window_name");
}
ui::CheckBox& SaveUnix::save_checkpoint() const { return control<ui::CheckBox>("save_checkpoint"); }
ui::CheckBox& SaveUnix::run_multiprocessors() const {
  return control<ui::CheckBox>("run_multiprocessors");
}
ui::CheckBox& SaveUnix::use_multiple_rwfs() const {
  return control<ui::CheckBox>("use_multiple_rwfs");
}
ui::PushButton& SaveUnix::convert_to_pdb() const {
  return control<ui::PushButton>("convert_to_pdb");
}
ui::PushButton& SaveUnix::update_modreduns() const {
  return control<ui::PushButton>("update_modreduns");
}
ui::PopupMenu& SaveUnix::solvent_menu() const { return control<ui::PopupMenu>("solvent_menu"); }

ui::LayoutRecord SaveUnix::layout() {
  return document_window("Save File in Unix (XP, OSX), Mac (OS9) or DOS Format", 695, 465, true);
}

void SaveUnix::createControls() { CreateControls0(); }

void SaveUnix::CreateControls0() {
  // No global menu bar here: the dialog carries the shared one, so the font items reach it.
  setMenuBar(&app::Menu());
  add<ui::PushButton>("cancel", button(7, 304, 69, 0, "Exit"));
  cancel().onAction([this] { cancel_Action(); });
  {
    ui::LayoutRecord r = placed(4, 3, 687, 294, 1, {true, true, true});
    // A fixed-width font keeps the columns of a deck in line. With all four edges locked, the area
    // takes up the space the window gains.
    r.set("TextFont", "monaco").set("Border", true).set("Multiline", true);
    r.set("ScrollbarVertical", true).set("ScrollbarHorizontal", false).set("Styled", false);
    r.set("TextColor", base::Color(0x000000)).set("BackColor", base::Color(0xFFFFFF));
    r.set("ReadOnly", false).set("LimitText", int64_t{0}).set("AcceptTabs", false);
    r.set("Alignment", int64_t{0}).set("HideSelection", true).set("DataSource", "");
    r.set("DataField", "");
    // Placeholder text, replaced by the deck in Event_Open.
    r.set("Text",
          "Text in monaco font appears here.  Make sure you have the monaco font in your font "
          "folder.");
    add<ui::TextArea>("savefield", r);
  }
  add<ui::PushButton>("save_dos", button(298, 304, 174, 2, "Save in DOS/PC Format"));
  save_dos().onAction([this] { save_dos_Action(); });
  add<ui::PushButton>("save_unix", button(479, 304, 208, 3, "Save in UNIX/OSX/XP Format"));
  save_unix().onAction([this] { save_unix_Action(); });
  add<ui::PushButton>("save_mac", button(82, 304, 209, 4, "Save in Mac Classic Format"));
  save_mac().onAction([this] { save_mac_Action(); });
  {
    ui::LayoutRecord r = placed(174, 332, 503, 39, 5);
    r.set("Caption", "Select extension");
    add<ui::GroupBox>("GroupBox1", r);
  }
  // Tab numbers count within a group box, so they start again at 0 for the memory radios.
  int64_t tab = 0;
  for (const RadioRow& row : kExtensions) {
    auto& b = add<ExtensionButton>("extension_select",
                                   radio("GroupBox1", row.left, 348, row.width, tab++, row.caption),
                                   row.index);
    // Capturing b by reference binds the control itself and not the loop's local name, so the
    // handler stays valid after the loop for as long as the control lives.
    b.onAction([this, &b] { extension_select_Action(b); });
  }
  {
    ui::LayoutRecord r = placed(175, 377, 503, 39, 6);
    r.set("Caption", "Select memory allocation");
    add<ui::GroupBox>("GroupBox2", r);
  }
  tab = 0;
  for (const RadioRow& row : kMemory) {
    auto& b = add<MemoryButton>("memory_select",
                                radio("GroupBox2", row.left, 393, row.width, tab++, row.caption),
                                row.index);
    b.onAction([this, &b] { memory_select_Action(b); });
  }
  // The one box that starts ticked. It has no handler, because save_as reads it when a file has
  // been written.
  add<ui::CheckBox>("update_window_name", check(333, 154, 7, "update window name", true));
  add<ui::CheckBox>("save_checkpoint", check(376, 151, 8, "save checkpoint file", false));
  add<ui::CheckBox>("run_multiprocessors", check(398, 151, 9, "run multiprocessors", false));
  add<ui::CheckBox>("use_multiple_rwfs", check(354, 151, 10, "assign RWFs", false));
  save_checkpoint().onAction([this] { save_checkpoint_Action(); });
  run_multiprocessors().onAction([this] { run_multiprocessors_Action(); });
  use_multiple_rwfs().onAction([this] { use_multiple_rwfs_Action(); });
  add<ui::PushButton>("convert_to_pdb",
                      button(12, 430, 257, 11, "Convert to PDB and use .pdb extension"));
  convert_to_pdb().onAction([this] { convert_to_pdb_Action(); });
  {
    // Locked to the right and bottom edges only, so the button follows the lower right corner; the
    // popup beside it does the same.
    ui::LayoutRecord r = button(281, 429, 169, 12, "Update Modredundants", {false, false, true});
    r.set("TextSize", 0.0);
    add<ui::PushButton>("update_modreduns", r);
    update_modreduns().onAction([this] { update_modreduns_Action(); });
  }
  {
    ui::LayoutRecord r = placed(467, 428, 210, 20, 13, {false, false, true});
    r.set("TextSize", 0.0).set("InitialValue", "").set("ListIndex", int64_t{0});
    r.set("DataSource", "").set("DataField", "");
    add<ui::PopupMenu>("solvent_menu", r);
    solvent_menu().onChange([this] { solvent_menu_Change(); });
  }
}

// Brings the dialog into line with the main window's deck and mode. The extension is chosen in
// steps, each overriding the one before, and the Gaussian test comes last.
void SaveUnix::Event_Open() {
  core::Globals& g = app::globals();
  app::MainWindow& main = m_main;
  Qpdb_format = false;
  // textbuffer keeps the main window's text even when the area is about to show the 2005 form, and
  // the test for "verivu={" below reads this copy.
  textbuffer = main.TextField().Text();
  savefield().setText(textbuffer);
  // Decks in Gaussian mode are never offered in the MOPAC form.
  if (!main.gaussian_mode().Checked()) {
    if (const std::optional<std::string> form = mopac_2005_form(g, textbuffer))
      savefield().setText(*form);
  }
  // Set after mopac_2005_form has run, so the copy of the molecule compared there still carries
  // the earlier rtrn.
  g.rtrn = kPlatformEol;
  // The caption follows the same flag that picks the branch in update_modreduns_Action.
  if (g.Qlistwindow) update_modreduns().setCaption("Update Listwindow");
  // The last kind that applies wins: Gaussian mode over an MNDO-CI deck over a Cartesian deck.
  file_extension = g.Qxyz ? "xyz" : "in";
  // The radio and file_extension are set side by side and must agree, since save_as reads only the
  // string.
  extension_select(g.Qxyz ? 2 : 1).setValue(true);
  // The mark has 8 characters and must lie wholly within the first 20, so it can start at offset
  // 12 at the latest. An empty deck gives an empty piece and no match.
  if (base::Lowercase("   " + textbuffer.substr(0, 20)).find("verivu={") != std::string::npos) {
    file_extension = "cin";
    extension_select(3).setValue(true);
  }
  const bool gaussian = main.gaussian_mode().Checked();
  // The indices 0 to 6 cover the seven rows of kMemory; a further row would need a higher limit
  // here.
  for (int64_t i = 0; i <= 6; ++i) memory_select(i).setVisible(gaussian);
  GroupBox2().setVisible(gaussian);
  save_checkpoint().setVisible(gaussian);
  run_multiprocessors().setVisible(gaussian);
  // Like the other Link0 options: on a MOPAC deck "%RWF=" lines make no sense.
  use_multiple_rwfs().setVisible(gaussian);
  update_modreduns().setVisible(gaussian);
  solvent_menu().setVisible(gaussian);
  if (gaussian) {
    file_extension = "gjf";
    extension_select(4).setValue(true);
  }
  // The window is 35 shorter when the Gaussian controls are hidden.
  setHeight(gaussian ? 425 : 390);
  // The checkpoint name is built from the window title without its deck extension, so "job1.gjf"
  // gives "job1.chk". A title with none of these extensions just gets ".chk" added.
  std::string chk = main.Title();
  for (std::string_view ext :
       {".xyz", ".in", ".txt", ".dat", ".gij", ".gjf", ".mop", ".pdb", ".com"})
    chk = io::remove_nocase(chk, ext);
  check_point_filename = chk + ".chk";
  // Emptied first, so that filling the menu does not double its rows.
  solvent_menu().DeleteAllRows();
  // Row 0 is a heading and no solvent, so the first solvent stands in row 1. The text of a chosen
  // row is later passed to solvent_name and solvent_option as it stands.
  solvent_menu().AddRow("Add Solvent");
  for (const jobs::Solvent& s : jobs::solvents_by_epsilon())
    solvent_menu().AddRow("SCRF=(PCM,Solvent=" + std::string(s.name) + ")");
  solvent_menu().setListIndex(0);
}

void SaveUnix::addMenuHandlers() {
  menuHandlers().addIndexed("Fontsize", [this](int64_t index) { return Fontsize_Action(index); });
}

// The size is read from the menu caption: "Size=12" loses the five characters of "size=", whatever
// their case, and the remaining "12" becomes the text size. A fraction is cut off.
bool SaveUnix::Fontsize_Action(int64_t index) {
  std::string caption = app::menu_item("Fontsize", index).Text();
  const size_t at = base::Lowercase(caption).find("size=");
  if (at != std::string::npos) caption.erase(at, 5);
  savefield().setTextSize(static_cast<float>(std::trunc(base::val(caption))));
  // The eight items act as one choice, so all ticks are removed before the chosen item gets its
  // own.
  for (int64_t i = 0; i <= 7; ++i) app::menu_item("Fontsize", i).setChecked(false);
  app::menu_item("Fontsize", index).setChecked(true);
  return false;
}

void SaveUnix::cancel_Action() { Close(); }

// The common end of the three save buttons. A cancelled file dialog or a failed write returns
// early, so the main window takes the new name only when the file has been written and the box is
// ticked.
void SaveUnix::save_as(const std::string& filter, const std::string& text, const std::string& eol) {
  app::MainWindow& main = m_main;
  const std::string name = io::saveas_default_name(main.Title(), file_extension);
  std::optional<ui::FileRef> f = ui::GetSaveFile(filter, name);
  if (!f) return;
  if (!app::write_whole_file(*f, io::saveas_file_text(text, eol))) return;
  if (update_window_name().Value()) main.setTitle(f->Name());
}

void SaveUnix::save_dos_Action() { save_as("", savefield().Text(), "\r\n"); }

// Unlike save_dos_Action, this keeps the converted text in textbuffer, even if the user then
// cancels the file dialog. save_as applies the same line end to it once more.
void SaveUnix::save_unix_Action() {
  textbuffer = io::saveas_file_text(savefield().Text(), "\n");
  save_as("text", textbuffer, "\n");
}

void SaveUnix::save_mac_Action() {
  textbuffer = io::saveas_file_text(savefield().Text(), "\r");
  save_as("text", textbuffer, "\r");
}

// Qpdb_format decides what index 1 stands for: "in" at first, "pdb" once the deck has been
// converted.
void SaveUnix::extension_select_Action(ui::RadioButton& chosen) {
  file_extension = extension_for(chosen.Index(), Qpdb_format);
}

void SaveUnix::convert_to_pdb_Action() {
  const io::PdbText pdb = io::create_pdb_format(app::globals(), kPlatformEol);
  // A refusal leaves the text, the extension and Qpdb_format as they were.
  if (!pdb.refusal.empty()) {
    ui::MsgBox(pdb.refusal);
    return;
  }
  savefield().setText(pdb.text);
  // Set before the radio is switched on, because extension_select_Action reads it and would
  // otherwise choose "in". It stays on until Event_Open runs again.
  Qpdb_format = true;
  extension_select(1).setCaption(".pdb");
  // Chosen already, the radio raises nothing: the extension is set here as well.
  extension_select(1).setValue(true);
  file_extension = "pdb";
}

// Like the other option handlers, this takes the text now in the area, passes it through a
// function and puts the whole result back.
void SaveUnix::memory_select_Action(ui::RadioButton& chosen) {
  savefield().setText(memory_option(savefield().Text(), chosen.Caption(), kPlatformEol));
}

// The state of the box is passed on, so unticking rewrites the text as well. The file name is the
// one worked out in Event_Open.
void SaveUnix::save_checkpoint_Action() {
  savefield().setText(checkpoint_option(savefield().Text(), save_checkpoint().Value(),
                                        check_point_filename, kPlatformEol));
}

void SaveUnix::run_multiprocessors_Action() {
  savefield().setText(
      processors_option(savefield().Text(), run_multiprocessors().Value(), kPlatformEol));
}

// A new random number is drawn at each click, whether the box is being ticked or unticked.
void SaveUnix::use_multiple_rwfs_Action() {
  savefield().setText(rwf_option(savefield().Text(), use_multiple_rwfs().Value(),
                                 base::platform().random01(), kPlatformEol));
}

// solvent_name must run before solvent_option, whose last argument is the constant it has just set
// in the shared globals. Choosing the heading row takes the same path.
void SaveUnix::solvent_menu_Change() {
  const std::string row = solvent_menu().RowText(solvent_menu().ListIndex());
  core::Globals& g = app::globals();
  jobs::solvent_name(g, row);  // sets the constant the mark shows
  savefield().setText(solvent_option(savefield().Text(), row, g.epsilon_solvent));
}

// Only the part from the route onward is handed to the jobs functions; what stands before it is
// put back unchanged. With the route at offset 24, characters 0 to 23 are the head. If no route is
// found the head is empty and the whole text is worked on.
void SaveUnix::update_modreduns_Action() {
  core::Globals& g = app::globals();
  const std::string text = savefield().Text();
  size_t at = route_offset(text);
  if (at == std::string::npos) at = 0;
  const std::string head = text.substr(0, at);
  const std::string body = text.substr(at);
  // The deck's own line end is used, so added lines match the rest; the platform's is the
  // fallback.
  const std::string eol = line_end_of(text, kPlatformEol);
  if (g.Qlistwindow) {
    savefield().setText(head + jobs::add_listwindow(g, body, eol));
  } else {
    g.Qaddredundant = true;  // every click acts, also where the input was never switched on
    savefield().setText(head + jobs::add_modredundant(g, body, eol));
  }
  savefield().Refresh();
}

}  // namespace vextal::dialogs
