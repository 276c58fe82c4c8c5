// The program popup: the panel set up for MOPAC, verivu or Gaussian, and in creation mode the
// start of the molecule being created.

#include <array>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "base/convert.h"
#include "base/text.h"
#include "core/globals.h"
#include "edit/templates/template.h"
#include "jobs/mainwindow_jobpanel.h"
#include "jobs/panel_rows.h"

namespace vextal::app {

namespace {

struct TemplateAtom {
  const char* symbol;
  double x, y, z;
};

// A regular tetrahedron, C-H 1.0935 Angstrom.
constexpr std::array<TemplateAtom, 5> kMethane{{{"C", 0, 0, 0},
                                                {"H", 0.1672949, 0.918088, -0.5699944},
                                                {"H", -0.9537814, 0.068941, 0.5303913},
                                                {"H", -0.0235232, -0.8537951, -0.6828232},
                                                {"H", 0.8100097, -0.133234, 0.7224263}}};

}  // namespace

void MainWindowJobPanel::MethodMenu_Change() {
  MainWindow& w = self();
  core::MainWindowState& s = w.state();
  s.irefresh = 1;
  if (s.Qbelay) return;
  if (s.Qcreation_mode) {
    creation_start();
    return;
  }
  w.OptionMenu1().DeleteAllRows();
  w.OptionMenu2().DeleteAllRows();
  set_field_texts("", "", "", "");
  const std::string program = w.MethodMenu().Text();
  if (base::equals_nocase(program, "verivu")) {
    setup_verivu();
    return;
  }
  if (base::equals_nocase(program, "Gaussian")) {
    // Outside Gaussian mode the choice goes back to MOPAC, whose panel the nested run builds.
    if (!w.gaussian_mode().Checked()) {
      w.MethodMenu().setListIndex(0);
      return;
    }
    setup_gaussian();
    return;
  }
  setup_mopac();
}

void MainWindowJobPanel::leave_gaussian_mode() {
  MainWindow& w = self();
  core::Globals& g = globals();
  if (!w.gaussian_mode().Checked()) return;
  w.gaussian_mode().setChecked(false);
  if (g.natoms <= 0) return;
  g.Qxyz = true;
  // The text becomes a Cartesian deck; read as a Z-matrix it would be refused.
  g.Qint = false;
  w.update_text();
}

void MainWindowJobPanel::setup_mopac() {
  MainWindow& w = self();
  leave_gaussian_mode();
  fill(w.HamiltonianMenu(), jobs::mopac_hamiltonians());
  fill(w.SystemMenu(), jobs::mopac_states());
  w.OptionMenu1().DeleteAllRows();
  w.OptionMenu2().DeleteAllRows();
  show_captions(jobs::OptionMode::Mopac);
  w.HamiltonianMenu().setListIndex(1);
  w.SystemMenu().setListIndex(0);
}

void MainWindowJobPanel::setup_verivu() {
  MainWindow& w = self();
  leave_gaussian_mode();
  fill(w.HamiltonianMenu(), jobs::verivu_hamiltonians());
  w.SystemMenu().DeleteAllRows();
  w.SystemMenu().AddRow("CISD");
  for (std::string_view row : jobs::verivu_solvent_models())
    w.OptionMenu1().AddRow(std::string(row));
  w.StaticText12().setText("CI:");
  w.StaticText13().setText("Pi mobility:");
  w.StaticText14().setText("Sigma mobility:");
  w.HamiltonianMenu().setListIndex(1);
  w.SystemMenu().setListIndex(0);
}

void MainWindowJobPanel::setup_gaussian() {
  MainWindow& w = self();
  const core::MainWindowState& s = w.state();
  fill(w.OptionMenu1(), jobs::gaussian_route_jobs());
  w.OptionMenu2().DeleteAllRows();
  for (const std::string& row : jobs::gaussian_option_rows()) w.OptionMenu2().AddRow(row);
  // The basis rows go in before the methods: choosing a method picks a basis row, which on the
  // MOPAC state rows still there would write MOPAC's field defaults (the time limit as the
  // multiplicity).
  fill(w.SystemMenu(), jobs::gaussian_basis_sets());
  fill(w.HamiltonianMenu(), jobs::gaussian_methods());
  w.SystemMenu().setListIndex(jobs::kBasis631GdpRow);
  show_captions(jobs::OptionMode::Gaussian);
  w.HamiltonianMenu().setListIndex(jobs::kMethodAM1Row);
  w.SystemMenu().setListIndex(jobs::kBasis631GRow);
  // The fields last, so no popup handler above writes over them.
  set_field_texts("0", "1", "Test", "");
  if (s.molecule_charge != 0) w.EditField1().setText(base::str_integer(s.molecule_charge));
  if (s.molecule_multiplicity > 1)
    w.EditField2().setText(base::str_integer(s.molecule_multiplicity));
}

void MainWindowJobPanel::creation_start() {
  MainWindow& w = self();
  core::Globals& g = globals();
  core::MainWindowState& s = w.state();
  for (int64_t i = 1; i <= 5; ++i) w.set_charge(i).setChecked(false);
  for (int64_t i = 1; i <= 3; ++i) w.set_multiplicity(i).setChecked(false);
  w.set_charge(5).setChecked(true);
  w.set_multiplicity(1).setChecked(true);
  assign_charge_and_multiplicity(w);
  s.image_magnification = 1.0;
  const bool new_molecule = g.natoms == 0;
  if (new_molecule) {
    for (int64_t i = 1; i <= g.maxatoms; ++i) {
      g.selected[i] = false;
      g.atom_valence[i].clear();
      g.verivu_pi_atoms[i] = false;
    }
    const std::string name = w.MethodMenu().Text();
    s.savewindowname = name;
    w.setTitle(name);
    g.firstline = "Coordinates of molecule being created";
    g.secondline.clear();
    g.thirdline.clear();
    g.natoms = static_cast<int64_t>(kMethane.size());
    g.Qxyz = true;
    g.Qint = false;
    s.Qdata = true;
    g.Qclean = true;
    for (int64_t i = 1; i <= g.natoms; ++i) {
      const TemplateAtom& a = kMethane[static_cast<size_t>(i - 1)];
      g.atom[i] = a.symbol;
      g.x[i] = a.x;
      g.y[i] = a.y;
      g.z[i] = a.z;
    }
    // The chosen template replaces the methane; a row that names none keeps it.
    if (edit::templates::load_molecules(g, name)) {
      g.firstline = "Coordinates of molecule being created are below:";
      g.secondline.clear();
      g.thirdline = name;
      for (int64_t i = 1; i <= g.natoms && i <= s.Qhide.ubound(); ++i) s.Qhide[i] = false;
    }
  }
  for (int64_t i = 1; i <= g.natoms; ++i) {
    g.oppx[i] = 1;
    g.oppy[i] = 1;
    g.oppz[i] = 1;
  }
  // A new molecule replaces whatever the text area held; an existing one keeps text typed
  // since the last write.
  if (new_molecule)
    w.write_cartesian_deck();
  else
    w.update_text();
  w.drawmolfancy();
  w.Timer1().setMode(2);
}

}  // namespace vextal::app
