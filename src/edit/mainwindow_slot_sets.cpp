/*
 * Works on the four numbered window slots, each held in MainWindowState as a text, a name and a
 * filled flag. They can be saved and loaded as one file, swapped in pairs and renamed; a further
 * command shows a generated QST deck as a report. Slots count from 1, while entry 0 of the names
 * carries the main window's title during renaming. A refusal shows its reason and returns before
 * any slot is altered.
 */
#include "edit/mainwindow_slot_sets.h"

#include <array>
#include <optional>
#include <string>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "dialogs/SaveUnix.h"
#include "edit/qst_input.h"
#include "edit/set_window_name.h"
#include "edit/slots.h"
#include "edit/window_set.h"
#include "interact/selection_flags.h"
#include "io/read_chosen.h"
#include "io/write_failure.h"
#include "ui/files.h"
#include "ui/services.h"

namespace vextal::app {

namespace {

constexpr const char* kOnlyFour =
    "There are only 4 windows.  Make sure both n1 and n2 are in the range 1-4.";

}  // namespace

MainWindow& MainWindowSlotSets::self() { return static_cast<MainWindow&>(*this); }

bool MainWindowSlotSets::save_load_all_windows_to_disk_Action(int64_t index) {
  MainWindow& w = self();
  core::MainWindowState& s = w.state();
  // Index 0 saves the set; any other index loads one.
  if (index == 0) {
    edit::WindowSet set;
    std::array<std::string, 4> names;
    for (int64_t n = 1; n <= 4; ++n) {
      // Slots 1 to 4 go to array places 0 to 3.
      const auto k = static_cast<size_t>(n - 1);
      set[k] = {s.window_text[n], s.window_name[n], static_cast<bool>(s.Qwindow[n])};
      names[k] = s.window_name[n];
    }
    // The file text is built before the user is asked for a file, so a set that cannot be written
    // is refused without a save dialog.
    const edit::WindowSetWrite out = edit::write_window_set(set);
    if (!out.ok) {
      ui::MsgBox(out.refusal);
      return false;
    }
    const std::optional<ui::FileRef> f =
        ui::GetSaveFile("TEXT", edit::window_set_default_name(names));
    if (!f) return false;
    (void)io::write_text_file(*f, out.text);
    return false;
  }
  const std::optional<ui::FileRef> f = ui::GetOpenFile("special/any");
  if (!f) return false;
  const std::optional<std::string> text = io::read_chosen_file(*f);
  // Ends without a message of its own, with all slots as they were.
  if (!text) return false;
  const edit::WindowSetRead r = edit::read_window_set(*text, f->Name());
  if (!r.ok) {
    ui::MsgBox(r.refusal);
    return false;
  }
  for (int64_t n = 1; n <= 4; ++n) {
    const std::optional<edit::WindowSlotRead>& b = r.slots[static_cast<size_t>(n - 1)];
    // A slot the file gave no entry for keeps its present contents.
    if (!b) continue;
    // An entry with a name replaces text, name and filled flag together; one without a name
    // replaces the text alone.
    if (b->name)
      w.fill_slot(n, b->text, *b->name, b->filled);
    else
      s.window_text[n] = b->text;
  }
  if (!r.note.empty()) ui::MsgBox(r.note);
  return false;
}

bool MainWindowSlotSets::flip_windows_n1_n2_Action() {
  MainWindow& w = self();
  core::MainWindowState& s = w.state();
  const int64_t n1 = interact::field_number(w.n1_input().Text());
  const int64_t n2 = interact::field_number(w.n2_input().Text());
  // Both numbers are checked before either is used as an index, so 0 and 5 are refused alike.
  if (n1 < 1 || n1 > 4 || n2 < 1 || n2 > 4) {
    ui::MsgBox(kOnlyFour);
    return false;
  }
  // Both slots are copied in full before either is written. With n1 = 2 and n2 = 3, the first
  // fill_slot overwrites slot 2, and slot 3 can then be filled only from the copy. Equal numbers
  // just put a slot's own contents back.
  const std::string text1 = s.window_text[n1], name1 = s.window_name[n1];
  const bool filled1 = s.Qwindow[n1];
  const std::string text2 = s.window_text[n2], name2 = s.window_name[n2];
  const bool filled2 = s.Qwindow[n2];
  w.fill_slot(n1, text2, name2, filled2);
  w.fill_slot(n2, text1, name1, filled1);
  return true;
}

bool MainWindowSlotSets::QST23_generate_Action(int64_t index) {
  MainWindow& w = self();
  const edit::QstDeck r = edit::qst_input(globals(), w.state(), index, w.gaussian_mode().Checked());
  if (!r.ok) {
    ui::MsgBox(r.refusal);
    return false;
  }
  // A report, not the molecule's deck: neither the timer nor the next command reads it.
  w.show_report(r.deck);
  // Opened after the report is in place, because ShowModal holds this command until the dialog
  // closes.
  dialogs::SaveUnix::instance(w).ShowModal();
  return false;
}

bool MainWindowSlotSets::change_window_name_Action(int64_t index) {
  (void)index;  // both items do the same
  MainWindow& w = self();
  core::MainWindowState& s = w.state();
  // Lends the window title to the dialog as name 0; it is read back into the title afterwards.
  s.window_name[0] = w.Title();
  // The names before the dialog, compared in the loop below. A name of two or more characters
  // renews its caption every time, a shorter one only if it changed: "AB" cleared to nothing does,
  // an untouched "A" does not.
  const std::array<std::string, 5> before = {s.window_name[0], s.window_name[1], s.window_name[2],
                                             s.window_name[3], s.window_name[4]};
  edit::set_window_name::instance(w).ShowModal();
  w.setTitle(s.window_name[0]);
  // A name cleared in the dialog clears its caption too.
  for (int64_t n = 1; n <= 4; ++n)
    if (s.window_name[n].size() >= 2 || s.window_name[n] != before[static_cast<size_t>(n)])
      w.restore_window(n).setText(edit::slot_caption(n, s.window_name[n]));
  return false;
}

}  // namespace vextal::app
