/*
 * Toggles the window between creation mode and normal use, with st.Qcreation_mode deciding the
 * direction. Both directions first take in typed text, uncheck Gaussian mode and assign charge and
 * multiplicity. Entering then sets the flag, swaps captions and menu rows, writes a Cartesian deck
 * and shows the palette; leaving clears the flag through leave_creation_mode before it restores
 * them. Panel positions come from one table with a value for each direction.
 */
#include <string>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "core/globals.h"
#include "edit/creation_switch.h"
#include "interact/mouse_canvas.h"
#include "jobs/mainwindow_jobpanel.h"

namespace vextal::app {

namespace {

// A table name for which the window has no control is skipped.
void set_panel_tops(MainWindow& w, double s, bool entering) {
  for (const edit::PanelTop& t : edit::kPanelTops)
    if (ui::Control* c = w.findControl(t.name))
      c->setTop(edit::panel_position(entering ? t.entering : t.leaving, s));
}

void set_rows(ui::PopupMenu& menu, const auto& rows) {
  menu.DeleteAllRows();
  for (std::string_view row : rows) menu.AddRow(std::string(row));
}

}  // namespace

bool MainWindowCreate::switch_to_create_Action() {
  MainWindow& w = self();
  core::Globals& g = globals();
  core::MainWindowState& st = w.state();
  // Text typed since the deck was written is read first, so the rewrite below keeps it.
  w.before_command();
  // A text field top of 454 gives 1.0 and 681 gives 1.5. Taken once, before the panels move, so
  // that every position in this call uses the same scale.
  const double s = static_cast<double>(w.TextField().Top()) / 454.0;
  w.gaussian_mode().setChecked(false);
  assign_charge_and_multiplicity(w);
  if (!st.Qcreation_mode) {
    set_panel_tops(w, s, true);
    st.Qcreation_mode = true;
    w.switch_to_create().setText(std::string(edit::kLeaveCreationCaption));
    st.Qshowfunnies = true;
    w.identify_funny_atoms().setText(g.chksym + std::string(edit::kFunnyAtomsCaption));
    w.StaticText10().setText(std::string(edit::kFragmentCaption));
    set_rows(w.MethodMenu(), edit::kTemplateRows);
    w.high_resolution().setChecked(false);
    w.high_resolution().setText(std::string(edit::kHighResolutionCaption));
    st.kmodethickness = edit::low_resolution_thickness(st.kmodethickness);
    w.write_cartesian_deck();
    // The deck just written is Cartesian, so the format flags must say so for later commands that
    // branch on Qxyz.
    g.Qxyz = true;
    g.Qint = false;
    w.creation_canvas().setVisible(true);
    w.showfields(false);
    st.irefresh = 0;
    return false;
  }
  // Reached only when the mode was on; the flag is cleared first, so the steps below already run
  // outside creation mode.
  leave_creation_mode();
  w.switch_to_create().setText(std::string(interact::kSwitchToCreateCaption));
  w.StaticText10().setText(std::string(interact::kProgramCaption));
  set_rows(w.MethodMenu(), interact::kProgramRows);
  w.hof().setVisible(true);
  w.hof().setLeft(93);
  w.hof().setTop(edit::panel_position(399, s));
  w.hof().setWidth(77);
  w.hof().setHeight(22);
  w.cleanup_input_file(0);
  g.Qribbon_mode = false;
  if (w.select_button().Value()) {
    w.StaticText4().setText("atom:");
    w.StaticText5().setText("width");
    w.StaticText6().setText("ratio");
  }
  w.drawmolfancy();
  set_panel_tops(w, s, false);
  w.write_cartesian_deck();
  w.TextField().Refresh(true);
  w.showfields(true);
  st.irefresh = 0;
  return false;
}

}  // namespace vextal::app
