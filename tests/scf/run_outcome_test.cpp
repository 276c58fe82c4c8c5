// What a run ends in: a result, a refusal with its reason, a run that did not converge, or one
// whose numbers are not finite; never a NaN handed on as a result.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "scf/rivuv.h"
#include "scf/scf_support.h"
#include "support/molecule.h"

namespace vextal::scf {
namespace {

using scftest::Atom;

std::vector<Atom> shifted(std::vector<Atom> atoms, double dx) {
  for (Atom& a : atoms) a.x += dx;
  return atoms;
}

// A water alone gives the reference energy and charges. Each pair is then two copies of it shifted
// along x, so any error in the long-range terms shows as a departure from exactly twice that
// energy.
TEST(RunOutcome, WatersFarApartAreTwiceOneWater) {
  scftest::ScfRun one;
  one(scftest::water());
  ASSERT_TRUE(one.r.status.ok());
  // Charges settle to the energy test of the passes (1e-7 hartree), not further.
  for (const double apart : {150.0, 500.0, 5000.0}) {
    // The unshifted copy goes in first, so atoms 1 to 3 of the pair match atoms 1 to 3 of the
    // single water and the charges below can be compared index by index.
    std::vector<Atom> two = scftest::water();
    for (const Atom& a : shifted(scftest::water(), apart)) two.push_back(a);
    scftest::ScfRun run;
    run(two);
    EXPECT_TRUE(run.r.status.ok()) << apart << " " << run.r.status.reason;
    EXPECT_NEAR(run.r.rivuv_etot_hartrees, 2 * one.r.rivuv_etot_hartrees, 1e-8) << apart;
    for (int64_t k = 1; k <= 3; ++k)
      EXPECT_NEAR(run.r.rivuv_atom_charge[k], one.r.rivuv_atom_charge[k], 1e-6) << apart;
  }
  // Far-apart fluorines, where the Coulomb integral's series overflowed first.
  scftest::ScfRun f2;
  // Multiplicity 3 leaves one unpaired electron for each separated fluorine. The check asks for a
  // finite energy and does not require convergence.
  f2({{"F", 0, 0, 0}, {"F", 0, 0, 200}}, false, 0, 3);
  EXPECT_TRUE(std::isfinite(f2.r.rivuv_etot_hartrees));
}

TEST(RunOutcome, RefusalsAndNonConvergenceAreNamedAndLeaveNoResult) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    std::vector<Atom> atoms;
    int multiplicity;
    long itlimit;
    ScfOutcome outcome;
    std::string reason_start;
  };
  // Each refused row should fail for its own reason alone. O on top of H has 6 + 1 = 7 valence
  // electrons, so it is run as a doublet, which an odd count allows; the OH singlet has sound
  // coordinates but an odd count.
  const Case cases[] = {
      {"water", scftest::water(), 1, 120, ScfOutcome::ok, ""},
      {"nan coordinate",
       {{"O", 0, 0, 0}, {"H", nan, 0, 0.96}},
       1,
       120,
       ScfOutcome::refused,
       "Atom 2 has a coordinate that is not a finite number"},
      {"infinite coordinate",
       {{"O", 0, 0, std::numeric_limits<double>::infinity()}, {"H", 0, 0, 0.96}},
       1,
       120,
       ScfOutcome::refused,
       "Atom 1 has a coordinate that is not a finite number"},
      {"same position",
       {{"O", 0, 0, 0}, {"H", 0, 0, 0}},
       2,
       120,
       ScfOutcome::refused,
       "Atoms 1 and 2 are at the same position"},
      {"OH singlet",
       {{"O", 0, 0, 0}, {"H", 0, 0, 0.97}},
       1,
       120,
       ScfOutcome::refused,
       "A multiplicity of 1 and 7 electrons is physically impossible!"},
      {"three passes", scftest::water(), 1, 3, ScfOutcome::not_converged,
       "SCF did not converge in 3 passes (last change "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new run for each case keeps a status or energy from the previous row out of this one.
    scftest::ScfRun run;
    const std::string report = run(c.atoms, false, 0, c.multiplicity, c.itlimit);
    EXPECT_EQ(run.r.status.outcome, c.outcome) << run.r.status.reason;
    // With a start position of 0, rfind can match at the front and nowhere else, so this is a
    // prefix test; the rest of the reason, such as the size of the last change, may vary.
    EXPECT_EQ(run.r.status.reason.rfind(c.reason_start, 0), 0u) << run.r.status.reason;
    EXPECT_TRUE(std::isfinite(run.r.rivuv_etot_hartrees));
    if (c.outcome == ScfOutcome::refused) {
      EXPECT_EQ(run.r.rivuv_etot_hartrees, 0);
      EXPECT_NE(report.find(c.reason_start), std::string::npos);
    }
    if (c.outcome == ScfOutcome::not_converged) {
      // The report says so on its first line, with the size of the last change.
      EXPECT_EQ(report.substr(0, report.find('\n')), run.r.status.reason);
      EXPECT_NE(report.find(" au)"), std::string::npos);
    }
  }
  // The atom limit is a refusal too.
  scftest::ScfRun small;
  // The limit is set on the run's own molecule data before the call; water's three atoms exceed it
  // by one.
  small.g.maxatoms = 2;
  small(scftest::water());
  EXPECT_EQ(small.r.status.outcome, ScfOutcome::refused);
  EXPECT_EQ(small.r.status.reason, "RIVUV program limited to 2 atoms");
}

// Calls run_cnindo directly instead of going through ScfRun, so the test does the preparation
// itself. The tables must exist before the atomic numbers are written into them.
TEST(RunOutcome, CompactRunRefusesAsTheFullRunDoes) {
  struct Case {
    std::vector<Atom> atoms;
    int multiplicity;
    std::string reason_start;
  };
  const Case cases[] = {
      {{{"O", 0, 0, 0}, {"H", 0, 0, 0.97}, {"H", 0, 0, 0.97}}, 1, "Atoms 2 and 3 are at the same"},
      {{{"O", 0, 0, 0}, {"H", 0, 0, 0.97}}, 1, "A multiplicity of 1 and 7 electrons"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason_start);
    test::Molecule m;
    for (const Atom& a : c.atoms) m.add({a.symbol, a.x, a.y, a.z});
    m.w.molecule_multiplicity = c.multiplicity;
    rivuv r;
    r.rivuv_memory_set(4);
    r.ensure_tables();
    // The element numbers are filled in here, by 1-based atom index, before run_cnindo is called.
    for (int64_t k = 1; k <= m.g.natoms; ++k) r.an[k] = r.element_number(m.g.atom[k]);
    const double e = r.run_cnindo(40, m.g, m.w);
    EXPECT_EQ(e, 0);
    EXPECT_EQ(r.status.outcome, ScfOutcome::refused);
    EXPECT_EQ(r.status.reason.rfind(c.reason_start, 0), 0u) << r.status.reason;
  }
}

}  // namespace
}  // namespace vextal::scf
