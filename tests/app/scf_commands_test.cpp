// The SCF commands on a real main window: the run with its slots, status texts and refusals,
// the assumed charge and multiplicity, and the optimisation commands.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "app/menu_bar.h"
#include "app/rivuv_instance.h"
#include "core/globals.h"
#include "core/sizing.h"
#include "jobs/gaussian_deck.h"
#include "mainwindow_support.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

using test::TestWindow;
using vextal::test::messages;

// Runs the SCF menu commands on a real main window and checks their messages, the window state and
// the molecule in globals(). A test loads a deck through the text field, marks a charge and a
// multiplicity where the command needs them, scripts an answer where a run will ask for a save
// name, and then chooses a menu item. The molecule and the menu bar are shared state, so SetUp
// sizes the arrays, reloads the elements and clears marks and modes before each test, and TearDown
// clears the marks again.
struct ScfCommands : ::testing::Test {
  TestWindow w;

  void SetUp() override {
    core::setmemory(4, globals(), w->state(), {});
    globals().loadelements();
    test::clear_assumed_charge_and_multiplicity(*w);
    w->gaussian_mode().setChecked(false);
    w->assume_xy_plane().setChecked(false);
  }
  void TearDown() override { test::clear_assumed_charge_and_multiplicity(*w); }
  void open(const std::string& file) { deck(vextal::test::read_data(file)); }
  // Setting the text does not load the molecule by itself; cleanup_input_file reads it, so
  // globals() holds the new atoms when this returns.
  void deck(const std::string& text) {
    w->TextField().setText(text);
    w->cleanup_input_file(0);
  }
  // Adds the keyword line, a title and a blank line, so the atoms start on the fourth line. In an
  // atom row each coordinate is followed by its optimisation flag.
  void cartesian(const std::string& atoms) { deck(" PM7\ntitle\n\n" + atoms); }
  // Takes menu indices, not physical values: charge item 5 is charge 0, item 1 is +1 and item 2 is
  // -1, while a multiplicity item equals its multiplicity. The marks are set directly, because
  // choosing set_charge through the menu runs a check that can show a message of its own.
  void assume(int64_t charge_item, int64_t multiplicity_item) {
    w->set_charge(charge_item).setChecked(true);
    w->set_multiplicity(multiplicity_item).setChecked(true);
  }
  void choose(const char* name, int64_t index) { Menu().choose(*Menu().find(name, index)); }
  void choose(const char* name) { Menu().choose(*Menu().find(name)); }
};

TEST_F(ScfCommands, RunKeepsTheDeckAndTheReportInSlotsAndShowsTheResults) {
  open("mopac/water_zmat.mop");
  assume(5, 1);
  // Text and title are read before the run, which replaces the field's text with the report; slot
  // 4 must hold these earlier values.
  const std::string deck_text = w->TextField().Text();
  const std::string title = w->Title();
  // An empty answer cancels the save dialog. The report must still reach the text field and slot
  // 5.
  ui::script_save_file(std::nullopt);
  choose("run_cndo2", 0);
  EXPECT_TRUE(messages().empty());
  core::MainWindowState& s = w->state();
  const std::string report = w->TextField().Text();
  EXPECT_NE(report.find("CNDO/2 calculation on closed shell ground state"), std::string::npos);
  EXPECT_EQ(s.window_text[4], deck_text);
  EXPECT_EQ(s.window_name[4], title);
  EXPECT_EQ(w->restore_window(4).Text(), "load window(4)=" + title);
  EXPECT_EQ(s.window_text[5], report);
  EXPECT_EQ(s.window_name[5], "CNDO/2 calculation on " + title);
  EXPECT_EQ(w->restore_window(5).Text(), "load window(5)=CNDO/2 calculation on " + title);
  EXPECT_TRUE(s.Qwindow[4] && s.Qwindow[5]);
  EXPECT_EQ(s.gtext[1].rfind("E(CNDO/2) = ", 0), 0u);
  EXPECT_NE(s.gtext[1].find(" au (iterations="), std::string::npos);
  EXPECT_EQ(s.gtext[4].rfind("Dipole moment = ", 0), 0u);
  EXPECT_EQ(s.gtext[4].back(), 'D');
  // The unit is joined to the number, with no space before the D.
  EXPECT_NE(s.gtext[4][s.gtext[4].size() - 2], ' ');
  // A closed-shell run leaves 0 here although multiplicity item 1 is marked; the triplet run in a
  // later test leaves 3.
  EXPECT_EQ(s.molecule_multiplicity, 0);
  core::Globals& g = globals();
  EXPECT_TRUE(g.Qcharges);
  // The molecule is neutral, so the atom charges add up to zero, with the negative share on the
  // oxygen, atom 1.
  EXPECT_NEAR(g.atomcharge[1] + g.atomcharge[2] + g.atomcharge[3], 0, 1e-8);
  EXPECT_LT(g.atomcharge[1], -0.1);
  EXPECT_TRUE(the_rivuv().tablet.empty());

  // The timer's refresh leaves the report in place.
  w->update_text();
  EXPECT_EQ(w->TextField().Text(), report);
}

TEST_F(ScfCommands, RunRefusalsChangeNothing) {
  struct Case {
    const char* atoms;
    int64_t index;
    std::vector<std::string> shown;
  };
  const std::string hydrogens =
      "You will need to optimize atom numbers to place hydrogens at the end before you select "
      "this option";
  // Index 0 asks for CNDO/2 and 1 for INDO. Hydrogens must come last: in the first case H is atom
  // 1 ahead of C, in the third H is atom 2 ahead of S. The third case shows two messages, because
  // the fallback to CNDO/2 is announced first and the order check then still stops the run.
  const Case cases[] = {
      {"H 0 1 0 1 0 1\nC 1.1 1 0 1 0 1\nH 1.5 1 1 1 0 1\nH 1.5 1 -1 1 0 1\nH 1.5 1 0 1 1 1\n",
       0,
       {hydrogens}},
      {"Ar 0 1 0 1 0 1\n", 0, {"CNDO is not parameterized for Ar, sorry"}},
      {"C 0 1 0 1 0 1\nH 1.1 1 0 1 0 1\nS -1.8 1 0 1 0 1\n",
       1,
       {"INDO is not parameterized for S, so we will run CNDO/2 instead", hydrogens}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.atoms);
    cartesian(c.atoms);
    vextal::test::clear_messages();
    const std::string before = w->TextField().Text();
    // Cleared by hand so that a true value afterwards could only come from a run that stored a
    // report.
    w->state().Qwindow[5] = false;
    choose("run_cndo2", c.index);
    // No charge or multiplicity is marked in this test, so the exact list also shows that these
    // refusals appear without the advice to assign them.
    EXPECT_EQ(messages(), c.shown);
    EXPECT_EQ(w->TextField().Text(), before);
    EXPECT_FALSE(w->state().Qwindow[5]);
  }
  // The dummy atom XX goes through the same element check as a real atom and is refused by name.
  open("mopac/hcn_dummy_zmat.mop");
  vextal::test::clear_messages();
  choose("run_cndo2", 0);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], "CNDO is not parameterized for XX, sorry");
}

TEST_F(ScfCommands, IndoFallsBackToCndoForHeavyAtomsAndTestWritesItsPlaceholder) {
  cartesian(
      "Cl 0 1 0 1 0 1\nC 1.78 1 0 1 0 1\nH 2.14 1 1.03 1 0 1\nH 2.14 1 -0.51 1 0.89 1\n"
      "H 2.14 1 -0.51 1 -0.89 1\n");
  assume(5, 1);
  // The fallback message does not stop the command: the calculation goes on as CNDO/2 and reaches
  // the save dialog, so an answer is needed.
  ui::script_save_file(std::nullopt);
  choose("run_cndo2", 1);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], "INDO is not parameterized for Cl, so we will run CNDO/2 instead");
  EXPECT_EQ(w->state().window_name[5].rfind("CNDO/2 calculation on ", 0), 0u);
  EXPECT_EQ(w->state().gtext[1].rfind("E(CNDO/2) = ", 0), 0u);

  choose("test_cndo2");
  EXPECT_EQ(w->TextField().Text(), " running calculation");
}

TEST_F(ScfCommands, TripletOxygenRunsOpenShell) {
  open("mopac/o2_triplet_uhf.mop");
  assume(5, 3);
  ui::script_save_file(std::nullopt);
  choose("run_cndo2", 0);
  EXPECT_TRUE(messages().empty());
  EXPECT_NE(w->TextField().Text().find("open shell"), std::string::npos);
  EXPECT_EQ(w->state().molecule_multiplicity, 3);
  // A loose bound, which shows that an energy of sensible size was stored without fixing its
  // digits.
  EXPECT_LT(the_rivuv().rivuv_etot_hartrees, -30);
}

TEST_F(ScfCommands, ChargeAndMultiplicityChoices) {
  open("mopac/water_zmat.mop");
  // Only the charge is chosen so far, which brings up the message, yet the choice stands: the mark
  // is set and EditField3 shows the charge.
  choose("set_charge", 1);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0],
            "Error: You must assign both the assumed charge and multiplicity prior to "
            "optimization.");
  EXPECT_TRUE(w->set_charge(1).Checked());
  EXPECT_EQ(w->EditField3().Text(), "1");

  vextal::test::clear_messages();
  choose("set_charge", 5);
  EXPECT_EQ(w->EditField3().Text(), "0");
  EXPECT_FALSE(w->set_charge(1).Checked());
  vextal::test::clear_messages();
  // Neutral water has 6 + 1 + 1 = 8 valence electrons. A doublet needs an odd number, so the pair
  // is refused in a message, but the multiplicity is stored all the same.
  choose("set_multiplicity", 2);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0],
            "Error: A multiplicity of 2 and 8 electrons is physically impossible!  Please "
            "correct.");
  EXPECT_EQ(w->state().molecule_multiplicity, 2);
  vextal::test::clear_messages();
  choose("set_charge", 1);  // 7 electrons: 4 alpha, 3 beta
  EXPECT_TRUE(messages().empty());

  // In Gaussian mode the choices go to EditField1 (charge) and EditField2 (multiplicity). Charge
  // item 2 is -1, hence the text below.
  w->gaussian_mode().setChecked(true);
  choose("set_charge", 2);
  choose("set_multiplicity", 2);
  EXPECT_EQ(w->EditField1().Text(), "-1");
  EXPECT_EQ(w->EditField2().Text(), "2");
  w->gaussian_mode().setChecked(false);
}

TEST_F(ScfCommands, OptimizeLaysTheMoleculeFlatWithItsCharges) {
  open("mopac/water_zmat.mop");
  core::Globals& g = globals();
  ASSERT_TRUE(g.Qint);
  choose("optimize", 1);
  ASSERT_EQ(messages().size(), 1u) << "no marks yet";
  EXPECT_EQ(messages()[0].rfind("Error: You must assign both", 0), 0u);
  EXPECT_EQ(g.Qxyz, false);

  vextal::test::clear_messages();
  assume(5, 1);
  // Cleared first, so that finding it true afterwards shows the optimiser stored charges.
  g.Qcharges = false;
  choose("Optimize", 5);  // the capitalised items reach the same command
  EXPECT_TRUE(messages().empty());
  EXPECT_TRUE(g.Qcharges);
  EXPECT_TRUE(g.Qxyz);
  EXPECT_FALSE(g.Qint);
  EXPECT_LT(g.atomcharge[1], -0.1);
  // The plain, unweighted mean of the positions must lie at the origin, so the sum over the three
  // atoms is zero on each axis.
  double cx = 0, cy = 0, cz = 0;
  for (int64_t i = 1; i <= 3; ++i) {
    cx += g.x[i];
    cy += g.y[i];
    cz += g.z[i];
  }
  EXPECT_NEAR(cx, 0, 1e-9);
  EXPECT_NEAR(cy, 0, 1e-9);
  EXPECT_NEAR(cz, 0, 1e-9);
  EXPECT_EQ(w->state().molecule_set_scf_method, 2);
  const double oh = std::hypot(g.x[2] - g.x[1], g.y[2] - g.y[1], g.z[2] - g.z[1]);
  EXPECT_NEAR(oh, 1.0, 0.05) << "CNDO/2 water has its O-H near 1.0 Angstrom";

  // In Gaussian mode the text area gets the Gaussian deck and the deck flags stay.
  w->gaussian_mode().setChecked(true);
  // The optimisation above switched the deck to Cartesian. The flags are put back to Z-matrix
  // here, as otherwise unchanged flags would look the same as rewritten ones.
  g.Qxyz = false;
  g.Qint = true;
  choose("optimize", 1);
  EXPECT_FALSE(g.Qxyz);
  EXPECT_TRUE(g.Qint);
  // The expected deck is built from the molecule after the command, so the text must agree with
  // the final geometry.
  EXPECT_EQ(w->TextField().Text(), jobs::XYZ_To_Gaussian(g));
  w->gaussian_mode().setChecked(false);
}

TEST_F(ScfCommands, DvbIsTakenByOptimizeButNotByTheRun) {
  open("mopac/mopac2016_dvb_gopt.mop");
  assume(5, 1);
  // This molecule has hydrogens ahead of heavier atoms, which the run refuses; the optimize
  // command below takes the same order without a message.
  choose("run_cndo2", 0);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].rfind("You will need to optimize atom numbers", 0), 0u);
  vextal::test::clear_messages();
  w->state().Qcreation_mode = true;
  // Atom numbers start at 1. Clearing every mark makes the empty-selection refusal certain.
  for (int64_t k = 1; k <= globals().natoms; ++k) globals().selected[k] = false;
  choose("opt_selected", 1);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], "You must select at least one atom before using this menu item.");
  w->state().Qcreation_mode = false;
  vextal::test::clear_messages();
  choose("optimize", 1);
  EXPECT_TRUE(messages().empty());
  EXPECT_TRUE(globals().Qcharges);
}

TEST_F(ScfCommands, EnergyStepCommands) {
  std::string chain;
  // Gives 61 hydrogens at x = 0 to 60, one more than the limit of 60.
  for (int i = 0; i < 61; ++i) chain += "H " + std::to_string(i) + " 1 0 1 0 1\n";
  cartesian(chain);
  const std::string undo_before = w->EditUndo().Text();  // the menu bar is shared by the windows
  choose("optimize_via_cndo", 0);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], "this option is only available for small systems (natoms<=60)");
  // The refusal must come before an undo step is recorded, so the Undo item's text has to be the
  // same as before.
  EXPECT_EQ(w->EditUndo().Text(), undo_before);

  open("mopac/water_zmat.mop");
  for (int64_t k = 1; k <= globals().natoms; ++k) globals().selected[k] = false;
  vextal::test::clear_messages();
  // With nothing selected the atom number stays 0, below the first valid number 1, and the range
  // check reports it.
  choose("quick_optimize_selected");
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], "iatom=0 which is outside of range");

  vextal::test::clear_messages();
  assume(5, 1);
  choose("optimize_via_cndo", 1);  // the hydrogens of the Z-matrix deck
  // The streamed messages()[0] is evaluated only when the check fails, and then the list has an
  // entry, so an empty list is never indexed.
  EXPECT_TRUE(messages().empty()) << messages()[0];
  EXPECT_TRUE(globals().Qxyz);
  EXPECT_FALSE(globals().Qint);
  EXPECT_EQ(w->state().gtext[1].rfind("Done: E(INDO) = ", 0), 0u);
  EXPECT_NE(w->TextField().Text().find("H "), std::string::npos);
}

TEST_F(ScfCommands, EngineRefusalsWriteNothingAndOpenNoSaveDialog) {
  core::Globals& g = globals();
  // Two hydrogens at one place. No save answer is scripted, so a save dialog would fail here.
  cartesian("O 0 1 0 1 0 1\nH 0.96 1 0 1 0 1\nH 0.96 1 0 1 0 1\n");
  assume(5, 1);
  // Must still be false after both refusals, which shows that neither command stored charges.
  g.Qcharges = false;
  vextal::test::clear_messages();
  const std::string refusal =
      "Atoms 2 and 3 are at the same position, which is physically impossible.  Calculation "
      "is terminated.";
  choose("run_cndo2", 0);
  EXPECT_EQ(messages(), std::vector<std::string>{refusal});
  EXPECT_EQ(w->state().gtext[1], refusal);
  EXPECT_FALSE(g.Qcharges);

  // The gradient optimiser shows the same refusal, with no charge or multiplicity advice, and
  // leaves the molecule as it was.
  const double x2 = g.x[2], y2 = g.y[2];
  vextal::test::clear_messages();
  choose("optimize", 1);
  EXPECT_EQ(messages(), std::vector<std::string>{refusal});
  // Compared exactly, not within a tolerance: the coordinates must be untouched, not merely close.
  EXPECT_EQ(g.x[2], x2);
  EXPECT_EQ(g.y[2], y2);
  EXPECT_FALSE(g.Qcharges);
}

TEST_F(ScfCommands, EveryScfHandlerChecksTheAtomLimit) {
  std::string chain;
  for (int i = 0; i < 61; ++i) chain += "H " + std::to_string(i) + " 1 0 1 0 1\n";
  cartesian(chain);
  const std::string limit = "this option is only available for small systems (natoms<=60)";
  // The handlers are called directly, so each one must make the check itself. No charge or
  // multiplicity is marked, and the limit must still be the only message, so it has to be tested
  // ahead of that requirement.
  const std::function<void()> handlers[] = {
      [&] { w->run_cndo2_Action(0); }, [&] { w->optimize_Action(1); },
      [&] { w->opt_selected_Action(1); }, [&] { w->quick_optimize_selected_Action(); }};
  for (const auto& handler : handlers) {
    vextal::test::clear_messages();
    handler();
    EXPECT_EQ(messages(), std::vector<std::string>{limit});
  }
}

}  // namespace
}  // namespace vextal::app
