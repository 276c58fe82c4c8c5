/*
 * Looks up stored display texts by protein name. protein_preset folds the row's name, compares it
 * with the names in kPresets and copies the matching entry into a DisplayFields. Nothing is parsed
 * or checked on the way, so the caller gets the texts with their blanks and mixed case.
 */
#include "protein/protein_presets.h"

#include "base/text.h"

namespace vextal::protein {

namespace {

struct Preset {
  std::string_view name, helices, beta;
  // orange, red, blue, black, green, teal, purple, yellow
  std::string_view colours[kColourClasses];
};

// A name here must equal a row of kProteinRows apart from case, or that row finds no preset. Each
// colour list must follow the order given in Preset, as it is copied by position; "" holds the
// place of an unused colour.
constexpr Preset kPresets[] = {
    {"rhodopsin",
     "32-64,71-100,106-137,150-172, 200-225,250-277,286-309,311-321",
     "178-181,186-189",
     {"ret350", "glu113,glu181,glu122", "his211,lys296", "trp265,phe208", "", "tyr268",
      "hoh414,hoh421", ""}},
    {"PCP (peridinin chlorophyll protein)",
     "2-20,26-29,37-53,56-72,82-98,101-114,119-126,129-149,165-183,190-192,200-216,219-235,"
     "244-260,263-276,279-288,291-311",
     "none",
     {"pid612,pid622", "", "pid611,pid621", "cla601,cla602", "", "pid614,pid624",
      "pid613,pid623", ""}},
    {"bacteriorhodopsin (all charged)",
     "9-31,36-63,80-101,104-128,130-155,164-192,200-230",
     "66-71,74-79",
     {"ret301",
      "ASP38,ASP85,ASP96,ASP102,ASP104,ASP115,ASP212,GLU9,GLU74,GLU166,GLU194,GLU204",
      "ARG7,ARG82,ARG134,ARG164,ARG175,ARG225,ARG227,LYS30,LYS40,LYS41,LYS129,LYS172,LYS216",
      "", "", "",
      "HOH401,HOH402,HOH403,HOH404,HOH405,HOH406,HOH407,HOH411,HOH412,HOH413,HOH414,HOH415,"
      "HOH416,HOH417,HOH418,HOH419,HOH420,HOH501,HOH502,HOH511,HOH512,HOH513,HOH514",
      ""}},
    {"bacteriorhodopsin (key to pump)",
     "9-31,36-63,80-101,104-128,130-155,164-192,200-230",
     "66-71,74-79",
     {"ret301", " ASP85,ASP96, ASP212,GLU194,GLU204", " ARG82,LYS216", "", "", "",
      "hoh401,hoh402,hoh403,hoh404", ""}},
};

}  // namespace

std::optional<DisplayFields> protein_preset(std::string_view row) {
  const std::string chosen = base::Lowercase(base::Trim(row));
  for (const Preset& p : kPresets) {
    // Whole names are compared, so "rhodopsin-like" does not pick up the entry for "rhodopsin".
    if (base::Lowercase(p.name) != chosen) continue;
    DisplayFields f;
    f.helices = p.helices;
    f.beta = base::Lowercase(p.beta) == "none" ? std::string() : std::string(p.beta);
    for (int c = 0; c < kColourClasses; ++c)
      f.colours[static_cast<size_t>(c)] = p.colours[static_cast<size_t>(c)];
    return f;
  }
  return std::nullopt;
}

}  // namespace vextal::protein
