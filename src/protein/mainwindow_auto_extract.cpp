/*
 * Leads from a chosen protein file through the residue selection window to a model that replaces
 * the molecule. The model is cut and completed in an AutoModel first; only then do its atoms, the
 * carbonyl pairs and the charge flag go into the shared globals, where coincident atoms are
 * cleaned up and hydrogens added. The deck written at the end comes from those globals, so it has
 * to follow every change to the atoms.
 */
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
#include "protein/auto_extraction_cleanup.h"
#include "protein/auto_extraction_finish.h"
#include "protein/auto_extraction_hydrogens.h"
#include "protein/select_by_hand.h"
#include "ui/files.h"
#include "ui/services.h"

namespace vextal::app {

namespace {

constexpr std::string_view kPlatformEol = "\n";
const std::string kAnyFile = "????";

// The text field and the window both receive the same deck, made once from the globals as they
// stand.
void write_deck(MainWindow& w) {
  const core::CartesianDeck deck = core::XYZ_To_Text(globals(), w.deck_writer_options());
  w.load_deck_text(deck.text);
  w.TextField().Refresh(true);
  w.apply_cartesian_deck(deck);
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
  // A cancelled dialog ends the run only after clearoptions has been called.
  if (!f) return false;
  const std::optional<std::string> text = io::read_chosen_file(*f);
  if (!text) return false;
  // The extraction below reads this copy with its uniform line ends, not the file.
  g.sbh_pdbfile = base::replace_line_endings(*text, kPlatformEol);
  w.reset_defaults();
  w.setTitle(f->Name());
  protein_text_view(w);

  const protein::HandPicks hand = protein::select_by_hand(w);
  // With 0 or 21 picks the run ends here, but the new protein text and the window title are
  // already in place.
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
  // The plane's elements count from 0 and those of cxyz from 1, so plane[0] to plane[8] take
  // cxyz(1) to cxyz(9).
  for (size_t i = 0; i < 9; ++i) plane[i] = g.cxyz[static_cast<int64_t>(i) + 1];

  ui::ProgressBar& bar = w.ProgressBar1();
  // Both stages get the same limit, the smaller of the array size and the room for pdb atoms,
  // because the result is stored in those arrays.
  const int64_t capacity = std::min(g.maxatoms, io::pdb_atom_room(g));
  protein::AutoModel m = protein::auto_extract(g.sbh_pdbfile, picks, hand.options, plane, capacity,
                                               [&](int64_t value, int64_t maximum) {
                                                 bar.setMaximum(maximum);
                                                 bar.setValue(value);
                                                 bar.Refresh(true);
                                               });
  if (m.refused) {
    // The molecule stays as it was.
    for (const std::string& message : m.messages) base::msgbox(message);
    return false;
  }
  // The finishing stage can append messages, so this count parts the two groups: the first is
  // shown once the atoms are stored, the rest after the deck and the charges.
  const size_t key_messages = m.messages.size();
  if (!m.candidates.empty()) bar.setMaximum(static_cast<int64_t>(m.picked));
  protein::auto_extraction_finish(m, hand.options, plane, capacity, [&](int64_t value) {
    bar.setValue(value);
    bar.Refresh(true);
  });

  // The model replaces the molecule from atom 1.
  if (!g.elements_loaded()) g.loadelements();
  // The count stays 0 while the atoms are copied and takes the model's size afterwards, so it does
  // not cover a half-written model.
  g.natoms = 0;
  protein::store_auto_atoms(g, 0, m.atoms);
  g.natoms = static_cast<int64_t>(m.atoms.size());
  for (size_t k = 0; k < key_messages; ++k) base::msgbox(m.messages[k]);
  // This deck is written before the carbonyl pairs are stored, so it holds the model alone.
  if (m.rewrite_deck) {
    g.Qlistresidue = true;
    write_deck(w);
    g.Qxyz = true;
  }
  // The backbone carbonyl atoms are stored behind the model, out of view until the display.
  protein::store_auto_carbonyls(g, m);
  if (m.charges) g.Qcharges = true;
  for (size_t k = key_messages; k < m.messages.size(); ++k) base::msgbox(m.messages[k]);
  // The clean-up works on the globals, so it has to follow both stores. Its answer also decides
  // whether hydrogens may be added.
  const protein::CoincidentAtoms coincident = protein::clean_up_coincident_atoms(g, s);
  if (coincident.coincident_atoms_remain) base::msgbox(coincident.message);
  // The hydrogens wait until no coincident atom remains.
  if (hand.options[15] && !coincident.coincident_atoms_remain)
    auto_extraction_hydrogens(w, m.cutoffs.add_carbonyls);

  // Every stored atom in view, the carbon names as carbon, the deck with labels.
  g.natoms = std::max(g.natoms, g.natoms_total);
  // The count may just have grown from 80 to 96, say, so the loop also reaches the atoms stored
  // behind the model. It runs before assign_vanderwalls and the deck, which need the final
  // symbols.
  for (int64_t i = 1; i <= g.natoms; ++i)
    g.atom[i] = protein::display_symbol(g.atom[i], g.residuename[i]);
  g.assign_vanderwalls();
  g.Qlistresidue = true;
  g.Qxyz = true;
  // The deck is written even if one was made above, since atoms and symbols have changed since
  // then.
  write_deck(w);
  w.number_heavies().setChecked(false);
  if (g.natoms > 90) w.Draw_cylindrical_bonds().setChecked(false);
  bar.setVisible(false);
  w.drawmolfancy();
  return false;
}

}  // namespace vextal::app
