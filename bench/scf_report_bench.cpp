// The open-shell eigensolver on a 240 x 240 Fock-like matrix against Eigen's solver of the
// same matrix, and the eigenvector listing of a 480-function state against a bare snprintf of
// its values, each pair in the same run (goal: within 4 times).

#include <benchmark/benchmark.h>

#include <Eigen/Eigenvalues>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "scf/afdiag.h"
#include "scf/rivuv.h"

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

// 120 carbon atoms on a line 1.4 Angstrom apart: 480 functions, 48 blocks of ten orbitals.
struct ListingState {
  vextal::scf::rivuv r;
  ListingState() {
    r.rivuv_memory_set(4);
    r.ensure_tables();
    r.rtrn = "\n";
    r.rivuv_natoms = 120;
    r.n = 480;
    r.xscf.redim(120);
    r.yscf.redim(120);
    r.zscf.redim(120);
    for (int64_t a = 1; a <= 120; ++a) {
      r.an[a] = 6;
      r.xscf[a] = 1.4 * static_cast<double>(a);
    }
    r.eig.redim(480);
    r.occ.redim(480);
    std::mt19937 gen(5);
    std::uniform_real_distribution<double> u(-1, 1);
    for (int64_t i = 1; i <= 480; ++i) {
      r.eig[i] = u(gen);
      r.occ[i] = i <= 240 ? 2 : 0;
      for (int64_t j = 1; j <= 480; ++j) r.v(i, j) = u(gen);
    }
  }
};

void BM_EigenvectorListing480(benchmark::State& state) {
  ListingState st;
  for (auto _ : state) {
    st.r.tablet.clear();
    st.r.matout(1, 4);
    benchmark::DoNotOptimize(st.r.tablet.data());
  }
}
BENCHMARK(BM_EigenvectorListing480)->Unit(benchmark::kMillisecond);

void BM_BareSnprintf230400(benchmark::State& state) {
  ListingState st;
  std::string out;
  char field[32];
  for (auto _ : state) {
    out.clear();
    for (int64_t c0 = 1; c0 <= 480; c0 += 10)
      for (int64_t i = 1; i <= 480; ++i)
        for (int64_t j = c0; j < c0 + 10; ++j) {
          const int len = std::snprintf(field, sizeof field, "%9.4f", st.r.v(i, j));
          out.append(field, static_cast<size_t>(len));
        }
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_BareSnprintf230400)->Unit(benchmark::kMillisecond);

}  // namespace
