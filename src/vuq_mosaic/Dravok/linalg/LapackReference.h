// LAPACK as an outside reference for the fitting library's solvers.
#ifndef FS_LAPACK_REFERENCE_H
#define FS_LAPACK_REFERENCE_H

#include <random>
#include <vector>

extern "C" {
void dsyev_(const char* jobz, const char* uplo, const int* n, double* a, const int* lda, double* w, double* work,
            const int* lwork, int* info);
void dgesv_(const int* n, const int* nrhs, double* a, const int* lda, int* ipiv, double* b, const int* ldb,
            int* info);
}

namespace lapackref {

// Eigenvalues ascending of a symmetric matrix (either storage order).
inline std::vector<double> SymEigenvalues(int n, std::vector<double> a)
{
    std::vector<double> w(static_cast<size_t>(n)), work(size_t(64 * n));
    const int lwork = 64 * n;
    int info = 0;
    dsyev_("N", "U", &n, a.data(), &n, w.data(), work.data(), &lwork, &info);
    return w;
}

// Solutions of the column-major system a x = b with nrhs columns.
inline std::vector<double> Solve(int n, std::vector<double> a, int nrhs, std::vector<double> b)
{
    std::vector<int> ipiv(static_cast<size_t>(n));
    int info = 0;
    dgesv_(&n, &nrhs, a.data(), &n, ipiv.data(), b.data(), &n, &info);
    return b;
}

inline std::vector<double> Random(size_t n, unsigned seed, double lo = -1.0, double hi = 1.0)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> d(lo, hi);
    std::vector<double> v(n);
    for (double& x : v)
        x = d(gen);
    return v;
}

} // namespace lapackref

#endif
