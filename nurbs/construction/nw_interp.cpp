#include "nurbs/construction/nw_interp.h"

#include "nurbs/nw/nw_internal.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

namespace {

int Fail(const char* acName, int iCode, const char* acText)
{
    erPush(acName, static_cast<uint32_t>(iCode), acText);
    return iCode;
}

bool Allocate(std::vector<double>* pv, size_t n)
{
    try {
        pv->assign(n, 0.0);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

// Knots by averaging: k - 1 consecutive parameters per inner knot.
void st_CalcInterpKnot(int32_t k, int32_t n, const double* t, double* adKnot)
{
    for (int32_t i = 0; i < k; ++i) {
        adKnot[i] = t[0];
        adKnot[n + i] = t[n - 1];
    }
    for (int32_t i = 1; i <= n - k; ++i) {
        double s = 0.0;
        for (int32_t j = i; j <= i + k - 2; ++j)
            s += t[j];
        adKnot[i + k - 1] = s / (k - 1);
    }
}

// The span nwGetIs finds for t (the last one in range beginning at or below
// t), walking from the span of the previous row: the parameters rise, so
// the walk is short. False outside the range, where nwGetIs reports.
bool WalkSpan(int32_t k, int32_t n, const double* U, double t, int32_t* piSeg)
{
    if (!(t >= U[k - 1] && t <= U[n]))
        return false;
    int32_t s = *piSeg;
    if (s < k - 1 || s > n - 1)
        s = k - 1;
    while (s > k - 1 && U[s] > t)
        --s;
    while (s < n - 1 && U[s + 1] <= t)
        ++s;
    *piSeg = s;
    return true;
}

// Band LU with partial pivoting and the solve for three right sides, step
// for step as LAPACK's reference dgbtf2 and dgbtrs take them (reciprocal
// scaling of the multipliers, column updates, column-wise back
// substitution), without their per-column calls. The band is column-major
// as LAPACK stores it: entry (i, j) at ab[kl + ku + i - j + j * (2 kl + ku + 1)],
// the kl rows above zero for fill-in. X holds the n right sides point by
// point and receives the solution. False at a zero pivot.
bool SolveBand(int32_t n, int32_t kl, int32_t ku, double* ab, int32_t* aiPivot, double* X)
{
    const int32_t kv = kl + ku;
    const size_t ld = 2 * static_cast<size_t>(kl) + ku + 1;
    auto A = [ab, kv, ld](int32_t i, int32_t j) -> double& { return ab[kv + i - j + j * ld]; };
    auto B = [X](int32_t i, int q) -> double& { return X[3 * static_cast<size_t>(i) + q]; };
    int32_t ju = 0;  // last column the row operations have reached
    for (int32_t j = 0; j < n; ++j) {
        const int32_t km = std::min(kl, n - 1 - j);
        int32_t jp = 0;
        double dMax = std::fabs(A(j, j));
        for (int32_t i = 1; i <= km; ++i)
            if (std::fabs(A(j + i, j)) > dMax) {
                jp = i;
                dMax = std::fabs(A(j + i, j));
            }
        aiPivot[j] = j + jp;
        if (A(j + jp, j) == 0.0)
            return false;
        ju = std::max(ju, std::min(j + ku + jp, n - 1));
        if (jp != 0)
            for (int32_t c = j; c <= ju; ++c)
                std::swap(A(j + jp, c), A(j, c));
        if (km > 0) {
            const double r = 1.0 / A(j, j);
            for (int32_t i = 1; i <= km; ++i)
                A(j + i, j) *= r;
            for (int32_t c = j + 1; c <= ju; ++c) {
                const double y = A(j, c);
                if (y != 0.0) {
                    const double dTemp = -y;
                    for (int32_t i = 1; i <= km; ++i)
                        A(j + i, c) += A(j + i, j) * dTemp;
                }
            }
        }
    }
    for (int32_t j = 0; j < n - 1; ++j) {
        const int32_t lm = std::min(kl, n - 1 - j);
        if (aiPivot[j] != j)
            for (int q = 0; q < 3; ++q)
                std::swap(B(aiPivot[j], q), B(j, q));
        for (int q = 0; q < 3; ++q) {
            const double y = B(j, q);
            if (y != 0.0) {
                const double dTemp = -y;
                for (int32_t i = 1; i <= lm; ++i)
                    B(j + i, q) += A(j + i, j) * dTemp;
            }
        }
    }
    // Each right side sees the steps of its own solve in LAPACK's order; the
    // three run side by side.
    for (int32_t j = n - 1; j >= 0; --j) {
        const double d = A(j, j);
        const int32_t iFirst = std::max(0, j - kv);
        for (int q = 0; q < 3; ++q) {
            if (B(j, q) == 0.0)
                continue;
            B(j, q) /= d;
            const double dTemp = B(j, q);
            for (int32_t i = j - 1; i >= iFirst; --i)
                B(i, q) -= dTemp * A(i, j);
        }
    }
    return true;
}

} // namespace

extern "C" {

int nwParamPnts(const ZB_TOL* pzTol, int32_t /*iOrder*/, int32_t n, const double* adPoints, double* adParams)
{
    const char* const acName = "nwParamPnts";
    if (adParams == nullptr || pzTol == nullptr || (n > 0 && adPoints == nullptr))
        return Fail(acName, 1, "NULL output");
    if (n < 1)
        return 0;
    adParams[0] = 0.0;
    if (n > 2) {
        double s = 0.0;
        for (int32_t i = 1; i < n; ++i) {
            const double* a = adPoints + 3 * (i - 1);
            const double* b = a + 3;
            s += std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) +
                           (b[2] - a[2]) * (b[2] - a[2]));
            adParams[i] = s;
        }
        if (s < pzTol->undflw)
            return Fail(acName, 11, "no length");
        for (int32_t i = 1; i < n - 1; ++i)
            adParams[i] /= s;
    }
    adParams[n - 1] = 1.0;
    return 0;
}

int nwCvInterp(const ZB_TOL* pzTol, int32_t k, int32_t n, const double* adPoints, NW_CURVE** ppzCurve)
{
    const char* const acName = "nwCvInterp";
    if (pzTol == nullptr || adPoints == nullptr || ppzCurve == nullptr)
        return Fail(acName, 1, "NULL Input");
    if (k < 2)
        return Fail(acName, 2, "invalid degree");
    if (n < 2)
        return Fail(acName, 3, "invalid number of points");
    std::vector<double> vT, vKnot, vX, vA, vCpnt;
    if (!Allocate(&vT, static_cast<size_t>(n)))
        return Fail(acName, 10, "calloc");
    if (!Allocate(&vKnot, static_cast<size_t>(n) + static_cast<size_t>(k)))
        return Fail(acName, 11, "calloc");
    if (nwParamPnts(pzTol, k, n, adPoints, vT.data()) != 0)
        return Fail(acName, 21, "nwParamPnts");
    if (n < k)
        return Fail(acName, 23, "nwAlcNbs2");
    st_CalcInterpKnot(k, n, vT.data(), vKnot.data());
    if (!Allocate(&vCpnt, 4 * static_cast<size_t>(n)))
        return Fail(acName, 23, "calloc");
    // Solved in place, point by point.
    if (!Allocate(&vX, 3 * static_cast<size_t>(n)))
        return Fail(acName, 22, "calloc");
    std::copy(adPoints, adPoints + 3 * static_cast<size_t>(n), vX.begin());
    if (k > 2) {
        // The collocation matrix is banded: row r is non-zero in the k
        // columns of its knot span only. Rows are found first, then the
        // band is sized from them and solved, so memory and time grow with
        // n, not n^2.
        NW_CURVE zSpan{};
        zSpan.mord = k;
        zSpan.ncpnt = n;
        zSpan.knot = vKnot.data();
        std::vector<int32_t> viFirst;
        std::vector<double> vN;
        try {
            viFirst.assign(static_cast<size_t>(n), 0);
            vN.assign(static_cast<size_t>(n) * static_cast<size_t>(k) + 2 * static_cast<size_t>(k), 0.0);
        } catch (const std::bad_alloc&) {
            return Fail(acName, 23, "calloc");
        }
        double* adLeft = vN.data() + static_cast<size_t>(n) * k;
        double* adRight = adLeft + k;
        viFirst[n - 1] = n - 1;
        int32_t kl = 0, ku = 0;
        int32_t s = k - 1;
        for (int32_t r = 1; r < n - 1; ++r) {
            if (!WalkSpan(k, n, vKnot.data(), vT[r], &s) && nwGetIs(pzTol, vT[r], &s, &zSpan) != 0)
                return Fail(acName, 31, "nwGetIs");
            nw::CoxDeBoor(k, s, vT[r], vKnot.data(), &vN[static_cast<size_t>(r) * k], adLeft, adRight);
            viFirst[r] = s - k + 1;
            kl = std::max(kl, r - viFirst[r]);
            ku = std::max(ku, s - r);
        }
        const int32_t nLd = 2 * kl + ku + 1;
        std::vector<int32_t> viPivot;
        try {
            viPivot.assign(static_cast<size_t>(n), 0);
        } catch (const std::bad_alloc&) {
            return Fail(acName, 23, "calloc");
        }
        if (static_cast<uint64_t>(nLd) * static_cast<uint64_t>(n) > (uint64_t(1) << 40) ||
            !Allocate(&vA, static_cast<size_t>(nLd) * static_cast<size_t>(n)))
            return Fail(acName, 23, "calloc");
        auto fnAt = [&](int32_t i, int32_t j) -> double& {
            return vA[static_cast<size_t>(kl + ku + i - j) + static_cast<size_t>(j) * nLd];
        };
        fnAt(0, 0) = 1.0;
        fnAt(n - 1, n - 1) = 1.0;
        for (int32_t r = 1; r < n - 1; ++r)
            for (int32_t j = 0; j < k; ++j) {
                const double d = vN[static_cast<size_t>(r) * k + j];
                if (d != 0.0)
                    fnAt(r, viFirst[r] + j) = d;
            }
        if (!SolveBand(n, kl, ku, vA.data(), viPivot.data(), vX.data()))
            return Fail(acName, 33, "hxLEqGauss");
    }
    for (int32_t i = 0; i < n; ++i) {
        for (int c = 0; c < 3; ++c)
            vCpnt[4 * static_cast<size_t>(i) + c] = vX[3 * static_cast<size_t>(i) + c];
        vCpnt[4 * static_cast<size_t>(i) + 3] = 1.0;
    }
    NW_CURVE* pzCurve = nullptr;
    if (nwStNURB2(k, n, vCpnt.data(), vKnot.data(), 3, 0, &pzCurve) != 0)
        return Fail(acName, 23, "nwAlcNbs2");
    *ppzCurve = pzCurve;
    return 0;
}

} // extern "C"
