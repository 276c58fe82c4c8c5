// The overlap and Coulomb matrices the SCF optimisers take from an integrals-only run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scf/rivuv.h"
#include "scf_support.h"

namespace vextal::scf {
namespace {

using scftest::Atom;

struct Overlap {
  scftest::ScfRun run;
  base::Array2<double> s{1, 1}, gamma{1, 1};
  std::string operator()(const std::vector<Atom>& atoms, bool with_gamma = true, int sign = 1) {
    const scftest::AtomArrays m(atoms);
    return run.r.molecule_calculate_overlap(m.sym, m.x, m.y, m.z, sign * m.n, s,
                                            with_gamma ? &gamma : nullptr, run.g, run.w);
  }
};

const std::vector<Atom> methane = {{"C", 0, 0, 0},
                                   {"H", 0.629, 0.629, 0.629},
                                   {"H", -0.629, -0.629, 0.629},
                                   {"H", -0.629, 0.629, -0.629},
                                   {" h ", 0.629, -0.629, -0.629}};

TEST(ScfOverlapForOptimisers, SizesTextAndValues) {
  Overlap o;
  const std::string text = o(methane);
  EXPECT_NE(text.find("Overlap Matrix"), std::string::npos) << text;
  EXPECT_EQ(o.s.ubound(1), 8);
  EXPECT_EQ(o.s.ubound(2), 8);
  EXPECT_EQ(o.gamma.ubound(1), 5);
  EXPECT_EQ(o.run.r.nindo_atom, 5);
  EXPECT_EQ(o.run.r.nindo_basis, 8);
  EXPECT_FALSE(o.run.r.Qafaos_return_overlap);
  for (int64_t k = 1; k <= 8; ++k) EXPECT_NEAR(o.s(k, k), 1, 1e-12);
  EXPECT_NEAR(o.s(5, 6), o.s(6, 5), 1e-15);
  EXPECT_GT(o.s(1, 5), 0.1);  // C s with an H s

  // HCl: chlorine's nine functions; a negative count is taken as its size.
  o({{"H", 0, 0, 0}, {"cl", 0, 0, 1.27}}, false, -1);
  EXPECT_EQ(o.s.ubound(1), 10);
  EXPECT_EQ(o.gamma.ubound(1), 5);  // not asked for: left alone

  // H2 at 1.4 bohr: the two-centre integral of the hand route.
  o({{"H", 0, 0, 0}, {"H", 0, 0, 1.4 * scftest::kBohr}});
  EXPECT_NEAR(o.gamma(1, 2), 0.56003457, 1e-8);
  EXPECT_NEAR(o.gamma(1, 1), 0.75, 1e-12);

  // Inside an optimiser the run prints nothing.
  o.run.r.Q_fast_opt = true;
  EXPECT_EQ(o(methane),
            "Something went wrong.  Please check your coordinates and atoms. nbasis = 8");
  EXPECT_EQ(o.s.ubound(1), 8);
}

TEST(ScfOverlapForOptimisers, UnknownAtomChangesNothing) {
  Overlap o;
  o(methane);
  const int64_t atoms = o.run.r.nindo_atom, basis = o.run.r.nindo_basis;
  const double s15 = o.s(1, 5);
  for (const char* bad : {"C1", "K"}) {
    std::vector<Atom> m = methane;
    m[2].symbol = bad;
    EXPECT_EQ(o(m), std::string("molecule_calculate_overlap error:  atom ") + bad +
                        " is not available, so execution is stopped");
    EXPECT_EQ(o.run.r.nindo_atom, atoms);
    EXPECT_EQ(o.run.r.nindo_basis, basis);
    EXPECT_EQ(o.s(1, 5), s15);
    EXPECT_EQ(o.gamma.ubound(1), 5);
  }
}

}  // namespace
}  // namespace vextal::scf
