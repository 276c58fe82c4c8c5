// The deck header lines built from a Gaussian output.

#include "jobs/gaussian_output_header.h"

#include <gtest/gtest.h>

#include "jobs/gaussian_output.h"
#include "support/test_data.h"

namespace vextal::jobs {
namespace {

// Both tests of the line builder start from this full input, and the second blanks single fields
// of it. The charge is not set here, so the charge=0 in the expected lines comes from the field's
// default. The dipole text brings its own leading comma, which is why it can be joined straight
// onto another text.
GaussianHeaderInput benzene() {
  GaussianHeaderInput in;
  in.route_line = " # B3LYP/6-31G(d) opt";
  in.title_name = "Benzene.xyz";
  in.method_label = "B3LYP/6-31G(d)";
  in.point_group = "d6h";
  in.rms_force_text = "RMS Force =0.000123 au";
  in.dipole_text = ", total dipole moment = 0.0001 Debye";
  in.scf_energy = -232.2481;
  in.scf_count = 4;
  in.b3lyp_route = true;
  in.multiplicity = 1;
  return in;
}

TEST(GaussianHeaderLines, AfterATableWithEveryField) {
  GaussianHeaderHooks hooks;
  double asked = 0;
  hooks.heat_of_formation = [&](double e) {
    asked = e;
    return 95.1234;
  };
  // The formula hook is set, yet the third line expected after a table opens with two blanks and
  // no C6H6. The formula shows at the end of the file and where a job stopped, as the next test
  // checks.
  hooks.analyze_stochiometry = [] { return std::string("C6H6"); };
  const GaussianHeaderLines h = gaussian_header_lines(benzene(), GaussianHeaderPlace::AfterTable, hooks);
  EXPECT_EQ(h.firstline, " # B3LYP/6-31G(d) opt");
  EXPECT_EQ(h.secondline,
            "benzene [PG=d6h]  {E(B3LYP/6-31G(d)) =-232.248100000 au}{Ehof = +95.123 kJ}, RMS Force =0.000123 au");
  EXPECT_EQ(h.gaussian_comment, h.secondline);
  EXPECT_EQ(h.thirdline,
            "  {E(B3LYP/6-31G(d)) =-232.248100000 au} {charge=0, multiplicity =1}, total dipole moment = "
            "0.0001 Debye, PG=d6h");
  EXPECT_EQ(h.gtext1, " # B3LYP/6-31G(d) opt, total dipole moment = 0.0001 Debye");
  // The hook must receive the SCF energy unrounded. Its answer is kept in full in energy_hof,
  // while the second line shows it signed and to three decimals: 95.1234 gives +95.123.
  EXPECT_EQ(asked, -232.2481);
  EXPECT_EQ(h.energy_hof, 95.1234);
}

TEST(GaussianHeaderLines, PlacesAndMissingFields) {
  GaussianHeaderHooks hooks;
  hooks.analyze_stochiometry = [] { return std::string("C6H6"); };
  GaussianHeaderInput in = benzene();
  in.b3lyp_route = false;
  in.method_label = "";
  in.point_group = "c1";
  in.rms_force_text = "";
  in.title_name = "run.in.xyz";
  GaussianHeaderLines h = gaussian_header_lines(in, GaussianHeaderPlace::EndOfFile, hooks);
  // An empty method label falls back to RB+HF-LYP, c1 gives no PG part, and the empty force text
  // still leaves its comma and blank at the end. The iter=4 comes from scf_count and is not shown
  // after a table.
  EXPECT_EQ(h.secondline, "run  {E(RB+HF-LYP) =-232.248100000 au, iter=4}, ");
  EXPECT_EQ(h.thirdline, "C6H6  {E(RB+HF-LYP) =-232.248100000 au}, total dipole moment = 0.0001 Debye");
  EXPECT_EQ(h.energy_hof, 0);

  h = gaussian_header_lines(in, GaussianHeaderPlace::JobStopped, hooks);
  EXPECT_EQ(h.thirdline,
            "C6H6  {E(RB+HF-LYP) =-232.248100000 au} {charge=0, multiplicity =1}, total dipole moment = "
            "0.0001 Debye");

  // Reads that do not follow each geometry renew only the keyword and title lines.
  h = gaussian_header_lines(benzene(), GaussianHeaderPlace::AfterTable, hooks, true);
  EXPECT_EQ(h.secondline, "benzene [PG=d6h]");
  EXPECT_FALSE(h.thirdline);
  EXPECT_FALSE(h.gtext1);
}

// Each table carries what its header lines are made of, as it stood then.
TEST(GaussianHeaderLines, TablesOfARealOptimisation) {
  GaussianReadOptions o;
  o.mode = GaussianReadMode::OpenShowingSteps;
  const GaussianOutput r = read_gaussian_output(test::read_data("gaussian/g03_dvb_gopt.out"), o);
  ASSERT_GE(r.tables.size(), 2u);
  EXPECT_EQ(r.tables[0].header.scf_energy, 0);
  // The count is not the number of energies read: it is 1 here, before any energy, and 3 on the
  // table that carries the first one.
  EXPECT_EQ(r.tables[0].header.scf_count, 1);
  // Input then standard orientation before the first energy; then one standard table per step.
  EXPECT_EQ(r.tables[0].orientation, GaussianOrientation::Input);
  EXPECT_EQ(r.tables[1].header.scf_energy, 0);
  EXPECT_EQ(r.tables[2].header.scf_energy, r.scf_energies.at(0));
  EXPECT_EQ(r.tables[2].orientation, GaussianOrientation::Standard);
  EXPECT_EQ(r.tables[2].header.scf_count, 3);
  EXPECT_EQ(r.tables.back().header.point_group, "c2h");
  const GaussianHeaderInput end = gaussian_header_input(r);
  EXPECT_EQ(end.scf_energy, r.scf_energy);
  EXPECT_EQ(end.route_line, r.route_line);
}

}  // namespace
}  // namespace vextal::jobs
