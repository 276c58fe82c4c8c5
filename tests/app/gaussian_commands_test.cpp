// Gaussian input decks through the window: opening real inputs, the mode switch and the
// conversions, freeze and release, scan entries, the ONIOM set-up and the MOPAC scan list.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "base/text.h"
#include "core/deck_cleanup.h"
#include "core/globals.h"
#include "jobs/gaussian_deck.h"
#include "mainwindow_support.h"
#include "model/gaussian_fixture.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

using test::TestWindow;

std::vector<std::string> lines(const std::string& text) { return vextal::test::text_lines(text); }


// A file that can't be opened gives an empty string and no error, so callers find out by searching
// the result.
std::string file_text(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// The whole line must be equal, blanks included, so looking for "X 1 F" is not satisfied by "X 11
// F".
bool has_line(const std::string& text, const std::string& line) {
  for (const std::string& l : lines(text))
    if (l == line) return true;
  return false;
}

// The window is a member, so each test gets its own. It is built before SetUp and destroyed after
// TearDown, which can therefore still clear the changed flag on it.
class GaussianCommands : public ::testing::Test {
 protected:
  // The globals are shared with other tests, so the element table, the line break and the assumed
  // charge are set anew here. Messages are cleared last to drop any from the set-up.
  void SetUp() override {
    test::set_drawing_defaults(*w);
    globals().loadelements();
    globals().rtrn = "\n";
    test::clear_assumed_charge_and_multiplicity(*w);
    w->gaussian_mode().setChecked(false);
    vextal::test::clear_messages();
  }
  void TearDown() override {
    w->gaussian_mode().setChecked(false);
    globals().Qaddredundant = false;
    globals().Qoniom = false;
    w->state().TextHasChanged = false;
  }
  // Nothing is checked here, because the tests use this for files that must be refused as well.
  void open(const std::string& file) {
    ui::script_open_file(vextal::test::data_path("gaussian/" + file));
    w->open_gaussian_xyz_file_Action();
  }
  TestWindow w;
};

TEST_F(GaussianCommands, OpenRealInputsWritesTheirDeckAndKeepsItsRoute) {
  struct Case {
    const char* file;
    const char* route;
    const char* charge_line;
    int64_t natoms;
    // Lines for scanned coordinates that must be found unchanged in the deck the window writes; an
    // empty list means that none are looked for.
    std::vector<std::string> redundants;
  };
  const Case cases[] = {
      {"cclib_dvb_scan_relaxed.gjf",
       "#p b3lyp/sto-3g opt=modredundant",
       "   0   1",
       20,
       {"10 9 4 3 S 12 30.0"}},
      {"cclib_water_hf_pcm.com",
       "#p SP HF/STO-3G SCF=(DIIS) Symmetry=(Tight) SCRF=(PCM, Solvent=Toluene)",
       "   0   1",
       3,
       {}},
      {"cclib_Mo4OCl4_sp.com",
       "#p gfinput iop(6/7=3) iop(3/33=1) #B3LYP/Gen pseudo=read #SP",
       "   -2   1",
       6,
       {}},
      {"chemsmart_link_opt.com",
       "# um062x def2svp scrf=(smd,solvent=dichloroethane) stable=opt guess=mix",
       "   0   1",
       14,
       {}},
      {"chemsmart_scan_input.com",
       "# opt=modred m062x def2svp",
       "   0   1",
       14,
       {"B 2 12 S 10 0.05", "B 9 2 S 10 0.05"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    open(c.file);
    EXPECT_TRUE(w->gaussian_mode().Checked());
    const std::string deck = w->TextField().Text();
    const std::vector<std::string> l = lines(deck);
    // The file's Link0 lines stand in front of the route, as it had them.
    size_t k = 0;
    while (k < l.size() && l[k].starts_with('%')) ++k;
    // The charge line stands four lines below the route, after a blank, the title and another
    // blank. The assert makes sure those lines exist before they are indexed.
    ASSERT_GT(l.size(), k + 6);
    EXPECT_EQ(l[k], c.route);
    EXPECT_EQ(l[k + 4], c.charge_line);
    EXPECT_EQ(globals().natoms, c.natoms);
    for (const std::string& r : c.redundants) EXPECT_TRUE(has_line(deck, r)) << r;
    // The panel's next rebuild keeps the route read, and the deck reads back to itself.
    w->update_command_line();
    EXPECT_EQ(lines(w->TextField().Text())[k], c.route);
    // The cleanup reads the text area again and rewrites it. The text has to come out the same, so
    // a second pass changes nothing.
    w->Cleanup_Action();
    EXPECT_EQ(w->TextField().Text(), deck);
  }
  // Checked once after the loop, as messages are not cleared between the files: none of the five
  // may have caused one.
  EXPECT_TRUE(vextal::test::messages().empty());
}

TEST_F(GaussianCommands, RefusedOrCancelledOpenChangesNothing) {
  open("cclib_water_hf_pcm.com");
  const std::string deck = w->TextField().Text();
  for (const char* f : {"cclib_dvb_gopt.gjf", "cclib_dvb_un_sp.gjf"}) {
    vextal::test::clear_messages();
    open(f);
    EXPECT_EQ(w->TextField().Text(), deck) << f;
    EXPECT_EQ(globals().natoms, 3) << f;
    ASSERT_EQ(vextal::test::messages().size(), 1u) << f;
    // Only the end of the message is fixed, so a reason particular to the file may stand before
    // it.
    EXPECT_TRUE(vextal::test::messages()[0].ends_with(core::kGaussianRefused)) << f;
  }
  // A cancelled dialog must leave the water deck as the refused files did.
  ui::script_open_file(std::nullopt);
  w->open_gaussian_xyz_file_Action();
  EXPECT_EQ(w->TextField().Text(), deck);
  EXPECT_EQ(globals().natoms, 3);
}

TEST_F(GaussianCommands, ModeSwitchAndConversionsOfACartesianDeck) {
  w->TextField().setText(vextal::test::read_data("mopac/dvb_cart.mop"));
  // Setting the text alone does not fill the globals; the cleanup reads the deck, and the atom
  // count is taken after it.
  w->cleanup_input_file(0);
  const int64_t n = globals().natoms;
  ASSERT_GT(n, 3);
  const double x5 = globals().x[5];
  w->gaussian_mode_Action();
  EXPECT_TRUE(w->gaussian_mode().Checked());
  EXPECT_EQ(w->MethodMenu().Text(), "Gaussian");
  std::vector<std::string> l = lines(w->TextField().Text());
  EXPECT_EQ(l[4], "   0   1");
  // Five lines come before the atoms (route, blank, title, blank, charge), then one for each atom,
  // then three more at the end.
  EXPECT_EQ(static_cast<int64_t>(l.size()), 5 + n + 3);
  // The same action is called a second time and switches back, with the molecule still in
  // Cartesian form.
  w->gaussian_mode_Action();
  EXPECT_FALSE(w->gaussian_mode().Checked());
  EXPECT_EQ(w->MethodMenu().Text(), "MOPAC");
  EXPECT_TRUE(globals().Qxyz);

  globals().gaussian_comment = "";
  w->convert_to_Gaussian_Action();
  EXPECT_EQ(w->HamiltonianMenu().Text(), "B3LYP");
  EXPECT_EQ(w->SystemMenu().Text(), "6-31G(d)");
  EXPECT_EQ(w->OptionMenu1().Text(), "Opt");
  l = lines(w->TextField().Text());
  EXPECT_EQ(l[2], "Gaussian calculation on " + default_mainwindow().Title());
  // Typed edits of the Gaussian deck are read before the conversion back.
  std::string typed = w->TextField().Text();
  // The charge line is l[4], so atom i is found at l[4 + i].
  const std::string atom5 = l[4 + 5];
  std::string moved = atom5;
  // The first digit or minus sign on the line begins the x value, since the element symbol has
  // neither. A 1 is put in front of it, so that 2.5, for example, would read 12.5.
  moved.replace(moved.find_first_of("-0123456789"), 0, "1");
  typed.replace(typed.find(atom5), atom5.size(), moved);
  w->TextField().setText(typed);
  w->convert_from_Gaussian_Action();
  EXPECT_FALSE(w->gaussian_mode().Checked());
  // A changed x shows that the conversion took the typed text and not the coordinates it already
  // had.
  EXPECT_NE(globals().x[5], x5);
  EXPECT_EQ(globals().natoms, n);
}

TEST_F(GaussianCommands, FreezeReleaseAndScanEntriesAsGaussianEchoesThem) {
  open("cclib_dvb_scan_relaxed.gjf");
  core::Globals& g = globals();
  // A scan of the dihedral 3-4-9-10, 12 steps of 30 degrees.
  for (int64_t i : {3, 4, 9, 10}) g.selected[i] = true;
  // For this scan the two boxes hold the number of steps and the step size. For the freeze command
  // further down the same boxes are the first and last atom.
  w->n1_input().setText("12");
  w->n2_input().setText("30");
  EXPECT_TRUE(w->scan_Action(2));
  std::string deck = w->TextField().Text();
  EXPECT_TRUE(has_line(deck, "D 3 4 9 10 S 12 30.00000")) << deck;
  // The file's own scan runs over the same four atoms in reverse order. It must stay beside the
  // new entry, not be replaced by it.
  EXPECT_TRUE(has_line(deck, "10 9 4 3 S 12 30.0"));
  EXPECT_EQ(vextal::test::job_lines(deck)[2].rfind("scan phi(3,4,9,10) starting at ", 0), 0u);

  // Atoms 1 and 2 frozen, atom 2 twice: one line each.
  w->n1_input().setText("1");
  w->n2_input().setText("2");
  EXPECT_TRUE(w->freeze_atoms_Action(3));
  // The range 2 to 2 freezes an atom that the range 1 to 2 has already covered.
  w->n1_input().setText("2");
  w->n2_input().setText("2");
  EXPECT_TRUE(w->freeze_atoms_Action(3));
  deck = w->TextField().Text();
  EXPECT_TRUE(has_line(deck, "X 1 F"));
  size_t twice = 0;
  // Each comparison adds 0 or 1, so the sum is the number of identical lines; has_line could not
  // tell one from two.
  for (const std::string& l : lines(deck)) twice += l == "X 2 F";
  EXPECT_EQ(twice, 1u);

  w->release_mod_redundants_Action();
  EXPECT_FALSE(g.Qaddredundant);
  EXPECT_FALSE(has_line(w->TextField().Text(), "X 1 F"));

  vextal::test::clear_messages();
  // The range runs backwards, so the command must refuse it with its message and return false.
  w->n1_input().setText("5");
  w->n2_input().setText("4");
  w->gaussian_mode().setChecked(false);
  EXPECT_FALSE(w->freeze_atoms_Action(3));
  ASSERT_EQ(vextal::test::messages().size(), 1u);
  EXPECT_EQ(vextal::test::messages()[0].rfind("n1 must be less", 0), 0u);
}

TEST_F(GaussianCommands, OniomSetUpWritesLayersFromTheSelection) {
  open("cclib_dvb_scan_relaxed.gjf");
  core::Globals& g = globals();
  // Every flag is assigned, true or false, so the selection is exactly atoms 1 to 3 whatever was
  // set before.
  for (int64_t i = 1; i <= g.natoms; ++i) g.selected[i] = i <= 3;
  w->setup_onium_Action(1);
  const std::vector<std::string> l = vextal::test::job_lines(w->TextField().Text());
  EXPECT_EQ(l[0], "# Opt Oniom(B3LYP/6-31G(d):uff=qeq)=embedcharge");
  int64_t low = 0, high = 0;
  for (int64_t i = 0; i < g.natoms; ++i) {
    // Atom lines start at index 5 of the job and i counts from 0 here, so the selected atoms are
    // those with i < 3.
    const std::string& a = l[static_cast<size_t>(5 + i)];
    // An L after three blanks marks the low layer. The selected atoms go there and all the others
    // are counted as high.
    const bool is_low = a.find("   L") != std::string::npos;
    (is_low ? low : high) += 1;
    EXPECT_EQ(is_low, i < 3) << a;
  }
  EXPECT_EQ(low, 3);
  EXPECT_EQ(high, g.natoms - 3);

  // With every atom selected, none would be left for the high layer, so the set-up is called off
  // with a message.
  for (int64_t i = 1; i <= g.natoms; ++i) g.selected[i] = true;
  vextal::test::clear_messages();
  w->setup_onium_Action(0);
  ASSERT_EQ(vextal::test::messages().size(), 1u);
  EXPECT_EQ(vextal::test::messages()[0],
            "all the atoms were selected, so this operation is cancelled.");
}

TEST_F(GaussianCommands, TypedGaussianTextIsReadFirstOrKept) {
  open("cclib_water_hf_pcm.com");
  std::string typed = w->TextField().Text();
  // The new number is as long as the old one, 11 characters, so the columns of the line stay as
  // they were.
  typed.replace(typed.find("-0.79065000"), 11, "-0.89065000");
  w->TextField().setText(typed);
  // Moving the mouse into the text area is enough to have the typed text read, without any
  // command.
  w->TextField().raiseMouseEnter();
  EXPECT_NEAR(globals().x[2], -0.89065, 1e-12);
  // Reading takes over the coordinate but does not write the deck anew, so the user's text stays
  // as typed.
  EXPECT_EQ(w->TextField().Text(), typed);
  // A text that does not read stays as typed, and stops the mode switch.
  w->TextField().setText("# HF\n\nbroken\n\n0 1\nC\n");
  w->TextField().raiseMouseEnter();
  EXPECT_EQ(globals().natoms, 3);
  w->gaussian_mode_Action();
  EXPECT_TRUE(w->gaussian_mode().Checked());
  EXPECT_EQ(w->TextField().Text(), "# HF\n\nbroken\n\n0 1\nC\n");
  ASSERT_FALSE(vextal::test::messages().empty());
}

TEST_F(GaussianCommands, PanelStateOfAJobReadBack) {
  // The method and the job line are put in place directly, so the panel is filled from them
  // without a deck being opened.
  globals().method = "B3LYP/6-31G(d)";
  globals().Gaussian_job_line = "#P B3LYP/6-31G(d) Opt";
  w->show_gaussian_state();
  EXPECT_EQ(w->MethodMenu().Text(), "Gaussian");  // shown also outside Gaussian mode
  ASSERT_EQ(w->HamiltonianMenu().RowCount(), 1);
  // The method is split at the slash: what comes before it goes to the Hamiltonian menu, what
  // follows to the basis set menu.
  EXPECT_EQ(w->HamiltonianMenu().Text(), "B3LYP");
  EXPECT_EQ(w->SystemMenu().Text(), "6-31G(d)");
  // This is the job line without its # and without the method. The blanks on either side of the
  // removed method both stay, hence two in a row.
  EXPECT_EQ(w->OptionMenu1().Text(), "P  Opt");
  EXPECT_FALSE(w->state().Qbelay);
  EXPECT_EQ(globals().Gaussian_job_line, "#P B3LYP/6-31G(d) Opt");
}

TEST_F(GaussianCommands, FrozenCoreWindowsFromTheOrbitalLabels) {
  core::MainWindowState& s = w->state();
  core::Globals& g = globals();
  // With no occupied orbitals there is nothing to analyse: one message is given and none of the
  // ten window items is left checked.
  s.nesocc = 0;
  w->select_fc_windows_Action(2);
  ASSERT_EQ(vextal::test::messages().size(), 1u);
  EXPECT_EQ(vextal::test::messages()[0].rfind("Failure in Window Analysis", 0), 0u);
  for (int64_t i = 0; i <= 9; ++i) EXPECT_FALSE(w->select_fc_windows(i).Checked());

  s.nesocc = 4;
  s.nesvir = 3;
  s.Qlevels = true;
  // The arrays must get their size before they are filled. They count from 1 and the plain lists
  // below from 0, hence the i - 1.
  s.symocc.redim(4);
  s.symvir.redim(3);
  const char* occ[] = {"AG", "BU", "AG", "AU"};
  const char* vir[] = {"BG", "AG", "BU"};
  for (int i = 1; i <= 4; ++i) s.symocc[i] = occ[i - 1];
  for (int i = 1; i <= 3; ++i) s.symvir[i] = vir[i - 1];
  // Levels out of order: the diagram is drawn after its order message and counts as failed,
  // and the list stays.
  s.evalocc.redim(8);
  s.evalvir.redim(7);
  // The second energy lies below the first, which breaks the rising order the diagram asks for.
  const double occ_e[] = {-0.5, -0.9, -0.3, -0.2};
  const double vir_e[] = {0.1, 0.2, 0.3};
  for (int i = 1; i <= 4; ++i) s.evalocc[i] = occ_e[i - 1];
  for (int i = 1; i <= 3; ++i) s.evalvir[i] = vir_e[i - 1];
  vextal::test::clear_messages();
  w->select_fc_windows_Action(2);
  EXPECT_FALSE(g.Qlistwindow);
  EXPECT_FALSE(s.Qshow_levels);
  ASSERT_EQ(vextal::test::messages().size(), 2u);
  EXPECT_EQ(vextal::test::messages()[0].rfind("orbitals are not ordered properly:", 0), 0u);
  EXPECT_EQ(vextal::test::messages()[1], "Please use (direct) open Gaussian file to collect valid levels");

  // In order: drawn with the window, the list made, drawn again with the list.
  s.evalocc[1] = -0.9;
  // Together with the line above this swaps the first two levels, so they now rise: -0.9, -0.5,
  // -0.3, -0.2.
  s.evalocc[2] = -0.5;
  vextal::test::clear_messages();
  // The part after the slash is expected below as the basis set the list belongs to.
  g.method = "MP2/6-31G(d)";
  w->select_fc_windows_Action(2);
  EXPECT_TRUE(vextal::test::messages().empty());
  // The orbitals are numbered through, 1 to 4 occupied and 5 to 7 virtual. The AG and BU ones are
  // listed; number 4 (AU) and number 5 (BG) are left out. Three in a row are written as a range,
  // the pair 6 and 7 singly.
  EXPECT_EQ(g.listwindow, "1-3,6,7");
  EXPECT_TRUE(g.Qlistwindow);
  EXPECT_EQ(g.listwindow_basis_set, "6-31G(d)");
  EXPECT_TRUE(s.Qshow_levels);
  EXPECT_TRUE(w->select_fc_windows(2).Checked());
  EXPECT_EQ(s.fcwindow, "ListWindow");
  // Item 0 hides the diagram and takes off the mark, but the list itself is kept.
  w->select_fc_windows_Action(0);
  EXPECT_FALSE(s.Qshow_levels);
  EXPECT_FALSE(w->select_fc_windows(2).Checked());
  EXPECT_EQ(g.listwindow, "1-3,6,7");
  // TearDown does not reset the list, so this is done here to keep it from reaching other tests.
  g.Qlistwindow = false;
  g.listwindow.clear();
}

// A deck Open Babel writes from an XYZ file opens with the XYZ file's atoms.
TEST_F(GaussianCommands, OpensTheDeckOpenBabelWrites) {
  // The shell returns a nonzero status when it can't find the program, and the test is then
  // skipped, not failed.
  if (std::system("command -v obabel >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "Open Babel (obabel) is not installed";
  const std::string xyz_path = vextal::test::data_path("gaussian/ob_test3d.xyz");
  const std::string gjf = ::testing::TempDir() + "/vextal_obabel_deck.gjf";
  ASSERT_EQ(
      std::system(("obabel -ixyz " + xyz_path + " -ogjf -O " + gjf + " >/dev/null 2>&1").c_str()),
      0);
  ui::script_open_file(gjf);
  w->open_gaussian_xyz_file_Action();
  const core::Globals& g = globals();
  // The XYZ file is read here on its own, without the program's readers, so the comparison doesn't
  // depend on them.
  std::istringstream xyz(file_text(xyz_path));
  int64_t n = 0;
  xyz >> n;
  std::string comment;
  // The first getline only finishes the line with the count, the second takes the title. After
  // that the stream stands at the first atom.
  std::getline(xyz, comment);
  std::getline(xyz, comment);
  ASSERT_EQ(g.natoms, n);
  for (int64_t i = 1; i <= n; ++i) {
    std::string sym;
    double x = 0, y = 0, z = 0;
    xyz >> sym >> x >> y >> z;
    EXPECT_EQ(g.atom[i], sym);
    // The small tolerance allows for digits lost on the way through the deck's text.
    EXPECT_NEAR(g.x[i], x, 1e-5);
    EXPECT_NEAR(g.y[i], y, 1e-5);
    EXPECT_NEAR(g.z[i], z, 1e-5);
  }
  EXPECT_EQ(vextal::test::job_lines(w->TextField().Text())[2], " test3d.gpr");
  std::remove(gjf.c_str());
}

// MOPAC runs the scan the value list asks for, on the angle flagged as reaction coordinate.
TEST_F(GaussianCommands, MopacRunsTheScanList) {
  if (std::system("command -v mopac >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "mopac is not installed (Debian package mopac)";
  globals().Qmopac2005 = true;
  std::string deck = vextal::test::read_data("mopac/water_zmat.mop");
  // The angle's flag changes from 1 to -1, which marks it as the reaction coordinate. Both pieces
  // are 13 characters long, so the line keeps its columns.
  deck.replace(deck.find("104.500000  1"), 13, "104.500000 -1");
  w->TextField().setText(deck);
  w->Cleanup_Action();
  ASSERT_TRUE(globals().Qint);
  // For this kind of scan the boxes are the start, the end and the step: 100 to 110 by 5 gives the
  // three values 100, 105 and 110.
  w->n1_input().setText("100");
  w->n2_input().setText("110");
  w->n3_input().setText("5");
  w->scan_Action(0);
  globals().Qmopac2005 = false;
  const std::string text = w->TextField().Text();
  // The values have to stand on a line of their own after a blank line that ends the geometry.
  EXPECT_NE(text.find("\n\n 100 105 110 \n"), std::string::npos) << text;
  const std::string dir = ::testing::TempDir();
  const std::string mop = dir + "/vextal_scan_list.mop", out = dir + "/vextal_scan_list.out";
  // The stream is closed at the end of the statement, so the whole deck is on disk before MOPAC is
  // started.
  std::ofstream(mop, std::ios::binary) << text;
  (void)std::system(
      ("cd '" + dir + "' && OMP_NUM_THREADS=1 mopac vextal_scan_list.mop >/dev/null 2>&1").c_str());
  const std::string result = file_text(out);
  const size_t at = result.find("POINTS ON REACTION COORDINATE");
  // A run that failed leaves an empty or short output, so the heading is missing and the test
  // stops here, showing the start of what was written.
  ASSERT_NE(at, std::string::npos) << result.substr(0, 2000);
  // Only the 200 characters from the heading on are searched, so that the same numbers elsewhere
  // in the output don't count.
  const std::string points = result.substr(at, 200);
  for (const char* v : {"100.00", "105.00", "110.00"}) EXPECT_NE(points.find(v), std::string::npos);
  EXPECT_NE(result.find("JOB ENDED NORMALLY"), std::string::npos);
  // MOPAC writes its results beside the deck under the same name. Removing one that was not
  // written does no harm.
  for (const char* ext : {".mop", ".out", ".arc", ".aux"})
    std::remove((dir + "/vextal_scan_list" + ext).c_str());
}

}  // namespace
}  // namespace vextal::app
