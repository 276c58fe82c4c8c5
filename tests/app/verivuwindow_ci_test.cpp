// The MNDO-CI set-up window's second and third groups: the controls as built, the CI size
// controls and their limits, the multipliers, charge, Hamiltonian and sigma options, the
// update tick with its help-text fade, and the ways out with the deck and the job panel.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/globals_access.h"
#include "base/text.h"
#include "core/globals.h"
#include "mainwindow_support.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/controls.h"
#include "ui/services.h"
#include "verivu/verivuwindow.h"
#include "verivu_support.h"

namespace vextal::verivu {
namespace {

// The window keeps its settings in the shared globals, so each test starts from fixed values
// there. Most tests then go through opened(), change a control, and read the result from the
// globals, the deck lines or the neighbouring controls.
class VerivuCi : public ::testing::Test {
 protected:
  core::Globals& g = app::globals();
  void SetUp() override {
    g.Qbelay_ci = false;
    g.Q_in_verivu_window = false;
    g.Qverivu_new = g.Qnct = g.verivu_qhab = g.Qxyz = false;
    g.verivu_npi = 0;
    g.verivu_xnocc = g.verivu_xnun = 0;
    g.verivu_ci_option.clear();
    g.verivu_norb_atoms.redim(2);
    g.verivu_norb_atoms[1] = g.verivu_norb_atoms[2] = 0;
    g.verivu_hamiltonian = "PM3";
    g.verivu_pilist = "pi={1,2,3,4,5,6}";
    g.verivu_ddmult = 1;
    g.verivu_eci = 0;
    g.verivu_charge = 0;
    g.charge = 0;
    // This molecule serves the tests that open the window without opened(); opened() normally
    // replaces it with a chain of its own length.
    verivu_test::carbon_chain(g, 12, 12);
    test::clear_messages();
  }
  void TearDown() override {
    // The lookup comes first because instance() would otherwise open a window merely to close it.
    if (ui::detail::find_implicit(typeid(verivuwindow))) verivuwindow::instance().Close();
    g.Qbelay_ci = false;
    g.Q_in_verivu_window = false;
  }
  // The window as its opening leaves it for these controls: open, with npi pi atoms.
  // The window opened on a carbon chain with npi pi atoms, its pi window then widened to
  // all of them (the opening's recommendation stops it at 8).
  // With on_chain false it opens on the molecule loaded already.
  verivuwindow& opened(int64_t npi, bool on_chain = true) {
    // The chain must be loaded before the window opens on it. If a test has opened the window
    // already, the molecule stays and only the pi count is forced below.
    if (on_chain && !ui::detail::find_implicit(typeid(verivuwindow)))
      verivu_test::carbon_chain(g, npi, npi);
    verivuwindow& w = verivuwindow::instance();
    // The tick has to come before the assignments below, since its recommendation would overwrite
    // the pi window they set.
    w.update_timer_Action();  // the first tick, with its recommendation, has passed
    g.verivu_npi = npi;
    // Integer halving drops an odd atom: 13 pi atoms give 6 filled and 6 open orbitals.
    g.verivu_numfilled = g.verivu_numopen = npi / 2;
    // The counts above are bare globals; this call carries them into the slider ranges, the fields
    // and the singles and doubles counts.
    w.update_ci_options(0);
    return w;
  }
  std::string ci_group() const {
    const std::string& l = g.verivu_firstline;
    const size_t at = l.find("CI={");
    return at == std::string::npos ? "" : l.substr(at, l.find('}', at) - at + 1);
  }
};

TEST_F(VerivuCi, SecondAndThirdGroupsInCreationAndTabOrder) {
  // These values differ from what the layout puts in the controls, so a handler running during
  // construction would overwrite them and be noticed.
  g.verivu_numsingles = 77;
  g.verivu_numdoubles = 88;
  g.verivu_charge = 2;
  verivuwindow& w = ui::make_window<verivu_test::LayoutOnly>();
  // No handler ran while the controls were made.
  EXPECT_EQ(g.verivu_numsingles, 77);
  EXPECT_EQ(g.verivu_numdoubles, 88);
  EXPECT_EQ(g.verivu_charge, 2);
  EXPECT_EQ(w.helpfield().Text(), "");

  // One row for each control after the first group, in creation order, which is also the order of
  // the window's control list. Controls outside an array carry kNoIndex. The two exit buttons
  // restart at tab 0 and 1 because they are numbered within helpfield, and the main sequence goes
  // on from 47 to 48 after them.
  const struct {
    const char* name;
    int64_t index;
    ui::ControlKind kind;
    int64_t left, top, width, height, tab;
  } controls[] = {
      {"ddod_editfield", ui::kNoIndex, ui::ControlKind::TextField, 591, 358, 142, 22, 30},
      {"StaticText13", ui::kNoIndex, ui::ControlKind::Label, 400, 386, 162, 20, 31},
      {"eci_editfield", ui::kNoIndex, ui::ControlKind::TextField, 591, 384, 142, 22, 32},
      {"singles_slider", ui::kNoIndex, ui::ControlKind::Slider, 129, 283, 100, 16, 33},
      {"StaticText14", ui::kNoIndex, ui::ControlKind::Label, 4, 280, 120, 20, 34},
      {"singles_field", ui::kNoIndex, ui::ControlKind::TextField, 255, 279, 57, 22, 35},
      {"doubles_slider", ui::kNoIndex, ui::ControlKind::Slider, 461, 283, 100, 16, 36},
      {"StaticText15", ui::kNoIndex, ui::ControlKind::Label, 317, 280, 120, 20, 37},
      {"doubles_field", ui::kNoIndex, ui::ControlKind::TextField, 591, 279, 57, 22, 38},
      {"fullcisd_checkbox", ui::kNoIndex, ui::ControlKind::CheckBox, 660, 279, 83, 20, 39},
      {"n_occupied_slider", ui::kNoIndex, ui::ControlKind::Slider, 183, 233, 92, 16, 40},
      {"StaticText16", ui::kNoIndex, ui::ControlKind::Label, 3, 230, 176, 20, 41},
      {"n_occupied_editfield", ui::kNoIndex, ui::ControlKind::TextField, 279, 229, 33, 22, 42},
      {"n_unoccupied_slider", ui::kNoIndex, ui::ControlKind::Slider, 519, 232, 91, 16, 43},
      {"StaticText17", ui::kNoIndex, ui::ControlKind::Label, 321, 229, 186, 20, 44},
      {"n_unoccupied_editfield", ui::kNoIndex, ui::ControlKind::TextField, 614, 228, 33, 22, 45},
      {"orbitals_coupled", ui::kNoIndex, ui::ControlKind::CheckBox, 660, 228, 83, 20, 46},
      {"helpfield", ui::kNoIndex, ui::ControlKind::TextArea, 5, 411, 728, 142, 47},
      {"cancel_button", 1, ui::ControlKind::PushButton, 470, 530, 118, 20, 0},
      {"accept_and_exit", ui::kNoIndex, ui::ControlKind::PushButton, 591, 529, 118, 20, 1},
      {"n_orbital_atom", 1, ui::ControlKind::CheckBox, 488, 177, 53, 20, 48},
      {"n_orbital_atom", 4, ui::ControlKind::CheckBox, 674, 177, 65, 20, 49},
      {"charge_popup", ui::kNoIndex, ui::ControlKind::PopupMenu, 6, 201, 117, 20, 50},
      {"update_timer", ui::kNoIndex, ui::ControlKind::Timer, 0, 0, 0, 0, -1},
      {"recommend_button", ui::kNoIndex, ui::ControlKind::PushButton, 511, 200, 224, 20, 51},
      {"hamiltonian_popup", ui::kNoIndex, ui::ControlKind::PopupMenu, 91, 385, 65, 20, 52},
      {"StaticText18", ui::kNoIndex, ui::ControlKind::Label, 10, 386, 100, 20, 53},
      {"hab_option_popup", ui::kNoIndex, ui::ControlKind::PopupMenu, 5, 155, 282, 20, 54},
      {"extra_text", 1, ui::ControlKind::Label, 296, 254, 118, 20, 55},
      {"x_unoc_popup", ui::kNoIndex, ui::ControlKind::PopupMenu, 423, 254, 70, 20, 56},
      {"CI_options_popup", ui::kNoIndex, ui::ControlKind::PopupMenu, 504, 254, 228, 20, 57},
      {"no_coupled_triplets", ui::kNoIndex, ui::ControlKind::CheckBox, 168, 385, 225, 20, 58},
      {"mobility_arrows", 1, ui::ControlKind::UpDownArrows, 238, 304, 13, 23, 59},
      {"mobility_arrows", 2, ui::ControlKind::UpDownArrows, 572, 305, 13, 23, 60},
      {"nci_arrows", 1, ui::ControlKind::UpDownArrows, 238, 279, 13, 23, 61},
      {"nci_arrows", 2, ui::ControlKind::UpDownArrows, 572, 278, 13, 23, 62},
      {"rijm_arrows", ui::kNoIndex, ui::ControlKind::UpDownArrows, 572, 332, 13, 23, 63},
      {"ddod_arrows", ui::kNoIndex, ui::ControlKind::UpDownArrows, 572, 358, 13, 23, 64},
      {"eci_mult_arrows", ui::kNoIndex, ui::ControlKind::UpDownArrows, 572, 384, 13, 23, 65},
      {"n_orbital_atom", 2, ui::ControlKind::CheckBox, 550, 177, 53, 20, 66},
      {"n_orbital_atom", 3, ui::ControlKind::CheckBox, 612, 177, 53, 20, 67},
      {"extra_text", 0, ui::ControlKind::Label, 81, 255, 116, 20, 68},
      {"x_occ_popup", ui::kNoIndex, ui::ControlKind::PopupMenu, 210, 255, 73, 20, 69},
      {"version47_checkbox", ui::kNoIndex, ui::ControlKind::CheckBox, 6, 255, 726, 20, 70},
  };
  // The list starts with 30 controls that this table leaves out, so row i is control 30 + i. The
  // size check must stop the test on failure, as the loop indexes the list without a bound of its
  // own.
  constexpr size_t kFirstGroup = 30;
  ASSERT_EQ(w.controls().size(), kFirstGroup + std::size(controls));
  for (size_t i = 0; i < std::size(controls); ++i) {
    const auto& c = controls[i];
    const ui::Control& made = *w.controls()[kFirstGroup + i];
    SCOPED_TRACE(c.name + std::string(" ") + std::to_string(c.index));
    EXPECT_EQ(made.Name(), c.name);
    EXPECT_EQ(made.Index(), c.index);
    EXPECT_EQ(made.kind(), c.kind);
    // Comparing addresses shows that the lookup by name and index gives this very control, not
    // another member of its array.
    EXPECT_EQ(w.findControl(c.name, c.index), &made);
    // A timer has no place in the layout or the tab order; its row holds fillers, so only name,
    // index, kind and lookup are compared.
    if (c.kind == ui::ControlKind::Timer) continue;
    EXPECT_EQ(made.TabIndex(), c.tab);
    EXPECT_EQ(made.Left(), c.left);
    EXPECT_EQ(made.Top(), c.top);
    EXPECT_EQ(made.Width(), c.width);
    EXPECT_EQ(made.Height(), c.height);
    EXPECT_TRUE(made.Visible());
  }
  // The arrays have no member 0 but the sigma captions; the exit buttons follow the help area.
  for (const char* array : {"mobility_arrows", "nci_arrows", "n_orbital_atom"})
    EXPECT_EQ(w.findControl(array, 0), nullptr) << array;
  EXPECT_EQ(w.extra_text(0).Text(), "extra occupied:");
  EXPECT_EQ(w.cancel_button(1).tabParent(), "helpfield");
  EXPECT_EQ(w.cancel_button(1).Caption(), "Cancel and Exit");
  for (int64_t i : {1, 2}) {
    EXPECT_FALSE(w.mobility_arrows(i).AcceptFocus());
    EXPECT_FALSE(w.nci_arrows(i).AcceptFocus());
  }

  // Layout values.
  EXPECT_EQ(w.singles_slider().Minimum(), 50);
  EXPECT_EQ(w.singles_slider().Maximum(), 200);
  EXPECT_EQ(w.singles_slider().Value(), 140);
  EXPECT_EQ(w.doubles_slider().Maximum(), 2080);
  EXPECT_EQ(w.doubles_slider().Value(), 2080);
  EXPECT_EQ(w.n_occupied_slider().Minimum(), 2);
  EXPECT_EQ(w.n_occupied_slider().Maximum(), 10);
  EXPECT_EQ(w.n_unoccupied_slider().Value(), 6);
  EXPECT_TRUE(w.fullcisd_checkbox().Value());
  EXPECT_TRUE(w.orbitals_coupled().Value());
  // Row 4 is the middle of the rows for -4 to +4, so the charge is the row less 4.
  EXPECT_EQ(w.charge_popup().ListIndex(), 4);
  EXPECT_EQ(w.charge_popup().Text(), "Charge =0 ");
  EXPECT_EQ(w.hamiltonian_popup().ListIndex(), 2);
  EXPECT_EQ(w.x_occ_popup().RowCount(), 21);
  EXPECT_EQ(w.x_unoc_popup().RowText(20), "20");
  EXPECT_EQ(w.CI_options_popup().RowText(2), "SCI  (pi and sigma)");
  EXPECT_EQ(w.version47_checkbox().Caption(), " >v46");
  EXPECT_EQ(w.eci_editfield().Text(), "0.0");
  EXPECT_EQ(w.n_orbital_atom(3).Caption(), "----");
  EXPECT_EQ(w.n_orbital_atom(3).TextSize(), 10.0);
  EXPECT_TRUE(w.recommend_button().Bold());
  EXPECT_EQ(w.update_timer().Mode(), 2);
  EXPECT_EQ(w.update_timer().Period(), 100);
  w.Close();
}

TEST_F(VerivuCi, OpeningSizesTheCiFromThePiAtoms) {
  // With n orbitals on each side there are n*n singles, and s singles give s*(s+1)/2 doubles. For
  // 12 pi atoms n is 6, so 36 singles and 36*37/2 = 666 doubles. The singles maximum never drops
  // below 10, so 6 atoms have 9 singles under a maximum of 10, and Auto goes off although it was
  // checked. For 30 atoms the full 25425 doubles are taken only with Auto on; otherwise they stay
  // at 2080.
  const struct {
    int64_t npi;
    bool auto_checked;
    int64_t singles, singles_max, doubles, doubles_max;
    bool auto_after;
    const char* group;
  } cases[] = {
      {6, true, 9, 10, 45, 45, false, "CI={03,03,0009,00045}"},  // 9 is below the minimum 10
      {12, true, 36, 36, 666, 666, true, "CI={06,06,0036,00666}"},
      {4, false, 4, 10, 10, 10, false, "CI={02,02,0004,00010}"},
      {30, false, 225, 225, 2080, 25425, false, "CI={15,15,0225,02080}"},
      {30, true, 225, 225, 25425, 25425, true, "CI={15,15,0225,25425}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.npi);
    // The window is opened here, ahead of opened(), because Auto has to be set before the CI is
    // sized. opened() then finds it open and leaves the molecule alone.
    verivuwindow& w = verivuwindow::instance();
    w.fullcisd_checkbox().setValue(c.auto_checked);
    opened(c.npi);
    EXPECT_EQ(w.singles_slider().Minimum(), 0);
    EXPECT_EQ(w.singles_slider().Maximum(), c.singles_max);
    EXPECT_EQ(w.singles_slider().Value(), c.singles);
    EXPECT_EQ(w.doubles_slider().Maximum(), c.doubles_max);
    EXPECT_EQ(w.doubles_slider().Value(), c.doubles);
    EXPECT_EQ(w.singles_field().Text(), std::to_string(c.singles));
    EXPECT_EQ(w.doubles_field().Text(), std::to_string(c.doubles));
    EXPECT_EQ(g.verivu_numsingles, c.singles);
    EXPECT_EQ(g.verivu_numdoubles, c.doubles);
    EXPECT_EQ(w.fullcisd_checkbox().Value(), c.auto_after);
    w.update_timer_Action();
    EXPECT_EQ(ci_group(), c.group);
    // Closing gives the next case a new window with the layout's values instead of the ranges left
    // by this one.
    w.Close();
  }
}

TEST_F(VerivuCi, PiWindowRangesAndCoupling) {
  // The maximum is half the pi atoms, rounded down: 17 gives 8. The minimum is 1, except that with
  // no pi atoms both ends are 0, so the range never turns upside down.
  const struct {
    int64_t npi, minimum, maximum;
  } cases[] = {{13, 1, 6}, {17, 1, 8}, {3, 1, 1}, {0, 0, 0}};
  for (const auto& c : cases) {
    verivuwindow& w = opened(c.npi);
    for (ui::Slider* s : {&w.n_occupied_slider(), &w.n_unoccupied_slider()}) {
      EXPECT_EQ(s->Minimum(), c.minimum) << c.npi;
      EXPECT_EQ(s->Maximum(), c.maximum) << c.npi;
      EXPECT_EQ(s->Value(), c.maximum) << c.npi;
    }
    EXPECT_EQ(w.n_occupied_editfield().Text(), std::to_string(c.maximum));
    w.Close();
  }

  verivuwindow& w = opened(16);
  // Moving the occupied slider takes the unoccupied one along, so both global counts stay equal.
  w.n_occupied_slider().setValue(4);
  EXPECT_EQ(w.n_unoccupied_slider().Value(), 4);
  EXPECT_EQ(g.verivu_numfilled, 4);
  EXPECT_EQ(g.verivu_numopen, 4);
  EXPECT_EQ(w.n_unoccupied_editfield().Text(), "4");

  // The box refuses to be cleared: it gives one message and checks itself again. The count of 1
  // also shows that checking itself again brings no second message.
  w.orbitals_coupled().setValue(false);
  ASSERT_EQ(test::messages().size(), 1u);
  EXPECT_EQ(test::messages()[0],
            "The current version of verivu requires that the number of closed and open shell "
            "pi orbitals be the same.  This requirement is due to symmetrical optimizations "
            "that make the program much faster.  You can add arbitrary number of closed and "
            "open shell sigma orbitals.");
  EXPECT_TRUE(w.orbitals_coupled().Value());
}

TEST_F(VerivuCi, CiLimitsFollowThePiWindowAndTheCiOptions) {
  // 30 pi atoms open at 15 orbitals; lowering the window to 8 must shrink the counts with it.
  verivuwindow& w = opened(30);
  // The maximum falls from 15*15 = 225 singles to 8*8 = 64, and the stored count must come down
  // with it. The doubles stay at 2080, which is exactly 64*65/2, the full number for 8 orbitals.
  w.n_occupied_slider().setValue(8);
  EXPECT_EQ(w.singles_slider().Maximum(), 64);
  EXPECT_EQ(g.verivu_numsingles, 64);
  EXPECT_EQ(g.verivu_numdoubles, 2080);
  w.update_timer_Action();
  EXPECT_EQ(ci_group(), "CI={08,08,0064,02080}");

  // Coupled triplets out: 441 where the full CI of 6 orbitals is 666.
  w.n_occupied_slider().setValue(6);
  w.no_coupled_triplets().setValue(true);
  EXPECT_TRUE(g.Qnct);
  // 441 is 21*21, with 21 = 6*7/2 for each side of 6 orbitals.
  EXPECT_EQ(w.doubles_slider().Maximum(), 441);

  // SCI over pi and sigma has no doubles; the option counts only in the newer format.
  w.version47_checkbox().setValue(true);
  // One extra occupied sigma orbital makes the singles (6+1)*6 = 42. Turning the newer format off
  // drops both the extra orbital and the SCI choice, so the counts return to 6*6 = 36 and 441.
  w.x_occ_popup().setListIndex(1);
  w.CI_options_popup().setListIndex(2);
  EXPECT_EQ(g.verivu_ci_option, "SCI");
  EXPECT_EQ(g.verivu_numdoubles, 0);
  EXPECT_EQ(g.verivu_numsingles, 42);
  w.version47_checkbox().setValue(false);
  EXPECT_EQ(g.verivu_numsingles, 36);
  EXPECT_EQ(g.verivu_numdoubles, 441);
}

TEST_F(VerivuCi, CheckedOrbitalAtomsReachLineTwoAndTheSingles) {
  verivuwindow& w = opened(2);
  // The atom number is read from the caption, so the captions must be set before the boxes are
  // checked.
  w.n_orbital_atom(1).setCaption(" O002");
  w.n_orbital_atom(2).setCaption(" N1234");
  w.n_orbital_atom(3).setCaption(" O007");
  w.n_orbital_atom(1).setValue(true);
  EXPECT_EQ(g.verivu_norb_atoms[1], 2);
  // One checked atom adds one occupied orbital: (1+1)*1 = 2 singles. The doubles in the group
  // below stay at 1, the number for the pi orbitals alone.
  EXPECT_EQ(w.singles_slider().Value(), 2);
  w.update_timer_Action();
  EXPECT_EQ(ci_group(), "CI={01,01,0002,00001}");
  EXPECT_EQ(g.verivu_secondline.rfind("n={002,000},", 0), 0u) << g.verivu_secondline;

  // The first two checked boxes count, the whole number after the symbol.
  w.n_orbital_atom(1).setValue(false);
  // Three boxes are checked, but there are only two slots: boxes 2 and 3 fill them with 1234 and
  // 7, and box 4 is left out. The singles count agrees, (1+2)*1 = 3.
  for (int64_t i : {2, 3, 4}) w.n_orbital_atom(i).setValue(true);
  EXPECT_EQ(g.verivu_norb_atoms[1], 1234);
  EXPECT_EQ(g.verivu_norb_atoms[2], 7);
  EXPECT_EQ(w.singles_slider().Value(), 3);

  // "No" clears all four, "Yes (all possible)" checks hidden ones too.
  w.npistar_popup().setListIndex(0);
  w.npistar_popup().setListIndex(1);
  // The box is hidden before the "Yes" row is chosen, so the loop below proves that visibility
  // does not matter.
  w.n_orbital_atom(4).setVisible(false);
  w.npistar_popup().setListIndex(2);
  for (int64_t i = 1; i <= 4; ++i) EXPECT_TRUE(w.n_orbital_atom(i).Value()) << i;
  w.npistar_popup().setListIndex(0);
  for (int64_t i = 1; i <= 4; ++i) EXPECT_FALSE(w.n_orbital_atom(i).Value()) << i;
  EXPECT_EQ(g.verivu_norb_atoms[1], 0);
}

TEST_F(VerivuCi, SinglesAndDoublesSlidersFieldsArrowsAndAuto) {
  verivuwindow& w = opened(12);  // 36 singles, 666 doubles, Auto on
  ASSERT_TRUE(w.fullcisd_checkbox().Value());
  // Auto stands for both counts at their maxima, so lowering either one has to clear it.
  w.singles_slider().setValue(30);
  EXPECT_FALSE(w.fullcisd_checkbox().Value());
  EXPECT_EQ(g.verivu_numsingles, 30);
  EXPECT_EQ(w.singles_field().Text(), "30");
  EXPECT_NE(g.verivu_firstline.find("0030"), std::string::npos);
  w.doubles_slider().setValue(600);
  // The singles are back at 36 of 36, but 600 of 666 doubles keep Auto off until the doubles
  // slider is full as well.
  w.singles_slider().setValue(36);
  EXPECT_FALSE(w.fullcisd_checkbox().Value());  // doubles below their maximum
  w.doubles_slider().setValue(666);
  EXPECT_TRUE(w.fullcisd_checkbox().Value());

  // Auto moves both to their maxima.
  w.fullcisd_checkbox().setValue(false);
  w.singles_slider().setValue(3);
  w.doubles_slider().setValue(5);
  w.fullcisd_checkbox().setValue(true);
  EXPECT_EQ(g.verivu_numsingles, 36);
  EXPECT_EQ(g.verivu_numdoubles, 666);

  // The guard keeps the singles slider quiet.
  g.Qbelay_ci = true;
  w.singles_slider().setValue(10);
  EXPECT_EQ(g.verivu_numsingles, 36);
  g.Qbelay_ci = false;

  // Typed counts: truncated, letters and negatives 0, above the maximum kept as typed.
  const struct {
    // Each text goes through both fields. The last one, 5000, exceeds both maxima (36 and 666) and
    // is still stored, so a typed count is not bound by the slider's range.
    const char* text;
    int64_t count;
  } typed[] = {{"12.9", 12}, {"abc", 0}, {"-3", 0}, {"5000", 5000}};
  for (const auto& t : typed) {
    w.singles_field().setText(t.text);
    EXPECT_EQ(g.verivu_numsingles, t.count) << t.text;
    w.doubles_field().setText(t.text);
    EXPECT_EQ(g.verivu_numdoubles, t.count) << t.text;
  }
  // Still the 10 set under the guard: typing changes the stored count without moving the slider.
  EXPECT_EQ(w.singles_slider().Value(), 10);

  // The arrows step from the stored count and stop at 0 and the maximum.
  w.singles_field().setText("20");
  // The step starts from the typed 20 and not from the slider's 10. It also brings slider, field
  // and count together again at 21.
  w.nci_arrows(1).PressUp();
  EXPECT_EQ(g.verivu_numsingles, 21);
  EXPECT_EQ(w.singles_slider().Value(), 21);
  EXPECT_EQ(w.singles_field().Text(), "21");
  w.singles_slider().setValue(0);
  w.nci_arrows(1).PressDown();
  EXPECT_EQ(g.verivu_numsingles, 0);
  // The doubles are typed back to their maximum first, because Auto can come on again only when
  // both counts are full.
  w.doubles_field().setText("666");
  w.singles_slider().setValue(35);
  w.nci_arrows(1).PressUp();
  // The first press reaches 36 from 35; the second must leave it there.
  w.nci_arrows(1).PressUp();
  EXPECT_EQ(g.verivu_numsingles, 36);
  EXPECT_TRUE(w.fullcisd_checkbox().Value());
  w.nci_arrows(2).PressDown();
  EXPECT_EQ(g.verivu_numdoubles, 665);
  EXPECT_EQ(w.doubles_field().Text(), "665");
  EXPECT_FALSE(w.fullcisd_checkbox().Value());
}

TEST_F(VerivuCi, MultiplierFieldsSlidersArrowsAndCautions) {
  verivuwindow& w = opened(6);
  // Emptying the help text lets the next check show that 1.200, the last value without a mark,
  // brings no caution.
  w.helpfield().setText("");
  w.ddod_slider().setValue(120);
  EXPECT_EQ(w.ddod_editfield().Text(), "1.200");
  EXPECT_EQ(w.helpfield().Text(), "");
  w.ddod_slider().setValue(121);
  EXPECT_EQ(w.ddod_editfield().Text(), "1.210 (caution!)");
  EXPECT_NE(w.helpfield().Text().find("above 1.2 is not recommended"), std::string::npos);

  // The arrows go past the slider's ends; twenty clicks from 1 show no mark at 0.800.
  w.ddod_slider().setValue(100);
  // Twenty steps of 0.01 add up rounding errors in binary. A sum a hair below 0.8 must not count
  // as below the limit, so 0.800 has to appear without the mark, and the next click to 0.790 with
  // it.
  for (int i = 0; i < 20; ++i) w.ddod_arrows().PressDown();
  EXPECT_EQ(w.ddod_editfield().Text(), "0.800");
  EXPECT_DOUBLE_EQ(g.verivu_ddmult, 0.8);
  w.ddod_arrows().PressDown();
  EXPECT_EQ(w.ddod_editfield().Text(), "0.790 (caution!)");
  EXPECT_NE(w.helpfield().Text().find("below 0.8 is not recommended"), std::string::npos);
  // The slider stays where it was put while the arrows move the multiplier, so the stored value,
  // not the slider, holds the real setting.
  EXPECT_EQ(w.ddod_slider().Value(), 100);
  // update_ci_options writes the slider's value without the mark, the multiplier stays.
  w.x_unoc_popup().setListIndex(1);
  EXPECT_EQ(w.ddod_editfield().Text(), "1.000");
  EXPECT_DOUBLE_EQ(g.verivu_ddmult, 0.79);

  // Rijm arrows stop at the slider's ends and mark the bands.
  g.verivu_rijm = 1.26;
  w.rijm_arrows().PressDown();
  EXPECT_EQ(w.rijm_editfield().Text(), "1.250");
  w.rijm_arrows().PressDown();
  EXPECT_EQ(w.rijm_editfield().Text(), "1.240 (Ohno-like)");
  g.verivu_rijm = 1.0;
  w.rijm_arrows().PressDown();
  EXPECT_DOUBLE_EQ(g.verivu_rijm, 1.0);
  EXPECT_EQ(w.rijm_editfield().Text(), "1.000 (Ohno-like)");
  // The first click reaches 2.0 and the second has to stay there; the same holds for the lower end
  // at 1.0 above.
  g.verivu_rijm = 1.99;
  w.rijm_arrows().PressUp();
  w.rijm_arrows().PressUp();
  EXPECT_DOUBLE_EQ(g.verivu_rijm, 2.0);
  EXPECT_EQ(w.rijm_editfield().Text(), "2.000 (Mataga-like)");

  // Ground-state multiplier: arrows from 0, typed text on leaving (pointer or Tab).
  w.eci_mult_arrows().PressDown();
  EXPECT_EQ(w.eci_editfield().Text(), "0.000");
  w.eci_mult_arrows().PressUp();
  EXPECT_EQ(w.eci_editfield().Text(), "0.010");
  EXPECT_NE(g.verivu_firstline.find(",0.010}"), std::string::npos) << g.verivu_firstline;
  w.eci_editfield().setText("letters");
  // Setting the text alone is not enough: the field is read when the pointer leaves it. Text
  // without a number stores 0, yet remains in the field as typed.
  w.eci_editfield_MouseExit();
  EXPECT_EQ(g.verivu_eci, 0);
  EXPECT_EQ(w.eci_editfield().Text(), "letters");
  w.eci_editfield().setText("-1");
  w.eci_editfield_MouseExit();
  // After a typed negative number the down arrow still ends at 0.000, not below it.
  w.eci_mult_arrows().PressDown();
  EXPECT_EQ(w.eci_editfield().Text(), "0.000");

  // Mobility arrows: no bound, the twin follows while coupled.
  g.verivu_pi_mobility = g.verivu_sigma_mobility = 0.5;
  w.mobility_arrows(1).PressDown();
  EXPECT_DOUBLE_EQ(g.verivu_pi_mobility, 0.49);
  EXPECT_DOUBLE_EQ(g.verivu_sigma_mobility, 0.49);
  EXPECT_EQ(w.sigma_mobility_editfield().Text(), "0.490");
  // Coupling is on until here, which is why one click moved both factors to 0.49. Once it is off,
  // only sigma rises to 0.50.
  w.pi_sigma_coupled().setValue(false);
  w.mobility_arrows(2).PressUp();
  EXPECT_DOUBLE_EQ(g.verivu_sigma_mobility, 0.5);
  EXPECT_DOUBLE_EQ(g.verivu_pi_mobility, 0.49);
}

TEST_F(VerivuCi, LineOneFieldsKeepTheirWidth) {
  verivuwindow& w = opened(6);
  // Factors stay within 0.00 and 9.99, so "0.000" keeps five characters.
  g.verivu_pi_mobility = g.verivu_sigma_mobility = 0;
  w.mobility_arrows(1).PressDown();
  EXPECT_EQ(w.pi_mobility_editfield().Text(), "0.000");
  g.verivu_sigma_mobility = 9.99;
  // Coupling is still on, so pi goes to the upper limit together with sigma; the line checked
  // below shows 9.990 twice at its start for that reason.
  w.mobility_arrows(2).PressUp();
  EXPECT_EQ(w.sigma_mobility_editfield().Text(), "9.990");
  g.verivu_ddmult = 0;
  w.ddod_arrows().PressDown();
  EXPECT_EQ(w.ddod_editfield().Text(), "0.000 (caution!)");
  g.verivu_ddmult = 9.99;
  w.ddod_arrows().PressUp();
  EXPECT_DOUBLE_EQ(g.verivu_ddmult, 9.99);
  g.verivu_eci = 9.99;
  w.eci_mult_arrows().PressUp();
  EXPECT_EQ(w.eci_editfield().Text(), "9.990");
  w.eci_editfield().setText("12");
  // A typed 12 is brought down to 9.99 when the field is left, so typing keeps the same limit as
  // the arrows.
  w.eci_editfield_MouseExit();
  EXPECT_DOUBLE_EQ(g.verivu_eci, 9.99);
  w.update_timer_Action();
  EXPECT_NE(g.verivu_firstline.find("{ AM1,9.990,9.990,2,3,2.000,9.990,9.990}"), std::string::npos)
      << g.verivu_firstline;

  // Counts: typed singles at most four digits; the full doubles of a large space at most five.
  w.singles_field().setText("123456");
  // The cut goes to the largest four-digit number, not to the first four digits typed.
  EXPECT_EQ(g.verivu_numsingles, 9999);
  g.Qverivu_new = true;
  w.version47_checkbox().setValue(true);
  // A large space is needed to pass five digits. With 8 pi and 20 sigma orbitals on each side
  // there would be 28*28 = 784 singles and 784*785/2 = 307720 doubles, so the maximum stops at
  // 99999.
  g.verivu_npi = 16;
  w.update_ci_options(0);
  w.x_occ_popup().setListIndex(20);
  w.x_unoc_popup().setListIndex(20);
  w.CI_options_popup().setListIndex(3);
  EXPECT_EQ(w.doubles_slider().Maximum(), 99999);
  EXPECT_EQ(g.verivu_numdoubles, 99999);
  // Half of 400 would be 200, but the orbital counts have two digits in the CI group, so the
  // slider ends at 99.
  g.verivu_npi = 400;
  w.update_ci_options(0);
  EXPECT_EQ(w.n_occupied_slider().Maximum(), 99);
}

TEST_F(VerivuCi, EciFieldAppliedWhenLeftWithTab) {
  verivuwindow& w = opened(6);
  w.eci_editfield().setText("0.25");
  // Leaving the field by focus alone used to keep the old multiplier in the line.
  w.eci_editfield().raiseLostFocus();
  EXPECT_DOUBLE_EQ(g.verivu_eci, 0.25);
}

TEST_F(VerivuCi, HamiltonianHabChargeAndSigmaGroup) {
  verivuwindow& w = opened(6);
  g.Qxyz = false;
  w.hamiltonian_popup().setListIndex(0);
  EXPECT_EQ(g.verivu_firstline.rfind("verivu={MNDO,", 0), 0u) << g.verivu_firstline;
  // The two Hamiltonian popups are linked: choosing row 1 in this one moves the other to row 1 as
  // well. AM1 is padded with a blank, so the name fills four characters as MNDO does. Row 3 below
  // has no such effect and leaves the other popup at row 1.
  w.verivu_hamiltonian_popup().setListIndex(1);
  EXPECT_EQ(w.hamiltonian_popup().ListIndex(), 1);
  EXPECT_EQ(g.verivu_firstline.rfind("verivu={ AM1,", 0), 0u) << g.verivu_firstline;
  w.verivu_hamiltonian_popup().setListIndex(3);
  EXPECT_EQ(w.hamiltonian_popup().ListIndex(), 1);

  for (const auto& [row, text] :
       {std::pair<int64_t, const char*>{0, "CHARGE=-4"}, {4, "CHARGE=+0"}, {8, "CHARGE=+4"}}) {
    w.charge_popup().setListIndex(row);
    // The sign is part of the text even for zero, so row 4 gives "CHARGE=+0".
    w.update_timer_Action();
    EXPECT_NE(g.verivu_firstline.find(text), std::string::npos) << g.verivu_firstline;
  }
  EXPECT_NE(w.helpfield().Text().find("total system"), std::string::npos);

  w.hab_option_popup().setListIndex(1);
  EXPECT_NE(g.verivu_firstline.find(" HAB PRECISE"), std::string::npos) << g.verivu_firstline;
  // Qxyz is written straight into the globals, so it appears in the line only when the next
  // control action or tick builds the line again. HAB, NCT and XYZ have to come out in this order.
  g.Qxyz = true;
  w.no_coupled_triplets().setValue(true);
  EXPECT_NE(g.verivu_firstline.find(" HAB NCT XYZ PRECISE"), std::string::npos);
  w.hab_option_popup().setListIndex(0);
  w.no_coupled_triplets().setValue(false);
  g.Qxyz = false;
  w.update_timer_Action();
  // The charge is still row 8 from the loop above. Finding PRECISE directly after it proves that
  // all three keywords are gone.
  EXPECT_NE(g.verivu_firstline.find("+4 PRECISE"), std::string::npos) << g.verivu_firstline;

  // The version box shows the sigma row and puts the X group into the line.
  ui::Control* row[] = {&w.extra_text(0), &w.extra_text(1), &w.x_occ_popup(), &w.x_unoc_popup(),
                        &w.CI_options_popup()};
  w.version47_checkbox().setValue(true);
  // The box spans the whole row until it is checked. It has to shrink from 726 to 60 to uncover
  // the sigma controls that lie on the same row.
  EXPECT_EQ(w.version47_checkbox().Caption(), ">v46");
  EXPECT_EQ(w.version47_checkbox().Width(), 60);
  for (ui::Control* c : row) EXPECT_TRUE(c->Visible()) << c->Name();
  w.x_occ_popup().setListIndex(3);
  w.x_unoc_popup().setListIndex(5);
  EXPECT_NE(g.verivu_firstline.find("X={03,05}"), std::string::npos) << g.verivu_firstline;
  // The extra orbitals join the 3 occupied and 3 unoccupied pi orbitals before the two sides are
  // multiplied, which gives 6*8 = 48.
  EXPECT_EQ(g.verivu_numsingles, (3 + 3) * (3 + 5));
  w.x_unoc_popup().setListIndex(20);
  EXPECT_NE(g.verivu_firstline.find("X={03,20}"), std::string::npos);
  w.CI_options_popup().setListIndex(3);
  EXPECT_NE(g.verivu_firstline.find("CISD"), std::string::npos);
  // Both popups back at 0: the CI option goes too, although its popup was moved by code.
  w.x_occ_popup().setListIndex(0);
  w.x_unoc_popup().setListIndex(0);
  EXPECT_EQ(w.CI_options_popup().ListIndex(), 0);
  EXPECT_EQ(g.verivu_ci_option, "");
  EXPECT_NE(g.verivu_firstline.find("X={00,00}"), std::string::npos);
  // A deck's SCI under "Select CI options here" is cleared as well.
  g.verivu_ci_option = "SCI";
  w.update_ci_options(1);
  EXPECT_EQ(g.verivu_ci_option, "");

  w.version47_checkbox().setValue(false);
  EXPECT_EQ(w.version47_checkbox().Width(), 726);
  EXPECT_EQ(w.version47_checkbox().Caption(),
            "Check this box if you are using verivu47 or later to access additional options");
  for (ui::Control* c : row) EXPECT_FALSE(c->Visible()) << c->Name();
  EXPECT_EQ(g.verivu_firstline.find("X={"), std::string::npos);
}

TEST_F(VerivuCi, TickFadesAndRespacesNewHelpTexts) {
  verivuwindow& w = opened(6);
  // The text has a leading, a doubled and a trailing blank and a single one after the full stop.
  // The tick trims it, reduces the double blank to one and puts two after the full stop.
  w.helpfield().setText(" a  b. c ");
  EXPECT_EQ(w.helpfield().TextColor(), base::Color(0xFFFFFF));
  w.update_timer_Action();
  EXPECT_EQ(w.helpfield().Text(), "a b.  c");
  // The respaced text is what gets remembered, so the following ticks see no new text and the fade
  // can run on.
  EXPECT_EQ(w.lasthelp, "a b.  c");
  std::vector<int64_t> levels;
  for (int i = 0; i < 12; ++i) {
    w.update_timer_Action();
    levels.push_back(w.irgb);
  }
  // Each tick takes 25 off the grey level: 230 on the first, 230 - 9*25 = 5 on the tenth, and then
  // 0 instead of a negative level.
  EXPECT_EQ(levels.front(), 230);
  EXPECT_EQ(levels[9], 5);
  EXPECT_EQ(levels.back(), 0);
  EXPECT_EQ(w.helpfield().TextColor(), base::Color(0x000000));
  // A change of letter case alone restarts the fade but keeps the spacing.
  w.helpfield().setText("A B.  C");
  w.update_timer_Action();
  // The level is 230 after a single tick this time, since nothing was respaced and the text did
  // not change again during the tick.
  EXPECT_EQ(w.irgb, 230);
  EXPECT_EQ(w.helpfield().Text(), "A B.  C");
  // istart counts ticks: one in opened(), one that respaced, twelve in the loop and one after the
  // change of case make 15.
  EXPECT_EQ(w.istart, 15);  // with the first tick of the opening
}

TEST_F(VerivuCi, HelpTextsKeepTheirPhrases) {
  verivuwindow& w = opened(6);
  // References to the base control let controls of different kinds share one table, and
  // raiseMouseEnter reaches each control's own handler.
  const struct {
    ui::Control& control;
    const char* phrase;
  } cases[] = {
      {w.singles_slider(), "full single CI"},
      {w.n_unoccupied_slider(), "m=n=7 or lower"},
      {w.n_orbital_atom(3), " Use these check boxes to select those n orbitals"},
      {w.hamiltonian_popup(), "You can choose AM1, PM3 or MNDO Hamiltonians."},
      {w.hab_option_popup(), "select the Hab calculation option"},
      {w.x_unoc_popup(), "The number of unoccupied sigma orbitals included in the CI basis set"},
      {w.accept_and_exit(), "Accept and Exit returns to the main window"},
  };
  for (const auto& c : cases) {
    c.control.raiseMouseEnter();
    EXPECT_NE(w.helpfield().Text().find(c.phrase), std::string::npos) << c.control.Name();
  }
  // Trimmed where it is given trimmed.
  EXPECT_EQ(w.helpfield().Text().front(), 'A');
  // Entering this field empties the help area, while extra_text has no effect on it, so "kept"
  // survives.
  w.n_occupied_editfield().raiseMouseEnter();
  EXPECT_EQ(w.helpfield().Text(), "");
  w.helpfield().setText("kept");
  w.extra_text(0).raiseMouseEnter();
  EXPECT_EQ(w.helpfield().Text(), "kept");
}

TEST_F(VerivuCi, WithoutPiAtomsTheErrorStaysAndAcceptRefuses) {
  // opened() is avoided on purpose: it would run a tick and size the CI before the error text is
  // in place.
  verivuwindow& w = verivuwindow::instance();
  g.Q_in_verivu_window = true;
  g.verivu_npi = 1;
  const std::string error = "Error-  please see comments at the bottom of this window.";
  w.command_editfield().setText(error);
  // With a single pi atom the tick must not build a command line over the error.
  w.update_timer_Action();
  EXPECT_EQ(w.command_editfield().Text(), error);
  w.accept_and_exit().Push();
  ASSERT_EQ(test::messages().size(), 1u);
  EXPECT_NE(test::messages()[0].find("pi atoms"), std::string::npos);
  // The refusal leaves the window open, so TearDown closes it.
  EXPECT_NE(ui::detail::find_implicit(typeid(verivuwindow)), nullptr);
}

// Fewer orbital atom slots than line 2 shows once stopped every tick with a message; the
// missing counts are now 0 and the window keeps ticking without a word.
TEST_F(VerivuCi, TickWithFewerOrbitalSlotsWritesZeroCounts) {
  verivuwindow& w = opened(6);
  g.verivu_norb_atoms.redim(0);
  w.update_timer_Action();
  EXPECT_TRUE(test::messages().empty());
  EXPECT_EQ(g.verivu_secondline.rfind("n={000,000},", 0), 0u) << g.verivu_secondline;
  // The timer keeps the mode it was built with, so further ticks follow.
  EXPECT_EQ(w.update_timer().Mode(), 2);
}

// A deck with the two MNDO-CI lines read into a main window, so its job panel is in MNDO-CI
// mode and the pi atoms are marked.
TEST_F(VerivuCi, TickWritesTheDeckThatReadsBackTheSame) {
  const struct {
    const char* file;
    const char* keywords;
    const char* pi;
    int64_t npi;
    int64_t checked_atom;  // an orbital atom box checked, 0 for none
    const char* group;
    const char* line2;
  } cases[] = {
      {"mopac/benzene_cart.mop", "XYZ", "1,2,3,4,5,6", 6, 0, "CI={03,03,0009,00045}",
       "n={000,000},"},
      {"mopac/dvb_cart.mop", "XYZ", "1,2,3,4,5,9,10,14,16,19", 10, 0, "CI={05,05,0025,00325}",
       "n={000,000},"},
      {"mopac/formaldehyde_zmat.mop", "", "1,2", 2, 2, "CI={01,01,0002,00001}", "n={002,000},"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    app::test::TestWindow main;
    verivu_test::load_mndo_ci_deck(*main, c.file, c.keywords, c.pi);
    const int64_t natoms = g.natoms;
    ASSERT_GT(natoms, 0);
    const std::string before = main->TextField().Text();
    // false keeps the molecule read from the deck; a carbon chain would replace it, and the
    // written deck would no longer belong to the main window's input.
    verivuwindow& w = opened(c.npi, false);
    if (c.checked_atom) {
      // The number is padded to three digits, " O002" for atom 2. This works for atoms 1 to 99.
      w.n_orbital_atom(1).setCaption(" O" + std::string(c.checked_atom < 10 ? "00" : "0") +
                                     std::to_string(c.checked_atom));
      w.n_orbital_atom(1).setValue(true);
      // Two singles lie below the lowest possible maximum of 10, so Auto cannot stay on.
      EXPECT_FALSE(w.fullcisd_checkbox().Value());
      EXPECT_EQ(w.singles_slider().Maximum(), 10);
    }
    w.update_timer_Action();
    EXPECT_EQ(ci_group(), c.group);
    EXPECT_EQ(g.verivu_secondline.rfind(c.line2, 0), 0u) << g.verivu_secondline;
    const std::string deck = main->TextField().Text();
    // The two lines must stand at the very start of the deck, each ended by g.rtrn.
    EXPECT_EQ(deck.rfind(g.verivu_firstline + g.rtrn + g.verivu_secondline + g.rtrn, 0), 0u)
        << deck.substr(0, 200);
    EXPECT_EQ(main->EditField4().Text(), w.ddod_editfield().Text());
    w.accept_and_exit().Push();
    EXPECT_EQ(main->OptionMenu2().RowText(0), "Charge=-4");
    EXPECT_EQ(main->OptionMenu2().RowText(4), "Charge= 0");
    EXPECT_EQ(main->OptionMenu2().ListIndex(), 4);

    // The written deck reads back with the same counts and pi atoms.
    const int64_t singles = g.verivu_numsingles, doubles = g.verivu_numdoubles;
    // Zeroing the counts makes sure that the values compared below come from reading the deck and
    // are not left over from the window.
    g.verivu_numsingles = g.verivu_numdoubles = 0;
    main->cleanup_input_file(0);
    EXPECT_EQ(g.natoms, natoms);
    EXPECT_EQ(g.verivu_numsingles, singles);
    EXPECT_EQ(g.verivu_numdoubles, doubles);
    EXPECT_EQ(g.charge, 0);
    EXPECT_EQ(g.Qxyz, std::string(c.keywords) == "XYZ");
    int64_t pi_atoms = 0;
    // The marks are summed over atoms 1 to natoms, so the total is the number of pi atoms if each
    // mark is 0 or 1.
    for (int64_t i = 1; i <= g.natoms; ++i) pi_atoms += g.verivu_pi_atoms[i];
    EXPECT_EQ(pi_atoms, c.npi);
    EXPECT_NE(before, deck);
  }
}

TEST_F(VerivuCi, AcceptCarriesEveryChargeRowIntoThePanel) {
  app::test::TestWindow main;
  verivu_test::load_mndo_ci_deck(*main, "mopac/benzene_cart.mop", "XYZ", "1,2,3,4,5,6");
  // The first row, its neighbour and the last one give charges -4, -3 and +4. Accepting closes the
  // window, so each pass opens a new one on the same deck.
  for (int64_t row : {0, 1, 8}) {
    verivuwindow& w = opened(6, false);
    w.charge_popup().setListIndex(row);
    w.accept_and_exit().Push();
    // The panel's menu must still have nine rows after repeated accepts, so the rows are not added
    // again each time.
    EXPECT_EQ(main->OptionMenu2().RowCount(), 9);
    EXPECT_EQ(main->OptionMenu2().ListIndex(), row);
    EXPECT_EQ(g.verivu_charge, row - 4);
    EXPECT_FALSE(g.Q_in_verivu_window);
  }
}

TEST_F(VerivuCi, CancelLeavesTheDeckAndOptionsAsTheyWere) {
  app::test::TestWindow main;
  verivu_test::load_mndo_ci_deck(*main, "mopac/benzene_cart.mop", "XYZ", "1,2,3,4,5,6");
  const std::string deck = main->TextField().Text();
  const std::string field4 = main->EditField4().Text();
  const int64_t charge_row = main->OptionMenu2().ListIndex();
  const int64_t singles = g.verivu_numsingles;
  // Ways 0 and 1 push the cancel button with that index; way 2 closes the window directly. All
  // three must undo the same changes, and each pass starts from what the one before restored.
  for (int way = 0; way < 3; ++way) {
    SCOPED_TRACE(way);
    verivuwindow& w = opened(6, false);
    w.charge_popup().setListIndex(0);
    w.version47_checkbox().setValue(true);
    w.x_unoc_popup().setListIndex(3);
    w.ddod_slider().setValue(130);
    w.update_timer_Action();
    // The changes have to reach the deck while the window is open; without this check, the
    // comparisons below would pass even if nothing had been written or restored.
    ASSERT_NE(main->TextField().Text(), deck);
    if (way < 2)
      w.cancel_button(way).Push();
    else
      w.Close();
    EXPECT_EQ(main->TextField().Text(), deck);
    EXPECT_EQ(main->EditField4().Text(), field4);
    EXPECT_EQ(main->OptionMenu2().ListIndex(), charge_row);
    EXPECT_EQ(g.verivu_numsingles, singles);
    EXPECT_EQ(g.verivu_charge, 0);
    // The version box had turned this on and the popup had set three extra unoccupied orbitals, so
    // both return to their values from before the opening.
    EXPECT_FALSE(g.Qverivu_new);
    EXPECT_EQ(g.verivu_xnun, 0);
    EXPECT_FALSE(g.Q_in_verivu_window);
  }
}

}  // namespace
}  // namespace vextal::verivu
