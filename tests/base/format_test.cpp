#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "base/convert.h"
#include "base/number_append.h"

namespace vextal::base {
namespace {

struct MaskCase {
  double value;
  const char* mask;
  const char* expected;
};

void expect_all(const MaskCase* cases, size_t n) {
  for (size_t i = 0; i < n; ++i)
    EXPECT_EQ(format(cases[i].value, cases[i].mask), cases[i].expected)
        << "format(" << cases[i].value << ", \"" << cases[i].mask << "\")";
}

TEST(Format, IntegerMasks) {
  const MaskCase cases[] = {
      {5, "0", "5"},
      {0, "0", "0"},
      {7, "00", "07"},
      {42, "000", "042"},
      {3, "0000", "0003"},
      {12, "00000", "00012"},
      {1, "00000000", "00000001"},
      {12345, "00", "12345"},  // the integer part is never cut
      {-3, "000", "-003"},
      {0.5, "0", "1"},  // ties go away from zero
      {2.5, "0", "3"},
      {-2.5, "0", "-3"},
      {0.49, "0", "0"},
      {-0.4, "0", "0"},  // rounds to zero: no minus
      {7.6, "##0", "8"},
      {0, "##0", "0"},
      {1234, "##0", "1234"},
      {-12.5, "###0", "-13"},
      {-7, "-#", "-7"},
      {7, "-#", "7"},
      {-0.3, "-#", ""},
      {0, "-##0", "0"},
      {-0.4, "-###0", "0"},
      {0, "+0", "+0"},
      {1, "+0", "+1"},
      {-1, "+0", "-1"},
      {12, "+#####0", "+12"},
      {-123456789, "+#####0", "-123456789"},
      {1e20, "#", "100000000000000000000"},
      {3.7, "", "4"},  // a mask with no placeholders still writes the whole number
  };
  expect_all(cases, std::size(cases));
}

// An exact zero under "#" placeholders only is "0" (the optimisation flags); a value that merely
// rounds to zero writes no digits (a report column of blanks).
TEST(Format, HashOnlyZeroRule) {
  const MaskCase cases[] = {
      {0, "#", "0"},       {-0.0, "#", "0"},    {0.2, "#", ""},         {-0.2, "#", ""},
      {2.7, "#", "3"},     {1, "#", "1"},       {0, "+#", "+0"},        {0.2, "+#", "+"},
      {0, "#.", "0"},      {0.3, "#.", ""},     {3, "#.", "3."},        {0, "#.##", "0"},
      {0.001, "#.##", ""}, {0.5, "#.##", ".5"}, {1.25, "#.##", "1.25"},
  };
  expect_all(cases, std::size(cases));
}

TEST(Format, DecimalMasks) {
  const MaskCase cases[] = {
      {2.402, "+0.000", "+2.402"},
      {-0.150, "+0.000", "-0.150"},
      {0, "+0.000", "+0.000"},
      {-0.0001, "+0.000", "+0.000"},
      {0.25, "0.0", "0.3"},
      {0.15, "0.0", "0.2"},  // decided on the decimal digits 0.15, not the binary 0.1499...
      {-0.05, "0.0", "-0.1"},
      {-0.04, "0.0", "0.0"},
      {9.96, "0.0", "10.0"},
      {2.675, "0.00", "2.68"},
      {1.005, "0.00", "1.01"},
      {-1.999, "0.00", "-2.00"},
      {1.0 / 3.0, "0.0000000", "0.3333333"},
      {3.14159, "0000.000", "0003.142"},
      {0.99, "-###.0000000", ".9900000"},
      {-0.99, "-###.0000000", "-.9900000"},
      {12.5, "-###.0000000", "12.5000000"},
      {0, "-#####.0000000", ".0000000"},
      {3.2, "#####.00000", "3.20000"},
      {-0.5, "-#.000000", "-.500000"},
      {0.2, "#.0", ".2"},
      {0, "#.0", ".0"},
      {12.34, "#.0", "12.3"},
      {0.04, "#0.0", "0.0"},
      {-1.25, "-###0.0", "-1.3"},
      {-0.00004, "-#0.0000", "0.0000"},
      {-0.00005, "-#0.0000", "-0.0001"},
      {1.5, "+##0.0000", "+1.5000"},
      {-12.3456, "+#0.000", "-12.346"},
      {1, "+#####0.000000000", "+1.000000000"},
      {-4.56789, "-#0.00000000", "-4.56789000"},
      {1.5, "0.0 kcal", "1.5 kcal"},  // what follows the number part is copied
  };
  expect_all(cases, std::size(cases));
}

// The masks the report columns build by code, up to 12 and 22 decimals.
TEST(Format, GeneratedReportMasks) {
  const std::string rso12 = "-#############0." + std::string(12, '0');
  const std::string fmt22 = "+#############0." + std::string(22, '0');
  const std::string fformat8 = "-#################0." + std::string(8, '0');
  const struct {
    double value;
    std::string mask;
    const char* expected;
  } cases[] = {
      {2.7, "-#############", "3"},
      {0.2, "-#############", ""},
      {0, "-#############", "0"},
      {-123456789012345, "-#############", "-123456789012345"},
      {3.14159, rso12, "3.141590000000"},
      {-123456.789, rso12, "-123456.789000000000"},
      {0, rso12, "0.000000000000"},
      {0, "+#############", "+0"},
      {-9.5, "+#############", "-10"},
      {0.1, fmt22, "+0.1000000000000000000000"},
      {-2.5, fmt22, "-2.5000000000000000000000"},
      {1.0 / 3.0, fmt22, "+0.3333333333333333000000"},  // beyond a double's digits: zeros
      {-0.0, fmt22, "+0.0000000000000000000000"},
      {1234.5678, fformat8, "1234.56780000"},
      {-1e-9, fformat8, "0.00000000"},
      {5e-9, fformat8, "0.00000001"},
      {-7, "-#################", "-7"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(format(c.value, c.mask), c.expected) << c.value << " \"" << c.mask << '"';
}

TEST(Format, GroupedMasks) {
  const MaskCase cases[] = {
      {0, "###,###,###,#00", "00"},
      {5, "###,###,###,#00", "05"},
      {999.5, "###,###,###,#00", "1,000"},
      {1110000, "###,###,###,#00", "1,110,000"},
      {1234567890123, "###,###,###,#00", "1,234,567,890,123"},  // more groups than the mask
      {-1234.4, "###,###,###,#00", "-1,234"},
      {12, "###,###,000", "012"},
      {1234, "###,###,000", "1,234"},
      {123456, "###,###,000", "123,456"},
  };
  expect_all(cases, std::size(cases));
}

TEST(Format, ExponentMasks) {
  const MaskCase cases[] = {
      {123456.78, "0.000E", "1.235E+5"},
      {123456.78, "-0.000E", "1.235E+5"},
      {123456.78, "+0.000E", "+1.235E+5"},  // a leading "+" signs values of zero or more
      {-123456.78, "+0.000E", "-1.235E+5"},
      {123456.78, "0.00E", "1.23E+5"},
      {0, "0.00E", "0.00E+0"},
      {1, "0.00E", "1.00E+0"},
      {0.000123, "0.00E", "1.23E-4"},
      {9.995, "0.00E", "1.00E+1"},  // rounding carries into the exponent
      {-332.064, "0.00E", "-3.32E+2"},
      {1e300, "0.00E", "1.00E+300"},
      {332.064, "+0.00E", "+3.32E+2"},
      {-0.5, "+0.00E", "-5.00E-1"},
      {1389.36, "+0.0E", "+1.4E+3"},
      {0.00012345, "0.000e", "1.235e-4"},
      {123456.78, "-0E", "1E+5"},
      {123456.78, "-0.E", "1.E+5"},
      {123456.78, "-0.0000E", "1.2346E+5"},
      {-0.0, "0.00E", "0.00E+0"},
  };
  expect_all(cases, std::size(cases));
}

// The exponent masks the report builds: the first n characters of "-0.000..." and "E".
TEST(Format, GeneratedExponentMasksKeepTheirWidth) {
  const std::string prototype = "-0." + std::string(38, '0');
  for (size_t n = 4; n <= prototype.size(); ++n) {
    const std::string mask = prototype.substr(0, n) + "E";
    const std::string text = format(98765.4321, mask);
    // Mantissa "9." + (n - 3) decimals, then "E+4".
    EXPECT_EQ(text.size(), n - 1 + 3) << mask;
    EXPECT_EQ(text.substr(0, 2), "9.") << mask;
    EXPECT_EQ(text.substr(text.size() - 3), "E+4") << mask;
  }
}

TEST(Format, NotFiniteValues) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const MaskCase cases[] = {
      {nan, "0.00", "NaN"}, {nan, "+0.00E", "NaN"},  {inf, "+0.0", "+Inf"},     {inf, "#", "Inf"},
      {-inf, "0", "-Inf"},  {-inf, "0.00E", "-Inf"}, {inf, "0.0 eV", "Inf eV"},
  };
  expect_all(cases, std::size(cases));
}

TEST(Format, HugeMagnitudesAreWrittenInFull) {
  const std::string text = format(1e308, "0.00");
  EXPECT_EQ(text, "1" + std::string(308, '0') + ".00");
  EXPECT_EQ(format(std::numeric_limits<double>::denorm_min(), "0.00"), "0.00");
  EXPECT_EQ(format(-std::numeric_limits<double>::max(), "0.00E"), "-1.80E+308");
}

// A negative value that rounds to zero must not come out as "-0", whatever the mask.
TEST(Format, NoMinusOnZeroResults) {
  const char* masks[] = {"0",
                         "#",
                         "-#",
                         "0.0",
                         "-###.0000000",
                         "+0.000",
                         "###,###,###,#00",
                         "-#############0.000000000000"};
  for (const char* mask : masks)
    for (double v : {-1e-20, -0.0, -1e-13, -4e-14})
      EXPECT_EQ(format(v, mask).find('-'), std::string::npos) << v << " \"" << mask << '"';
}

// Rounding by hand on the shortest fixed-notation digits, half away from zero: what a person
// rounding the printed number gets. Masks of one "0" before the point and `decimals` zeros.
std::string rounded_by_hand(double v, int decimals) {
  char buf[400];
  const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::fixed);
  std::string digits(buf, res.ptr);
  size_t point = digits.find('.');
  if (point == std::string::npos) {
    point = digits.size();
    digits += '.';
  }
  digits.append(static_cast<size_t>(decimals) + 1, '0');
  const bool up = digits[point + 1 + static_cast<size_t>(decimals)] >= '5';
  std::string kept =
      digits.substr(0, point) + digits.substr(point + 1, static_cast<size_t>(decimals));
  if (up) {
    size_t i = kept.size();
    while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
    if (i == 0)
      kept.insert(0, 1, '1');
    else
      ++kept[i - 1];
  }
  while (kept.size() > static_cast<size_t>(decimals) + 1 && kept[0] == '0') kept.erase(0, 1);
  const bool zero = kept.find_first_not_of('0') == std::string::npos;
  const size_t cut = kept.size() - static_cast<size_t>(decimals);
  return (v < 0 && !zero ? "-" : "") + kept.substr(0, cut) + "." + kept.substr(cut);
}

// Coordinates of every size, values whose shortest digits end in a 5 just past the mask's
// decimals (ties, which the shortest digits decide and the binary value does not), and their
// neighbours one binary place either side.
TEST(Format, FixedDecimalsRoundTheShortestDigitsAtEveryMagnitude) {
  std::mt19937_64 random(66);
  std::uniform_real_distribution<double> unit(-1, 1);
  for (int decimals : {1, 4, 7, 8, 12, 15}) {
    const std::string mask = "0." + std::string(static_cast<size_t>(decimals), '0');
    for (int i = 0; i < 3000; ++i) {
      const double scale = std::pow(10.0, i % 12 - 4);
      double v = unit(random) * scale;
      if (i % 3 == 1) {
        // A tie: the digits of v cut after `decimals` places, then a 5.
        char buf[64];
        const auto res =
            std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
        const std::string tie = std::string(buf, res.ptr) + "5";
        v = std::stod(tie);
        if (i % 2 == 0) v = std::nextafter(v, i % 4 == 0 ? 1e300 : -1e300);
      }
      ASSERT_EQ(format(v, mask), rounded_by_hand(v, decimals)) << v << " \"" << mask << '"';
    }
  }
}

// Written onto the end of a text, a number leaves what is there alone, whichever way it is
// written (fixed decimals, shortest digits, exponent, not finite).
TEST(Format, WrittenOntoTheEndOfATextKeepsItsStart) {
  const MaskCase cases[] = {{-12.345678901, "-###0.00000000", ""}, {2.675, "0.00", ""},
                            {1234567.5, "###,###.#", ""},         {-1.5e-7, "+0.00E", ""},
                            {std::nan(""), "0.0 eV", ""},          {-0.0, "+0.0000", ""}};
  for (const MaskCase& c : cases) {
    std::string text = "C 12 ";
    format_to(text, c.value, c.mask);
    EXPECT_EQ(text, "C 12 " + format(c.value, c.mask)) << c.mask;
  }
}

// A mask read once writes what format() writes, also padded to a field: the column masks' fast
// path (values off and on a rounding tie, negative zero, too many digits for the field) and
// the masks it leaves to the digits (suffix, grouping, exponent, not finite).
TEST(Format, MaskReadOnceWritesAsFormatDoesAndPadsToTheField) {
  const MaskCase cases[] = {{-12.345678901, "-###0.00000000", ""}, {2.675, "0.00", ""},
                            {-0.0, "+0.0000", ""},               {0.00000004, "-###.0000000", ""},
                            {123456789012.5, "-##0.0000000", ""}, {1e300, "-###0.00000000", ""},
                            {1.25, "0.0 eV", ""},                 {1234567.5, "###,###.#", ""},
                            {-1.5e-7, "+0.00E", ""},              {-HUGE_VAL, "+0.0000", ""},
                            {std::nan(""), "0.0", ""}};
  for (const MaskCase& c : cases) {
    const NumberFormat f(c.mask);
    const std::string plain = format(c.value, c.mask);
    EXPECT_EQ(f(c.value), plain) << c.mask;
    std::string text = "C";
    f.append_padded(text, "  ", c.value, 15);
    const std::string field = "  " + plain;
    EXPECT_EQ(text, "C" + std::string(field.size() < 15 ? 15 - field.size() : 0, ' ') + field)
        << c.mask << ' ' << c.value;
  }
}

}  // namespace
}  // namespace vextal::base
