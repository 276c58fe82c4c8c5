// The MNDO-CI output command on a real main window: the file written here in the output
// format read back into the molecule, marks, store, read-out and report; a cancelled dialog and
// a file with no molecule change nothing.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/globals_access.h"
#include "base/convert.h"
#include "core/globals.h"
#include "mainwindow_support.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/services.h"
#include "verivu/pi_marking.h"

namespace vextal::app {
namespace {

using vextal::test::data_path;
using vextal::test::messages;

class VerivuOutputCommand : public ::testing::Test {
 protected:
  test::TestWindow w;
  core::Globals& g = globals();
  void SetUp() override {
    test::set_drawing_defaults(*w);
    vextal::test::clear_messages();
  }
};

TEST_F(VerivuOutputCommand, ButadieneIsReadBack) {
  ui::script_open_file(data_path("verivu/butadiene_made_here.cio"));
  EXPECT_FALSE(w->open_verivu_out_Action());
  EXPECT_TRUE(messages().empty()) << messages()[0];
  EXPECT_EQ(w->Title(), "butadiene_made_here");
  EXPECT_EQ(w->state().savewindowname, "butadiene_made_here");
  // The deck the cleanup read gives the atoms of the file.
  ASSERT_EQ(g.natoms, 10);
  const double x[] = {1.835, 0.664, -0.664, -1.835, 2.785, 1.855, 0.651, -0.651, -2.785, -1.855};
  const double y[] = {-0.462, 0.176, -0.176, 0.462, 0.062, -1.548, 1.265, -1.265, -0.062, 1.548};
  for (int64_t i = 1; i <= 10; ++i) {
    EXPECT_NEAR(g.x[i], x[i - 1], 1e-4) << i;
    EXPECT_NEAR(g.y[i], y[i - 1], 1e-4) << i;
    EXPECT_NEAR(g.z[i], 0, 1e-4) << i;
    EXPECT_EQ(g.verivu_pi_atoms[i], i <= 4) << i;
  }
  EXPECT_EQ(w->statictexthof().Text(), "charge");
  EXPECT_EQ(w->hof().Text(), "+0.00000");
  EXPECT_TRUE(w->state().Qvalid_mos);
  EXPECT_EQ(w->state().mo_number_pi_atoms, 4);
  EXPECT_DOUBLE_EQ(w->state().Qatom_psdci(3, 1), -0.105);
  const std::string text = w->TextField().Text();
  EXPECT_NE(
      text.find("There are 10 atoms of which 4 are pi atoms\nfilled:\n1, 1   , +0.4181, +0.6015\n"),
      std::string::npos)
      << text;
  EXPECT_NE(text.find("open:\n"), std::string::npos);

  // The charges of state S1, then of the change S2 - S1: the sum of the charges is the total
  // shown.
  w->n1_input().setText("1");
  w->verivu_Q_n1_Action();
  EXPECT_EQ(w->statictexthof().Text(), "Q[S1]");
  EXPECT_DOUBLE_EQ(g.atomcharge[2], -0.105);
  EXPECT_EQ(w->state().important_message[1], "Charge distribution for verivu excited state S1");
  w->n2_input().setText("2");
  w->verivu_Q_n2_minus_n1_Action();
  EXPECT_EQ(w->statictexthof().Text(), "del Q:");
  double sum = 0;
  for (int64_t i = 1; i <= g.natoms; ++i) sum += g.atomcharge[i];
  EXPECT_EQ(w->hof().Text(), base::format(sum, "+0.00000"));
  EXPECT_NEAR(g.atomcharge[2], -0.095 + 0.105, 1e-12);
  EXPECT_EQ(messages().size(), 2u);

  // Another molecule opened: the orbitals and state charges go with the one they came from.
  ui::script_open_file(data_path("mopac/benzene_cart.mop"));
  w->FileOpen_Action();
  ASSERT_EQ(g.natoms, 12);
  EXPECT_FALSE(w->state().Qvalid_mos);
  EXPECT_EQ(w->state().mo_number_pi_atoms, 0);
  EXPECT_EQ(w->state().Qatom_psdci(3, 1), 0);
}

TEST_F(VerivuOutputCommand, CancelAndFilesWithoutAMoleculeChangeNothing) {
  w->TextField().setText("PM7 XYZ\nkept\n \n C 0.0 1 0.0 1 0.0 1\n H 1.09 1 0.0 1 0.0 1\n");
  w->cleanup_input_file(0);
  w->state().mo_number_pi_atoms = 3;
  const std::string before = w->TextField().Text();
  ui::script_open_file(std::nullopt);
  w->open_verivu_out_Action();
  EXPECT_EQ(w->TextField().Text(), before);
  EXPECT_TRUE(messages().empty());

  const std::string orbitals_only = vextal::test::read_data("verivu/butadiene_made_here.cio");
  // A file with its orbitals and no coordinates block nor state table.
  const std::string cut = orbitals_only.substr(0, orbitals_only.find("CARTESIAN"));
  const std::string tmp = ::testing::TempDir() + "orbitals_only.cio";
  {
    FILE* f = std::fopen(tmp.c_str(), "wb");
    ASSERT_TRUE(f);
    std::fwrite(cut.data(), 1, cut.size(), f);
    std::fclose(f);
  }
  ui::script_open_file(tmp);
  w->open_verivu_out_Action();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages()[0].find("orbitals_only.cio"), std::string::npos);
  EXPECT_EQ(w->TextField().Text(), before);
  EXPECT_EQ(g.natoms, 2);
  EXPECT_EQ(w->state().mo_number_pi_atoms, 3);
  std::remove(tmp.c_str());
}

TEST_F(VerivuOutputCommand, MoleculesWithoutOrbitals) {
  for (int atoms : {100, 101}) {
    std::string text = "CARTESIAN COORDINATES\n\n\n";
    for (int i = 1; i <= atoms; ++i)
      text += std::to_string(i) + " C " + std::to_string(1.4 * (i % 10)) + " " +
              std::to_string(1.4 * (i / 10)) + " 0.0\n";
    text += "a b c d e f g\n";
    const std::string tmp = ::testing::TempDir() + "large.cio";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    ASSERT_TRUE(f);
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    ui::script_open_file(tmp);
    w->open_verivu_out_Action();
    std::remove(tmp.c_str());
    ASSERT_EQ(g.natoms, atoms);
    EXPECT_FALSE(w->number_heavies().Checked()) << atoms;  // the reset's, or the size's
    // No orbitals in the file: the report has its three lines and nothing to plot.
    EXPECT_NE(w->TextField().Text().find("There are " + std::to_string(atoms) +
                                         " atoms of which 0 are pi atoms\nfilled:\nopen:\n"),
              std::string::npos);
    EXPECT_FALSE(w->state().Qvalid_mos);
  }
}

// Reads a MOPAC deck of tests/data (an archive's final geometry) into the window.
void load_deck(MainWindow& w, const std::string& file) {
  std::string text = vextal::test::read_data(file);
  if (const size_t at = text.find("FINAL GEOMETRY OBTAINED"); at != std::string::npos)
    text = text.substr(text.find('\n', at) + 1);
  w.TextField().setText(text);
  w.cleanup_input_file(0);
}

std::string line_of(const std::string& text, int n) {
  size_t at = 0;
  for (int i = 1; i < n; ++i) at = text.find('\n', at) + 1;
  return text.substr(at, text.find('\n', at) - at);
}

TEST_F(VerivuOutputCommand, MarkingWritesStartingLinesTheCleanupReadsBack) {
  load_deck(*w, "mopac/benzene_cart.mop");
  w->n1_input().setText("1");
  w->n2_input().setText("6");
  EXPECT_FALSE(w->verivu_mark_pi_Action(1));
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(w->MethodMenu().ListIndex(), 1);
  const std::string deck = w->TextField().Text();
  EXPECT_EQ(
      line_of(deck, 1),
      "verivu={ pm3,1.400,1.400,2,3,2.000,1.000,0.000},CI={03,03,0009,00045} CHARGE=+0 PRECISE");
  EXPECT_EQ(line_of(deck, 2), "n={000,000},pi={1,2,3,4,5,6}");
  for (int64_t i = 1; i <= g.natoms; ++i) g.verivu_pi_atoms[i] = false;
  w->cleanup_input_file(0);
  for (int64_t i = 1; i <= 12; ++i) EXPECT_EQ(g.verivu_pi_atoms[i], i <= 6) << i;
  EXPECT_EQ(g.charge, 0);

  // Clearing selects the marked atoms; creation mode is left first, also for clearing.
  w->switch_to_create_Action();
  ASSERT_TRUE(w->state().Qcreation_mode);
  vextal::test::clear_messages();
  w->verivu_mark_pi_Action(2);
  EXPECT_EQ(messages(), std::vector<std::string>{verivu::kLeaveCreationForPi});
  EXPECT_FALSE(w->state().Qcreation_mode);
  for (int64_t i = 1; i <= 12; ++i) {
    EXPECT_EQ(g.selected[i], i <= 6) << i;
    EXPECT_FALSE(g.verivu_pi_atoms[i]) << i;
  }
}

TEST_F(VerivuOutputCommand, ChargedMoleculesGetTheirGuess) {
  // Acetate after "Select Pi Atoms": the carboxylate flag gives -1, and the cleanup reads it.
  load_deck(*w, "mopac/acetate_charge.arc");
  w->select_pi_atoms_Action(0);
  ASSERT_TRUE(w->state().Qcarboxylate);
  vextal::test::clear_messages();
  w->verivu_mark_pi_Action(0);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].rfind("This is a charged system, and based on the carboxylate group", 0),
            0u);
  EXPECT_NE(line_of(w->TextField().Text(), 1).find(" CHARGE=-1 PRECISE"), std::string::npos);
  w->cleanup_input_file(0);
  EXPECT_EQ(g.charge, -1);

  // Ammonium opened after it and kept as a Z-matrix deck: the acetate's groups went with the
  // acetate, so no group is known: "CHARGE=??", and the deck stays a Z-matrix deck.
  ui::script_open_file(data_path("mopac/ammonium_charge_zmat.mop"));
  w->FileOpen_Action();
  ASSERT_FALSE(g.Qxyz);
  vextal::test::clear_messages();
  w->n1_input().setText("1");
  w->n2_input().setText("5");
  w->verivu_mark_pi_Action(1);
  EXPECT_EQ(messages(), std::vector<std::string>{verivu::kChargeUnknown});
  EXPECT_NE(line_of(w->TextField().Text(), 1).find("CHARGE=?? PRECISE"), std::string::npos);
  EXPECT_FALSE(g.Qxyz);
  EXPECT_TRUE(g.Qint);
}

}  // namespace
}  // namespace vextal::app
