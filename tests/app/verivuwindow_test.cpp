// The MNDO-CI set-up window: its frame and first controls as built, the parameter handlers
// driven through the real sliders and popups, its ways out, and the command that shows it.

#include "verivu/verivuwindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/globals_access.h"
#include "core/globals.h"
#include "mainwindow_support.h"
#include "ui/controls.h"
#include "ui/services.h"
#include "verivu_support.h"

namespace vextal::verivu {
namespace {

class VerivuWindow : public ::testing::Test {
 protected:
  core::Globals& g = app::globals();
  void SetUp() override {
    g.Qbelay_ci = false;
    g.Q_in_verivu_window = false;
  }
  void TearDown() override {
    if (ui::detail::find_implicit(typeid(verivuwindow))) verivuwindow::instance().Close();
    g.Qbelay_ci = false;
    g.Q_in_verivu_window = false;
  }
};

std::vector<std::string> rows(const ui::PopupMenu& p) {
  std::vector<std::string> v;
  for (int64_t r = 0; r < p.RowCount(); ++r) v.push_back(p.RowText(r));
  return v;
}

TEST_F(VerivuWindow, FrameAndFirstGroupInCreationAndTabOrder) {
  verivuwindow& w = verivuwindow::instance();
  EXPECT_EQ(w.Title(), "verivu Parameterization Assignment Window");
  EXPECT_EQ(w.Width(), 743);
  EXPECT_EQ(w.Height(), 557);
  EXPECT_FALSE(w.Resizeable());

  const struct {
    const char* name;
    ui::ControlKind kind;
    int64_t left, top, width, height;
  } controls[] = {
      {"command_editfield", ui::ControlKind::TextArea, 3, 4, 736, 50},
      {"StaticText1", ui::ControlKind::Label, 4, 61, 736, 20},
      {"StaticText2", ui::ControlKind::Label, 4, 86, 614, 20},
      {"npiatoms_editfield", ui::ControlKind::TextField, 653, 84, 80, 22},
      {"StaticText3", ui::ControlKind::Label, 4, 110, 454, 20},
      {"pi_system_type_popup", ui::ControlKind::PopupMenu, 470, 110, 265, 20},
      {"StaticText4", ui::ControlKind::Label, 4, 133, 454, 20},
      {"ground_state_procedure_popup", ui::ControlKind::PopupMenu, 470, 133, 265, 20},
      {"StaticText5", ui::ControlKind::Label, 300, 155, 158, 20},
      {"verivu_hamiltonian_popup", ui::ControlKind::PopupMenu, 470, 155, 265, 20},
      {"Separator1", ui::ControlKind::Separator, 4, 224, 729, 4},
      {"StaticText6", ui::ControlKind::Label, 4, 177, 283, 20},
      {"npistar_popup", ui::ControlKind::PopupMenu, 287, 177, 189, 20},
      {"cancel_button", ui::ControlKind::PushButton, 572, 59, 161, 20},
      {"pi_mobility_slider", ui::ControlKind::Slider, 129, 309, 100, 16},
      {"StaticText7", ui::ControlKind::Label, 4, 306, 120, 20},
      {"pi_mobility_editfield", ui::ControlKind::TextField, 255, 305, 57, 22},
      {"sigma_mobility_slider", ui::ControlKind::Slider, 461, 309, 100, 16},
      {"StaticText8", ui::ControlKind::Label, 315, 306, 130, 20},
      {"sigma_mobility_editfield", ui::ControlKind::TextField, 591, 305, 57, 22},
      {"pi_sigma_coupled", ui::ControlKind::CheckBox, 660, 305, 83, 20},
      {"rijm_slider", ui::ControlKind::Slider, 461, 336, 100, 16},
      {"StaticText9", ui::ControlKind::Label, 392, 334, 50, 18},
      {"rijm_editfield", ui::ControlKind::TextField, 591, 332, 142, 22},
      {"StaticText10", ui::ControlKind::Label, 115, 202, 70, 20},
      {"solvent_popup", ui::ControlKind::PopupMenu, 190, 201, 286, 20},
      {"StaticText11", ui::ControlKind::Label, 5, 331, 109, 20},
      {"repulsion_type_popup", ui::ControlKind::PopupMenu, 112, 332, 275, 19},
      {"ddod_slider", ui::ControlKind::Slider, 461, 361, 100, 16},
      {"StaticText12", ui::ControlKind::Label, 94, 358, 347, 20},
  };
  ASSERT_GE(w.controls().size(), std::size(controls));
  for (size_t i = 0; i < std::size(controls); ++i) {
    const auto& c = controls[i];
    const ui::Control& made = *w.controls()[i];
    SCOPED_TRACE(c.name);
    EXPECT_EQ(made.Name(), c.name);
    EXPECT_EQ(made.kind(), c.kind);
    EXPECT_EQ(made.TabIndex(), static_cast<int64_t>(i));
    EXPECT_EQ(made.Left(), c.left);
    EXPECT_EQ(made.Top(), c.top);
    EXPECT_EQ(made.Width(), c.width);
    EXPECT_EQ(made.Height(), c.height);
    EXPECT_FALSE(made.LockLeft() || made.LockTop() || made.LockRight() || made.LockBottom());
  }
  EXPECT_EQ(w.cancel_button(0).Index(), 0);
  EXPECT_EQ(w.cancel_button(0).Caption(), "Cancel and Return");
  EXPECT_EQ(w.command_editfield().TextFont(), "monaco");
  EXPECT_EQ(w.StaticText10().TextAlign(), 2);
  EXPECT_EQ(w.StaticText9().TextAlign(), 2);
  EXPECT_EQ(w.StaticText12().TextAlign(), 2);
  EXPECT_EQ(w.StaticText11().TextAlign(), 0);
  EXPECT_EQ(w.StaticText2().Text(),
            "Number of atoms in the pi system (assigned automatically from the verivu pi "
            "command):");
}

TEST_F(VerivuWindow, FreshWindowShowsItsLayoutAndRunsNoHandler) {
  g.verivu_pi_mobility = g.verivu_sigma_mobility = 0.9;
  g.verivu_rijm = 1.1;
  g.verivu_repulsion_type = 1;
  verivuwindow& w = ui::make_window<verivu_test::LayoutOnly>();
  EXPECT_EQ(g.verivu_pi_mobility, 0.9);
  EXPECT_EQ(g.verivu_sigma_mobility, 0.9);
  EXPECT_EQ(g.verivu_rijm, 1.1);
  EXPECT_EQ(g.verivu_repulsion_type, 1);

  const struct {
    ui::PopupMenu& popup;
    std::vector<std::string> rows;
    int64_t selected;
  } popups[] = {
      {w.pi_system_type_popup(),
       {"polyene (any length)", "benzene or polynuclear aromatic", "porphyrin",
        "diphenyl polyenes ", "none of the above"},
       0},
      {w.ground_state_procedure_popup(),
       {"ab initio (density functional)", "ab initio (Hartree Fock with MP2)",
        "ab initio (Hartree Fock)", "AM1 ", "PM3 ", "MNDO", "Early Semiempirical (CNDO, INDO)",
        "Classical (MM2, MM3, Charmm)"},
       0},
      {w.verivu_hamiltonian_popup(), {"MNDO", "AM1 ", "PM3 ", "Please pick for me"}, 3},
      {w.npistar_popup(), {"No", "Yes (as selected)", "Yes (all possible)"}, 0},
      {w.solvent_popup(),
       {"No (solvent effect calculation)", "Yes (spherical cavity approximation)",
        "Yes (elliptical cavity approximation)", "Yes (damped elliptical cavity)"},
       3},
      {w.repulsion_type_popup(),
       {"Quadratic (adjustable correlation)", "Linear (standard mopac approach)",
        "Quadratic (adjustable correlation)"},
       0},
  };
  for (const auto& p : popups) {
    SCOPED_TRACE(p.popup.Name());
    EXPECT_EQ(rows(p.popup), p.rows);
    EXPECT_EQ(p.popup.ListIndex(), p.selected);
  }
  const struct {
    ui::Slider& slider;
    int64_t minimum, maximum, value;
  } sliders[] = {{w.pi_mobility_slider(), 50, 200, 140},
                 {w.sigma_mobility_slider(), 50, 200, 140},
                 {w.rijm_slider(), 100, 200, 200},
                 {w.ddod_slider(), 100, 150, 100}};
  for (const auto& s : sliders) {
    SCOPED_TRACE(s.slider.Name());
    EXPECT_EQ(s.slider.Minimum(), s.minimum);
    EXPECT_EQ(s.slider.Maximum(), s.maximum);
    EXPECT_EQ(s.slider.Value(), s.value);
    EXPECT_EQ(s.slider.LineStep(), 1);
    EXPECT_EQ(s.slider.PageStep(), 1);
    EXPECT_TRUE(s.slider.LiveScroll());
  }
  EXPECT_TRUE(w.pi_sigma_coupled().Value());
  for (ui::TextField* f : {&w.npiatoms_editfield(), &w.pi_mobility_editfield(),
                           &w.sigma_mobility_editfield(), &w.rijm_editfield()})
    EXPECT_EQ(f->Text(), "") << f->Name();
  EXPECT_EQ(w.command_editfield().Text(), "");
  w.Close();
}

TEST_F(VerivuWindow, MobilitySlidersCoupledAndApart) {
  verivuwindow& w = verivuwindow::instance();
  // 57 / 100 * 100 is just below 57: the twin must still land on 57, not drag both to 56.
  w.pi_mobility_slider().setValue(57);
  EXPECT_DOUBLE_EQ(g.verivu_pi_mobility, 0.57);
  EXPECT_DOUBLE_EQ(g.verivu_sigma_mobility, 0.57);
  EXPECT_EQ(w.pi_mobility_slider().Value(), 57);
  EXPECT_EQ(w.sigma_mobility_slider().Value(), 57);
  EXPECT_EQ(w.pi_mobility_editfield().Text(), "0.570");
  EXPECT_EQ(w.sigma_mobility_editfield().Text(), "0.570");

  w.sigma_mobility_slider().setValue(200);
  EXPECT_EQ(w.pi_mobility_slider().Value(), 200);
  EXPECT_EQ(w.pi_mobility_editfield().Text(), "2.000");

  w.pi_sigma_coupled().setValue(false);
  w.pi_mobility_slider().setValue(50);
  EXPECT_DOUBLE_EQ(g.verivu_pi_mobility, 0.5);
  EXPECT_EQ(w.pi_mobility_editfield().Text(), "0.500");
  EXPECT_DOUBLE_EQ(g.verivu_sigma_mobility, 2.0);
  EXPECT_EQ(w.sigma_mobility_slider().Value(), 200);

  // Checking the box again changes nothing until a slider moves.
  w.pi_sigma_coupled().setValue(true);
  EXPECT_DOUBLE_EQ(g.verivu_sigma_mobility, 2.0);
  w.sigma_mobility_slider().setValue(163);
  EXPECT_DOUBLE_EQ(g.verivu_pi_mobility, 1.63);
  EXPECT_EQ(w.pi_mobility_slider().Value(), 163);

  // While the window moves its own controls, the pi slider stores nothing; the sigma one does.
  g.Qbelay_ci = true;
  w.pi_mobility_slider().setValue(120);
  EXPECT_DOUBLE_EQ(g.verivu_pi_mobility, 1.63);
  EXPECT_EQ(w.pi_mobility_editfield().Text(), "1.630");
  w.sigma_mobility_slider().setValue(90);
  EXPECT_DOUBLE_EQ(g.verivu_sigma_mobility, 0.9);
  EXPECT_EQ(w.sigma_mobility_editfield().Text(), "0.900");
}

TEST_F(VerivuWindow, RijmAndRepulsionType) {
  verivuwindow& w = verivuwindow::instance();
  for (int64_t v : {100, 137, 200}) {
    w.rijm_slider().setValue(v);
    EXPECT_DOUBLE_EQ(g.verivu_rijm, static_cast<double>(v) / 100);
  }
  w.rijm_slider().setValue(100);
  EXPECT_EQ(w.rijm_editfield().Text(), "1.000");
  // Typing into a number field changes no option.
  w.rijm_editfield().setText("1.9");
  EXPECT_DOUBLE_EQ(g.verivu_rijm, 1.0);

  g.verivu_repulsion_type = 0;
  for (const auto& [row, type] : {std::pair<int64_t, int64_t>{1, 1}, {2, 2}, {1, 1}, {0, 2}}) {
    w.repulsion_type_popup().setListIndex(row);
    EXPECT_EQ(g.verivu_repulsion_type, type) << "row " << row;
  }
  g.Qbelay_ci = true;
  w.repulsion_type_popup().setListIndex(1);
  EXPECT_EQ(g.verivu_repulsion_type, 2);
}

TEST_F(VerivuWindow, EveryWayOutLeavesTheWindowClosedForTheLines) {
  verivu_test::carbon_chain(g, 3, 0);
  verivuwindow::instance();
  EXPECT_TRUE(g.Q_in_verivu_window);
  verivuwindow::instance().cancel_button(0).Push();
  EXPECT_EQ(ui::detail::find_implicit(typeid(verivuwindow)), nullptr);
  EXPECT_FALSE(g.Q_in_verivu_window);
  EXPECT_EQ(g.natoms, 3);

  // The close box runs no button, yet the window is no longer open.
  verivuwindow::instance();
  g.Qbelay_ci = true;
  verivuwindow::instance().Close();
  EXPECT_FALSE(g.Q_in_verivu_window);
  EXPECT_FALSE(g.Qbelay_ci);

  // The practice molecule of an empty one goes with the window, by Cancel and by Accept.
  for (int accept = 0; accept < 2; ++accept) {
    g.natoms = 0;
    g.Qxyz = g.Qint = false;
    verivuwindow& w = verivuwindow::instance();
    ASSERT_TRUE(w.Qpractice);
    EXPECT_EQ(g.natoms, 12);
    EXPECT_EQ(g.verivu_pilist, "pi={1,2,3,4,5,6,7,8,9,10,11,12}");
    EXPECT_EQ(g.verivu_npi, 12);
    if (accept) {
      w.accept_and_exit().Push();
    } else {
      w.cancel_button(1).Push();
    }
    EXPECT_EQ(g.natoms, 0) << accept;
    EXPECT_FALSE(g.Qxyz);
    EXPECT_FALSE(g.Qint);
    EXPECT_FALSE(g.Q_in_verivu_window);
  }
}

TEST_F(VerivuWindow, SetupCommandShowsTheWindowModally) {
  app::test::TestWindow main;
  bool shown = false;
  ui::script_modal([&](ui::Window& shown_window) {
    auto& w = dynamic_cast<verivuwindow&>(shown_window);
    shown = true;
    w.cancel_button(0).Push();
  });
  EXPECT_FALSE(main->update_verivu_command_lines_Action());
  EXPECT_TRUE(shown);
  EXPECT_EQ(ui::detail::find_implicit(typeid(verivuwindow)), nullptr);
}

}  // namespace
}  // namespace vextal::verivu
