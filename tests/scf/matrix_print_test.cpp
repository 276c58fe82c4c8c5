// The plain-text matrix listings: fields, blocks, labels, refusals and integer widths.
#include "scf/matrix_print.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vextal::scf {
namespace {

// Element (i, j) is i + 0.1 j, so a printed number names its own place: 2.3000 can only be row 2,
// column 3. That holds up to nine columns, since column 10 of row 1 would equal 2.0.
base::Array2<double> real_matrix(int64_t rows, int64_t cols) {
  base::Array2<double> a(rows, cols);
  for (int64_t i = 1; i <= rows; ++i)
    for (int64_t j = 1; j <= cols; ++j)
      a(i, j) = static_cast<double>(i) + 0.1 * static_cast<double>(j);
  return a;
}

// Shifts the 0-based vector by one, because the printer's arrays count from 1.
base::Array<double> values(std::vector<double> v) {
  base::Array<double> e(static_cast<int64_t>(v.size()));
  for (size_t i = 0; i < v.size(); ++i) e[static_cast<int64_t>(i) + 1] = v[i];
  return e;
}

base::Array<std::string> labels(std::vector<std::string> v) {
  base::Array<std::string> l(static_cast<int64_t>(v.size()));
  for (size_t i = 0; i < v.size(); ++i) l[static_cast<int64_t>(i) + 1] = v[i];
  return l;
}

TEST(ScfMatrixPrint, Fields) {
  // A refused format gives one star more than the width asked for: 10 stars for width 9. A
  // negative width gives an empty string instead.
  EXPECT_EQ(fortran_format(1.5, 9, 13), std::string(10, '*'));
  EXPECT_EQ(fortran_format(1.5, 19, 2), std::string(20, '*'));
  EXPECT_EQ(fortran_format(1.5, -1, 2), "");
  EXPECT_EQ(fortran_format(1.5, -7, 2), "");
  EXPECT_EQ(fortran_format(1.5, 5, -1), std::string(6, '*'));
  // 1000.0000 fills all nine characters, so in a listing it would touch the column to its left.
  EXPECT_EQ(fortran_format(1000, 9, 4), "1000.0000");
  // A number wider than its field keeps its sign and digits.
  EXPECT_EQ(fortran_format(-1234.5, 9, 4), "-1234.5000");
  // Eigenvalues take three decimals from 10 on.
  const base::Array2<double> a = real_matrix(1, 2);
  // The eigenvalue row starts with the three characters that the row number takes below, so each
  // value ends above its column. 12.3456 rounds to 12.346 at three decimals.
  EXPECT_EQ(matrix_print(a, values({12.3456, 9.87654}), 1, 2, 10),
            "      12.346   9.8765\n"
            "        1        2\n"
            "  1   1.1000   1.2000\n"
            "\n");
}

TEST(ScfMatrixPrint, BlocksAndCounts) {
  const base::Array2<double> a = real_matrix(2, 3);
  const std::string two_blocks =
      "        1        2\n"
      "  1   1.1000   1.2000\n"
      "  2   2.1000   2.2000\n"
      "\n"
      "        3\n"
      "  1   1.3000\n"
      "  2   2.3000\n"
      "\n";
  EXPECT_EQ(matrix_print(a, 2, 3, 2), two_blocks);
  EXPECT_EQ(matrix_print(a, 9, 9, 2), two_blocks);  // counts cut to the bounds
  // No columns means no block and so no text, whereas no rows still leaves the column numbers and
  // the closing empty line.
  EXPECT_EQ(matrix_print(a, 2, 0, 2), "");
  EXPECT_EQ(matrix_print(a, 0, 1, 2), "        1\n\n");
  // A block width below 1 prints one column per block.
  EXPECT_EQ(matrix_print(a, 1, 2, 0), "        1\n  1   1.1000\n\n        2\n  1   1.2000\n\n");
}

TEST(ScfMatrixPrint, LabelsAndRefusals) {
  const base::Array2<double> a = real_matrix(2, 2);
  const auto ev = values({-0.5, 0.25});
  // The left margin is the longest label plus one: "H10(s)" has 6 characters, so the first
  // 9-character column ends at 7 + 9 = 16 in every row.
  EXPECT_EQ(matrix_print(a, ev, 2, 2, 5, labels({"C1(s)", "H10(s)"})),
            "         -0.5000   0.2500\n"
            "               1        2\n"
            "C1(s)     1.1000   1.2000\n"
            "H10(s)    2.1000   2.2000\n"
            "\n");
  // A label far shorter than the longest gets 16 blanks only.
  const std::string longest(20, 'x');
  const std::string text = matrix_print(a, 2, 1, 5, labels({longest, "a"}));
  // The margin is 21 here, but the short label ends its number at 1 + 16 + 9 = 26 instead of 30.
  // With labels and no eigenvalues, one more margin follows the last block.
  EXPECT_EQ(text, std::string(21, ' ') + "        1\n" + longest + "    1.1000\n" + "a" +
                      std::string(16, ' ') + "   2.1000\n\n" + std::string(21, ' '));
  EXPECT_EQ(matrix_print(a, 2, 0, 5, labels({"ab", "c"})), "   ");
  EXPECT_EQ(matrix_print(a, 0, 0, 5, labels({})), " ");
  // Eigenvalues too few: the message, before the label test.
  const base::Array2<double> wide = real_matrix(2, 6);
  const std::string refusal =
      "The eigenvalue vector has dimensions too small to accomodate 6 values.";
  // Both inputs are wrong here, four eigenvalues for six columns and no labels for two rows, so
  // the text returned shows which test comes first.
  EXPECT_EQ(matrix_print(wide, values({1, 2, 3, 4}), 2, 6, 5, labels({})), refusal);
  EXPECT_EQ(matrix_print(wide, values({1, 2, 3, 4}), 2, 6, 5), refusal);
  // A label count that differs from the row count gives an empty string, not a message.
  EXPECT_EQ(matrix_print(a, ev, 2, 2, 5, labels({"one"})), "");
  EXPECT_EQ(matrix_print(a, 2, 2, 5, labels({"one"})), "");
}

TEST(ScfMatrixPrint, IntegerWidths) {
  struct Case {
    int64_t hi, lo;
    size_t width;
  };
  // The pairs sit on either side of a step in the width, which falls just above a power of ten and
  // not on it: 10023 still gets 5 characters, 10024 gets 6. A minus sign costs one more, so the
  // same step comes at -1003.
  const Case cases[] = {{10023, 0, 5}, {10024, 0, 6}, {1, -1002, 5}, {1, -1003, 6}, {1, -10000, 6}};
  for (const Case& c : cases) {
    base::Array2<int64_t> a(1, 2);
    a(1, 1) = c.hi;
    a(1, 2) = c.lo;
    const std::string text = matrix_print(a, 1, 2, 10);
    const std::string header = text.substr(0, text.find('\n'));
    // The header is a margin of 5 and then one field per column.
    EXPECT_EQ(header.size(), 5 + 2 * c.width) << c.hi << " " << c.lo;
  }
  // Only two elements are set, and the zeros expected below rely on the array starting out
  // cleared. Integer blocks follow each other without an empty line, and their column numbers end
  // two characters to the right of the values.
  base::Array2<int64_t> a(2, 3);
  a(1, 1) = 7;
  a(2, 3) = -4;
  EXPECT_EQ(matrix_print(a, 2, 3, 2),
            "         1    2\n"
            "  1    7    0\n"
            "  2    0    0\n"
            "    3\n"
            "  1    0\n"
            "  2   -4\n");
  // No element to size from: the leading blanks alone.
  EXPECT_EQ(matrix_print(base::Array2<int64_t>(0, 0), 1, 1, 5), "     ");
  EXPECT_EQ(matrix_print(a, 2, 0, 5), "     ");
}

}  // namespace
}  // namespace vextal::scf
