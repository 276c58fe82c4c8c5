#pragma once
// Small builders for deck tests: texts from lines, and molecules with flags and charges.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/globals.h"
#include "core_fixture.h"

namespace vextal::test {

/// The lines, each followed by eol.
inline std::string deck_of(std::initializer_list<std::string_view> lines,
                           std::string_view eol = "\n") {
  std::string s;
  for (std::string_view l : lines) (s += l) += eol;
  return s;
}

/// The lines of a text split at eol (a final eol gives no empty last line).
inline std::vector<std::string> lines_of(std::string_view text, std::string_view eol = "\n") {
  std::vector<std::string> out;
  size_t start = 0;
  while (start < text.size()) {
    const size_t at = text.find(eol, start);
    if (at == std::string_view::npos) {
      out.emplace_back(text.substr(start));
      break;
    }
    out.emplace_back(text.substr(start, at - start));
    start = at + eol.size();
  }
  return out;
}

/// A Cartesian molecule with every flag 1, the header lines set and "\n" line ends.
struct Deck : Molecule {
  Deck() { header(); }
  explicit Deck(std::initializer_list<Atom> atoms) : Molecule(atoms) {
    header();
    for (int64_t i = 1; i <= g.natoms; ++i) g.oppx[i] = g.oppy[i] = g.oppz[i] = 1;
  }
  void header() {
    g.firstline = "PM7 XYZ";
    g.secondline = "title";
    g.thirdline = " ";
    g.rtrn = "\n";
  }
};

}  // namespace vextal::test
