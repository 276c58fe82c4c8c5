// The compact run on the molecule held in Globals, and the array-script text of coordinates.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/platform.h"
#include "scf/rivuv.h"
#include "scf_support.h"
#include "support/molecule.h"

namespace vextal::scf {
namespace {

// Compares the compact run, which takes its molecule from Globals and its element numbers from the
// engine, with the full run, which is given arrays. A test therefore calls load before run_cnindo,
// and sets charge and multiplicity in the window state. Both runs share one engine, so the full
// run's energy is saved before the compact run starts. Refusals return 0 and put their reason in
// tablet. The last test stands apart and checks the script text written from coordinate arrays.
struct CompactRun : ::testing::Test {
  test::Molecule m;
  rivuv r;
  base::RecordingPlatform& pf = base::default_platform();

  void SetUp() override {
    // The platform outlives each test, so messages and beeps from earlier ones are cleared.
    pf.messages.clear();
    pf.beeps = 0;
    // Preset 4 holds 160 atoms, so the refusal of 61 atoms comes from the run's own limit and not
    // from a full engine.
    r.rivuv_memory_set(4);
  }
  /// Puts atoms into the molecule and their element numbers into the engine.
  void load(const std::vector<scftest::Atom>& atoms) {
    // Resetting the count makes the new atoms replace the molecule loaded before.
    m.g.natoms = 0;
    for (const scftest::Atom& a : atoms) {
      const int64_t i = m.add({a.symbol, a.x, a.y, a.z});
      // The tables must be there before element_number looks a symbol up.
      r.ensure_tables();
      r.an[i] = r.element_number(a.symbol);
    }
  }
  std::string full_run(const std::vector<scftest::Atom>& atoms, int multiplicity) {
    const scftest::AtomArrays a(atoms);
    // The multiplicity stays in the window state after the run, so a test sets its own value
    // before the compact run.
    m.w.molecule_multiplicity = multiplicity;
    return r.run_cnindo_full(a.sym, a.x, a.y, a.z, a.n, 120, m.g, m.w);
  }
};

TEST_F(CompactRun, WaterCountsAndTheEnergyOfTheFullRun) {
  for (const bool indo : {false, true}) {
    SCOPED_TRACE(indo ? "INDO" : "CNDO/2");
    r.Qafaos_indo = indo;
    full_run(scftest::water(), 1);
    const double reference = r.rivuv_etot_hartrees;
    load(scftest::water());
    m.w.molecule_multiplicity = 0;  // the default singlet
    const double e = r.run_cnindo(40, m.g, m.w);
    EXPECT_EQ(r.n, 6);
    EXPECT_EQ(r.nelecs, 8);
    EXPECT_EQ(r.occa, 4);
    EXPECT_EQ(r.occb, 4);
    EXPECT_EQ(r.multip, 1);
    EXPECT_EQ(r.sop1, indo ? "indo" : "cndo");
    EXPECT_FALSE(r.Qafaos_print);
    EXPECT_EQ(e, r.etotal);
    EXPECT_NEAR(e, reference, 1e-6);
    // The engine holds coordinates in bohr, by atom and then axis, while Globals holds angstroms.
    EXPECT_NEAR(r.c(2, 1), m.g.x[2] / 0.52917720859, 1e-12);
  }
}

TEST_F(CompactRun, BeepsOnceWhenItLoadsTheTables) {
  load(scftest::water());
  // load has already filled the tables, so a symbol is blanked after it to give the first run
  // something to load; the second run must not beep again.
  r.el[11] = "";
  r.run_cnindo(4, m.g, m.w);
  r.run_cnindo(4, m.g, m.w);
  EXPECT_EQ(pf.beeps, 1);
}

TEST_F(CompactRun, AnalysisOnlyFrom21Iterations) {
  load(scftest::water());
  // A dipole of -7 cannot come from a run, so it shows whether the analysis wrote its result: 20
  // iterations leave it, 21 replace it.
  r.rivuv_dipolement = -7;
  r.run_cnindo(20, m.g, m.w);
  EXPECT_EQ(r.rivuv_dipolement, -7);
  r.run_cnindo(21, m.g, m.w);
  EXPECT_GT(r.rivuv_dipolement, 1);
  EXPECT_NEAR(r.rivuv_atom_charge[1] + r.rivuv_atom_charge[2] + r.rivuv_atom_charge[3], 0, 1e-8);
}

TEST_F(CompactRun, MoreThan60AtomsRefused) {
  std::vector<scftest::Atom> chain;
  for (int i = 0; i < 61; ++i) chain.push_back({"H", 0.74 * i, 0, 0});
  load(chain);
  EXPECT_EQ(r.run_cnindo(8, m.g, m.w), 0.0);
  EXPECT_EQ(r.tablet, "RIVUV program limited to 60 atoms");
  EXPECT_EQ(r.rivuv_natoms, 61);
  // Sixty atoms are still accepted, and the run clears the earlier refusal from tablet.
  chain.pop_back();
  load(chain);
  EXPECT_LT(r.run_cnindo(4, m.g, m.w), 0.0);
  EXPECT_EQ(r.tablet, "");
}

TEST_F(CompactRun, AnElectronCountTheMultiplicityCannotCarryIsRefused) {
  load(scftest::water());
  m.w.molecule_charge = 1;
  m.w.molecule_multiplicity = 1;
  EXPECT_EQ(r.run_cnindo(40, m.g, m.w), 0.0);
  EXPECT_EQ(r.nelecs, 7);
  // Seven electrons as a singlet halve to 3 and 3 by integer division, losing one, which is why
  // the run is refused. As a doublet they split into 4 and 3.
  EXPECT_EQ(r.occa, 3);
  EXPECT_EQ(r.occb, 3);
  EXPECT_EQ(r.tablet,
            "A multiplicity of 1 and 7 electrons is physically impossible!  Calculation is "
            "terminated.");
  // As a doublet the same ion runs open-shell.
  m.w.molecule_multiplicity = 2;
  EXPECT_LT(r.run_cnindo(40, m.g, m.w), 0.0);
  EXPECT_EQ(r.occa, 4);
  EXPECT_EQ(r.occb, 3);
}

TEST_F(CompactRun, TripletOxygenRunsOpenShellAsTheFullRunDoes) {
  const std::vector<scftest::Atom> o2 = {{"O", 0, 0, 0}, {"O", 0, 0, 1.21}};
  full_run(o2, 3);
  const double reference = r.rivuv_etot_hartrees;
  load(o2);
  m.w.molecule_multiplicity = 3;
  EXPECT_NEAR(r.run_cnindo(40, m.g, m.w), reference, 1e-6);
  // A triplet has two more alpha than beta electrons: the 12 of O2 split into 7 and 5.
  EXPECT_EQ(r.occa - r.occb, 2);
}

TEST(CoordinateArrays, ScriptLinesWithAndWithoutCharges) {
  base::Array<std::string> sym(2);
  base::Array<double> x(2), y(2), z(2), q(2);
  sym[1] = "C";
  sym[2] = "O";
  x[2] = 1.2;
  y[2] = -0.000004;
  z[2] = -0.35;
  q[1] = -0.25;
  q[2] = 0.25;
  const std::string five =
      "natoms=2\n"
      "atom()=string_split(\"C,O\",\",\")\n"
      "x()=array(0.0,0.0,1.200000)\n"
      "y()=array(0.0,0.0,0.0)\n"
      "z()=array(0.0,0.0,-0.350000)\n";
  EXPECT_EQ(rivuv::gen_coordinate_arrays(sym, x, y, z, 2, 6), five);
  EXPECT_EQ(rivuv::gen_coordinate_arrays(sym, x, y, z, q, 2, 6),
            five + "q()=array(0.0,-0.250000,0.250000)\n");
  // A negative digit count keeps its size as the number of decimals and adds a plus sign to
  // positive values.
  EXPECT_NE(rivuv::gen_coordinate_arrays(sym, x, y, z, 2, -6).find("x()=array(0.0,0.0,+1.200000)"),
            std::string::npos);
  // One atom, and the threshold on both sides.
  x[1] = 0.00001;
  y[1] = 0.000011;
  z[1] = std::nan("");
  // Values up to 0.00001 in size are written as 0.0, and so is NaN, while 0.000011 is kept. Each
  // list opens with an extra 0.0 for index 0, so the script's atoms also count from 1, and a count
  // of 0 leaves just that entry.
  EXPECT_EQ(rivuv::gen_coordinate_arrays(sym, x, y, z, 1, 6),
            "natoms=1\natom()=string_split(\"C\",\",\")\nx()=array(0.0,0.0)\n"
            "y()=array(0.0,0.000011)\nz()=array(0.0,0.0)\n");
  EXPECT_EQ(rivuv::gen_coordinate_arrays(sym, x, y, z, 0, 6),
            "natoms=0\natom()=string_split(\"\",\",\")\nx()=array(0.0)\ny()=array(0.0)\n"
            "z()=array(0.0)\n");
}

}  // namespace
}  // namespace vextal::scf
