// The eigensolver against Eigen's full solver, and the contract of fdiag on the engine.
#include <gtest/gtest.h>

#include <Eigen/Eigenvalues>
#include <random>

#include "scf/eigen_solver.h"
#include "scf/rivuv.h"

namespace vextal::scf {
namespace {

using Eigen::MatrixXd;
using Eigen::VectorXd;

// Values to 1e-10 of the oracle; vectors orthonormal, and A v = lambda v.
void expect_solves(const MatrixXd& a, Eigen::Index nvec) {
  VectorXd values;
  MatrixXd vecs;
  symmetric_eigen(a, nvec, values, vecs);
  // Only the upper triangle counts: mirroring it here lets callers pass a matrix that is not
  // symmetric, and a solver that read the lower half would disagree with the oracle.
  const MatrixXd full = a.selfadjointView<Eigen::Upper>();
  Eigen::SelfAdjointEigenSolver<MatrixXd> oracle(full);
  // The added 1 keeps the tolerances from shrinking towards zero for matrices with small entries.
  const double scale = 1 + full.cwiseAbs().maxCoeff();
  // All n values are compared, in ascending order, even when fewer vectors were asked for.
  for (Eigen::Index i = 0; i < a.rows(); ++i)
    EXPECT_NEAR(values(i), oracle.eigenvalues()(i), 1e-10 * scale) << i;
  ASSERT_EQ(vecs.cols(), nvec);
  const MatrixXd gram = vecs.transpose() * vecs;
  EXPECT_LT((gram - MatrixXd::Identity(nvec, nvec)).cwiseAbs().maxCoeff(), 1e-7);
  for (Eigen::Index w = 0; w < nvec; ++w)
    EXPECT_LT((full * vecs.col(w) - values(w) * vecs.col(w)).norm(), 1e-7 * scale) << w;
}

TEST(ScfEigensolver, SmallCasesAndSigns) {
  MatrixXd a(2, 2);
  // The vectors are (1, -1) and (1, 1) over the square root of 2. A solver may return either sign,
  // so the checks compare a magnitude and then the components with each other.
  a << 0, 1, 1, 0;
  VectorXd values;
  MatrixXd vecs;
  symmetric_eigen(a, 2, values, vecs);
  EXPECT_NEAR(values(0), -1, 1e-12);
  EXPECT_NEAR(values(1), 1, 1e-12);
  EXPECT_NEAR(std::fabs(vecs(0, 0)), std::sqrt(0.5), 1e-7);
  EXPECT_NEAR(vecs(0, 0), -vecs(1, 0), 1e-7);
  EXPECT_NEAR(vecs(0, 1), vecs(1, 1), 1e-7);

  MatrixXd d = MatrixXd::Zero(4, 4);
  d.diagonal() << 3, -1, 2, -5;
  symmetric_eigen(d, 4, values, vecs);
  const double want[] = {-5, -1, 2, 3};
  // Row of the diagonal that holds each sorted value: -5 stands in row 3, so the lowest vector
  // must be the unit vector along row 3, up to sign.
  const int row[] = {3, 1, 2, 0};
  for (int w = 0; w < 4; ++w) {
    EXPECT_NEAR(values(w), want[w], 1e-12);
    EXPECT_NEAR(std::fabs(vecs(row[w], w)), 1, 1e-9) << w;
  }

  MatrixXd one(1, 1);
  one << 4.5;
  symmetric_eigen(one, 1, values, vecs);
  EXPECT_EQ(values(0), 4.5);
  EXPECT_EQ(vecs(0, 0), 1);
}

TEST(ScfEigensolver, RandomDegenerateAndPartial) {
  std::mt19937 gen(7);
  std::uniform_real_distribution<double> dist(-1, 1);
  for (int n : {3, 6, 17, 60, 101}) {
    MatrixXd a(n, n);
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) a(i, j) = dist(gen);
    expect_solves(a, n);
    // Integer division: 3 asks for one vector and 101 for 50, while the values must still be
    // complete.
    expect_solves(a, n / 2);
  }
  // Three equal and two equal values among six, in a rotated basis.
  MatrixXd q = MatrixXd::Random(6, 6);
  q = Eigen::HouseholderQR<MatrixXd>(q).householderQ();
  VectorXd lam(6);
  lam << 1, 1, 1, -2, -2, 5;
  const MatrixXd deg = q * lam.asDiagonal() * q.transpose();
  expect_solves(deg, 6);
  // Here any orthonormal basis is a correct answer, so vectors can be tested only by their
  // residual and Gram matrix, never against the oracle's own.
  expect_solves(3.5 * MatrixXd::Identity(5, 5), 5);
}

// A matrix that falls apart into blocks, one value shared by two blocks (the pi pairs of a
// diatomic on an axis): every vector finite, orthonormal and exact, as the library's are.
TEST(ScfEigensolver, SplitBlocksWithASharedValue) {
  MatrixXd a = MatrixXd::Zero(8, 8);
  a.block(0, 0, 4, 4) << -1.2, 0.3, 0.1, 0.2, 0.3, -0.8, 0.05, 0.1, 0.1, 0.05, -0.5, 0.3, 0.2,
      0.1, 0.3, -0.2;
  MatrixXd pair(2, 2);
  // Its values are -0.45 plus and minus 0.25, so -0.7 and -0.2 each occur in both copies below.
  pair << -0.6, 0.2, 0.2, -0.3;
  a.block(4, 4, 2, 2) = pair;
  a.block(6, 6, 2, 2) = pair;
  VectorXd values;
  MatrixXd vecs;
  symmetric_eigen(a, 8, values, vecs);
  // Checked first because maxCoeff gives no dependable result once a NaN is present.
  ASSERT_TRUE(vecs.allFinite());
  EXPECT_LT((vecs.transpose() * vecs - MatrixXd::Identity(8, 8)).cwiseAbs().maxCoeff(), 1e-12);
  EXPECT_LT((a * vecs - vecs * values.asDiagonal()).cwiseAbs().maxCoeff(), 1e-12);
  expect_solves(a, 5);
}

TEST(ScfEigensolver, FdiagReadsTheUpperTriangleAndKeepsTheOtherColumns) {
  rivuv r;
  r.rivuv_memory_set(1);
  std::mt19937 gen(3);
  std::uniform_real_distribution<double> dist(-1, 1);
  MatrixXd a(6, 6);
  for (int i = 1; i <= 6; ++i)
    for (int j = i; j <= 6; ++j) {
      a(i - 1, j - 1) = a(j - 1, i - 1) = dist(gen);
      r.s(i, j) = a(i - 1, j - 1);
      if (j > i) r.s(j, i) = 99;  // never read
    }
  // A marker value: the columns beyond the wanted three must still hold it after fdiag.
  for (int i = 1; i <= 6; ++i)
    for (int w = 1; w <= 6; ++w) r.v(i, w) = 7;
  r.fdiag(6, 3);
  EXPECT_EQ(r.rivuv_numdiags, 1);
  Eigen::SelfAdjointEigenSolver<MatrixXd> oracle(a);
  for (int i = 1; i <= 6; ++i) EXPECT_NEAR(r.eig[i], oracle.eigenvalues()(i - 1), 1e-12);
  for (int w = 1; w <= 3; ++w) {
    // Two unit vectors along the same line have a dot product of 1 or -1, which leaves the sign
    // free.
    double dot = 0;
    for (int i = 1; i <= 6; ++i) dot += r.v(i, w) * oracle.eigenvectors()(i - 1, w - 1);
    EXPECT_NEAR(std::fabs(dot), 1, 1e-9) << w;
  }
  for (int i = 1; i <= 6; ++i)
    for (int w = 4; w <= 6; ++w) EXPECT_EQ(r.v(i, w), 7);
  // Asking for no vectors still counts as a diagonalisation.
  r.fdiag(6, 0);
  EXPECT_EQ(r.rivuv_numdiags, 2);
}

}  // namespace
}  // namespace vextal::scf
