// Fixed-width fields of the report; a number wider than its field is written in full.
#include "scf/report_fields.h"

#include <gtest/gtest.h>

namespace vextal::scf {
namespace {

std::string blanks(int k) { return std::string(static_cast<size_t>(k), ' '); }
std::string stars(int k) { return std::string(static_cast<size_t>(k), '*'); }

TEST(ScfReportFields, TextAndIntegers) {
  EXPECT_EQ(aso("an", 4), blanks(2) + "an");
  EXPECT_EQ(aso("X (A)", 12), blanks(7) + "X (A)");
  EXPECT_EQ(aso("abcdef", 4), "cdef");
  EXPECT_EQ(aso("an", 13), stars(13));
  EXPECT_EQ(aso("an", 40), stars(29));
  EXPECT_EQ(aso("an", 0), "");
  EXPECT_EQ(iso(42, 5), blanks(3) + "42");
  EXPECT_EQ(iso(-7, 3), " -7");
  EXPECT_EQ(iso(12345, 3), "12345");
  EXPECT_EQ(iso(-123, 3), "-123");
  EXPECT_EQ(iso(1000, 3), "1000");
  EXPECT_EQ(iso(5, 25), stars(16));
  EXPECT_EQ(iso(5, 0), "");
}

TEST(ScfReportFields, Reals) {
  struct Case {
    double v;
    int64_t w, d;
    std::string want;
  };
  const Case rso_cases[] = {
      {-3.14159, 8, 3, "  -3.142"}, {123456.789, 8, 3, "123456.789"},
      {2.7, 4, 0, "   3"},          {0.2, 4, 0, "    "},
      {0.0, 4, 0, "   0"},          {1, 20, 2, stars(21)},
      {1, 10, 13, stars(11)},       {-0.00001, 9, 4, "   0.0000"},
  };
  for (const Case& c : rso_cases) EXPECT_EQ(rso(c.v, c.w, c.d), c.want) << c.v;
  const Case format_cases[] = {
      {3.14159, 7, 4, " 3.1416"},
      {-3.14159, 7, 4, "-3.1416"},
      {0, 16, 10, blanks(4) + "0.0000000000"},
      {12345.678, 9, 3, "12345.678"},
      {123456.78, 9, 3, "  1.235E+5"},
      {-123456.78, 9, 3, "  -1.23E+5"},
      {-1.5e12, 12, 6, "  -1.5000E+12"},
      {0.05, 5, 4, "0.0500"},
      {0.5, 5, 4, "  5E-1"},
      {123456789012345.0, 20, 2, "  123456789012345.00"},
      {1, 40, 2, stars(41)},
      {1, 10, 23, "  1.0000E+0"},
      // Rounding up to one more digit, and a power of ten whose logarithm falls just short,
      // take the exponent form instead of losing their first digit.
      {9.99996, 6, 4, "   1E+1"},
      {1e15, 15, 0, "  1.00000000E+15"},
      {3, 3, 0, "  3"},
      {1000, 3, 0, "1E+3"},
      // Negative decimals: as many decimals, and the plus sign kept on positive values.
      {1.2, 14, -6, "     +1.200000"},
      {-0.35, 14, -6, "     -0.350000"},
  };
  for (const Case& c : format_cases) EXPECT_EQ(format_field(c.v, c.w, c.d), c.want) << c.v;
  EXPECT_EQ(log10_field(10), 1);
  EXPECT_EQ(log10_field(100), 2);
  EXPECT_EQ(log10_field(1000), 3);
  EXPECT_EQ(log10_field(1e15), 14.999999999999998);
}

}  // namespace
}  // namespace vextal::scf
