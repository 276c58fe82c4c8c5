#pragma once
// The process's one SCF engine, shared by every main window like the molecule.

#include <cstdint>
#include <string>

#include "base/array.h"
#include "scf/rivuv.h"

namespace vextal::app {

/// Made on first use; lives for the process. Its orbital file goes through binary_file_write.
scf::rivuv& the_rivuv();

/// Writes elements (0..rows, 0..cols) of m, row by row, as little-endian doubles to the colon
/// path `name` beside the program. False, and nothing written, when m is smaller or a folder
/// on the path is missing.
bool binary_file_write(const std::string& name, const base::Array2<double>& m, int64_t rows,
                       int64_t cols);

}  // namespace vextal::app
