/*
 * Builds a modal dialog with three buttons from layout records and returns the text stored by the
 * button that was pressed. Small helpers fill in the settings the controls share, and each control
 * is added under a name by which its accessor finds it again. The button handlers store the answer
 * and hide the window, and ask_save_changes reads that answer once ShowModal has returned.
 */
#include "dialogs/SaveChanges.h"

#include "base/color.h"
#include "base/text.h"
#include "ui/graphics.h"

namespace vextal::dialogs {

namespace {

// What every control shares: no edge locks, no tooltip, directly on the window.
ui::LayoutRecord placed(int64_t left, int64_t top, int64_t width, int64_t height, int64_t tab) {
  return {{"InitialParent", ""}, {"Left", left},     {"Top", top},         {"Width", width},
          {"Height", height},    {"TabIndex", tab},  {"Visible", true},    {"Enabled", true},
          {"LockLeft", false},   {"LockTop", false}, {"LockRight", false}, {"LockBottom", false},
          {"HelpTag", ""}};
}

// Takes the record by value and returns it, so it can be wrapped around placed(); the canvas goes
// without it, as it shows only an icon.
ui::LayoutRecord font(ui::LayoutRecord r) {
  r.set("TextFont", "Charcoal").set("TextSize", 12.0).set("TextUnit", int64_t{0});
  r.set("Bold", false).set("Italic", false).set("Underline", false);
  return r;
}

// The height is fixed at 20. is_default and is_cancel decide which button answers to the Return
// and Escape keys.
ui::LayoutRecord button(int64_t left, int64_t top, int64_t width, int64_t tab, const char* caption,
                        bool is_default, bool is_cancel) {
  ui::LayoutRecord r = font(placed(left, top, width, 20, tab));
  r.set("Caption", std::string(caption)).set("Default", is_default).set("Cancel", is_cancel);
  r.set("ButtonStyle", int64_t{0});
  return r;
}

}  // namespace

SaveChanges& SaveChanges::instance() { return ui::implicit_instance<SaveChanges>(); }

// The accessors look their control up by name, so they may be used only after CreateControls0 has
// added it under exactly that name.
ui::PushButton& SaveChanges::PushButton1() const { return control<ui::PushButton>("PushButton1"); }
ui::PushButton& SaveChanges::PushButton2() const { return control<ui::PushButton>("PushButton2"); }
ui::PushButton& SaveChanges::PushButton3() const { return control<ui::PushButton>("PushButton3"); }
ui::Canvas& SaveChanges::Canvas1() const { return control<ui::Canvas>("Canvas1"); }
ui::Label& SaveChanges::StaticText1() const { return control<ui::Label>("StaticText1"); }

// There is no close button and no resizing, so the question is meant to be left through one of its
// three buttons.
ui::LayoutRecord SaveChanges::layout() {
  return {{"Title", "Save Results"},
          {"Width", 344},
          {"Height", 145},
          {"MinWidth", 64},
          {"MinHeight", 64},
          {"MaxWidth", 32000},
          {"MaxHeight", 32000},
          {"Frame", 1},
          {"CloseButton", false},
          {"Resizeable", false},
          {"MaximizeButton", false},
          {"MinimizeButton", false},
          {"FullScreenButton", false},
          {"FullScreen", false},
          {"Placement", 0},
          {"Visible", true},
          {"HasBackColor", false},
          {"BackColor", base::Color(0xFFFFFF)},
          {"MenuBarVisible", true}};
}

void SaveChanges::createControls() { CreateControls0(); }

void SaveChanges::CreateControls0() {
  // Both Cancel and Don't Save carry the Cancel setting; Escape presses the first one made,
  // Cancel, so the key never discards the edits.
  add<ui::PushButton>("PushButton1", button(272, 113, 60, 0, "Save", true, false));
  // The handler is attached after add, because the accessor needs the control to exist.
  PushButton1().onAction([this] { PushButton1_Action(); });
  add<ui::PushButton>("PushButton2", button(191, 114, 60, 1, "Cancel", false, true));
  PushButton2().onAction([this] { PushButton2_Action(); });
  // Ends at 13 + 78 = 91, which leaves a gap of 100 to Cancel at 191, while Cancel and Save stand
  // only 21 apart.
  add<ui::PushButton>("PushButton3", button(13, 114, 78, 2, "Don't Save", false, true));
  PushButton3().onAction([this] { PushButton3_Action(); });
  {
    ui::LayoutRecord r = placed(13, 13, 47, 46, 3);
    r.set("Transparent", true).set("DoubleBuffer", false).set("EraseBackground", true);
    r.set("UseFocusRing", true).set("AcceptFocus", false).set("AcceptTabs", false);
    add<ui::Canvas>("Canvas1", r);
    Canvas1().onPaint([this](ui::Graphics& g) { Canvas1_Paint(g); });
  }
  {
    ui::LayoutRecord r = font(placed(72, 13, 255, 53, 4));
    r.set("Text", "Save changes before closing?").set("TextAlign", int64_t{0});
    r.set("TextColor", base::Color(0x000000)).set("Multiline", true).set("Selectable", false);
    r.set("Transparent", false).set("DataSource", "").set("DataField", "");
    add<ui::Label>("StaticText1", r);
  }
}

// The answer is stored before Hide, so it is in place when the waiting caller goes on.
void SaveChanges::PushButton1_Action() {
  ButtonPressed = "Save";
  Hide();
}

void SaveChanges::PushButton2_Action() {
  ButtonPressed = "Cancel";
  Hide();
}

void SaveChanges::PushButton3_Action() {
  ButtonPressed = "Don't Save";
  Hide();
}

void SaveChanges::Canvas1_Paint(ui::Graphics& g) { g.DrawCautionIcon(0, 0); }

// The dialog is looked up again after ShowModal instead of through d, so a reference to a window
// closed in the meantime is not used. The answer is copied into a local string before Close, since
// the string it comes from belongs to the dialog.
std::string ask_save_changes() {
  SaveChanges& d = SaveChanges::instance();
  d.ShowModal();
  std::string answer = SaveChanges::instance().ButtonPressed;
  if (!base::equals_nocase(answer, "Cancel")) SaveChanges::instance().Close();
  return answer;
}

}  // namespace vextal::dialogs
