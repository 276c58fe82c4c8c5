/*
 * Carries out the protein display commands on the shared molecule globals and the window's state.
 * The opens read and judge a chosen file before the molecule is replaced; the reorder commands
 * hand a text-rewriting function to run_line_tool; the mode commands flip flags, then rewrite
 * captions or the deck. Qxyz and Qint say which kind of deck is loaded, so commands that need
 * Cartesian atom lines test them first. Where both the deck and the picture change, the deck is
 * written before the redraw.
 */
#include "protein/mainwindow_protein_display.h"

#include <optional>
#include <string>
#include <vector>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "app/menu_bar.h"
#include "base/platform.h"
#include "core/deck_cleanup_convert.h"
#include "core/deck_read.h"
#include "core/deck_zmatrix_write.h"
#include "core/geometry_internal.h"
#include "core/globals.h"
#include "interact/selection_hide.h"
#include "io/read_chosen.h"
#include "io/xyz_readers.h"
#include "ui/files.h"
#include "ui/services.h"
#include "protein/backbone.h"
#include "protein/fluorine_markers.h"
#include "protein/protein_window.h"
#include "protein/residue_mode.h"

namespace vextal::app {

namespace {

constexpr const char* kNoResidueNames =
    "This menu option only works if you have proper PDB residue names";
constexpr const char* kNotVerifiedCartesian =
    "The protein data are not verified cartesian.  Please correct and run again.";
constexpr const char* kConvertFirst =
    "Please convert to Cartesian coordinates before selecting this option";
constexpr const char* kToCartesian =
    "We need to switch from internal to cartesian format to use protein display format.  When "
    "you are done, you can switch back to internals.";
constexpr const char* kNoProteinDeck =
    "You must have a valid protein XYZ file loaded before calling this module.";
constexpr const char* kNoCarbonylBlock =
    "No automatic extraction model with a backbone carbonyl block is loaded";

}  // namespace

MainWindow& MainWindowProteinDisplay::self() { return static_cast<MainWindow&>(*this); }

bool MainWindowProteinDisplay::open_protein_pdb_file_Action(int64_t index) {
  MainWindow::PdbOpen how;
  how.drop_hydrogens = index == 2;
  how.ribbons = true;
  self().open_pdb_molecule(how);
  return false;
}

bool MainWindowProteinDisplay::open_protein_xyz_file_Action() {
  MainWindow& w = self();
  core::Globals& g = globals();
  const std::optional<ui::FileRef> f = ui::GetOpenFile("????");
  if (!f) return false;
  const std::optional<std::string> text = io::read_chosen_file(*f);
  if (!text) return false;
  // Judged with no residue labels or kept charges assumed, before anything changes.
  io::ProteinXyzInput in;
  in.max_atoms = io::protein_xyz_room(g);
  io::ProteinXyzResult r = io::read_protein_xyz(*text, in);
  if (!r.ok) {
    io::tell_refusal(r.message, r.reason, f->Name());
    return false;
  }
  // The reset comes only after the text was accepted, so a cancelled, unreadable or refused file
  // leaves the present molecule in place.
  w.reset_for_opened_molecule(*f, true);
  // Copied out before r is moved into apply_protein_xyz, since r must not be read after that.
  const std::optional<std::string> charge_total = r.charge_display;
  io::apply_protein_xyz(g, std::move(r));
  g.Qxyz = true;
  g.Qint = false;
  w.state().Qdata = true;
  w.write_cartesian_deck();
  if (charge_total) {
    w.statictexthof().setText(core::kChargeCaption);
    w.hof().setText(*charge_total);
  }
  w.drawmolfancy();
  return false;
}

bool MainWindowProteinDisplay::hide_backbone_atoms_Action() {
  MainWindow& w = self();
  const core::Globals& g = globals();
  core::MainWindowState& s = w.state();
  // The item's check mark is the toggle's memory: the wanted state is the opposite of what it
  // shows now.
  const bool hide = !w.hide_backbone_atoms().Checked();
  s.Qdrawselected = false;
  w.end_renumber_mode();
  const std::vector<int64_t> backbone = protein::hidden_backbone_atoms(g);
  // Only hiding is turned back on an empty list. Showing again still runs through with no atoms,
  // so a checked item can always be unchecked.
  if (hide && backbone.empty()) {
    // Nothing to hide: the item stays off rather than claiming a hidden backbone.
    w.hide_backbone_atoms().setText("Hide backbone atoms (0 hidden)");
    base::msgbox(kNoResidueNames);
    return false;
  }
  w.hide_backbone_atoms().setChecked(hide);
  // Both directions share this loop: it writes true to hide and false to show. Atoms beyond the
  // end of Qhide are skipped, which keeps the write inside the array.
  for (const int64_t i : backbone)
    if (i <= s.Qhide.ubound()) s.Qhide[i] = hide;
  w.hide_backbone_atoms().setText("Hide backbone atoms (" +
                                  std::to_string(hide ? backbone.size() : 0) + " hidden)");
  // Raised here but not lowered on showing, because this command deals only with backbone atoms
  // and does not look whether others remain hidden.
  if (hide) s.Qhidden = true;
  interact::hide_dangling_hydrogens(g, s);
  Menu().runEnablingPass();
  w.drawmolfancy();
  return false;
}

void MainWindowProteinDisplay::begin_deck_command() {
  MainWindow& w = self();
  core::Globals& g = globals();
  // The text is kept once per newly loaded deck. Clearing newtext stops a second command from
  // overwriting the kept text with one that the first command already changed.
  if (g.newtext) {
    g.originaltext = w.TextField().Text();
    g.newtext = false;
  }
  w.end_renumber_mode();
}

bool MainWindowProteinDisplay::pdb_move_backbone_to_top_Action(int64_t index) {
  if (index != 0 && index != 1) return false;
  const core::Globals& g = globals();
  if (!g.Qxyz || g.Qint) {
    base::msgbox(kNotVerifiedCartesian);
    return false;
  }
  const bool with_cb = index == 1;
  // run_line_tool passes its tool just the molecule and the text, so the choice of CB travels in
  // the lambda's capture.
  self().run_line_tool(
      [with_cb](core::Globals& m, std::string_view text) {
        return protein::move_backbone_to_top(m, text, with_cb);
      },
      true);
  return false;
}

bool MainWindowProteinDisplay::pdb_optimize_only_flourine_Action() {
  MainWindow& w = self();
  core::Globals& g = globals();
  begin_deck_command();
  // A Z-matrix typed since it was written counts.
  if (g.Qint) w.scantext();
  // Tested again because scantext reads the typed text and can change what kind of deck is loaded.
  if (g.Qint) {
    // Marked for the Z-matrix optimisation, but the lines move only within a Cartesian deck.
    w.save_restore_undo_state(0);
    (void)protein::mark_zmatrix_fluorines(g);
    // The deck is rebuilt from the molecule just marked, so the text shows the new flags; the undo
    // state was pushed before the marking and still holds the old ones.
    w.put_deck_text(core::Internal_To_Text(g));
    w.TextField().Refresh(true);
    base::msgbox(kConvertFirst);
    return false;
  }
  // A deck that is neither a Z-matrix nor Cartesian ends here, before the line tool sees it.
  if (!g.Qxyz) {
    base::msgbox(kConvertFirst);
    return false;
  }
  return w.run_line_tool(protein::fluorines_to_bottom, true);
}

bool MainWindowProteinDisplay::pdb_fluorine_to_top_Action() {
  MainWindow& w = self();
  begin_deck_command();
  if (!globals().Qxyz) {
    base::msgbox(kConvertFirst);
    return false;
  }
  const bool moved = w.run_line_tool(protein::fluorines_to_top, true);
  if (moved) w.TextField().Refresh(true);
  return moved;
}

bool MainWindowProteinDisplay::pdb_optimize_all_but_CF_Action() { return false; }

bool MainWindowProteinDisplay::protein_display_mode_Action() {
  MainWindow& w = self();
  core::Globals& g = globals();
  core::MainWindowState& s = w.state();
  const std::string caption(core::kProteinModeCaption);
  // Switching off needs no label check and no redraw; a deck converted on the way in stays
  // Cartesian.
  if (s.Qprotein_mode) {
    s.Qprotein_mode = false;
    w.protein_display_mode().setText(caption);
    return false;
  }
  // Checked before anything changes: a refusal leaves the ribbons as they were.
  const protein::ResidueLabelCheck labels = protein::check_residue_labels(g);
  if (labels.refused) {
    base::msgbox(labels.message);
    w.protein_display_mode().setText(caption);
    return false;
  }
  s.Qprotein_mode = true;
  w.protein_display_mode().setText(g.chksym + caption);
  if (g.Qribbon_mode) w.leave_ribbon_mode();
  w.ribbon_mode().setChecked(false);
  // A check can pass and still carry a message. It is shown only now, with the mode already on,
  // unlike a refusal, which returned above.
  if (!labels.message.empty()) base::msgbox(labels.message);
  // A Z-matrix typed since it was written counts.
  if (g.Qint) w.scantext();
  if (!g.Qint) return false;
  base::msgbox(kToCartesian);
  const core::InternalToXyzResult conv = core::internal_to_xyz(g);
  if (!conv.message.empty()) base::msgbox(conv.message);
  // A failed conversion returns before the flags and the deck text are switched to Cartesian.
  if (!conv.ok) return false;
  g.Qxyz = true;
  g.Qint = false;
  w.write_cartesian_deck();
  return false;
}

bool MainWindowProteinDisplay::open_protein_assignment_window_Action() {
  MainWindow& w = self();
  core::Globals& g = globals();
  const io::ProteinXyzOutcome r = io::collect_protein_XYZ(g, w.TextField().Text());
  if (!r.ok) {
    // The deck stays what it was, and so does its kind.
    if (!r.message.empty()) base::msgbox(r.message);
    base::msgbox(kNoProteinDeck);
    return false;
  }
  g.Qxyz = true;
  g.Qint = false;
  // Ribbon mode as every protein open enters it: the job values kept.
  w.enter_ribbon_mode(false);
  protein::show_protein_window(w);
  w.write_cartesian_deck();
  // The model again, from the labels as the window left them.
  w.select_ribbons();
  w.drawmolfancy();
  return false;
}

bool MainWindowProteinDisplay::show_mutations_Action() {
  auto& item = self().show_mutations();
  item.setChecked(!item.Checked());
  return false;
}

bool MainWindowProteinDisplay::save_open_backbone_internals_Action(int64_t) { return false; }

bool MainWindowProteinDisplay::expand_remove_backbone_Action(int64_t index) {
  if (index != 0 && index != 1) return false;
  MainWindow& w = self();
  core::Globals& g = globals();
  // Only an extraction that put its carbonyl block last leaves both counts; without it the
  // molecule would lose every atom.
  const bool block =
      g.natoms_normal > 0 && g.natoms_total > g.natoms_normal && g.natoms_total <= g.atom.ubound();
  // For example, natoms_normal 40 with natoms_total 46 passes if the atom array reaches 46: index
  // 0 then sets natoms to 46 and index 1 sets it to 40. Equal counts mean there is no block and
  // are refused.
  if (!block) {
    base::msgbox(kNoCarbonylBlock);
    return false;
  }
  if (index == 0) {
    g.natoms = g.natoms_total;
    base::msgbox("The total number of atoms has been increased to " + std::to_string(g.natoms));
  } else {
    g.natoms = g.natoms_normal;
    base::msgbox("The total number of atoms for display has decreased to " +
                 std::to_string(g.natoms));
  }
  // Only the count has changed, not the atoms' data, so the deck must be written again to list the
  // same atoms as the picture.
  w.write_deck_by_mode();
  w.drawmolfancy();
  return false;
}

}  // namespace vextal::app
