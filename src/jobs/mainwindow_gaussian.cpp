/*
 * Switches the main window between MOPAC and Gaussian decks and opens Gaussian input files. Each
 * conversion first makes sure that typed text has been read, saves an undo state, sets the mode
 * and the popups, and then rewrites the deck from the molecule in the globals. A Z-matrix deck is
 * turned into x, y, z on the way to Gaussian. Opening a file tries the text on a copy of the
 * globals before anything in the window is reset.
 */
#include "jobs/mainwindow_gaussian.h"

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "app/menu_bar.h"
#include "base/convert.h"
#include "base/text.h"
#include "core/deck_zmatrix_read.h"
#include "core/geometry_internal.h"
#include "core/globals.h"
#include "io/read_chosen.h"
#include "jobs/gaussian_deck.h"
#include "ui/files.h"
#include "ui/services.h"

namespace vextal::app {

namespace {

// Row indexes of the program, method, basis and job popups; they have to change together with the
// order of the rows there.
constexpr int64_t kProgramMopac = 0, kProgramGaussian = 2;
constexpr int64_t kMethodB3LYP = 11, kBasis631Gd = 6, kJobOpt = 1;

}  // namespace

// Valid only because the object is always the base part of a MainWindow; a MainWindowGaussian
// created by itself would make this cast undefined.
MainWindow& MainWindowGaussian::self() { return static_cast<MainWindow&>(*this); }

core::GaussianDeckHooks MainWindowGaussian::gaussian_deck_hooks() const {
  core::GaussianDeckHooks h;
  h.Collect_Gaussian_XYZ = [](core::Globals& g, std::string_view text) {
    return jobs::Collect_Gaussian_XYZ(g, text);
  };
  // The hook keeps a reference to the window, so it must not be called after the window is gone.
  h.XYZ_To_Gaussian = [&w = static_cast<const MainWindow&>(*this)](core::Globals& g) {
    std::string warning;
    std::string text = jobs::XYZ_To_Gaussian(g, &warning);
    // A charge of 0 leaves the field as it is, so an older entry there is not cleared by this
    // hook.
    if (g.charge != 0) w.EditField1().setText(base::str(g.charge));
    if (!warning.empty()) ui::MsgBox(warning);
    return text;
  };
  return h;
}

// Called before a command changes anything, so a false answer can simply end the command with the
// deck and mode untouched.
bool MainWindowGaussian::typed_text_read() {
  MainWindow& w = self();
  w.before_command();
  if (!w.typed_text_unread()) return true;
  ui::MsgBox(w.typed_text_reason());
  return false;
}

void MainWindowGaussian::zmatrix_to_cartesian(bool qxyz) {
  MainWindow& w = self();
  core::Globals& g = globals();
  // Does nothing without atoms or when the deck is no Z-matrix, so callers need not test first.
  if (g.natoms < 1 || !g.Qint) return;
  (void)core::Collect_Internals(g, w.TextField().Text());
  // A message from the conversion is shown but does not stop it; the deck is still written and the
  // flags still change.
  const core::InternalToXyzResult conv = core::internal_to_xyz(g);
  if (!conv.message.empty()) ui::MsgBox(conv.message);
  w.write_cartesian_deck();
  // Both flags change only after the deck is written. The mode switch passes false for Qxyz, the
  // conversion command true.
  g.Qxyz = qxyz;
  g.Qint = false;
  Menu().runEnablingPass();
}

bool MainWindowGaussian::gaussian_mode_Action() {
  MainWindow& w = self();
  if (!typed_text_read()) return false;
  core::Globals& g = globals();
  // Saved ahead of both branches, so that the state kept for undo is the one before the switch.
  w.save_restore_undo_state(0);
  if (w.gaussian_mode().Checked()) {
    w.gaussian_mode().setChecked(false);
    assign_charge_and_multiplicity(w);
    w.MethodMenu().setListIndex(kProgramMopac);
    if (g.natoms >= 1) {
      g.Qxyz = true;
      w.write_cartesian_deck();
    }
    return false;
  }
  // The fields are read while they still have their MOPAC meaning (the second one is the time
  // limit there, no multiplicity).
  assign_charge_and_multiplicity(w);
  w.gaussian_mode().setChecked(true);
  // The mode must be checked by now, because the deck written inside follows the current mode.
  zmatrix_to_cartesian(false);
  w.MethodMenu().setListIndex(kProgramGaussian);
  w.put_deck_text(gaussian_deck_hooks().XYZ_To_Gaussian(g));
  return false;
}

bool MainWindowGaussian::convert_to_Gaussian_Action() {
  MainWindow& w = self();
  if (!typed_text_read()) return false;
  core::Globals& g = globals();
  w.save_restore_undo_state(0);
  if (!w.gaussian_mode().Checked()) assign_charge_and_multiplicity(w);  // MOPAC's fields
  w.gaussian_mode().setChecked(true);
  zmatrix_to_cartesian(true);
  w.MethodMenu().setListIndex(kProgramGaussian);
  w.HamiltonianMenu().setListIndex(kMethodB3LYP);
  w.SystemMenu().setListIndex(kBasis631Gd);
  w.OptionMenu1().setListIndex(kJobOpt);
  // A comment of fewer than three characters counts as none and is replaced by one with the
  // window's title.
  if (base::Len(g.gaussian_comment) < 3)
    g.gaussian_comment = "Gaussian calculation on " + w.Title();
  // Read again now that the popups have moved, so the deck below is written with what the fields
  // hold at this point.
  assign_charge_and_multiplicity(w);
  w.put_deck_text(gaussian_deck_hooks().XYZ_To_Gaussian(g));
  w.state().irefresh = 0;
  return false;
}

bool MainWindowGaussian::convert_from_Gaussian_Action() {
  MainWindow& w = self();
  if (!typed_text_read()) return false;
  core::Globals& g = globals();
  w.save_restore_undo_state(0);
  w.gaussian_mode().setChecked(false);
  w.MethodMenu().setListIndex(kProgramMopac);
  // Without atoms only the mode and the popup change, and the text area keeps its content.
  if (g.natoms >= 1) {
    g.Qxyz = true;
    w.write_cartesian_deck();
  }
  assign_charge_and_multiplicity(w);
  return false;
}

bool MainWindowGaussian::open_gaussian_xyz_file_Action() {
  MainWindow& w = self();
  core::Globals& g = globals();
  core::MainWindowState& s = w.state();
  const std::optional<ui::FileRef> file = ui::GetOpenFile("special/any");
  // A cancelled choice, or a file that cannot be read, leaves everything as it was.
  if (!file) return false;
  const std::optional<std::string> content = io::read_chosen_file(*file);
  if (!content) return false;
  // One end of line for every line end the file uses: CR LF, LF CR, LF or CR.
  std::string text = base::ReplaceAll(*content, "\r\n", "\n");
  // The pairs must go before the single CR: replacing "\r" first would turn one CR LF into two
  // line ends and put blank lines into the deck, where they separate sections.
  text = base::ReplaceAll(text, "\n\r", "\n");
  text = base::ReplaceAll(text, "\r", "\n");
  // A file the reader refuses leaves the molecule and the text area as they were.
  {
    // The reader fills the globals it is given, so the trial runs on a full copy that is dropped
    // afterwards. The real reading follows once the window has been reset.
    core::Globals probe = g;
    const core::ReaderVerdict v = jobs::Collect_Gaussian_XYZ(probe, text);
    if (!v.ok) {
      ui::MsgBox((v.message.empty() ? std::string() : v.message + "\n\n") +
                 std::string(core::kGaussianRefused));
      return false;
    }
  }
  w.reset_display_options();
  g.Qlistresidue = false;
  w.reset_defaults();
  s.Qwarning[1] = false;
  w.clearoptions();
  w.reset_defaults();
  // The deck state of the file read before must not carry over into this one.
  g.Qaddredundant = false;
  g.Qoniom = false;
  // The entries are counted from 1 up to and including ubound().
  for (int64_t k = 1; k <= g.gaussian_redundants.ubound(); ++k) g.gaussian_redundants[k].clear();
  w.Document = *file;
  w.setTitle(file->Name());
  s.savewindowname = w.Title();
  w.start_undo_history();
  g.natoms = 0;
  w.cleargraphics();
  g.Qkeepcharges = false;
  // Done after the trial read, which worked on "\n". The original text and the loaded deck both
  // get the converted line ends.
  if (g.rtrn != "\n") text = base::ReplaceAll(text, "\n", g.rtrn);
  g.newtext = true;
  g.originaltext = text;
  w.load_deck_text(text);
  // Checked before the cleanup and the scan, so that both find the window in Gaussian mode when
  // they handle the new text.
  w.gaussian_mode().setChecked(true);
  w.cleanup_input_file(0);
  w.scantext();
  w.drawmolfancy();
  s.Qdrawmolecule = true;
  return false;
}

}  // namespace vextal::app
