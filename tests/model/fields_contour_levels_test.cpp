// The contour-level listing: six blocks in four units, twelve levels to a line, and each
// block's number form.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text.h"
#include "fields/contour_level_file.h"

namespace vextal::fields {
namespace {

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    out.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "the text does not end with a line end";
  return out;
}

base::Array<double> levels(int64_t n) {
  base::Array<double> a;
  a.redim(45);
  for (int64_t k = 1; k <= n; ++k) a[k] = 0.001 * static_cast<double>(k - n / 2 - 1);
  return a;
}

TEST(ContourLevelText, EachBlockRunsTwelveToALine) {
  struct Case {
    int64_t count;
    std::vector<size_t> per_line;
  };
  const Case cases[] = {{40, {12, 12, 12, 4}}, {12, {12}}, {13, {12, 1}}, {4, {4}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    const std::vector<std::string> lines = lines_of(contour_level_text(levels(c.count), c.count));
    const size_t block = 2 + c.per_line.size();
    ASSERT_EQ(lines.size(), 6 * block);
    for (size_t b = 0; b < 6; ++b) {
      EXPECT_EQ(lines[b * block], std::string(75, '-'));
      for (size_t j = 0; j < c.per_line.size(); ++j) {
        const std::string& line = lines[b * block + 2 + j];
        ASSERT_FALSE(line.empty());
        EXPECT_NE(line.substr(0, 1), ",");
        EXPECT_EQ(line.back(), ',');
        EXPECT_NE(line.substr(line.size() - 2), " ,");
        EXPECT_EQ(base::CountFields(line, ", "), static_cast<int64_t>(c.per_line[j])) << line;
      }
    }
    EXPECT_EQ(lines[1], "Contour levels in attojoules (aJ) are as follows:");
    EXPECT_EQ(lines[block + 1],
              "Contour levels in cal/mol (multiply by 0.004184 to get kJ/mol) are as follows:");
    EXPECT_EQ(lines[2 * block + 1],
              "Contour levels in kJ/mol (multiply by 0.239 to get kcal/mol) are as follows:");
    for (size_t b = 3; b < 6; ++b)
      EXPECT_EQ(lines[b * block + 1],
                "Contour levels in J/mol (multiply by 0.000239 to get kcal/mol) are as follows:");
  }
}

TEST(ContourLevelText, NumberFormOfEachBlock) {
  struct Case {
    double level;
    const char* text[6];
  };
  const Case cases[] = {
      {0.001, {"+0.00231", "332", "+1.3894", "+1389", "1390", "1400"}},
      {-0.001, {"-0.00231", "-332", "-1.3894", "-1389", "-1390", "-1400"}},
      // Whole numbers never take an exponent; a value that rounds to zero carries no "-".
      {12.5, {"+28.83850", "4150000", "+17367.0000", "+17367000", "17400000", "17000000"}},
      {-1e-7, {"+0.00000", "0", "-0.0001", "+0", "0", "0"}},
  };
  for (const Case& c : cases)
    for (int b = 1; b <= 6; ++b)
      EXPECT_EQ(contour_level_entry(c.level, b), c.text[b - 1]) << c.level << " block " << b;
}

TEST(ContourLevelText, LineWithTwoLevels) {
  base::Array<double> a = levels(0);
  a[1] = -0.001;
  a[2] = 0.001;
  a[3] = 0.002;
  const std::vector<std::string> lines = lines_of(contour_level_text(a, 3));
  EXPECT_EQ(lines[2], "-0.00231, +0.00231, +0.00461,");
  EXPECT_EQ(lines[5], "-332, 332, 664,");
}

TEST(ContourLevelText, ReadsNoFurtherThanTheStoredLevels) {
  const std::vector<std::string> lines = lines_of(contour_level_text(levels(45), 80));
  EXPECT_EQ(lines.size(), 6u * (2 + 4));  // 45 levels: 12, 12, 12, 9
}

TEST(ContourLevelRefusal, FewLevelsAndOrbitalMaps) {
  EXPECT_EQ(contour_level_refusal(2, false), std::string());
  EXPECT_EQ(contour_level_refusal(0, true), std::string());
  EXPECT_EQ(contour_level_refusal(3, false), std::nullopt);
  EXPECT_EQ(contour_level_refusal(40, true), std::string(kOrbitalLevelsNotStored));
}

}  // namespace
}  // namespace vextal::fields
