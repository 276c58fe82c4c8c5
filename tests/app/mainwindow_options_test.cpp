// The job option fields' captions and texts per mode, and the two field filters.

#include <gtest/gtest.h>

#include "jobs/option_fields.h"
#include "protein/amino_codes.h"

namespace vextal::jobs {
namespace {

// Checks the tables behind the job option fields and the text filters used with them. A mode
// selects five captions and four field texts, and for some modes a state, a number or a flag
// changes single texts. The filters take a string and return the cleaned or converted one, with an
// empty optional where there is nothing to do or to recognise.
TEST(OptionFields, CaptionsByMode) {
  using Row = std::array<std::optional<std::string>, 5>;
  // An empty optional in the first place means the mode supplies no caption for that label; the
  // other four are given in every mode.
  const std::optional<std::string> same;
  const struct {
    OptionMode mode;
    Row captions;
  } cases[] = {
      {OptionMode::Layout, {same, "Gradient norm:", "Max Time (s):", "Charge=", "Other options:"}},
      {OptionMode::Mopac, {"Sys:", "Gradient norm:", "Max Time(s):", "Charge =", "Other options:"}},
      {OptionMode::MndoCi, {"CI:", "Pi mobility:", "Sigma mobility:", "Rijm:", "DxD multiplier:"}},
      {OptionMode::Gaussian, {"Basis:", "Charge =", "Multiplicity=", "Options:", "Options:"}},
      {OptionMode::Extraction,
       {same, "delta R (\xC3\x85) =", "include (#s):", "exclude (#s):", "exclude:"}},
      {OptionMode::Ribbons, {same, "blu residues", "red residues", "blk residues", "orange ones"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(option_captions(c.mode, "\xC3\x85"), c.captions) << static_cast<int>(c.mode);
}

TEST(OptionFields, TextsByModeAndState) {
  using Texts = std::array<std::string, 4>;
  EXPECT_EQ(option_texts(OptionMode::Mopac, MopacState::S0),
            (Texts{"0.1", "99999", "0", "NOINTER"}));
  EXPECT_EQ(option_texts(OptionMode::Mopac, MopacState::S1), (Texts{"2.0", "2D", "0", "NOINTER"}));
  EXPECT_EQ(option_texts(OptionMode::Mopac, MopacState::T1), (Texts{"1.0", "7D", "0", "NOINTER"}));
  EXPECT_EQ(option_texts(OptionMode::Gaussian), (Texts{"0", "1", "Test", ""}));
  // The number passed third becomes the first text, the one under "Charge =", in place of the
  // default 0.
  EXPECT_EQ(option_texts(OptionMode::Gaussian, MopacState::S0, 2), (Texts{"2", "1", "Test", ""}));
  EXPECT_EQ(option_texts(OptionMode::Extraction), (Texts{"5.6", "", "", "Ala,Gly,Val,Leu"}));
  // The last argument changes only the distance, from 5.6 to 3.0.
  EXPECT_EQ(option_texts(OptionMode::Extraction, MopacState::S0, 0, true),
            (Texts{"3.0", "", "", "Ala,Gly,Val,Leu"}));
  EXPECT_EQ(option_texts(OptionMode::Ribbons), (Texts{"", "", "", "RET,LYR"}));
  EXPECT_EQ(option_texts(OptionMode::MndoCi), Texts{});
  EXPECT_EQ(option_texts(OptionMode::Layout), Texts{});

  EXPECT_EQ(mopac_state_of("S1 (first excited singlet)"), MopacState::S1);
  // The state is recognised in lower case too, and in the line above with a description after it.
  EXPECT_EQ(mopac_state_of("t1"), MopacState::T1);
  EXPECT_EQ(mopac_state_of("AM1"), std::nullopt);
  EXPECT_EQ(mopac_state_of(""), std::nullopt);
}

TEST(OptionFields, ResidueNumbersLoseTheirLetters) {
  EXPECT_EQ(without_residue_letters("12,a15"), "12,15");
  EXPECT_EQ(without_residue_letters("Zz9yY"), "9");
  // Digits, punctuation and the bytes of an accented letter hold no plain letter, so there is
  // nothing to remove and no new text comes back.
  EXPECT_EQ(without_residue_letters("12, 15;-7_\xC3\xA9"), std::nullopt);
  EXPECT_EQ(without_residue_letters(""), std::nullopt);
  EXPECT_FALSE(residue_numbers_only(10));
  EXPECT_TRUE(residue_numbers_only(11));
}

// Names are replaced wherever they occur, even run together: "glnasn" becomes "QN". Commas vanish,
// spaces stay, and unknown names such as "xyz" pass through unchanged.
TEST(AminoCodes, ThreeLetterNamesBecomeOneLetterCodes) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"Ala,Gly,Val,Leu", "AGVL"}, {"", ""},         {"ASP85 LYS296", "D85 K296"},
      {"trp,HIS,,xyz", "WHxyz"},   {"glnasn", "QN"}, {"Ret", "Ret"},
  };
  for (const auto& c : cases) EXPECT_EQ(protein::amino_convert(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace vextal::jobs
