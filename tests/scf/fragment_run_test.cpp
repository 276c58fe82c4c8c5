// A fragment through the engine (method, electrons, soft fluorine, refusals), normalising its
// charges, the charge typed into the window and the molecule's sums.

#include "scf/fragment_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "scf/fragment_charges.h"
#include "scf/fragment_set.h"
#include "scf_support.h"
#include "support/molecule.h"

namespace vextal::scf {
namespace {

// The molecule of g as one fragment, loaded into its copy.
struct OneFragment {
  test::Molecule m;
  Fragment f;
  CurrentFragment c;
  rivuv e;
  explicit OneFragment(std::initializer_list<test::Atom> atoms, int64_t q = 0) : m(atoms) {
    m.g.maxatoms = 8000;
    // Atom numbers start at 1, and the fragment takes them all in order, so index i means the same
    // atom in the copy and in the molecule.
    for (int64_t i = 1; i <= m.g.natoms; ++i) f.atoms.push_back(i);
    f.Rfrag = "X";
    f.Qfragment = q;
    load_fragment_copy(m.g, f, c);
    e.rivuv_memory_set(1);
  }
  // Runs the copy as fragment number 3, the number the refusal texts are expected to show. The
  // charge comes from f at each call, so a test can change f.Qfragment and run again without
  // reloading.
  FragmentRunResult run(bool indo = true, bool soft = true) {
    FragmentRunOptions o;
    o.use_indo = indo;
    o.soft_fluorines = soft;
    return run_fragment_scf(e, c, f, 3, o, m.g, m.w);
  }
};

const std::initializer_list<test::Atom> kWater = {
    {"O", 0, 0, 0}, {"H", 0.9572, 0, 0}, {"H", -0.2400, 0.9266, 0}};

TEST(FragmentRun, WaterRunsInIndoAndWritesItsChargesIntoTheMolecule) {
  OneFragment w(kWater);
  w.m.w.molecule_charge = 2;  // the window's own assumed charge is not the fragment's
  const FragmentRunResult r = w.run();
  ASSERT_TRUE(r.converged) << r.refusal;
  EXPECT_TRUE(r.indo);
  // Oxygen brings 6 valence electrons and each hydrogen 1, giving 8 in 4 pairs; the basis has 4
  // functions on oxygen and 1 on each hydrogen, so n is 6.
  EXPECT_EQ(r.electrons, 8);
  EXPECT_EQ(w.e.n, 6);
  EXPECT_EQ(w.e.occa, 4);
  EXPECT_EQ(w.e.occb, 4);
  EXPECT_EQ(r.written, 3);
  EXPECT_LT(w.c.atomfcharge[1], -0.2);
  EXPECT_NEAR(w.c.atomfcharge[1] + w.c.atomfcharge[2] + w.c.atomfcharge[3], 0, 1e-9);
  // Exact equality, since the molecule must receive the very numbers held in the copy.
  for (int64_t i = 1; i <= 3; ++i) EXPECT_EQ(w.m.g.atomcharge[i], w.c.atomfcharge[i]);
  EXPECT_GT(r.dipole, 1);
  EXPECT_EQ(w.m.w.molecule_charge, 2);

  // The same atoms through the engine's own run, CNDO/2 and charge 0: the same charges.
  OneFragment cndo(kWater);
  ASSERT_TRUE(cndo.run(false, false).converged);
  scftest::ScfRun plain;
  // These coordinates are not centred as the fragment's copy is. Moving the whole molecule leaves
  // its charges alone, so the tolerance has only rounding to absorb.
  plain({{"O", 0, 0, 0}, {"H", 0.9572, 0, 0}, {"H", -0.2400, 0.9266, 0}});
  for (int64_t i = 1; i <= 3; ++i)
    EXPECT_NEAR(cndo.c.atomfcharge[i], plain.r.rivuv_atom_charge[i], 1e-10) << i;
}

TEST(FragmentRun, RefusalsNameTheFragmentAndChangeNoCharge) {
  OneFragment oh({{"O", 0, 0, 0}, {"H", 0.97, 0, 0}});
  // A nonzero starting charge, so that a refused run which wrote anything, even zeros, would show.
  oh.m.g.atomcharge[1] = 0.25;
  FragmentRunResult r = oh.run();
  EXPECT_FALSE(r.converged);
  EXPECT_EQ(r.refusal,
            "Fragment 3 (X) has 7 valence electrons at charge 0: set its charge with Update "
            "Charge.");
  EXPECT_EQ(oh.m.g.atomcharge[1], 0.25);
  // The extra electron makes 8, a closed shell, and the same fragment is then accepted.
  oh.f.Qfragment = -1;
  EXPECT_TRUE(oh.run().converged) << "hydroxide";

  OneFragment dummy({{"C", 0, 0, 0}, {"XX", 1.5, 0, 0}});
  r = dummy.run();
  // Searching backwards from position 0 can match only at the start, so this tests a prefix and
  // leaves the rest of the message open.
  EXPECT_EQ(r.refusal.rfind("Fragment 3 (X): Atom 2 (XX) is not an element of H to Ar", 0), 0u)
      << r.refusal;

  OneFragment empty({});
  EXPECT_EQ(empty.run().refusal, "No fragment is loaded: press Analyze Fragments first.");

  test::Molecule big;
  Fragment f;
  // One atom above the limit of 400. The fragment has no residue name, so the expected text has no
  // brackets after its number.
  for (int k = 0; k < 401; ++k) f.atoms.push_back(big.add({"H", 2.0 * k, 0, 0}));
  CurrentFragment c;
  load_fragment_copy(big.g, f, c);
  rivuv e;
  EXPECT_EQ(run_fragment_scf(e, c, f, 1, {}, big.g, big.w).refusal,
            "Fragment 1 has 401 atoms: the in-program SCF takes fragments of up to 400 atoms.");
}

TEST(FragmentRun, TheIterationHookStopsTheRunAndNoChargeIsWritten) {
  OneFragment w(kWater);
  w.m.g.atomcharge[1] = 0.25;
  FragmentRunOptions o;
  int64_t asked = 0;
  // The hook is asked before a pass is made: it lets iterations 1 and 2 go on and stops at 3,
  // which gives three questions but only two completed passes.
  o.iteration_hook = [&](int64_t iteration) {
    ++asked;
    return iteration == 3;
  };
  const FragmentRunResult r = run_fragment_scf(w.e, w.c, w.f, 1, o, w.m.g, w.m.w);
  EXPECT_TRUE(r.stopped);
  EXPECT_FALSE(r.converged);
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(w.e.scf_passes, 2);
  EXPECT_EQ(w.m.g.atomcharge[1], 0.25);
  EXPECT_FALSE(w.e.iteration_hook) << "the hook is the run's own";
  // The next run without a hook converges as usual.
  EXPECT_TRUE(w.run().converged);
  // The engine is the one that was stopped, so the new run must have cleared the flag.
  EXPECT_FALSE(w.e.scf_stopped);
}

TEST(FragmentRun, SulfurRunsCndoAndSoftFluorineChangesTheCharges) {
  OneFragment hs({{"S", 0, 0, 0}, {"H", 1.34, 0, 0}, {"H", 0, 1.34, 0}});
  const FragmentRunResult r = hs.run(true, true);
  ASSERT_TRUE(r.converged) << r.refusal;
  // INDO was requested, but a fragment with sulfur is run in CNDO and the result has to say so.
  EXPECT_FALSE(r.indo);

  // Both fluoromethanes have the same geometry and method; the soft fluorine option is the only
  // difference between the runs.
  OneFragment soft({{"F", 0, 0, 0},
                    {"C", 1.38, 0, 0},
                    {"H", 1.74, 1.0, 0},
                    {"H", 1.74, -0.5, 0.87},
                    {"H", 1.74, -0.5, -0.87}});
  ASSERT_TRUE(soft.run(true, true).converged);
  OneFragment hard({{"F", 0, 0, 0},
                    {"C", 1.38, 0, 0},
                    {"H", 1.74, 1.0, 0},
                    {"H", 1.74, -0.5, 0.87},
                    {"H", 1.74, -0.5, -0.87}});
  ASSERT_TRUE(hard.run(true, false).converged);
  // The soft fluorine gives up much of its pull on the electrons.
  EXPECT_GT(soft.c.atomfcharge[1], hard.c.atomfcharge[1] + 0.1);
  EXPECT_FALSE(hard.e.Q_soft_fluorine);
}

TEST(FragmentCharges, TheTypedChargeIsAWholeNumberFromMinus99To99) {
  // The fraction is cut towards zero before the range is tested, so 99.9 gives 99 while 100 is
  // refused. Text after the number is ignored, as in " +2 e", but 1e9 is not taken for 1. Refused
  // text gives no value, which is distinct from a typed 0.
  const struct {
    const char* text;
    std::optional<int64_t> q;
  } cases[] = {{"1.7", 1},
               {"-1.7", -1},
               {"-1", -1},
               {" +2 e", 2},
               {"99.9", 99},
               {"-99", -99},
               {"100", std::nullopt},
               {"1e9", std::nullopt},
               {"abc", std::nullopt},
               {"", std::nullopt},
               {".", std::nullopt},
               {"-", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(typed_fragment_charge(c.text), c.q) << c.text;
}

TEST(FragmentCharges, NormalisingPutsTheDifferenceOnTheEndAtomOrSpreadsIt) {
  // Builds the molecule from pairs of label and residue name, with one charge for each atom, and
  // returns the sum of charges that loading the copy reports.
  auto fragment = [](std::vector<std::pair<std::string, std::string>> atoms, std::vector<double> q,
                     test::Molecule& m, Fragment& f, CurrentFragment& c) {
    for (size_t k = 0; k < atoms.size(); ++k) {
      const int64_t i = m.add({atoms[k].first, 2.0 * static_cast<double>(k), 0, 0});
      m.g.residuename[i] = atoms[k].second;
      m.g.atomcharge[i] = q[k];
      f.atoms.push_back(i);
    }
    return load_fragment_copy(m.g, f, c);
  };
  // Spreading divides the difference evenly: the first case sums to 1 and wants 0, so each of four
  // atoms loses 0.25. An end atom takes it all: one whose residue name holds (ca), in either case,
  // goes before an earlier fluorine, otherwise the first fluorine does. With neither present the
  // charge is spread after all.
  const struct {
    std::vector<std::pair<std::string, std::string>> atoms;
    std::vector<double> charges;
    int64_t q;
    bool to_end_atom;
    std::vector<double> after;
    // False for the second case, whose sum of -0.99995 is only 0.00005 from its target: such a
    // difference is left alone.
    bool changed;
  } cases[] = {
      {{{"C", ""}, {"C", ""}, {"O", ""}, {"H", ""}},
       {0.25, 0.5, -0.25, 0.5},
       0,
       false,
       {0, 0.25, -0.5, 0.25},
       true},
      {{{"C", ""}, {"F", ""}}, {-0.49995, -0.5}, -1, true, {-0.49995, -0.5}, false},
      {{{"F", ""}, {"C", "Lys27(ca)"}, {"O", ""}}, {0, 0, 0}, 1, true, {0, 1, 0}, true},
      {{{"C", ""}, {"f", ""}, {"F", ""}}, {0, 0, 0}, 1, true, {0, 1, 0}, true},
      {{{"C", ""}, {"O", ""}}, {0, 0}, 1, true, {0.5, 0.5}, true},
      {{{"C", ""}, {"F", "x(CA)"}}, {0, 0}, -1, false, {-0.5, -0.5}, true},
  };
  for (const auto& k : cases) {
    test::Molecule m;
    Fragment f;
    CurrentFragment c;
    const double sum = fragment(k.atoms, k.charges, m, f, c);
    const NormalisedCharges n = normalise_fragment_charges(c, f, k.q, sum, k.to_end_atom, m.g);
    EXPECT_EQ(n.changed, k.changed);
    // Every atom is written back when anything changed, even if the end atom alone took the
    // difference.
    EXPECT_EQ(n.written, k.changed ? static_cast<int64_t>(k.atoms.size()) : 0);
    for (size_t i = 0; i < k.after.size(); ++i) {
      EXPECT_NEAR(c.atomfcharge[static_cast<int64_t>(i) + 1], k.after[i], 1e-12) << i;
      EXPECT_EQ(m.g.atomcharge[f.atoms[i]], c.atomfcharge[static_cast<int64_t>(i) + 1]);
    }
    // The returned sum is the target after a change and the untouched old sum otherwise.
    EXPECT_NEAR(n.sum, k.changed ? static_cast<double>(k.q) : sum, 1e-12);
  }
}

TEST(FragmentCharges, SumsDipoleAndTheReportOfTheWholeMolecule) {
  test::Molecule m{{"C", 0, 0, 0}, {"O", 1, 0, 0}};
  m.g.atomcharge[1] = 0.5;
  m.g.atomcharge[2] = -0.5;
  // Half a charge at each end of 1 angstrom gives 0.5 times 4.8032068 debye.
  EXPECT_NEAR(molecule_dipole_moment(m.g, 2), 2.4016034, 1e-9);
  EXPECT_NEAR(system_charge(m.g, 2), 0, 1e-15);
  test::Molecule one{{"Na", 1, 2, 2}};
  one.g.atomcharge[1] = 1;
  // The moment is taken about the origin, not the centre of the atoms: the distance of (1, 2, 2)
  // is 3, and 3 times 4.8032068 is the value expected.
  EXPECT_NEAR(molecule_dipole_moment(one.g, 1), 14.4096204, 1e-9);
  m.g.atomcharge[1] = 0.123456;
  EXPECT_NEAR(system_charge(m.g, 2), -0.376544, 1e-12);
  EXPECT_EQ(system_charge(m.g, 0), 0);

  // With no atoms the report still has its full heading, and the table ends after the column
  // titles.
  EXPECT_EQ(system_report(m.g, 0, 0, 0),
            "Total System:\ncharge on system = 0.00000\nsum of atom charges = 0.00000\n"
            "dipole moment = 0\n  #  Atom          x           y           z           Q\n");
  // Six letters in a column of five: the label loses its first letter and the rest runs straight
  // on from the atom number.
  m.g.atom[2] = "Oxygen";
  // The system charge and dipole are printed as passed in, while the sum is worked out from the
  // atoms, so -1.00000 and -0.37654 may stand side by side.
  const std::string r = system_report(m.g, 2, -1, 1.5);
  EXPECT_NE(r.find("charge on system = -1.00000\nsum of atom charges = -0.37654\n"),
            std::string::npos);
  EXPECT_NE(r.find("\n  2xygen        1.0000      0.0000      0.0000     -0.5000\n"),
            std::string::npos)
      << r;
}

}  // namespace
}  // namespace vextal::scf
