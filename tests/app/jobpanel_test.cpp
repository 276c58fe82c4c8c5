// The job panel driven through its real popups: each selection runs the nested handlers the
// window binds, as a user's choice does.

#include <gtest/gtest.h>

#include "base/convert.h"
#include "base/numeric.h"
#include "base/text.h"
#include "core/globals.h"
#include "core/sizing.h"
#include "mainwindow_support.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"

namespace vextal::app {
namespace {

using test::TestWindow;

// Collects the row texts from row 0 up, so a comparison catches a missing, extra or misplaced row;
// an empty popup gives an empty vector.
std::vector<std::string> rows(const ui::PopupMenu& p) {
  std::vector<std::string> v;
  for (int64_t r = 0; r < p.RowCount(); ++r) v.push_back(p.RowText(r));
  return v;
}

// The four edit fields in panel order. Their meaning changes with the program: field 3 holds the
// charge on the MOPAC panel but the extra route text, "Test", on the Gaussian one.
std::vector<std::string> fields(const MainWindow& w) {
  return {w.EditField1().Text(), w.EditField2().Text(), w.EditField3().Text(),
          w.EditField4().Text()};
}

std::vector<std::string> captions(const MainWindow& w) {
  return {w.StaticText12().Text(), w.StaticText13().Text(), w.StaticText14().Text(),
          w.StaticText15().Text(), w.StaticText16().Text()};
}

// A real deck read as the user's Update & CleanUp reads it.
void update_and_cleanup(MainWindow& w, const std::string& text) {
  // The text must be in place first, since the cleanup reads the deck from the text area.
  w.TextField().setText(text);
  w.Cleanup_Action();
}

// Gives each test a new window, but globals() outlives it, so SetUp puts back the shared values
// the panel depends on: the element table, the line separator and the assumed charge and
// multiplicity. Tests then drive the popups with setListIndex, whose handlers refill the other
// controls at once.
class JobPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    test::set_drawing_defaults(*w);
    globals().loadelements();
    // The tests split the deck text on "\n", so the separator used in writing it must be the same.
    globals().rtrn = "\n";
    test::clear_assumed_charge_and_multiplicity(*w);
    w->gaussian_mode().setChecked(false);
  }
  void TearDown() override {
    w->gaussian_mode().setChecked(false);
    w->state().TextHasChanged = false;
  }
  // The mode has to be on before row 2 is chosen; with it off, the same choice falls back to the
  // MOPAC panel at row 0.
  void choose_gaussian() {
    w->gaussian_mode().setChecked(true);
    w->MethodMenu().setListIndex(2);
  }
  TestWindow w;
};

TEST_F(JobPanel, MopacPanelOfEveryProgramSwitch) {
  // Row 1 comes first so that choosing row 0 is a real change, and "typed" must give way to the
  // MOPAC default "0.1".
  w->MethodMenu().setListIndex(1);
  w->EditField1().setText("typed");
  w->MethodMenu().setListIndex(0);
  for (int pass = 0; pass < 2; ++pass) {
    // The second pass leaves for row 1 and returns. The popups must be refilled, not added to: 4
    // Hamiltonians again, not 8.
    if (pass == 1) w->MethodMenu().setListIndex(1), w->MethodMenu().setListIndex(0);
    EXPECT_EQ(rows(w->HamiltonianMenu()),
              (std::vector<std::string>{"PM3", "AM1", "MNDO", "MNDO-d"}));
    EXPECT_EQ(w->HamiltonianMenu().Text(), "AM1");
    EXPECT_EQ(w->SystemMenu().RowCount(), 6);
    EXPECT_EQ(w->SystemMenu().Text(), "S0");
    EXPECT_EQ(w->OptionMenu1().RowCount(), 3);
    EXPECT_EQ(w->OptionMenu1().Text(), "BFGS  (standard geometry optim.)");
    EXPECT_EQ(w->OptionMenu2().RowCount(), 14);
    EXPECT_EQ(w->OptionMenu2().Text(), "  ");
    EXPECT_EQ(fields(*w), (std::vector<std::string>{"0.1", "99999", "0", "NOINTER"}));
    EXPECT_EQ(captions(*w), (std::vector<std::string>{"Sys:", "Gradient norm:", "Max Time(s):",
                                                      "Charge =", "Other options:"}));
  }
  EXPECT_EQ(w->state().irefresh, 1);
}

TEST_F(JobPanel, VerivuPanel) {
  w->MethodMenu().setListIndex(1);
  EXPECT_EQ(rows(w->HamiltonianMenu()), (std::vector<std::string>{"MNDO", "AM1", "PM3"}));
  EXPECT_EQ(w->HamiltonianMenu().Text(), "AM1");
  EXPECT_EQ(rows(w->SystemMenu()), (std::vector<std::string>{"CISD"}));
  EXPECT_EQ(w->SystemMenu().ListIndex(), 0);
  EXPECT_EQ(w->OptionMenu1().RowCount(), 4);
  // No row is chosen in this popup yet; the row picked further down, 2, is what reaches
  // verivu_solvent_option.
  EXPECT_EQ(w->OptionMenu1().ListIndex(), -1);
  EXPECT_EQ(w->OptionMenu2().RowCount(), 0);
  EXPECT_EQ(fields(*w), (std::vector<std::string>{"", "", "", ""}));
  EXPECT_EQ(captions(*w), (std::vector<std::string>{"CI:", "Pi mobility:", "Sigma mobility:",
                                                    "Rijm:", "DxD multiplier:"}));
  // The builder keeps the MNDO-CI options; with no charge row the molecule's charge stays.
  globals().charge = -1;
  w->EditField1().setText("0.6");
  w->OptionMenu1().setListIndex(2);
  w->update_command_line();
  EXPECT_EQ(globals().verivu_hamiltonian, "AM1");
  EXPECT_EQ(globals().verivu_pi_mobility, 0.6);
  EXPECT_EQ(globals().verivu_charge, -1);
  EXPECT_EQ(globals().verivu_solvent_option, 2);
  // Line 1 of the MNDO-CI lines is the deck's keyword line.
  EXPECT_EQ(globals().firstline.rfind("verivu={ AM1,0.600,0.000,2,2,0.000,0.000,", 0), 0u)
      << globals().firstline;
  // The deck's copy is the built line without its outer blanks, so the two are equal only after
  // trimming.
  EXPECT_EQ(globals().firstline, base::Trim(globals().verivu_firstline));

  // No Hamiltonian row: the field stays four columns wide in the keyword line as well.
  w->HamiltonianMenu().setListIndex(-1);
  w->update_command_line();
  // AM1 takes the field as one blank and three letters; with no row chosen all four columns are
  // blank, and the 0.600 typed earlier keeps its column.
  EXPECT_EQ(globals().firstline.rfind("verivu={    ,0.600,", 0), 0u) << globals().firstline;
}

// The full refresh builds the MNDO-CI lines itself, also while typed text keeps the keyword
// line builder from running.
TEST_F(JobPanel, RefreshBuildsTheVerivuLines) {
  w->MethodMenu().setListIndex(1);
  w->EditField2().setText("1.25");
  w->state().Qmouse_inside = false;
  globals().Q_in_verivu_window = false;
  // Emptied after the panel switch, so the line checked below can only come from
  // redraw_everything.
  globals().verivu_firstline.clear();
  w->TextField().setText("typed by the user");
  w->redraw_everything();
  // The empty first field is written as 0.000 and the typed 1.25 as 1.250, three decimals each.
  EXPECT_EQ(globals().verivu_firstline.rfind("verivu={ AM1,0.000,1.250,", 0), 0u)
      << globals().verivu_firstline;
  EXPECT_EQ(w->TextField().Text(), "typed by the user");
}

TEST_F(JobPanel, GaussianPanelOnlyInGaussianMode) {
  w->MethodMenu().setListIndex(2);  // mode off: back to the whole MOPAC panel
  EXPECT_EQ(w->MethodMenu().ListIndex(), 0);
  EXPECT_EQ(w->HamiltonianMenu().RowCount(), 4);
  EXPECT_FALSE(w->gaussian_mode().Checked());

  // Set before the panel is filled, because the Gaussian panel copies them into its charge and
  // multiplicity fields, checked below as "-1" and "2".
  w->state().molecule_charge = -1;
  w->state().molecule_multiplicity = 2;
  choose_gaussian();
  for (int pass = 0; pass < 2; ++pass) {
    // Going to row 0 and back must rebuild the lists without doubling them. choose_gaussian sets
    // the mode again because leaving for the MOPAC panel can clear it.
    if (pass == 1) w->MethodMenu().setListIndex(0), choose_gaussian();
    EXPECT_EQ(w->OptionMenu1().RowCount(), 35);
    EXPECT_EQ(w->OptionMenu1().ListIndex(), -1);
    EXPECT_EQ(w->OptionMenu2().RowCount(), 196);
    EXPECT_EQ(w->OptionMenu2().ListIndex(), 0);
    EXPECT_EQ(w->OptionMenu2().Text(), " ");
    EXPECT_EQ(w->HamiltonianMenu().RowCount(), 25);
    EXPECT_EQ(w->HamiltonianMenu().Text(), "AM1");
    EXPECT_EQ(w->SystemMenu().RowCount(), 16);
    EXPECT_EQ(w->SystemMenu().Text(), "6-31G");
    EXPECT_EQ(captions(*w), (std::vector<std::string>{
                                "Basis:", "Charge =", "Multiplicity=", "Options:", "Options:"}));
  }
  EXPECT_EQ(fields(*w), (std::vector<std::string>{"-1", "2", "Test", ""}));

  // A method brings its basis set, and a new basis drops the extra option.
  w->OptionMenu2().setListIndex(195);
  // Row 195 is the last of the 196 options. Choosing PM6 switches the basis to "predefined", and
  // that change must put the option back to the blank row 0.
  w->HamiltonianMenu().setListIndex(4);  // PM6
  EXPECT_EQ(w->SystemMenu().Text(), "predefined");
  EXPECT_EQ(w->OptionMenu2().ListIndex(), 0);
  w->SystemMenu().setListIndex(14);
  w->HamiltonianMenu().setListIndex(24);  // UFF=Qeq
  EXPECT_EQ(w->SystemMenu().Text(), "6-31G(d)");

  // NMR: B3LYP/6-311+G(2d,p), told once per window.
  vextal::test::clear_messages();
  w->OptionMenu1().setListIndex(34);
  EXPECT_EQ(w->HamiltonianMenu().Text(), "B3LYP");
  EXPECT_EQ(w->SystemMenu().Text(), "6-311+G(2d,p)");
  // Leaves the NMR row and comes back: the method and basis are set again, but the message count
  // must stay at 1.
  w->OptionMenu1().setListIndex(1);
  w->OptionMenu1().setListIndex(34);
  ASSERT_EQ(vextal::test::messages().size(), 1u);
  EXPECT_EQ(vextal::test::messages()[0].rfind("NMR calculations require", 0), 0u);

  // The builder's route, with the charge and multiplicity of the fields.
  w->OptionMenu1().setListIndex(1);
  // Chosen after the NMR step, which had put its own basis here. The route then joins B3LYP, still
  // selected from that step, with this basis, Opt from the option row and "Test" from field 3.
  w->SystemMenu().setListIndex(6);
  w->update_command_line();
  EXPECT_EQ(globals().Gaussian_job_line, "# B3LYP/6-31G(d) Opt Test");
  EXPECT_EQ(globals().charge, -1);
  EXPECT_EQ(globals().multiplicity, 2);
  // A template raises the number of states in the n2 field; the orbital window reaches the
  // route the deck carries.
  w->OptionMenu1().setListIndex(14);
  w->n1_input().setText("1");
  // 5 is below the 20 states the template asks for, so the builder writes 20 back into the field
  // and uses it as nstates; root=1 comes from n1.
  w->n2_input().setText("5");
  w->state().fcwindow = "window=(12,30)";
  w->update_command_line();
  EXPECT_EQ(w->n2_input().Text(), "20");
  EXPECT_EQ(globals().Gaussian_job_line,
            "# CIS=(D,singlets,nstates=20,root=1,window=(12,30))/6-31G(d)");
  w->state().fcwindow.clear();
}

TEST_F(JobPanel, StatesFillTheOptionPopupsAndFields) {
  w->MethodMenu().setListIndex(0);
  // Each case gives a state row and what the handler must leave in the other controls. Row 0 comes
  // last on purpose: it must bring back the defaults, such as 14 keyword rows, after the excited
  // and triplet states have changed them.
  const struct {
    int64_t row;
    std::vector<std::string> fields;
    int64_t keyword_rows;
    const char* keywords;
    int64_t optimizer;
  } cases[] = {
      {1, {"2.0", "2D", "0", "NOINTER"}, 8, "EXCITED SINGLET", 1},
      {2, {"1.0", "7D", "0", "NOINTER"}, 6, "TRIPLET", 1},
      {5, {"1.0", "7D", "0", "NOINTER"}, 6, "TRIPLET", 0},  // "T1 (1SCF)": no optimisation
      {0, {"0.1", "99999", "0", "NOINTER"}, 14, "  ", 1},
  };
  // With a protein loaded for extraction, the panel's own "2D" and "7D" are no residue numbers.
  w->state().npdblines = 11;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    w->SystemMenu().setListIndex(c.row);
    EXPECT_EQ(fields(*w), c.fields);
    EXPECT_EQ(w->OptionMenu2().RowCount(), c.keyword_rows);
    EXPECT_EQ(w->OptionMenu2().Text(), c.keywords);
    EXPECT_EQ(w->OptionMenu1().ListIndex(), c.optimizer);
  }
  EXPECT_TRUE(vextal::test::messages().empty());
  // Residue letters are dropped and one message is shown, so "K85,E204" becomes "85,204".
  w->EditField2().setText("K85,E204");  // typed: checked
  EXPECT_EQ(w->EditField2().Text(), "85,204");
  EXPECT_EQ(vextal::test::messages().size(), 1u);
  w->state().npdblines = 0;

  // With Qbelay set, choosing a state still asks for a refresh, irefresh going from 5 to 1, but
  // the nested refill is held back: the keyword popup keeps the 14 rows of row 0 instead of the 8
  // of row 1.
  w->state().Qbelay = true;
  w->state().irefresh = 5;
  w->SystemMenu().setListIndex(1);
  EXPECT_EQ(w->state().irefresh, 1);
  EXPECT_EQ(w->OptionMenu2().RowCount(), 14);
  w->state().Qbelay = false;
}

TEST_F(JobPanel, LeavingGaussianModeWritesTheCartesianDeck) {
  update_and_cleanup(*w, vextal::test::read_data("mopac/water_zmat.mop"));
  // The deck must start as a Z-matrix, or the conversion checked below would prove nothing.
  ASSERT_TRUE(globals().Qint);
  w->gaussian_mode().setChecked(true);
  w->MethodMenu().setListIndex(1);
  w->MethodMenu().setListIndex(0);
  EXPECT_FALSE(w->gaussian_mode().Checked());
  EXPECT_TRUE(globals().Qxyz);
  EXPECT_FALSE(globals().Qint);  // read as a Z-matrix the Cartesian text would be refused
  // A Cartesian atom line: symbol, each coordinate with its flag, the label (a Z-matrix line
  // has ten fields).
  std::string atom_line = base::Trim(base::NthField(w->TextField().Text(), "\n", 4));
  // Runs of blanks are reduced to one because fields are split at every single blank, and column
  // padding would otherwise add empty fields. The expected 8 is one symbol, three coordinates with
  // three flags, and one label.
  while (atom_line.find("  ") != std::string::npos)
    atom_line = base::ReplaceAll(atom_line, "  ", " ");
  EXPECT_EQ(base::CountFields(atom_line, " "), 8) << atom_line;
}

TEST_F(JobPanel, BuilderWritesTheMopacLineIntoTheDeck) {
  update_and_cleanup(*w, vextal::test::read_data("mopac/benzene_cart.mop"));
  // This deck loads as PM7; going to row 1 and back resets the panel to its defaults, so the line
  // below starts with AM1.
  w->MethodMenu().setListIndex(1);
  w->MethodMenu().setListIndex(0);
  w->UpdateCommands_Action();
  // A charge of 0 adds no keyword, while the -1 typed further down appears as CHARGE=-1. XYZ
  // follows from the Cartesian deck, as the panel's own options hold only NOINTER.
  EXPECT_EQ(globals().firstline, "AM1 GNORM=0.1 T=99999 NOINTER PRECISE XYZ");
  EXPECT_EQ(base::NthField(w->TextField().Text(), "\n", 1), globals().firstline);
  w->SystemMenu().setListIndex(2);
  // Typed after the state is chosen, since choosing a state fills the edit fields itself: GNORM
  // and T below are the triplet's 1.0 and 7D.
  w->EditField3().setText("-1");
  w->update_command_line();
  EXPECT_EQ(globals().firstline, "AM1 TRIPLET GNORM=1.0 T=7D CHARGE=-1 NOINTER XYZ");
  EXPECT_DOUBLE_EQ(globals().epsilon_solvent, 0);
  EXPECT_TRUE(globals().Qupdated);
}

TEST_F(JobPanel, RedrawTimerRebuildsTheLineButNotOverTypedText) {
  update_and_cleanup(*w, vextal::test::read_data("mopac/benzene_cart.mop"));
  // The program popup is not touched here, so the deck's own PM7 stays in the rebuilt line.
  w->SystemMenu().setListIndex(2);  // asks the timer for a refresh
  w->redraw_timer_Action();
  EXPECT_EQ(globals().firstline, "PM7 TRIPLET GNORM=1.0 T=7D NOINTER XYZ");
  EXPECT_EQ(base::NthField(w->TextField().Text(), "\n", 1), globals().firstline);
  // Only the first line is replaced; everything from the first line break on is the deck as it
  // was, so a rebuild would show up as a changed keyword line.
  const std::string typed =
      "PM7 XYZ -- MY NOTE" + w->TextField().Text().substr(w->TextField().Text().find('\n'));
  w->TextField().setText(typed);
  w->state().irefresh = 0;
  w->redraw_timer_Action();
  EXPECT_EQ(w->TextField().Text(), typed);
  // The stored line must stay as well: the timer neither overwrites the typed text nor takes the
  // note into firstline.
  EXPECT_EQ(globals().firstline, "PM7 TRIPLET GNORM=1.0 T=7D NOINTER XYZ");
}

TEST_F(JobPanel, CreationStartFromAnEmptyMolecule) {
  globals().natoms = 0;
  // Both menus start on values other than neutral singlet, so the test can see them being moved.
  // Charge items are numbered with an offset, item 5 standing for charge 0, whereas multiplicity
  // item 1 is multiplicity 1.
  w->set_charge(2).setChecked(true);
  w->set_multiplicity(3).setChecked(true);
  w->state().image_magnification = 2;
  w->state().Qcreation_mode = true;
  // The popup's usual rows are replaced by a creation heading. Choosing it with no atoms present
  // must create the five-atom starting molecule, and the heading becomes the window title.
  w->MethodMenu().DeleteAllRows();
  w->MethodMenu().AddRow("B3LYP/6-31G(d) geometries:");
  w->MethodMenu().setListIndex(0);
  EXPECT_EQ(globals().natoms, 5);
  EXPECT_EQ(globals().atom[1], "C");
  EXPECT_EQ(globals().y[2], 0.918088);
  EXPECT_EQ(globals().firstline, "Coordinates of molecule being created");
  EXPECT_EQ(globals().charge, 0);
  EXPECT_EQ(globals().multiplicity, 1);
  EXPECT_FALSE(w->set_charge(2).Checked());
  EXPECT_TRUE(w->set_charge(5).Checked());
  EXPECT_TRUE(w->set_multiplicity(1).Checked());
  EXPECT_FALSE(w->set_multiplicity(3).Checked());
  EXPECT_EQ(w->Title(), "B3LYP/6-31G(d) geometries:");
  EXPECT_EQ(w->Timer1().Mode(), 2);
  // Atom arrays are used from 1 to natoms, here 1 to 5.
  for (int64_t i = 1; i <= 5; ++i) EXPECT_EQ(globals().oppz[i], 1);
  EXPECT_NE(w->TextField().Text().find(" H "), std::string::npos);
  // The molecule's MOPAC line names its spin state in MOPAC's own word.
  EXPECT_EQ(w->EditField4().Text(), "NOINTER SINGLET");
  w->state().Qcreation_mode = false;
  test::clear_assumed_charge_and_multiplicity(*w);
}

// Hiding must spare the program popup and its neighbouring text, as without them the user could
// not switch programs while the job controls are hidden.
TEST_F(JobPanel, ShowfieldsHidesTheJobControlsOnly) {
  w->showfields(false);
  EXPECT_FALSE(w->HamiltonianMenu().Visible());
  EXPECT_FALSE(w->EditField4().Visible());
  EXPECT_FALSE(w->hof().Visible());
  EXPECT_TRUE(w->MethodMenu().Visible());
  EXPECT_TRUE(w->StaticText10().Visible());
  w->showfields(true);
  EXPECT_TRUE(w->OptionMenu2().Visible());
  EXPECT_TRUE(w->StaticText11().Visible());
}

// Each deck loaded shows its own Hamiltonian and charge, never the previous deck's.
TEST_F(JobPanel, LoadedDeckShowsItsOwnHamiltonianAndCharge) {
  // The ammonium deck stands first and last, so AM1 and charge 1 must come back after several PM7
  // decks. Keywords without a control of their own, such as FORCE THERMO, go to the fourth field
  // and must be gone again when the next deck is loaded.
  const struct {
    const char* file;
    const char* hamiltonian;
    const char* charge;
    const char* others;
  } decks[] = {
      {"mopac/ammonium_charge_zmat.mop", "AM1", "1", "NOINTER"},
      {"mopac/mopac2016_dvb_gopt.mop", "PM7", "0", "NOINTER"},
      {"mopac/acetate_charge.mop", "PM7", "-1", "NOINTER"},
      {"mopac/formaldehyde_force.mop", "PM7", "0", "NOINTER FORCE THERMO"},
      {"mopac/benzene_cart.mop", "PM7", "0", "NOINTER XYZ"},
      {"mopac/ammonium_charge_zmat.mop", "AM1", "1", "NOINTER"},
  };
  for (const auto& d : decks) {
    SCOPED_TRACE(d.file);
    // The same window serves all the decks, so anything left over from the one before would show
    // in these checks.
    update_and_cleanup(*w, vextal::test::read_data(d.file));
    EXPECT_EQ(w->HamiltonianMenu().Text(), d.hamiltonian);
    EXPECT_EQ(w->EditField3().Text(), d.charge);
    EXPECT_EQ(w->EditField4().Text(), d.others);
    // The molecule's charge is compared with the number in the field's text, so the panel and the
    // data cannot drift apart unnoticed.
    EXPECT_EQ(globals().charge, base::itrunc(base::val(d.charge)));
    EXPECT_EQ(base::NthField(globals().firstline, " ", 1), d.hamiltonian);
  }
}

}  // namespace
}  // namespace vextal::app
