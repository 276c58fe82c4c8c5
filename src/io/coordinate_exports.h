#pragma once
// Coordinate exports for the user's own programs: Fortran and Basic assignment lines, the
// protein ribbon records and the array-script text for Tabulor. Each writer gives the file's
// whole text, every line ended by "\n"; the window's commands put it into the chosen file.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/array.h"

namespace vextal::core {
struct Globals;
}  // namespace vextal::core

namespace vextal::io {

/// The proposed name of a Fortran export: title + ".f", cut to the title's first 14
/// characters + ".f" when longer than 16.
std::string fortran_file_name(std::string_view title);
/// The proposed name of a Tabulor export: title + ".txt", cut to the title's first 14
/// characters + ".txt" when the title is longer than 14.
std::string tabulor_file_name(std::string_view title);

/// Atoms 1..natoms: the Fortran block, the x,y reprise when the z values spread over less than
/// 0.1 (else an end line), and the Basic block.
std::string fortran_coordinates(std::string_view title, const core::Globals& g);

/// Why the ribbon arrays cannot give the records of their counts; nullopt when they can.
std::optional<std::string> ribbon_arrays_problem(const core::Globals& g);
/// The ribbon header and records 1..nribbon_atoms (backbone entries 1..ncarbonyls with their
/// carbonyl oxygens). The arrays must hold the counts (ribbon_arrays_problem).
std::string ribbon_coordinates(std::string_view title, const core::Globals& g);

/// The array-script block: natoms=, the symbol list and the x, y, z lists of atoms 1..count,
/// and with charges the Q list. Throws base::OutOfBounds when an array ends early.
std::string gen_coordinate_array(const base::Array<std::string>& atom, const base::Array<double>& x,
                                 const base::Array<double>& y, const base::Array<double>& z,
                                 int64_t count, int64_t unused);
std::string gen_coordinate_array(const base::Array<std::string>& atom, const base::Array<double>& x,
                                 const base::Array<double>& y, const base::Array<double>& z,
                                 const base::Array<double>& charges, int64_t count, int64_t unused);
/// The Tabulor file: two comment lines, the block (with charges while Qcharges), an empty line
/// and the closing line.
std::string tabulor_coordinates(std::string_view title, const core::Globals& g);

}  // namespace vextal::io
