#pragma once
// The eigensolver of the SCF passes: LAPACK through LAPACKE over the optimised BLAS. One object
// serves every pass of a run: the workspace is asked for once per matrix order and kept.

#include <Eigen/Dense>
#include <vector>

namespace vextal::scf {

class LapackEigen {
 public:
  /// Every eigenvalue of the symmetric matrix whose lower triangle `a` holds, ascending, into
  /// `values` (resized to the order), and unit vectors of the lowest `nvec` (all of them with
  /// `all_values`) into the first columns of `vectors`, which must be order x order; `a` is
  /// overwritten and the other columns of `vectors` hold scratch. False when LAPACK reports a
  /// failure (nothing useful is left then).
  bool solve(Eigen::MatrixXd& a, Eigen::Index nvec, Eigen::VectorXd& values,
             Eigen::MatrixXd& vectors, bool all_values = false);
  /// How often the workspace was asked for (once per order).
  int workspace_queries() const { return m_queries; }

 private:
  Eigen::Index m_order = -1;
  int m_queries = 0;
  std::vector<double> m_work, m_diagonal, m_offdiagonal, m_tau;
  std::vector<int> m_iwork;
};

/// p = factor C_occ C_occ' over the first `occupied` columns of `c` (n x n), by the BLAS.
void occupied_density(const Eigen::MatrixXd& c, Eigen::Index occupied, double factor,
                      Eigen::MatrixXd& p);

/// c = a b (a' b with `transpose_a`) by the BLAS; `c` must already have the shape of the
/// product. Blocks of columns may be passed.
void matrix_product(Eigen::Ref<const Eigen::MatrixXd> a, Eigen::Ref<const Eigen::MatrixXd> b,
                    Eigen::Ref<Eigen::MatrixXd> c, bool transpose_a = false);

/// Lets the optimised BLAS use `threads` threads (clamped to 1..4) from here on; returns the
/// count it had.
int set_blas_threads(int threads);

}  // namespace vextal::scf
