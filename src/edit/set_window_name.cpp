/*
 * Runs the dialog that renames the main window and the four numbered windows. The names live in
 * the main window's state: opening the dialog copies them into the radio button captions, and the
 * change button writes the entry text back to the checked one. Rows 0 to 4 use one index
 * throughout, for labels, radio buttons and stored names, so these must stay in step.
 */
#include "edit/set_window_name.h"

#include <exception>
#include <string>

#include "app/mainwindow.h"
#include "app/menu_bar.h"
#include "dialogs/dialog_records.h"
#include "dialogs/window_record.h"
#include "edit/slots.h"
#include "ui/services.h"

namespace vextal::edit {

namespace {

// Shared by the labels and the radio buttons, which keeps each label level with its button.
constexpr int64_t kRowTops[] = {30, 53, 77, 101, 125};
constexpr const char* kRowLabels[] = {"main window (0)", "Window 1", "Window 2", "Window 3",
                                      "Window 4"};
constexpr const char* kLabelNames[] = {"StaticText1", "StaticText2", "StaticText3", "StaticText4",
                                       "StaticText5"};

}  // namespace

// An instance bound to another main window is closed and requested anew, because the names are
// read and written through m_main and would otherwise go to the wrong window.
set_window_name& set_window_name::instance(app::MainWindow& main) {
  set_window_name& d = ui::implicit_instance<set_window_name>(main);
  if (&d.m_main == &main) return d;
  d.Close();
  return ui::implicit_instance<set_window_name>(main);
}

// The accessors find controls by name, so these strings must match the ones used in
// CreateControls0.
ui::TextField& set_window_name::new_name() const { return control<ui::TextField>("new_name"); }
ui::PushButton& set_window_name::exit_button() const {
  return control<ui::PushButton>("exit_button");
}
ui::PushButton& set_window_name::change_button() const {
  return control<ui::PushButton>("change_button");
}
ui::Label& set_window_name::StaticText1() const { return control<ui::Label>("StaticText1"); }
ui::Label& set_window_name::StaticText2() const { return control<ui::Label>("StaticText2"); }
ui::Label& set_window_name::StaticText3() const { return control<ui::Label>("StaticText3"); }
ui::Label& set_window_name::StaticText4() const { return control<ui::Label>("StaticText4"); }
ui::Label& set_window_name::StaticText5() const { return control<ui::Label>("StaticText5"); }
ui::GroupBox& set_window_name::GroupBox1() const { return control<ui::GroupBox>("GroupBox1"); }
ui::RadioButton& set_window_name::window_name_button(int64_t index) const {
  return control<ui::RadioButton>("window_name_button", index);
}

ui::LayoutRecord set_window_name::layout() {
  return dialogs::document_window("Set/Change Window Name", 514, 229, true);
}

void set_window_name::createControls() { CreateControls0(); }

void set_window_name::CreateControls0() {
  // The shared menu bar, as the other dialogs carry it.
  setMenuBar(&app::Menu());
  {
    ui::LayoutRecord r = dialogs::placed(20, 161, 478, 22, 0);
    r.set("Text", std::string()).set("CueText", "").set("Mask", "").set("Format", "");
    r.set("LimitText", int64_t{0}).set("ReadOnly", false).set("Password", false);
    r.set("AcceptTabs", false).set("Border", true).set("UseFocusRing", true);
    r.set("Alignment", int64_t{0}).set("BackColor", base::Color(0xFFFFFF));
    r.set("TextColor", base::Color(0x000000)).set("DataField", "").set("DataSource", "");
    add<ui::TextField>("new_name", r);
  }
  add<ui::PushButton>("exit_button", dialogs::push_button(20, 191, 99, 1, "Exit"));
  // The button has to be added first, since the accessor looks it up.
  exit_button().onAction([this] { exit_button_Action(); });
  add<ui::PushButton>(
      "change_button",
      dialogs::push_button(131, 191, 367, 2, "Change name of checked window to above entry"));
  change_button().onAction([this] { change_button_Action(); });
  for (int64_t i = 0; i < 5; ++i) {
    const auto u = static_cast<size_t>(i);
    // Row 0 starts further left but is wider: 20 + 114 and 34 + 100 both end at 134, just short of
    // the group box at 139.
    add<ui::Label>(kLabelNames[u], dialogs::label(i == 0 ? 20 : 34, kRowTops[u], i == 0 ? 114 : 100,
                                                  20, 3 + i, kRowLabels[u], 2));
  }
  {
    ui::LayoutRecord r = dialogs::placed(139, 9, 359, 141, 8);
    r.set("Caption", "Select window name to change");
    add<ui::GroupBox>("GroupBox1", r);
  }
  for (int64_t i = 0; i < 5; ++i) {
    ui::LayoutRecord r = dialogs::placed(147, kRowTops[static_cast<size_t>(i)], 327, 20, i);
    // These captions are placeholders without names; Event_Open replaces them with the stored
    // ones.
    const std::string caption = i == 0 ? "main window name" : window_name_caption(i, "");
    // All five buttons sit in GroupBox1 and start unchecked, so nothing is renamed until the user
    // picks a row.
    r.set("InitialParent", "GroupBox1").set("Caption", caption).set("Value", false);
    add<ui::RadioButton>("window_name_button", r, i);
  }
}

void set_window_name::show_names() {
  for (int64_t i = 0; i <= 4; ++i)
    window_name_button(i).setCaption(
        window_name_caption(i, m_main.state().window_name[i]));
}

void set_window_name::Event_Open() { show_names(); }

void set_window_name::change_button_Action() {
  // Tracks progress for the error message: 1 to 5 while storing, 6 to 10 while updating captions.
  // A report of j=8 therefore points at the caption of window 2.
  int64_t j = 0;
  try {
    core::MainWindowState& s = m_main.state();
    for (int64_t i = 0; i <= 4; ++i) {
      j = i + 1;
      // With no button checked no name changes, and an empty entry is stored as an empty name.
      if (window_name_button(i).Value()) s.window_name[i] = new_name().Text();
    }
    // The captions are rebuilt from the state and not from the entry field, so they show what was
    // actually stored.
    for (int64_t i = 0; i <= 4; ++i) {
      j = i + 6;
      window_name_button(i).setCaption(window_name_caption(i, s.window_name[i]));
    }
  } catch (const std::exception&) {
    // Standard exceptions end here as a message instead of leaving the button's handler; a name
    // stored before the failure stays stored.
    ui::MsgBox("exception with j=" + std::to_string(j));
  }
}

void set_window_name::exit_button_Action() { Close(); }

}  // namespace vextal::edit
