// What an open-shell run leaves behind: the alpha and beta orbital listings, the spin density
// of each atom, the total density for the results report (and for the optimisers), and the
// two vector files.

#include <Eigen/Dense>

#include "base/convert.h"
#include "core/globals.h"
#include "scf/report_fields.h"
#include "scf/rivuv.h"

namespace vextal::scf {

namespace {

// Copies the leading n by n block of a 1-based array into a 0-based Eigen matrix, so m(1, 1) lands
// at d(0, 0).
Eigen::MatrixXd dense(const base::Array2<double>& m, rivuv::Integer n) {
  Eigen::MatrixXd d(n, n);
  for (rivuv::Integer i = 1; i <= n; ++i)
    for (rivuv::Integer j = 1; j <= n; ++j) d(i - 1, j - 1) = m(i, j);
  return d;
}

}  // namespace

void rivuv::open_shell_report(const core::Globals& g, bool files) {
  // Each call overwrites v, eig and occ, through which the data reach matout, so one spin has to
  // be printed before the other is loaded. Occupations are 0 or 1 because a column here holds one
  // spin.
  const auto listing = [&](const std::string& caption, const base::Array2<double>& coefficients,
                           const base::Array<double>& e, Integer occupied) {
    tablet += caption + rtrn;
    v = coefficients;
    for (Integer k = 1; k <= n; ++k) {
      eig[k] = e[k];
      occ[k] = k <= occupied ? 1 : 0;
    }
    matout(1, 4);
  };
  listing(rtrn + rtrn + rtrn + "Alpha Eigenvalues, Eigenvectors and Alpha Spin Occupation", aa,
          eiga, occa);
  listing(rtrn + "Beta Eigenvalues, Eigenvectors and Beta Spin Occupation", bb, eigb, occb);

  const Integer atoms = rivuv_natoms;
  rivuv_spin_densities.redim(atoms);
  for (Integer atom = 1; atom <= atoms; ++atom) rivuv_spin_densities[atom] = 0;
  base::Array<double> da(atoms), db(atoms);
  double ta = 0, tb = 0;
  // A squared coefficient counts wholly for the atom u[f] that owns function f, with no overlap
  // term. For normalised columns ta therefore comes to occa and tb to occb.
  for (Integer f = 1; f <= n; ++f) {
    const Integer atom = u[f];
    for (Integer k = 1; k <= occa; ++k) {
      const double x = aa(f, k) * aa(f, k);
      rivuv_spin_densities[atom] += x;
      da[atom] += x;
      ta += x;
    }
    for (Integer k = 1; k <= occb; ++k) {
      const double x = bb(f, k) * bb(f, k);
      rivuv_spin_densities[atom] -= x;
      db[atom] += x;
      tb += x;
    }
  }
  tablet += rtrn + "spin density analysis:" + rtrn;
  tablet += " total alpha density = " + base::str(ta) + rtrn;
  tablet += " total beta density = " + base::str(tb) + rtrn + rtrn;
  tablet += "  atom     alpha density      beta density      alpha - beta" + rtrn;
  for (Integer atom = 1; atom <= atoms; ++atom)
    tablet += aso(el[an[atom]] + base::str(atom), 6) + format_field(da[atom], 18, 6) +
              format_field(db[atom], 18, 6) + format_field(da[atom] - db[atom], 18, 6) + rtrn;

  if (n >= 1) {
    const Eigen::MatrixXd ca = dense(aa, n), cb = dense(bb, n);
    Eigen::MatrixXd p = Eigen::MatrixXd::Zero(n, n);
    // A neutral hydrogen atom has occa = 1 and occb = 0; an empty spin set is skipped and adds
    // nothing to the sum.
    if (occa > 0) p.noalias() += ca.leftCols(occa) * ca.leftCols(occa).transpose();
    if (occb > 0) p.noalias() += cb.leftCols(occb) * cb.leftCols(occb).transpose();
    // Until now s held the values that run_cnindo_full read for betauv; from here it holds the
    // total density, whose diagonal cprint sums.
    for (Integer i = 1; i <= n; ++i)
      for (Integer j = 1; j <= n; ++j) s(i, j) = p(i - 1, j - 1);
    if (g.Q_grab_puv) {
      // The array grows here but does not shrink, so after a larger molecule just the leading n by
      // n block is current.
      if (puv.ubound(1) < n || puv.ubound(2) < n) puv.redim(n, n);
      for (Integer i = 1; i <= n; ++i)
        for (Integer j = 1; j <= n; ++j) puv(i, j) = s(i, j);
    }
  }
  if (Qafaos_print) {
    tablet += rtrn + "Total (Alpha + Beta) Density Matrix" + rtrn;
    matout(0, 1);
  }
  // The coefficients have to be written before aa and bb shrink to 1 by 1 below.
  if (files && binary_file_write) {
    binary_file_write("data_sets:alphavectors", aa, n, n);
    binary_file_write("data_sets:betavectors", bb, n, n);
  }
  aa.redim(1, 1);
  bb.redim(1, 1);
}

}  // namespace vextal::scf
