#pragma once
// Plain-text listings of matrices for callers of the SCF results: blocks of at most `k`
// columns, each a line of column numbers (and, for eigenvector matrices, a line of
// eigenvalues) over one line per row, headed by the row number or a label. Rows and columns
// are used from 1 and cut to the matrix's bounds; every line ends in "\n".

#include <cstdint>
#include <string>

#include "base/array.h"

namespace vextal::scf {

/// The real field of the listings: the value with `decimals` decimals right-aligned in
/// `width` (the report's rso field).
std::string fortran_format(double x, int64_t width, int64_t decimals);

/// Columns headed by their eigenvalues e(j); rows by number. An e shorter than the printed
/// columns gives only a message.
std::string matrix_print(const base::Array2<double>& a, const base::Array<double>& e, int64_t rows,
                         int64_t cols, int64_t k);
/// As above with row labels; a label list shorter than the printed rows gives "".
std::string matrix_print(const base::Array2<double>& a, const base::Array<double>& e, int64_t rows,
                         int64_t cols, int64_t k, const base::Array<std::string>& labels);
std::string matrix_print(const base::Array2<double>& a, int64_t rows, int64_t cols, int64_t k);
/// Row labels, every block's column numbers indented past them; the text ends in the indent.
std::string matrix_print(const base::Array2<double>& a, int64_t rows, int64_t cols, int64_t k,
                         const base::Array<std::string>& labels);
/// Integers in fields sized to the largest and smallest printed element (at least 5).
std::string matrix_print(const base::Array2<int64_t>& a, int64_t rows, int64_t cols, int64_t k);

}  // namespace vextal::scf
