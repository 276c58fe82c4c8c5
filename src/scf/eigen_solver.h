#pragma once
// The symmetric eigensolver of the SCF: Householder reduction to tridiagonal form, the values
// by shifted QR sweeps, the wanted vectors by inverse iteration, orthogonalised within
// clusters of close values and carried back through the reflections.

#include <Eigen/Dense>

namespace vextal::scf {

/// All eigenvalues of the symmetric matrix whose upper triangle `a` holds, ascending, into
/// `values`, and unit eigenvectors of the lowest `nvec` into the columns of `vectors`
/// (n x nvec). Throws std::runtime_error when the QR sweeps do not converge.
void symmetric_eigen(const Eigen::MatrixXd& a, Eigen::Index nvec, Eigen::VectorXd& values,
                     Eigen::MatrixXd& vectors);

}  // namespace vextal::scf
