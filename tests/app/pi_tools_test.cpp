// The pi-system tools on a real main window: the pi-atom selection and the valence assignment
// on real molecules (against Open Babel's atom types, and the grid against the scan of every
// atom), their deck and caption effects, the contiguous pick, and the dihedral analysis window
// with its saved report.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/globals_access.h"
#include "base/text.h"
#include "core/geometry.h"
#include "core/globals.h"
#include "mainwindow_support.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/services.h"
#include "verivu/pi_dihedrals.h"
#include "verivu/pisystem.h"
#include "verivu/valence_typing.h"

namespace vextal::app {
namespace {

using vextal::test::data_path;
using vextal::test::messages;

bool ends_with(const std::string& s, const char* tail) {
  const std::string t(tail);
  return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

// Loads a file of tests/data into the window as the user would: File Open for structures, the
// deck (an archive's final geometry) read by the cleanup for MOPAC files, then, unless asked
// not to, "Convert to Cartesian" for a Z-matrix deck.
void load(MainWindow& w, const std::string& file, bool to_cartesian = true) {
  if (ends_with(file, ".pdb")) {
    ui::script_open_file(data_path(file));
    w.open_molecule_pdb_file_Action(0);
  } else if (ends_with(file, ".xyz")) {
    // An XYZ file whose fifth column repeats the element, which the generic reader refuses as
    // a second label column: its atoms go in as a Cartesian deck.
    std::istringstream in(vextal::test::read_data(file));
    std::string line, deck = "PM7 XYZ\n" + file + "\n \n";
    std::getline(in, line);
    std::getline(in, line);
    while (std::getline(in, line)) {
      std::istringstream f(line);
      std::string symbol, x, y, z;
      if (f >> symbol >> x >> y >> z)
        deck += " " + symbol + " " + x + " 1 " + y + " 1 " + z + " 1\n";
    }
    w.TextField().setText(deck);
    w.cleanup_input_file(0);
  } else {
    std::string text = vextal::test::read_data(file);
    if (ends_with(file, ".arc")) {
      const size_t at = text.find("FINAL GEOMETRY OBTAINED");
      ASSERT_NE(at, std::string::npos) << file;
      text = text.substr(text.find('\n', at) + 1);
    }
    w.TextField().setText(text);
    w.cleanup_input_file(0);
  }
  ASSERT_GT(globals().natoms, 0) << file;
  if (to_cartesian && !globals().Qxyz) w.Convertinxyz_Action();
}

class PiTools : public ::testing::Test {
 protected:
  test::TestWindow w;
  core::Globals& g = globals();
  void SetUp() override {
    test::set_drawing_defaults(*w);
    g.chksym = "\xE2\x80\xA2";
    g.degsym = "\xC2\xB0";
    g.Qshow_valence = false;
    vextal::test::clear_messages();
  }
  void TearDown() override {
    g.Qshow_valence = false;
    if (ui::detail::find_implicit(typeid(verivu::pisystem))) verivu::pisystem::instance(*w).Close();
  }
};

struct Mol2 {
  std::vector<std::string> type;  // 1-based
  std::vector<std::set<int64_t>> bonded;
};

// Open Babel's SYBYL types of the molecule held, written as XYZ; empty when obabel is absent.
std::optional<Mol2> sybyl_types(const core::Globals& g) {
  if (std::system("command -v obabel >/dev/null 2>&1") != 0) return std::nullopt;
  const auto dir = std::filesystem::temp_directory_path();
  const auto xyz = dir / ("vextal_pi_" + std::to_string(::getpid()) + ".xyz");
  const auto mol2 = dir / ("vextal_pi_" + std::to_string(::getpid()) + ".mol2");
  {
    std::ofstream out(xyz);
    out << g.natoms << "\n\n";
    out.precision(10);
    for (int64_t i = 1; i <= g.natoms; ++i)
      out << g.atom[i] << ' ' << g.x[i] << ' ' << g.y[i] << ' ' << g.z[i] << '\n';
  }
  const std::string cmd =
      "obabel -ixyz '" + xyz.string() + "' -omol2 -O '" + mol2.string() + "' >/dev/null 2>&1";
  if (std::system(cmd.c_str()) != 0) return std::nullopt;
  Mol2 m;
  m.type.resize(static_cast<size_t>(g.natoms) + 1);
  m.bonded.resize(static_cast<size_t>(g.natoms) + 1);
  std::ifstream in(mol2);
  std::string line, section;
  while (std::getline(in, line)) {
    if (line.rfind("@<TRIPOS>", 0) == 0) {
      section = line;
      continue;
    }
    std::istringstream f(line);
    if (section == "@<TRIPOS>ATOM") {
      int64_t id = 0;
      std::string name, type;
      double x, y, z;
      if (f >> id >> name >> x >> y >> z >> type && id >= 1 && id <= g.natoms)
        m.type[static_cast<size_t>(id)] = type;
    } else if (section == "@<TRIPOS>BOND") {
      int64_t id = 0, a = 0, b = 0;
      if (f >> id >> a >> b && a >= 1 && b >= 1 && a <= g.natoms && b <= g.natoms) {
        m.bonded[static_cast<size_t>(a)].insert(b);
        m.bonded[static_cast<size_t>(b)].insert(a);
      }
    }
  }
  std::filesystem::remove(xyz);
  std::filesystem::remove(mol2);
  return m;
}

// The grid and the scan of every atom type the molecule held alike.
void expect_grid_equals_scan(const core::Globals& g0, const std::string& file) {
  core::Globals a = g0, b = g0;
  core::MainWindowState wa, wb;
  verivu::select_piatoms(a, wa, verivu::NeighbourSearch::grid);
  verivu::select_piatoms(b, wb, verivu::NeighbourSearch::scan);
  for (int64_t i = 1; i <= g0.natoms; ++i) {
    ASSERT_EQ(a.atom_valence[i], b.atom_valence[i]) << file << " atom " << i;
    ASSERT_EQ(a.selected[i], b.selected[i]) << file << " atom " << i;
  }
  EXPECT_EQ(wa.Qcarboxylate, wb.Qcarboxylate);
  EXPECT_EQ(wa.Qammonium, wb.Qammonium);
  EXPECT_EQ(wa.qimine, wb.qimine);
  EXPECT_EQ(wa.Qperchlorate, wb.Qperchlorate);
  core::Globals c = g0, d = g0;
  verivu::type_neutral(c, verivu::NeighbourSearch::grid);
  verivu::type_neutral(d, verivu::NeighbourSearch::scan);
  for (int64_t i = 1; i <= g0.natoms; ++i)
    ASSERT_EQ(c.atom_valence[i], d.atom_valence[i]) << file << " neutral atom " << i;
}

// The real molecules in two cases, the small ones and the protein, which run side by side.
struct RealMolecules {
  const char* name;
  std::vector<const char*> files;
  int64_t compared;  // at least this many carbons and ammonium nitrogens judged
};

class PiToolsReal : public PiTools, public ::testing::WithParamInterface<RealMolecules> {};

TEST_P(PiToolsReal, RealMoleculesAgreeWithOpenBabelAndGridEqualsScan) {
  const std::vector<const char*>& files = GetParam().files;
  bool skipped = false;
  int64_t compared = 0;  // carbons and ammonium nitrogens judged by Open Babel's types
  for (const char* file : files) {
    SCOPED_TRACE(file);
    load(*w, file);
    if (std::string(file).find("dummy") != std::string::npos) w->add_remove_dummy_atoms_Action(0);
    ASSERT_TRUE(g.Qxyz);
    vextal::test::clear_messages();
    expect_grid_equals_scan(g, file);
    EXPECT_FALSE(w->select_pi_atoms_Action(0));
    // A near miss of the hydrogen census may warn; nothing refuses these molecules.
    for (const std::string& m : messages()) EXPECT_EQ(m, verivu::kFewHydrogensMessage);
    EXPECT_TRUE(g.Qshow_valence);

    const std::optional<Mol2> ob = sybyl_types(g);
    if (!ob) {
      skipped = true;
      continue;
    }
    bool carboxylate = false, ammonium = false;
    for (int64_t i = 1; i <= g.natoms; ++i) {
      // The codes count the atoms present: an atom whose hydrogens the file leaves out (the
      // protein of the 4196-atom file) is judged by Open Babel with hydrogens it adds itself,
      // so only atoms with their full set of neighbours in the file are compared.
      static const std::map<std::string, size_t> kFull = {
          {"C.3", 4}, {"C.2", 3}, {"C.ar", 3}, {"C.1", 2}, {"N.4", 4}, {"O.2", 1}, {"O.3", 2}};
      const auto full = kFull.find(ob->type[static_cast<size_t>(i)]);
      if (full == kFull.end() || ob->bonded[static_cast<size_t>(i)].size() != full->second)
        continue;
      const std::string& t = ob->type[static_cast<size_t>(i)];
      compared += t == "C.3" || t == "C.2" || t == "C.ar" || t == "C.1" || t == "N.4";
      const std::string& code = g.atom_valence[i];
      int co2 = 0;
      bool on_carbon = false, water = false;
      int hydrogens = 0;
      for (int64_t j : ob->bonded[static_cast<size_t>(i)]) {
        co2 += ob->type[static_cast<size_t>(j)] == "O.co2";
        on_carbon = on_carbon || ob->type[static_cast<size_t>(j)].rfind("C.", 0) == 0;
        hydrogens += ob->type[static_cast<size_t>(j)] == "H";
      }
      water = t == "O.3" && hydrogens == 2 && ob->bonded[static_cast<size_t>(i)].size() == 2;
      const std::string where = std::string(file) + " atom " + std::to_string(i) + " " + t;
      if (t == "C.3") {
        EXPECT_EQ(code, "4T(sp3)") << where;
      }
      if ((t == "C.2" || t == "C.ar") && co2 == 2) {
        EXPECT_EQ(code, "3P(-)") << where;
        carboxylate = true;
      } else if (t == "C.2" || t == "C.ar") {
        EXPECT_EQ(code, "3P(sp2)") << where;
      }
      if (t == "N.4") {
        EXPECT_EQ(code, "4T(+)") << where;
        ammonium = true;
      }
      if (t == "C.1") {
        EXPECT_EQ(code, "2P(sp1)") << where;
      }
      if (t == "O.2" && on_carbon) {
        EXPECT_EQ(code, "1(sp)") << where;
        EXPECT_TRUE(g.selected[i]) << where;
      }
      if (water) {
        EXPECT_EQ(code, "2B") << where;
        EXPECT_FALSE(g.selected[i]) << where;
      }
    }
    EXPECT_EQ(w->state().Qcarboxylate, carboxylate);
    EXPECT_EQ(w->state().Qammonium, ammonium);
  }
  if (skipped) GTEST_SKIP() << "obabel is not installed: Open Babel's atom types not compared";
  EXPECT_GE(compared, GetParam().compared);
}

INSTANTIATE_TEST_SUITE_P(
    SmallAndProtein, PiToolsReal,
    ::testing::Values(RealMolecules{"Small",
                                    {"mopac/acetate_charge.arc", "mopac/ammonium_charge_zmat.mop",
                                     "mopac/benzene_cart.mop", "mopac/dvb_cart.arc",
                                     "mopac/formaldehyde_zmat.arc", "mopac/hcn_dummy_zmat.arc",
                                     "mopac/water_zmat.arc", "mopac/o2_triplet_uhf.arc",
                                     "pdb/bromobenzene.pdb"},
                                    20},
                      RealMolecules{"Protein", {"xyz/aaron_input_4196atoms.xyz"}, 501}),
    [](const ::testing::TestParamInfo<RealMolecules>& p) { return p.param.name; });

TEST_F(PiTools, FullModeShowsTheColumnQuietModeLeavesTheDeck) {
  load(*w, "mopac/benzene_cart.mop");
  const std::string before = w->TextField().Text(), caption = w->show_valence().Text();
  w->select_piatoms(-1);
  EXPECT_EQ(w->TextField().Text(), before);
  EXPECT_FALSE(g.Qshow_valence);
  EXPECT_EQ(w->show_valence().Text(), caption);
  for (int64_t i = 1; i <= 6; ++i) EXPECT_TRUE(g.selected[i]) << i;
  for (int64_t i = 7; i <= 12; ++i) EXPECT_FALSE(g.selected[i]) << i;

  w->select_pi_atoms_Action(2);
  EXPECT_TRUE(g.Qshow_valence);
  EXPECT_EQ(w->show_valence().Text(), g.chksym + "Show valencies");
  EXPECT_NE(w->TextField().Text().find("3P(sp2)"), std::string::npos);
  EXPECT_TRUE(w->state().Qselectbymouse);
  EXPECT_TRUE(messages().empty());

  // Create > Assign atom valencies types the hydrogens too; run twice, the deck comes out the
  // same.
  w->assign_valence_Action();
  const std::string once = w->TextField().Text();
  EXPECT_NE(once.find("1(s1)"), std::string::npos);
  EXPECT_TRUE(messages().empty());
  w->assign_valence_Action();
  EXPECT_EQ(w->TextField().Text(), once);
}

TEST_F(PiTools, ZMatrixDecksAreRefusedAndKeepTheirText) {
  load(*w, "mopac/ammonium_charge_zmat.mop", false);
  ASSERT_FALSE(g.Qxyz);
  const std::string before = w->TextField().Text();
  w->state().Qammonium = true;
  w->select_pi_atoms_Action(0);
  EXPECT_EQ(messages(), std::vector<std::string>{verivu::kPiNeedsCartesian});
  EXPECT_FALSE(w->state().Qammonium);
  vextal::test::clear_messages();
  w->assign_atom_valencies();
  EXPECT_EQ(messages(), std::vector<std::string>{verivu::kValenceNeedsCartesian});
  EXPECT_EQ(w->TextField().Text(), before);
  EXPECT_FALSE(g.Qshow_valence);

  w->Convertinxyz_Action();
  w->select_pi_atoms_Action(0);
  EXPECT_TRUE(w->state().Qammonium);
  EXPECT_EQ(g.atom_valence[1], "4T(+)");
}

TEST_F(PiTools, GroupFlagsGoWithTheMoleculeTheyCameFrom) {
  load(*w, "mopac/acetate_charge.arc");
  w->select_pi_atoms_Action(0);
  ASSERT_TRUE(w->state().Qcarboxylate);
  ui::script_open_file(data_path("mopac/benzene_cart.mop"));
  w->FileOpen_Action();
  ASSERT_EQ(g.natoms, 12);
  EXPECT_FALSE(w->state().Qcarboxylate);
}

TEST_F(PiTools, ContiguousPickSelectsTheConnectedPiSystem) {
  // Two vinyl groups far apart: a pick on one selects its two carbons only.
  w->TextField().setText(
      "XYZ\nTwo ethylenes\n \n"
      " C 0.000 1 0.000 1 0.000 1\n C 1.340 1 0.000 1 0.000 1\n"
      " H -0.560 1 0.930 1 0.000 1\n H -0.560 1 -0.930 1 0.000 1\n H 1.900 1 0.930 1 0.000 1\n H "
      "1.900 1 -0.930 1 0.000 1\n"
      " C 10.000 1 0.000 1 0.000 1\n C 11.340 1 0.000 1 0.000 1\n"
      " H 9.440 1 0.930 1 0.000 1\n H 9.440 1 -0.930 1 0.000 1\n H 11.900 1 0.930 1 0.000 1\n"
      " H 11.900 1 -0.930 1 0.000 1\n");
  w->cleanup_input_file(0);
  ASSERT_EQ(g.natoms, 12);
  const std::string before = w->TextField().Text();
  w->select_contig_pi_system(8);
  for (int64_t i = 1; i <= 12; ++i) EXPECT_EQ(g.selected[i], i == 7 || i == 8) << i;
  EXPECT_EQ(w->TextField().Text(), before);  // quiet: the deck is left alone
  EXPECT_FALSE(g.Qshow_valence);

  // The same through the canvas: with "Select contiguous pi system" checked, a click on atom 1
  // hands it to the pick.
  w->selectnone();
  w->drawmolfancy();
  w->select_contiguous_pi_system_Action();
  ASSERT_TRUE(w->select_contiguous_pi_system().Checked());
  const int64_t x = g.igx[1], y = g.igy[1];
  w->Canvas1_MouseDown(x, y);
  w->Canvas1_MouseUp(x, y);
  w->select_contiguous_pi_system_Action();  // the menu bar is shared: leave it unchecked
  for (int64_t i = 1; i <= 12; ++i) EXPECT_EQ(g.selected[i], i == 1 || i == 2) << i;
}

// Marks atoms 1..n of the molecule as its pi system.
void mark(core::Globals& g, int64_t n) {
  for (int64_t i = 1; i <= g.natoms; ++i) g.verivu_pi_atoms[i] = i <= n;
}

TEST_F(PiTools, BenzeneAnalysisInTheWindow) {
  load(*w, "mopac/benzene_cart.mop");
  mark(g, 6);
  w->setTitle("benzene.xyz");
  std::string shown;
  ui::script_modal([&](ui::Window& win) {
    auto& p = static_cast<verivu::pisystem&>(win);
    shown = p.pisystem_editfield().Text();
    p.return_no_save_Action();
  });
  EXPECT_FALSE(w->list_dihedral_pi_distortions_Action());
  EXPECT_TRUE(messages().empty());
  std::vector<std::string> entries;
  std::istringstream in(shown);
  std::string line, list;
  while (std::getline(in, line)) {
    if (line.rfind("< ", 0) == 0) entries.push_back(line);
    if (line.rfind("bond lengths = {", 0) == 0) list = line;
  }
  ASSERT_EQ(entries.size(), 3u) << shown;
  const char* chains[] = {"C1", "C2", "C3"};
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_NE(entries[k].find(chains[k]), std::string::npos) << entries[k];
    const double phi = std::stod(entries[k].substr(22, 8));
    EXPECT_TRUE(phi < 1 || phi > 359) << entries[k];
  }
  ASSERT_EQ(list.substr(0, 16), "bond lengths = {");
  std::vector<double> lengths;
  std::istringstream nums(list.substr(16));
  for (std::string v; std::getline(nums, v, ',');) lengths.push_back(std::stod(v));
  ASSERT_EQ(lengths.size(), 5u) << list;
  for (int64_t k = 1; k <= 5; ++k)
    EXPECT_NEAR(lengths[static_cast<size_t>(k - 1)], core::distance(g, k, k + 1), 1e-4);
}

TEST_F(PiTools, SavingTheReport) {
  load(*w, "mopac/benzene_cart.mop");
  mark(g, 6);
  w->setTitle("benzene.xyz");
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("vextal_pia_" + std::to_string(::getpid()) + ".pia"))
                               .string();
  std::filesystem::remove(path);

  // Cancelled: nothing written, the window stays with its report; then the ticked rerun is
  // saved, not what was typed into the text area.
  std::string report;
  ui::script_modal([&](ui::Window& win) {
    auto& p = static_cast<verivu::pisystem&>(win);
    ui::script_save_file(std::nullopt);
    p.return_with_save_Action();
    EXPECT_FALSE(p.closed());
    EXPECT_FALSE(std::filesystem::exists(path));
    // A folder that is not there: the message names the file, the window stays.
    ui::script_save_file("/nonexistent-vextal-folder/benzene.pia");
    p.return_with_save_Action();
    EXPECT_FALSE(p.closed());
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_NE(messages()[0].find("/nonexistent-vextal-folder/benzene.pia"), std::string::npos);
    p.show_bond_lengths().setValue(true);
    p.rerun_Action();
    report = p.fwork;
    p.pisystem_editfield().setText("typed over");
    ui::script_save_file(path);
    p.return_with_save_Action();
    EXPECT_TRUE(p.closed());
  });
  w->list_dihedral_pi_distortions_Action();
  EXPECT_EQ(ui::dialog_requests().back().proposed_name, "benzene.pia");
  EXPECT_EQ(vextal::test::read_data(path), report + "\n");
  EXPECT_EQ(report.rfind("Bond lengths and dihedrals along the pi system of benzene.xyz\n", 0), 0u);
  std::filesystem::remove(path);

  // A new window starts unticked.
  ui::script_modal([&](ui::Window& win) {
    auto& p = static_cast<verivu::pisystem&>(win);
    EXPECT_FALSE(p.show_bond_lengths().Value());
    EXPECT_EQ(p.fwork.rfind("Dihedrals along", 0), 0u);
    p.Close();
  });
  w->list_dihedral_pi_distortions_Action();
}

TEST_F(PiTools, NothingMarkedRefusesBeforeTheWindowShows) {
  load(*w, "mopac/benzene_cart.mop");
  mark(g, 0);
  size_t at_show = 99;
  ui::script_modal([&](ui::Window& win) {
    at_show = messages().size();
    auto& p = static_cast<verivu::pisystem&>(win);
    EXPECT_EQ(p.pisystem_editfield().Text(), "");
    p.Close();
  });
  w->list_dihedral_pi_distortions_Action();
  EXPECT_EQ(at_show, 1u);
  EXPECT_EQ(messages(), std::vector<std::string>{verivu::kNoPiSystemMessage});
}

}  // namespace
}  // namespace vextal::app
