#include "io/mainwindow_open.h"

#include <optional>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "base/number_field.h"
#include "base/platform.h"
#include "core/deck_cartesian_write.h"
#include "core/deck_cleanup_convert.h"
#include "core/globals.h"
#include "core/molecule_results.h"
#include "io/file_kind.h"
#include "io/pdb_reader.h"
#include "io/read_chosen.h"
#include "io/xyz_readers.h"
#include "jobs/option_fields.h"
#include "ui/files.h"
#include "ui/services.h"

namespace vextal::app {

namespace {

// The window reset stores this end-of-line string for new decks; the readers are run with it
// before the reset, so a refused file changes nothing.
constexpr std::string_view kDeckEol = "\n";

// Any type of file.
const std::string kAnyFile = "????";

}  // namespace

MainWindow& MainWindowOpen::self() { return static_cast<MainWindow&>(*this); }

void MainWindowOpen::name_after_file(const ui::FileRef& file, const std::string& title) {
  MainWindow& w = self();
  w.Document = file;
  w.setTitle(title);
  w.state().savewindowname = w.Title();
  w.start_undo_history();
}

void MainWindowOpen::plain_option_items() {
  MainWindow& w = self();
  core::MainWindowState& s = w.state();
  w.force_planar().setText("Force n1-n2 to be locally planar");
  s.Qn1n2planar = false;
  w.force_sequential().setText("Force n1-n2 to be positioned in sequence");
  s.Qn1n2sequential = false;
  w.renumber_n1_via_mouse().setChecked(false);
  s.Qselectbymouse = false;
  w.renumber_n1_via_mouse().setText("Renumber atoms starting at n1 via mouse click");
}

bool MainWindowOpen::FileOpen_Action() {
  MainWindow& w = self();
  core::Globals& g = globals();
  core::MainWindowState& s = w.state();
  const std::optional<ui::FileRef> f = ui::GetOpenFile(kAnyFile);
  g.Qlistresidue = false;
  g.Qcompare_structures = false;
  if (!f) return false;
  const std::optional<std::string> text = io::read_chosen_file(*f);
  if (!text) return false;
  if (base::looks_binary(*text)) {
    io::tell_refusal({}, std::string(base::kNotTextFile), f->Name());
    return false;
  }
  if (const io::FileKindResult kind = io::classify_deck_text(*text, kDeckEol); !kind.accepted()) {
    base::msgbox(kind.message);
    return false;
  } else if (const auto refusal = w.deck_refusal(kind.deck)) {
    // A deck the cleanup refuses changes nothing: name, deck, molecule and panel stay.
    // One box, the reader's reason first.
    std::string box;
    for (const std::string& m : *refusal) box += (box.empty() ? "" : "\n\n") + m;
    if (box.empty()) box = "The file \"" + f->Name() + "\" was not read: no atom line.";
    base::msgbox(box);
    return false;
  }

  w.reset_defaults();
  w.clearoptions();
  core::drop_molecule_results(g, s);
  s.Qwarning[1] = false;
  const io::FileKindResult kind = io::classify_deck_text(*text, g.rtrn);
  s.Qdata = true;
  name_after_file(*f, f->Name());
  // The molecule stays until the cleanup has read the new deck: a deck it refuses keeps it.
  w.cleargraphics();
  plain_option_items();
  g.Qcharges = false;
  g.Qkeepcharges = false;
  g.newtext = true;
  g.originaltext = kind.deck;
  w.load_deck_text(g.originaltext);
  w.cleanup_input_file(0);
  w.scantext();
  s.Qdrawmolecule = true;
  s.Qdraw_noHs = false;
  if (g.natoms >= 101) w.number_heavies().setChecked(false);
  if (g.natoms >= 501) {
    w.n1_input().setText("0");
    w.n2_input().setText("0");
    s.Qoptd_gray_line = false;
    s.Qn1n2_gray_line = true;
    w.gray_line_plot().setText(g.chksym + "Draw n1-n2 normally, others in gray line");
    w.draw_optimized().setText("Draw optimized normally, others in gray line");
  }
  w.drawmolfancy();
  return false;
}

bool MainWindowOpen::open_molecule_pdb_file_Action(int64_t index) {
  PdbOpen how;
  how.charges = index != 0;
  open_pdb_molecule(how);
  return false;
}

void MainWindowOpen::reset_for_opened_molecule(const ui::FileRef& file, bool ribbons) {
  MainWindow& w = self();
  core::Globals& g = globals();
  core::MainWindowState& s = w.state();
  w.reset_display_options();
  s.Qchromophore = false;
  w.clearoptions();
  s.Qwarning[1] = false;
  w.reset_defaults();
  w.clearoptions();
  if (ribbons) {
    // The model is built once the atoms are in.
    w.enter_ribbon_mode(false);
    g.Qprotein_mode_data = false;
    g.Qprotein_rotated = false;
    w.protein_display_mode().setChecked(false);
    w.show_protein_modes().setChecked(false);
    w.display_protein_mode_analysis().setChecked(false);
  } else {
    if (g.Qribbon_mode) w.leave_ribbon_mode();
    w.show_option_fields(jobs::OptionMode::Layout);
    w.show_grids().setText(g.chksym + "Show Grids");
    g.Qshowgrids = true;
  }
  name_after_file(file, io::pdb_open_title(file.Name()));
  g.natoms = 0;
  w.cleargraphics();
  plain_option_items();
  if (!g.elements_loaded()) g.loadelements();
  // The counts an automatic extraction left belong to the molecule this one replaces.
  g.natoms_total = 0;
  g.natoms_normal = 0;
}

void MainWindowOpen::open_pdb_molecule(const PdbOpen& how) {
  MainWindow& w = self();
  core::Globals& g = globals();
  core::MainWindowState& s = w.state();
  const std::optional<ui::FileRef> f = ui::GetOpenFile(kAnyFile);
  if (!f) return;
  const std::optional<std::string> text = io::read_chosen_file(*f);
  if (!text) return;
  io::PdbReadOptions o;
  o.with_charges = how.charges && !how.drop_hydrogens;
  o.drop_hydrogens = how.drop_hydrogens;
  o.max_atoms = io::pdb_atom_room(g);
  o.max_residues = g.maxresidues;
  // Judged before anything changes; the accepted read is applied as it stands.
  const io::PdbReadResult r = io::read_pdb(*text, o);
  if (!r.ok()) {
    if (r.status == io::PdbStatus::refused) g.Qpdb = false;
    io::tell_refusal(r.message, r.reason, f->Name());
    return;
  }

  reset_for_opened_molecule(*f, how.ribbons);
  g.Qkeepcharges = false;
  g.Qcharges = how.charges && !how.drop_hydrogens;
  // Ribbon mode rebuilds the ribbon model from the new atoms.
  io::apply_pdb_read(g, r, g.Qcharges, how.ribbons);
  g.Qxyz = true;
  // A drag turns the new molecule at once, as after any other open.
  s.Qdata = true;
  // The deck is the file's: its name as the title under the panel's keyword line.
  g.secondline = f->Name();
  w.write_cartesian_deck();
  // In ribbon mode the panel's fields hold residue lists, no job.
  if (!how.ribbons) w.update_command_line();
  g.Qint = false;
  // Shown at once, fitted to the canvas (the ribbons too).
  w.drawmolfancy();
}

bool MainWindowOpen::open_generic_xyz_Action(int64_t index) {
  MainWindow& w = self();
  core::Globals& g = globals();
  core::MainWindowState& s = w.state();
  const bool generic = index == 1;
  const std::optional<ui::FileRef> f = ui::GetOpenFile(kAnyFile);
  if (!f) return false;
  const std::optional<std::string> text = io::read_chosen_file(*f);
  if (!text) return false;
  const std::string working = io::unify_line_ends(*text, kDeckEol);
  if (generic) {
    const io::GenericXyzResult r = io::read_generic_xyz(working, kDeckEol, g.maxatoms);
    if (!r.ok) {
      base::msgbox(r.message);
      return false;
    }
  } else {
    const io::SiestaXyzResult r = io::read_siesta_xyz(working, kDeckEol, g.maxatoms);
    if (!r.ok) {
      io::tell_refusal(r.message, r.reason, f->Name());
      return false;
    }
  }

  w.reset_display_options();
  g.Qlistresidue = false;
  w.reset_defaults();
  s.Qwarning[1] = false;
  w.clearoptions();
  w.reset_defaults();
  name_after_file(*f, f->Name());
  g.natoms = 0;
  w.cleargraphics();
  plain_option_items();
  g.Qcharges = false;
  g.Qkeepcharges = false;
  g.Qxyz = true;
  g.Qint = false;
  w.gaussian_mode().setChecked(false);
  g.newtext = true;
  // The reset stored kDeckEol as the deck's line end, so the working text splits the same.
  g.originaltext = io::unify_line_ends(*text, g.rtrn);
  bool read = false;
  if (generic) {
    const core::ReaderVerdict v = io::Collect_GenericXYZ(g, g.originaltext);
    read = v.ok;
    if (!v.ok) base::msgbox(v.message);
  } else {
    const io::ReadOutcome r = io::Collect_SiestaXYZ(g, g.originaltext);
    read = r.ok;
    io::tell_refusal(r.message, r.reason, f->Name());
  }
  if (read) {
    const core::CartesianDeck deck = core::XYZ_To_Text(g, w.deck_writer_options());
    g.originaltext = deck.text;
    w.load_deck_text(g.originaltext);
    w.apply_cartesian_deck(deck);
  } else {
    w.load_deck_text(g.originaltext);
  }
  w.gaussian_mode().setChecked(false);
  w.cleanup_input_file(0);
  w.scantext();
  w.drawmolfancy();
  s.Qdrawmolecule = true;
  s.Qdraw_noHs = false;
  if (g.natoms >= 101) w.number_heavies().setChecked(false);
  return false;
}

bool MainWindowOpen::genericxyz_Action() {
  MainWindow& w = self();
  const std::string text = w.TextField().Text();
  // The typed text is this command's own input: it reads it, rather than as a deck.
  w.forget_unread_text();
  w.apply_deck_outcome(
      core::genericxyz(globals(), text, io::Collect_GenericXYZ, w.deck_writer_options()));
  return false;
}

}  // namespace vextal::app
