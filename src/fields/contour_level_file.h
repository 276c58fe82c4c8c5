#pragma once
// "contlevels.txt": the levels of the window's last contour map of a field, in attojoules,
// cal/mol, kJ/mol and J/mol (the Coulomb factor e^2 / (4 pi eps0 1 Angstrom) in each unit), so
// the user can read off what each line stands for. Written on request, never read back.

#include <cstdint>
#include <optional>
#include <string>

#include "base/array.h"

namespace vextal::fields {

inline constexpr const char* kContourLevelFileName = "contlevels.txt";
inline constexpr const char* kOrbitalLevelsNotStored =
    "The levels of orbital contour plots are not stored.";

/// The listing of levels 1..count (count cut to the array's bound), six blocks of a rule of 75
/// hyphens, a header and the levels twelve to a line, each line ending in "," and `eol`.
std::string contour_level_text(const base::Array<double>& levels, int64_t count,
                               const std::string& eol = "\n");

/// One level's text in block 1..6: the level as stored times the block's factor, in the block's
/// number form ("+0.00231", "332", "+1.3894", "+1389", "1390", "1400" for 0.001).
std::string contour_level_entry(double level, int block);

/// Why no listing is written: nullopt when there is one to write; an empty text when the command
/// just returns (fewer than 3 levels); else the message to show (an orbital map's levels).
std::optional<std::string> contour_level_refusal(int64_t count, bool orbital_contours);

}  // namespace vextal::fields
