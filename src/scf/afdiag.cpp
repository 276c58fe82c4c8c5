/*
 * Reduces a symmetric matrix to tridiagonal form (d, e), takes the eigenvalues from copies of
 * those two arrays, then solves for each wanted vector in the tridiagonal basis and carries the
 * vectors back. The Householder vectors stay in the columns of t, with their factors in h, from
 * the reduction until that last step, so t must not be reused in between.
 */
#include "scf/afdiag.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vextal::scf {

namespace {

using Eigen::Index;
using Eigen::MatrixXd;
using Eigen::VectorXd;

// Below tol, or not a number (so that a sweep over such a matrix still ends).
bool negligible(double x, double tol) { return !(std::fabs(x) >= tol); }

// Shifted QR sweeps on the tridiagonal (ev, f), 1-based with f[n] = 0; values left unsorted.
void tridiagonal_values(std::vector<double>& ev, std::vector<double> f, Index n, double tol) {
  constexpr int kSweepsPerValue = 100;
  int sweeps = 0;
  // Works on the block l..mm, where l follows the last negligible off-diagonal. When l reaches mm
  // the value has split off and mm moves down, with a fresh sweep count.
  for (Index mm = n; mm >= 2;) {
    Index l = 1;
    for (Index j = mm; j >= 2; --j)
      if (negligible(f[j - 1], tol)) {
        l = j;
        break;
      }
    // A value that will not settle within the guard counts as found.
    if (l == mm || ++sweeps > kSweepsPerValue) {
      --mm;
      sweeps = 0;
      continue;
    }
    // The shift is the eigenvalue of the block's trailing 2 x 2 matrix that lies farther from
    // zero: diagonal 2, 2 with off-diagonal 1 gives mid 2, rr 1 and sigma 3.
    const double mid = (ev[mm - 1] + ev[mm]) * 0.5;
    const double delta = ev[mm] - mid;
    const double rr = std::sqrt(f[mm - 1] * f[mm - 1] + delta * delta);
    const double sigma = mid > 0 ? mid + rr : (mid < 0 ? mid - rr : -rr);
    const double t0 = ev[l] - sigma;
    ev[l] = t0;
    double r = std::sqrt(t0 * t0 + f[l] * f[l]);
    double p = t0, x = t0, y = f[l];
    for (Index i = l + 1; i <= mm; ++i) {
      const double cs = p / r, sn = f[i - 1] / r, w = ev[i] - sigma;
      ev[i - 1] = x + sn * (sn * w + cs * y) + sigma;
      ev[i] = cs * w - sn * y;
      if (i < mm) {
        const double r2 = std::sqrt(ev[i] * ev[i] + f[i] * f[i]);
        f[i - 1] = sn * r2;
        p = ev[i];
        x = cs * ev[i];
        y = cs * f[i];
        r = r2;
      } else {
        f[mm - 1] = sn * ev[mm];
        ev[mm] = sigma + cs * ev[mm];
      }
    }
  }
}

}  // namespace

void open_shell_eigen(const MatrixXd& a, Index m, VectorXd& values, MatrixXd& vectors) {
  const Index n = a.rows();
  m = std::clamp<Index>(m, 0, n);
  values.resize(n);
  vectors.setZero(n, m);
  if (n == 0) return;
  // The code below reads the last 2 x 2 corner, so it needs n of at least 2.
  if (n == 1) {
    values(0) = a(0, 0);
    if (m >= 1) vectors(0, 0) = 1;
    return;
  }
  // Row l of the upper triangle is column l of the lower triangle of the transpose, which
  // keeps the reduction on contiguous columns.
  MatrixXd t = a.transpose();
  std::vector<double> d(n + 1), e(n + 1, 0.0), h(n + 1, 0.0);  // 1-based
  for (Index l = 1; l <= n - 2; ++l) {
    const Index c = l - 1, rest = n - l;
    d[l] = t(c, c);
    auto u = t.col(c).tail(rest);
    const double s = std::sqrt(u.squaredNorm());
    // g takes the sign of u(0), so the addition below cannot cancel. For u = (3, 4): g = 5, e =
    // -5, u becomes (8, 4) and hl = 40, half its squared length. A zero column leaves hl at 0, and
    // the back-transformation skips it.
    const double g = u(0) >= 0 ? s : -s;
    e[l] = -g;
    u(0) += g;
    const double hl = g * u(0);
    if (hl != 0) {
      auto block = t.bottomRightCorner(rest, rest);
      const VectorXd p = (block.selfadjointView<Eigen::Lower>() * u) / hl;
      const double f = p.dot(u) * 0.5 / hl;
      const VectorXd q = p - f * u;
      block.selfadjointView<Eigen::Lower>().rankUpdate(q, u, -1.0);
    }
    h[l] = hl;
  }
  d[n - 1] = t(n - 2, n - 2);
  d[n] = t(n - 1, n - 1);
  e[n - 1] = t(n - 1, n - 2);
  e[n] = 0;

  double norm = std::fabs(d[1]) + std::fabs(e[1]);
  for (Index i = 1; i <= n - 1; ++i)
    norm = std::max(norm, std::fabs(e[i]) + std::fabs(d[i + 1]) + std::fabs(e[i + 1]));
  const double tol = 1e-8 * norm;
  // The sweeps overwrite their input; d and e must survive to build the shifted matrix for each
  // vector.
  std::vector<double> ev(d);
  if (tol != 0 && !std::isnan(tol)) tridiagonal_values(ev, e, n, tol);
  std::sort(ev.begin() + 1, ev.end());
  for (Index i = 1; i <= n; ++i) values(i - 1) = ev[i];
  if (m == 0) return;
  if (!(tol != 0)) {
    vectors.setIdentity(n, m);
    return;
  }

  // Inverse iteration in the tridiagonal basis; the reflections keep inner products, so the
  // vectors of a group are made orthogonal there and carried back together at the end.
  std::vector<double> pa(n + 1), pb(n + 1), pc(n + 1), mu(n + 1), x(n + 1);
  const double scale = std::sqrt(static_cast<double>(n)) * 1e-8;
  const double close = norm * 1e-6 / static_cast<double>(n) / 1e-4;
  // Runs on from one vector to the next without a reset, so their start vectors differ yet repeat
  // from call to call.
  double rho = 0;
  Index group = 1;
  for (Index k = 1; k <= m; ++k) {
    const double lambda = ev[k];
    for (Index i = 1; i <= n; ++i) {
      pc[i] = 0;
      pb[i] = e[i];
      pa[i] = d[i] - lambda;
      rho += 6.180339e-9;
      if (rho >= 1e-8) rho -= 1e-8;
      x[i] = rho;
    }
    for (Index i = 1; i <= n - 1; ++i) {
      // Elimination with row exchange: the larger of the pivot and the element below it becomes
      // the pivot, which keeps mu within -1..1.
      if (std::fabs(pa[i]) >= std::fabs(e[i])) {
        if (pa[i] == 0) pa[i] = tol;
        mu[i] = -e[i] / pa[i];
      } else {
        mu[i] = -pa[i] / e[i];
        pa[i] = e[i];
        std::swap(pa[i + 1], pb[i]);
        pc[i] = pb[i + 1];
        // A nonzero pc[i] also records that rows i and i + 1 were exchanged, which the forward
        // step below tests; a zero here would lose the exchange.
        if (pc[i] == 0) pc[i] = tol;
        pb[i + 1] = 0;
      }
      pb[i + 1] = pb[i + 1] + mu[i] * pc[i];
      pa[i + 1] = pa[i + 1] + mu[i] * pb[i];
    }
    if (pa[n] == 0) pa[n] = tol;
    // The first pass takes the start vector as already forward-eliminated. Later passes stop once
    // the solution grows from scale to above 1, for n = 4 a factor of 5e7.
    for (int pass = 1; pass <= 5; ++pass) {
      if (pass >= 2)
        for (Index i = 1; i <= n - 1; ++i) {
          if (pc[i] != 0) std::swap(x[i], x[i + 1]);
          x[i + 1] = x[i + 1] + mu[i] * x[i];
        }
      x[n] = x[n] / pa[n];
      x[n - 1] = (x[n - 1] - pb[n - 1] * x[n]) / pa[n - 1];
      for (Index i = n - 2; i >= 1; --i)
        x[i] = (x[i] - pb[i] * x[i + 1] - pc[i] * x[i + 2]) / pa[i];
      double big = 0;
      for (Index i = 1; i <= n; ++i) big = std::max(big, std::fabs(x[i]));
      for (Index i = 1; i <= n; ++i) x[i] *= scale / big;
      if (pass >= 2 && big > 1) break;
    }
    auto col = vectors.col(k - 1);
    for (Index i = 1; i <= n; ++i) col(i - 1) = x[i];
    Index start = k;
    // With close 0.005 and values 1.000, 1.004, 1.008 the third vector's group starts at the
    // second.
    for (Index p = group; p <= k; ++p)
      if (std::fabs(ev[p] - ev[k]) < close) {
        start = p;
        break;
      }
    group = start;
    for (Index p = group; p < k; ++p) col -= vectors.col(p - 1).dot(col) * vectors.col(p - 1);
    col *= 1.0 / std::sqrt(col.squaredNorm());
  }
  // Reflections are undone last to first; number i changes rows i + 1..n.
  for (Index i = n - 2; i >= 1; --i) {
    if (h[i] == 0) continue;
    const auto u = t.col(i - 1).tail(n - i);
    auto rows = vectors.bottomRows(n - i);
    const Eigen::RowVectorXd phi = -(u.transpose() * rows) / h[i];
    rows.noalias() += u * phi;
  }
}

}  // namespace vextal::scf
