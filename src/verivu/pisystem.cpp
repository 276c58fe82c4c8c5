/*
 * Shows the pi-system report in a window with a text area, a check box for bond lengths and
 * buttons to rerun, save or leave. Opening the window and the rerun button both lead to
 * pisystem::dihedral_analysis, which streams partial text to the screen and keeps the finished
 * report in fwork. Saving writes fwork and closes the window only once the file is complete;
 * leaving without saving just closes it.
 */
#include "verivu/pisystem.h"

#include <memory>
#include <optional>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "base/color.h"
#include "base/platform.h"
#include "ui/files.h"
#include "ui/services.h"
#include "verivu/pi_dihedrals.h"

namespace vextal::verivu {

namespace {

// A control on the window, locked to the bottom edge (the text area to all four), the system
// font at 12.
ui::LayoutRecord placed(int64_t left, int64_t top, int64_t width, int64_t height, int64_t tab,
                        bool all_edges = false) {
  // With LockTop off a control keeps its distance from the bottom edge, so buttons move down as
  // the window grows while the text area, locked on all sides, stretches.
  return {{"InitialParent", ""},
          {"Left", left},
          {"Top", top},
          {"Width", width},
          {"Height", height},
          {"TabIndex", tab},
          {"Visible", true},
          {"Enabled", true},
          {"LockLeft", true},
          {"LockTop", all_edges},
          {"LockRight", all_edges},
          {"LockBottom", true},
          {"HelpTag", ""},
          {"TextFont", all_edges ? "monaco" : "System"},
          {"TextSize", 12.0},
          {"TextUnit", int64_t{0}},
          {"Bold", false},
          {"Italic", false},
          {"Underline", false}};
}

ui::LayoutRecord button(int64_t left, int64_t top, int64_t width, int64_t tab,
                        const char* caption) {
  ui::LayoutRecord r = placed(left, top, width, 20, tab);
  // Neither default nor cancel: Return and Escape press nothing here.
  r.set("Caption", std::string(caption)).set("Default", false).set("Cancel", false);
  r.set("ButtonStyle", int64_t{0});
  return r;
}

}  // namespace

// m_main is a reference and cannot be pointed elsewhere, so a window bound to another main window
// is closed and the second call builds one for this main. A window just built already matches and
// is returned at once.
pisystem& pisystem::instance(app::MainWindow& main) {
  pisystem& d = ui::implicit_instance<pisystem>(main);
  if (&d.m_main == &main) return d;
  d.Close();
  return ui::implicit_instance<pisystem>(main);
}

// The accessors find a control by the name it was added under in CreateControls0; name and control
// type must be changed in both places together.
ui::PushButton& pisystem::return_no_save() const {
  return control<ui::PushButton>("return_no_save");
}
ui::PushButton& pisystem::return_with_save() const {
  return control<ui::PushButton>("return_with_save");
}
ui::TextArea& pisystem::pisystem_editfield() const {
  return control<ui::TextArea>("pisystem_editfield");
}
ui::CheckBox& pisystem::show_bond_lengths() const {
  return control<ui::CheckBox>("show_bond_lengths");
}
ui::PushButton& pisystem::rerun() const { return control<ui::PushButton>("rerun"); }

// The control positions in CreateControls0 assume this 604 by 360 size: the lowest buttons end at
// 324 + 20 = 344.
ui::LayoutRecord pisystem::layout() {
  return {{"Title", "Analyse Pi System"},
          {"Width", 604},
          {"Height", 360},
          {"MinWidth", 64},
          {"MinHeight", 64},
          {"MaxWidth", 32000},
          {"MaxHeight", 32000},
          {"Frame", 0},
          {"CloseButton", true},
          {"Resizeable", true},
          {"MaximizeButton", true},
          {"MinimizeButton", true},
          {"FullScreenButton", false},
          {"FullScreen", false},
          {"Placement", 0},
          {"Visible", true},
          {"LiveResize", false},
          {"HasBackColor", false},
          {"BackColor", base::Color(0xFFFFFF)},
          {"MenuBarVisible", true}};
}

void pisystem::createControls() { CreateControls0(); }

void pisystem::CreateControls0() {
  add<ui::PushButton>("return_no_save",
                      button(299, 324, 284, 0, "Return to Main Program (no file save)"));
  return_no_save().onAction([this] { return_no_save_Action(); });
  add<ui::PushButton>("return_with_save",
                      button(3, 324, 284, 1, "Return to Main Program (save analysis)"));
  return_with_save().onAction([this] { return_with_save_Action(); });
  {
    ui::LayoutRecord r = placed(3, 1, 598, 286, 2, true);
    r.set("Multiline", true).set("Border", true).set("ScrollbarVertical", true);
    r.set("ScrollbarHorizontal", false).set("Styled", false).set("ReadOnly", false);
    r.set("LimitText", int64_t{0}).set("AcceptTabs", false).set("Alignment", int64_t{0});
    r.set("HideSelection", true).set("SpellChecking", true).set("UseFocusRing", true);
    r.set("TextColor", base::Color(0x000000)).set("BackColor", base::Color(0xFFFFFF));
    r.set("Text", std::string());
    add<ui::TextArea>("pisystem_editfield", r);
  }
  {
    ui::LayoutRecord r = placed(8, 297, 378, 20, 3);
    r.set("Caption", std::string("Include bond lengths in the analysis"));
    // Unchecked at the start, so the run made on opening leaves bond lengths out.
    r.set("Value", false).set("State", int64_t{0});
    add<ui::CheckBox>("show_bond_lengths", r);
  }
  add<ui::PushButton>("rerun", button(410, 296, 172, 4, "Rerun Analysis"));
  rerun().onAction([this] { rerun_Action(); });
}

void pisystem::Event_Open() { dihedral_analysis(); }

void pisystem::dihedral_analysis() {
  const std::string title = m_main.Title();
  // The text area follows the report as it grows, at the rate the event loop is served.
  double shown_at = base::platform().microseconds();
  auto progress = [&](const std::string& so_far) {
    const double now = base::platform().microseconds();
    // At most one update every 20000 microseconds, 50 a second; a run shorter than that shows no
    // partial text.
    if (now - shown_at < 20000) return;
    shown_at = now;
    pisystem_editfield().setText(so_far);
    base::platform().yield_point();
  };
  // The namespace is spelled out because the member of the same name would hide the free function.
  DihedralReport r =
      verivu::dihedral_analysis(app::globals(), show_bond_lengths().Value(), title, progress);
  // Refusals come before any progress call, so returning here leaves both fwork and the text area
  // untouched.
  if (!r.refusal.empty()) {
    ui::MsgBox(r.refusal);
    return;
  }
  fwork = std::move(r.text);
  // Needed even after progress updates: they may have skipped the last entries and never carry the
  // summary.
  pisystem_editfield().setText(fwork);
  pisystem_editfield().Refresh(true);
}

void pisystem::rerun_Action() { dihedral_analysis(); }

void pisystem::return_no_save_Action() { Close(); }

void pisystem::return_with_save_Action() {
  const std::string name = pi_report_file_name(m_main.Title());
  const std::optional<ui::FileRef> f = ui::GetSaveFile("text", name);
  if (!f) return;  // cancelled: the report stays on screen
  const std::string failed = "The pi-system report could not be written to " + f->AbsolutePath();
  std::unique_ptr<ui::TextOutputStream> out = f->CreateTextFile();
  if (!out) {
    ui::MsgBox(failed + ": the folder is missing or cannot be written to.");
    return;
  }
  out->setDelimiter("\n");
  out->WriteLine(fwork);
  // Buffered text may fail only when it is flushed, so the result of closing the file is checked
  // before the window and its report go away.
  if (!out->Close()) {
    ui::MsgBox(failed + ": the file could not be completed (is the disk full?).");
    return;
  }
  Close();
}

}  // namespace vextal::verivu
