// The MNDO-CI set-up window opened on real molecules: the pi count, the charge from the job
// panel, the valence codes, the lone-pair boxes, the recommended set, and what Accept and
// Cancel leave in the deck.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/globals_access.h"
#include "core/globals.h"
#include "mainwindow_support.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/menu.h"
#include "ui/services.h"
#include "verivu/verivuwindow.h"
#include "verivu_support.h"

namespace vextal::verivu {
namespace {

class VerivuOpen : public ::testing::Test {
 protected:
  core::Globals& g = app::globals();
  void SetUp() override {
    g.Qbelay_ci = false;
    g.Q_in_verivu_window = false;
    g.Qverivu_new = g.Qnct = g.verivu_qhab = false;
    g.Qshow_valence = false;
    g.charge = 0;
    test::clear_messages();
  }
  void TearDown() override {
    if (ui::detail::find_implicit(typeid(verivuwindow))) verivuwindow::instance().Close();
    g.Qbelay_ci = false;
    g.Q_in_verivu_window = false;
    g.Qshow_valence = false;
  }
};

std::string after_line(const std::string& text, int lines) {
  size_t at = 0;
  for (int i = 0; i < lines && at != std::string::npos; ++i) {
    at = text.find('\n', at);
    if (at != std::string::npos) ++at;
  }
  return at == std::string::npos ? "" : text.substr(at);
}

TEST_F(VerivuOpen, RealMoleculesOpenAcceptReadBackAndCancel) {
  const struct {
    const char* file;
    const char* keywords;
    const char* pi;
    const char* charge;
    int64_t npi, orbitals, singles, doubles;
    const char* box[4];  // captions; nullptr: hidden
    bool checked[4];
    int64_t charge_row;
    const char* ci_line1;  // what line 1 carries
    const char* line2;
  } cases[] = {
      {"mopac/benzene_cart.mop",
       "XYZ",
       "1,2,3,4,5,6",
       "+0",
       6,
       3,
       9,
       45,
       {"No atoms with n orbitals", nullptr, nullptr, nullptr},
       {},
       4,
       "verivu={ AM1,1.700,1.700,2,3,2.000,1.000,0.000},CI={03,03,0009,00045} CHARGE=+0",
       "n={000,000},pi={1,2,3,4,5,6}"},
      {"mopac/dvb_cart.mop",
       "XYZ",
       "1,2,3,4,5,9,10,14,16,19",
       "+0",
       10,
       5,
       25,
       325,
       {"No atoms with n orbitals", nullptr, nullptr, nullptr},
       {},
       4,
       "CI={05,05,0025,00325} CHARGE=+0",
       "n={000,000},pi={1,2,3,4,5,9,10,14,16,19}"},
      {"mopac/formaldehyde_zmat.mop",
       "",
       "1,2",
       "+0",
       2,
       1,
       2,
       1,
       {" O002", nullptr, nullptr, nullptr},
       {true},
       4,
       "CI={01,01,0002,00001} CHARGE=+0",
       "n={002,000},pi={1,2}"},
      {"mopac/acetate_charge.mop",
       "XYZ",
       "2,3,4",
       "-1",
       3,
       1,
       3,
       1,
       {" O003", " O004", nullptr, nullptr},
       {true, true},
       3,
       "verivu={ AM1,1.700,1.700,2,0,2.000,1.000,0.000},CI={01,01,0003,00001} CHARGE=-1",
       "n={003,004},pi={2,3,4}"},
      {"mopac/ammonium_charge_zmat.mop",
       "",
       "1,2",
       "+1",
       2,
       1,
       1,
       1,
       {"", "", "", ""},
       {},
       5,
       "CI={01,01,0001,00001} CHARGE=+1",
       "n={000,000},pi={1,2}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    app::test::TestWindow main;
    // Codes an earlier molecule was given must not stand in for this one's.
    for (int64_t i = 1; i <= g.atom_valence.ubound(); ++i) g.atom_valence[i].clear();
    g.Qshow_valence = false;
    verivu_test::load_mndo_ci_deck(*main, c.file, c.keywords, c.pi, c.charge);
    const bool cartesian = std::string(c.keywords) == "XYZ";
    ASSERT_EQ(g.Qxyz, cartesian);
    const std::string loaded = main->TextField().Text();
    const int64_t natoms = g.natoms;

    // Cancel first: nothing happens, whatever the opening and the ticks wrote.
    verivuwindow::instance().update_timer_Action();
    verivuwindow::instance().cancel_button(0).Push();
    EXPECT_EQ(main->TextField().Text(), loaded);
    EXPECT_EQ(g.Qxyz, cartesian);
    EXPECT_FALSE(g.Qshow_valence);

    verivuwindow& w = verivuwindow::instance();
    EXPECT_TRUE(g.Q_in_verivu_window);
    EXPECT_FALSE(w.Qpractice);
    EXPECT_EQ(g.verivu_npi, c.npi);
    EXPECT_EQ(w.npiatoms_editfield().Text(), std::to_string(c.npi));
    EXPECT_EQ(main->MethodMenu().Text(), "verivu");
    EXPECT_EQ(w.charge_popup().ListIndex(), c.charge_row);
    for (int k = 0; k < 4; ++k) {
      SCOPED_TRACE(k + 1);
      ui::CheckBox& box = w.n_orbital_atom(k + 1);
      EXPECT_EQ(box.Visible(), c.box[k] != nullptr);
      if (c.box[k]) {
        EXPECT_EQ(box.Caption(), c.box[k]);
      }
      EXPECT_EQ(box.Value(), c.checked[k]);
    }
    w.update_timer_Action();
    EXPECT_EQ(w.n_occupied_slider().Value(), c.orbitals);
    EXPECT_EQ(g.verivu_numsingles, c.singles);
    EXPECT_EQ(g.verivu_numdoubles, c.doubles);
    EXPECT_NE(g.verivu_firstline.find(c.ci_line1), std::string::npos) << g.verivu_firstline;
    EXPECT_EQ(g.verivu_secondline, c.line2);
    // A Z-matrix deck keeps its atom lines and reference atoms: the codes were found on a copy.
    if (!cartesian) {
      EXPECT_EQ(after_line(main->TextField().Text(), 2), after_line(loaded, 2));
    }

    // A changed line 1 replaces the deck's first lines only; the deck is what a full rewrite
    // gives.
    w.ddod_slider().setValue(130);
    w.update_timer_Action();
    const std::string ticked = main->TextField().Text();
    EXPECT_EQ(ticked.rfind(g.verivu_firstline + g.rtrn, 0), 0u);
    main->update_text();
    EXPECT_EQ(main->TextField().Text(), ticked);
    w.ddod_slider().setValue(100);

    w.accept_and_exit().Push();
    EXPECT_FALSE(g.Q_in_verivu_window);
    const std::string accepted = main->TextField().Text();
    const std::string line1 = g.verivu_firstline, line2 = g.verivu_secondline;
    EXPECT_EQ(accepted.rfind(line1 + g.rtrn + line2 + g.rtrn, 0), 0u) << accepted.substr(0, 200);

    // The deck reads back with every option the window set.
    g.verivu_numsingles = g.verivu_numdoubles = 0;
    g.verivu_hamiltonian.clear();
    g.verivu_pi_mobility = g.verivu_rijm = 0;
    main->cleanup_input_file(0);
    EXPECT_EQ(g.natoms, natoms);
    EXPECT_EQ(main->HamiltonianMenu().Text(), "AM1");
    EXPECT_NEAR(g.verivu_pi_mobility, 1.7, 0.001);
    EXPECT_NEAR(g.verivu_rijm, 2.0, 0.001);
    EXPECT_EQ(g.verivu_numsingles, c.singles);
    EXPECT_EQ(g.verivu_numdoubles, c.doubles);
    EXPECT_EQ(g.verivu_charge, c.charge_row - 4);
    EXPECT_EQ(g.verivu_firstline, line1);
    EXPECT_EQ(g.verivu_secondline, line2);
  }
}

TEST_F(VerivuOpen, EmptyMoleculeOpensOnThePracticePiSystemFromTheMenu) {
  app::test::TestWindow main;
  ASSERT_EQ(g.natoms, 0);
  const std::string text = main->TextField().Text();
  bool checked = false;
  ui::script_modal([&](ui::Window& shown) {
    auto& w = dynamic_cast<verivuwindow&>(shown);
    checked = true;
    EXPECT_TRUE(w.Qpractice);
    EXPECT_EQ(g.natoms, 12);
    EXPECT_EQ(g.verivu_npi, 12);
    EXPECT_EQ(w.n_orbital_atom(1).Caption(), " O001");
    EXPECT_TRUE(w.n_orbital_atom(1).Value());
    EXPECT_FALSE(w.n_orbital_atom(2).Visible());
    EXPECT_EQ(w.npistar_popup().ListIndex(), 1);
    EXPECT_EQ(w.n_occupied_slider().Value(), 6);
    w.update_timer_Action();
    EXPECT_EQ(g.verivu_secondline, "n={001,000},pi={1,2,3,4,5,6,7,8,9,10,11,12}");
    w.accept_and_exit().Push();
  });
  // Through the menu item's registered handler.
  EXPECT_FALSE(main->menuHandlers().dispatch(main->update_verivu_command_lines()));
  EXPECT_TRUE(checked);
  EXPECT_EQ(g.natoms, 0);
  EXPECT_EQ(main->TextField().Text(), text);
  // The practice system wrote a deck without coordinates: Accept put everything back.
  EXPECT_EQ(main->MethodMenu().Text(), "MOPAC");
}

TEST_F(VerivuOpen, LonePairBoxesOfferOxygensFirst) {
  const struct {
    std::vector<std::pair<int64_t, const char*>> hetero;  // atom, "O 1(sp)" style
    const char* box[4];
    bool checked[4];
    int64_t npistar_row;
    size_t messages;
  } cases[] = {
      {{{3, "N 2B"}, {5, "O 1(sp)"}}, {" O005", " N003", nullptr, nullptr}, {true}, 1, 0},
      {{{3, "N 2B"}}, {" N003", nullptr, nullptr, nullptr}, {}, 0, 0},
      {{{2, "O 1(sp)"}, {3, "O 1(sp)"}, {4, "O 1(sp)"}, {5, "N 2B"}, {6, "n 2b"}},
       {" O002", " O003", " O004", " N005"},
       {true, true},
       1,
       1},
      // Nitrogen and oxygen, but neither coded as a lone pair: four empty boxes.
      {{{3, "N 3P"}, {4, "O 2B"}}, {"", "", "", ""}, {}, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hetero.size());
    test::clear_messages();
    app::test::TestWindow main;
    verivu_test::carbon_chain(g, 8, 8);
    for (const auto& [atom, what] : c.hetero) {
      const std::string text = what;
      g.atom[atom] = text.substr(0, 1);
      g.atom_valence[atom] = text.substr(2);
    }
    bool shown = false;
    ui::script_modal([&](ui::Window& window) {
      auto& w = dynamic_cast<verivuwindow&>(window);
      shown = true;
      for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_EQ(w.n_orbital_atom(k + 1).Visible(), c.box[k] != nullptr);
        if (c.box[k]) {
          EXPECT_EQ(w.n_orbital_atom(k + 1).Caption(), c.box[k]);
        }
        EXPECT_EQ(w.n_orbital_atom(k + 1).Value(), c.checked[k]);
      }
      EXPECT_EQ(w.npistar_popup().ListIndex(), c.npistar_row);
      EXPECT_EQ(w.n_norbital_atoms,
                static_cast<int64_t>(c.box[0] && *c.box[0] ? c.hetero.size() : 0));
      w.cancel_button(0).Push();
    });
    EXPECT_FALSE(main->menuHandlers().dispatch(main->update_verivu_command_lines()));
    EXPECT_TRUE(shown);
    EXPECT_EQ(test::messages().size(), c.messages);
  }
}

// Opening the window leaves Gaussian mode; Cancel puts the check mark and Gaussian's panel back.
TEST_F(VerivuOpen, CancelPutsGaussianModeBack) {
  app::test::TestWindow main;
  main->TextField().setText(vextal::test::read_data("mopac/benzene_cart.mop"));
  main->cleanup_input_file(0);
  main->gaussian_mode_Action();
  ASSERT_TRUE(main->gaussian_mode().Checked());
  ASSERT_EQ(main->MethodMenu().Text(), "Gaussian");
  const std::string deck = main->TextField().Text();
  const std::string method = main->HamiltonianMenu().Text();
  verivuwindow::instance();
  EXPECT_EQ(main->MethodMenu().Text(), "verivu");
  verivuwindow::instance().cancel_button(0).Push();
  EXPECT_TRUE(main->gaussian_mode().Checked());
  EXPECT_EQ(main->MethodMenu().Text(), "Gaussian");
  EXPECT_EQ(main->HamiltonianMenu().Text(), method);
  EXPECT_EQ(main->TextField().Text(), deck);
}

TEST_F(VerivuOpen, OpensShowingTheStoredVersionOptions) {
  verivu_test::carbon_chain(g, 6, 6);
  g.Qverivu_new = g.Qnct = g.verivu_qhab = true;
  g.verivu_xnocc = 3;
  g.verivu_xnun = 25;
  g.verivu_ci_option = "CISD";
  {
    verivuwindow& w = verivuwindow::instance();
    EXPECT_TRUE(w.version47_checkbox().Value());
    EXPECT_EQ(w.version47_checkbox().Caption(), ">v46");
    EXPECT_EQ(w.version47_checkbox().Width(), 60);
    EXPECT_TRUE(w.x_occ_popup().Visible());
    EXPECT_EQ(w.x_occ_popup().ListIndex(), 3);
    EXPECT_EQ(w.x_unoc_popup().ListIndex(), 20);
    EXPECT_EQ(w.CI_options_popup().ListIndex(), 3);
    EXPECT_EQ(g.verivu_xnocc, 3);
    EXPECT_EQ(g.verivu_xnun, 20);
    EXPECT_EQ(g.verivu_ci_option, "CISD");
    EXPECT_TRUE(w.no_coupled_triplets().Value());
    EXPECT_EQ(w.hab_option_popup().ListIndex(), 1);
    w.cancel_button(0).Push();
  }
  EXPECT_EQ(g.verivu_xnun, 25);  // Cancel: as before

  g.Qverivu_new = g.Qnct = g.verivu_qhab = false;
  verivuwindow& w = verivuwindow::instance();
  EXPECT_FALSE(w.version47_checkbox().Value());
  EXPECT_EQ(w.version47_checkbox().Width(), 726);
  EXPECT_EQ(w.version47_checkbox().Caption(),
            "Check this box if you are using verivu47 or later to access additional options");
  const ui::Control* version_row[] = {&w.extra_text(0), &w.extra_text(1), &w.x_occ_popup(),
                                      &w.x_unoc_popup(), &w.CI_options_popup()};
  for (const ui::Control* c : version_row) EXPECT_FALSE(c->Visible()) << c->Name();
  EXPECT_EQ(g.verivu_xnocc, 3);
  EXPECT_FALSE(w.no_coupled_triplets().Value());
  EXPECT_EQ(w.hab_option_popup().ListIndex(), 0);
}

}  // namespace
}  // namespace vextal::verivu
