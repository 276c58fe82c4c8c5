// The CI counts of the MNDO-CI set-up window, its Auto rule, the help text spacing and fade,
// the caution marks and the numbers read from typed text.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "verivu/ci_limits.h"

namespace vextal::verivu {
namespace {

TEST(VerivuCiLimits, PiWindowDoublesGrowAsPairsOfPairs) {
  const struct {
    int64_t k;
    bool nct;
    int64_t doubles;
  } cases[] = {{1, false, 1},   {2, false, 10},   {3, false, 45},     {4, false, 136},
               {6, false, 666}, {8, false, 2080}, {15, false, 25425}, {6, true, 441},
               {0, false, 1},   {3, true, 36},    {5, true, 225}};
  for (const auto& c : cases) {
    CiSpace s;
    s.k = c.k;
    s.nct = c.nct;
    const CiLimits l = ci_limits(s);
    EXPECT_EQ(l.doubles, c.doubles) << "k " << c.k << " nct " << c.nct;
    EXPECT_EQ(l.singles, c.k * c.k);
  }
}

TEST(VerivuCiLimits, OrbitalAtomsExtraOrbitalsAndCiOptions) {
  CiSpace s;
  s.k = 6;
  s.extra_unoccupied = 5;
  CiLimits l = ci_limits(s);
  EXPECT_EQ(l.occupied, 6);
  EXPECT_EQ(l.unoccupied, 11);
  EXPECT_EQ(l.singles, 66);
  EXPECT_EQ(l.doubles, 666);  // without an option the doubles stay in the pi window

  s = {};
  s.k = 5;
  s.orbital_atoms = 1;
  s.extra_occupied = 1;
  s.extra_unoccupied = 1;
  s.ci_option = "CISD";
  l = ci_limits(s);
  EXPECT_EQ(l.occupied, 7);
  EXPECT_EQ(l.unoccupied, 6);
  EXPECT_EQ(l.doubles, 28 * 21 + 21 * 15);  // 903
  s.nct = true;
  EXPECT_EQ(ci_limits(s).doubles, 588);
  s.ci_option = " sci ";
  EXPECT_EQ(ci_limits(s).doubles, 0);
  EXPECT_EQ(ci_limits(s).singles, 42);

  // Counts that leave 64 bits stop at the largest one instead of wrapping negative.
  s = {};
  s.k = int64_t{1} << 40;
  EXPECT_EQ(ci_limits(s).doubles, std::numeric_limits<int64_t>::max());
}

TEST(VerivuCiLimits, SliderValuesAndTheAutoRule) {
  EXPECT_EQ(singles_value(1200, false), 1000);
  EXPECT_EQ(singles_value(1200, true), 1200);
  EXPECT_EQ(doubles_value(25425, false), 2080);
  EXPECT_EQ(doubles_value(45, false), 45);
  EXPECT_EQ(ci_slider_maximum(4, kMaxSingles), 10);
  EXPECT_EQ(ci_slider_maximum(36, kMaxSingles), 36);
  EXPECT_EQ(ci_slider_maximum(353220, kMaxDoubles), 99999);
  // Below the maximum: off; at it with the other at its maximum: on; else unchanged.
  EXPECT_FALSE(auto_after_move(true, 35, 36, true));
  EXPECT_TRUE(auto_after_move(false, 36, 36, true));
  EXPECT_FALSE(auto_after_move(false, 36, 36, false));
  EXPECT_TRUE(auto_after_move(true, 36, 36, false));
}

TEST(VerivuCiLimits, HelpTextSpacingAndFade) {
  EXPECT_EQ(normalise_help_text(" a  b. c "), "a b.  c");
  EXPECT_EQ(normalise_help_text("a   b"), "a  b");     // three blanks become two
  EXPECT_EQ(normalise_help_text("a.   b"), "a.   b");  // after a period they stay three
  EXPECT_EQ(normalise_help_text("a.b"), "a.b");
  int64_t level = fade_step(0, true);
  EXPECT_EQ(level, 255);
  int ticks = 0;
  while (level > 0) {
    level = fade_step(level, false);
    ++ticks;
  }
  EXPECT_EQ(ticks, 11);  // 230, 205 ... 5, 0: about 1.1 s at ten ticks a second
}

TEST(VerivuCiLimits, CautionBandsCompareTheValueShown) {
  // Twenty 0.01 steps from 1 land next to 1.2 and 0.8, not on them.
  double up = 1.0, down = 1.0;
  for (int i = 0; i < 20; ++i) {
    up += 0.01;
    down -= 0.01;
  }
  EXPECT_EQ(ddmult_text(up, true), "1.200");
  EXPECT_EQ(ddmult_text(down, true), "0.800");
  EXPECT_EQ(ddmult_text(1.21, false), "1.210 (caution!)");
  EXPECT_EQ(ddmult_text(0.79, true), "0.790 (caution!)");
  EXPECT_EQ(ddmult_text(0.79, false), "0.790");  // the slider knows only the upper band
  EXPECT_NE(ddmult_caution(1.21, false).find("above 1.2 is not recommended"), std::string::npos);
  EXPECT_EQ(ddmult_caution(1.21, false).rfind(" Caution-  choosing values", 0), 0u);
  EXPECT_NE(ddmult_caution(0.79, true).find("below 0.8 is not recommended"), std::string::npos);
  EXPECT_EQ(to_hundredths(up), 1.2);

  EXPECT_EQ(rijm_text(1.24), "1.240 (Ohno-like)");
  EXPECT_EQ(rijm_text(1.25), "1.250");
  EXPECT_EQ(rijm_text(1.75), "1.750");
  EXPECT_EQ(rijm_text(1.76), "1.760 (Mataga-like)");
}

TEST(VerivuCiLimits, TypedCountsChargesAndCaptions) {
  const struct {
    const char* text;
    int64_t count;
  } counts[] = {{"12.9", 12}, {"20", 20}, {"", 0},     {"abc", 0},    {"-5", 0},
                {"1e400", 0}, {"7x", 7},  {"1e30", 0}, {"5000", 5000}};
  for (const auto& c : counts) EXPECT_EQ(typed_count(c.text), c.count) << c.text;

  EXPECT_EQ(charge_of_row(0), -4);
  EXPECT_EQ(charge_of_row(4), 0);
  EXPECT_EQ(charge_of_row(8), 4);
  EXPECT_EQ(charge_of_row(-1), 0);

  EXPECT_EQ(caption_atom_number(" O002"), 2);
  EXPECT_EQ(caption_atom_number(" N1234"), 1234);  // the whole number, not its last digits
  EXPECT_EQ(caption_atom_number("----"), 0);
  EXPECT_EQ(caption_atom_number(""), 0);
}

}  // namespace
}  // namespace vextal::verivu
