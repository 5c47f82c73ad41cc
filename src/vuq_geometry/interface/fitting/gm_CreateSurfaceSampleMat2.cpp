/*
 * Evaluates the basis functions of a surface at given (u, v) pairs and stores their products as
 * rows of a square sparse matrix. Both public functions run st_SampleMat and differ only in how
 * many rows a pair gets. For each pair the span is found, the surface's de Boor cache is cleared
 * and refilled, and the u and v values are read from it, in that order. The cache belongs to the
 * surface, so a call changes the surface it is given. Outputs are set only on success.
 */
#include "vuq_geometry/interface/fitting/gm_CreateSurfaceSampleMat2.h"

#include "vuq_geometry/interface/fitting/st_FittingInterrupt.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/zb_construct.h"

#include <algorithm>
#include <new>
#include <vector>

namespace {

// Both forms: nRep 1 (one row per pair) or 3 (x, y and z rows).
int st_SampleMat(const char* acName, int nRep, const double adTol[3], NF_SURFACE* pzSurface, int32_t n,
                 const double* adUv, int32_t* pnCpnt, HX_SMTX* pzOut)
{
    // No pairs at all is accepted, even with a null array, and gives a matrix of zero rows.
    if ((n > 0 && adUv == nullptr) || pnCpnt == nullptr || adTol == nullptr || n < 0)
        return ax_Fail(acName, 1, "NULL Input");
    if (pzOut == nullptr)
        return ax_Fail(acName, 2, "NULL Input");
    pzOut->capacity = 0;
    pzOut->index = nullptr;
    pzOut->value = nullptr;
    int32_t p = 0, q = 0, nu = 0, nv = 0;
    if (pzSurface == nullptr || nfGetInt(pzSurface, &p, &q, &nu, &nv, nullptr, nullptr) != 0 || nu < 1 || nv < 1)
        return ax_Fail(acName, 11, "nfGetInt");
    const int32_t N = nu * nv;
    // The larger of samples and control points sets the dimension: n = 10, N = 16 and nRep = 3
    // give M = 48, with rows 30 to 47 left to be zero.
    const int32_t M = nRep * std::max(n, N);
    std::vector<double> vRow, vBu, vBv;
    try {
        vRow.assign(static_cast<size_t>(M), 0.0);
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, 13, "memory");
    }
    try {
        vBu.assign(static_cast<size_t>(nu), 0.0);
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, 14, "memory");
    }
    try {
        vBv.assign(static_cast<size_t>(nv), 0.0);
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, 15, "memory");
    }
    HX_SMTX zS{0, nullptr, nullptr};
    // The diagonal slots, the filler and about p q entries per row.
    const int64_t nCap = static_cast<int64_t>(M) + 1 + static_cast<int64_t>(nRep) * n * p * q;
    // The count is formed in 64 bits, so that it can be compared with the 32-bit limit before it
    // is narrowed.
    if (nCap > INT32_MAX || hxSMtxAlloc(static_cast<int32_t>(nCap), &zS) != 0)
        return ax_Fail(acName, 12, "hxSMtxAlloc");
    zS.index[0] = M + 1;
    zS.value[M] = HX_SMTX_FILLER;
    // From here on the matrix is allocated, so every failure has to go through this helper, which
    // frees it first.
    auto Fail = [&](int iCode, const char* acText) {
        hxSMtxFree(&zS);
        return ax_Fail(acName, iCode, acText);
    };
    int iFlag = 0;
    if (nfAtcDBR(pzSurface, &iFlag) != 0 || pzSurface->deBoorCox == nullptr)
        return Fail(21, "nfAtcDBR");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    const double dDrop = adTol[1];
    for (int32_t r = 0; r < n; ++r) {
        const double u = adUv[2 * r], v = adUv[2 * r + 1];
        int32_t su = 0, sv = 0;
        if (nfGetIs(&zTol, 0, u, v, &su, &sv, pzSurface) != 0)
            return Fail(31, "nfGetIs");
        // The loops below read every basis function of both directions, not only those of the
        // span, so values of the pair before must not remain.
        if (ac_ClearNbfDeBoor(pzSurface) != 0)
            return Fail(32, "ac_ClearNbfDeBoor");
        if (nfSetBf(&zTol, 0, u, v, su, sv, pzSurface) != 0)
            return Fail(33, "nfSetBf");
        const NF_DEBOOR* pzArea = pzSurface->deBoorCox;
        // p and q are orders, so the values wanted are those of degree p - 1 and q - 1.
        for (int32_t i = 0; i < nu; ++i)
            if (ac_GetNbfDeBoorFunc(pzArea, 0, i, p - 1, &vBu[i]) != 0)
                return Fail(41, "ac_GetNbfDeBoorFunc");
        for (int32_t j = 0; j < nv; ++j)
            if (ac_GetNbfDeBoorFunc(pzArea, 1, j, q - 1, &vBv[j]) != 0)
                return Fail(nRep == 1 ? 41 : 42, "ac_GetNbfDeBoorFunc");
        for (int c = 0; c < nRep; ++c) {
            std::fill(vRow.begin(), vRow.end(), 0.0);
            // With nRep = 3, nv = 4, i = 1, j = 2 and c = 1 the product goes to column 3 * 6 + 1 =
            // 19.
            for (int32_t i = 0; i < nu; ++i)
                for (int32_t j = 0; j < nv; ++j)
                    vRow[static_cast<size_t>(nRep) * (i * nv + j) + c] = vBu[i] * vBv[j];
            if (hxSMtxSet1Row(dDrop, M, nRep * r + c, vRow.data(), &zS) != 0)
                return Fail(42, "hxSMtxSet1Row");
        }
    }
    if (st_FittingInterrupted()) {
        hxSMtxFree(&zS);
        return GM_RC_INTERRUPTED;
    }
    std::fill(vRow.begin(), vRow.end(), 0.0);
    // The rows beyond the samples are set too, as zeros, to complete the square matrix; with n >=
    // N there are none.
    for (int32_t r = nRep * n; r < M; ++r)
        if (hxSMtxSet1Row(dDrop, M, r, vRow.data(), &zS) != 0)
            return Fail(43, "hxSMtxSet1Row");
    if (st_FittingInterrupted()) {
        hxSMtxFree(&zS);
        return GM_RC_INTERRUPTED;
    }
    *pnCpnt = N;
    *pzOut = zS;
    return 0;
}

} // namespace

// The name passed on is the one that failures are recorded under.
int st_CreateSurfaceSampleMat(const double adTol[3], NF_SURFACE* pzSurface, int32_t n, const double* adUv,
                              int32_t* pnCpnt, HX_SMTX* pzOut)
{
    return st_SampleMat("st_CreateSurfaceSampleMat", 1, adTol, pzSurface, n, adUv, pnCpnt, pzOut);
}

int gm_CreateSurfaceSampleMat2(const double adTol[3], NF_SURFACE* pzSurface, int32_t n, const double* adUv,
                               int32_t* pnCpnt, HX_SMTX* pzOut)
{
    return st_SampleMat("gm_CreateSurfaceSampleMat2", 3, adTol, pzSurface, n, adUv, pnCpnt, pzOut);
}
