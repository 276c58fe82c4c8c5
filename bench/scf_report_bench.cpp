// The open-shell eigensolver on a 240 x 240 Fock-like matrix against Eigen's solver of the
// same matrix, in the same run (goal: within 4 times).

#include <benchmark/benchmark.h>

#include <Eigen/Eigenvalues>
#include <cmath>
#include <random>

#include "scf/afdiag.h"

namespace {

using Eigen::MatrixXd;

// Diagonal levels spread over a few hartree, couplings falling off with distance.
MatrixXd fock_like(int n) {
  std::mt19937 gen(11);
  std::uniform_real_distribution<double> u(-1, 1);
  MatrixXd a(n, n);
  for (int i = 0; i < n; ++i) {
    a(i, i) = -2 + 3.0 * i / n + 0.1 * u(gen);
    for (int j = i + 1; j < n; ++j) a(i, j) = a(j, i) = 0.3 * u(gen) * std::exp(-0.05 * (j - i));
  }
  return a;
}

void BM_OpenShellEigen240(benchmark::State& state) {
  const MatrixXd a = fock_like(240);
  Eigen::VectorXd e;
  MatrixXd v;
  for (auto _ : state) {
    vextal::scf::open_shell_eigen(a, 240, e, v);
    benchmark::DoNotOptimize(v.data());
  }
}
BENCHMARK(BM_OpenShellEigen240)->Unit(benchmark::kMillisecond);

void BM_EigenSolver240(benchmark::State& state) {
  const MatrixXd a = fock_like(240);
  for (auto _ : state) {
    Eigen::SelfAdjointEigenSolver<MatrixXd> s(a);
    benchmark::DoNotOptimize(s.eigenvectors().data());
  }
}
BENCHMARK(BM_EigenSolver240)->Unit(benchmark::kMillisecond);

}  // namespace
