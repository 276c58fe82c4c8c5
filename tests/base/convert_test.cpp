/*
 * Checks number-to-text and text-to-number conversion, separately and then as a pair. str writes
 * reals with at most seven significant digits, val reads the number at the start of a text and
 * yields 0 when there is none, and format writes through a mask. The later tests chain them,
 * feeding the output of str or format back into val, so a change to one side's notation can break
 * the other. Results must not depend on the process locale.
 */
#include "base/convert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <random>
#include <string>

namespace vextal::base {
namespace {

TEST(Str, Integers) {
  EXPECT_EQ(str(0), "0");
  EXPECT_EQ(str(-42), "-42");
  EXPECT_EQ(str(int64_t{8000}), "8000");
  // The minimum has no positive counterpart in int64_t, so writing it by negating first would
  // overflow.
  EXPECT_EQ(str(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(str(std::numeric_limits<uint64_t>::max()), "18446744073709551615");
}

TEST(Str, RealsInTheirShortForm) {
  // Digits are rounded to seven and then padded with zeros, so 12345678 becomes 12345680. Plain
  // notation holds for 1e-5 and 123456789012345, while 1.5e-7 and 1e15 switch to an exponent.
  // Negative zero loses its sign.
  const struct {
    double value;
    const char* expected;
  } cases[] = {
      {2.0, "2"},
      {0.6, "0.6"},
      {0.6000000000000001, "0.6"},
      {2.9000000000000004, "2.9"},
      {662 / 1000.0, "0.662"},
      {0.1 + 0.2, "0.3"},
      {78.3553, "78.3553"},
      {10.0, "10"},
      {-3.25, "-3.25"},
      {0.0, "0"},
      {-0.0, "0"},
      {1234567.8, "1234568"},
      {12345678, "12345680"},
      {9.9999999, "10"},
      {0.00012345678, "0.0001234568"},
      {1e-5, "0.00001"},
      {1.5e-7, "1.5E-7"},
      {-2.5e-12, "-2.5E-12"},
      {123456789012345.0, "123456800000000"},
      {1e15, "1E+15"},
      {6.02214076e23, "6.022141E+23"},
      {std::numeric_limits<double>::max(), "1.797693E+308"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {std::numeric_limits<double>::infinity(), "Inf"},
      {-std::numeric_limits<double>::infinity(), "-Inf"},
  };
  for (const auto& c : cases) EXPECT_EQ(str(c.value), c.expected) << c.value;
}

TEST(Str, FloatsUseTheirOwnShortestDigits) {
  EXPECT_EQ(str(0.1f), "0.1");
  EXPECT_EQ(str(1.1f), "1.1");
  EXPECT_EQ(str(2.5f), "2.5");
  // A float cannot hold 16777217; the literal is already 16777216, whose seven digits 1677722 are
  // followed by one zero.
  EXPECT_EQ(str(16777217.0f), "16777220");
}

TEST(Val, LeadingNumber) {
  const double inf = std::numeric_limits<double>::infinity();
  // Reading stops at the first character that cannot continue the number, so "1e+" gives 1 and
  // "0x1A" gives 0. Too large a magnitude gives infinity and too small a one gives 0, even when
  // the exponent itself would overflow an integer.
  const struct {
    const char* text;
    double expected;
  } cases[] = {
      {"1.9", 1.9},
      {"+2", 2},
      {"", 0},
      {"C", 0},
      {"6x", 6},
      {" \t\r\n-3.5abc", -3.5},
      {".5", 0.5},
      {"5.", 5},
      {"-.5e1", -5},
      {"1e", 1},  // an exponent needs digits, or it is not part of the number
      {"1e+", 1},
      {"2E-2x", 0.02},
      {"1.2.3", 1.2},
      {"12 34", 12},
      {"1,5", 1},
      {"1D5", 1},
      {"--1", 0},
      {"+-1", 0},
      {"- 1", 0},
      {".", 0},
      {"-", 0},
      {"e5", 0},
      {"inf", 0},  // words the C library reads as numbers are not numbers here
      {"nan", 0},
      {"0x1A", 0},
      {"\xC2\xB0"
       "5",
       0},
      {"1E999", inf},
      {"-1e999", -inf},
      {"1e-999", 0},
      {"1e99999999999999999999", inf},
      {"1.7976931348623157E+308", std::numeric_limits<double>::max()},
  };
  for (const auto& c : cases) EXPECT_EQ(val(c.text), c.expected) << '"' << c.text << '"';
}

TEST(Val, LongDigitRunsAndNoNegativeZero) {
  EXPECT_EQ(val(std::string(500, '0') + "1.5"), 1.5);
  EXPECT_EQ(val("1" + std::string(400, '0')), std::numeric_limits<double>::infinity());
  EXPECT_EQ(val("0." + std::string(400, '0') + "1"), 0.0);
  // The digits alone mean 1e-401, which underflows to 0; with e405 they make 1e4. The exponent
  // must therefore be applied before the value is turned into a double.
  EXPECT_EQ(val("0." + std::string(400, '0') + "1e405"), 1e4);
  // Zero and negative zero compare equal, so only signbit can tell them apart.
  EXPECT_FALSE(std::signbit(val("-0")));
  EXPECT_FALSE(std::signbit(val("-1e-999")));
}

TEST(Val, TruncatedToIntegerTowardZero) {
  EXPECT_EQ(static_cast<int64_t>(val("1.9")), 1);
  EXPECT_EQ(static_cast<int64_t>(val("-1.9")), -1);
}

// A process-wide locale with a decimal comma must change nothing.
TEST(Convert, IgnoresTheGlobalLocale) {
  struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
  };
  // The locale owns the facet and deletes it, so the bare new does not leak.
  const std::locale old = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
  const std::string s = str(1234.5);
  const double v = val("1234.5");
  const std::string f = format(1234.5, "###,###,000.00");
  // The old locale returns before the expectations run, so a failure message or a later test does
  // not see the comma.
  std::locale::global(old);
  EXPECT_EQ(s, "1234.5");
  EXPECT_EQ(v, 1234.5);
  EXPECT_EQ(f, "1,234.50");
}

TEST(StrVal, RoundTripTable) {
  const double values[] = {0,     1,       -1,    0.5,     1.0 / 3.0, 2.0 / 3.0,
                           1e-5,  1.23e-5, 99999, 1e7,     -1e15,     3.14159265358979,
                           1e300, -1e-300, 0.662, 78.3553, 1.0000004, 9.99999949};
  for (double x : values) {
    const double back = val(str(x));
    // Seven digits leave at most half a unit in the seventh, relatively largest near 1.000000,
    // where it is 5e-7. For 0 the allowance is 0, so it must come back exactly.
    EXPECT_LE(std::fabs(back - x), 5e-7 * std::fabs(x)) << x << " -> " << str(x);
  }
}

// Random magnitudes across the normal range: what str writes reads back within seven
// significant digits, and writing that again gives the same text.
TEST(StrVal, RoundTripRandom) {
  // The fixed seed makes a failure repeatable, and exponents within 300 keep values clear of
  // overflow and subnormals.
  std::mt19937_64 gen(20240611);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> exponent(-300, 300);
  for (int i = 0; i < 20000; ++i) {
    const double x = (i % 2 ? -1 : 1) * mantissa(gen) * std::pow(10.0, exponent(gen));
    const std::string text = str(x);
    const double back = val(text);
    ASSERT_LE(std::fabs(back - x), 5e-7 * std::fabs(x)) << x << " -> " << text;
    ASSERT_EQ(str(back), text) << x;
  }
}

// Legend values are cut to three significant digits by writing them with "0.00E" and reading
// the text back; the shown numbers then go through str or the grouped mask.
TEST(StrVal, ThreeDigitReductionThroughExponentMask) {
  // The base is 138.936. Doubling all three factors gives 1111.488, which the mask writes as
  // 1.11E+3 and val reads as 1110.
  const double base = 1389360 * 0.0001;
  const auto reduce = [](double v) { return val(format(v, "0.00E")); };
  EXPECT_EQ(str(reduce(base * 1 * 1 * 1)), "139");
  EXPECT_EQ(str(reduce(base * 2 * 2 * 2)), "1110");
  EXPECT_EQ(str(reduce(base * 3 * 3 * 3)), "3750");
  EXPECT_EQ(format(reduce(base * 20 * 20 * 20), "###,###,###,#00"), "1,110,000");
  // The mask's leading plus ends up in the text, so val has to accept "+1.4E+3".
  EXPECT_EQ(std::round(val(format(1389.36, "+0.0E"))), 1400);
  EXPECT_EQ(std::round(val(format(332.064, "+0.00E"))), 332);
  EXPECT_EQ(std::round(val(format(0.4, "+0.00E"))), 0);
}

}  // namespace
}  // namespace vextal::base
