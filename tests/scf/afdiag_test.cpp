// The open-shell eigensolver against Eigen's, and its fixed choices.
#include "scf/afdiag.h"

#include <gtest/gtest.h>

#include <Eigen/Eigenvalues>
#include <cmath>
#include <random>

#include "scf/rivuv.h"
#include "scf_support.h"

namespace vextal::scf {
namespace {

using Eigen::MatrixXd;
using Eigen::VectorXd;

// Values within 1e-8 of the norm (the deflation tolerance), and each vector in Eigen's
// eigenspace of its value and orthogonal to the others to 1e-6: inverse iteration on values
// of that accuracy leaves vectors of nearby, ungrouped values about tol / gap apart.
void expect_agrees(const MatrixXd& a, const char* what) {
  const Eigen::Index n = a.rows();
  VectorXd e;
  MatrixXd v;
  open_shell_eigen(a, n, e, v);
  const Eigen::SelfAdjointEigenSolver<MatrixXd> ref(a.selfadjointView<Eigen::Upper>());
  const double norm = std::max(1.0, a.cwiseAbs().rowwise().sum().maxCoeff());
  EXPECT_LE((e - ref.eigenvalues()).cwiseAbs().maxCoeff(), 1e-8 * norm) << what << " n=" << n;
  EXPECT_LE((v.transpose() * v - MatrixXd::Identity(n, n)).cwiseAbs().maxCoeff(), 1e-6)
      << what << " n=" << n;
  for (Eigen::Index k = 0; k < n; ++k) {
    // Project onto Eigen's vectors of values close to this one.
    double inside = 0;
    for (Eigen::Index j = 0; j < n; ++j)
      if (std::fabs(ref.eigenvalues()(j) - e(k)) < 1e-6 * norm)
        inside += std::pow(ref.eigenvectors().col(j).dot(v.col(k)), 2);
    EXPECT_GT(inside, 1 - 1e-6) << what << " n=" << n << " k=" << k;
  }
}

TEST(ScfAfdiag, AgreesWithEigen) {
  std::mt19937 gen(7);
  std::uniform_real_distribution<double> u(-1, 1);
  for (int n = 1; n <= 60; ++n) {
    MatrixXd a(n, n);
    for (int i = 0; i < n; ++i)
      for (int j = i; j < n; ++j) a(i, j) = a(j, i) = u(gen);
    expect_agrees(a, "random");
  }
  // The Fock matrices of triplet O2, with their degenerate pi pairs.
  scftest::ScfRun run;
  run({{"O", 0, 0, 0}, {"O", 0, 0, 1.21}}, false, 0, 3);
  const int64_t n = run.r.n;
  MatrixXd fa(n, n), fb(n, n);
  for (int64_t i = 1; i <= n; ++i)
    for (int64_t j = 1; j <= n; ++j) {
      fa(i - 1, j - 1) = run.r.puv(i, j);
      fb(i - 1, j - 1) = run.r.fock(i, j);
    }
  expect_agrees(fa, "O2 alpha");
  expect_agrees(fb, "O2 beta");
}

TEST(ScfAfdiag, FixedChoicesAndSmallCases) {
  VectorXd e;
  MatrixXd v;
  MatrixXd one(1, 1);
  one << -2.5;
  open_shell_eigen(one, 1, e, v);
  EXPECT_EQ(e(0), -2.5);
  EXPECT_EQ(v(0, 0), 1);

  MatrixXd ones = MatrixXd::Ones(2, 2);
  ones(1, 0) = 99;  // the lower triangle is not read
  open_shell_eigen(ones, 2, e, v);
  EXPECT_NEAR(e(0), 0, 1e-12);
  EXPECT_NEAR(e(1), 2, 1e-12);
  EXPECT_NEAR(v(0, 0), std::sqrt(0.5), 1e-8);
  EXPECT_NEAR(v(1, 0), -std::sqrt(0.5), 1e-8);
  EXPECT_NEAR(v(0, 1), std::sqrt(0.5), 1e-8);
  EXPECT_NEAR(v(1, 1), std::sqrt(0.5), 1e-8);

  // A diagonal matrix: sorted values and positive unit vectors, the equal pair orthonormal.
  MatrixXd diag = VectorXd::Map(std::vector<double>{3, -1, 2, -1}.data(), 4).asDiagonal();
  open_shell_eigen(diag, 4, e, v);
  EXPECT_EQ(e, (VectorXd(4) << -1, -1, 2, 3).finished());
  EXPECT_NEAR(std::fabs(v.col(0).dot(v.col(1))), 0, 1e-12);
  EXPECT_NEAR(v(2, 2), 1, 1e-12);
  EXPECT_NEAR(v(0, 3), 1, 1e-12);

  // Zero matrix: unit vectors. Fewer vectors than values: the rest are not made.
  open_shell_eigen(MatrixXd::Zero(3, 3), 3, e, v);
  EXPECT_EQ(v, MatrixXd::Identity(3, 3));
  MatrixXd a = MatrixXd::Random(6, 6);
  a = (a + a.transpose()).eval();
  open_shell_eigen(a, 2, e, v);
  EXPECT_EQ(e.size(), 6);
  EXPECT_EQ(v.cols(), 2);
  // The same matrix gives the same vectors, signs included.
  VectorXd e2;
  MatrixXd v2;
  open_shell_eigen(a, 2, e2, v2);
  EXPECT_EQ(v, v2);

  // Through the engine: values into 1.., only `count` columns written, one more diagonalisation.
  rivuv r;
  base::Array2<double> m(2, 2), vec(2, 2);
  base::Array<double> val(2);
  m(1, 1) = m(1, 2) = m(2, 2) = 1;
  vec(1, 2) = vec(2, 2) = 7;
  r.afdiag(m, vec, val, 2, 1);
  EXPECT_NEAR(val[2], 2, 1e-12);
  // A vector's sign is the solver's choice; the engine's LAPACK solver may pick either.
  EXPECT_NEAR(std::fabs(vec(1, 1)), std::sqrt(0.5), 1e-8);
  EXPECT_NEAR(vec(1, 1), -vec(2, 1), 1e-8);
  EXPECT_EQ(vec(1, 2), 7);
  EXPECT_EQ(r.rivuv_numdiags, 1);
}

}  // namespace
}  // namespace vextal::scf
