// Whole runs: hand-worked molecules, refusals, invariances and the report.
#include <gtest/gtest.h>

#include <cmath>

#include "scf/rivuv.h"
#include "scf_support.h"

namespace vextal::scf {
namespace {

using scftest::Atom;
using scftest::kBohr;
using scftest::ScfRun;

// One hartree in eV; it converts the parameters written in eV below to hartree.
constexpr double kEv = 27.21138387;

// H2 at 1.4 bohr with exponent 1.2 has one function on each atom, and symmetry fixes every density
// element at 1. The energy is therefore a closed formula that can be compared with the engine's.
TEST(ScfRun, HydrogenMoleculeByHand) {
  ScfRun run;
  const double rb = 1.4, z = 1.2;
  run({{"H", 0, 0, 0}, {"H", 0, 0, rb * kBohr}});
  // rho is 1.2 x 1.4 = 1.68, which gives an overlap of two equal 1s functions of about 0.6748.
  const double rho = z * rb;
  const double s = std::exp(-rho) * (1 + rho + rho * rho / 3);
  // The Coulomb integral between the two 1s densities: 1/R less a penetration term, here 0.7143 -
  // 0.1543 = 0.5600 hartree.
  const double g12 = 1 / rb - std::exp(-2 * z * rb) * (1 / rb + 11 * z / 8 + 3 * z * z * rb / 4 +
                                                       z * z * z * rb * rb / 6);
  const double g11 = 0.75, h12 = -9 * s / kEv, c = 7.1761 / kEv;
  // Adds up the core, repulsion and resonance terms for P = 1, with 1/rb for the nuclei: -0.5274 -
  // 0.3750 - 0.8401 - 0.4464 + 0.7143 = -1.4746.
  const double e = -2 * c - g11 / 2 - 3 * g12 / 2 + 2 * h12 + 1 / rb;
  EXPECT_NEAR(run.r.rivuv_etot_hartrees, e, 1e-9);
  EXPECT_NEAR(run.r.rivuv_etot_hartrees, -1.4745869534, 1e-9);
  EXPECT_NEAR(run.r.eig[1], -0.7669276920, 1e-7);
  EXPECT_NEAR(run.r.eig[2], 0.2394940242, 1e-7);
  // The two levels lie symmetrically about -c = -0.2637, split by h12 - g12/2 = -0.5032 either
  // way, which gives -0.7669 and 0.2395.
  EXPECT_NEAR(run.r.eig[1], -c + (h12 - g12 / 2), 1e-7);
  EXPECT_NEAR(run.r.rivuv_atom_charge[1], 0, 1e-7);
  // P = 1 everywhere from the start: converged in pass 2, three diagonalisations.
  EXPECT_EQ(run.r.rivuv_numdiags, 3);
  EXPECT_FALSE(run.r.rivuv_convergence_failure);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) EXPECT_NEAR(run.r.s(i, j), 1, 1e-7);
}

TEST(ScfRun, ClosedShellAtoms) {
  ScfRun run;
  run({{"He", 0, 0, 0}});
  // For N valence electrons in a closed-shell atom the core term -N(N - 1/2) gamma and the
  // repulsion N(N - 1)/2 gamma add up to -N*N/2 gamma: -2 gamma for helium, and -32 gamma for
  // neon's eight electrons below.
  EXPECT_NEAR(run.r.rivuv_etot_hartrees, -2 * 1.0625, 1e-9);
  for (bool indo : {false, true}) {
    run({{"Ne", 0, 0, 0}}, indo);
    EXPECT_NEAR(run.r.rivuv_etot_hartrees, -32 * 1.06259766, 1e-9) << indo;
    EXPECT_NEAR(run.r.rivuv_etot_hartrees, -34.00312512, 1e-8) << indo;
  }
  // F- in INDO: P = 2 I, E = sum over the diagonal of H + F.
  run({{"F", 0, 0, 0}}, true, -1);
  // Fluorine has a core charge of 7 but the ion holds 8 electrons. The core terms hs and hp
  // therefore use 7 - 0.5 = 6.5, while the repulsion in fs and fp uses 8 - 1 = 7.
  const double g = 0.94453125, g1 = 0.532305, f2 = 0.3158, es = 32.2724 / kEv, ep = 11.08 / kEv;
  const double hs = -es - 6.5 * g + 5.5 * g1 / 6;
  const double hp = -ep - 6.5 * g + 2 * 4.5 * f2 / 25 + g1 / 3;
  const double fs = hs + (8 - 1) * g - g1 * 6 / 6;
  // The f2 factor is -0.4: a p function's own pair gives 4/25, and each of the two other filled p
  // functions gives 2 x (-2/25) - 3/25 = -7/25, so 4/25 - 14/25 = -10/25.
  const double fp = hp + (8 - 1) * g - 2 * g1 / 6 + f2 * (0.44 - 0.84);
  // The general form is half the sum of P(H + F). With P = 2 on the diagonal the half cancels, and
  // the three p functions count alike.
  EXPECT_NEAR(run.r.rivuv_etot_hartrees, (hs + fs) + 3 * (hp + fp), 1e-9);
  EXPECT_NEAR(run.r.rivuv_atom_charge[1], -1, 1e-12);
}

TEST(ScfRun, WaterEnergyCheckAndInvariances) {
  ScfRun run;
  run.r.Qafaos_print = true;
  for (bool indo : {false, true}) {
    run(scftest::water(), indo);
    const double e0 = run.r.rivuv_etot_hartrees;
    // The check's etot stands one line above the SCF energy, both to 10 decimals.
    const auto at = run.text.find(" etot[hterm+(2*jterm-kterm)] = ");
    ASSERT_NE(at, std::string::npos);
    // The label searched for is 31 characters long, so the number is read from the 16 characters
    // that follow it. Changing the label in the report means changing this offset.
    const double etot = std::stod(run.text.substr(at + 31, 16));
    EXPECT_NEAR(etot, run.r.energy, 1e-8) << indo;
    double sum = 0;
    for (int k = 1; k <= 3; ++k) sum += run.r.rivuv_atom_charge[k];
    EXPECT_NEAR(sum, 0, 1e-10);
    const double q_o = run.r.rivuv_atom_charge[1];

    // Rotated about a skew axis, moved, renumbered.
    std::vector<Atom> w = scftest::water();
    // The first turn is by 0.7 rad about z with a shift, the second by the same angle about x.
    // Together they mix all three axes, so an error in any p component would change the energy.
    const double ca = std::cos(0.7), sa = std::sin(0.7);
    std::vector<Atom> moved;
    for (const Atom& a : w)
      moved.push_back({a.symbol, ca * a.x - sa * a.y + 1.5, sa * a.x + ca * a.y - 2, a.z + 3});
    std::vector<Atom> turned;
    for (const Atom& a : moved)
      turned.push_back({a.symbol, a.x, ca * a.y - sa * a.z, sa * a.y + ca * a.z});
    // The oxygen moves from first to third place, which is why its charge is read from atom 3
    // afterwards.
    std::swap(turned[0], turned[2]);
    run(turned, indo);
    EXPECT_NEAR(run.r.rivuv_etot_hartrees, e0, 1e-9) << indo;
    EXPECT_NEAR(run.r.rivuv_atom_charge[3], q_o, 1e-5) << indo;
  }
}

TEST(ScfRun, WaterOverlapsLieAlongTheBonds) {
  ScfRun run;
  // After an ordinary run s holds the density matrix, as the H2 test reads it; this flag is set so
  // that the overlaps can be read from s instead. It must be set before the run.
  run.r.Qafaos_return_overlap = true;
  const auto w = scftest::water();
  run(w);
  // H1-H2 from the H2 form at their distance.
  const double d = std::hypot(w[1].x - w[2].x, w[1].z - w[2].z) / kBohr;
  const double rho = 1.2 * d;
  EXPECT_NEAR(run.r.s(5, 6), std::exp(-rho) * (1 + rho + rho * rho / 3), 1e-12);
  EXPECT_NEAR(run.r.gamma(1, 1), 93 * 2.275 / 256, 1e-14);
  // O p - H1 overlaps point along the bond, and their squares add up to the sigma value.
  const double ux = w[1].x / 0.9572, uz = w[1].z / 0.9572;
  const double sx = run.r.s(2, 5), sy = run.r.s(3, 5), sz = run.r.s(4, 5);
  EXPECT_EQ(sy, 0.0);
  EXPECT_NEAR(sx * uz - sz * ux, 0, 1e-14);
  ScfRun pair;
  pair.r.Qafaos_return_overlap = true;
  // With the bond along z the whole sigma overlap sits in the z function, element (4, 5). Charge 1
  // leaves 6 electrons, an even number that a singlet accepts.
  pair({{"O", 0, 0, 0}, {"H", 0, 0, 0.9572}}, false, 1);
  EXPECT_NEAR(sx * sx + sz * sz, pair.r.s(4, 5) * pair.r.s(4, 5), 1e-13);
}

TEST(ScfRun, HydrogenSulfideRunsWithDFunctions) {
  ScfRun run;
  const std::vector<Atom> h2s = {{"S", 0, 0, 0}, {"H", 0.96, 0, 0.93}, {"H", -0.96, 0, 0.93}};
  run(h2s);
  const double e0 = run.r.rivuv_etot_hartrees;
  // Nine functions on sulfur (s, three p, five d) and one on each hydrogen.
  EXPECT_EQ(run.r.n, 11);
  EXPECT_LT(e0, -10);
  std::vector<Atom> moved;
  // Sending x, y, z to z, x, y is a proper rotation, so with the shift it must leave the energy
  // alone even though it mixes the d functions. The next line also puts a hydrogen first.
  for (const Atom& a : h2s) moved.push_back({a.symbol, a.z + 0.3, a.x - 1, a.y});
  run({moved[1], moved[0], moved[2]});
  EXPECT_NEAR(run.r.rivuv_etot_hartrees, e0, 1e-9);
}

TEST(ScfRun, RefusedRuns) {
  ScfRun run;
  struct Case {
    std::vector<Atom> atoms;
    int charge, mult;
    const char* ending;
  };
  // The beta count is (electrons - unpaired) / 2. For H+ as a doublet that is (0 - 1) / 2, which
  // rounds down to -1 and is refused; rounding toward zero would give 0 and let it pass.
  const Case cases[] = {
      {{{"Li", 0, 0, 0}}, 0, 4, " electrons results in an impossible number of beta electrons."},
      // A doublet with no electron, a triplet with one: floor, not toward zero.
      {{{"H", 0, 0, 0}}, 1, 2, " electrons results in an impossible number of beta electrons."},
      {{{"H", 0, 0, 0}}, 0, 3, " electrons results in an impossible number of beta electrons."},
      {{{"H", 0, 0, 0}, {"He", 0, 0, 1}}, 0, 1, " electrons is physically impossible!"},
      {{{"H", 0, 0, 0}, {"XX", 0, 0, 1}, {"H", 0, 1, 0}}, 0, 1, "Atom 2 (XX) is not an element"},
      {{{"C1", 0, 0, 0}}, 0, 1, "Atom 1 (C1) is not an element"},
      {{{"H", 0, 0, 0}, {"H", 0, 0, 1e-8}}, 0, 1, "Atoms 1 and 2 are at the same position"},
  };
  for (const Case& c : cases) {
    run.r.Qafaos_indo = false;
    // Stale values are planted first, so the zeros checked below show that a refused run clears
    // the previous result.
    run.r.rivuv_etot_hartrees = 5;
    run.r.rivuv_atom_charge[1] = 3;
    const std::string text = run(c.atoms, false, c.charge, c.mult);
    EXPECT_NE(text.find(c.ending), std::string::npos) << text;
    EXPECT_NE(text.find("impossible"), std::string::npos) << text;
    EXPECT_EQ(run.r.rivuv_etot_hartrees, 0);
    EXPECT_EQ(run.r.rivuv_atom_charge[1], 0);
    EXPECT_EQ(run.r.rivuv_numdiags, 0);
  }
  EXPECT_NE(run({{"O", 0, 0, 0}, {"Na", 0, 0, 2}}, true)
                .find("The INDO parameters end at neon, so an INDO calculation with Na (atom 2) is "
                      "impossible."),
            std::string::npos);
  EXPECT_EQ(run.r.rivuv_etot_hartrees, 0);
  // Four unpaired among 2 electrons would need 3 alpha orbitals from 2 functions. The beta count
  // would be -1 as well, but the alpha message is the entire report.
  EXPECT_EQ(run({{"H", 0, 0, 0}, {"H", 0, 0, 0.74}}, false, 0, 5),
            "A multiplicity of 5 and 2 electrons overflows the alpha spins.  Calculation is "
            "terminated.\n");
  // The limit stays on the run's data, so this case comes last.
  run.g.maxatoms = 2;
  EXPECT_EQ(run({{"H", 0, 0, 0}, {"H", 0, 0, 1}, {"H", 0, 1, 0}}),
            "RIVUV program limited to 2 atoms");
}

TEST(ScfRun, ReportHeadAndDescription) {
  ScfRun run;
  run.r.Qafaos_print = true;
  run.r.rivuv_title = "water";
  const std::string text = run(scftest::water());
  EXPECT_NE(
      text.find("\nCNDO/2 calculation on closed shell ground state of \nwater\n"
                "number of atoms = 3, multiplicity = 1, charge = 0\n"
                "[  CNDO/2 closed shell ground state singlet  ]\n\n  an       X (A)       Y (A)"),
      std::string::npos);
  EXPECT_NE(text.find("Total time in SCF calculation = "), std::string::npos);
  EXPECT_NE(text.find("Overlap Matrix"), std::string::npos);
  EXPECT_NE(text.find("Core Hamiltonian"), std::string::npos);
  EXPECT_NE(text.find(" Density Matrix"), std::string::npos);
  EXPECT_NE(text.find(" Selected Coulomb and Exchange Integrals"), std::string::npos);
  EXPECT_NE(text.find(" iter =   1, electronic energy = "), std::string::npos);
  run({{"H", 0, 0, 0}, {"H", 0, 0, 0.74}});
  // For two atoms the description gains their distance, unlike water's above.
  EXPECT_EQ(run.r.scomment, "CNDO/2 closed shell ground state singlet (Rab= 0.740000 A)");
  run.r.Qafaos_print = false;
  // With the long report off only the energy distribution and the pair analysis remain.
  const std::string short_text = run({{"H", 0, 0, 0}, {"H", 0, 0, 0.74}}, true, 0, 0);
  EXPECT_EQ(short_text.rfind("\nEnergy distribution by atoms and atom pairs", 0), 0u) << short_text;
  EXPECT_EQ(short_text.find("Sum of diagonals"), std::string::npos);
  EXPECT_NE(short_text.find("H(1)       H(2)       0.740000"), std::string::npos);
  EXPECT_EQ(run.r.scomment, "INDO closed shell ground state singlet (Rab= 0.740000 A)");
  EXPECT_EQ(run.r.rivuv_deltatime, 0);
  EXPECT_NE(run.r.rivuv_etot_hartrees, 0);
}

// Stretched water needs some thirty passes: averaging switches itself on after pass 26.
TEST(ScfRun, AveragingStartsAfterPass26) {
  const std::vector<Atom> stretched = {{"O", 0, 0, 0}, {"H", 1.3, 0, 0.9}, {"H", -1.3, 0, 0.9}};
  ScfRun run;
  run.r.Qafaos_print = true;
  // With a limit of 26 the run ends just before averaging would start, so the flag must still be
  // off. The next run, with the same atoms, goes past that point.
  run(stretched, false, 0, 1, 26);
  EXPECT_FALSE(run.w.Q_damp_scf);
  EXPECT_EQ(run.text.find("fock averaging on"), std::string::npos);
  run(stretched, false, 0, 1, 120);
  EXPECT_TRUE(run.w.Q_damp_scf);
  EXPECT_FALSE(run.r.rivuv_convergence_failure);
  EXPECT_NE(run.text.find(" iter =  26, electronic energy = "), std::string::npos);
  const auto line26 = run.text.substr(run.text.find(" iter =  26, "), 80);
  EXPECT_NE(line26.find(" au (no damping)\n iter =  27,"), std::string::npos) << line26;
  EXPECT_NE(run.text.find(" iter =  27, electronic energy = "), std::string::npos);
  EXPECT_NE(run.text.substr(run.text.find(" iter =  27, ")).find(" au (fock averaging on)\n"),
            std::string::npos);
  // The matrix kept for averaging has the full basis size: four functions on oxygen and one on
  // each hydrogen.
  EXPECT_EQ(run.r.fock.ubound(1), 6);
  const double e = run.r.rivuv_etot_hartrees;
  // A later run averages from its second pass and reaches the same state.
  run(stretched, false, 0, 1, 120);
  EXPECT_NE(run.text.find(" iter =   1, electronic energy = "), std::string::npos);
  EXPECT_NE(run.text.find(" au (fock averaging on)\n iter =   2,"), std::string::npos);
  EXPECT_NEAR(run.r.rivuv_etot_hartrees, e, 1e-6);
}

TEST(ScfRun, IterationLimitsAndAveraging) {
  ScfRun run;
  run({{"H", 0, 0, 0}, {"H", 0, 0, 0.74}}, false, 0, 1, 1);
  // One diagonalisation comes before the passes and one in each pass, so a limit of 1 gives 2, and
  // the limit of 2 used for benzene gives 3.
  EXPECT_EQ(run.r.rivuv_numdiags, 2);
  EXPECT_TRUE(run.r.rivuv_convergence_failure);  // pass 1 compares with 0: not converged
  // Benzene needs more than one pass; a tiny limit ends unconverged with its warning.
  const std::vector<Atom> benzene = [] {
    std::vector<Atom> b;
    // Each step of 60 degrees adds a carbon at 1.39 A and a hydrogen on the same ray at 2.47 A, a
    // C-H bond of 1.08 A.
    for (int k = 0; k < 6; ++k) {
      const double t = k * 3.14159265358979 / 3;
      b.push_back({"C", 1.39 * std::cos(t), 1.39 * std::sin(t), 0});
      b.push_back({"H", 2.47 * std::cos(t), 2.47 * std::sin(t), 0});
    }
    return b;
  }();
  run.r.Qafaos_print = true;
  run(benzene, false, 0, 1, 2);
  EXPECT_TRUE(run.r.rivuv_convergence_failure);
  EXPECT_NE(run.text.find("warning: not converged"), std::string::npos);
  EXPECT_EQ(run.r.rivuv_numdiags, 3);
  const double unconverged = run.r.rivuv_etot_hartrees;
  // A negative limit is taken by its size: -120 runs with itmax = 120.
  run(benzene, false, 0, 1, -120);
  EXPECT_FALSE(run.r.rivuv_convergence_failure);
  EXPECT_EQ(run.r.itmax, 120);
  EXPECT_EQ(run.text.find("warning"), std::string::npos);
  EXPECT_NE(unconverged, run.r.rivuv_etot_hartrees);
  const double converged = run.r.rivuv_etot_hartrees;
  // With averaging on from the start the same state is reached.
  run.w.Q_damp_scf = true;
  run(benzene, false, 0, 1, 120);
  EXPECT_NE(run.text.find(" au (fock averaging on)"), std::string::npos);
  EXPECT_NEAR(run.r.rivuv_etot_hartrees, converged, 1e-7);
  EXPECT_EQ(run.r.fock.ubound(1), run.r.n);
}

}  // namespace
}  // namespace vextal::scf
