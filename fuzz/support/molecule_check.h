#pragma once
// What the deck targets check around a reader: a window-sized molecule that already holds four
// atoms, and a picture of everything a reader may write, to tell that a refused text left the
// molecule exactly as it was.

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/bit_matrix.h"
#include "core/deck_cleanup_support.h"
#include "core/globals.h"
#include "support/entry.h"
#include "support/molecule.h"

namespace vextal::fuzz {

/// The deck tests' molecule of an opened window, four atoms off the axes with a Cartesian
/// deck's header; built once, copied for each input.
inline const test::Molecule& earlier_molecule() {
  static const test::Molecule m = [] {
    test::Molecule d = test::earlier_molecule();
    // The deck code never reads the forced-bond tables; without their 8000 x 8000 bits a copy
    // for each input costs little.
    for (core::BitMatrix* t :
         {&d.w.forced_singles, &d.w.forced_doubles, &d.w.forced_nobond, &d.w.forced_H_bond})
      t->redim(0, 0);
    return d;
  }();
  return m;
}

/// The molecule's atoms, coordinates (both kinds), flags, charges and deck header.
struct MoleculeImage {
  int64_t natoms = 0;
  std::vector<std::string> atom, residuename, atom_valence;
  std::vector<double> x, y, z, r43, a432, t4321, atomcharge;
  std::vector<int64_t> oppx, oppy, oppz, n1, n2, n3, oppr43, oppa432, oppt4321;
  std::string firstline, secondline, thirdline, trailer, rtrn;
  bool Qcharges = false;
  int64_t ntscan = 0;

  explicit MoleculeImage(const core::Globals& g)
      : natoms(g.natoms),
        firstline(g.firstline),
        secondline(g.secondline),
        thirdline(g.thirdline),
        trailer(g.trailer),
        rtrn(g.rtrn),
        Qcharges(g.Qcharges),
        ntscan(g.ntscan) {
    for (int64_t i = 1; i <= g.natoms; ++i) {
      atom.push_back(g.atom[i]);
      residuename.push_back(g.residuename[i]);
      atom_valence.push_back(g.atom_valence[i]);
      for (auto [to, from] : {std::pair{&x, &g.x},
                              {&y, &g.y},
                              {&z, &g.z},
                              {&r43, &g.r43},
                              {&a432, &g.a432},
                              {&t4321, &g.t4321},
                              {&atomcharge, &g.atomcharge}})
        to->push_back((*from)[i]);
      for (auto [to, from] : {std::pair{&oppx, &g.oppx},
                              {&oppy, &g.oppy},
                              {&oppz, &g.oppz},
                              {&n1, &g.n1},
                              {&n2, &g.n2},
                              {&n3, &g.n3},
                              {&oppr43, &g.oppr43},
                              {&oppa432, &g.oppa432},
                              {&oppt4321, &g.oppt4321}})
        to->push_back((*from)[i]);
    }
  }
  bool operator==(const MoleculeImage&) const = default;
};

/// What every symbol a reader takes must be: some text, without NUL bytes or line breaks, which
/// would cut the deck line it is written on (a label as written, "C1", is allowed).
inline bool plain_label(std::string_view s) {
  if (s.find_first_not_of(' ') == std::string_view::npos) return false;
  return s.find_first_of(std::string_view("\0\r\n", 3)) == std::string_view::npos;
}

/// Internal coordinates are checked where they were read; those worked out from a Cartesian
/// molecule are NaN for atoms at one place (no angle), as the measuring functions define.
enum class Internals { read, derived };

/// A reader that took a text leaves a molecule the rest of the program can hold: an atom
/// count within the capacity and the arrays, finite coordinates and charges, and a symbol on
/// every atom. (Readers keep labels as written, "C1" or a Siesta species label, so a symbol
/// need not be one of the element table's.)
inline void check_read_molecule(const core::Globals& g, Internals internals = Internals::derived) {
  check(g.natoms >= 1 && g.natoms <= g.maxatoms && g.natoms <= g.x.ubound() &&
            g.natoms <= g.atom.ubound(),
        "accepted text gives an atom count out of range");
  for (int64_t i = 1; i <= g.natoms; ++i) {
    check(std::isfinite(g.atomcharge[i]), "accepted text gives a charge that is no number");
    check(std::isfinite(g.x[i]) && std::isfinite(g.y[i]) && std::isfinite(g.z[i]),
          "accepted text gives a coordinate that is no finite number");
    if (internals == Internals::read)
      check(std::isfinite(g.r43[i]) && std::isfinite(g.a432[i]) && std::isfinite(g.t4321[i]),
            "accepted text gives an internal coordinate that is no finite number");
    check(plain_label(g.atom[i]),
          "accepted text gives an empty symbol, or one with a NUL byte or line break");
  }
}

}  // namespace vextal::fuzz
