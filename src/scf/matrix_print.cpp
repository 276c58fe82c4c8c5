/*
 * Builds matrix listings as one string, cut into blocks of columns that fit a page. Each
 * real-valued overload first clips the requested size to the matrix, then checks that eigenvalues
 * and labels cover the clipped size, and lets for_blocks drive the header lines and rows_of_block
 * the rows. The integer overload shares the blocks but scans the elements first to choose its
 * field width. No state is kept between calls.
 */
#include "scf/matrix_print.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/convert.h"
#include "base/platform.h"
#include "scf/report_fields.h"

namespace vextal::scf {

namespace {

constexpr const char* kEol = "\n";

// One block of columns b..e; a width below 1 counts as 1, so the blocks always advance.
template <typename F>
void for_blocks(int64_t cols, int64_t k, F&& block) {
  const int64_t width = std::max<int64_t>(k, 1);
  // With cols = 7 and k = 3 the blocks are 1..3, 4..6 and 7..7; with cols below 1 the block
  // function is not called at all.
  for (int64_t b = 1; b <= cols; b += width) block(b, std::min(b + width - 1, cols));
}

struct Extent {
  int64_t rows, cols;
};

template <typename M>
Extent extent(const M& a, int64_t rows, int64_t cols) {
  // Only the upper bounds are clipped; a zero or negative request passes through and simply makes
  // the later loops empty.
  return {std::min(rows, a.ubound(1)), std::min(cols, a.ubound(2))};
}

// Dropping to three decimals from magnitude 10 keeps a leading gap in the nine-character field:
// -9.9999 takes seven characters and -123.456 takes eight.
std::string eigenvalue_field(double e) { return fortran_format(e, 9, std::fabs(e) < 10 ? 4 : 3); }

std::string line_end() {
  // Each finished line passes through here, so a long listing reaches the yield point once per
  // line rather than once per matrix.
  base::platform().yield_point();
  return kEol;
}

struct Labels {
  std::string indent;
  std::vector<std::string> prefix;  // prefix[i] for row i
};

Labels make_labels(const base::Array<std::string>& labels, int64_t rows) {
  size_t longest = 0;
  for (int64_t i = 1; i <= rows; ++i) longest = std::max(longest, labels[i].size());
  Labels l;
  l.indent = std::string(std::min<size_t>(longest + 1, 31), ' ');
  // Slot 0 stays empty so that prefix is indexed by the row number itself; the max keeps a
  // negative row count from turning into a huge size.
  l.prefix.resize(static_cast<size_t>(std::max<int64_t>(rows, 0)) + 1);
  // Padding and then cutting gives the labels one width: with a longest label of 4, "C1" becomes
  // "C1" plus three spaces, 5 characters like the indent.
  for (int64_t i = 1; i <= rows; ++i)
    l.prefix[static_cast<size_t>(i)] = (labels[i] + std::string(16, ' ')).substr(0, longest + 1);
  return l;
}

std::string short_eigenvalues(int64_t cols) {
  return "The eigenvalue vector has dimensions too small to accomodate " + base::str(cols) +
         " values.";
}

// The row lines of one block, each headed by `head(i)`.
template <typename H>
void rows_of_block(std::string& t, const base::Array2<double>& a, int64_t rows, int64_t b,
                   int64_t e, H&& head) {
  for (int64_t i = 1; i <= rows; ++i) {
    t += head(i);
    for (int64_t j = b; j <= e; ++j) t += fortran_format(a(i, j), 9, 4);
    t += line_end();
  }
}

std::string column_numbers(int64_t b, int64_t e, int64_t width) {
  std::string t;
  for (int64_t j = b; j <= e; ++j) t += iso(j, width);
  return t;
}

std::string eigenvalues(const base::Array<double>& ev, int64_t b, int64_t e) {
  std::string t;
  for (int64_t j = b; j <= e; ++j) t += eigenvalue_field(ev[j]);
  return t;
}

}  // namespace

std::string fortran_format(double x, int64_t width, int64_t decimals) {
  return rso(x, width, decimals);
}

std::string matrix_print(const base::Array2<double>& a, const base::Array<double>& e, int64_t rows,
                         int64_t cols, int64_t k) {
  const Extent x = extent(a, rows, cols);
  // Compared with the clipped column count, because that is how far the blocks will index e;
  // surplus requested columns do not cause a refusal.
  if (e.ubound() < x.cols) return short_eigenvalues(x.cols);
  std::string t;
  for_blocks(x.cols, k, [&](int64_t b, int64_t f) {
    t += "   " + eigenvalues(e, b, f) + line_end();
    t += column_numbers(b, f, 9) + line_end();
    rows_of_block(t, a, x.rows, b, f, [](int64_t i) { return iso(i, 3); });
    t += line_end();
  });
  return t;
}

std::string matrix_print(const base::Array2<double>& a, const base::Array<double>& e, int64_t rows,
                         int64_t cols, int64_t k, const base::Array<std::string>& labels) {
  const Extent x = extent(a, rows, cols);
  if (e.ubound() < x.cols) return short_eigenvalues(x.cols);
  // Must precede make_labels, which reads labels 1 to x.rows. When both vectors are too short, the
  // eigenvalue message wins.
  if (labels.ubound() < x.rows) return "";
  const Labels l = make_labels(labels, x.rows);
  std::string t;
  for_blocks(x.cols, k, [&](int64_t b, int64_t f) {
    t += l.indent + eigenvalues(e, b, f) + line_end();
    t += l.indent + column_numbers(b, f, 9) + line_end();
    rows_of_block(t, a, x.rows, b, f, [&](int64_t i) { return l.prefix[static_cast<size_t>(i)]; });
    t += line_end();
  });
  return t;
}

std::string matrix_print(const base::Array2<double>& a, int64_t rows, int64_t cols, int64_t k) {
  const Extent x = extent(a, rows, cols);
  std::string t;
  for_blocks(x.cols, k, [&](int64_t b, int64_t f) {
    t += column_numbers(b, f, 9) + line_end();
    rows_of_block(t, a, x.rows, b, f, [](int64_t i) { return iso(i, 3); });
    t += line_end();
  });
  return t;
}

std::string matrix_print(const base::Array2<double>& a, int64_t rows, int64_t cols, int64_t k,
                         const base::Array<std::string>& labels) {
  const Extent x = extent(a, rows, cols);
  if (labels.ubound() < x.rows) return "";
  const Labels l = make_labels(labels, x.rows);
  // The indent for a block's number line is written ahead of it: here for the first block, and at
  // the end of each block for the next. With no columns the result is the indent alone.
  std::string t = l.indent;
  for_blocks(x.cols, k, [&](int64_t b, int64_t f) {
    t += column_numbers(b, f, 9) + line_end();
    rows_of_block(t, a, x.rows, b, f, [&](int64_t i) { return l.prefix[static_cast<size_t>(i)]; });
    t += line_end() + l.indent;
  });
  return t;
}

std::string matrix_print(const base::Array2<int64_t>& a, int64_t rows, int64_t cols, int64_t k) {
  const Extent x = extent(a, rows, cols);
  std::string t(5, ' ');
  // Without a printed element there is no (1, 1) to size the fields from.
  if (x.rows < 1 || x.cols < 1) return t;
  int64_t hi = a(1, 1), lo = a(1, 1);
  for (int64_t i = 1; i <= x.rows; ++i)
    for (int64_t j = 1; j <= x.cols; ++j) {
      hi = std::max(hi, a(i, j));
      lo = std::min(lo, a(i, j));
    }
  // The guards on hi and lo keep the logarithm's argument positive. If log10_field is the decimal
  // logarithm, hi = 123456 gives 5.09 + 0.999, cut to 6 digits, and so a width of 7.
  const int64_t p =
      hi >= 1 ? static_cast<int64_t>(log10_field(static_cast<double>(hi)) + 0.999) : 0;
  // The extra 1 leaves room for the minus sign: -123456 gives 7 and a width of 8. Negating after
  // the conversion to double avoids overflow for the lowest int64_t.
  const int64_t q =
      lo < 0 ? static_cast<int64_t>(log10_field(-static_cast<double>(lo)) + 1.999) : 0;
  const int64_t w = std::max<int64_t>(5, std::max(p, q) + 1);
  for_blocks(x.cols, k, [&](int64_t b, int64_t f) {
    t += column_numbers(b, f, w) + line_end();
    for (int64_t i = 1; i <= x.rows; ++i) {
      t += iso(i, 3);
      for (int64_t j = b; j <= f; ++j) t += iso(a(i, j), w);
      t += line_end();
    }
  });
  return t;
}

}  // namespace vextal::scf
