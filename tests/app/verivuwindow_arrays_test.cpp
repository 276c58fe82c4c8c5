// The MNDO-CI set-up window's control arrays and its one instance: members found by index and
// no others, the two cancel buttons alike, the arrows telling their members apart by index and
// holding their limits, and the instance gone once the window closes.

#include <gtest/gtest.h>

#include "app/globals_access.h"
#include "base/exceptions.h"
#include "core/globals.h"
#include "support/ui_scripts.h"
#include "ui/controls.h"
#include "verivu/verivuwindow.h"
#include "verivu_support.h"

namespace vextal::verivu {
namespace {

// All tests share the one globals object, so the fixture resets the flags and loads a known
// molecule before each test, and afterwards closes a window that the test left open.
class VerivuArrays : public ::testing::Test {
 protected:
  core::Globals& g = app::globals();
  void SetUp() override {
    g.Qbelay_ci = false;
    g.Q_in_verivu_window = false;
    verivu_test::carbon_chain(g, 6, 6);
    test::clear_messages();
  }
  void TearDown() override {
    // find_implicit only looks for an open window, whereas instance() alone would open a new one
    // just to close it.
    if (ui::detail::find_implicit(typeid(verivuwindow))) verivuwindow::instance().Close();
    g.Q_in_verivu_window = false;
  }
};

TEST_F(VerivuArrays, MembersByIndexOnly) {
  verivuwindow& w = verivuwindow::instance();
  for (int64_t i = 1; i <= 4; ++i) EXPECT_NO_THROW(w.n_orbital_atom(i)) << i;
  EXPECT_THROW(w.n_orbital_atom(0), base::NilObjectException);
  EXPECT_THROW(w.n_orbital_atom(5), base::NilObjectException);
  EXPECT_THROW(w.cancel_button(2), base::NilObjectException);
  EXPECT_THROW(w.extra_text(2), base::NilObjectException);
  EXPECT_THROW(w.mobility_arrows(0), base::NilObjectException);
  EXPECT_THROW(w.nci_arrows(3), base::NilObjectException);
  for (int64_t i : {1, 2}) {
    EXPECT_EQ(w.mobility_arrows(i).Index(), i);
    EXPECT_EQ(w.nci_arrows(i).Index(), i);
  }
}

TEST_F(VerivuArrays, EitherCancelButtonClosesAndANewInstanceFollows) {
  for (int64_t index : {0, 1}) {
    // The second pass depends on the first: that window has closed, so instance() opens a fresh
    // one and Q_in_verivu_window is set again.
    verivuwindow& w = verivuwindow::instance();
    EXPECT_EQ(&verivuwindow::instance(), &w);  // while open, the same window
    EXPECT_TRUE(g.Q_in_verivu_window);
    w.cancel_button(index).Push();
    // closed() is read through the old reference after the push, so the window object has to
    // outlast its own closing.
    EXPECT_TRUE(w.closed()) << index;
    EXPECT_FALSE(g.Q_in_verivu_window) << index;
    EXPECT_EQ(ui::detail::find_implicit(typeid(verivuwindow)), nullptr) << index;
  }
}

TEST_F(VerivuArrays, ArrowsStepTheirOwnSettingWithinItsLimits) {
  verivuwindow& w = verivuwindow::instance();
  // While coupled, a step of one mobility moves the other too, so the box goes off before the two
  // members can be told apart.
  w.pi_sigma_coupled().setValue(false);
  const double pi = g.verivu_pi_mobility, sigma = g.verivu_sigma_mobility;
  w.mobility_arrows(2).PressUp();
  EXPECT_DOUBLE_EQ(g.verivu_pi_mobility, pi);
  EXPECT_NEAR(g.verivu_sigma_mobility, sigma + 0.01, 1e-9);
  w.mobility_arrows(1).PressDown();
  EXPECT_NEAR(g.verivu_pi_mobility, pi - 0.01, 1e-9);

  // The counts are written straight into the globals because the arrows step from the stored
  // count, so each limit is reached without moving a slider.
  g.verivu_numdoubles = 0;
  w.nci_arrows(2).PressDown();
  EXPECT_EQ(g.verivu_numdoubles, 0);
  g.verivu_numsingles = w.singles_slider().Maximum();
  w.nci_arrows(1).PressUp();
  EXPECT_EQ(g.verivu_numsingles, w.singles_slider().Maximum());
  w.nci_arrows(1).PressDown();
  EXPECT_EQ(g.verivu_numsingles, w.singles_slider().Maximum() - 1);
}

}  // namespace
}  // namespace vextal::verivu
