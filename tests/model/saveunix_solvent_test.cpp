// The save-as dialog's solvent pick on real Gaussian inputs: the SCRF option replaced in place,
// the words after it kept, the title marked once, every other byte kept.

#include "dialogs/saveunix_solvent.h"

#include <gtest/gtest.h>

#include <string>

#include "core/globals.h"
#include "jobs/solvents.h"
#include "support/test_data.h"

namespace vextal::dialogs {
namespace {

// Checks solvent_option, which writes the chosen SCRF option into a deck's route lines and the
// dielectric constant into its title. The constant comes from solvent_name, which leaves it in the
// globals for the caller to pass on. The expected decks are built from the input with replaced,
// which changes the first match only and needs it to be present.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

TEST(SolventOption, WaterThenEthanolReplaceOptionAndMark) {
  core::Globals g;
  const std::string water_row = "SCRF=(PCM,Solvent=Water)";
  jobs::solvent_name(g, water_row);
  const double water = g.epsilon_solvent;
  EXPECT_DOUBLE_EQ(water, 78.3553);

  const std::string deck = test::read_data("gaussian/cclib_water_hf_pcm.com");
  const std::string title = "water_Single_Point_HF_Solvent_Pople_Basis_Sets_STO_3G";
  std::string want = replaced(deck, "SCRF=(PCM, Solvent=Toluene)", water_row);
  // The line end in the search text ties the mark to the end of the title line.
  want = replaced(want, title + "\n", title + " (solvent eps=78.3553)\n");
  const std::string once = solvent_option(deck, water_row, water);
  EXPECT_EQ(once, want);
  // Works on the first result, so the old mark must be exchanged and not followed by a second one.
  const std::string twice = solvent_option(once, "SCRF=(PCM,Solvent=Ethanol)", 24.852);
  want = replaced(want, water_row, "SCRF=(PCM,Solvent=Ethanol)");
  want = replaced(want, "(solvent eps=78.3553)", "(solvent eps=24.852)");
  EXPECT_EQ(twice, want);
  // This row holds no SCRF option, so the deck comes back unchanged and the 0 never reaches the
  // title.
  EXPECT_EQ(solvent_option(twice, "Add Solvent", 0), twice);
}

TEST(SolventOption, RouteLinesAndTheirEdges) {
  const std::string link = test::read_data("gaussian/chemsmart_link_opt.com");
  // Both steps carry the same option; the words after it tell the two route lines apart.
  std::string want = replaced(link, "scrf=(smd,solvent=dichloroethane) stable=opt",
                              "SCRF=(PCM,Solvent=Water) stable=opt");
  want = replaced(want, "scrf=(smd,solvent=dichloroethane) geom=check guess=read",
                  "SCRF=(PCM,Solvent=Water) geom=check guess=read");
  // The mark goes to the title of the last route line only.
  const size_t second = want.find("--Link1--");
  // 34 is the length of the title text. Searching from the --Link1-- line passes over the same
  // title in the first step.
  want.replace(want.find("Gaussian job with default settings", second), 34,
               "Gaussian job with default settings (solvent eps=78.3553)");
  EXPECT_EQ(solvent_option(link, "SCRF=(PCM,Solvent=Water)", 78.3553), want);

  struct Case {
    const char* text;
    const char* want;
  };
  // An option without parentheses ends at the next blank, so guess=read stays, while an unclosed
  // one is replaced up to the line end. Blanks before the "#" go, an older mark is overwritten,
  // and a text without a route is left alone.
  const Case cases[] = {
      {"#p hf", "#p hf SCRF=(PCM,Solvent=Water)"},  // no title line: no mark
      {"#\r\n\r\nt\r\n", "# SCRF=(PCM,Solvent=Water)\r\n\r\nt (solvent eps=78.3553)\r\n"},
      {"  #p hf scrf=check guess=read\r\rt\r",
       "#p hf SCRF=(PCM,Solvent=Water) guess=read\r\rt (solvent eps=78.3553)\r"},
      {"#p scrf=(pcm\n\nt (solvent eps=2)\n",
       "#p SCRF=(PCM,Solvent=Water)\n\nt (solvent eps=78.3553)\n"},
      {"no route\n", "no route\n"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(solvent_option(c.text, "SCRF=(PCM,Solvent=Water)", 78.3553), c.want) << c.text;
}

}  // namespace
}  // namespace vextal::dialogs
