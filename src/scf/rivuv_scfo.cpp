// The unrestricted (open-shell) SCF: separate alpha and beta orbitals, densities and Fock
// matrices, in two forms. scfo damps every second pass and writes the vector files;
// scfo_beta_relaxed starts with the beta count raised to the alpha count, which keeps both
// spins equal (and <S^2> at 0) for the first nine passes and lets small radicals and single
// atoms settle before the spins are allowed to part.

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <future>

#include "base/convert.h"
#include "base/platform.h"
#include "base/text.h"
#include "core/globals.h"
#include "scf/afdiag.h"
#include "scf/lapack_eigen.h"
#include "scf/report_fields.h"
#include "scf/rivuv.h"

namespace vextal::scf {

namespace {

using Eigen::Index;
using Eigen::MatrixXd;
using Eigen::VectorXd;

double now() { return base::platform().microseconds() * 1e-6; }

// The basis size from which the two spins of a pass are solved side by side.
constexpr Index kSpinThreadOrder = 100;

// The eigensolver of a run and the copy it works in, kept across its passes.
struct Eigensolver {
  LapackEigen lapack;
  MatrixXd work;
};

// The one place both the loops and afdiag solve: every value ascending, the lowest `nvec` unit
// vectors (all with `all_values`) into the first columns of `vectors` (n x n; the other columns
// may hold scratch).
// One solve without the bookkeeping: safe on any thread as long as `es` is its own.
void solve_only(const rivuv& r, Eigensolver& es, const MatrixXd& a, Index nvec, VectorXd& values,
                MatrixXd& vectors, bool all_values) {
  const Index n = a.rows();
  if (vectors.rows() != n || vectors.cols() != n) vectors = MatrixXd::Zero(n, n);
  if (n > 0) {
    es.work.resize(n, n);
    es.work.triangularView<Eigen::Lower>() = a.transpose();  // the upper triangle of a, mirrored
    if (r.Q_hand_written_eigen || !es.lapack.solve(es.work, nvec, values, vectors, all_values)) {
      MatrixXd vecs;
      open_shell_eigen(a, nvec, values, vecs);
      if (nvec > 0) vectors.leftCols(nvec) = vecs;
    }
  } else {
    values.resize(0);
  }
}

void solve(rivuv& r, Eigensolver& es, const MatrixXd& a, Index nvec, VectorXd& values,
           MatrixXd& vectors, bool all_values = false) {
  const double t0 = now();
  ++r.rivuv_numdiags;
  solve_only(r, es, a, nvec, values, vectors, all_values);
  r.timings.eigensolves += now() - t0;
}

struct OpenShell {
  rivuv& r;
  Index n;
  MatrixXd H, G;    // core Hamiltonian; gamma of the atoms of each pair of functions
  MatrixXd Ca, Cb;  // orbitals, one per column
  VectorXd ea, eb;  // their energies
  MatrixXd Pa, Pb;  // densities of this pass
  MatrixXd Fa, Fb;  // Fock matrices of this pass
  MatrixXd Da, Db;  // the matrices last diagonalised (the damping partners)
  Eigensolver solver, beta_solver;
  MatrixXd overlap;  // of the occupied alpha and beta orbitals

  // Every matrix is made here, at the size of the basis, and reused by every pass.
  explicit OpenShell(rivuv& engine)
      : r(engine),
        n(engine.n),
        H(n, n),
        G(n, n),
        Ca(MatrixXd::Zero(n, n)),
        Cb(MatrixXd::Zero(n, n)),
        ea(n),
        eb(n),
        Pa(n, n),
        Pb(n, n),
        Fa(n, n),
        Fb(n, n),
        Da(n, n),
        Db(n, n) {
    for (Index i = 0; i < n; ++i)
      for (Index j = 0; j < n; ++j) {
        H(i, j) = r.h(i + 1, j + 1);
        G(i, j) = r.gamma(r.u[i + 1], r.u[j + 1]);
      }
  }

  void densities() {
    const double t0 = now();
    occupied_density(Ca, r.occa, 1.0, Pa);
    occupied_density(Cb, r.occb, 1.0, Pb);
    r.timings.density += now() - t0;
  }

  // Exchange with the same spin only, Coulomb with the total density on the diagonal; INDO
  // adds the one-centre exchange terms of the s and p functions of every atom beyond He.
  void fock(bool indo) {
    const double t0 = now();
    const VectorXd coulomb = G * (Pa.diagonal() + Pb.diagonal());
    Fa = H - Pa.cwiseProduct(G);
    Fb = H - Pb.cwiseProduct(G);
    Fa.diagonal() += coulomb;
    Fb.diagonal() += coulomb;
    if (indo) one_centre_terms();
    r.timings.fock_and_energy += now() - t0;
  }

  void one_centre_terms() {
    Index f = 0;
    const auto add = [](MatrixXd& m, Index i, Index j, double x) {
      m(i, j) += x;
      if (i != j) m(j, i) += x;
    };
    for (rivuv::Integer atom = 1; atom <= r.rivuv_natoms; ++atom) {
      const rivuv::Integer z = r.an[atom];
      if (r.norb[z] > 1) {
        const double g1 = z <= 10 ? r.g1[z] : 0, f2 = z <= 10 ? r.f2[z] : 0;
        const Index s = f;
        const double sa = (Pa(s + 1, s + 1) + Pa(s + 2, s + 2)) + Pa(s + 3, s + 3);
        const double sb = (Pb(s + 1, s + 1) + Pb(s + 2, s + 2)) + Pb(s + 3, s + 3);
        add(Fa, s, s, g1 * sa / -3);
        add(Fb, s, s, g1 * sb / -3);
        for (Index p = s + 1; p <= s + 3; ++p) {
          Fa(p, p) += (Pa(p, p) - sa) * f2 * 0.2;
          Fa(p, p) += Pa(s, s) * g1 / -3;
          Fa(p, p) += (6 * Pb(p, p) - 2 * sb) * f2 / 25;
          Fb(p, p) += (Pb(p, p) - sb) * f2 * 0.2;
          Fb(p, p) += Pb(s, s) * g1 / -3;
          Fb(p, p) += (6 * Pa(p, p) - 2 * sa) * f2 / 25;
          add(Fa, p, s, (Pa(s, p) + 2 * Pb(s, p)) * g1 / 3);
          add(Fb, p, s, (Pb(s, p) + 2 * Pa(s, p)) * g1 / 3);
          for (Index q = p + 1; q <= s + 3; ++q) {
            add(Fa, q, p, (Pa(p, q) * 0.2 + Pb(p, q) * 0.24) * f2);
            add(Fb, q, p, (Pb(p, q) * 0.2 + Pa(p, q) * 0.24) * f2);
          }
        }
      }
      f += r.norb[z];
    }
  }

  double electronic_energy() const {
    const double t0 = now();
    const double e = 0.5 * (Pa.cwiseProduct(Fa + H).sum() + Pb.cwiseProduct(Fb + H).sum());
    r.timings.fock_and_energy += now() - t0;
    return e;
  }

  // <S^2> of the current orbitals: S(S + 1) + occb - sum of the squared overlaps of the
  // occupied alpha and beta orbitals.
  double spin_contamination() {
    const double s = static_cast<double>(r.occa - r.occb) * 0.5;
    double s2 = s * (s + 1) + static_cast<double>(r.occb);
    if (r.occa > 0 && r.occb > 0) {
      overlap.resize(r.occa, r.occb);
      matrix_product(Ca.leftCols(r.occa), Cb.leftCols(r.occb), overlap, true);
      s2 -= overlap.squaredNorm();
    }
    return s2;
  }

  static void store(base::Array2<double>& to, const MatrixXd& m) {
    to.redim(m.rows(), m.cols());
    for (Index i = 0; i < m.rows(); ++i)
      for (Index j = 0; j < m.cols(); ++j) to(i + 1, j + 1) = m(i, j);
  }
  static void store(base::Array<double>& to, const VectorXd& x) {
    to.redim(x.size());
    for (Index i = 0; i < x.size(); ++i) to[i + 1] = x(i);
  }
};

}  // namespace

void rivuv::afdiag(base::Array2<double>& matrix, base::Array2<double>& vectors,
                   base::Array<double>& values, Integer order, Integer count) {
  MatrixXd m = MatrixXd::Zero(order, order);
  for (Integer i = 1; i <= order; ++i)
    for (Integer j = i; j <= order; ++j) m(i - 1, j - 1) = matrix(i, j);
  VectorXd e;
  MatrixXd z;
  Eigensolver solver;
  solve(*this, solver, m, std::min(count, order), e, z, true);
  for (Integer i = 1; i <= order; ++i) values[i] = e(i - 1);
  for (Integer k = 1; k <= std::min(count, order); ++k)
    for (Integer i = 1; i <= order; ++i) vectors(i, k) = z(i - 1, k - 1);
}

void rivuv::scfo(const std::string& method, const core::Globals& g, bool damp) {
  open_shell(method, g, damp, false);
}

void rivuv::scfo_beta_relaxed(const std::string& method, const core::Globals& g, bool damp) {
  open_shell(method, g, damp, true);
}

void rivuv::open_shell(const std::string& method, const core::Globals& g, bool damp, bool relaxed) {
  const bool indo = !base::equals_nocase(method, "cndo");
  rivuv_convergence_failure = true;
  scf_passes = 0;
  scf_last_change = 0;
  aa.redim(n, n);
  bb.redim(n, n);
  eiga.redim(n);
  eigb.redim(n);
  if (Qafaos_print)
    tablet += rtrn + rtrn + "open shell calculation with " + base::str(occa) +
              " alpha spin electrons and " + base::str(occb) + " beta spin electrons" + rtrn + rtrn;

  OpenShell os(*this);
  {
    fock.redim(n, n);
    MatrixXd start(n, n);
    for (Integer i = 1; i <= n; ++i)
      for (Integer j = 1; j <= n; ++j) {
        fock(i, j) = s(i, j);
        start(i - 1, j - 1) = s(i, j);
      }
    solve(*this, os.solver, start, n, os.ea, os.Ca);
    os.Cb = os.Ca;
    os.eb = os.ea;
  }
  energy = 0;
  if (itmax < 120) {
    tablet += rtrn +
              "(Max iterations increased to 120 in anticipation of open shell convergence "
              "problems)" +
              rtrn;
    itmax = 120;
  }

  const Integer saved_occa = occa, saved_occb = occb;
  bool beta_overloaded = false;
  if (relaxed) {
    if (occb < occa) {
      occb = occa;
      beta_overloaded = true;
    } else if (occb == occa && n >= 4) {
      occa = occb = n / 2 + 1;
      beta_overloaded = true;
    }
  }

  double previous_s2 = 0;
  bool damped = false;
  Integer iterations = 0;
  for (Integer it = 1; it <= itmax; ++it) {
    const double previous_energy = energy;
    if (beta_overloaded && it >= 10 && previous_s2 < 2.0) {
      occa = saved_occa;
      occb = saved_occb;
      beta_overloaded = false;
    }
    os.densities();
    os.fock(indo);
    energy = os.electronic_energy();
    iterations = it;
    scf_passes = it;
    scf_last_change = std::fabs(energy - previous_energy);
    if (Qafaos_print) {
      std::string marker = damped ? " (damping)" : "";
      if (beta_overloaded) marker = " {beta overloaded}";
      tablet += " iter =" + iso(it, 4) +
                ", electronic energy = " + rso(energy, relaxed ? 14 : 16, 9) +
                " au, <s^2> = " + format_field(previous_s2, 7, 4) + marker + rtrn;
    }
    if (std::fabs(energy - previous_energy) < 1e-9 && (!relaxed || it > 20)) {
      it = itmax;
      rivuv_convergence_failure = false;
    }
    damped = it >= 2 && (it % 2 == 0 || damp);
    if (damped) {
      os.Fa = (os.Fa + os.Da) * 0.5;
      os.Fb = (os.Fb + os.Db) * 0.5;
    }
    os.Da = os.Fa;
    os.Db = os.Fb;
    // Inside the loop only the occupied orbitals are read; the last pass solves for all.
    const bool last = it >= itmax;
    // The two spins' matrices are independent: from a size where a solve outweighs starting a
    // thread, and while the BLAS keeps to one thread (with more it has the cores, and it sets
    // its count per step), the beta one is solved on a second thread while this one solves the
    // alpha one, each with its own workspace.
    const double t0 = now();
    rivuv_numdiags += 2;
    const auto solve_beta = [&] {
      solve_only(*this, os.beta_solver, os.Db, last ? n : std::min(occb, n), os.eb, os.Cb, false);
    };
    std::future<void> beta;
    if (n >= kSpinThreadOrder && blas_threads <= 1)
      beta = std::async(std::launch::async, solve_beta);
    solve_only(*this, os.solver, os.Da, last ? n : std::min(occa, n), os.ea, os.Ca, false);
    if (beta.valid())
      beta.get();
    else
      solve_beta();
    timings.eigensolves += now() - t0;
    previous_s2 = os.spin_contamination();
  }
  if (rivuv_convergence_failure)
    tablet += " (warning: not converged to self-consistence in " + base::str(iterations) +
              " iterations)" + rtrn;

  OpenShell::store(aa, os.Ca);
  OpenShell::store(bb, os.Cb);
  OpenShell::store(eiga, os.ea);
  OpenShell::store(eigb, os.eb);
  OpenShell::store(puv, os.Da);
  OpenShell::store(v, os.Db);
  OpenShell::store(fock, os.Db);
  const double t0 = now();
  open_shell_report(g, !relaxed);
  timings.listings += now() - t0;
}

}  // namespace vextal::scf
