#include "tessellator/evaluation/ev_linear.h"

#include "tessellator/evaluation/ev_geometry.h"
#include "tessellator/evaluation/ev_points.h"
#include "tessellator/evaluation/ev_storage.h"

#include <algorithm>
#include <cmath>

namespace {

// Entry (i, c) of either storage; the callers keep c within row i's band.
class MatrixView {
public:
    explicit MatrixView(const EvMatrix& z) : m_ppd(z.ppdRow), m_e(z.iKind == EV_MATRIX_BAND ? z.w / 2 : 0),
                                             m_bBand(z.iKind == EV_MATRIX_BAND), m_n(z.n)
    {
    }
    double& At(int32_t i, int32_t c) const { return m_bBand ? m_ppd[i][c - i + m_e] : m_ppd[i][c]; }
    // The first and last column that row i may hold.
    int32_t First(int32_t i) const { return m_bBand ? std::max<int32_t>(0, i - m_e) : 0; }
    int32_t Last(int32_t i) const { return m_bBand ? std::min<int32_t>(m_n, i + m_e) : m_n; }

private:
    double** m_ppd;
    int32_t m_e;
    bool m_bBand;
    int32_t m_n;
};

// The checks both routines share; a band needs a width it can address.
EvStatus st_CheckMatrix(const EvMatrix& z, const char* acTag)
{
    if (z.n != z.nCol) {
        EvSetError(EV_ERR_INCONSISTENT, acTag);
        return 1;
    }
    if ((z.iKind != EV_MATRIX_FULL && z.iKind != EV_MATRIX_BAND) || (z.iKind == EV_MATRIX_BAND && z.w < 0)) {
        EvSetError(EV_ERR_SIZES, acTag);
        return 1;
    }
    return 0;
}

// A pivot that is too small to divide by, or whose quotient would overflow.
bool st_BadPivot(double dNum, double dPivot)
{
    return std::fabs(dPivot) < EvGetSettings().dPivotTol || EvOverflowCheck(dNum, dPivot, 4) != 0;
}

// s·P with P's missing members kept missing.
EvWeightedPoint st_Scaled(double s, const EvWeightedPoint& p)
{
    return EvAffine(s, p, 0.0, p);
}

} // namespace

EvStatus N_FITCPA(const void* pPoints, int32_t n, int16_t iKind, int16_t iMethod, double* adT)
{
    static const char* const acTag = "N_FITCPA";
    if (n <= 0) {
        EvSetError(EV_ERR_SELECTOR, acTag);
        return 1;
    }
    if (iMethod == EV_PARAM_UNIFORM) {
        for (int32_t i = 0; i < n; ++i)
            adT[i] = static_cast<double>(i) / n;
        adT[n] = 1.0;
        return 0;
    }
    if ((iMethod != EV_PARAM_CHORD && iMethod != EV_PARAM_CENTRIPETAL) ||
        (iKind != EV_POINTS_CARTESIAN && iKind != EV_POINTS_WEIGHTED)) {
        EvSetError(EV_ERR_SELECTOR, acTag);
        return 1;
    }
    // The distances wait in adT[1..n] until their sum is known.
    double T = 0.0;
    for (int32_t i = 1; i <= n; ++i) {
        double d;
        if (iKind == EV_POINTS_CARTESIAN) {
            const EvPoint3* P = static_cast<const EvPoint3*>(pPoints);
            d = EvDistance(P[i - 1], P[i]);
        } else {
            const EvWeightedPoint* P = static_cast<const EvWeightedPoint*>(pPoints);
            d = EvDistance4D(P[i - 1], P[i]);
        }
        if (iMethod == EV_PARAM_CENTRIPETAL)
            d = std::sqrt(d);
        adT[i] = d;
        T += d;
    }
    if (!(T >= EvGetSettings().dFitTol)) {
        EvSetError(EV_ERR_SELECTOR, acTag);
        return 1;
    }
    adT[0] = 0.0;
    for (int32_t i = 1; i < n; ++i)
        adT[i] = adT[i - 1] + adT[i] / T;
    adT[n] = 1.0;
    return 0;
}

EvStatus M_LUDCMP(EvMatrix* pzA)
{
    static const char* const acTag = "M_LUDCMP";
    if (st_CheckMatrix(*pzA, acTag) != 0)
        return 1;
    const MatrixView a(*pzA);
    const int32_t n = pzA->n;
    // One recursion for both storages: outside the band the entries are 0,
    // so the sums start at the first column both factors hold.
    for (int32_t j = 0; j <= n; ++j) {
        const int32_t last = a.Last(j);
        for (int32_t k = j; k <= last; ++k) {
            double s = a.At(j, k);
            for (int32_t l = std::max(a.First(j), a.First(k)); l < j; ++l)
                s -= a.At(j, l) * a.At(l, k);
            a.At(j, k) = s;
        }
        for (int32_t i = j + 1; i <= last; ++i) {
            double s = a.At(i, j);
            for (int32_t l = std::max(a.First(i), a.First(j)); l < j; ++l)
                s -= a.At(i, l) * a.At(l, j);
            if (st_BadPivot(s, a.At(j, j))) {
                EvSetError(EV_ERR_OVERFLOW, acTag);
                return 1;
            }
            a.At(i, j) = s / a.At(j, j);
        }
    }
    return 0;
}

namespace {

// Forward and back substitution of Cartesian points through a factorised
// matrix; y holds 2 (n + 1) points of work.
template <class View>
void st_SolveCartesian(const View& a, int32_t n, const EvPoint3* b, EvPoint3* y, EvWeightedPoint* pzX)
{
    EvPoint3* x = y + (n + 1);
    for (int32_t i = 0; i <= n; ++i) {
        EvPoint3 s = b[i];
        for (int32_t j = a.First(i); j < i; ++j)
            EvAccumulate(&s, -a.At(i, j), y[j]);
        y[i] = s;
    }
    for (int32_t i = n; i >= 0; --i) {
        EvPoint3 s = y[i];
        for (int32_t k = i + 1; k <= a.Last(i); ++k)
            EvAccumulate(&s, -a.At(i, k), x[k]);
        const double d = a.At(i, i);
        x[i] = {s.x / d, s.y / d, s.z / d};
        pzX[i] = EvFromPoint3(x[i]);
    }
}

} // namespace

EvStatus EvSolveFactorisedCartesian(const EvMatrix* pzA, const EvPoint3* pzB, EvWeightedPoint* pzX, EvPoint3* pzWork)
{
    static const char* const acTag = "M_FORBAC";
    if (st_CheckMatrix(*pzA, acTag) != 0)
        return 1;
    const MatrixView a(*pzA);
    const int32_t n = pzA->n;
    for (int32_t i = 0; i <= n; ++i) {
        if (st_BadPivot(1.0, a.At(i, i))) {
            EvSetError(EV_ERR_OVERFLOW, acTag);
            return 1;
        }
    }
    st_SolveCartesian(a, n, pzB, pzWork, pzX);
    return 0;
}

EvStatus M_FORBAC(const EvMatrix* pzA, const void* pB, int16_t iKind, EvWeightedPoint* pzX, EvBlockPool* pzPool)
{
    static const char* const acTag = "M_FORBAC";
    if (st_CheckMatrix(*pzA, acTag) != 0)
        return 1;
    if (iKind != EV_POINTS_CARTESIAN && iKind != EV_POINTS_WEIGHTED) {
        EvSetError(EV_ERR_SELECTOR, acTag);
        return 1;
    }
    const MatrixView a(*pzA);
    const int32_t n = pzA->n;
    // Every diagonal entry is tested here: the factorisation leaves the last
    // one to the solve, and a pivot that is rounding noise would give a
    // solution of noise.
    for (int32_t i = 0; i <= n; ++i) {
        if (st_BadPivot(1.0, a.At(i, i))) {
            EvSetError(EV_ERR_OVERFLOW, acTag);
            return 1;
        }
    }
    if (iKind == EV_POINTS_CARTESIAN) {
        EvPoint3* y = S_GETP1D(2 * n + 1, pzPool);
        if (y == nullptr)
            return 1;
        st_SolveCartesian(a, n, static_cast<const EvPoint3*>(pB), y, pzX);
        S_FREP1D(y, pzPool);
        return 0;
    }
    const EvWeightedPoint* b = static_cast<const EvWeightedPoint*>(pB);
    EvWeightedPoint* y = S_GETC1D(n, pzPool);
    if (y == nullptr)
        return 1;
    for (int32_t i = 0; i <= n; ++i) {
        EvWeightedPoint s = kEvZeroWeighted;
        for (int32_t j = a.First(i); j < i; ++j)
            EvAccumulate(&s, a.At(i, j), y[j]);
        y[i] = EvWeightedSub(b[i], s);
    }
    for (int32_t i = n; i >= 0; --i) {
        EvWeightedPoint s = kEvZeroWeighted;
        for (int32_t k = i + 1; k <= a.Last(i); ++k)
            EvAccumulate(&s, a.At(i, k), pzX[k]);
        pzX[i] = st_Scaled(1.0 / a.At(i, i), EvWeightedSub(y[i], s));
    }
    S_FREC1D(y, pzPool);
    return 0;
}
