// The SCF optimisers: the frozen-density gradient against full runs, the gradient passes, the
// energy steps and the one-atom search.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "base/convert.h"
#include "base/platform.h"
#include "base/text.h"
#include "scf/energy_step.h"
#include "scf/gradient_opt.h"
#include "scf/optimise_hooks.h"
#include "scf/rivuv.h"
#include "scf_support.h"
#include "support/molecule.h"

namespace vextal::scf {
namespace {

/// The recorder, with Esc and the mouse button answering true from a given poll on.
struct ScriptedPlatform : base::RecordingPlatform {
  // A threshold of 0 makes the answer false and, because && stops early, leaves the count alone.
  // With esc_from = 6, five polls answer false and the sixth and later ones answer true. Counts
  // run on across calls, so a test that scripts a second stop must first set the count back to 0.
  int esc_calls = 0, esc_from = 0, mouse_calls = 0, mouse_from = 0;
  bool esc_pressed() override { return esc_from > 0 && ++esc_calls >= esc_from; }
  bool mouse_down() override { return mouse_from > 0 && ++mouse_calls >= mouse_from; }
  // A fixed draw keeps any step that asks for a random number repeatable between runs.
  double random01() override { return 0.5; }
};

// Fixture shared by the optimiser tests. The hooks turn the optimisers' output into strips, decks
// and draws, which add up over a whole test: load does not clear them.
struct Optimisers : ::testing::Test {
  test::Molecule m;
  rivuv r;
  ScriptedPlatform pf;
  OptimiseHooks hooks;
  std::vector<std::string> strips;
  int decks = 0, draws = 0;

  void SetUp() override {
    // The platform is global and points into this fixture, so TearDown has to detach it before pf
    // is destroyed.
    base::set_platform(&pf);
    r.rivuv_memory_set(4);
    r.ensure_tables();
    m.w.molecule_set_scf_method = 2;
    m.w.molecule_multiplicity = 1;
    hooks.strip = [this](const std::string& line, int64_t) { strips.push_back(line); };
    hooks.write_deck = [this] { ++decks; };
    hooks.draw = [this] { ++draws; };
  }
  void TearDown() override { base::set_platform(nullptr); }
  void load(const std::vector<scftest::Atom>& atoms) {
    // Starting the count again from zero lets one test load several molecules in turn into the
    // same globals.
    m.g.natoms = 0;
    for (const scftest::Atom& a : atoms) m.add({a.symbol, a.x, a.y, a.z});
  }
  /// Total energy of a full run on the molecule's geometry.
  double energy() {
    // Every call overwrites the results held in r with those of the current geometry, so anything
    // wanted from an earlier run must be read first.
    r.Qafaos_print = false;
    r.run_cnindo_full(m.g.atom, m.g.x, m.g.y, m.g.z, m.g.natoms, 100, m.g, m.w);
    return r.rivuv_etot_hartrees;
  }
  /// Central-difference gradient components of full runs, h = 1e-3 Angstrom, atom by atom,
  /// x, y, z.
  std::vector<double> central_differences() {
    // Costs two full runs per coordinate, 18 for water. The geometry ends as it began, but r is
    // left holding the last displaced run.
    std::vector<double> out;
    for (int64_t a = 1; a <= m.g.natoms; ++a)
      for (base::Array<double>* c : {&m.g.x, &m.g.y, &m.g.z}) {
        // The saved value is written back instead of being shifted back, so no rounding error
        // builds up in the geometry.
        const double kept = (*c)[a];
        (*c)[a] = kept + 1e-3;
        const double up = energy();
        (*c)[a] = kept - 1e-3;
        const double down = energy();
        (*c)[a] = kept;
        // The divisor is 2h, the distance between the two displaced points, which gives hartree
        // per Angstrom.
        out.push_back((up - down) / 2e-3);
      }
    return out;
  }
  // The measure is the largest single component in absolute value, not the norm of the gradient.
  double largest_gradient() {
    double largest = 0;
    for (double g : central_differences()) largest = std::max(largest, std::fabs(g));
    return largest;
  }
  // Geometry, the three steps and energies are all changed in place, so a caller that wants to
  // compare must copy them first.
  std::string optimise(int64_t passes, double& dx, double& dy, double& dz,
                       base::Array<double>& energies, const base::Array<bool>* moving = nullptr) {
    return molecule_opt_scf(r, m.g, m.w, m.g.atom, m.g.x, m.g.y, m.g.z, m.g.natoms, passes,
                            energies, dx, dy, dz, moving, hooks);
  }
};

TEST_F(Optimisers, FrozenDensityGradientEqualsCentralDifferencesOfFullRuns) {
  for (const bool indo : {false, true})
    for (const auto& molecule : {scftest::water(), scftest::formaldehyde()}) {
      SCOPED_TRACE(std::string(indo ? "INDO " : "CNDO/2 ") + molecule[0].symbol);
      load(molecule);
      r.Qafaos_indo = indo;
      // Both flags have to be set before the run below, because frozen_density_of_run reads what
      // that run leaves in r.
      m.g.Q_grab_puv = true;
      r.Q_fast_opt = true;
      energy();
      const int64_t n = m.g.natoms;
      // The density is taken once at the starting geometry and serves all the derivatives that
      // follow.
      const FrozenDensity f = frozen_density_of_run(r, n);
      std::vector<double> frozen;
      for (int64_t a = 1; a <= n; ++a)
        for (int k = 1; k <= 3; ++k)
          frozen.push_back(frozen_density_gradient(r, f, m.g.x, m.g.y, m.g.z, n, a, k, -1e-5));
      // The reference values must come from ordinary full runs, so the fast mode goes off first.
      // They also overwrite r, which is why the frozen values are gathered before this point.
      r.Q_fast_opt = false;
      const std::vector<double> full = central_differences();
      // Both lists run atom by atom and then x, y, z, so one index serves both: i = 5 is atom 2,
      // axis 3.
      for (size_t i = 0; i < full.size(); ++i)
        EXPECT_NEAR(frozen[i], full[i], 1e-4) << "atom " << i / 3 + 1 << " axis " << i % 3 + 1;
    }
}

TEST_F(Optimisers, EightyPassesLowerTheEnergyAndFlattenTheGradient) {
  for (const auto& molecule : {scftest::water(), scftest::formaldehyde()}) {
    SCOPED_TRACE(molecule[0].symbol);
    load(molecule);
    // Has to be measured before optimise, which moves the molecule.
    const double start_gradient = largest_gradient();
    double dx = 0.3, dy = 0.3, dz = 0.3;
    base::Array<double> energies(1);
    const std::string report = optimise(80, dx, dy, dz, energies);
    EXPECT_FALSE(r.Q_fast_opt);
    // The array grows from one entry to one per pass plus one for the closing energy: 80 + 1 = 81.
    EXPECT_EQ(energies.ubound(), 81);
    EXPECT_LT(energies[81], energies[1]);
    EXPECT_NEAR(energies[81], energy(), 1e-9) << "the engine holds the final geometry";
    EXPECT_LT(largest_gradient(), start_gradient / 10);
    EXPECT_NE(report.find("// Fast optimizer used   (cndo/2, mult= 1, charge= 0, 80 iterations)\n"),
              std::string::npos)
        << report;
    EXPECT_EQ(dx, dy);
    // The step shrinks by a factor 0.8 after every second pass, so 80 passes give 40 reductions:
    // 0.3 * 0.8^40 is about 4e-5.
    EXPECT_NEAR(dx, 0.3 * std::pow(0.8, 40), 1e-12);
  }
}

TEST_F(Optimisers, ReportLayoutAndStepSchedule) {
  load(scftest::water());
  double dx = 0.1, dy = 0.1, dz = 0.1;
  base::Array<double> energies(1);
  const std::string report = optimise(5, dx, dy, dz, energies);
  const std::string header =
      "iopt      dr shift(\xC3\x85)          Energy(au)      -------------------- Comments "
      "-------------------------";
  // The two extra bytes are the newlines before and after the header.
  ASSERT_EQ(report.substr(0, header.size() + 2), "\n" + header + "\n");
  // The ring-A takes two bytes in UTF-8, so the header has 102 characters but size() gives 103.
  // The offsets into the report count bytes and must use size().
  EXPECT_EQ(base::Len_chars(header), 102);
  // Rows: pass number, the step carried into the pass, the energy.
  const double steps[] = {0.1, 0.1, 0.08, 0.08, 0.064, 0.064};
  size_t at = header.size() + 2;
  // Five passes give six rows. The last one carries the closing energy and the total time in place
  // of a pass time.
  for (int row = 1; row <= 6; ++row) {
    const std::string line = report.substr(at, report.find('\n', at) - at);
    // Steps over the row and its newline to the start of the next.
    at += line.size() + 1;
    EXPECT_EQ(base::val(line.substr(0, 4)), row);
    // Columns are fixed: 4 characters for the pass, 17 for the step, 24 for the energy. Row 3
    // shows 0.08 = 0.1 * 0.8, since two passes have gone by, and row 5 shows 0.064 = 0.08 * 0.8.
    EXPECT_NEAR(base::val(line.substr(4, 17)), steps[row - 1], 1e-12) << line;
    EXPECT_NEAR(base::val(line.substr(21, 24)), energies[row], 1e-12);
    EXPECT_NE(line.find(row == 6 ? "  Total time" : "  dtime="), std::string::npos) << line;
  }
  // The estimated error is the gradient the last pass met, not the step it took.
  const size_t err = report.find("// Estimated error: gradient norm at the last pass = ");
  ASSERT_NE(err, std::string::npos) << report;
  // The label searched for above is 53 characters long, so the number starts right after it.
  const double norm = base::val(report.substr(err + 53, 14));
  EXPECT_GT(norm, 0);
  EXPECT_NE(norm, 0.064);
  EXPECT_NE(report.find(" hartree/\xC3\x85\n", err), std::string::npos);
  EXPECT_NE(report.find("\nnatoms=3\natom()=string_split(\"O,H,H\",\",\")\nx()=array(0.0,"),
            std::string::npos);
}

TEST_F(Optimisers, NoPassEscapeAndUnknownElement) {
  load(scftest::water());
  // The blocks below work on one molecule in turn. The first two must leave it untouched, so this
  // copy serves both.
  const auto kept = m.at(2);
  base::Array<double> energies(1);
  {
    double dx = 0.2, dy = 0.3, dz = 0;
    const std::string report = optimise(0, dx, dy, dz, energies);
    // Without passes there is no header: the report opens directly with row 1.
    EXPECT_EQ(report.substr(0, 4), "   1");
    EXPECT_NE(report.find("// Fast optimizer used  0 iterations)\n"), std::string::npos);
    EXPECT_EQ(m.at(2), kept);
    // Enabled axes are brought to the largest of the steps, while a step of 0 stays 0 and keeps
    // its axis off: (0.2, 0.3, 0) becomes (0.3, 0.3, 0).
    EXPECT_EQ(dx, 0.3);
    EXPECT_EQ(dy, 0.3);
    EXPECT_EQ(dz, 0);
  }
  {
    pf.esc_from = 1;  // pending before the first pass
    double dx = 0.2, dy = 0.2, dz = 0.2;
    EXPECT_EQ(optimise(10, dx, dy, dz, energies), "stopped by user");
    EXPECT_EQ(m.at(2), kept);
    EXPECT_EQ(dx, 0.2);
    // The array is sized for all ten passes and the closing energy before the first poll, so even
    // a run stopped at once leaves 11 entries.
    EXPECT_EQ(energies.ubound(), 11);
    EXPECT_FALSE(r.Q_fast_opt);
  }
  {
    // The block before has already counted polls, so without this reset the threshold would be
    // reached too early.
    pf.esc_calls = 0;
    // Esc is polled at the start and at the end of a pass, so the end of pass p is poll 2p, here 2
    // * 3 = 6.
    pf.esc_from = 6;  // the poll at the end of pass 3
    double dx = 0.2, dy = 0.2, dz = 0.2;
    const std::string report = optimise(10, dx, dy, dz, energies);
    EXPECT_NE(report.find("\n   3"), std::string::npos);
    EXPECT_EQ(report.find("\n   4"), std::string::npos);
    // The interrupted third pass has a row in the report but is not counted among the iterations.
    EXPECT_NE(report.find(", 2 iterations)"), std::string::npos);
    EXPECT_NEAR(energies[3], energy(), 1e-9) << "the final energy replaces pass 3's";
    // Esc is switched off again so that the refusals below can only come from the element.
    pf.esc_from = 0;
  }
  for (const char* element : {"Fe", "Ar"}) {
    // Only the symbol changes and the coordinates stay. The second round replaces Fe with Ar.
    m.g.atom[2] = element;
    const auto before = m.at(1);
    double dx = 0.2, dy = 0.2, dz = 0.2;
    EXPECT_EQ(optimise(10, dx, dy, dz, energies), "molecule_opt_scf_fast error:  atom " +
                                                      std::string(element) +
                                                      " is not available, so optimization is "
                                                      "terminated");
    EXPECT_EQ(r.status.outcome, ScfOutcome::refused);
    // The refusal must come before any move, which an unchanged atom 1 confirms.
    EXPECT_EQ(m.at(1), before);
    EXPECT_FALSE(r.Q_fast_opt);
  }
}

TEST_F(Optimisers, DisabledAxesAndUnselectedAtomsStay) {
  load(scftest::formaldehyde());  // in the plane z = 0
  double dx = 0.2, dy = 0.2, dz = 0;
  base::Array<double> energies(1);
  optimise(6, dx, dy, dz, energies);
  // Exact equality is intended: with the z step at 0, neither a shift nor a turn may lift an atom
  // out of the plane, not even by rounding.
  for (int64_t a = 1; a <= 4; ++a) EXPECT_EQ(m.g.z[a], 0.0);
  EXPECT_EQ(dz, 0);

  // One axis alone turns nothing: only the selected atom's x changes.
  load(scftest::formaldehyde());
  base::Array<bool> moving(4);
  // The mask is indexed by atom number from 1, and the other three entries stay false.
  moving[3] = true;
  const test::Molecule before = m;
  dx = 0.1;
  dy = dz = 0;
  optimise(4, dx, dy, dz, energies, &moving);
  for (int64_t a = 1; a <= 4; ++a) {
    if (a != 3) {
      EXPECT_EQ(m.at(a), before.at(a));
    }
    // This holds for the selected atom too, because the y step is 0.
    EXPECT_EQ(m.g.y[a], before.g.y[a]);
  }
  EXPECT_NE(m.g.x[3], before.g.x[3]);
}

TEST_F(Optimisers, CreationModeCapsTheMovesAndShowsEachPass) {
  m.w.Qcreation_mode = true;
  std::vector<std::string> shown;
  int creation_draws = 0;
  // These hooks refer to locals of this test, so they must not be called once its body has ended.
  hooks.show_text = [&shown](const std::string& t) { shown.push_back(t); };
  hooks.draw_creation = [&creation_draws] { ++creation_draws; };
  for (const bool shift : {false, true}) {
    SCOPED_TRACE(shift ? "Shift held" : "no Shift");
    pf.shift = shift;
    // The round before has moved the atoms, so each round starts from fresh water.
    load(scftest::water());
    shown.clear();
    creation_draws = 0;
    // One axis: no turn, so each pass moves a coordinate by exactly the capped step or not at all.
    double dx = 0.3, dy = 0, dz = 0;
    const test::Molecule before = m;
    base::Array<double> energies(1);
    // The count carries over from the first round. Left alone, it would stop the second round at
    // its first poll.
    pf.esc_calls = 0;
    pf.esc_from = 4;  // the poll at the end of pass 2
    optimise(5, dx, dy, dz, energies);
    // The requested step of 0.3 is above both caps, so the cap decides the move: 0.02, or 0.1 with
    // Shift held.
    const double cap = shift ? 0.1 : 0.02;
    for (int64_t a = 1; a <= 3; ++a)
      EXPECT_LE(std::fabs(m.g.x[a] - before.g.x[a]), 2 * cap + 1e-12);
    EXPECT_EQ(creation_draws, 2);
    ASSERT_EQ(shown.size(), 3u) << "each pass, then the report";
    // rfind with position 0 tests for a prefix. The line still shows pass 2 of 5 because the Esc
    // key ended the run there.
    EXPECT_EQ(m.w.gtext[1].rfind("iopt= 2/5, dr=", 0), 0u) << m.w.gtext[1];
    EXPECT_EQ(m.w.gtext[4], "Press the esc key to exit optimization process immediately.");
  }
  pf.esc_from = 0;
  pf.shift = false;
}

TEST(MoleculeRotate, QuarterTurns) {
  struct Case {
    double ax, ay, az, x, y, z, ex, ey, ez;
  };
  // The cases fix the sense of the turns, such as 90 degrees about x taking +y to -z, and their
  // order. In the fourth, x goes first: +y becomes -z, then the y turn takes that to -x. The other
  // order would end at -z. In the last, 0.00009 degrees must count as no turn, since a real one
  // would move the point by about 1.6e-6, far over the tolerance.
  const Case cases[] = {{90, 0, 0, 0, 1, 0, 0, 0, -1},
                        {0, 90, 0, 1, 0, 0, 0, 0, -1},
                        {0, 0, 90, 1, 0, 0, 0, -1, 0},
                        {90, 90, 0, 0, 1, 0, -1, 0, 0},
                        {0.00009, 0, 0, 0, 1, 0, 0, 1, 0}};
  for (const Case& c : cases) {
    // The rotation works in place, so each case needs new arrays.
    base::Array<double> x(1), y(1), z(1);
    x[1] = c.x;
    y[1] = c.y;
    z[1] = c.z;
    molecule_rotate(x, y, z, 1, c.ax, c.ay, c.az);
    EXPECT_NEAR(x[1], c.ex, 1e-12);
    EXPECT_NEAR(y[1], c.ey, 1e-12);
    EXPECT_NEAR(z[1], c.ez, 1e-12);
  }
}

TEST(TrialShift, KeepsEqualEnergiesAndTakesAnUntriedShiftBack) {
  double c = 1, reference = 5;
  const std::function<double()> flat = [] { return 5.0; };
  // The shifted energy equals the reference, 5 against 5, and a tie counts as success, so the plus
  // side is kept and c ends at 1.2.
  EXPECT_EQ(trial_shift(c, 0.2, reference, flat, {}), ShiftOutcome::Plus);
  EXPECT_DOUBLE_EQ(c, 1.2);
  // The energy is c itself, read by reference so that it follows each trial. From 1.2 the plus
  // side gives 1.4, which is worse, and the minus side gives 1.0, which is kept.
  const std::function<double()> downhill_left = [&c] { return c; };
  reference = 1.2;
  EXPECT_EQ(trial_shift(c, 0.2, reference, downhill_left, {}), ShiftOutcome::Minus);
  EXPECT_DOUBLE_EQ(c, 1.0);
  // The minimum lies at the current c = 1. Both sides give 0.04 against a reference of 0, so c
  // must return to where it was.
  const std::function<double()> bowl = [&c] { return (c - 1) * (c - 1); };
  reference = 0;
  EXPECT_EQ(trial_shift(c, 0.2, reference, bowl, {}), ShiftOutcome::Back);
  EXPECT_DOUBLE_EQ(c, 1.0);
  // The stop callback answers true at once. A stopped trial also has to put c back.
  EXPECT_EQ(trial_shift(c, 0.2, reference, bowl, [] { return true; }), ShiftOutcome::Stopped);
  EXPECT_DOUBLE_EQ(c, 1.0);
}

TEST_F(Optimisers, EnergyStepRefusals) {
  struct Case {
    std::vector<scftest::Atom> atoms;
    StepAtoms which;
    std::vector<int64_t> selected;
    std::string message;
  };
  // Each case meets a different check, told apart by its message. O with one H has 6 + 1 = 7
  // valence electrons, an odd number that cannot form the singlet set in SetUp.
  const Case cases[] = {
      {{{"C", 0, 0, 0}, {"Ar", 2, 0, 0}},
       StepAtoms::All,
       {},
       "CNDO is not parameterized for Ar, sorry"},
      {{{"XX", 0, 0, 0}, {"C", 2, 0, 0}},
       StepAtoms::All,
       {},
       "CNDO is not parameterized for XX, sorry"},
      {{{"C1", 0, 0, 0}}, StepAtoms::Hydrogens, {}, "CNDO is not parameterized for C1, sorry"},
      {{{"C", 0, 0, 0}, {"O", 1.13, 0, 0}},
       StepAtoms::Hydrogens,
       {},
       "There are no hydrogen atoms to optimize."},
      {scftest::water(), StepAtoms::Selected, {}, "You must select atoms first"},
      {{{"H", 0, 0, 0}, {"C", 1.1, 0, 0}},
       StepAtoms::Selected,
       {2},
       "You will need to optimize atom numbers to place hydrogens at the end before you select "
       "this option"},
      // The engine's own refusals end the command before anything moves.
      {{{"O", 0, 0, 0}, {"H", 0.97, 0, 0}},
       StepAtoms::All,
       {},
       "A multiplicity of 1 and 7 electrons is physically impossible!  Calculation is "
       "terminated."},
      {{{"O", 0, 0, 0}, {"H", 0.97, 0, 0}, {"H", 0.97, 0, 0}},
       StepAtoms::All,
       {},
       "Atoms 2 and 3 are at the same position, which is physically impossible.  Calculation is "
       "terminated."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    load(c.atoms);
    // Flags are cleared by hand so that no selection from an earlier case reaches this one.
    for (int64_t k = 1; k <= m.g.natoms; ++k) m.g.selected[k] = false;
    for (int64_t k : c.selected) m.g.selected[k] = true;
    const test::Molecule before = m;
    const EnergyStepResult out = energy_step_optimise(r, m.g, m.w, c.which, hooks);
    EXPECT_EQ(out.refusal, c.message);
    EXPECT_EQ(m.at(1), before.at(1));
    // The counters are not reset between cases, so a single deck or drawing in any of them fails
    // this and the later checks.
    EXPECT_EQ(decks + draws, 0);
  }
}

TEST_F(Optimisers, EnergyStepsOnWater) {
  load(scftest::water());
  r.Qafaos_indo = true;
  // Taken with the INDO flag already set, so that it can be compared with the INDO result below.
  const double start = energy();
  const EnergyStepResult out = energy_step_optimise(r, m.g, m.w, StepAtoms::All, hooks);
  ASSERT_TRUE(out.refusal.empty());
  EXPECT_GE(out.passes, 35);
  EXPECT_LE(out.passes, 140);
  EXPECT_EQ(decks, out.passes);
  int dipole_lines = 0;
  for (const std::string& s : strips)
    if (s.find("dipole moment=") != std::string::npos) ++dipole_lines;
  // One dipole line closes the run and one more comes with every fourth pass. The division drops
  // the remainder: 35 passes give 1 + 8 = 9.
  EXPECT_EQ(dipole_lines, 1 + out.passes / 4);
  EXPECT_EQ(strips.front().substr(0, 10), "E(INDO) = ");
  EXPECT_NE(strips.front().find(" au (O1, dr=0.2, shifts="), std::string::npos) << strips.front();
  // The dipole is read from r here, before the energy() call further down runs the engine again.
  const std::string done = "Done: E(INDO) = " + base::str(out.final_energy) +
                           " au ( dr=" + base::str(0.00009) +
                           ", dipole moment=" + base::str(r.rivuv_dipolement) + ")";
  EXPECT_EQ(m.w.gtext[1], done);
  EXPECT_EQ(m.w.gtext[4], done);
  EXPECT_FALSE(r.Qafaos_save_density);
  EXPECT_NEAR(out.final_energy, energy(), 1e-6);
  EXPECT_LT(out.final_energy, start);
}

TEST_F(Optimisers, EnergyStepStoppedInTheFirstPassLeavesTheMoleculeAsItWas) {
  load({{"H", 0, 0, 0}, {"Cl", 1.3, 0, 0}});
  const test::Molecule before = m;
  pf.mouse_from = 1;  // down at the first trial shift
  const EnergyStepResult out = energy_step_optimise(r, m.g, m.w, StepAtoms::All, hooks);
  EXPECT_TRUE(out.stopped);
  // The interrupted pass counts as a pass, and its deck is still written.
  EXPECT_EQ(out.passes, 1);
  EXPECT_EQ(m.at(1), before.at(1));
  EXPECT_EQ(decks, 1);
  ASSERT_EQ(strips.size(), 1u) << "no progress line, one dipole line";
  EXPECT_EQ(strips[0].substr(0, 12), "E(CNDO/2) = ");
  // The closing text is the same "Done" line whether the search finished or was stopped.
  EXPECT_EQ(m.w.gtext[1].substr(0, 18), "Done: E(CNDO/2) = ");
}

TEST_F(Optimisers, OneAtomSearch) {
  pf.messages.clear();
  load(scftest::water());
  // Atoms are numbered from 1, so 0 must give a message and no drawing.
  r.optimize_fragment(0, m.g, m.w, hooks);
  ASSERT_EQ(pf.messages.size(), 1u);
  EXPECT_EQ(pf.messages[0], "iatom=0 which is outside of range");
  EXPECT_EQ(draws, 0);

  // The button held from the start: no search, the atom stays, only it is selected.
  m.g.selected[1] = true;
  pf.mouse_from = 1;
  const auto kept = m.at(2);
  r.optimize_fragment(2, m.g, m.w, hooks);
  EXPECT_EQ(m.at(2), kept);
  EXPECT_FALSE(m.g.selected[1]);
  EXPECT_TRUE(m.g.selected[2]);
  // Two drawings are made even though no trial shift is kept.
  EXPECT_EQ(draws, 2);
  EXPECT_TRUE(strips.empty());

  // A full search on the stretched hydrogen of water, INDO since all atoms are H..F.
  pf.mouse_from = 0;
  m.g.z[2] += 0.2;
  // Copies of the two atoms that must stay fixed while atom 2 moves.
  const auto others = std::make_pair(m.at(1), m.at(3));
  const double start = energy();
  r.optimize_fragment(2, m.g, m.w, hooks);
  ASSERT_FALSE(strips.empty());
  EXPECT_EQ(strips[0].substr(0, 13), "Efrag(indo) =");
  EXPECT_NE(strips[0].find(" au (H2, dr=0.2, shifts="), std::string::npos) << strips[0];
  // Each iteration adds one strip line, so the last line's iteration number equals the number of
  // lines.
  EXPECT_NE(strips.back().find(", iter=" + base::str(static_cast<int64_t>(strips.size())) + ")"),
            std::string::npos);
  EXPECT_LT(energy(), start - 1e-3);
  EXPECT_EQ(std::make_pair(m.at(1), m.at(3)), others);

  // A chlorine in the fragment makes it CNDO/2; an unknown one refuses it untouched.
  load({{"Cl", 0, 0, 0}, {"H", 1.4, 0, 0}});
  strips.clear();
  // Polls were counted in the held-button part above, so the count must restart before a new
  // threshold is set.
  pf.mouse_calls = 0;
  pf.mouse_from = 3;  // the second cycle's first poll
  r.optimize_fragment(2, m.g, m.w, hooks);
  // The first cycle polls twice and writes its line. The third poll then ends the search before a
  // second line.
  ASSERT_EQ(strips.size(), 1u);
  EXPECT_EQ(strips[0].substr(0, 13), "Efrag(cndo) =");
  load({{"XX", 0, 0, 0}, {"H", 1.4, 0, 0}});
  pf.messages.clear();
  r.optimize_fragment(2, m.g, m.w, hooks);
  ASSERT_EQ(pf.messages.size(), 1u);
  EXPECT_EQ(pf.messages[0], "CNDO is not parameterized for XX, sorry");
}

}  // namespace
}  // namespace vextal::scf
