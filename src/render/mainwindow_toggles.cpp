// The display toggles and the hydrogen hiding and atom numbering commands of MainWindowDisplay.

#include <string>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "base/convert.h"
#include "core/bond_graph.h"
#include "core/cell_grid.h"
#include "interact/selection_hide.h"
#include "render/mainwindow_display.h"

namespace vextal::render {

namespace {

// Matches a one-character symbol in either case, so "H" and "h" pass while "He" and an empty
// string fail. The lower-case form comes from the distance between 'A' and 'a', so upper must be a
// capital letter.
bool is_symbol(const std::string& symbol, char upper) {
  return symbol.size() == 1 && (symbol[0] == upper || symbol[0] == upper - 'A' + 'a');
}
bool is_hydrogen(const std::string& symbol) { return is_symbol(symbol, 'H'); }
bool is_carbon(const std::string& symbol) { return is_symbol(symbol, 'C'); }

// The item's own check mark is the stored state, which is why callers read Checked() back after
// the call.
void toggle(ui::MenuItem& item) { item.setChecked(!item.Checked()); }

/// A marker toggle: the flag flips and the caption carries the check symbol while it is on.
void toggle_marked(bool& flag, ui::MenuItem& item, const std::string& text) {
  flag = !flag;
  // The caption is rebuilt from the plain text at each flip, so check symbols never pile up.
  item.setText(flag ? app::globals().chksym + text : text);
}

}  // namespace

// Grows Qhide to the atom count before the hide commands index it from 1 to natoms. An array that
// is already long enough is left as it is.
void MainWindowDisplay::cover_hide_flags() {
  core::MainWindowState& s = self().state();
  const int64_t natoms = app::globals().natoms;
  if (s.Qhide.ubound() < natoms) s.Qhide.redim(natoms);
}

bool MainWindowDisplay::show_grids_Action() {
  toggle_marked(app::globals().Qshowgrids, self().show_grids(), "Show Grids");
  return false;
}

bool MainWindowDisplay::show_axes_Action() {
  app::MainWindow& w = self();
  toggle(w.show_axes());
  // Switching the axes on clears the grid flag and its caption together, because toggle_marked
  // derives the caption from the flag. Switching the axes off leaves the grids alone.
  if (w.show_axes().Checked()) {
    w.show_grids().setText("Show Grids");
    app::globals().Qshowgrids = false;
  }
  return false;
}

bool MainWindowDisplay::draw_small_atoms_Action() {
  app::MainWindow& w = self();
  toggle_marked(w.state().Qsmallatoms, w.draw_small_atoms(), "Draw using small atoms");
  // The redraw follows the flip so that it runs with the new flag.
  w.drawmolfancy();
  return false;
}

bool MainWindowDisplay::draw_only_selected_Action() {
  app::MainWindow& w = self();
  toggle_marked(w.state().Qdrawselected, w.draw_only_selected(), "Draw only selected");
  return false;
}

bool MainWindowDisplay::gray_line_plot_Action() {
  app::MainWindow& w = self();
  core::MainWindowState& s = w.state();
  const std::string text = "Draw n1-n2 normally, others in gray line";
  // This mode and the one in draw_optimized_Action exclude each other: switching one on clears the
  // other's flag, so these two commands never leave both on.
  if (s.Qn1n2_gray_line) {
    s.Qn1n2_gray_line = false;
    w.gray_line_plot().setText(text);
  } else {
    s.Qn1n2_gray_line = true;
    s.Qoptd_gray_line = false;
    w.gray_line_plot().setText(app::globals().chksym + text);
  }
  // Correct in both branches, since Qoptd_gray_line has just been cleared or was already off while
  // this mode was on.
  w.draw_optimized().setText("Draw optimized normally, others in gray line");
  return false;
}

bool MainWindowDisplay::draw_optimized_Action() {
  app::MainWindow& w = self();
  core::MainWindowState& s = w.state();
  const std::string text = "Draw optimized normally, others in gray line";
  if (s.Qoptd_gray_line) {
    s.Qoptd_gray_line = false;
    w.draw_optimized().setText(text);
  } else {
    s.Qoptd_gray_line = true;
    s.Qn1n2_gray_line = false;
    w.draw_optimized().setText(app::globals().chksym + text);
  }
  w.gray_line_plot().setText("Draw n1-n2 normally, others in gray line");
  return false;
}

bool MainWindowDisplay::draw_fully_Action() {
  toggle(self().draw_fully());
  return false;
}

bool MainWindowDisplay::natoms_speed_control_Action(int64_t index) {
  app::MainWindow& w = self();
  int64_t& n = app::globals().natoms_speedup;
  // Index 1 lowers the limit and any other index raises it. From 2000, index 1 gives 1500, and
  // both captions then show 1500.
  n += index == 1 ? -500 : 500;
  const std::string v = base::str(n);
  w.natoms_speed_control(1).setText("Decrease full analysis Natoms by 500 (" + v + ")");
  w.natoms_speed_control(2).setText("Increase  full analysis Natoms by 500 (" + v + ")");
  return false;
}

bool MainWindowDisplay::hide_all_hydrogens_Action() {
  app::MainWindow& w = self();
  toggle(w.hide_all_hydrogens());
  // Switching off ends here, so Qhide and Qhidden keep their values.
  if (!w.hide_all_hydrogens().Checked()) return false;
  w.hide_nonpolar_hydrogens().setChecked(false);
  core::MainWindowState& s = w.state();
  const core::Globals& g = app::globals();
  s.Qhidden = true;
  cover_hide_flags();
  // The loop only sets flags, so atoms hidden earlier by other means stay hidden.
  for (int64_t i = 1; i <= g.natoms; ++i)
    if (is_hydrogen(g.atom[i])) s.Qhide[i] = true;
  return false;
}

bool MainWindowDisplay::hide_nonpolar_hydrogens_Action() {
  app::MainWindow& w = self();
  toggle(w.hide_nonpolar_hydrogens());
  // Done before the check is tested, because the state goes to hide_dangling_hydrogens whether the
  // item is now on or off.
  cover_hide_flags();
  if (w.hide_nonpolar_hydrogens().Checked()) {
    w.hide_all_hydrogens().setChecked(false);
    core::MainWindowState& s = w.state();
    const core::Globals& g = app::globals();
    s.Qhidden = true;
    // Built once before the loop and shared by the neighbour search of each hydrogen.
    const core::CellGrid grid(core::atom_points(g), 3.0);
    for (int64_t h = 1; h <= g.natoms; ++h) {
      if (!is_hydrogen(g.atom[h])) continue;
      // Hidden unless the nearest atom (the first of equals) is neither carbon nor hydrogen.
      const int64_t j = core::nearest_other_atom(grid, g, h, 123456);
      // Assigns both ways, unlike hide_all_hydrogens_Action: a hydrogen nearest to an oxygen
      // becomes visible again even if it was hidden, while one nearest to a carbon is hidden. The
      // test for j == 0, no neighbour found, comes first so that atom[0] is not looked up.
      s.Qhide[h] = j == 0 || is_carbon(g.atom[j]) || is_hydrogen(g.atom[j]);
    }
  }
  // Runs after the loop so that it works on the flags just written.
  interact::hide_dangling_hydrogens(app::globals(), w.state());
  return false;
}

bool MainWindowDisplay::number_heavies_Action() {
  app::MainWindow& w = self();
  toggle(w.number_heavies());
  w.drawmolfancy();
  return false;
}

bool MainWindowDisplay::number_h_atoms_Action() {
  app::MainWindow& w = self();
  toggle(w.number_h_atoms());
  w.drawmolfancy();
  return false;
}

}  // namespace vextal::render
