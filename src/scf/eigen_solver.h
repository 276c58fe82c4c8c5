#pragma once
// The symmetric eigensolver of the SCF: Householder reduction to tridiagonal form, split where
// a coupling vanishes, the values of each block by shifted QR sweeps, the wanted vectors by
// inverse iteration within their block, orthogonalised within clusters of close values and
// carried back through the reflections.

#include <Eigen/Dense>

namespace vextal::scf {

/// All eigenvalues of the symmetric matrix whose upper triangle `a` holds, ascending, into
/// `values`, and unit eigenvectors of the lowest `nvec` into the columns of `vectors`
/// (n x nvec). Sweeps that do not settle are answered by Eigen's solver.
void symmetric_eigen(const Eigen::MatrixXd& a, Eigen::Index nvec, Eigen::VectorXd& values,
                     Eigen::MatrixXd& vectors);

}  // namespace vextal::scf
