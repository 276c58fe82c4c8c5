#include "scf/lapack_eigen.h"

#include <lapacke.h>

#include <algorithm>
#include <type_traits>

extern "C" {
void dsyrk_(const char* uplo, const char* trans, const int* n, const int* k, const double* alpha,
            const double* a, const int* lda, const double* beta, double* c, const int* ldc,
            size_t uplo_len, size_t trans_len);
void dgemm_(const char* transa, const char* transb, const int* m, const int* n, const int* k,
            const double* alpha, const double* a, const int* lda, const double* b, const int* ldb,
            const double* beta, double* c, const int* ldc, size_t transa_len, size_t transb_len);
void openblas_set_num_threads(int threads);
int openblas_get_num_threads(void);
}

namespace vextal::scf {

static_assert(std::is_same_v<lapack_int, int>, "LAPACKE with 32-bit integers expected");

// Householder reduction (dsytrd), every value and vector of the tridiagonal matrix by divide and
// conquer (dstedc), then the reflections carried back onto the wanted vectors alone (dormtr).
// That is dsyevd with the back-transformation cut to the vectors a pass reads. LAPACK's dsyevr
// was measured beside it: its subset path (bisection and inverse iteration) and its complete one
// (relatively robust representations) are both slower on these matrices, whose many degenerate
// levels (C60, long chains) divide and conquer deflates away.
// The reduction works on the lower triangle: its matrix-vector products run about a tenth faster
// than on the upper one here (chain and C60 Fock matrices, OpenBLAS's SkylakeX kernels).
bool LapackEigen::solve(Eigen::MatrixXd& a, Eigen::Index nvec, Eigen::VectorXd& values,
                        Eigen::MatrixXd& vectors, bool all_values) {
  const Eigen::Index n = a.rows();
  values.resize(n);
  if (n == 0) return true;
  nvec = std::clamp<Eigen::Index>(nvec, 0, n);
  if (all_values) nvec = n;
  if (vectors.rows() != n || vectors.cols() < n) return false;
  const int order = static_cast<int>(n);
  if (m_order != n) {
    double trd = 0, stedc = 0, ormtr = 0;
    int istedc = 0;
    m_diagonal.assign(static_cast<size_t>(n), 0.0);
    m_offdiagonal.assign(static_cast<size_t>(n), 0.0);
    m_tau.assign(static_cast<size_t>(n), 0.0);
    int info = LAPACKE_dsytrd_work(LAPACK_COL_MAJOR, 'L', order, a.data(), order, m_diagonal.data(),
                                   m_offdiagonal.data(), m_tau.data(), &trd, -1);
    if (info == 0)
      info =
          LAPACKE_dstedc_work(LAPACK_COL_MAJOR, 'I', order, m_diagonal.data(), m_offdiagonal.data(),
                              vectors.data(), order, &stedc, -1, &istedc, -1);
    if (info == 0)
      info = LAPACKE_dormtr_work(LAPACK_COL_MAJOR, 'L', 'L', 'N', order, order, a.data(), order,
                                 m_tau.data(), vectors.data(), order, &ormtr, -1);
    ++m_queries;
    if (info != 0) return false;
    m_work.assign(static_cast<size_t>(std::max({trd, stedc, ormtr})) + 1, 0.0);
    m_iwork.assign(static_cast<size_t>(istedc) + 1, 0);
    m_order = n;
  }
  const int lwork = static_cast<int>(m_work.size());
  // The reduction is mostly matrix-vector products, which lose on more threads at these sizes
  // (the more so when other work holds the cores): it runs on one; the BLAS's own count serves
  // the matrix-matrix work of the steps after it.
  const int threads = openblas_get_num_threads();
  if (threads > 1) openblas_set_num_threads(1);
  int info = LAPACKE_dsytrd_work(LAPACK_COL_MAJOR, 'L', order, a.data(), order, m_diagonal.data(),
                                 m_offdiagonal.data(), m_tau.data(), m_work.data(), lwork);
  if (threads > 1) openblas_set_num_threads(threads);
  if (info != 0) return false;
  info = LAPACKE_dstedc_work(LAPACK_COL_MAJOR, nvec == 0 ? 'N' : 'I', order, m_diagonal.data(),
                             m_offdiagonal.data(), vectors.data(), order, m_work.data(), lwork,
                             m_iwork.data(), static_cast<int>(m_iwork.size()));
  if (info != 0) return false;
  if (nvec > 0) {
    info = LAPACKE_dormtr_work(LAPACK_COL_MAJOR, 'L', 'L', 'N', order, static_cast<int>(nvec),
                               a.data(), order, m_tau.data(), vectors.data(), order, m_work.data(),
                               lwork);
    if (info != 0) return false;
  }
  for (Eigen::Index i = 0; i < n; ++i) values(i) = m_diagonal[static_cast<size_t>(i)];
  return true;
}

void occupied_density(const Eigen::MatrixXd& c, Eigen::Index occupied, double factor,
                      Eigen::MatrixXd& p) {
  if (occupied <= 0 || c.rows() == 0) {
    p.setZero();
    return;
  }
  // The product overwrites the lower triangle (beta 0) and the upper one is copied from it, so
  // nothing of p need be cleared first.
  const int n = static_cast<int>(c.rows()), k = static_cast<int>(occupied), ld = n;
  const double beta = 0;
  dsyrk_("L", "N", &n, &k, &factor, c.data(), &ld, &beta, p.data(), &ld, 1, 1);
  p.triangularView<Eigen::StrictlyUpper>() = p.transpose();
}

void matrix_product(Eigen::Ref<const Eigen::MatrixXd> a, Eigen::Ref<const Eigen::MatrixXd> b,
                    Eigen::Ref<Eigen::MatrixXd> c, bool transpose_a) {
  const int m = static_cast<int>(transpose_a ? a.cols() : a.rows()),
            k = static_cast<int>(transpose_a ? a.rows() : a.cols()), n = static_cast<int>(b.cols());
  if (m == 0 || n == 0) return;
  if (k == 0) {
    c.setZero();
    return;
  }
  const int lda = static_cast<int>(a.outerStride()), ldb = static_cast<int>(b.outerStride()),
            ldc = static_cast<int>(c.outerStride());
  const double one = 1, zero = 0;
  dgemm_(transpose_a ? "T" : "N", "N", &m, &n, &k, &one, a.data(), &lda, b.data(), &ldb, &zero,
         c.data(), &ldc, 1, 1);
}

int set_blas_threads(int threads) {
  const int before = openblas_get_num_threads();
  openblas_set_num_threads(std::clamp(threads, 1, 4));
  return before;
}

}  // namespace vextal::scf
