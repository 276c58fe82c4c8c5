/*
 * Brings MNDO-CI results into the main window: reads an output file, loads the charges of one
 * state or the difference of two, and marks the pi system. A read is first built apart from the
 * live molecule and replaces it only once it is accepted. The state-charge commands then work from
 * the window state, where the read puts its store.
 */
#include "verivu/mainwindow_verivu_output.h"

#include <optional>
#include <string>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "app/menu_bar.h"
#include "base/convert.h"
#include "base/platform.h"
#include "core/globals.h"
#include "interact/selection_flags.h"
#include "io/read_chosen.h"
#include "ui/files.h"
#include "ui/services.h"
#include "verivu/cio_reader.h"
#include "verivu/pi_marking.h"
#include "verivu/state_charges.h"
#include "verivu/verivuwindow_shared.h"

namespace vextal::app {

namespace {

// The platform's line end: the report lines end with it whatever the deck uses.
constexpr const char* kPlatformEol = "\n";

}  // namespace

MainWindow& MainWindowVerivuOutput::self() { return static_cast<MainWindow&>(*this); }

bool MainWindowVerivuOutput::open_verivu_out_Action() {
  MainWindow& w = self();
  core::Globals& g = globals();
  core::MainWindowState& s = w.state();
  const std::optional<ui::FileRef> f = ui::GetOpenFile("????");
  if (!f) return false;
  const std::optional<std::string> text = io::read_chosen_file(*f);
  if (!text) return false;
  const std::string title = verivu::verivu_file_title(f->Name());
  // The reader works on copies of g and s, so leaving at either check below keeps the current
  // molecule and window store as they were.
  verivu::VerivuOutput r = verivu::read_verivu_output(*text, title, g, s, w.deck_writer_options());
  if (!r.refusal.empty()) {
    base::msgbox(r.refusal);
    return false;
  }
  // A read can be unrefused and still have no deck; this check is what makes the later uses of
  // *r.deck valid.
  if (!r.deck) {
    base::msgbox("The file \"" + f->Name() +
                 "\" holds no MNDO-CI molecule: no coordinates block closed and no state "
                 "table ended.");
    return false;
  }

  // The resets come before the results are copied in, so the values from the file are written
  // last.
  w.reset_display_options();
  g.loadelements();
  w.reset_defaults();
  s.Qwarning[1] = false;
  w.setTitle(title);
  s.savewindowname = w.Title();
  w.clearoptions();

  // The molecule, its marks and charges as the read left them, and the window's store.
  verivu::take_read_molecule(g, r.g, true);
  verivu::apply_verivu_store(s, r.store);
  if (r.total_charge) {
    w.statictexthof().setText("charge");
    w.hof().setText(base::format(*r.total_charge, "+0.00000"));
  }
  w.put_deck_text(r.deck->text);
  w.apply_cartesian_deck(*r.deck);

  Menu().runEnablingPass();
  w.cleanup_input_file(0);
  g.assign_vanderwalls();
  // Decided before the redraw: 101 atoms switch the numbering off, while 100 leave the setting
  // alone.
  if (g.natoms > 100) w.number_heavies().setChecked(false);
  w.drawmolfancy();
  // Appended after cleanup_input_file, so the cleanup runs on the deck without the report lines.
  w.put_deck_text(w.TextField().Text() +
                  verivu::verivu_output_report(g.natoms, verivu::store_of(s), kPlatformEol));
  return false;
}

bool MainWindowVerivuOutput::verivu_Q_n1_Action() {
  MainWindow& w = self();
  const verivu::StateChargeOutcome out =
      verivu::verivu_Q_n1(globals(), w.state(), w.n1_input().Text());
  if (!out.loaded) {
    ui::MsgBox(out.message);
    return false;
  }
  w.statictexthof().setText(out.label);
  w.hof().setText(out.total);
  ui::MsgBox(out.message);
  w.state().important_message[1] = out.canvas_message;
  w.write_deck_by_mode();
  return false;
}

bool MainWindowVerivuOutput::verivu_Q_n2_minus_n1_Action() {
  MainWindow& w = self();
  const verivu::StateChargeOutcome out =
      verivu::verivu_Q_n2_minus_n1(globals(), w.state(), w.n1_input().Text(), w.n2_input().Text());
  // Shown before the test, so success and failure share this one call; on failure the total,
  // canvas message and deck stay unchanged.
  ui::MsgBox(out.message);
  if (!out.loaded) return false;
  w.statictexthof().setText(out.label);
  w.hof().setText(out.total);
  w.state().important_message[1] = out.canvas_message;
  w.write_deck_by_mode();
  return false;
}

bool MainWindowVerivuOutput::verivu_mark_pi_Action(int64_t index) {
  MainWindow& w = self();
  core::Globals& g = globals();
  if (w.state().Qcreation_mode) {
    ui::MsgBox(verivu::kLeaveCreationForPi);
    w.leave_creation_mode();
  }
  w.end_renumber_mode();
  const verivu::PiMarking marked =
      verivu::mark_pi_system(g, index, w.n1_input().Text(), w.n2_input().Text());
  // Index 2 ends here whatever the marking returned: its message is not shown, and the method
  // menu, starting lines and deck are left alone.
  if (index == 2) {
    interact::update_Qselected(g);
    return false;
  }
  if (!marked.proceed) {
    ui::MsgBox(marked.message);
    return false;
  }
  w.MethodMenu().setListIndex(1);
  w.MethodMenu().Refresh(true);
  if (!marked.message.empty()) ui::MsgBox(marked.message);

  const verivu::StartingLines lines = verivu::write_starting_lines(g, w.state());
  if (!lines.message.empty()) ui::MsgBox(lines.message);
  if (lines.charge_row) {
    // An empty menu is filled first so that the charge row exists when it is selected; existing
    // rows are kept.
    if (w.OptionMenu2().RowCount() == 0) verivu::fill_charge_rows(w.OptionMenu2());
    w.OptionMenu2().setListIndex(*lines.charge_row);
  }
  w.write_deck_by_mode();
  w.drawmolfancy();
  return false;
}

}  // namespace vextal::app
