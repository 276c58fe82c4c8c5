#include "base/number_field.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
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

// The fast read of short plain decimals gives the very double the full rule gives (random
// 1- to 15-digit mantissas with the point anywhere, signs, "-0"), and leaves every other
// shape to it.
TEST(PlainDecimal, SameDoubleAsTheFullRuleAndOnlyForPlainFields) {
  std::mt19937_64 rng(66);
  for (int n = 0; n < 20000; ++n) {
    const int digits = 1 + static_cast<int>(rng() % 15);
    std::string f = n % 3 == 0 ? "-" : n % 7 == 0 ? "+" : "";
    const int point = static_cast<int>(rng() % static_cast<uint64_t>(digits + 1));
    for (int k = 0; k < digits; ++k) {
      if (k == point && n % 2 == 0) f += '.';
      f += static_cast<char>('0' + rng() % 10);
    }
    const auto fast = plain_decimal(f), full = finite_number(f);
    ASSERT_TRUE(fast.has_value()) << f;
    ASSERT_TRUE(full.has_value()) << f;
    ASSERT_EQ(std::bit_cast<uint64_t>(*fast), std::bit_cast<uint64_t>(*full)) << f;
  }
  EXPECT_TRUE(std::signbit(*plain_decimal("-0.000")));
  EXPECT_EQ(*plain_decimal("5."), 5.0);
  EXPECT_EQ(*plain_decimal(".5"), 0.5);
  for (const char* f : {"", "-", ".", "-.", "1.2.3", "1e5", "1D0", " 1", "1 ", "0x1", "nan",
                        "1234567890123456", "0.0000000000000001", "1,5"})
    EXPECT_FALSE(plain_decimal(f).has_value()) << '"' << f << '"';
}

// The plain rule at a position stops at the first byte that is no part of the number and
// leaves that byte to the caller; no number, or more than 15 digits, gives nullptr.
TEST(PlainDecimal, AtAPositionStopsAfterTheNumber) {
  const struct {
    std::string_view text;
    ptrdiff_t stop;  // -1: nullptr
    double value;
  } cases[] = {
      {"-1.25 7", 5, -1.25}, {"42", 2, 42}, {"3.5x", 3, 3.5}, {"+.5-", 3, 0.5}, {"7e3", 1, 7},
      {"", -1, 0},           {"-", -1, 0},  {". 1", -1, 0},   {"x1", -1, 0},  {"1234567890123456 ", -1, 0},
  };
  for (const auto& c : cases) {
    double v = -99;
    const char* end = c.text.data() + c.text.size();
    const char* stop = plain_decimal_at(c.text.data(), end, v);
    if (c.stop < 0) {
      EXPECT_EQ(stop, nullptr) << c.text;
      continue;
    }
    ASSERT_NE(stop, nullptr) << c.text;
    EXPECT_EQ(stop - c.text.data(), c.stop) << c.text;
    EXPECT_EQ(v, c.value) << c.text;
  }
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
