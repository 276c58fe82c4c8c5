#pragma once
// Open Babel's bonds of a PDB file of the test data: the judge of the renderers' bond lists.

#include <algorithm>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "model/io_support.h"
#include "support/test_data.h"

namespace vextal::test {

/// 1-based atom pairs (lower number first) from the SDF bond block; atoms gets the atom count.
inline std::set<std::pair<int64_t, int64_t>> obabel_bonds(const std::string& relative,
                                                          int64_t& atoms) {
  const CommandOutput out =
      run_command("obabel -ipdb '" + data_path(relative) + "' -osdf 2>/dev/null");
  std::istringstream in(out.text);
  std::string line;
  for (int k = 0; k < 4; ++k) std::getline(in, line);
  atoms = std::stoll(line.substr(0, 3));
  const int64_t bonds = std::stoll(line.substr(3, 3));
  for (int64_t k = 0; k < atoms; ++k) std::getline(in, line);
  std::set<std::pair<int64_t, int64_t>> out_bonds;
  for (int64_t k = 0; k < bonds; ++k) {
    std::getline(in, line);
    const int64_t a = std::stoll(line.substr(0, 3)), b = std::stoll(line.substr(3, 3));
    out_bonds.insert({std::min(a, b), std::max(a, b)});
  }
  return out_bonds;
}

}  // namespace vextal::test
