#pragma once
// A molecule for the Gaussian deck tests, with "\n" line ends, and the lines of a deck text.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/molecule.h"

namespace vextal::test {

struct GaussianMol : Molecule {
  GaussianMol() { g.rtrn = "\n"; }
  void add(const std::string& symbol, double x = 0, double y = 0, double z = 0) {
    Molecule::add({symbol, x, y, z});
  }
  void select(std::initializer_list<int64_t> atoms) {
    for (int64_t i = 1; i <= g.natoms; ++i) g.selected[i] = false;
    for (int64_t i : atoms) g.selected[i] = true;
  }
};

/// The lines of `text` at "\n"; a final line end gives an empty last line.
inline std::vector<std::string> text_lines(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start <= text.size()) {
    size_t at = text.find('\n', start);
    if (at == std::string::npos) at = text.size();
    out.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  return out;
}

/// The lines of a Gaussian deck from its route on: the Link0 and comment lines in front of the
/// route left out.
inline std::vector<std::string> job_lines(const std::string& text) {
  std::vector<std::string> l = text_lines(text);
  size_t k = 0;
  while (k < l.size() && (l[k].starts_with('%') || l[k].starts_with('!'))) ++k;
  l.erase(l.begin(), l.begin() + static_cast<std::ptrdiff_t>(k));
  return l;
}

}  // namespace vextal::test
