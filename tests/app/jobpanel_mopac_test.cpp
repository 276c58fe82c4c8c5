// MOPAC judges the keyword lines the job panel builds: it must know every keyword and finish.
// Skipped, saying why, when the mopac program is not installed.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/mopac_run.h"
#include "base/text.h"
#include "core/globals.h"
#include "mainwindow_support.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"

namespace vextal::app {
namespace {

namespace fs = std::filesystem;


constexpr const char* kWater =
    "PM7\n"
    "water\n"
    "\n"
    " O   0.000000 1   0.000000 1   0.000000 1\n"
    " H   0.958000 1   0.000000 1   0.000000 1\n"
    " H  -0.240000 1   0.927000 1   0.000000 1\n"
    "\n";

class JobPanelMopac : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!vextal::test::mopac_installed()) GTEST_SKIP() << vextal::test::kMopacMissing;
    mopac_.emplace("jobpanel_mopac");
    test::set_drawing_defaults(*w);
    globals().loadelements();
    globals().rtrn = "\n";
    w->gaussian_mode().setChecked(false);
    // The newer deck form, as "Update input for Mopac 2005" writes it: the older form's atom
    // labels (H2) read as connectivity in MOPAC 22.
    globals().Qmopac2005 = true;
  }
  void TearDown() override {
    w->state().TextHasChanged = false;
    globals().Qmopac2005 = false;
  }

  void load(const std::string& deck) {
    w->TextField().setText(deck);
    w->Cleanup_Action();  // Update & CleanUp, which ends in the keyword line builder
  }

  // MOPAC's output for the deck the text area holds.
  std::string run_text_area(const std::string& name) {
    return mopac_->run(name, w->TextField().Text());
  }

  void expect_accepted(const std::string& name, bool finished = true) {
    const std::string out = run_text_area(name);
    SCOPED_TRACE(name + ": " + globals().firstline);
    EXPECT_EQ(out.find("UNRECOGNIZED KEY-WORDS"), std::string::npos);
    if (finished) {
      EXPECT_NE(out.find("== MOPAC DONE =="), std::string::npos);
    }
  }

  test::TestWindow w;
  std::optional<vextal::test::MopacRun> mopac_;
};

// One case for each state and optimiser, so the runs spread over the cores.
class JobPanelMopacLines : public JobPanelMopac, public ::testing::WithParamInterface<int> {};

TEST_P(JobPanelMopacLines, EveryDefaultLineOfThePanelRuns) {
  const int64_t state = GetParam() / 3, optimizer = GetParam() % 3;
  load(kWater);
  w->MethodMenu().setListIndex(1);
  w->MethodMenu().setListIndex(0);  // the MOPAC panel on AM1
  w->SystemMenu().setListIndex(state);
  w->OptionMenu1().setListIndex(optimizer);
  const int64_t lines = w->OptionMenu2().RowCount();
  ASSERT_GT(lines, 0);
  for (int64_t keywords = 0; keywords < lines; ++keywords) {
    w->OptionMenu1().setListIndex(optimizer);
    w->OptionMenu2().setListIndex(keywords);
    w->update_command_line();
    expect_accepted("am1_" + std::to_string(GetParam()) + "_" + std::to_string(keywords));
  }
}

INSTANTIATE_TEST_SUITE_P(StatesAndOptimizers, JobPanelMopacLines, ::testing::Range(0, 9));

TEST_F(JobPanelMopac, EveryHamiltonianRuns) {
  load(kWater);
  w->MethodMenu().setListIndex(1);
  w->MethodMenu().setListIndex(0);
  w->SystemMenu().setListIndex(0);
  for (int64_t hamiltonian : {0, 2, 3}) {  // PM3, MNDO, MNDO-d
    w->HamiltonianMenu().setListIndex(hamiltonian);
    w->update_command_line();
    expect_accepted("hamiltonian_" + std::to_string(hamiltonian));
  }
}

// Each real deck keeps its keywords through Update & CleanUp and still runs.
TEST_F(JobPanelMopac, RealDecksKeepTheirKeywords) {
  const char* decks[] = {"acetate_charge.mop",
                         "ammonium_charge_zmat.mop",
                         "benzene_cart.mop",
                         "benzene_mndo_ci.mop",
                         "benzene_zmat.mop",
                         "dvb_cart.mop",
                         "formaldehyde_force.mop",
                         "formaldehyde_zmat.mop",
                         "hcn_dummy_zmat.mop",
                         "o2_triplet_uhf.mop",
                         "water_force.mop",
                         "water_zmat.mop",
                         "mopac2012_co-.mop",
                         "mopac2012_formaldehyde-sym.mop",
                         "mopac2016_benzene-stop.mop",
                         "mopac2016_dvb_gopt.mop",
                         "mopac2016_h2o-force.mop"};
  for (const char* file : decks) {
    SCOPED_TRACE(file);
    const std::string deck = vextal::test::read_data(std::string("mopac/") + file);
    load(deck);
    ASSERT_TRUE(vextal::test::messages().empty()) << vextal::test::messages().front();
    const std::string line = base::NthField(deck, "\n", 1);
    for (int64_t k = 1; k <= base::CountFields(line, " "); ++k) {
      const std::string word = base::Trim(base::NthField(line, " ", k));
      if (word.empty() || base::equals_nocase(word, "CHARGE=0") ||
          base::equals_nocase(word, "BFGS"))
        continue;
      EXPECT_NE(base::find_nocase(globals().firstline, word), std::string::npos)
          << word << " missing from " << globals().firstline;
    }
    // Some of these jobs stop on purpose (CYCLES=2) or on their chemistry; what matters here
    // is that MOPAC knows every keyword.
    expect_accepted(fs::path(file).stem().string(), false);
  }
}

}  // namespace
}  // namespace vextal::app
