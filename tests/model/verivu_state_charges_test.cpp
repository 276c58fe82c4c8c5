// Loading the charges of one MNDO-CI state, or of a change of state, from the window's store:
// state numbers from the fields, the validity test, the refusals and what a load writes.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/convert.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "support/molecule.h"
#include "verivu/state_charges.h"

namespace vextal::verivu {
namespace {

// Three atoms; state k holds charges (-0.1k, 0.05k, 0.05k + 0.01) for k = 1..3, state 0 holds
// (-0.2, 0.1, 0.1), state 4 only positive charges, the rest nothing.
test::Molecule molecule() {
  // The store is indexed by atom and then state, both set below. Each of the states 1 to 3 sums to
  // +0.01, since -0.1k + 0.05k + 0.05k cancels, and state 0 sums to 0.
  test::Molecule m({{"C", 0, 0, 0}, {"H", 1.09, 0, 0}, {"H", -1.09, 0, 0}});
  m.w.Qatom_psdci(1, 0) = -0.2;
  m.w.Qatom_psdci(2, 0) = m.w.Qatom_psdci(3, 0) = 0.1;
  for (int k = 1; k <= 3; ++k) {
    m.w.Qatom_psdci(1, k) = -0.1 * k;
    m.w.Qatom_psdci(2, k) = 0.05 * k;
    m.w.Qatom_psdci(3, k) = 0.05 * k + 0.01;
  }
  // State 4 has a sum of 0.3 but no negative charge, and that sum is the Q1 quoted in the refusal.
  // State 0 sums to zero and is accepted, so a zero sum alone is no ground for refusal.
  m.w.Qatom_psdci(2, 4) = 0.3;
  // The value 9 marks charges that were not overwritten; three of them give the 27 checked after a
  // refusal.
  for (int64_t i = 1; i <= 3; ++i) m.g.atomcharge[i] = 9;
  return m;
}

TEST(StateCharges, OneState) {
  // An empty field means state 0, and a fraction is cut, so 2.7 loads state 2. The huge 1e308 must
  // be refused as out of range, not converted to an integer first. State 7 is in range but holds
  // nothing, so it fails the validity test instead.
  const struct {
    const char* n1;
    bool loaded;
    const char* message;
    const char* label;
    const char* canvas;
  } cases[] = {
      {"", true, "The atom charges will be updated for state 0", "Q[S0]",
       "Charge distribution for verivu ground state (S0)"},
      {"2.7", true, "The atom charges will be updated for state 2", "Q[S2]",
       "Charge distribution for verivu excited state S2"},
      {"10", false, kStateNumberRange, "", ""},
      {"-1", false, kStateNumberRange, "", ""},
      {"1e308", false, kStateNumberRange, "", ""},
      {"4", false, "Data is not considered valid:  Q1=0.3", "", ""},
      {"7", false, "Data is not considered valid:  Q1=0", "", ""},
  };
  for (const auto& c : cases) {
    test::Molecule m = molecule();
    const StateChargeOutcome out = verivu_Q_n1(m.g, m.w, c.n1);
    EXPECT_EQ(out.loaded, c.loaded) << c.n1;
    EXPECT_EQ(out.message, c.message) << c.n1;
    EXPECT_EQ(out.label, c.label) << c.n1;
    EXPECT_EQ(out.canvas_message, c.canvas) << c.n1;
    double sum = 0;
    for (int64_t i = 1; i <= 3; ++i) sum += m.g.atomcharge[i];
    if (c.loaded)
      EXPECT_EQ(out.total, base::format(sum, "+0.00000")) << c.n1;
    else
      EXPECT_EQ(sum, 27) << c.n1;  // a refusal changes nothing
  }
  test::Molecule empty = molecule();
  // With no atoms the state number is still accepted, and the sum over nothing gives Q1=0.
  empty.g.natoms = 0;
  EXPECT_EQ(verivu_Q_n1(empty.g, empty.w, "1").message, "Data is not considered valid:  Q1=0");
}

TEST(StateCharges, Difference) {
  // The rows fix the order of the tests. Two equal states are refused before the range is looked
  // at (12 and 12), and equality is judged after cutting the fraction (2.3 and 2.9 are both 2).
  // Range comes next, then validity, whose message gives both sums.
  const struct {
    const char* n1;
    const char* n2;
    bool loaded;
    const char* message;
  } cases[] = {
      {"1", "3", true, "The atom charges will be updated to equal Q[S3] minus Q[S1]"},
      {"12", "12", false, kStatesMustDiffer},
      {"2.3", "2.9", false, kStatesMustDiffer},
      {"1", "12", false, kStateNumberRange},
      {"1", "4", false, "Data is not considered valid:  Q1=0.01, Q2=0.3"},
  };
  for (const auto& c : cases) {
    test::Molecule m = molecule();
    const StateChargeOutcome out = verivu_Q_n2_minus_n1(m.g, m.w, c.n1, c.n2);
    EXPECT_EQ(out.loaded, c.loaded) << c.n1 << " " << c.n2;
    EXPECT_EQ(out.message, c.message) << c.n1 << " " << c.n2;
    if (!c.loaded) continue;
    EXPECT_EQ(out.label, "del Q:");
    EXPECT_EQ(out.canvas_message, "Charge difference contours for Q[S3] minus Q[S1]");
    double sum = 0;
    for (int64_t i = 1; i <= 3; ++i) sum += m.g.atomcharge[i];
    EXPECT_EQ(out.total, base::format(sum, "+0.00000"));
    // Second state minus first: -0.3 - (-0.1) = -0.2 for atom 1. The tolerance is needed because
    // these decimals have no exact binary form.
    EXPECT_NEAR(m.g.atomcharge[1], -0.2, 1e-12);
  }
}

}  // namespace
}  // namespace vextal::verivu
