// Residue names, numbers and range lists: the one-letter codes both ways, the colour lists'
// normal form, the number at a label's end and the range test.

#include <gtest/gtest.h>

#include <string>

#include "base/text.h"
#include "protein/amino_codes.h"
#include "protein/clean_list.h"
#include "protein/residue_names.h"
#include "protein/residue_numbers.h"

namespace vextal::protein {
namespace {

TEST(ResidueNames, ConvertValidateAndCleanup) {
  // Commas are dropped, while blanks, digits and unknown names such as HOH stay. The conversion
  // must not be run on its own output: Ala,Arg,Gly gives ARG, which a second run would read as
  // arginine and turn into R.
  const std::pair<const char*, const char*> converted[] = {
      {"Ala,Gly,Val,Leu", "AGVL"},   {"ASP85 GLU194 HOH301 ", "D85 E194 HOH301 "},
      {"Ala, Gly", "A G"},           {"LYS296(NZ)", "K296(NZ)"},
      {"ret296,hoh", "ret296hoh"},   {"", ""},
      {"Ala,Arg,Gly", "ARG"},        {"ARG", "R"}};
  for (const auto& [in, out] : converted) EXPECT_EQ(amino_convert(in), out) << in;

  for (const char* yes : {"ASP", "Tyr", "h2o", "RET", "LYS296", "wat", "TIP3"})
    EXPECT_TRUE(amino_validation(yes)) << yes;
  // Two letters are too few, and a leading blank is not trimmed away. Text after a known name does
  // no harm, as LYS296 shows above.
  for (const char* no : {"UNK", "AS", " ASP", ""}) EXPECT_FALSE(amino_validation(no)) << no;

  // The normal form is lower case without blanks or empty entries, with a comma after every entry.
  // A one-letter code is written out when a number above zero follows it, so d+5 changes but d0,
  // d-5 and d do not; h2o12 becomes his2o12 because its h is followed by a 2.
  const std::pair<const char*, const char*> cleaned[] = {
      {",ASP85,GLU194", "asp85,glu194,"},
      {" d85, E194 ,,k216 ", "asp85,glu194,lys216,"},
      {"D85", "asp85,"},
      {"q1,n2,s3,t4,y5,k6,r7,h8", "gln1,asn2,ser3,thr4,tyr5,lys6,arg7,his8,"},
      {"h12-20", "his12-20,"},
      {"d+5", "asp+5,"},
      {"asp85", "asp85,"},
      {"13-20", "13-20,"},
      {"x5", "x5,"},
      {"d0", "d0,"},
      {"d-5", "d-5,"},
      {"d", "d,"},
      {"h2o12", "his2o12,"},
      {"d85,,,,,,,,,e194", "asp85,glu194,"},
      {"", ""},
      {"   ", ""},
      {",,,", ""}};
  for (const auto& [in, out] : cleaned) EXPECT_EQ(cleanup(in), out) << "'" << in << "'";
}

TEST(ResidueNumbers, LabelTailsAndRangeLists) {
  // At most the last eight characters are looked at. ASP185(HD21) therefore gives 85: its last
  // eight are 85(HD21), and the 1 lies outside them.
  const std::pair<const char*, int64_t> numbers[] = {
      {"LYS296", 296}, {"HOH414", 414}, {"ASP85(CA)", 85}, {"RET", 0},   {"", 0},
      {"   ", 0},      {"ASP185(HD21)", 85}, {"GLU12A", 12}, {"HOH-5", 5}, {"ASP 85", 85},
      {"HG901(HG]", 901}, {"X99999999999", 99999999}, {"1A5", 1}, {"ALA007", 7},
      {"A000", 0}, {"B1.5", 1}};
  for (const auto& [label, n] : numbers) EXPECT_EQ(residue_number(label), n) << label;
  // The quick reading of letter-and-digit tails agrees with the tail-by-tail one everywhere.
  const auto tail_by_tail = [](const std::string& label) {
    int64_t result = 0;
    for (int64_t k = 1; k <= 8; ++k) {
      const int64_t v = leading_whole(base::Trim(base::Right(label, k)));
      // A longer tail with a positive number replaces the result of a shorter one. For 1A5 the
      // tails give 5, then 0, then 1, so the answer is 1; for HOH-5 the tail -5 is passed over and
      // 5 stays.
      if (v > 0) result = v;
    }
    return result;
  };
  const std::string alphabet = "AZaz0159 .-+(";
  uint32_t seed = 84;
  for (int trial = 0; trial < 20000; ++trial) {
    std::string label;
    // Lengths run from 0 to 11, so some labels are longer than the eight characters read. The
    // shift drops the low bits, which repeat quickly in this kind of generator; the fixed seed
    // makes a failure repeatable.
    const int length = static_cast<int>((seed = seed * 1103515245u + 12345u) >> 16) % 12;
    for (int k = 0; k < length; ++k)
      label += alphabet[((seed = seed * 1103515245u + 12345u) >> 16) % alphabet.size()];
    ASSERT_EQ(residue_number(label), tail_by_tail(label)) << "'" << label << "'";
  }

  // The ends of a range are cut to whole numbers, and an empty entry stands for 0. A backward
  // range such as 9-3 holds nothing, a third number as in 3-7-9 is ignored, and without a comma
  // 9-31 36-63 ends at 31.
  const struct {
    const char* list;
    int64_t n;
    bool in;
  } ranges[] = {{"9-31,36-63", 9, true},   {"9-31,36-63", 31, true},  {"9-31,36-63", 36, true},
                {"9-31,36-63", 32, false}, {"9-31,36-63", 64, false}, {"7", 7, true},
                {"7", 8, false},           {"150-172, 200-225", 200, true},
                {"9-3", 5, false},         {"5-", 5, false},          {"-5", -5, true},
                {"-5", 5, true},           {"-5", 6, false},          {"3-7-9", 7, true},
                {"3-7-9", 8, false},       {"3.9-4.2", 3, true},      {"3.9-4.2", 4, true},
                {"3.9-4.2", 5, false},     {"", 0, true},             {"  ", 1, false},
                {"5,,9", 0, true},         {"5,,9", 9, true},         {"5,,9", 7, false},
                {"9-31 36-63", 40, false}};
  for (const auto& c : ranges)
    EXPECT_EQ(check_in_list(c.n, c.list), c.in) << "'" << c.list << "' " << c.n;
}

TEST(ResidueNumbers, CleanListBreaks) {
  // 100 four-digit entries, every other number, so no runs: 499 characters, six breaks.
  std::string list;
  for (int k = 0; k < 100; ++k) list += std::to_string(1000 + 2 * k) + ",";
  const std::string broken = clean_list(list, "\n");
  std::vector<int64_t> per_line;
  for (int64_t i = 1; i <= base::CountFields(broken, "\n"); ++i)
    per_line.push_back(base::CountFields(base::NthField(broken, "\n", i), ","));
  // The counts add up to the 100 entries, so no line ends in a comma: that would count as one
  // more, empty field.
  EXPECT_EQ(per_line, (std::vector<int64_t>{14, 15, 15, 15, 15, 15, 11}));
  EXPECT_EQ(clean_list("1,2,3,5,7,8,9,10,", "\n"), "1-3,5,7-10");
  // One comma is taken off the end, so of two a single one remains.
  EXPECT_EQ(clean_list("1,2,3,,", "\n"), "1-3,");
  EXPECT_EQ(clean_list("1,2,3,40,", "\n"), "1-3,40");
}

}  // namespace
}  // namespace vextal::protein
