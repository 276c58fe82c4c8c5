// The Gaussian input reader's atom lines by the number rule: a coordinate that is no finite
// number refuses the deck with its line named, never drops the atom.

#include <gtest/gtest.h>

#include <string>

#include "core/globals.h"
#include "jobs/gaussian_deck.h"
#include "model/gaussian_fixture.h"

namespace vextal::jobs {
namespace {

TEST(GaussianDeckRead, AtomLinesWithNumbersThatAreNotFiniteAreRefused) {
  const std::string head = "# HF/STO-3G\n\nwater\n\n0 1\nO 0 0 0.1\n";
  for (const char* bad : {"1e400", "-1e400", "Infinity", "inf", "NaN", "********", "1D999"}) {
    for (const std::string& line :
         {std::string("H 0 ") + bad + " -0.5", std::string("H 0 0 0 ") + bad, std::string("H ") + bad + " 0 0"}) {
      SCOPED_TRACE(line);
      test::GaussianMol m;
      const core::ReaderVerdict v =
          Collect_Gaussian_XYZ(m.g, head + line + "\nH 0 -0.75 -0.5\n\n");
      EXPECT_FALSE(v.ok);
      EXPECT_EQ(v.message, "Line 7 of the deck: \"" + std::string(bad) + "\" is not a finite number.");
      EXPECT_EQ(m.g.natoms, 0);
    }
  }
  // Finite numbers in every form the rule takes still read, Fortran's D exponent included.
  test::GaussianMol m;
  const core::ReaderVerdict v =
      Collect_Gaussian_XYZ(m.g, head + "H 0 +0.75D0 -5E-1\nH 0 -.75 -0.5e0\n\n");
  ASSERT_TRUE(v.ok) << v.message;
  EXPECT_EQ(m.g.natoms, 3);
  EXPECT_DOUBLE_EQ(m.g.y[2], 0.75);
  EXPECT_DOUBLE_EQ(m.g.z[2], -0.5);
  EXPECT_DOUBLE_EQ(m.g.y[3], -0.75);
}

}  // namespace
}  // namespace vextal::jobs
