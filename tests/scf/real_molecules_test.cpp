// Runs on the molecules of real MOPAC decks, read the way the window reads them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/deck_cartesian_read.h"
#include "core/deck_zmatrix_read.h"
#include "core/geometry_internal.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "scf/rivuv.h"
#include "support/test_data.h"

namespace vextal::scf {
namespace {

// One deck with its own globals and engine, so runs on different decks share no results. Reading
// happens in the constructor, and run can then be called with the charge and method wanted.
struct Deck {
  core::Globals g;
  core::MainWindowState w;
  rivuv r;
  std::string text;

  Deck(const std::string& file, bool zmatrix) {
    // Memory must be set up before a reader fills the arrays. The checks here are EXPECT because
    // the ASSERT forms return from the function, which a constructor does not allow. A failed read
    // is therefore reported and the test goes on.
    EXPECT_TRUE(setmemory(4, g, w, r).ok);
    const std::string deck = test::read_data(file);
    if (zmatrix) {
      // Internal coordinates are only collected here. The engine needs x, y and z, so the second
      // step has to follow.
      EXPECT_TRUE(core::Collect_Internals(g, deck).ok) << file;
      EXPECT_TRUE(core::internal_to_xyz(g).ok) << file;
    } else {
      EXPECT_TRUE(core::Collect_Cartesian(g, deck).ok) << file;
    }
  }
  void run(int charge, bool indo = false, int multiplicity = 1) {
    // Charge, multiplicity and method are read by the run, so they are set first. The report in
    // text replaces that of the run before.
    w.molecule_charge = charge;
    w.molecule_multiplicity = multiplicity;
    r.Qafaos_indo = indo;
    text = r.run_cnindo_full(g.atom, g.x, g.y, g.z, g.natoms, 120, g, w);
  }
  double charge_sum() const {
    double q = 0;
    for (int64_t k = 1; k <= g.natoms; ++k) q += r.rivuv_atom_charge[k];
    return q;
  }
};

TEST(ScfRealMolecules, DecksRunToConvergedClosedShells) {
  struct Case {
    const char* file;
    bool zmatrix;
    int charge;
    int64_t natoms;
  };
  const Case cases[] = {
      {"mopac/water_zmat.mop", true, 0, 3},
      {"mopac/formaldehyde_zmat.mop", true, 0, 4},
      {"mopac/ammonium_charge_zmat.mop", true, 1, 5},
      {"mopac/acetate_charge.mop", false, -1, 7},
      {"mopac/benzene_cart.mop", false, 0, 12},
      {"mopac/mopac2016_dvb_gopt.mop", false, 0, 20},
  };
  for (const Case& c : cases)
    for (bool indo : {false, true}) {
      // A new deck for each method keeps the CNDO/2 run from influencing the INDO one.
      Deck d(c.file, c.zmatrix);
      // ASSERT, because a deck read with the wrong number of atoms would make the later checks
      // meaningless.
      ASSERT_EQ(d.g.natoms, c.natoms) << c.file;
      d.run(c.charge, indo);
      EXPECT_FALSE(d.r.rivuv_convergence_failure) << c.file;
      EXPECT_LT(d.r.rivuv_etot_hartrees, -5) << c.file << d.text;
      // The net atomic charges must add up to the charge of the molecule, for example -1 for
      // acetate.
      EXPECT_NEAR(d.charge_sum(), c.charge, 1e-9) << c.file;
    }
}

// Adds the whole square table: one-atom terms on the diagonal and pair terms from both triangles.
// Leaving out either triangle would lose part of the energy.
double partition_sum(const rivuv& r) {
  double t = 0;
  for (int64_t a = 1; a <= r.rivuv_natoms; ++a)
    for (int64_t b = 1; b <= r.rivuv_natoms; ++b) t += r.etot(a, b);
  return t;
}

// The energy partition adds up to the run's total energy (CNDO/2 unscaled, INDO scaled), and
// its lower triangle is the interaction of the net charges over gamma.
TEST(ScfRealMolecules, EnergyPartitionAddsUpToTheTotal) {
  struct Case {
    const char* file;
    bool zmatrix;
    int charge;
  };
  const Case cases[] = {{"mopac/water_zmat.mop", true, 0},
                        {"mopac/formaldehyde_zmat.mop", true, 0},
                        {"mopac/acetate_charge.mop", false, -1}};
  for (const Case& c : cases)
    for (bool indo : {false, true}) {
      Deck d(c.file, c.zmatrix);
      d.run(c.charge, indo);
      const rivuv& r = d.r;
      EXPECT_NEAR(partition_sum(r), r.energy + r.erep, indo ? 1e-9 : 1e-6) << c.file << indo;
      double pop = 0;
      for (int64_t a = 1; a <= r.rivuv_natoms; ++a) pop += r.paa[a];
      // A closed shell has two electrons in each occupied orbital, so the atomic populations add
      // up to twice occa. Water has 6 + 1 + 1 = 8 valence electrons in 4 orbitals.
      EXPECT_NEAR(pop, 2.0 * r.occa, 1e-9) << c.file;
      for (int64_t a = 1; a <= r.rivuv_natoms; ++a)
        for (int64_t b = a + 1; b <= r.rivuv_natoms; ++b)
          EXPECT_NEAR(r.etot(b, a), r.gamma(a, b) * r.rivuv_atom_charge[a] * r.rivuv_atom_charge[b],
                      1e-12);
      const size_t at = d.text.find("Total energy (sum of all terms) = ");
      ASSERT_NE(at, std::string::npos) << c.file;
      EXPECT_NE(d.text.find("Analysis of interatomic interactions within molecule [multiplicity=1, "
                            "charge=" +
                            std::to_string(c.charge) + "]:\n"),
                std::string::npos);
    }
}

TEST(ScfRealMolecules, BenzeneKeepsItsSymmetry) {
  Deck d("mopac/benzene_cart.mop", false);
  d.run(0);
  // Degenerate frontier orbitals (split only by the deck's four-decimal coordinates), equal
  // carbons and equal hydrogens.
  const int64_t h = d.r.occa;
  // The highest occupied level is h and the lowest empty one h + 1. Benzene has 6 * 4 + 6 = 30
  // valence electrons, so h = 15: levels 14 and 15 must match, and so must 16 and 17.
  EXPECT_NEAR(d.r.eig[h], d.r.eig[h - 1], 1e-4);
  EXPECT_NEAR(d.r.eig[h + 1], d.r.eig[h + 2], 1e-4);
  for (int64_t k = 2; k <= 12; ++k) {
    // Finds the first atom with the same symbol, so carbons are compared with atom 1 and hydrogens
    // with atom 7. The search ends at k itself at the latest.
    int64_t first = 1;
    while (d.g.atom[first] != d.g.atom[k]) ++first;
    EXPECT_NEAR(d.r.rivuv_atom_charge[k], d.r.rivuv_atom_charge[first], 1e-5) << k;
  }
}

// Pi character of the orbitals listed with the long report: planar benzene has six pure pi
// orbitals, formaldehyde two.
TEST(ScfRealMolecules, PiCharacterOfPlanarMolecules) {
  struct Case {
    const char* file;
    bool zmatrix;
    int pure;
  };
  for (const Case& c :
       {Case{"mopac/benzene_cart.mop", false, 6}, Case{"mopac/formaldehyde_zmat.mop", true, 2}}) {
    Deck d(c.file, c.zmatrix);
    // Has to be on before the run, since the test reads the values that go with the long report.
    d.r.Qafaos_print = true;
    d.run(0);
    ASSERT_TRUE(d.r.Qpi_character) << c.file;
    int pure = 0, other = 0;
    for (int64_t k = 1; k <= d.r.n; ++k) {
      // The test takes 99 as pure pi and 0 as no pi. A planar molecule has no orbital in between,
      // so any other value is counted separately and must not occur.
      if (d.r.percentpi[k] == 99) ++pure;
      if (d.r.percentpi[k] != 99 && d.r.percentpi[k] != 0) ++other;
    }
    EXPECT_EQ(pure, c.pure) << c.file;
    EXPECT_EQ(other, 0) << c.file;
    EXPECT_NE(d.text.find("   <pi>"), std::string::npos);
  }
}

// Sections of a long report in their order, each found after the one before.
void expect_in_order(const std::string& text, const std::vector<std::string>& parts,
                     const char* name) {
  // The search resumes behind each match, so a heading that appears only before its predecessor
  // does not count as found. A failed ASSERT leaves just this helper, and the caller carries on
  // with its other checks.
  size_t at = 0;
  for (const std::string& p : parts) {
    const size_t found = text.find(p, at);
    ASSERT_NE(found, std::string::npos) << name << ": " << p;
    at = found + p.size();
  }
}

TEST(ScfRealMolecules, LongReportsRunEndToEnd) {
  {
    Deck d("mopac/water_zmat.mop", true);
    d.r.Qafaos_print = true;
    d.run(0);
    expect_in_order(
        d.text,
        {"Sum of diagonals of the charge density matrix = ",
         "\n\nEnergy distribution by atoms and atom pairs in Hartrees for the \n"
         "CNDO/2 closed shell ground state singlet",
         "\nOne-center atomic contributions are listed along the diagonals,  \n",
         "the ionic terms include interatomic electrostatic as well as internuclear repulsion "
         "energy. \n\n\n            1            2            3\n   1 ",
         "\n\nTotal energy (sum of all terms) = ",
         " Hartree\n\nAnalysis of interatomic interactions within molecule [multiplicity=1, "
         "charge=0]:\n",
         "\nO(1)       H(2) ", "\nO(1)       H(3) ", "\n\n\n\nbond order times overlap matrix\n",
         "\nBond Order times Overlap Matrix summed over Atom Pairs\n", "       total energy = ",
         "     binding energy = ", "  valence electron density", "  dipole moment = "},
        "water");
    EXPECT_EQ(d.text.find("Core Hamiltonian and one center"), std::string::npos);
    // The report's h holds P times S: its diagonal is the density's.
    EXPECT_NEAR(d.r.h(1, 1), d.r.s(1, 1), 1e-15);
  }
  {
    Deck d("mopac/benzene_cart.mop", false);
    d.r.Qafaos_print = true;
    d.run(0);
    // 30 functions: the 4-decimal listings with three blocks, the 12-atom matrices in two.
    expect_in_order(d.text,
                    {" Eigenvalues [in au (Hartree = 27.21138387 eV)], {occupation} and "
                     "Eigenvectors",
                     "\n  {pop}             {2}", "\n   <pi>       ",
                     "\n" + std::string(14, ' ') + "       21       22",
                     "Energy distribution by atoms and atom pairs", "\n       11       12\n  1 ",
                     "\nC(1)       C(2) ", "\nC(1)       H(7) ", "  dipole moment = "},
                    "benzene");
    EXPECT_NEAR(partition_sum(d.r), d.r.energy + d.r.erep, 1e-6);
    // The symmetry of benzene cancels the bond dipoles. The tolerance leaves room for the rounded
    // coordinates of the deck.
    EXPECT_NEAR(d.r.rivuv_dipolement, 0, 1e-3);
  }
  {
    Deck d("mopac/o2_triplet_uhf.mop", true);
    d.r.Qafaos_print = true;
    // Two unpaired electrons give the multiplicity 2 + 1 = 3, and the report then lists alpha and
    // beta orbitals separately. The expected density sum of 12 is the 6 valence electrons of each
    // oxygen.
    d.run(0, false, 3);
    expect_in_order(
        d.text,
        {"Alpha Eigenvalues, Eigenvectors and Alpha Spin Occupation", "   <pi>",
         "Beta Eigenvalues, Eigenvectors and Beta Spin Occupation", "   <pi>",
         "Sum of diagonals of the charge density matrix = 12",
         "\nCNDO/2 open shell triplet state (two unpaired spins)", "[multiplicity=3, charge=0]:\n",
         "\nO(1)       O(2)       1.210000", "  dipole moment = "},
        "O2");
    // Two equal atoms share a total charge of 0, so each one must be neutral.
    EXPECT_NEAR(d.r.rivuv_atom_charge[1], 0, 1e-8);
  }
}

TEST(ScfRealMolecules, DummyAtomIsRefused) {
  // Reading the deck succeeds and keeps the dummy as an atom, so the refusal has to come from the
  // run.
  Deck d("mopac/hcn_dummy_zmat.mop", true);
  d.run(0);
  EXPECT_NE(d.text.find("Atom 3 (XX) is not an element"), std::string::npos) << d.text;
  // The refusal must name the dummy atom and not fall through to the message about an impossible
  // electron count.
  EXPECT_EQ(d.text.find("physically impossible!"), std::string::npos);
  // A refused run leaves the total energy at exactly 0.
  EXPECT_EQ(d.r.rivuv_etot_hartrees, 0);
}

}  // namespace
}  // namespace vextal::scf
