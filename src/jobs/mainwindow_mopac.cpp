// The window's side of the MOPAC result readers: dialogs, messages, the text area, the reset
// before a new molecule and the redraw. The reading itself is pure (jobs/*_read.h).

#include "jobs/mainwindow_mopac.h"

#include <string>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "base/convert.h"
#include "base/platform.h"
#include "base/text.h"
#include "core/capacity.h"
#include "core/globals.h"
#include "io/read_chosen.h"
#include "jobs/cache_read.h"
#include "jobs/mopac_archive_read.h"
#include "jobs/mopac_output_read.h"
#include "jobs/mopac_text.h"
#include "jobs/scratch_copy.h"
#include "ui/files.h"
#include "ui/services.h"

namespace vextal::app {

namespace {

constexpr const char* kNativeEol = "\n";
constexpr const char* kScratchName = "work.out";
constexpr const char* kNoGeometryInOutput = "No geometry was found in this MOPAC output file";

}  // namespace

// The cast is unchecked, so an object of this class may exist only as the base part of a
// MainWindow.
MainWindow& MainWindowMopac::self() { return static_cast<MainWindow&>(*this); }

// Flags and captions are reset together, because a flag cleared under an old caption would leave
// the menu describing a mode that is no longer on.
void MainWindowMopac::reset_placement_options() {
  MainWindow& w = self();
  core::MainWindowState& s = w.state();
  w.renumber_n1_via_mouse().setChecked(false);
  s.Qselectbymouse = false;
  w.renumber_n1_via_mouse().setText("Renumber atoms starting at n1 via mouse click");
  w.force_planar().setText("Force n1-n2 to be locally planar");
  s.Qn1n2planar = false;
  w.force_sequential().setText("Force n1-n2 to be positioned in sequence");
  s.Qn1n2sequential = false;
}

// Only ever unchecks: at 100 atoms or fewer the mark stays as it was. It reads the global atom
// count, so callers run it after the new molecule is in place.
void MainWindowMopac::uncheck_heavy_numbers_for_large() {
  if (globals().natoms >= 101) self().number_heavies().setChecked(false);
}

// A failed read puts the text area back here, but a failed write returns nullopt with the log and
// the new title still showing. A caller that wants those undone must save them before the call, as
// grab_output does.
std::optional<std::string> MainWindowMopac::open_and_convert() {
  MainWindow& w = self();
  const std::optional<ui::FileRef> f = ui::GetOpenFile("????");
  if (!f) return std::nullopt;
  ui::TextArea& log = w.TextField();
  const std::string before = log.Text();
  const bool changed_before = w.state().TextHasChanged;
  log.setText(std::string(jobs::kTransferring));
  log.Refresh(true);
  const std::optional<std::string> text = io::read_chosen_file(*f);
  if (!text) {
    log.setText(before);
    w.state().TextHasChanged = changed_before;
    return std::nullopt;
  }
  const jobs::ScratchCopy copy = jobs::convert_scratch_copy(*text);
  // The first log entry is shown before the title changes and the rest follow from index 1, so the
  // converter must supply at least one entry.
  log.setText(log.Text() + copy.log.front());
  log.Refresh(true);

  w.setTitle(f->Name());
  w.state().filename_save = f->Name();
  w.state().filepath_save = f->AbsolutePath();

  for (size_t i = 1; i < copy.log.size(); ++i) {
    log.setText(log.Text() + copy.log[i]);
    if (i == 1 && copy.conversion != jobs::LineEndConversion::none) log.Refresh(true);
  }
  log.Refresh(true);

  // Carriage returns throughout: the copy's line ends were made so.
  bool written = false;
  // A stream that could not be created leaves `written` false, and Close has the last word, so a
  // write that fails only on closing is also reported.
  if (auto out = ui::FileRef::beside_program(kScratchName).CreateTextFile()) {
    out->setDelimiter("\r");
    out->WriteLine(copy.text);
    written = out->Close();
  }
  if (!written) {
    base::msgbox(
        "Error saving converted file.  PLease open the file using the special File menu and do "
        "the conversion by hand");
  }
  // Logged after a failed write too; only the return value tells the caller whether the scratch
  // copy can be read.
  log.setText(log.Text() + "Closing the converted text file.");
  log.Refresh(true);
  if (!written) return std::nullopt;
  return f->Name();
}

bool MainWindowMopac::grab_last_geom_Action() { return grab_output(false); }
bool MainWindowMopac::grab_gradients_Action() { return grab_output(true); }

// Works in two halves. Up to the atom-capacity check every failure goes through `restore` and the
// molecule is untouched; from the undo copy onward nothing can refuse any more, so a new check
// belongs above that point.
bool MainWindowMopac::grab_output(bool every_line_cartesian) {
  MainWindow& w = self();
  core::Globals& g = globals();
  core::MainWindowState& s = w.state();
  const std::string before = w.TextField().Text();
  const bool changed_before = s.TextHasChanged;
  const std::string title_before = w.Title();
  // What the copying changed (its log, the title) is taken back when nothing is read.
  const auto restore = [&] {
    // The text is set only if it differs, and the changed flag is written afterwards so that it
    // ends at its saved value whatever setting the text did to it.
    if (w.TextField().Text() != before) w.TextField().setText(before);
    s.TextHasChanged = changed_before;
    w.setTitle(title_before);
  };
  const std::optional<std::string> name = open_and_convert();
  if (!name) {
    restore();
    return false;
  }

  const auto refuse = [&](const std::string& message) {
    restore();
    base::msgbox(message);
    return false;
  };
  std::string why;
  // The geometry is read from the scratch copy, not the chosen file, so the parser sees the
  // converted line ends. Only the chosen file's name is carried on, for the title.
  const std::optional<std::string> text =
      ui::read_whole_file(ui::FileRef::beside_program(kScratchName), &why);
  if (!text) return refuse("The scratch file work.out could not be read. " + why);
  const jobs::MopacOutput r = jobs::read_mopac_output(*text, every_line_cartesian);
  if (!r.refusal.empty()) return refuse(r.refusal);
  if (r.natoms == 0) return refuse(kNoGeometryInOutput);
  // A molecule of exactly maxatoms atoms is still accepted; one more is refused before anything is
  // stored.
  if (r.natoms > g.maxatoms) return refuse(core::atom_capacity_message(g.maxatoms, r.natoms));

  // The undo copy is given the text saved on entry, because the text area now holds the copying
  // log.
  w.push_undo_copy(before);
  g.Qlistresidue = false;
  w.reset_defaults();
  // Must follow reset_defaults, which would otherwise run over the values just read.
  jobs::apply_mopac_output(g, r);
  if (r.retitle) {
    // "water.in" becomes "water.xyz"; a name without ".in", such as "job.out", is kept as it is.
    const std::string title = base::Replace(*name, ".in", ".xyz");
    w.setTitle(title);
    s.savewindowname = title;
  }
  w.write_deck_by_mode();
  w.cleanup_input_file(0);
  reset_placement_options();
  s.Qwarning(1) = false;
  w.drawmolfancy();
  s.Qdrawmolecule = true;
  s.Qdraw_noHs = false;
  uncheck_heavy_numbers_for_large();
  return false;
}

// Hands the molecule over as deck text placed in the text area, where the output and Cache readers
// apply their results to the globals.
bool MainWindowMopac::grab_arc_geom_Action(int64_t index) {
  MainWindow& w = self();
  core::Globals& g = globals();
  const std::optional<ui::FileRef> f = ui::GetOpenFile("????");
  if (!f) return false;
  const std::optional<std::string> text = io::read_chosen_file(*f);
  if (!text) return false;
  const jobs::ArchiveRead r =
      jobs::read_mopac_archive(*text, index, w.n1_input().Text(), kNativeEol);
  // Messages are shown whether or not the read was refused, so an accepted archive can still
  // produce some; only `refused` stops the command.
  for (const std::string& m : r.messages) base::msgbox(m);
  if (r.refused) return false;

  // Taken after the last refusal and before the resets, so it records the window as the user left
  // it and a refused file adds no undo step.
  w.save_restore_undo_state(0);
  g.Qlistresidue = false;
  w.reset_defaults();
  const std::string title = jobs::title_from_file_name(f->Name());
  w.setTitle(title);
  w.state().savewindowname = title;
  reset_placement_options();
  w.TextField().setText(r.deck);
  w.cleanup_input_file(0);
  uncheck_heavy_numbers_for_large();
  return false;
}

bool MainWindowMopac::Convertarcin_Action() {
  MainWindow& w = self();
  const std::string text = w.TextField().Text();
  w.save_restore_undo_state(0);
  reset_placement_options();
  // When the text does not convert, the text area keeps its content, yet the undo state, the
  // placement reset and the cleanup still take place.
  if (const std::optional<std::string> deck = jobs::convert_arc_text(text, kNativeEol)) {
    w.TextField().setText(*deck);
  }
  w.cleanup_input_file(0);
  uncheck_heavy_numbers_for_large();
  return false;
}

bool MainWindowMopac::grab_cache_geom_Action() {
  MainWindow& w = self();
  core::Globals& g = globals();
  core::MainWindowState& s = w.state();
  const std::optional<ui::FileRef> f = ui::GetOpenFile("????");
  if (!f) return false;
  const std::optional<std::string> text = io::read_chosen_file(*f);
  if (!text) return false;
  const jobs::CacheRead r = jobs::read_cache_csh(*text);
  // Either sign is enough to stop: a nonzero kind or a refusal text. Nothing in the window has
  // been changed by then, so the early returns need no restoring.
  if (r.kind != 0 || !r.refusal.empty()) {
    base::msgbox(r.refusal);
    return false;
  }
  if (r.atoms.empty()) {
    base::msgbox(std::string(jobs::kNoGeometryInFile));
    return false;
  }
  // The count comes from the atoms just read, since g.natoms still describes the old molecule
  // until apply_cache_atoms has run.
  const auto natoms = static_cast<int64_t>(r.atoms.size());
  if (natoms > g.maxatoms) {
    base::msgbox(core::atom_capacity_message(g.maxatoms, natoms));
    return false;
  }

  g.Qlistresidue = false;
  w.reset_defaults();
  const std::string title = jobs::title_from_file_name(f->Name(), true);
  w.setTitle(title);
  s.savewindowname = title;
  reset_placement_options();
  jobs::apply_cache_atoms(g, r);
  s.Qwarning(1) = false;
  w.write_cartesian_deck();
  // Two thresholds, nested: 500 atoms only uncheck the heavy-atom numbers, while 801 or more also
  // set Qoptd_gray_line. Smaller molecules leave both settings as they were.
  if (g.natoms > 100) {
    w.number_heavies().setChecked(false);
    if (g.natoms > 800) s.Qoptd_gray_line = true;
  }
  base::msgbox("natoms = " + base::str(g.natoms));
  return false;
}

bool MainWindowMopac::update_for_mopac_2005_Action() {
  core::Globals& g = globals();
  // One regeneration in the newer form; typed edits are read first, as every regeneration does.
  struct FormOff {
    core::Globals& g;
    // Runs on a normal return and also when update_text throws, so the newer form cannot leak into
    // later regenerations. The flag ends false whatever it held before.
    ~FormOff() { g.Qmopac2005 = false; }
  } off{g};
  g.Qmopac2005 = true;
  self().update_text();
  return false;
}

}  // namespace vextal::app
