// Unrestricted runs: hand-worked atoms and pairs, the choice between the two loops, their
// iteration control, the results they leave and real open-shell molecules.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "core/deck_cartesian_read.h"
#include "core/deck_zmatrix_read.h"
#include "core/geometry_internal.h"
#include "scf/rivuv.h"
#include "scf_support.h"
#include "support/test_data.h"

namespace vextal::scf {
namespace {

using scftest::Atom;
using scftest::kBohr;
using scftest::ScfRun;

constexpr double kEv = 27.21138387;

// Holds the row and column counts passed to the writer beside the matrix's own upper bounds, so a
// test can tell a matrix of the wrong size from a wrong count.
struct Written {
  std::string name;
  int64_t rows, cols, bound1, bound2;
};

// Records the vector files a run asks for.
void record_files(rivuv& r, std::vector<Written>& files) {
  // The callback stays in r and refers to the caller's vector, so that vector must live as long as
  // r may still run.
  r.binary_file_write = [&files](const std::string& name, const base::Array2<double>& m,
                                 int64_t rows, int64_t cols) {
    files.push_back({name, rows, cols, m.ubound(1), m.ubound(2)});
    return true;
  };
}

// Each line is cut from " iter =" to its newline, so positions found in it count from that text.
// If the last line has no newline, the rest of the text is taken and the next search ends the
// loop.
std::vector<std::string> iteration_lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t at = 0;
  while ((at = text.find(" iter =", at)) != std::string::npos) {
    const size_t end = text.find('\n', at);
    lines.push_back(text.substr(at, end - at));
    at = end;
  }
  return lines;
}

// Takes the last value printed, which belongs to the final pass. The seven characters cover a
// field such as " 0.7500" and stop before any mark after it; -1 cannot be a real <S^2>, so a
// missing line fails the comparison.
double last_s2(const std::string& text) {
  const size_t at = text.rfind("<s^2> = ");
  return at == std::string::npos ? -1 : std::stod(text.substr(at + 8, 7));
}

// Alpha minus beta density summed over the atoms, which must equal the number of unpaired
// electrons, occa - occb.
double spin_sum(const rivuv& r) {
  double sum = 0;
  for (int64_t a = 1; a <= r.rivuv_natoms; ++a) sum += r.rivuv_spin_densities[a];
  return sum;
}

// After a run s holds the total density. The basis counts as orthonormal in these methods, so the
// plain trace is the number of valence electrons.
double density_trace(const rivuv& r) {
  double t = 0;
  for (int64_t i = 1; i <= r.n; ++i) t += r.s(i, i);
  return t;
}

TEST(ScfOpenShell, HandWorkedAtomsAndPairs) {
  const double c = 7.1761 / kEv;
  {
    // One atom, so the relaxed loop: one beta electron for nine passes, then none.
    ScfRun run;
    run.r.Qafaos_print = true;
    std::vector<Written> files;
    record_files(run.r, files);
    run({{"H", 0, 0, 0}}, false, 0, 2);
    // A single electron has no repulsion, so the energy is just H(1,1) = -0.26372 - 0.375 =
    // -0.63872.
    EXPECT_NEAR(run.r.etotal, -c - 0.375, 1e-9);
    EXPECT_NEAR(run.r.etotal, -0.6387168339, 1e-9);
    const auto lines = iteration_lines(run.text);
    ASSERT_EQ(lines.size(), 21u);
    for (size_t i = 0; i < lines.size(); ++i)
      EXPECT_EQ(lines[i].ends_with(" {beta overloaded}"), i < 9) << lines[i];
    EXPECT_NEAR(last_s2(run.text), 0.75, 1e-12);
    EXPECT_FALSE(run.r.rivuv_convergence_failure);
    EXPECT_TRUE(files.empty());
    // Alpha Fock H(1,1), beta Fock H(1,1) + gamma(1,1).
    EXPECT_NEAR(run.r.puv(1, 1), run.r.hamone(1, 1), 1e-12);
    // The lone alpha electron does not repel itself, as its Coulomb and exchange terms cancel. An
    // electron of beta spin would feel the full gamma(1,1).
    EXPECT_NEAR(run.r.fock(1, 1), run.r.hamone(1, 1) + run.r.gamma(1, 1), 1e-12);
    EXPECT_NEAR(run.r.rivuv_spin_densities[1], 1, 1e-12);
  }
  {
    // Triplet H2 at 1.4 bohr: both orbitals singly occupied, P alpha = I.
    ScfRun run;
    run.r.Qafaos_print = true;
    std::vector<Written> files;
    record_files(run.r, files);
    run({{"H", 0, 0, 0}, {"H", 0, 0, 1.4 * kBohr}}, false, 0, 3);
    // Each electron is drawn to the other atom by gamma(1,2) = 0.56003457 and the two repel each
    // other by the same amount, so -2 + 1 leaves it once with a minus sign. The last term is the
    // repulsion of the two nuclei.
    EXPECT_NEAR(run.r.etotal, -2 * c - 0.75 - 0.56003457 + 1 / 1.4, 1e-8);
    EXPECT_NEAR(run.r.etotal, -1.1231825208, 1e-9);
    // One diagonalisation before the loop, then an alpha and a beta one in each of two passes.
    EXPECT_EQ(run.r.rivuv_numdiags, 1 + 2 * 2);
    EXPECT_NEAR(last_s2(run.text), 2, 1e-12);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].name, "data_sets:alphavectors");
    EXPECT_EQ(files[1].name, "data_sets:betavectors");
    for (const Written& f : files) {
      EXPECT_EQ(f.rows, 2);
      EXPECT_EQ(f.cols, 2);
      EXPECT_EQ(f.bound1, 2);
      EXPECT_EQ(f.bound2, 2);
    }
    // No beta electron: beta occupations 0, spin density = alpha density.
    for (int64_t k = 1; k <= 2; ++k) EXPECT_EQ(run.r.occ[k], 0);
    EXPECT_NE(run.text.find(" total beta density = 0\n"), std::string::npos) << run.text;
    // The work matrices aa and bb are down to bound 1 once the run is over, so nothing may read
    // them afterwards.
    EXPECT_EQ(run.r.aa.ubound(1), 1);
    EXPECT_EQ(run.r.bb.ubound(2), 1);
  }
  {
    // O atom triplet, CNDO/2: alpha fills all four, beta s and one p.
    ScfRun run;
    run({{"O", 0, 0, 0}}, false, 0, 3);
    // The same g serves all four functions of the atom. Each core term holds 5.5 g, the core
    // charge 6 less one half, and six electrons form 6 * 5 / 2 = 15 repelling pairs.
    const double g = 0.82646484;
    const double hs = -25.39017 / kEv - 5.5 * g, hp = -9.111 / kEv - 5.5 * g;
    EXPECT_NEAR(run.r.etotal, 2 * hs + 4 * hp + 15 * g, 1e-7);
    EXPECT_NEAR(run.r.etotal, -18.0818027721, 1e-9);
    // 21 passes of two diagonalisations each, after the first one.
    EXPECT_EQ(run.r.rivuv_numdiags, 1 + 2 * 21);
    EXPECT_NEAR(run.r.rivuv_spin_densities[1], 2, 1e-9);
  }
}

// scfo on a closed shell repeats every Fock term of the closed-shell loop.
TEST(ScfOpenShell, EqualSpinsGiveTheClosedShell) {
  for (const bool indo : {false, true}) {
    ScfRun closed;
    closed(scftest::water(), indo);
    ScfRun run;
    // The first call returns once the overlap is ready, leaving the integrals and sizes in place.
    // The lines below then do the driver's remaining setup by hand, in this order: starting
    // density, iteration limit, energy, occupations.
    run.r.Qafaos_return_overlap = true;
    run(scftest::water(), indo);
    run.r.Qafaos_return_overlap = false;
    run.r.guessp(run.r.sop1, run.w.molecule_overlap_integral);
    run.r.itmax = 120;
    run.r.energy = 0;
    ASSERT_EQ(run.r.occa, 4);
    // Water has eight valence electrons, so occa is already 4. Setting occb to the same number
    // makes the open-shell loop treat a closed shell.
    run.r.occb = 4;
    run.r.scfo(indo ? "INDO" : "CNDO", run.g, false);
    EXPECT_NEAR(run.r.energy, closed.r.energy, 1e-8) << indo;
    for (int64_t i = 1; i <= run.r.n; ++i) {
      // u gives the atom that function i sits on.
      EXPECT_NEAR(run.r.rivuv_spin_densities[run.r.u[i]], 0, 1e-8);
      for (int64_t j = 1; j <= run.r.n; ++j) {
        EXPECT_NEAR(run.r.puv(i, j), run.r.fock(i, j), 1e-8);  // the two Fock matrices
        // The density gets a wider tolerance than the energy: near self-consistency the energy
        // error is of second order in the density error, so energies agree to 1e-8 well before the
        // matrices do.
        EXPECT_NEAR(run.r.s(i, j), closed.r.s(i, j), 1e-4);
      }
    }
  }
}

// Tells the loops apart by their traces: the relaxed loop asks for no vector files and prints a
// shorter energy field. The cases show that neither damping nor a single atom is enough by itself,
// since the number of beta electrons also counts.
TEST(ScfOpenShell, DriverPicksTheLoop) {
  struct Case {
    std::vector<Atom> atoms;
    int charge, mult;
    bool damp, relaxed;
  };
  const std::vector<Atom> h2 = {{"H", 0, 0, 0}, {"H", 0, 0, 0.74}};
  const std::vector<Atom> o2 = {{"O", 0, 0, 0}, {"O", 0, 0, 1.21}};
  const Case cases[] = {
      {h2, 0, 3, false, false},                  // two atoms, no damping
      {h2, 0, 3, true, true},                    // damping on, no beta electron
      {o2, 0, 3, true, false},                   // damping on, five beta electrons
      {{{"O", 0, 0, 0}}, 0, 3, false, true},     // one atom, two beta electrons
      {{{"Ar", 0, 0, 0}}, -1, 2, false, false},  // one atom, four beta electrons
  };
  for (const Case& k : cases) {
    ScfRun run;
    std::vector<Written> files;
    record_files(run.r, files);
    run.w.Q_damp_scf = k.damp;
    run.r.Qafaos_print = true;
    run(k.atoms, false, k.charge, k.mult);
    EXPECT_EQ(files.empty(), k.relaxed) << run.text;
    // The relaxed loop's energy field is two characters narrower.
    const auto lines = iteration_lines(run.text);
    ASSERT_FALSE(lines.empty()) << run.text;
    EXPECT_EQ(lines[0].find(" au, <s^2> = "), k.relaxed ? 47u : 49u) << lines[0];
    // Whichever loop ran, the density left behind must hold all the electrons.
    EXPECT_NEAR(density_trace(run.r), static_cast<double>(run.r.nelecs), 1e-9);
  }
}

TEST(ScfOpenShell, IterationLimitDampingAndOverload) {
  const std::vector<Atom> co = {{"C", 0, 0, 0}, {"O", 0, 0, 1.13}};
  {
    ScfRun run;
    // A limit of 25 is raised to 120 with a notice. The runs that follow on the same state show
    // that 200 is kept and that exactly 120 gives no notice.
    run(co, false, -1, 2, 25);
    EXPECT_NE(run.text.find("\n(Max iterations increased to 120 in anticipation of open shell "
                            "convergence problems)\n"),
              std::string::npos);
    EXPECT_EQ(run.r.itmax, 120);
    run(co, false, -1, 2, 200);
    EXPECT_EQ(run.text.find("(Max iterations"), std::string::npos);
    EXPECT_EQ(run.r.itmax, 200);
    run(co, false, -1, 2, 120);
    EXPECT_EQ(run.text.find("(Max iterations"), std::string::npos);
  }
  {
    // Stretched CN does not settle: the run says so after its lines, report on or off.
    for (const bool print : {false, true}) {
      // A fresh state for each setting, so the failure flag cannot be left over from the run
      // before.
      ScfRun run;
      run.r.Qafaos_print = print;
      run({{"C", 0, 0, 0}, {"N", 0, 0, 2.5}}, false, 0, 2);
      EXPECT_TRUE(run.r.rivuv_convergence_failure);
      // The report switch controls the iteration lines only: 120 lines or none, while the warning
      // must appear in both cases.
      EXPECT_EQ(iteration_lines(run.text).size(), print ? 120u : 0u);
      const std::string warning =
          " (warning: not converged to self-consistence in 120 iterations)\n";
      ASSERT_NE(run.text.find(warning), std::string::npos);
      if (print) {
        EXPECT_NE(run.text.find(" iter = 120, "), std::string::npos);
      }
      // The warning has to stand before the orbital listings, so a reader meets it ahead of the
      // unconverged results.
      EXPECT_LT(run.text.find(warning), run.text.find("Alpha Eigenvalues"));
    }
  }
  for (const bool damp : {false, true}) {
    ScfRun run;
    run.r.Qafaos_print = true;
    run.w.Q_damp_scf = damp;
    run(co, false, -1, 2);
    const auto lines = iteration_lines(run.text);
    ASSERT_GT(lines.size(), 5u);
    EXPECT_TRUE(lines[0].starts_with(" iter =   1, electronic energy = ")) << lines[0];
    // The first pass carries no mark, and it shows <S^2> as 0.0000 although the ion has an
    // unpaired electron.
    EXPECT_TRUE(lines[0].ends_with(" au, <s^2> =  0.0000")) << lines[0];
    for (size_t i = 1; i < lines.size(); ++i) {
      const size_t iteration = i + 1;
      // Line i belongs to iteration i + 1. Iteration 2 is not marked in either setting; from 3 on
      // damping marks every pass, and without it only the odd ones: 3, 5, 7.
      const bool marked = iteration >= 3 && (damp || iteration % 2 == 1);
      EXPECT_EQ(lines[i].ends_with(" (damping)"), marked) << lines[i];
    }
  }
  {
    // N atom doublet: the header keeps 3 and 2, nine overloaded passes at <S^2> 0.
    ScfRun run;
    run.r.Qafaos_print = true;
    run({{"N", 0, 0, 0}}, false, 0, 2);
    EXPECT_NE(run.text.find("open shell calculation with 3 alpha spin electrons and 2 beta spin "
                            "electrons\n"),
              std::string::npos);
    const auto lines = iteration_lines(run.text);
    ASSERT_GE(lines.size(), 21u);
    // Nine passes run with three beta electrons against three alpha, hence <S^2> = 0. The loop
    // takes in a tenth line on purpose: the mark is gone there, but the printed value is still
    // 0.0000.
    for (size_t i = 0; i < 10; ++i) {
      EXPECT_EQ(lines[i].ends_with(" {beta overloaded}"), i < 9) << lines[i];
      EXPECT_EQ(lines[i].find("(damping)"), std::string::npos);
      EXPECT_NE(lines[i].find("<s^2> =  0.0000"), std::string::npos) << lines[i];
    }
    EXPECT_NEAR(last_s2(run.text), 0.75, 1e-4);
    // The extra beta electron of the early passes must not remain in the state: five valence
    // electrons end as 3 and 2.
    EXPECT_EQ(run.r.occa, 3);
    EXPECT_EQ(run.r.occb, 2);
  }
}

TEST(ScfOpenShell, ResultsLeftForTheReportAndTheOptimisers) {
  const std::vector<Atom> co = {{"C", 0, 0, 0}, {"O", 0, 0, 1.13}};
  ScfRun run;
  // CO with charge -1 has 4 + 6 + 1 = 11 valence electrons, so 6 alpha and 5 beta; the occupations
  // and density totals checked below follow from that.
  run(co, true, -1, 2);
  // Report off: both listings and the spin table, no density listing.
  EXPECT_NE(run.text.find("\n\n\nAlpha Eigenvalues, Eigenvectors and Alpha Spin Occupation\n"),
            std::string::npos);
  EXPECT_NE(run.text.find("\nBeta Eigenvalues, Eigenvectors and Beta Spin Occupation\n"),
            std::string::npos);
  EXPECT_EQ(run.text.find("Total (Alpha + Beta) Density Matrix"), std::string::npos);
  // The totals are plain numbers, so they may carry rounding digits: compare by pattern.
  const std::regex table(
      "\nspin density analysis:\n total alpha density = 6(\\.0*\\d*|\\.99+\\d*|)\n"
      " total beta density = 5(\\.0*\\d*|\\.99+\\d*|)?\n\n"
      "  atom     alpha density      beta density      alpha - beta\n"
      "    C1( {9}[ -]\\d\\.\\d{6}){3}\n"
      "    O2( {9}[ -]\\d\\.\\d{6}){3}\n");
  EXPECT_TRUE(std::regex_search(run.text, table)) << run.text;
  // The listings show 1/0 occupations; the state keeps the beta ones.
  EXPECT_NE(run.text.find("{1}"), std::string::npos);
  // Each spin is listed by itself, so an orbital can hold one electron at most and a 2 would mean
  // that the closed-shell occupations had leaked in.
  EXPECT_EQ(run.text.find("{2}"), std::string::npos);
  for (int64_t k = 1; k <= run.r.n; ++k) EXPECT_EQ(run.r.occ[k], k <= 5 ? 1 : 0);
  EXPECT_EQ(run.r.v.ubound(1), run.r.n);
  EXPECT_NEAR(spin_sum(run.r), 1, 1e-9);
  // Without the optimisers' switch puv keeps the last alpha Fock matrix.
  EXPECT_GT(std::fabs(run.r.puv(1, 1) - run.r.s(1, 1)), 0.1);

  // With this switch puv must end as a copy of the total density, compared below for exact
  // equality. The same state is used again, so the copy has to replace the Fock matrix left by the
  // first run.
  run.g.Q_grab_puv = true;
  run.r.Qafaos_print = true;
  run(co, true, -1, 2);
  EXPECT_NE(run.text.find("\nTotal (Alpha + Beta) Density Matrix\n"), std::string::npos);
  for (int64_t i = 1; i <= run.r.n; ++i)
    for (int64_t j = 1; j <= run.r.n; ++j) EXPECT_EQ(run.r.puv(i, j), run.r.s(i, j));
}

// A run state filled from a deck on disk instead of a list of atoms. Memory is set up before the
// readers store the geometry.
struct Deck {
  ScfRun run;
  explicit Deck(const std::string& file) {
    EXPECT_TRUE(setmemory(4, run.g, run.w, run.r).ok);
    const std::string deck = test::read_data(file);
    // The file name picks the reader: a path containing "o2_" is read as internal coordinates and
    // converted to x, y, z, and any other path is read as Cartesian. A new deck in internal
    // coordinates needs this condition extended.
    if (file.find("o2_") != std::string::npos) {
      EXPECT_TRUE(core::Collect_Internals(run.g, deck).ok) << file;
      EXPECT_TRUE(core::internal_to_xyz(run.g).ok) << file;
    } else {
      EXPECT_TRUE(core::Collect_Cartesian(run.g, deck).ok) << file;
    }
  }
};

TEST(ScfOpenShell, RealRadicalsAndTriplets) {
  struct Case {
    const char* file;
    int charge, mult;
    double s2;
  };
  const Case cases[] = {
      {"mopac/o2_triplet_uhf.mop", 0, 3, 2.0},
      {"mopac/mopac2012_co-.mop", -1, 2, 0.75},
  };
  for (const Case& k : cases)
    for (const bool indo : {false, true}) {
      Deck d(k.file);
      rivuv& r = d.run.r;
      r.Qafaos_print = true;
      r.Qafaos_indo = indo;
      d.run.w.molecule_charge = k.charge;
      d.run.w.molecule_multiplicity = k.mult;
      // Calls the driver directly, because the coordinates are already in the geometry state that
      // the deck reader filled.
      const std::string text = r.run_cnindo_full(d.run.g.atom, d.run.g.x, d.run.g.y, d.run.g.z,
                                                 d.run.g.natoms, 120, d.run.g, d.run.w);
      SCOPED_TRACE(std::string(k.file) + (indo ? " INDO" : " CNDO/2"));
      EXPECT_FALSE(r.rivuv_convergence_failure);
      // The limit passed is 120, so this bound catches convergence that has become slow as well as
      // convergence that fails.
      EXPECT_LE(iteration_lines(text).size(), 20u);
      // The ideal value is S(S + 1): 2 for a triplet, 0.75 for a doublet. An unrestricted solution
      // may mix in a little of higher spin states, hence the 0.01.
      EXPECT_NEAR(last_s2(text), k.s2, 0.01);
      EXPECT_NEAR(spin_sum(r), static_cast<double>(r.occa - r.occb), 1e-9);
      EXPECT_NEAR(density_trace(r), static_cast<double>(r.nelecs), 1e-9);
      double q = 0;
      for (int64_t a = 1; a <= r.rivuv_natoms; ++a) q += r.rivuv_atom_charge[a];
      // The atomic charges must add up to the charge of the molecule, -1 for the CO ion.
      EXPECT_NEAR(q, k.charge, 1e-9);
    }
}

}  // namespace
}  // namespace vextal::scf
