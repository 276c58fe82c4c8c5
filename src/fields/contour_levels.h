#pragma once
// The contour levels of a potential grid: a cubic scale symmetric about zero, fitted to the
// grid's largest magnitude or taken from a fixed table, with its legend in J/mol and a shading
// colour per level. Shared by the charge, protein and other contour overlays.

#include <cstdint>
#include <string>
#include <vector>

#include "base/color.h"

namespace vextal::fields {

/// One level unit of the potential (e per canvas pixel) in J/mol.
inline constexpr double kJoulePerMolPerUnit = 1389360.0;

struct LevelRequest {
  double potential_max = 0;  ///< the grid's largest value, at least 0
  double potential_min = 0;  ///< the grid's smallest value, at most 0
  bool n3_checked = false;   ///< "Set number of contour levels to n3"
  double n3 = 0;             ///< the n3 field read as a number (used only while n3_checked)
  int64_t epsilon = 1;       ///< shown in the legend
  std::string pomsym;        ///< the plus-minus sign
  bool with_zero = false;    ///< a zero level between the signs (the protein overlays)
  /// With a zero level: whether it is stored when no level of either sign is (n3 = 1).
  bool lone_zero = true;
  /// The pair-field overlays keep only |k| >= 3 and show their legend in thousandths.
  bool drop_inner = false;
  double legend_divisor = 1;
  /// The heading of a legend that names no table, and whether such a legend ends with epsilon
  /// (a table legend always does).
  std::string heading = "Contours:";
  bool epsilon_in_legend = true;
};

struct ContourLevels {
  int64_t level_count = 0;  ///< levels of each sign, 0..20
  double level_base = 0;    ///< level k is level_base * k^3; 0 when level_count is 0
  int64_t t = 0;            ///< the n3 request, truncated (0 when n3 is not used)
  std::vector<int64_t> k;   ///< per stored level, ascending: -n..-1 (0) 1..n
  std::vector<double> values;
  std::vector<base::Color> shades;
  std::string legend;  ///< "Contours: {0, ±a, ±b, ±c,  ... , ±top J/mol} with epsilon = e"
};

/// The levels for a grid. Without n3: 20 per sign, the top level at the largest magnitude m.
/// With n3 = t: t <= 0 the fixed table |t / 200| / 22^3 per k^3 (every level 0 for t = 0);
/// t >= 1 half of t per sign, at most 20, the top level at m. t = 1 stores no level (none at
/// all without a zero level, only the zero level with one); its legend reads ±0 ... ±00.
/// Values that are not finite (a field of infinities) give a level base of 0.
ContourLevels contour_levels(const LevelRequest& r);

/// The shading colour of level k among n per sign: reds above zero, blue-greens at and below;
/// even k are darker. Channels past the fold clamp to 0.
base::Color level_shade(int64_t k, int64_t n);

/// A value in J/mol rounded to three significant digits, as the legend shows it.
double three_digits(double v);

}  // namespace vextal::fields
