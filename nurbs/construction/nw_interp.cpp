#include "nurbs/construction/nw_interp.h"

#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "vecmath/hx_matrix.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <vector>

extern "C" void dgbsv_(const int* n, const int* kl, const int* ku, const int* nrhs, double* ab, const int* ldab,
                       int* ipiv, double* b, const int* ldb, int* info);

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

// The k non-zero basis functions of order k at t in span s (Cox-de Boor).
void Basis(int32_t k, int32_t s, double t, const double* U, double* adN)
{
    std::vector<double> vLeft(k), vRight(k);
    adN[0] = 1.0;
    for (int32_t j = 1; j < k; ++j) {
        vLeft[j] = t - U[s + 1 - j];
        vRight[j] = U[s + j] - t;
        double dSaved = 0.0;
        for (int32_t r = 0; r < j; ++r) {
            const double d = vRight[r + 1] + vLeft[j - r];
            const double dTemp = d != 0.0 ? adN[r] / d : 0.0;
            adN[r] = dSaved + vRight[r + 1] * dTemp;
            dSaved = vLeft[j - r] * dTemp;
        }
        adN[j] = dSaved;
    }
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
    if (k == 2) {
        vX.assign(adPoints, adPoints + 3 * static_cast<size_t>(n));
    } else {
        if (!Allocate(&vX, 3 * static_cast<size_t>(n)))
            return Fail(acName, 22, "calloc");
        // The collocation matrix is banded: row r is non-zero in the k
        // columns of its knot span only. Rows are found first, then the
        // band is sized from them and solved whole (LU with partial
        // pivoting inside the band), so memory and time grow with n, not n^2.
        NW_CURVE zSpan{};
        zSpan.mord = k;
        zSpan.ncpnt = n;
        zSpan.knot = vKnot.data();
        std::vector<int32_t> viFirst;
        std::vector<double> vN;
        try {
            viFirst.assign(static_cast<size_t>(n), 0);
            vN.assign(static_cast<size_t>(n) * static_cast<size_t>(k), 0.0);
        } catch (const std::bad_alloc&) {
            return Fail(acName, 23, "calloc");
        }
        viFirst[n - 1] = n - 1;
        int32_t kl = 0, ku = 0;
        for (int32_t r = 1; r < n - 1; ++r) {
            int32_t s = 0;
            if (nwGetIs(pzTol, vT[r], &s, &zSpan) != 0)
                return Fail(acName, 31, "nwGetIs");
            Basis(k, s, vT[r], vKnot.data(), &vN[static_cast<size_t>(r) * k]);
            viFirst[r] = s - k + 1;
            kl = std::max(kl, r - viFirst[r]);
            ku = std::max(ku, s - r);
        }
        const int32_t nLd = 2 * kl + ku + 1;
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
                const int32_t c = viFirst[r] + j;
                if (d != 0.0 && c >= 0 && c < n)
                    fnAt(r, c) = d;
            }
        for (int32_t i = 0; i < n; ++i)
            for (int c = 0; c < 3; ++c)
                vX[static_cast<size_t>(c) * n + i] = adPoints[3 * static_cast<size_t>(i) + c];
        std::vector<int> viPivot;
        try {
            viPivot.assign(static_cast<size_t>(n), 0);
        } catch (const std::bad_alloc&) {
            return Fail(acName, 23, "calloc");
        }
        const int iN = n, iKl = kl, iKu = ku, iRhs = 3, iLd = nLd;
        int iInfo = 0;
        dgbsv_(&iN, &iKl, &iKu, &iRhs, vA.data(), &iLd, viPivot.data(), vX.data(), &iN, &iInfo);
        if (iInfo != 0)
            return Fail(acName, 33, "hxLEqGauss");
        // Back to one point per row.
        std::vector<double> vByPoint;
        if (!Allocate(&vByPoint, 3 * static_cast<size_t>(n)))
            return Fail(acName, 22, "calloc");
        for (int32_t i = 0; i < n; ++i)
            for (int c = 0; c < 3; ++c)
                vByPoint[3 * static_cast<size_t>(i) + c] = vX[static_cast<size_t>(c) * n + i];
        vX.swap(vByPoint);
    }
    for (int32_t i = 0; i < n; ++i) {
        for (int c = 0; c < 3; ++c)
            vCpnt[4 * i + c] = vX[3 * i + c];
        vCpnt[4 * i + 3] = 1.0;
    }
    NW_CURVE* pzCurve = nullptr;
    if (nwStNURB2(k, n, vCpnt.data(), vKnot.data(), 3, 0, &pzCurve) != 0)
        return Fail(acName, 23, "nwAlcNbs2");
    *ppzCurve = pzCurve;
    return 0;
}

} // extern "C"
