#pragma once
// Crambin (tests/data/pdb/1crn_crambin.pdb) as the protein contour maps see it: +1 on the
// guanidinium carbons of ARG 10 and 17, -0.5 on each carboxylate oxygen of GLU 23 and ASP 43,
// every atom a selected residue atom, projected straight down z at scale times the canvas.

#include <gtest/gtest.h>

#include <cstdint>

#include "core/globals.h"
#include "io/pdb_reader.h"
#include "support/test_data.h"

namespace vextal::test {

inline void crambin_charges(core::Globals& g, double scale) {
  const io::PdbReadResult r = io::read_pdb(read_data("pdb/1crn_crambin.pdb"));
  ASSERT_TRUE(r.ok());
  g.nselected_residue_atoms = static_cast<int64_t>(r.atoms.size());
  for (size_t k = 0; k < r.atoms.size(); ++k) {
    const io::PdbAtom& a = r.atoms[k];
    const auto i = static_cast<int64_t>(k) + 1;
    double q = 0;
    if (a.label == "ARG10(CZ)" || a.label == "ARG17(CZ)") q = 1;
    for (const char* o : {"GLU23(OE1)", "GLU23(OE2)", "ASP43(OD1)", "ASP43(OD2)"})
      if (a.label == o) q = -0.5;
    g.residue_atom_charge[i] = q;
    g.igx[i] =
        static_cast<int64_t>(scale * static_cast<double>(static_cast<int64_t>(200 + 10 * a.x)));
    g.igy[i] =
        static_cast<int64_t>(scale * static_cast<double>(static_cast<int64_t>(200 - 10 * a.y)));
  }
}

}  // namespace vextal::test
