// A molecule as the assignment lines of an array script, for the optimisers' result.
#include <cmath>
#include <string>

#include "base/convert.h"
#include "base/platform.h"
#include "base/text.h"
#include "scf/report_fields.h"
#include "scf/rivuv.h"

namespace vextal::scf {

namespace {

// Builds the text for both public overloads; a null charges pointer leaves out the q() line and
// nothing else. Symbols and values are read at indices 1 to count, so the arrays must reach that
// far.
std::string arrays_text(const base::Array<std::string>& symbols, const base::Array<double>& x,
                        const base::Array<double>& y, const base::Array<double>& z,
                        const base::Array<double>* charges, int64_t count, int64_t decimals) {
  const std::string eol = "\n";
  const std::string quote = "\"";
  // The literal 0.0 fills element 0 of each list, so atom i lands at index i in the script. The
  // parentheses stay open here and are closed when the lines are joined.
  std::string lx = "x()=array(0.0", ly = "y()=array(0.0", lz = "z()=array(0.0";
  std::string lq = "q()=array(0.0";
  std::string names = "atom()=string_split(" + quote;
  // A value that is not a number fails the magnitude test and is written as 0.0 too.
  const auto add = [decimals](std::string& line, double v) {
    // Magnitudes up to 0.00001 become a plain 0.0, so 0.000004 gives ",0.0". Trim keeps padding
    // from the 14-wide field out of the list.
    line += std::fabs(v) > 0.00001 ? "," + base::Trim(format_field(v, 14, decimals)) : ",0.0";
  };
  for (int64_t i = 1; i <= count; ++i) {
    add(lx, x[i]);
    add(ly, y[i]);
    add(lz, z[i]);
    if (charges) add(lq, (*charges)[i]);
    // The comma goes after each symbol but the last, which is added behind the loop. Atoms C and H
    // give atom()=string_split("C,H",",").
    if (i < count) names += symbols[i] + ",";
    base::platform().yield_point();
  }
  // No atom, no symbol: index 0 belongs to none.
  if (count >= 1) names += symbols[count];
  names += quote + "," + quote + "," + quote + ")" + eol;
  std::string t =
      "natoms=" + base::str(count) + eol + names + lx + ")" + eol + ly + ")" + eol + lz + ")" + eol;
  if (charges) t += lq + ")" + eol;
  return t;
}

}  // namespace

std::string rivuv::gen_coordinate_arrays(const base::Array<std::string>& symbols,
                                         const base::Array<double>& x, const base::Array<double>& y,
                                         const base::Array<double>& z, int64_t count,
                                         int64_t decimals) {
  return arrays_text(symbols, x, y, z, nullptr, count, decimals);
}

std::string rivuv::gen_coordinate_arrays(const base::Array<std::string>& symbols,
                                         const base::Array<double>& x, const base::Array<double>& y,
                                         const base::Array<double>& z,
                                         const base::Array<double>& charges, int64_t count,
                                         int64_t decimals) {
  return arrays_text(symbols, x, y, z, &charges, count, decimals);
}

}  // namespace vextal::scf
