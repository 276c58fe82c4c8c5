#pragma once
// The eigensolver of the open-shell SCF: Householder reduction along the rows of the upper
// triangle, eigenvalues by shifted QR sweeps on the tridiagonal matrix, the lowest vectors by
// inverse iteration from a fixed start sequence, so that one matrix always gives the same
// vectors, signs included.

#include <Eigen/Dense>

namespace vextal::scf {

/// All eigenvalues of the symmetric matrix whose upper triangle (with the diagonal) `a` holds,
/// ascending, into `values`; unit eigenvectors of the lowest `m` into the columns of
/// `vectors` (n x m). Vectors of values closer than a hundredth of the norm over n are made
/// orthogonal to each other. A zero matrix gives unit vectors.
void open_shell_eigen(const Eigen::MatrixXd& a, Eigen::Index m, Eigen::VectorXd& values,
                      Eigen::MatrixXd& vectors);

}  // namespace vextal::scf
