// The directions page the text area opens with is prose: neither deck reader may take one of its
// lines for an atom (one did, and the pointer entering the text area then drew atom 1 at the
// origin and rewrote the page as a deck).

#include <gtest/gtest.h>

#include "app/lifecycle_defaults.h"
#include "core/deck_cartesian_read.h"
#include "core/deck_zmatrix_read.h"
#include "support/molecule.h"

namespace vextal::test {
namespace {

TEST(DirectionsPage, IsNoDeckForEitherReader) {
  for (const char* eol : {"\n", "\r", "\r\n"}) {
    const std::string page = app::directions_page(eol);
    Molecule m{{"N", 1, 2, 3}};
    EXPECT_FALSE(core::Collect_Cartesian(m.g, page).ok) << "Cartesian, eol " << int(eol[0]);
    EXPECT_FALSE(core::Collect_Internals(m.g, page).ok) << "Z-matrix, eol " << int(eol[0]);
    EXPECT_EQ(m.g.natoms, 1);
    EXPECT_EQ(m.g.atom[1], "N");
  }
}

}  // namespace
}  // namespace vextal::test
