#include "fields/scaling_factors.h"

#include "base/text.h"

namespace vextal::fields {

const std::array<std::string_view, 18>& scaling_factor_rows() {
  static constexpr std::array<std::string_view, 18> rows = {
      "AM1,0.9532",
      "PM3,0.9761",
      "Hartree Fock,0.9085,0.9085,0.8953,0.8953,0.8953,0.8992,0.8992,0.8992,0.8992",
      "ROHF,0.9085,0.9085,0.8953,0.8953,0.8953,0.8992,0.8992,0.8992,0.8992",
      "MP2FC,0.9434,0.9434,0.9434,0.9434,0.9434,0.9370,0.9370,0.9370,0.9370",
      "MP2FU,0.9427,0.9427,0.9427,0.9427,0.9427,0.9427,0.9427,0.9427,0.9427",
      "MP4,0.9438,0.9438,0.9438,0.9438,0.9438,0.9438,0.9438,0.9438,0.9438",
      "BLYP,0.9945,0.9945,0.9945,0.9945,0.9945,0.9945,0.9945,0.9945,0.9945",
      "B3LYP,0.9614,0.9614,0.9614,0.9614,0.9614,0.9614,0.9614,0.9614,0.9614",
      "B3PW91,0.9573,0.9573,0.9573,0.9573,0.9573,0.9573,0.9573,0.9573,0.9573",
      "CID,0.9240,0.9240,0.9240,0.9240,0.9240,0.9240,0.9240,0.9240,0.9240",
      "CISD,0.9218,0.9218,0.9218,0.9218,0.9218,0.9218,0.9218,0.9218,0.9218",
      "QCISD,0.9537,0.9537,0.9537,0.9537,0.9537,0.9537,0.9537,0.9537,0.9537",
      "QCISD(T),0.9537,0.9537,0.9537,0.9537,0.9537,0.9537,0.9537,0.9537,0.9537",
      "CCD,0.9431,0.9431,0.9431,0.9431,0.9431,0.9431,0.9431,0.9431,0.9431",
      "CCSD,0.9431,0.9431,0.9431,0.9431,0.9431,0.9431,0.9431,0.9431,0.9431",
      "CCSD(T),0.9431,0.9431,0.9431,0.9431,0.9431,0.9431,0.9431,0.9431,0.9431",
      "Unknown or user scaling,1.,1.,1.,1.,1.,1.,1.,1.,1.",
  };
  return rows;
}

std::string fixed_scaling_factor(std::string_view method) {
  const std::string name = base::Trim(method);
  // The semiempirical methods have one factor whatever the basis; the user's own row is a plain
  // 1 written with the table's four decimals.
  if (base::equals_nocase(name, "AM1")) return "0.9532";
  if (base::equals_nocase(name, "PM3")) return "0.9761";
  if (base::equals_nocase(name, "Unknown or user scaling")) return "1.0000";
  return "";
}

ScalingLookup lookup_scaling_factor(std::string_view method, int64_t basis_row) {
  using Outcome = ScalingLookup::Outcome;
  if (std::string fixed = fixed_scaling_factor(method); !fixed.empty())
    return {Outcome::Fixed, std::move(fixed)};
  const std::string name = base::Trim(method);
  const auto& rows = scaling_factor_rows();
  // Rows 1 and 2 belong to the fixed-factor methods above; the first row naming the method is
  // its own, as the shorter names stand first.
  for (std::size_t r = 2; r < rows.size(); ++r) {
    if (base::InStr(rows[r], name) == 0) continue;
    // Basis row k is column k, the row's field k + 1; row 0 ("semiempirical") has no column,
    // and its field 1 would be the method's name, not a factor.
    if (basis_row < 1 || basis_row > 9) return {Outcome::NoColumn, ""};
    return {Outcome::Found, base::NthField(rows[r], ",", basis_row + 1)};
  }
  return {Outcome::NotFound, ""};
}

}  // namespace vextal::fields
