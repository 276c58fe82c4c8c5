// The energy partition of the results report and the list of atom pairs that follows it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "scf/rivuv.h"
#include "scf_support.h"

namespace vextal::scf {
namespace {

// A two- or more-atom state with hand-made partition terms, coordinates in bohr.
struct PairState {
  rivuv r;
  explicit PairState(int64_t atoms) {
    r.rivuv_memory_set(1);
    r.ensure_tables();
    r.rtrn = "\n";
    r.rivuv_natoms = atoms;
    r.multip = 1;
    r.charge = 0;
    r.etot.redim(atoms, atoms);
    for (int64_t a = 1; a <= atoms; ++a) {
      r.an[a] = 1;
      for (int k = 1; k <= 3; ++k) r.c(a, k) = 10.0 * a;
    }
  }
  std::string lines() {
    r.tablet.clear();
    r.interaction_analysis(r.state_tag());
    return r.tablet;
  }
};

constexpr const char* kHead =
    "Analysis of interatomic interactions within molecule [multiplicity=1, charge=0]:\n"
    "atom       atom        Rab(\u00c5)      Eab total(au)    percent ionic\n"
    "----       ----      ---------     -------------    -------------\n";

TEST(ScfInteractionAnalysis, PairLineLayout) {
  PairState st(2);
  rivuv& r = st.r;
  r.an[1] = 6;
  for (int k = 1; k <= 3; ++k) r.c(1, k) = r.c(2, k) = 0;
  r.c(2, 1) = 1.0934 / r.a0;
  r.etot(1, 2) = -0.512345;
  r.etot(2, 1) = -0.0456;
  const std::string text = st.lines();
  const std::string line = "C(1)       H(2)       1.093400      -0.557945           8.1728";
  ASSERT_EQ(line.size(), 62u);
  EXPECT_EQ(text, std::string(kHead) + line + "\n\n\n");
  r.multip = 2;
  r.charge = -1;
  EXPECT_EQ(r.state_tag(), " [multiplicity=2, charge=-1]");
}

TEST(ScfInteractionAnalysis, NotesThresholdAndLabels) {
  struct Case {
    double covalent, ionic;
    const char* tail;  // the line from the percent field on; nullptr: not listed
  };
  const Case cases[] = {
      {-0.02, 0.05, "       166.6667 (ionic term is antibonding)"},
      {0.02, -0.3, "       107.1429 (covalent term is antibonding)"},
      {0.02, 0.05, "        71.4286 (covalent and ionic antibonding)"},
      {-0.02, 0, "         0.0000"},
      {-0.01, 5, nullptr},
      {0.01, 0, nullptr},
      {-0.0100001, 0, "         0.0000"},
  };
  for (const Case& c : cases) {
    PairState st(2);
    st.r.etot(1, 2) = c.covalent;
    st.r.etot(2, 1) = c.ionic;
    const std::string text = st.lines();
    if (c.tail == nullptr) {
      EXPECT_EQ(text, std::string(kHead) + "\n\n") << c.covalent;
    } else {
      const std::string line = text.substr(std::string(kHead).size());
      EXPECT_EQ(line.substr(45), std::string("  ") + c.tail + "\n\n\n") << c.covalent;
    }
  }
  // Two-letter symbols and two-digit numbers; pairs in order A then B, each once.
  PairState st(12);
  st.r.an[12] = 17;
  st.r.an[3] = 17;
  st.r.etot(3, 12) = -0.5;
  st.r.etot(1, 12) = -0.5;
  st.r.etot(12, 3) = -0.7;
  const std::string text = st.lines();
  const size_t first = text.find("H(1)       Cl(12)  ");
  const size_t second = text.find("Cl(3)      Cl(12)  ");
  ASSERT_NE(first, std::string::npos) << text;
  ASSERT_NE(second, std::string::npos) << text;
  EXPECT_LT(first, second);
  EXPECT_EQ(text.find("\nCl(12)"), std::string::npos);  // never listed as the first atom

  PairState one(1);
  EXPECT_EQ(one.lines(), "");
}

// Single atoms: the one-centre term alone, erep cleared, no distribution printed.
TEST(ScfEnergyPartition, SingleAtomsAndTwoCentreSplit) {
  scftest::ScfRun run;
  run({{"H", 0, 0, 0}}, false, 0, 2);
  const rivuv& r = run.r;
  EXPECT_EQ(r.erep, 0);
  EXPECT_NEAR(r.etot(1, 1), -17.3803735 / 27.211383858 + 0.25 * r.gamma(1, 1), 1e-6);
  EXPECT_EQ(run.text.find("Energy distribution"), std::string::npos);
  EXPECT_EQ(run.text.find("Analysis of interatomic"), std::string::npos);
  run({{"C", 0, 0, 0}}, true, 0, 3);
  EXPECT_NEAR(run.r.etot(1, 1), run.r.energy, 1e-12);

  // H2: neutral atoms, the whole two-centre energy in the covalent term.
  run.r.Qafaos_print = false;
  const std::string text = run({{"H", 0, 0, 0}, {"H", 0, 0, 0.74}});
  EXPECT_NEAR(run.r.etot(2, 1), 0, 1e-12);
  EXPECT_NEAR(run.r.etot(1, 1) + run.r.etot(2, 2) + run.r.etot(1, 2), run.r.etotal, 1e-9);
  EXPECT_NE(text.find("\n   1  "), std::string::npos) << text;

  // Chlorine (d functions, resonance scaled by 0.75): still adds up in CNDO/2.
  run({{"H", 0, 0, 0}, {"Cl", 0, 0, 1.27}});
  EXPECT_NEAR(run.r.etot(1, 1) + run.r.etot(2, 2) + run.r.etot(1, 2) + run.r.etot(2, 1),
              run.r.etotal, 1e-6);
}

}  // namespace
}  // namespace vextal::scf
