// The colour chooser's models, strips and target rule, against the colours the models' own
// formulas give through base::hsv.

#include "dialogs/colour_models.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "base/color.h"
#include "core/globals.h"

namespace vextal::dialogs {
namespace {

using base::rgb;

TEST(ColourModels, SpectralColoursAcrossTheSliderAndBeyond) {
  struct Case {
    int64_t lambda;
    base::Color want;
  };
  // The wanted hue is (800 - lambda) / 600 between 400 and 800 nm, and stays blue below that range
  // and red above it. Brightness dips around 500, 600 and 700 nm, to 0.5, 0.5 and 0.75. For 475 nm
  // the hue is 325 / 600 and the value 1 - 25 / 100 = 0.75, which gives (0, 143, 191).
  const Case cases[] = {
      {300, rgb(0, 0, 128)},
      {400, rgb(0, 0, 255)},
      {450, rgb(0, 128, 255)},
      {475, rgb(0, 143, 191)},
      {500, rgb(0, 128, 128)},
      {550, rgb(0, 255, 128)},
      {600, rgb(0, 128, 0)},
      {601, rgb(1, 130, 0)},
      {650, rgb(128, 255, 0)},
      {700, rgb(191, 191, 0)},
      {750, rgb(255, 128, 0)},
      {800, rgb(255, 0, 0)},
      {850, rgb(191, 0, 0)},
      {900, rgb(128, 0, 0)},
      // The band edges: 450 lies outside the first dip, 451 inside it (value 0.99); 651 gives
      // 0.995; the ramps reach 0 at 200 and 1000 nm and stay black beyond.
      {451, base::hsv(349.0 / 600.0, 1, 0.99)},
      {651, base::hsv(149.0 / 600.0, 1, 0.995)},
      {200, rgb(0, 0, 0)},
      {1000, rgb(0, 0, 0)},
      {-5000, rgb(0, 0, 0)},
      {99999, rgb(0, 0, 0)},
  };
  for (const Case& c : cases) EXPECT_EQ(spectral_color(c.lambda), c.want) << c.lambda;
}

TEST(ColourModels, HueColoursClampThePositionAndDimWithTheBrightnessSlider) {
  struct Case {
    int64_t position, value;
    base::Color want;
  };
  // Hue is position / 1000 and brightness 1 - value / 200, so a reading of 100 only halves the
  // colour. Position 662 falls in the cyan-to-blue sixth: 0.662 x 6 = 3.972 leaves green at 0.028
  // x 255, or 7.
  const Case cases[] = {
      {0, 0, rgb(255, 0, 0)},
      {0, 50, rgb(191, 0, 0)},
      {0, 100, rgb(128, 0, 0)},
      {662, 0, rgb(0, 7, 255)},
      {662, 50, rgb(0, 5, 191)},
      {662, 100, rgb(0, 4, 128)},
      {500, 0, rgb(0, 255, 255)},
      {900, 0, rgb(255, 0, 153)},
      {997, 0, rgb(255, 0, 5)},
      // Out of range: -5 is position 0, 1500 is 1000 (red again); a reading past 200 is black.
      {-5, 0, rgb(255, 0, 0)},
      {1500, 0, rgb(255, 0, 0)},
      {0, 400, rgb(0, 0, 0)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(hue_color(c.position, c.value), c.want) << c.position << " at " << c.value;
}

TEST(ColourModels, StripColumns) {
  const auto spectral = spectral_strip();
  struct Column {
    size_t x;
    base::Color want;
  };
  // These columns fit 301 + 1.5x nm with the fraction dropped: column 399 gives 899.5, hence 899
  // nm and red 129, where 900 nm would give 128.
  for (const Column& c :
       {Column{0, rgb(0, 0, 129)}, Column{66, rgb(0, 0, 255)}, Column{133, rgb(0, 128, 128)},
        Column{200, rgb(1, 130, 0)}, Column{266, rgb(191, 191, 0)}, Column{333, rgb(255, 0, 0)},
        Column{399, rgb(129, 0, 0)}})
    EXPECT_EQ(spectral[c.x], c.want) << c.x;
  // Column 100 shows 451 nm, not 450 nm.
  EXPECT_EQ(spectral[100], spectral_color(451));
  // Guards the check above: if both wavelengths gave one colour, it could not detect a strip
  // shifted by 1 nm.
  EXPECT_NE(spectral[100], spectral_color(450));

  // Hue columns step by 2.5 positions, truncated, with no offset of one: column 1 is position 2
  // and column 399 is 997. The argument is the brightness reading, so 100 halves column 0 to red
  // 128.
  const auto bright = hue_strip(0), dim = hue_strip(100);
  EXPECT_EQ(bright[360], rgb(255, 0, 153));
  EXPECT_EQ(bright[1], hue_color(2, 0));
  EXPECT_EQ(bright[399], hue_color(997, 0));
  EXPECT_EQ(dim[0], rgb(128, 0, 0));
}

TEST(ColourModels, TargetRuleAndPrompts) {
  struct Case {
    ColourIntent intent;
    bool modes;
    ColourTarget want;
    const char* prompt;
  };
  // The modes flag matters only for the Arrows intent; Background wins either way.
  const Case cases[] = {
      {ColourIntent::Background, false, ColourTarget::Background, "Select background color"},
      {ColourIntent::Background, true, ColourTarget::Background, "Select background color"},
      {ColourIntent::Arrows, true, ColourTarget::Mode, "Select mode color"},
      {ColourIntent::Arrows, false, ColourTarget::Element, "Select Atomic Number -->"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(colour_target(c.intent, c.modes), c.want) << c.prompt;
    // Uses the wanted target, not the computed one, so a wrong rule does not also fail the prompt
    // check.
    EXPECT_EQ(target_prompt(c.want), c.prompt);
  }
}

TEST(ColourModels, ElementLabels) {
  core::Globals g;
  // Has to run before loadelements fills this same object; carbon is a valid number, so only the
  // unloaded tables can make its label empty.
  EXPECT_EQ(element_label(g, 6), "") << "tables not loaded";
  g.loadelements();
  struct Case {
    int64_t z;
    const char* want;
  };
  // Numbers on both sides of the labelled range, 0 and 103 upwards, must yield an empty label.
  for (const Case& c : {Case{0, ""}, Case{1, "H"}, Case{6, "C"}, Case{16, "S"}, Case{17, "Cl"},
                        Case{102, "Cb"}, Case{103, ""}, Case{128, ""}})
    EXPECT_EQ(element_label(g, c.z), c.want) << c.z;
}

}  // namespace
}  // namespace vextal::dialogs
