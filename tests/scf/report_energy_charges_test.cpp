// The energy summary, net charges and dipole moment of the results report.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "scf/report_fields.h"
#include "scf/rivuv.h"
#include "scf_support.h"

namespace vextal::scf {
namespace {

using scftest::Atom;

TEST(ScfEnergySummary, TotalsAndBindingEnergy) {
  rivuv r;
  r.rivuv_memory_set(1);
  r.ensure_tables();
  r.rtrn = "\n";
  r.sop1 = "CNDO";
  r.rivuv_natoms = 2;
  r.an[1] = r.an[2] = 1;
  r.energy = -1.3;
  r.erep = 0;
  r.Qafaos_print = true;
  r.scomment = "CNDO/2 closed shell ground state singlet";
  std::string text = r.energy_summary();
  EXPECT_NEAR(r.rivuv_hof, -0.0225395076 * 627.088, 1e-9);
  EXPECT_NE(text.find("\n     binding energy =      -14.1342547 kcal/mol (very approximate)\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.rfind("\n\n   CNDO/2 closed shell ground state singlet\n", 0), 0u) << text;

  r.energy = -37.1234567891;
  r.sop1 = "indo";
  r.an[2] = 2;  // He has no free-atom energy
  text = r.energy_summary();
  EXPECT_NE(text.find("       total energy =     -37.1234567891 Hartree\n"), std::string::npos);
  EXPECT_NE(text.find("       total energy =   -1010.1806328241 eV\n"), std::string::npos) << text;
  EXPECT_NE(text.find("       total energy =  -23279.6742709631 kcal/mol\n"), std::string::npos);
  EXPECT_NEAR(r.rivuv_hof, (-37.1234567891 + 0.6387302462) * 627.088, 1e-9);
  EXPECT_NEAR(r.rivuv_etot_kcal, -37.1234567891 * 627.088, 1e-9);
  r.Qafaos_print = false;
  EXPECT_EQ(r.energy_summary(), "");
  EXPECT_NEAR(r.etotal, -37.1234567891, 1e-12);
}

std::vector<Atom> shifted(std::vector<Atom> atoms, double dx, double dy, double dz) {
  for (Atom& a : atoms) {
    a.x += dx;
    a.y += dy;
    a.z += dz;
  }
  return atoms;
}

TEST(ScfChargesAndDipole, SumsInvariancesAndPrint) {
  // A hydrogen atom: no binding energy beyond its free-atom value.
  scftest::ScfRun run;
  run({{"H", 0, 0, 0}}, false, 0, 2);
  EXPECT_NEAR(run.r.rivuv_hof, (run.r.energy + 0.6387302462) * 627.088, 1e-9);

  // Water: charges add up to the charge; the dipole does not see a shift of the origin.
  run(scftest::water());
  double q = 0;
  for (int64_t a = 1; a <= 3; ++a) q += run.r.rivuv_atom_charge[a];
  EXPECT_NEAR(q, 0, 1e-8);
  const double mu = run.r.rivuv_dipolement;
  EXPECT_GT(mu, 1);
  run(shifted(scftest::water(), 3, -2, 7));
  EXPECT_NEAR(run.r.rivuv_dipolement, mu, 1e-8);

  // The long report gives the same numbers and adds the populations and the table.
  run.r.Qafaos_print = true;
  const std::string text = run(scftest::water());
  EXPECT_NEAR(run.r.rivuv_dipolement, mu, 1e-12);
  EXPECT_NE(text.find("\n    1     O\n           1     s"), std::string::npos) << text;
  EXPECT_NE(text.find("  valence electron density"), std::string::npos);
  EXPECT_NE(text.find("\n\n               Dipole Moments\n     components    x        y        z\n"
                      "     densities"),
            std::string::npos);
  EXPECT_NE(text.find("  dipole moment = "), std::string::npos);
  run.r.Qafaos_print = false;
  EXPECT_EQ(run(scftest::water()).find("Dipole Moments"), std::string::npos);

  // F2: no charges, no dipole; HCl runs its s-p and p-d terms.
  run({{"F", 0, 0, 0}, {"F", 0, 0, 1.42}});
  EXPECT_NEAR(run.r.rivuv_atom_charge[1], 0, 1e-8);
  EXPECT_NEAR(run.r.rivuv_dipolement, 0, 1e-6);
  run({{"H", 0, 0, 0}, {"Cl", 0, 0, 1.27}});
  EXPECT_NEAR(run.r.rivuv_atom_charge[1] + run.r.rivuv_atom_charge[2], 0, 1e-8);
  EXPECT_GT(run.r.rivuv_dipolement, 0.1);
}

TEST(ScfChargesAndDipole, SecondRowAtomsAddTheirHybridTerms) {
  // H2S in the xz plane: neutral, and its p-d row is not zero.
  scftest::ScfRun run;
  run.r.Qafaos_print = true;
  const std::string text = run({{"S", 0, 0, 0}, {"H", 1.336, 0, 0}, {"H", -0.0325, 0, 1.3356}});
  double q = 0;
  for (int64_t a = 1; a <= 3; ++a) q += run.r.rivuv_atom_charge[a];
  EXPECT_NEAR(q, 0, 1e-8);
  const size_t pd = text.find("     p.d      ");
  ASSERT_NE(pd, std::string::npos);
  EXPECT_NE(text.substr(pd + 14, 30), "   0.00000   0.00000   0.00000") << text.substr(pd, 60);
}

TEST(ScfReportFrame, DensityCheckAndOneCentreTable) {
  scftest::ScfRun run;
  // Report off: a single atom still gets its table, CNDO/2 all J = gamma and K = 0.
  std::string text = run({{"C", 0, 0, 0}}, false, 0, 3);
  const std::string g = format_field(run.r.gamma(1, 1), 12, 8);
  EXPECT_NE(text.find("\nCore Hamiltonian and one center two-electron integrals for  C  :\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(" Hpp = "), std::string::npos);
  for (const char* label :
       {" Jss = <ss|ss> = ", " Jsx = <ss|xx> = ", " Jxx = <xx|xx> = ", " Jxy = <xx|yy> = "})
    EXPECT_NE(text.find(label + g + " Hartree ("), std::string::npos) << label;
  EXPECT_NE(text.find(" Ksx = <sx|sx> =   0.00000000 Hartree (    0.00000000 eV)\n"),
            std::string::npos);
  EXPECT_EQ(text.find("Sum of diagonals"), std::string::npos);
  // INDO: the Slater-Condon terms.
  text = run({{"C", 0, 0, 0}}, true, 0, 3);
  const double f = run.r.f2[6], gg = run.r.g1[6], gam = run.r.gamma(1, 1);
  EXPECT_NE(text.find(" Jxx = <xx|xx> = " + format_field(gam + 4 * f / 25, 12, 8)),
            std::string::npos);
  EXPECT_NE(text.find(" Jxy = <xx|yy> = " + format_field(gam - 2 * f / 25, 12, 8)),
            std::string::npos);
  EXPECT_NE(text.find(" Ksx = <sx|sx> = " + format_field(gg / 3, 12, 8)), std::string::npos);
  EXPECT_NE(text.find(" Kxy = <xy|xy> = " + format_field(3 * f / 25, 12, 8)), std::string::npos);
  // A hydrogen atom has no Hpp line; two atoms get no table; the long report adds the trace.
  text = run({{"H", 0, 0, 0}}, false, 0, 2);
  EXPECT_NE(text.find(" Hss = "), std::string::npos);
  EXPECT_EQ(text.find(" Hpp = "), std::string::npos);
  run.r.Qafaos_print = true;
  text = run(scftest::water());
  EXPECT_EQ(text.find("Core Hamiltonian and one center"), std::string::npos);
  EXPECT_NE(text.find("Sum of diagonals of the charge density matrix = 8"), std::string::npos);
  EXPECT_EQ(format_field(-0.5, 22, 8).substr(11), "-0.50000000");
  EXPECT_EQ(format_field(-0.5 * 27.211383858, 14, 8), "  -13.60569193");
}

TEST(ScfBondOrderOverlap, ProductPairSumsAndGammaKept) {
  scftest::ScfRun run;
  run.r.Qafaos_print = true;
  const double rb = 1.4 * scftest::kBohr;
  const std::string text = run({{"H", 0, 0, 0}, {"H", 0, 0, rb}});
  const double s12 = run.w.molecule_overlap_integral(1, 2);
  EXPECT_NEAR(run.r.h(1, 2), run.r.s(1, 2) * s12, 1e-15);
  EXPECT_EQ(run.r.h(2, 1), run.r.h(1, 2));
  EXPECT_EQ(run.r.h(1, 1), run.r.s(1, 1));
  EXPECT_NEAR(run.r.gamma(1, 2), 0.56003457, 1e-8);  // borrowed and given back
  EXPECT_NEAR(run.r.gamma(1, 1), 0.75, 1e-15);
  const size_t at = text.find("\nBond Order times Overlap Matrix summed over Atom Pairs\n");
  ASSERT_NE(at, std::string::npos) << text;
  EXPECT_NE(text.find("\nbond order times overlap matrix\n"), std::string::npos);
  // The atom matrix: 0 on the diagonal, P12 S12 off it.
  const std::string atoms = text.substr(at);
  const std::string cell = rso(run.r.h(1, 2), 13, 8);
  EXPECT_NE(atoms.find("   1   0.00000000" + cell), std::string::npos) << atoms.substr(0, 300);

  // One atom, or the report off: no lines, the product all the same.
  run.r.Qafaos_print = false;
  EXPECT_EQ(run({{"H", 0, 0, 0}, {"H", 0, 0, rb}}).find("bond order times"), std::string::npos);
  EXPECT_NEAR(run.r.h(1, 2), run.r.s(1, 2) * s12, 1e-15);
  run.r.Qafaos_print = true;
  EXPECT_EQ(run({{"O", 0, 0, 0}}, false, 0, 3).find("bond order times"), std::string::npos);
}

TEST(ScfChargesAndDipole, IonPointChargeTermFollowsTheShift) {
  // NH4+: the point-charge row moves by Q x 2.5416 x shift (bohr) in each component.
  const std::vector<Atom> nh4 = {{"N", 0, 0, 0},
                                 {"H", 0.59, 0.59, 0.59},
                                 {"H", -0.59, -0.59, 0.59},
                                 {"H", -0.59, 0.59, -0.59},
                                 {"H", 0.59, -0.59, -0.59}};
  scftest::ScfRun run;
  run.r.Qafaos_print = true;
  const auto densities_x = [&](const std::string& text) {
    return std::stod(text.substr(text.find("     densities") + 14, 10));
  };
  const double x0 = densities_x(run(nh4, false, 1));
  const double x1 = densities_x(run(shifted(nh4, 0.5, 0, 0), false, 1));
  EXPECT_NEAR(x1 - x0, 1 * 2.5416 * 0.5 / scftest::kBohr, 1e-4);
}

}  // namespace
}  // namespace vextal::scf
