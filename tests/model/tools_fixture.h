#pragma once
// Molecules for the tool tests, read from deck text as the deck cleanup leaves them (Qclean set,
// Qint or Qxyz by kind).

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/deck_cartesian_read.h"
#include "core/deck_zmatrix_read.h"
#include "core/geometry_internal.h"
#include "selection_fixture.h"

namespace vextal::test {

/// A chain C1-C2-C3-C4 with H5 on C4; the dihedral of H5 carries the scan flag -1.
inline constexpr std::string_view kChainZmatrix =
    "AM1\nchain\n \n"
    " C    0.000000  0    0.000000  0    0.000000  0    0  0  0\n"
    " C    1.540000  1    0.000000  0    0.000000  0    1  0  0\n"
    " C    1.540000  1  109.500000  1    0.000000  0    2  1  0\n"
    " C    1.540000  1  109.500000  1  180.000000  1    3  2  1\n"
    " H    1.090000  1  109.500000  1   60.000000 -1    4  3  2\n"
    "\n";

struct ToolsMolecule : SelectionMolecule {
  using SelectionMolecule::SelectionMolecule;

  /// Reads a Z-matrix deck and builds its Cartesian coordinates.
  void load_zmatrix(std::string_view deck) {
    const core::DeckReadResult r = core::Collect_Internals(g, deck);
    ASSERT_TRUE(r.ok) << r.message;
    ASSERT_TRUE(core::internal_to_xyz(g).ok);
    g.Qint = true;
    g.Qxyz = false;
    g.Qclean = true;
  }
  void load_cartesian(std::string_view deck) {
    const core::DeckReadResult r = core::Collect_Cartesian(g, deck);
    ASSERT_TRUE(r.ok) << r.message;
    g.Qint = false;
    g.Qxyz = true;
    g.Qclean = true;
  }
};

}  // namespace vextal::test
