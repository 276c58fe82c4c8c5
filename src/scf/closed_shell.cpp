/*
 * Solves the closed-shell SCF for the CNDO and INDO methods by repeating density, Fock matrix,
 * energy and diagonalisation until the energy settles or the pass limit is reached. The engine
 * supplies its integrals, the occupied count occa and a starting matrix in s; dense working copies
 * carry the passes, and the results go back into the engine's 1-based arrays. The engine's s is
 * shared storage: it holds the starting matrix, for a printed report the Fock matrix, and at the
 * end the density. A last full diagonalisation supplies the orbitals, and one more density is
 * formed from them before the loop ends.
 */
#include <Eigen/Dense>
#include <cmath>
#include <stdexcept>

#include "base/convert.h"
#include "base/platform.h"
#include "base/text.h"
#include "core/globals.h"
#include "scf/eigen_solver.h"
#include "scf/lapack_eigen.h"
#include "scf/report_fields.h"
#include "scf/rivuv.h"

namespace vextal::scf {

namespace {

using Eigen::MatrixXd;
using Eigen::VectorXd;

// The matrices of one closed-shell run, held densely for the products of each pass; each is
// made once, at the size of the basis, and every pass reuses it.
struct ClosedShell {
  rivuv& r;
  Eigen::Index n;
  MatrixXd H, G, P, F, V, M;  // M: the averaged matrix kept between passes (made when first used)
  MatrixXd A;                 // the copy the eigensolver works in
  VectorXd e;
  LapackEigen lapack;

  // Copies h and gamma at construction, so both must be final by then. G repeats a gamma entry for
  // every pair of functions with the same u values, which lets the Fock terms be whole-matrix
  // products.
  explicit ClosedShell(rivuv& engine)
      : r(engine),
        n(engine.n),
        H(n, n),
        G(n, n),
        P(n, n),
        F(n, n),
        V(MatrixXd::Zero(n, n)),
        A(n, n),
        e(n) {
    for (Eigen::Index i = 0; i < n; ++i)
      for (Eigen::Index j = 0; j < n; ++j) {
        H(i, j) = r.h(i + 1, j + 1);
        G(i, j) = r.gamma(r.u[i + 1], r.u[j + 1]);
      }
  }

  static double now() { return base::platform().microseconds() * 1e-6; }

  // The values and the lowest `nvec` vectors (into V) of `a`; the pass reads no others.
  void diagonalise(const MatrixXd& a, Eigen::Index nvec) {
    const double t0 = now();
    // Counts the starting and final diagonalisations as well as those between passes.
    ++r.rivuv_numdiags;
    A.triangularView<Eigen::Lower>() = a.transpose();  // the upper triangle of a, mirrored
    // The LAPACK route works in A, so a is still intact for the fallback if that solve fails. The
    // fallback fills the first nvec columns of V and leaves the others as they were.
    if (r.Q_hand_written_eigen || !lapack.solve(A, nvec, e, V)) {
      MatrixXd vecs;
      symmetric_eigen(a, nvec, e, vecs);
      V.leftCols(nvec) = vecs;
    }
    r.timings.eigensolves += now() - t0;
  }

  void density() {
    const double t0 = now();
    const Eigen::Index o = r.occa;
    // Two electrons per orbital, taken from the first occa columns of V; this is why the passes
    // need no higher vectors.
    occupied_density(V, o, 2.0, P);
    r.timings.density += now() - t0;
  }

  void fock(bool indo) {
    const double t0 = now();
    fock_terms(indo);
    r.timings.fock_and_energy += now() - t0;
  }

  // The common part is H minus half of P times G element by element, plus G times the diagonal of
  // P on the diagonal. For one function with P = 2 and G = 0.5 that is H - 0.5 + 1.0 = H + 0.5.
  // INDO then adds its one-centre terms atom by atom.
  void fock_terms(bool indo) {
    F = H - 0.5 * P.cwiseProduct(G);
    F.diagonal() += G * P.diagonal();
    if (!indo) return;
    Eigen::Index k = 0;
    for (rivuv::Integer atom = 1; atom <= r.rivuv_natoms; ++atom) {
      const rivuv::Integer z = r.an[atom];
      // k is the atom's first function, with s at k and the three p functions at k + 1 to k + 3.
      // Any further functions of the atom get no correction, and hydrogen gets none at all.
      if (z != 1 && r.norb[z] > 1) {
        const double g1 = r.g1[z], f2 = r.f2[z];
        const double pss = P(k, k);
        const double sp = (P(k + 1, k + 1) + P(k + 2, k + 2)) + P(k + 3, k + 3);
        F(k, k) += (g1 * sp) / -6;
        const double q = sp * 0.14;
        for (Eigen::Index i = 1; i <= 3; ++i) {
          const Eigen::Index p = k + i;
          // With one electron in each p function, sp is 3 and q is 0.42, so the f2 factor is 0.22
          // - 0.42 = -0.20.
          F(p, p) += (pss * g1) / -6 + f2 * (P(p, p) * 0.22 - q);
          const double xsp = (P(k, p) * 0.5) * g1;
          // Off-diagonal terms are added on both sides to keep F symmetric; j < i below visits
          // each p pair once.
          F(p, k) += xsp;
          F(k, p) += xsp;
          for (Eigen::Index j = 1; j < i; ++j) {
            const double xpp = (P(k + j, p) * 0.22) * f2;
            F(p, k + j) += xpp;
            F(k + j, p) += xpp;
          }
        }
      }
      // Advances for skipped atoms too, or every later atom would be corrected at the wrong rows.
      k += r.norb[z];
    }
  }

  double electronic_energy() const {
    const double t0 = now();
    // Valid only while F is the matrix built from this same P, so it must be taken before
    // averaging alters F. Nuclear repulsion is not included; run_cnindo adds erep.
    const double e0 = 0.5 * P.cwiseProduct(H + F).sum();
    r.timings.fock_and_energy += now() - t0;
    return e0;
  }

  void store_matrix(base::Array2<double>& to, const MatrixXd& m) const {
    for (Eigen::Index i = 0; i < n; ++i)
      for (Eigen::Index j = 0; j < n; ++j) to(i + 1, j + 1) = m(i, j);
  }

  void store_orbitals() const {
    for (Eigen::Index i = 0; i < n; ++i) r.eig[i + 1] = e(i);
    store_matrix(r.v, V);
  }
};

void append_h1_lines(rivuv& r) {
  double hterm = 0;
  for (rivuv::Integer i = 1; i <= r.n; ++i) {
    // A running sum of occupation times h1, so the last line printed carries the total. h1 must be
    // filled first.
    hterm += static_cast<double>(r.occ[i]) * r.h1[i];
    if (r.Qafaos_print) {
      const std::string num = format_field(static_cast<double>(i), 3, 0);
      r.tablet += "H1(" + num + "," + num + ") = " + format_field(r.h1[i], 18, 8) +
                  " , occ=" + base::str(r.occ[i]) + " , hterm = " + format_field(hterm, 18, 8) +
                  r.rtrn;
    }
  }
}

void append_frontier(rivuv& r) {
  const rivuv::Integer h = r.occa, l = h + 1;
  // Without an occupied or an empty orbital there is no frontier pair to report.
  if (h < 1 || l > r.n) return;
  std::string& t = r.tablet;
  const std::string& e = r.rtrn;
  t += e + e + " Selected Coulomb and Exchange Integrals over Molecular Orbitals (Hartrees):" + e +
       e;
  const double eh = r.eig[h], el = r.eig[l];
  double J = 0, K = 0;
  r.coulomb_and_exchange(h, l, J, K);
  // dE is the orbital gap less J plus 2K: with el = 0.2, eh = -0.4, J = 0.3 and K = 0.05 it is 0.6
  // - 0.3 + 0.1 = 0.4.
  double de = el - eh;
  de = de - J;
  de = de + (K + K);
  const std::string hs = base::str(h), ls = base::str(l);
  t += "  J(" + hs + "," + ls + ") = " + rso(J, 10, 6) + " ,   K(" + hs + "," + ls +
       ") = " + rso(K, 10, 6) + e;
  t += "  dE = e(" + ls + ") - e(" + hs + ") - J(" + hs + "," + ls + ") + 2K(" + hs + "," + ls +
       ") = " + rso(de, 10, 6) + "   (dE(eV) = " + rso(de * 27.21138387, 10, 6) + ")" + e;
  t += "  Singlet-Triplet Splitting = 2K(" + hs + "," + ls + ") = " + rso(2 * K, 10, 6) + " ( " +
       rso(2 * K * 219474.6, 10, 2) + " cm-1 or " + rso(2 * K * 27.21138, 8, 4) + " eV)" + e + e;
  r.coulomb_and_exchange(h, h, J, K);
  t += "  J(" + hs + "," + hs + ") = " + rso(J, 10, 6) + " ,   K(" + hs + "," + hs +
       ") = " + rso(K, 10, 6) + e;
  r.coulomb_and_exchange(l, l, J, K);
  t += "  J(" + ls + "," + ls + ") = " + rso(J, 10, 6) + " ,   K(" + ls + "," + ls +
       ") = " + rso(K, 10, 6) + e + e;
}

}  // namespace

// damp is both input and output: it may start false and come back true once averaging begins.
// occa, n, the integrals and s must be set beforehand.
void rivuv::scfc(const std::string& method, core::Globals& g, bool& damp) {
  if (occa < 0 || occa > n)
    throw std::invalid_argument("The closed-shell SCF was given " + base::str(occa) +
                                " occupied orbitals for " + base::str(n) + " basis functions.");
  const bool indo = !base::equals_nocase(method, "cndo");
  // An itmax outside 1 to 7999 means 25 passes, so 0 gives 25. The tolerance looks at itmax
  // itself, tightening from 100 upward.
  const Integer limit = (itmax >= 1 && itmax <= 7999) ? itmax : 25;
  const double tolerance = itmax <= 99 ? 1e-7 : 1e-8;
  if (v.ubound(1) < n || v.ubound(2) < n)
    v.redim(std::max(nindo_basis, n), std::max(nindo_basis, n));
  for (Integer i = 1; i <= n; ++i) occ[i] = i <= occa ? 2 : 0;
  energy = 0;
  rivuv_convergence_failure = true;
  scf_stopped = false;
  scf_passes = 0;
  scf_last_change = 0;

  ClosedShell cs(*this);
  {
    MatrixXd start(n, n);
    for (Integer i = 1; i <= n; ++i)
      for (Integer j = i; j <= n; ++j) start(i - 1, j - 1) = s(i, j);
    // The first density reads only the occupied orbitals.
    cs.diagonalise(start, occa);
  }
  Integer iteration = 0;
  bool fock_printed = false;
  bool fock_sized = damp;
  while (true) {
    ++iteration;
    bool averaging_started = false;
    // Averaging starts by itself on pass 26, so a limit of 25 or less never reaches it within a
    // working pass.
    if (iteration >= 26 && !damp) {
      averaging_started = true;
      fock_sized = true;
    }
    const double previous_energy = energy;
    cs.density();
    // The final pass leaves iteration equal to limit, so the loop comes round once more, builds
    // the density from the final orbitals and leaves here.
    if (iteration > limit) break;
    // A stop leaves the failure flag set and skips the final orbitals, but the current density is
    // still stored below.
    if (iteration_hook && iteration_hook(iteration)) {
      scf_stopped = true;
      break;
    }
    cs.fock(indo);
    energy = cs.electronic_energy();
    scf_passes = iteration;
    scf_last_change = std::fabs(energy - previous_energy);
    if (Qafaos_print)
      tablet += " iter = " + iso(iteration, 3) + ", electronic energy = " + rso(energy, 16, 9) +
                (damp ? " au (fock averaging on)" : " au (no damping)") + rtrn;
    if (std::fabs(energy - previous_energy) < tolerance) {
      rivuv_convergence_failure = false;
      if (Qafaos_print) {
        cs.store_matrix(s, cs.F);
        tablet += rtrn + " Fock Matrix" + rtrn + rtrn;
        matout(0, 1);
        fock_printed = true;
      }
      // Ends the passes early by skipping the next branch and falling into the final block;
      // scf_passes keeps the true count.
      iteration = limit;
    }
    if (iteration < limit) {
      if (averaging_started) {
        cs.M = cs.F;
        damp = true;
      }
      if (damp) {
        if (iteration == 1) {
          cs.M = cs.F;
        } else {
          // Averages with the previous average, not the previous raw matrix: an element going 1.0,
          // 2.0, 2.0 becomes 1.0, 1.5, 1.75. When averaging has just started M equals F, so that
          // pass is unchanged.
          cs.F = (cs.F + cs.M) * 0.5;
          cs.M = cs.F;
        }
      }
      cs.diagonalise(cs.F, occa);
      continue;
    }
    if (!fock_printed && Qafaos_print) {
      cs.store_matrix(s, cs.F);
      tablet += rtrn + " Fock Matrix (warning: not converged to self-consistence)" + rtrn + rtrn;
      matout(0, 1);
      fock_printed = true;
    }
    // The final pass needs all n vectors, for the stored orbitals and the report, and uses F
    // without averaging.
    cs.diagonalise(cs.F, n);
    cs.store_orbitals();
    h1.redim(n);
    if (Q_generate_hbased_energy) {
      MatrixXd hm(n, n);
      for (Integer i = 1; i <= n; ++i)
        for (Integer j = 1; j <= n; ++j) hm(i - 1, j - 1) = hamone(i, j);
      MatrixXd w(n, n);
      matrix_product(hm, cs.V, w);
      // The expectation value of the one-electron matrix in orbital i, formed as its vector times
      // H times the vector.
      for (Integer i = 1; i <= n; ++i) h1[i] = cs.V.col(i - 1).dot(w.col(i - 1));
      append_h1_lines(*this);
      // The check is report text only: without the long report it is not worked out.
      if (Qafaos_print) tablet += rtrn + rtrn + echeck_hbased() + rtrn + rtrn;
    }
    if (Qafaos_print) {
      tablet += rtrn +
                " Eigenvalues [in au (Hartree = 27.21138387 eV)], {occupation} and Eigenvectors" +
                rtrn + rtrn;
      matout(1, 4);
      append_frontier(*this);
    }
  }

  cs.store_matrix(s, cs.P);
  for (Integer i = 1; i <= n; ++i) bx[i] = cs.P(i - 1, i - 1);
  if (fock_sized) {
    fock.redim(n, n);
    // M is still empty if pass 26 was reached but averaging never took place, as when a limit of
    // 25 runs out; the size test keeps that case from reading it.
    if (cs.M.rows() == n) cs.store_matrix(fock, cs.M);
  }
  if (g.Q_grab_puv) {
    if (puv.ubound(1) < n || puv.ubound(2) < n) puv.redim(n, n);
    cs.store_matrix(puv, cs.P);
  }
  if (Qafaos_print) {
    tablet += rtrn + " Density Matrix" + rtrn + rtrn;
    matout(0, 1);
  }
  if (binary_file_write) binary_file_write("data_sets:alphavectors", v, n, n);
}

}  // namespace vextal::scf
