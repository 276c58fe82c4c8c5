#include "protein/mainwindow_auto_extract.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "base/line_endings.h"
#include "base/platform.h"
#include "core/deck_cartesian_write.h"
#include "core/globals.h"
#include "io/pdb_reader.h"
#include "io/read_chosen.h"
#include "protein/auto_extraction.h"
#include "protein/select_by_hand.h"
#include "ui/files.h"
#include "ui/services.h"

namespace vextal::app {

namespace {

constexpr std::string_view kPlatformEol = "\n";
const std::string kAnyFile = "????";

// The model replaces the molecule from atom 1.
void write_model(core::Globals& g, const std::vector<protein::AutoAtom>& atoms) {
  if (!g.elements_loaded()) g.loadelements();
  for (size_t j = 0; j < atoms.size(); ++j) {
    const auto i = static_cast<int64_t>(j) + 1;
    const protein::AutoAtom& a = atoms[j];
    g.atom[i] = a.symbol;
    g.residuename[i] = a.label;
    g.x[i] = a.x;
    g.y[i] = a.y;
    g.z[i] = a.z;
  }
  g.natoms = static_cast<int64_t>(atoms.size());
  g.assign_vanderwalls();
}

}  // namespace

MainWindow& MainWindowAutoExtract::self() { return static_cast<MainWindow&>(*this); }

bool MainWindowAutoExtract::auto_extract_Action(int64_t /*index*/) {
  MainWindow& w = self();
  core::Globals& g = globals();
  core::MainWindowState& s = w.state();
  w.ProgressBar1().setVisible(true);
  const std::optional<ui::FileRef> f = ui::GetOpenFile(kAnyFile);
  w.clearoptions();
  if (!f) return false;
  const std::optional<std::string> text = io::read_chosen_file(*f);
  if (!text) return false;
  g.sbh_pdbfile = base::replace_line_endings(*text, kPlatformEol);
  w.reset_defaults();
  default_mainwindow().setTitle(f->Name());
  w.clearoptions();
  g.Qribbon_mode = false;
  w.ribbon_mode().setText("Plot Protein Ribbons + Selected Residues");
  w.ribbon_mode().setChecked(false);
  w.show_grids().setText("Show Grids");
  g.Qshowgrids = false;
  w.TextField().setTextFont("Monaco");
  w.TextField().setTextSize(10);

  const protein::HandPicks hand = protein::select_by_hand();
  if (hand.n < 1 || hand.n > 20) return true;
  if (g.Qpdb_gradient_show) {
    s.karrowlength = 10;
    s.karrowwidth = 2;
    s.rmodelength = 5.5f;
    s.kmodethickness = 1;
    s.kthreshold = 3;
    s.min_mode_length = 16;
  }
  std::vector<protein::AutoPick> picks;
  for (const protein::ResidueEntry& e : hand.picks) picks.push_back({e.name, e.number});
  std::array<double, 9> plane{};
  for (size_t i = 0; i < 9; ++i) plane[i] = g.cxyz[static_cast<int64_t>(i) + 1];

  ui::ProgressBar& bar = w.ProgressBar1();
  const int64_t capacity = std::min(g.maxatoms, io::pdb_atom_room(g));
  const protein::AutoModel m = protein::auto_extract(
      g.sbh_pdbfile, picks, hand.options, plane, capacity, [&](int64_t value, int64_t maximum) {
        bar.setMaximum(maximum);
        bar.setValue(value);
        bar.Refresh(true);
      });
  if (m.refused) {
    // The molecule stays as it was.
    for (const std::string& message : m.messages) base::msgbox(message);
    return false;
  }
  g.natoms = 0;
  write_model(g, m.atoms);
  if (!m.candidates.empty()) bar.setMaximum(static_cast<int64_t>(m.picked));
  for (const std::string& message : m.messages) base::msgbox(message);
  if (m.rewrite_deck) {
    g.Qlistresidue = true;
    const core::CartesianDeck deck = core::XYZ_To_Text(g, w.deck_writer_options());
    w.load_deck_text(deck.text);
    w.TextField().Refresh(true);
    w.apply_cartesian_deck(deck);
    g.Qxyz = true;
  }
  w.drawmolfancy();
  return false;
}

}  // namespace vextal::app
