#include "scf/eigen_solver.h"

#include <Eigen/Eigenvalues>
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "scf/rivuv.h"

namespace vextal::scf {

namespace {

// The eigenvalues of the tridiagonal matrix (d, e), 1-based, e[n] = 0; sorted ascending.
std::vector<double> tridiagonal_values(const std::vector<double>& d, const std::vector<double>& e,
                                       Eigen::Index n, double tol) {
  std::vector<double> ev(d), f(e);
  if (tol == 0) {
    std::sort(ev.begin() + 1, ev.end());
    return ev;
  }
  const long cap = 30 * static_cast<long>(n);
  long sweeps = 0;
  Eigen::Index l = n;
  while (l > 1) {
    Eigen::Index i = 1;
    for (Eigen::Index j = l - 1; j >= 1; --j)
      if (std::fabs(f[j]) < tol) {
        i = j + 1;
        break;
      }
    if (i == l) {
      --l;
      continue;
    }
    if (++sweeps > cap)
      throw std::runtime_error(
          "The eigenvalues of the SCF matrix did not converge; the calculation was stopped.");
    const double m = (ev[l - 1] + ev[l]) * 0.5;
    const double c2 = ev[l] - m;
    const double r = std::sqrt(c2 * c2 + f[l - 1] * f[l - 1]);
    const double sigma = m > 0 ? m + r : (m < 0 ? m - r : -r);
    double g = ev[i] - sigma;
    ev[i] = g;
    double phi = f[i];
    double rho = std::sqrt(g * g + phi * phi);
    double w = g;
    for (Eigen::Index j = i + 1; j <= l; ++j) {
      const double c = w / rho, s = f[j - 1] / rho, y = ev[j] - sigma;
      ev[j - 1] = (g + s * (s * y + phi * c)) + sigma;
      ev[j] = y * c - phi * s;
      if (j < l) {
        const double rho2 = std::sqrt(ev[j] * ev[j] + f[j] * f[j]);
        f[j - 1] = s * rho2;
        g = ev[j] * c;
        phi = f[j] * c;
        w = ev[j];
        rho = rho2;
      } else {
        f[l - 1] = s * ev[l];
        ev[l] = sigma + c * ev[l];
      }
    }
  }
  std::sort(ev.begin() + 1, ev.end());
  return ev;
}

// Householder reduction of the symmetric matrix in the lower triangle of `a` to tridiagonal
// form, in panels: the reflectors of a panel are formed one column at a time against the
// panel's pending two-sided update (V W' + W V'), which is then applied to the trailing
// matrix by one rank-2k product. Leaves the reflectors below the subdiagonal of `a` and their
// coefficients in `tau`, laid out as Eigen's HouseholderSequence reads them (shift 1).
void reduce_to_tridiagonal(Eigen::MatrixXd& a, Eigen::VectorXd& diag, Eigen::VectorXd& sub,
                           Eigen::VectorXd& tau) {
  using Eigen::Index;
  const Index n = a.rows();
  diag.resize(n);
  sub.resize(n - 1);
  tau.resize(n - 1);
  constexpr Index kPanel = 32;
  Eigen::MatrixXd w(n, kPanel);
  for (Index i0 = 0; i0 < n - 1; i0 += kPanel) {
    const Index b = std::min(kPanel, n - 1 - i0);
    w.setZero();
    for (Index k = 0; k < b; ++k) {
      const Index i = i0 + k;
      const Index rem = n - i - 1;
      if (k > 0) {
        // Bring column i up to date with the reflectors of this panel so far.
        a.col(i).tail(n - i).noalias() -= a.block(i, i0, n - i, k) * w.row(i).head(k).transpose();
        a.col(i).tail(n - i).noalias() -=
            w.block(i, 0, n - i, k) * a.row(i).segment(i0, k).transpose();
      }
      diag(i) = a(i, i);
      double beta = 0, h = 0;
      a.col(i).tail(rem).makeHouseholderInPlace(h, beta);
      a(i + 1, i) = 1;
      const auto v = a.col(i).tail(rem);
      auto wk = w.col(k).tail(rem);
      wk.noalias() = a.bottomRightCorner(rem, rem).selfadjointView<Eigen::Lower>() * v;
      if (k > 0) {
        const Eigen::VectorXd t1 = w.block(i + 1, 0, rem, k).transpose() * v;
        wk.noalias() -= a.block(i + 1, i0, rem, k) * t1;
        const Eigen::VectorXd t2 = a.block(i + 1, i0, rem, k).transpose() * v;
        wk.noalias() -= w.block(i + 1, 0, rem, k) * t2;
      }
      wk *= h;
      wk += (-0.5 * h * wk.dot(v)) * v;
      sub(i) = beta;
      tau(i) = h;
    }
    // The reflectors' unit leading elements stay in place for the trailing update.
    const Index t0 = i0 + b, rest = n - t0;
    if (rest > 0) {
      // One rank-2b product: [V W] [W V]' = V W' + W V'.
      Eigen::MatrixXd left(rest, 2 * b), right(rest, 2 * b);
      left << a.block(t0, i0, rest, b), w.block(t0, 0, rest, b);
      right << w.block(t0, 0, rest, b), a.block(t0, i0, rest, b);
      a.bottomRightCorner(rest, rest).triangularView<Eigen::Lower>() -= left * right.transpose();
    }
    for (Index k = 0; k < b; ++k) a(i0 + k + 1, i0 + k) = sub(i0 + k);
  }
  diag(n - 1) = a(n - 1, n - 1);
}

}  // namespace

void symmetric_eigen(const Eigen::MatrixXd& a, Eigen::Index nvec, Eigen::VectorXd& values,
                     Eigen::MatrixXd& vectors) {
  const Eigen::Index n = a.rows();
  values.resize(n);
  vectors.resize(n, std::max<Eigen::Index>(nvec, 0));
  if (n == 0) return;
  if (n == 1) {
    values(0) = a(0, 0);
    if (nvec >= 1) vectors(0, 0) = 1;
    return;
  }
  Eigen::MatrixXd work = a.transpose();  // the upper triangle read as the lower one
  Eigen::VectorXd tdiag, tsub, tau;
  reduce_to_tridiagonal(work, tdiag, tsub, tau);
  std::vector<double> d(static_cast<size_t>(n) + 1), e(static_cast<size_t>(n) + 1, 0.0);
  for (Eigen::Index i = 1; i <= n; ++i) d[i] = tdiag(i - 1);
  for (Eigen::Index i = 1; i < n; ++i) e[i] = tsub(i - 1);
  const Eigen::Index nm = n - 1;
  double anorm = std::fabs(d[1]) + std::fabs(e[1]);
  for (Eigen::Index i = 1; i <= nm; ++i)
    anorm = std::max(anorm, std::fabs(d[i + 1]) + std::fabs(e[i]) + std::fabs(e[i + 1]));
  const double tol = 1e-8 * anorm;
  // A coupling at rounding level (left by the reduction where the matrix splits, as for a
  // diatomic on an axis) is zero: left in, it joins blocks of equal values through pivots
  // near zero, so that one block swamps the other and the second vector of the pair is lost.
  for (Eigen::Index i = 1; i < n; ++i)
    if (std::fabs(e[i]) <=
        4 * std::numeric_limits<double>::epsilon() * (std::fabs(d[i]) + std::fabs(d[i + 1])))
      e[i] = 0;
  // The matrix falls apart where a coupling is zero: each block gets its own values and
  // vectors, so that equal values of different blocks (the pi pairs of a linear molecule) keep
  // vectors confined to their blocks, orthogonal by construction.
  std::vector<Eigen::Index> block_start{1};
  for (Eigen::Index i = 1; i < n; ++i)
    if (e[i] == 0) block_start.push_back(i + 1);
  block_start.push_back(n + 1);
  struct Level {
    double value;
    Eigen::Index lo, hi;
  };
  std::vector<Level> levels;
  levels.reserve(static_cast<size_t>(n));
  for (size_t b = 0; b + 1 < block_start.size(); ++b) {
    const Eigen::Index lo = block_start[b], hi = block_start[b + 1] - 1, m = hi - lo + 1;
    std::vector<double> bd(static_cast<size_t>(m) + 1), be(static_cast<size_t>(m) + 1, 0.0);
    for (Eigen::Index i = 1; i <= m; ++i) bd[i] = d[lo + i - 1];
    for (Eigen::Index i = 1; i < m; ++i) be[i] = e[lo + i - 1];
    std::vector<double> bv;
    try {
      bv = tridiagonal_values(bd, be, m, tol);
    } catch (const std::runtime_error&) {
      // Sweeps that do not settle: the library's solver answers instead of stopping the run.
      Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> full(a.selfadjointView<Eigen::Upper>());
      values = full.eigenvalues();
      if (nvec > 0) vectors = full.eigenvectors().leftCols(nvec);
      return;
    }
    for (Eigen::Index i = 1; i <= m; ++i) levels.push_back({bv[i], lo, hi});
  }
  std::stable_sort(levels.begin(), levels.end(),
                   [](const Level& x, const Level& y) { return x.value < y.value; });
  std::vector<double> ev(static_cast<size_t>(n) + 1);
  for (Eigen::Index i = 1; i <= n; ++i) ev[i] = levels[static_cast<size_t>(i - 1)].value;
  for (Eigen::Index i = 1; i <= n; ++i) values(i - 1) = ev[i];
  if (nvec <= 0) return;
  if (tol == 0) {
    vectors.setIdentity();
    return;
  }

  const double thr = anorm / (100.0 * static_cast<double>(n));
  const double eps1 = std::sqrt(static_cast<double>(n)) * 1e-8;
  std::vector<double> p(n + 1), b1(n + 1), b2(n + 1), mu(n + 1), x(n + 1);
  Eigen::MatrixXd z = Eigen::MatrixXd::Zero(n, nvec);
  double gen = 0;
  Eigen::Index g0 = 1;
  for (Eigen::Index w = 1; w <= nvec; ++w) {
    const double lambda = ev[w];
    const Eigen::Index lo = levels[static_cast<size_t>(w - 1)].lo;
    const Eigen::Index hi = levels[static_cast<size_t>(w - 1)].hi;
    for (Eigen::Index i = 1; i <= n; ++i) x[i] = 0;
    for (Eigen::Index i = lo; i <= hi; ++i) {
      b2[i] = 0;
      b1[i] = i < hi ? e[i] : 0;
      p[i] = d[i] - lambda;
      gen += 6.180339e-9;
      if (gen >= 1e-8) gen -= 1e-8;
      x[i] = gen;
    }
    for (Eigen::Index k = lo; k < hi; ++k) {
      if (std::fabs(p[k]) >= std::fabs(e[k])) {
        if (p[k] == 0) p[k] = tol;
        mu[k] = -e[k] / p[k];
      } else {
        mu[k] = -p[k] / e[k];
        p[k] = e[k];
        std::swap(p[k + 1], b1[k]);
        b2[k] = b1[k + 1];
        if (b2[k] == 0) b2[k] = tol;
        b1[k + 1] = 0;
      }
      b1[k + 1] = b2[k] * mu[k] + b1[k + 1];
      p[k + 1] = b1[k] * mu[k] + p[k + 1];
    }
    if (p[hi] == 0) p[hi] = tol;
    const auto solve = [&](bool eliminate) {
      if (eliminate)
        for (Eigen::Index k = lo; k < hi; ++k) {
          if (b2[k] != 0) std::swap(x[k], x[k + 1]);
          x[k + 1] = x[k] * mu[k] + x[k + 1];
        }
      x[hi] = x[hi] / p[hi];
      if (hi > lo) x[hi - 1] = (x[hi - 1] - x[hi] * b1[hi - 1]) / p[hi - 1];
      for (Eigen::Index i = hi - 2; i >= lo; --i)
        x[i] = ((x[i] - x[i + 1] * b1[i]) - x[i + 2] * b2[i]) / p[i];
      double xmax = 0;
      for (Eigen::Index i = lo; i <= hi; ++i) xmax = std::max(xmax, std::fabs(x[i]));
      const double scale = eps1 / xmax;
      for (Eigen::Index i = lo; i <= hi; ++i) x[i] *= scale;
      return xmax;
    };
    // The first solve uses the upper factor alone; two full steps after it settle the vector
    // (one left errors of 1e-9 in small blocks).
    for (int it = 1; it <= 5; ++it)
      if (solve(it >= 2) > 1.0 && it >= 3) break;
    // Orthogonal transformations keep inner products, so the cluster is orthogonalised here,
    // before the block is carried back.
    Eigen::Index first = w;
    for (Eigen::Index i = g0; i <= w; ++i)
      if (std::fabs(ev[i] - ev[w]) < thr) {
        first = i;
        break;
      }
    g0 = first;
    const auto orthogonalise = [&] {
      for (Eigen::Index i = 1; i <= n; ++i) z(i - 1, w - 1) = x[i];
      const double before = z.col(w - 1).norm();
      for (Eigen::Index q = g0; q < w; ++q) {
        if (levels[static_cast<size_t>(q - 1)].lo != lo) continue;  // other blocks: orthogonal
        const double t = z.col(q - 1).dot(z.col(w - 1));
        z.col(w - 1) -= t * z.col(q - 1);
      }
      return z.col(w - 1).norm() / before;
    };
    // Inside a group of (nearly) equal values the iteration may land on a vector already
    // found; what is left after the projections is then noise, so it is iterated again from
    // that orthogonal remainder until it carries a vector of its own.
    double kept = orthogonalise();
    for (int round = 0; round < 5 && kept < 0.1; ++round) {
      for (Eigen::Index i = 1; i <= n; ++i) x[i] = z(i - 1, w - 1);
      solve(true);
      kept = orthogonalise();
    }
    z.col(w - 1) *= 1.0 / z.col(w - 1).norm();
  }
  vectors = Eigen::HouseholderSequence<Eigen::MatrixXd, Eigen::VectorXd>(work, tau)
                .setLength(n - 1)
                .setShift(1) *
            z;
}

void rivuv::fdiag(Integer order, Integer nvec) {
  ++rivuv_numdiags;
  Eigen::MatrixXd m(order, order);
  for (Integer i = 1; i <= order; ++i)
    for (Integer j = i; j <= order; ++j) m(i - 1, j - 1) = s(i, j);
  Eigen::VectorXd values;
  Eigen::MatrixXd vecs;
  symmetric_eigen(m, nvec, values, vecs);
  for (Integer i = 1; i <= order; ++i) eig[i] = values(i - 1);
  for (Integer w = 1; w <= nvec; ++w)
    for (Integer i = 1; i <= order; ++i) v(i, w) = vecs(i - 1, w - 1);
}

}  // namespace vextal::scf
