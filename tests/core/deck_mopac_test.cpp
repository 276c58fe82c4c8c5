// Decks written by Vextal run in MOPAC, and the final geometry of MOPAC's archive reads back.
// Skipped, saying why, when the mopac program is not installed.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "core/deck_cartesian_read.h"
#include "core/deck_cartesian_write.h"
#include "core/deck_zmatrix_read.h"
#include "core/deck_zmatrix_write.h"
#include "deck_support.h"
#include "support/mopac_run.h"
#include "support/test_data.h"

namespace vextal::core {
namespace {

using test::Deck;

class DeckMopac : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test::mopac_installed()) GTEST_SKIP() << test::kMopacMissing;
    mopac_.emplace("deck_mopac");
  }

  // Runs MOPAC on the deck; returns its output. The archive, when MOPAC wrote one, is left in
  // archive_.
  std::string run(const std::string& name, const std::string& deck) {
    const std::string out = mopac_->run(name, deck);
    EXPECT_TRUE(mopac_->exited_cleanly()) << name;
    archive_ = mopac_->file(name + ".arc");
    return out;
  }

  // The deck MOPAC put after "FINAL GEOMETRY OBTAINED" in its archive.
  std::string final_geometry() const {
    const size_t at = archive_.find("FINAL GEOMETRY OBTAINED");
    if (at == std::string::npos) return {};
    return archive_.substr(archive_.find('\n', at) + 1);
  }

  std::optional<test::MopacRun> mopac_;
  std::string archive_;
};

// The newer MOPAC form, as "Update input for Mopac 2005" writes it: older decks end their atom
// lines with labels such as H2, whose digits MOPAC 22 takes for connectivity.
std::string newer_form(Globals& g, const std::function<std::string(Globals&)>& writer) {
  g.Qmopac2005 = true;
  std::string text = writer(g);
  g.Qmopac2005 = false;
  return text;
}

TEST_F(DeckMopac, CartesianDeckOfARealMoleculeRuns) {
  Deck d;
  ASSERT_TRUE(Collect_Cartesian(d.g, test::read_data("mopac/benzene_cart.mop")).ok);
  const std::string out =
      run("benzene", newer_form(d.g, [](Globals& g) { return XYZ_To_Text(g).text; }));
  EXPECT_NE(out.find("JOB ENDED NORMALLY"), std::string::npos) << out;
  EXPECT_EQ(out.find("ILL-DEFINED"), std::string::npos);

  Deck back;
  const DeckReadResult r = Collect_Cartesian(back.g, final_geometry());
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(back.g.natoms, 12);
  EXPECT_EQ(back.g.atom[7], "H");
  EXPECT_NEAR(back.g.x[1], 1.397, 0.05);
}

TEST_F(DeckMopac, CationFromPartialChargesRunsCharged) {
  // Partial charges summing to 0.9996 make a cation: the keyword line says CHARGE=1.
  Deck d{{"N", 0, 0, 0},
         {"H", 1.03, 0, 0},
         {"H", -0.343, 0.971, 0},
         {"H", -0.343, -0.486, 0.841},
         {"H", -0.343, -0.486, -0.841}};
  d.g.Qcharges = true;
  const double q[] = {-0.2, 0.2999, 0.2999, 0.2999, 0.2999};
  for (int64_t i = 1; i <= 5; ++i) d.g.atomcharge[i] = q[i - 1];
  const CartesianDeck first = XYZ_To_Text(d.g);
  EXPECT_EQ(first.net_charge, 1);
  const std::string deck = newer_form(d.g, [](Globals& g) { return XYZ_To_Text(g).text; });
  EXPECT_TRUE(deck.starts_with("PM7 XYZ CHARGE=1\n")) << deck;
  const std::string out = run("ammonium", deck);
  EXPECT_NE(out.find("JOB ENDED NORMALLY"), std::string::npos) << out;
  EXPECT_NE(out.find("CHARGE ON SYSTEM = +1"), std::string::npos);
}

TEST_F(DeckMopac, ZmatrixDeckRuns) {
  Deck d;
  ASSERT_TRUE(Collect_Internals(d.g, test::read_data("mopac/water_zmat.mop")).ok);
  const std::string out = run("water", newer_form(d.g, Internal_To_Text));
  EXPECT_NE(out.find("JOB ENDED NORMALLY"), std::string::npos) << out;

  Deck back;
  const DeckReadResult r = Collect_Internals(back.g, final_geometry());
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(back.g.natoms, 3);
  EXPECT_NEAR(back.g.r43[2], 0.96, 0.05);
  EXPECT_NEAR(back.g.a432[3], 105, 5);
}

}  // namespace
}  // namespace vextal::core
