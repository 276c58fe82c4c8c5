#include "protein/mainwindow_protein_analysis.h"

#include <optional>
#include <string>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "base/platform.h"
#include "base/text.h"
#include "core/deck_cartesian_write.h"
#include "core/globals.h"
#include "io/read_chosen.h"
#include "jobs/option_fields.h"
#include "protein/chromophore.h"
#include "ui/files.h"
#include "ui/services.h"

namespace vextal::app {

namespace {

// The window reset stores this end-of-line string; the listing is built with it before the
// reset, so a refused file changes nothing.
constexpr std::string_view kListingEol = "\n";

const std::string kAnyFile = "????";

}  // namespace

void protein_text_view(MainWindow& w) {
  core::Globals& g = globals();
  w.clearoptions();
  g.Qribbon_mode = false;
  w.ribbon_mode().setText("Plot Protein Ribbons + Selected Residues");
  w.ribbon_mode().setChecked(false);
  w.show_grids().setText("Show Grids");
  g.Qshowgrids = false;
  w.TextField().setTextFont("Monaco");
  w.TextField().setTextSize(10);
}

MainWindow& MainWindowProteinAnalysis::self() { return static_cast<MainWindow&>(*this); }

bool MainWindowProteinAnalysis::open_large_pdb_file_Action(int64_t index) {
  MainWindow& w = self();
  core::Globals& g = globals();
  core::MainWindowState& s = w.state();
  const std::optional<ui::FileRef> f = ui::GetOpenFile(kAnyFile);
  if (!f) return false;
  std::optional<std::string> text = io::read_chosen_file(*f);
  if (!text) return false;
  protein::AnalysisLoad load = protein::load_analysis_pdb(std::move(*text), kListingEol);
  if (!load.ok) {
    io::tell_refusal(load.message, load.reason, f->Name());
    return false;
  }

  w.reset_display_options();
  w.ProgressBar1().setVisible(false);
  w.clearoptions();
  w.reset_defaults();
  s.protein_filename = f->Name();
  protein_text_view(w);
  g.Qcharges = false;
  g.Qpdb_charges = load.Qpdb_charges;

  const auto n = static_cast<int64_t>(load.lines.size());
  s.pdblines.redim(n);
  for (int64_t k = 1; k <= n; ++k)
    s.pdblines[k] = std::move(load.lines[static_cast<size_t>(k - 1)]);
  s.npdblines = n;
  m_protein = std::move(load.kept);
  m_atoms = std::move(load.atoms);
  // A listing, not a deck: the refresh never writes the empty molecule's deck over it.
  w.TextField().setText(load.listing);
  w.deck_record().showed_report(load.listing);
  w.TextField().Refresh(true);

  w.name_after_file(*f, f->Name());
  g.natoms = 0;
  w.cleargraphics();
  w.plain_option_items();
  g.Qcharges = false;
  g.Qkeepcharges = false;
  // An old chromophore left defined over the empty molecule would reach the extraction.
  s.Qchromophore = false;
  if (index != 1) return false;

  const protein::ChromophoreVerdict v =
      protein::define_ret_chromophore(g, load.ret_lines, load.lys_nz_lines);
  if (!v.ok) {
    io::tell_refusal(v.message, v.reason, f->Name());
    return false;
  }
  finish_chromophore(true, false);
  return false;
}

bool MainWindowProteinAnalysis::open_pdb_chromophore_Action() {
  MainWindow& w = self();
  core::Globals& g = globals();
  core::MainWindowState& s = w.state();
  const std::optional<ui::FileRef> f = ui::GetOpenFile(kAnyFile);
  if (!f) return false;
  const std::optional<std::string> text = io::read_chosen_file(*f);
  if (!text) return false;
  const protein::ChromophoreVerdict v = protein::define_file_chromophore(g, *text);
  if (!v.ok) {
    io::tell_refusal(v.message, v.reason, f->Name());
    return false;
  }

  s.Qchromophore = false;
  w.ProgressBar1().setVisible(false);
  w.clearoptions();
  w.name_after_file(*f, f->Name());
  w.cleargraphics();
  w.plain_option_items();
  g.Qcharges = false;
  g.Qkeepcharges = false;
  finish_chromophore(true, false);
  return false;
}

bool MainWindowProteinAnalysis::select_n1_n2_as_chrom_Action(int64_t index) {
  MainWindow& w = self();
  core::Globals& g = globals();
  // Lines of a protein the window has since let go of are no protein.
  static const protein::AnalysisText kNone;
  const protein::AnalysisText& protein =
      m_protein.count() == w.state().npdblines ? m_protein : kNone;
  const protein::ChromophoreVerdict v = protein::define_n1_n2_chromophore(
      g, protein, w.n1_input().Text(), w.n2_input().Text(), index != 0);
  if (!v.ok) {
    base::msgbox(v.message);
    return false;
  }
  w.cleargraphics();
  w.plain_option_items();
  finish_chromophore(false, true);
  return false;
}

void MainWindowProteinAnalysis::finish_chromophore(bool plane_step, bool from_n1_n2) {
  MainWindow& w = self();
  core::Globals& g = globals();
  core::MainWindowState& s = w.state();
  // The extraction measures from the chromophore as defined here, whatever the molecule
  // becomes later (a trial makes the site the molecule).
  core::MainWindowState::ChromophoreRecord& record = s.chromophore_record;
  record = {};
  for (int64_t i = 1; i <= g.natoms && i <= g.mgx.ubound(); ++i) {
    record.symbols.push_back(base::Trim(g.atom[i]));
    record.x.push_back(g.mgx[i]);
    record.y.push_back(g.mgy[i]);
    record.z.push_back(g.mgz[i]);
  }
  if (plane_step) {
    // The plane routine refuses while the flag is off.
    s.Qchromophore = true;
    w.select_chromophore_plane_atoms();
  }
  g.firstline = std::string(protein::kChromophoreHeader);
  g.secondline = s.savewindowname;
  g.thirdline.clear();
  s.Qchromophore = true;
  // The chromophore replaces the molecule as a whole, as an open does: never refused.
  const core::CartesianDeck deck = core::XYZ_To_Text(g, w.deck_writer_options());
  w.load_deck_text(deck.text);
  w.TextField().Refresh(true);
  w.apply_cartesian_deck(deck);
  if (!jobs::residue_numbers_only(s.npdblines)) return;
  w.show_option_fields(jobs::OptionMode::Extraction, jobs::MopacState::S0, from_n1_n2);
  w.clear_exclusions().setVisible(true);
}

}  // namespace vextal::app
