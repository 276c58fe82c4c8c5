#pragma once
// The main window's share of the SCF results services: the vector-file writer, the matrix
// copy, the SQL time stamp, the report's save dialog, and the plain-text matrix listings.
// None of them reads the window's state.

#include <cstdint>
#include <string>

#include "base/array.h"

namespace vextal::app {

class MainWindowScfServices {
 public:
  /// Elements (0..rows, 0..cols) of m as doubles into the colon path `name` beside the program.
  bool binary_file_write(const std::string& name, const base::Array2<double>& m, int64_t rows,
                         int64_t cols) const;
  /// An independent copy with the same bounds, index 0 included.
  base::Array2<double> matdup(const base::Array2<double>& m) const;
  /// The local date and time as "yyyy-mm-dd hh:mm:ss"; also kept as Globals.date_reference.
  std::string date_SQL_now() const;
  /// Offers the save dialog with `default_name` and writes the report and one line end; a
  /// file that cannot be written says so.
  void save_scfoutput(const std::string& default_name, const std::string& report) const;

  std::string fortran_format(double x, int64_t width, int64_t decimals) const;
  std::string matrix_print(const base::Array2<double>& a, const base::Array<double>& e,
                           int64_t rows, int64_t cols, int64_t k) const;
  std::string matrix_print(const base::Array2<double>& a, const base::Array<double>& e,
                           int64_t rows, int64_t cols, int64_t k,
                           const base::Array<std::string>& labels) const;
  std::string matrix_print(const base::Array2<double>& a, int64_t rows, int64_t cols,
                           int64_t k) const;
  std::string matrix_print(const base::Array2<double>& a, int64_t rows, int64_t cols, int64_t k,
                           const base::Array<std::string>& labels) const;
  std::string matrix_print(const base::Array2<int64_t>& a, int64_t rows, int64_t cols,
                           int64_t k) const;
};

}  // namespace vextal::app
