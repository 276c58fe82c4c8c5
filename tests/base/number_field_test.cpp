#include "base/number_field.h"

#include <gtest/gtest.h>

#include <string>

using namespace vextal::base;

TEST(FiniteNumber, AcceptsPlainFortranAndPaddedFields) {
  const struct {
    const char* field;
    double value;
  } cases[] = {{"1.5", 1.5},       {"  -0.25 ", -0.25}, {"+3", 3},          {"5.", 5},
               {".5", 0.5},        {"1.0D+02", 100},    {"-2.5d-1", -0.25}, {"6.02E23", 6.02e23},
               {"\t7\t", 7},       {"1e-400", 0}};
  for (const auto& c : cases) {
    const auto v = finite_number(c.field);
    ASSERT_TRUE(v.has_value()) << c.field;
    EXPECT_DOUBLE_EQ(*v, c.value) << c.field;
  }
}

TEST(FiniteNumber, RefusesWhatIsNotAFiniteNumber) {
  for (const char* f : {"", "   ", "******", "NaN", "nan", "Inf", "-Infinity", "1e400", "-1e400",
                        "0x10", "1.2.3", "1e", "1e+", "+", "-.", "1 2", "12abc", "D5"})
    EXPECT_FALSE(finite_number(f).has_value()) << '"' << f << '"';
}

TEST(LooksBinary, NulBytesAndByteOrderMarks) {
  EXPECT_FALSE(looks_binary(""));
  EXPECT_FALSE(looks_binary("ATOM      1  N   MET A   1\n"));
  EXPECT_FALSE(looks_binary("\xEF\xBB\xBFtitle\n"));  // a UTF-8 mark is still text
  EXPECT_TRUE(looks_binary(std::string("C 0 0 0\0\n", 9)));
  EXPECT_TRUE(looks_binary(std::string("\xFF\xFE" "C\0 \0", 6)));
  EXPECT_TRUE(looks_binary("\xFE\xFF"));
  EXPECT_TRUE(looks_binary(std::string("\xFF\xFE\0\0", 4)));
  EXPECT_TRUE(looks_binary(std::string("\0\0\xFE\xFF", 4)));
}
