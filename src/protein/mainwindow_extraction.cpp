/*
 * Cuts a binding site for the recorded chromophore out of the protein's atoms, reports on it and
 * makes it the molecule. The extraction command checks its inputs, gathers the options, carries
 * one SiteRun through measuring, classifying and reporting, and then stores the atoms taken. The
 * menu commands set the options as flags in the window's state, except the in-plane one, whose
 * check mark is itself the value. The plane command leaves three points in g.cxyz, which a later
 * extraction passes on as its plane.
 */
#include "protein/mainwindow_extraction.h"

#include <optional>
#include <string>
#include <vector>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "base/platform.h"
#include "base/text.h"
#include "core/deck_cartesian_write.h"
#include "core/geometry_plane.h"
#include "core/globals.h"
#include "io/pdb_reader.h"
#include "io/write_failure.h"
#include "protein/chromophore_plane.h"
#include "protein/site_extraction.h"
#include "protein/site_report.h"
#include "ui/files.h"
#include "ui/services.h"

namespace vextal::app {

namespace {

// The site replaces the molecule from atom 1; every coordinate fixed.
void write_site(core::Globals& g, const std::vector<protein::SiteAtom>& site) {
  if (!g.elements_loaded()) g.loadelements();
  g.Qlistresidue = true;
  // The site counts from 0 and the globals from 1, so site[0] becomes atom 1. There is no bounds
  // check here: callers compare the number of records with the capacity first.
  for (size_t j = 0; j < site.size(); ++j) {
    const auto i = static_cast<int64_t>(j) + 1;
    const protein::SiteAtom& a = site[j];
    g.n4[i] = i;
    g.atom[i] = a.symbol;
    g.residuename[i] = a.label;
    g.x[i] = a.x;
    g.y[i] = a.y;
    g.z[i] = a.z;
    g.oppx[i] = g.oppy[i] = g.oppz[i] = 0;
    g.residue_number_pointer[i] = 0;
    if (g.Qpdb_charges) {
      g.Qcharges = true;
      g.atomcharge[i] = a.charge;
    }
  }
  // With an empty site the loop has written nothing and natoms keeps its value, so the old
  // molecule stays; only the residue listing flag and the element tables may have changed.
  if (site.empty()) return;
  g.natoms = static_cast<int64_t>(site.size());
  // A site is Cartesian whatever its size: no internal coordinates were made for it.
  g.Qxyz = true;
  g.Qint = false;
  g.assign_vanderwalls();
}

protein::ChromophoreAtoms chromophore_of(const core::MainWindowState& s) {
  protein::ChromophoreAtoms c;
  c.symbols = s.chromophore_record.symbols;
  c.x = s.chromophore_record.x;
  c.y = s.chromophore_record.y;
  c.z = s.chromophore_record.z;
  return c;
}

}  // namespace

MainWindow& MainWindowExtraction::self() { return static_cast<MainWindow&>(*this); }

bool MainWindowExtraction::extract_binding_site_Action(int64_t index) {
  MainWindow& w = self();
  core::Globals& g = globals();
  core::MainWindowState& s = w.state();
  // The checks come before anything is changed: a chromophore must be recorded, at least 12 pdb
  // lines must be present (11 are refused) and the four fields must be readable.
  if (!s.Qchromophore) {
    base::msgbox(std::string(protein::kNoChromophore));
    return false;
  }
  if (s.npdblines < 12) {
    base::msgbox(std::string(protein::kNoProtein));
    return false;
  }
  const protein::SiteFieldsVerdict fields = protein::read_site_fields(
      w.EditField1().Text(), w.EditField2().Text(), w.EditField3().Text(), w.EditField4().Text());
  if (!fields.ok) {
    base::msgbox(fields.message);
    return false;
  }
  protein::SiteOptions o;
  o.gluasp = s.Qgluasp;
  o.hislysarg = s.Qhislysarg;
  o.backbone = s.Qbackbone;
  o.localbackbone = s.Qlocalbackbone;
  o.include_lyr = s.Qinclude_lyr;
  // Read once: a check mark changed during the run never reaches it.
  o.in_plane = w.extract_in_plane().Checked();
  // The nine values are three points of x, y and z, as select_chromophore_plane_atoms stores them:
  // plane[3] is cxyz(4), the x of the second point.
  for (size_t i = 0; i < 9; ++i) o.plane[i] = g.cxyz[static_cast<int64_t>(i) + 1];

  const std::vector<protein::AnalysisAtom>& atoms = w.analysis_atoms();
  const protein::ChromophoreAtoms chromophore = chromophore_of(s);
  // Each stage works on the run left by the one before, so the order is fixed: measure, classify,
  // then report. A conflict is told to the user but does not stop the run.
  protein::SiteRun run = protein::measure_residues(atoms, chromophore, o);
  if (!run.conflict_message.empty()) base::msgbox(run.conflict_message);
  protein::classify_residues(run, atoms, chromophore, fields.fields, o);
  protein::ReportContext context;
  context.protein_filename = s.protein_filename;
  context.chromophore_atoms = chromophore.count();
  // The report needs a line end even while g.rtrn is not set.
  context.rtrn = g.rtrn.empty() ? std::string("\n") : g.rtrn;
  protein::write_site_report(run, fields.fields, o, context, g.rnerror);
  for (const std::string& m : run.messages) base::msgbox(m);

  // The report is no deck: no refresh writes the molecule's deck over it.
  w.TextField().setText(run.report);
  w.deck_record().showed_report(run.report);
  w.TextField().Refresh(true);
  const std::vector<size_t> taken = protein::taken_records(atoms, run, o);
  // Both paths below compare the number of taken records with this limit before write_site fills
  // the arrays.
  const int64_t capacity = std::min(g.maxatoms, io::pdb_atom_room(g));

  // Index 0 stores and draws the site and leaves the report in the text field, with no file and no
  // deck. The other indices offer to save the report and then write a deck; index 2 also asks
  // site_atoms for its replacement variant.
  if (index == 0) {
    if (static_cast<int64_t>(taken.size()) > capacity) {
      base::msgbox(protein::site_capacity_message(static_cast<int64_t>(taken.size()), capacity));
      return false;
    }
    write_site(g, protein::site_atoms(atoms, taken, o, false));
    g.Qlistresidue = true;
    // A site of three atoms or fewer is stored but not drawn.
    if (g.natoms > 3) {
      g.Qxyz = true;
      g.Qint = false;
      w.number_heavies().setChecked(false);
      w.drawmolfancy();
    }
    return true;
  }

  // Cancelling the save dialog skips only the file: the extraction goes on without it.
  if (const std::optional<ui::FileRef> f = ui::GetSaveFile("text", "pdbanalysis.txt")) {
    // A failed write keeps the old file; the run ends there with the molecule unchanged.
    if (!io::write_text_file(*f, run.report)) return false;
  }
  if (static_cast<int64_t>(taken.size()) > capacity) {
    base::msgbox(protein::site_capacity_message(static_cast<int64_t>(taken.size()), capacity));
    return false;
  }

  std::string progress(protein::kExtracting);
  if (index == 2) progress += context.rtrn + std::string(protein::kReplaceCa);
  // The progress text is recorded the same way as the report, so it is not taken for a deck
  // either.
  w.TextField().setText(progress);
  w.deck_record().showed_report(progress);
  w.TextField().Refresh(true);
  const std::vector<protein::SiteAtom> site = protein::site_atoms(atoms, taken, o, index == 2);
  write_site(g, site);
  g.Qlistresidue = true;

  const int64_t n = g.natoms;
  if (n > 10) {
    g.Qxyz = true;
    g.Qclean = true;
  }
  if (n > 100) w.number_heavies().setChecked(false);
  // The title lines are set before XYZ_To_Text, which makes the deck from g. The third lists the
  // residues of the site just stored.
  g.firstline = std::string(protein::kSiteHeader);
  g.secondline = s.savewindowname;
  g.thirdline = protein::residue_sequence(site);
  // The chromophore is used up: the next extraction is refused until the flag is set again. Index
  // 0 has returned earlier and leaves the flag as it was.
  s.Qchromophore = false;
  const core::CartesianDeck deck = core::XYZ_To_Text(g, w.deck_writer_options());
  w.load_deck_text(deck.text);
  w.TextField().Refresh(true);
  w.apply_cartesian_deck(deck);

  // The four fields held the settings of this extraction; they are emptied and their captions
  // changed for their next use.
  w.clear_exclusions().setVisible(false);
  w.StaticText13().setText("Gradient norm:");
  w.StaticText14().setText("Max Time (s):");
  w.StaticText15().setText("Charge=");
  w.StaticText16().setText("Other options:");
  for (ui::TextField* f : {&w.EditField1(), &w.EditField2(), &w.EditField3(), &w.EditField4()})
    f->setText("");
  return false;
}

// The two backbone options exclude each other. Turning one on turns the other off and restores its
// plain caption; turning one off leaves the other alone, so both can be off.
bool MainWindowExtraction::pdb_extract_backbone_Action(int64_t index) {
  MainWindow& w = self();
  core::MainWindowState& s = w.state();
  w.save_restore_undo_state(0);
  static constexpr const char* kCaptions[2] = {"Extract entire backbone also",
                                               "Extract backbone on selected residues"};
  const int own = index == 0 ? 0 : 1, other = 1 - own;
  // The references let one body serve both menu items: for index 1, mine is Qlocalbackbone and
  // theirs is Qbackbone, and a write goes straight to the state.
  bool& mine = own == 0 ? s.Qbackbone : s.Qlocalbackbone;
  bool& theirs = own == 0 ? s.Qlocalbackbone : s.Qbackbone;
  if (mine) {
    mine = false;
    w.pdb_extract_backbone(own).setText(kCaptions[own]);
    return false;
  }
  mine = true;
  w.pdb_extract_backbone(own).setText(globals().chksym + kCaptions[own]);
  theirs = false;
  w.pdb_extract_backbone(other).setText(kCaptions[other]);
  return false;
}

namespace {

// The caption is rebuilt from its plain text at every press, so check symbols cannot pile up in
// front of it. The false it returns is passed on as the menu action's answer.
bool toggle(bool& option, ui::MenuItem& item, const char* caption) {
  option = !option;
  item.setText((option ? globals().chksym : std::string()) + caption);
  return false;
}

}  // namespace

bool MainWindowExtraction::pdb_his_lys_arg_Action() {
  return toggle(self().state().Qhislysarg, self().pdb_his_lys_arg(),
                "Extract all His, Lys and Arg residues");
}

bool MainWindowExtraction::pdb_glu_asp_Action() {
  return toggle(self().state().Qgluasp, self().pdb_glu_asp(), "Extract all Glu and Asp residues");
}

// The flag also reaches the extraction, as SiteOptions::include_lyr.
bool MainWindowExtraction::include_lyr_Action() {
  return toggle(self().state().Qinclude_lyr, self().include_lyr(),
                "Include chromophore in refractive index analysis");
}

// The mark is switched first and taken back when no chromophore is recorded, so it cannot be
// turned on without one. Turning it off needs no chromophore.
bool MainWindowExtraction::extract_in_plane_Action() {
  MainWindow& w = self();
  w.extract_in_plane().setChecked(!w.extract_in_plane().Checked());
  if (!w.extract_in_plane().Checked() || w.state().Qchromophore) return false;
  base::msgbox(kInPlaneNeedsChromophore);
  w.extract_in_plane().setChecked(false);
  return false;
}

// Chooses the atoms a, middle and d that span the plane, first by their labels and, when these do
// not give every role, by the extremes of the turned molecule. Their places go to g.cxyz and they
// become the selection.
void MainWindowExtraction::select_chromophore_plane_atoms() {
  MainWindow& w = self();
  core::Globals& g = globals();
  if (g.natoms < 2 || !w.state().Qchromophore) {
    base::msgbox(std::string(protein::kNoPlane));
    return;
  }
  // The chosen atoms' places are read from mgx, mgy and mgz, so atoms beyond the end of mgx are
  // left out: with 50 atoms and room for 40, only the first 40 are searched.
  const auto n = static_cast<size_t>(std::min(g.natoms, g.mgx.ubound()));
  std::vector<std::string> labels(n);
  for (size_t i = 0; i < n; ++i) labels[i] = g.residuename[static_cast<int64_t>(i) + 1];
  // Reads g when it is called, not when it is defined, so each branch below can take the positions
  // at the right moment.
  const auto coordinates = [&](std::vector<double>& x, std::vector<double>& y,
                               std::vector<double>& z) {
    x.resize(n);
    y.resize(n);
    z.resize(n);
    for (size_t i = 0; i < n; ++i) {
      const auto k = static_cast<int64_t>(i) + 1;
      x[i] = g.x[k];
      y[i] = g.y[k];
      z[i] = g.z[k];
    }
  };
  std::vector<double> x, y, z;
  protein::PlaneRoles roles = protein::plane_roles_by_labels(labels);
  if (!roles.complete()) {
    // The search by extremes compares x and y, so the molecule is turned first. The positions are
    // copied only afterwards, as this call can move the atoms.
    core::orient_along_x_in_plane(g, w.state());
    coordinates(x, y, z);
    roles = protein::plane_roles_by_extremes(x, y);
  } else {
    coordinates(x, y, z);
  }
  const int64_t middle = protein::plane_middle(roles, x, y, z);
  const int64_t points[3] = {roles.a, middle, roles.d};
  for (int p = 0; p < 3; ++p) {
    // Point p fills the elements 3p + 1 to 3p + 3, so the middle atom (p = 1) takes 4 to 6. The
    // roles are atom numbers from 1 and index mgx directly.
    g.cxyz[3 * p + 1] = g.mgx[points[p]];
    g.cxyz[3 * p + 2] = g.mgy[points[p]];
    g.cxyz[3 * p + 3] = g.mgz[points[p]];
  }
  // The loop runs over every atom, not just the n searched, so any earlier selection is cleared.
  for (int64_t i = 1; i <= g.natoms; ++i)
    g.selected[i] = i == roles.a || i == middle || i == roles.d;
  w.drawmolfancy();
}

}  // namespace vextal::app
