#pragma once
// Vibrational frequency scaling factors by method and basis set, as the scaling-factor dialog
// offers them before a Gaussian output is read.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vextal::fields {

/// The table rows 1 to 18 (element 0 is row 1), each one text of comma-joined fields: the
/// method's name, then the factors of basis columns 1 to 9 as stored ("0.9370", row 18 "1.").
/// Rows 1 and 2 (AM1, PM3) hold one factor for the method as a whole. A method whose name is
/// part of another's stands first (CISD before QCISD), so the first row containing a name is
/// its own.
const std::array<std::string_view, 18>& scaling_factor_rows();

/// The names of basis columns 1 to 9, joined by ",".
inline constexpr std::string_view kBasisSetNames =
    "3-21G,3-21G*,6-31G,6-31G(d),6-311G(d),6-31G(d,p),6-31+G**,cc-pVDZ,cc-pVTZ";

/// Shown, followed by a blank and the support contact, when the method is in no table row.
inline constexpr std::string_view kScalingFactorNotFound =
    "failure to find match, please enter scaling factor by hand and report problem to";

/// The factor of AM1 ("0.9532"), PM3 ("0.9761") or "Unknown or user scaling" ("1.0000"); the
/// name is trimmed and compared ignoring case. "" for every other method.
std::string fixed_scaling_factor(std::string_view method);

struct ScalingLookup {
  enum class Outcome {
    Fixed,     ///< a fixed-factor method: show `factor`, clear the basis selection
    Found,     ///< `factor` is the table's, exactly as stored
    NoColumn,  ///< the basis row has no column (row 0 "semiempirical", or past row 9)
    NotFound,  ///< no table row contains the method's name
  };
  Outcome outcome = Outcome::NotFound;
  std::string factor;
};

/// The factor for a method (a popup row's text; trailing blanks and tabs are trimmed) and a
/// basis popup row (1 to 9 name columns 1 to 9). Searched methods are matched by containment
/// in rows 3 to 18, first match winning.
ScalingLookup lookup_scaling_factor(std::string_view method, int64_t basis_row);

}  // namespace vextal::fields
