// The LAPACK eigensolver of the SCF passes: its results against Eigen's solver, its workspace
// kept across passes, and the runs it serves unchanged by the BLAS's thread count and by the
// choice of vectors within a degenerate occupied level.

#include "scf/lapack_eigen.h"

#include <gtest/gtest.h>

#include <Eigen/Eigenvalues>
#include <cmath>
#include <memory>
#include <string>

#include "scf/big_molecules.h"
#include "scf/scf_support.h"

namespace vextal::scf {
namespace {

using Eigen::MatrixXd;
using Eigen::VectorXd;

// A symmetric matrix with a threefold and a twofold level: Q diag(...) Q' for a fixed rotation.
MatrixXd degenerate_matrix() {
  const VectorXd levels = (VectorXd(6) << -2, -1, -1, -1, 0.5, 0.5).finished();
  const MatrixXd q = Eigen::HouseholderQR<MatrixXd>(MatrixXd::Random(6, 6)).householderQ();
  return q * levels.asDiagonal() * q.transpose();
}

TEST(LapackEigen, ValuesAndWantedVectorsOverRepeatedSolvesWithOneWorkspace) {
  const MatrixXd m = degenerate_matrix();
  const Eigen::SelfAdjointEigenSolver<MatrixXd> reference(m);
  LapackEigen solver;
  for (Eigen::Index wanted : {Eigen::Index{4}, Eigen::Index{6}, Eigen::Index{0}}) {
    MatrixXd a = m, vectors = MatrixXd::Zero(6, 6);
    VectorXd values;
    ASSERT_TRUE(solver.solve(a, wanted, values, vectors));
    EXPECT_LT((values - reference.eigenvalues()).cwiseAbs().maxCoeff(), 1e-12) << wanted;
    for (Eigen::Index k = 0; k < wanted; ++k) {
      const auto v = vectors.col(k);
      EXPECT_NEAR(v.norm(), 1, 1e-12);
      EXPECT_LT((m * v - values(k) * v).norm(), 1e-12) << wanted << " " << k;
    }
    // The projector onto the lowest four (the whole threefold level and the level below) is
    // the one any choice of vectors within the level gives.
    if (wanted >= 4) {
      const MatrixXd p = vectors.leftCols(4) * vectors.leftCols(4).transpose();
      const MatrixXd want =
          reference.eigenvectors().leftCols(4) * reference.eigenvectors().leftCols(4).transpose();
      EXPECT_LT((p - want).cwiseAbs().maxCoeff(), 1e-12);
    }
  }
  EXPECT_EQ(solver.workspace_queries(), 1);
}

TEST(LapackEigen, SizesThatDoNotFitAreRefused) {
  LapackEigen solver;
  MatrixXd a = MatrixXd::Identity(3, 3), narrow(3, 2);
  VectorXd values;
  EXPECT_FALSE(solver.solve(a, 2, values, narrow));
}

// C60's occupied levels are up to fivefold degenerate: the density must not depend on which
// vectors a solver picks within them, and the BLAS on four threads must give the run of one.
// Each case sets one run against the LAPACK run on one thread.
struct SolverCase {
  const char* name;
  bool hand;
  int threads;
  double energy_tolerance;  // hartree
};

class C60Solvers : public testing::TestWithParam<SolverCase> {};

TEST_P(C60Solvers, DensityEnergyAndPassesAsTheLapackRunOnOneThread) {
  const SolverCase& c = GetParam();
  const auto run_with = [](bool hand, int threads) {
    auto run = std::make_unique<scftest::ScfRun>();
    run->r.Q_hand_written_eigen = hand;
    run->r.blas_threads = threads;
    (*run)(scftest::c60());
    return run;
  };
  const auto lapack = run_with(false, 1), other = run_with(c.hand, c.threads);
  EXPECT_FALSE(other->r.rivuv_convergence_failure);
  EXPECT_NEAR(other->r.rivuv_etot_hartrees, lapack->r.rivuv_etot_hartrees, c.energy_tolerance);
  EXPECT_EQ(other->r.rivuv_numdiags, lapack->r.rivuv_numdiags);
  double worst = 0;
  for (int64_t i = 1; i <= lapack->r.n; ++i)
    for (int64_t j = 1; j <= lapack->r.n; ++j)
      worst = std::max(worst, std::fabs(lapack->r.s(i, j) - other->r.s(i, j)));
  EXPECT_LT(worst, 1e-8);
}

INSTANTIATE_TEST_SUITE_P(LapackEigen, C60Solvers,
                         testing::Values(SolverCase{"hand_written", true, 1, 1e-9},
                                         SolverCase{"four_threads", false, 4, 1e-10}),
                         [](const testing::TestParamInfo<SolverCase>& p) {
                           return std::string(p.param.name);
                         });

}  // namespace
}  // namespace vextal::scf
