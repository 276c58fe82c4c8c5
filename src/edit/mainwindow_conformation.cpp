/*
 * Runs the dihedral tool, the methyl rotor run and the dihedral scan from the main window. All
 * three borrow the symmetry slider, its box and its label, so their settings are recorded before a
 * run starts and handed to the edit functions. Those functions reach the window only through
 * hooks, which update status lines, redraw between steps and rewrite the deck. The pair energies
 * are refreshed by genatreps along the way.
 */
#include "edit/mainwindow_conformation.h"

#include <string>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "base/convert.h"
#include "edit/dihedral_scan.h"
#include "edit/dihedral_tool.h"
#include "edit/methyl_rotors.h"
#include "edit/pair_energies.h"
#include "interact/selection_flags.h"
#include "interact/selection_slider.h"
#include "ui/services.h"

namespace vextal::app {

MainWindow& MainWindowConformation::self() { return static_cast<MainWindow&>(*this); }

namespace {

// Puts the borrowed slider back as the tool found it. end_dihedral_tool returns nothing when there
// are no settings to restore, and then no widget is touched. Qbelay stays true for the whole group
// of writes, and the maximum is set before the value so that a value above the tool's 360 fits.
void give_slider_back(MainWindow& w) {
  core::MainWindowState& s = w.state();
  const auto restore = interact::end_dihedral_tool(globals(), s);
  if (!restore) return;
  s.Qbelay = true;
  w.StaticText3().setText(restore->label);
  w.sym_slider().setMaximum(restore->maximum);
  w.SymLevel().setText(restore->box_text);
  w.sym_slider().setValue(restore->value);
  s.Qbelay = false;
}

}  // namespace

void MainWindowConformation::end_dihedral_tool() {
  const core::MainWindowState& s = self().state();
  // Any one of the three flags is enough, since the tool may have stopped at a stage where only
  // some of them are set.
  if (s.Qset_dihedral || s.Qslider_borrowed || globals().Qlock_first_three) give_slider_back(self());
}

void MainWindowConformation::set_dihedral() {
  MainWindow& w = self();
  core::MainWindowState& s = w.state();
  // These must be read before the widgets are changed below; afterwards the user's own settings
  // could no longer be found there.
  edit::SliderState slider;
  slider.maximum = w.sym_slider().Maximum();
  slider.value = w.sym_slider().Value();
  slider.box_text = w.SymLevel().Text();
  slider.label = w.StaticText3().Text();
  const edit::SetDihedralResult r =
      edit::set_dihedral(globals(), s, slider, w.internals_by_123ref().Checked(), s.Qcreation_mode);
  if (r.entered) {
    s.Qbelay = true;
    w.StaticText3().setText("dihedral angle:");
    w.sym_slider().setMinimum(-360);
    w.sym_slider().setMaximum(360);
    w.sym_slider().setPageStep(1);
    w.sym_slider().setValue(r.slider_value);
    w.SymLevel().setText(r.box_text);
    s.Qbelay = false;
  }
  for (const std::string& m : r.messages) ui::MsgBox(m);
  if (r.clear_first_three_option) w.internals_by_123ref().setChecked(false);
  // The tool can take the slider and still turn out not to be ready, so this comes after the
  // takeover above and undoes it.
  if (r.entered && !r.ready) {
    // A refusal lets the slider go: its own settings come back.
    give_slider_back(w);
    // Set after the slider is given back, because that step restores the old label and would
    // overwrite this text.
    if (r.locked) w.StaticText3().setText("dihedral locked at");
  }
}

void MainWindowConformation::genatreps() {
  MainWindow& w = self();
  edit::AtrepsSettings a;
  // The check marks and the n1 and n2 texts are read anew on each call, so a change made between
  // two passes of a run takes effect at the next one.
  a.limit_to_n1_n2 = w.show_repulsions_attractions(6).Checked();
  a.exclude_electrostatics = w.show_repulsions_attractions(7).Checked();
  a.hydrogen_bonds_only = w.show_repulsions_attractions(10).Checked();
  a.optmethyls = w.state().Qoptmethyls;
  a.creation_mode = w.state().Qcreation_mode;
  a.n1_text = w.n1_input().Text();
  a.n2_text = w.n2_input().Text();
  edit::genatreps(globals(), w.state(), a);
}

void MainWindowConformation::minimize_methyl_groups() {
  MainWindow& w = self();
  core::MainWindowState& s = w.state();
  edit::MethylRunHooks hooks;
  hooks.slider = {w.sym_slider().Maximum(), w.sym_slider().Value(), w.SymLevel().Text(),
                  w.StaticText3().Text()};
  hooks.creation_mode = s.Qcreation_mode;
  // The hooks hold references to this function's locals, so they may be used only while
  // minimize_methyl_groups is running. The pair energies are worked out again only when one of the
  // three items that need them is checked, and before the redraw that shows them.
  hooks.after_pass = [&](const std::string& status) {
    s.gtext[1] = status;
    if (w.show_repulsions_attractions(1).Checked() || w.show_repulsions_attractions(2).Checked() ||
        w.show_repulsions_attractions(10).Checked())
      genatreps();
    w.drawmolfancy();
    w.UpdateNow();
  };
  hooks.rewrite_deck = [&] {
    w.write_cartesian_deck();
    w.cleanup_input_file(0);
  };
  const edit::MethylRunResult r = edit::minimize_methyl_groups(globals(), s, hooks);
  for (const std::string& m : r.messages) ui::MsgBox(m);
  s.gtext[1] = r.report;
  w.write_cartesian_deck();
  w.cleanup_input_file(0);
}

bool MainWindowConformation::minimize_selected_dihedral_Action(int64_t index) {
  MainWindow& w = self();
  core::MainWindowState& s = w.state();
  core::Globals& g = globals();
  const int64_t count = interact::count_selected(g);
  // The run changes the molecule: the deck as it was goes on the undo store first.
  if (index == 2 || count == 2 || (count == 4 && s.iscan > 0)) w.save_restore_undo_state(0);
  w.Show_Contours().setChecked(false);
  g.Qshowreps = false;
  if (!s.Qcreation_mode) {
    w.show_repulsions_attractions(1).setChecked(true);
    g.Qshowreps = true;
    g.natreps = 10;
    genatreps();
  }
  g.assign_vanderwalls();
  if (index == 2) {
    minimize_methyl_groups();
    g.Qshowreps = false;  // the check mark stays
    return true;
  }
  edit::DihedralScanHooks hooks;
  hooks.slider = {w.sym_slider().Maximum(), w.sym_slider().Value(), w.SymLevel().Text(),
                  w.StaticText3().Text()};
  hooks.first_three_option = w.internals_by_123ref().Checked();
  hooks.creation_mode = s.Qcreation_mode;
  // The range is set before the value on each call, so a value from -360 to 360 fits whatever
  // range the slider had.
  hooks.set_slider = [&](int64_t v) {
    s.Qbelay = true;
    w.sym_slider().setMinimum(-360);
    w.sym_slider().setMaximum(360);
    w.sym_slider().setValue(v);
    w.SymLevel().setText(base::format(static_cast<double>(v), "-###0"));
    s.Qbelay = false;
  };
  // A step only updates the status lines, the box and the picture. The deck is written once, after
  // the scan, so during the run its text lags behind the molecule.
  hooks.after_step = [&](const std::string& status1, const std::string& status4,
                         const std::string& box) {
    s.gtext[1] = status1;
    s.gtext[4] = status4;
    w.SymLevel().setText(box);
    w.drawmol_creation();
    w.UpdateNow();
  };
  const edit::DihedralScanResult r = edit::minimize_selected_dihedral(g, s, index, hooks);
  for (const std::string& m : r.messages) ui::MsgBox(m);
  if (r.clear_first_three_option) w.internals_by_123ref().setChecked(false);
  // Without a completed scan the deck is left as it stands.
  if (r.scanned) {
    w.write_cartesian_deck();
    w.drawmol_creation();
  }
  return false;
}

}  // namespace vextal::app
