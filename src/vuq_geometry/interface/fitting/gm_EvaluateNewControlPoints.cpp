/*
 * Solves (S^T S + lambda I) X = S^T B + lambda X0 for several coordinates that share one matrix.
 * The matrix and right-hand sides are formed at the padded order M and reduced to the N unknowns.
 * Up to the dense limit one Gauss elimination serves all coordinates; beyond it each coordinate
 * gets its own iterative solve. The inputs run coordinate by coordinate, the result point by
 * point.
 */
#include "vuq_geometry/interface/fitting/gm_EvaluateNewControlPoints.h"

#include "vuq_geometry/interface/fitting/st_FittingInterrupt.h"
#include "vuq_geometry/interface/fitting/st_FittingSparse.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "vecmath/hx_matrix.h"
#include "vecmath/hx_memory.h"

#include <cinttypes>
#include <cstdio>
#include <new>
#include <vector>

int gm_EvaluateNewControlPoints(double dTension, int32_t /*n*/, int32_t N, int32_t M, int32_t nDim, const HX_SMTX* pzS,
                                const double* adB, const double* adX0, double* adX)
{
    static const char* const acName = "gm_EvaluateNewControlPoints";
    // The first index entry of the sparse storage is its order plus one, so this makes sure S has
    // order M, as the products below assume.
    if (pzS == nullptr || pzS->index == nullptr || adB == nullptr || adX0 == nullptr || adX == nullptr || N < 1 ||
        M < N || nDim < 1 || pzS->index[0] != M + 1)
        return ax_Fail(acName, 1, "NULL Input");
    st_SparseHolder zSt, zStS, zI, zA;
    if (hxSMtxTrn(pzS, &zSt.m) != 0)
        return ax_Fail(acName, 11, "hxSMtxTrn");
    if (hxSMtxPrdTrn(kFittingDrop, &zSt.m, &zSt.m, &zStS.m) != 0)
        return ax_Fail(acName, 12, "hxSMtxPrdTrn");
    if (hxSMtxUnit(M, &zI.m) != 0)
        return ax_Fail(acName, 13, "hxSMtxUnit");
    // A control point that no sample touches keeps the row lambda x = lambda x0 and stays put;
    // with lambda 0 that row would be empty and the matrix singular. For one point with S = 1,
    // target 2, x0 = 0 and lambda = 1, x = 2 / (1 + 1) = 1.
    if (hxSMtxCombine(kFittingDrop, 1.0, dTension, &zStS.m, &zI.m, &zA.m) != 0)
        return ax_Fail(acName, 14, "hxSMtxCombine");
    std::vector<double> vRhs, vCol;
    try {
        vRhs.assign(static_cast<size_t>(nDim) * N, 0.0);
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, 21, "memory");
    }
    try {
        vCol.assign(static_cast<size_t>(M), 0.0);
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, 22, "memory");
    }
    // Right-hand sides by column: S^T B(., c) + lambda X0(., c), first N rows.
    for (int32_t c = 0; c < nDim; ++c) {
        if (hxSMtxPrdVec(M, &zSt.m, adB + static_cast<size_t>(c) * M, vCol.data()) != 0)
            return ax_Fail(acName, 12, "hxSMtxPrdVec");
        for (int32_t k = 0; k < N; ++k)
            vRhs[static_cast<size_t>(c) * N + k] = vCol[k] + dTension * adX0[static_cast<size_t>(c) * M + k];
    }
    // With n = 5 and N = 4 the fifth row and column belong to no control point and are cut off.
    if (N != M && hxSMtxResize(N, &zA.m) != 0)
        return ax_Fail(acName, 31, "hxSMtxResize");
    // The limit applies to N, not 3N, because the coordinates are not coupled: 900 points are
    // still solved densely here.
    if (N > kFittingDenseLimit) {
        std::vector<double> vSol;
        try {
            vSol.assign(static_cast<size_t>(N), 0.0);
        } catch (const std::bad_alloc&) {
            return ax_Fail(acName, 23, "memory");
        }
        // adX fills one coordinate at a time, so a failure at y leaves x already written; adX
        // counts only when 0 is returned.
        for (int32_t c = 0; c < nDim; ++c) {
            const int iRc = hxLEqBCGSTAB(N, &zA.m, vRhs.data() + static_cast<size_t>(c) * N, 1e-7, vSol.data());
            if (iRc != 0) {
                ax_ErrorPush(acName, iRc, "hxLEqBCGSTAB", __FILE__, __LINE__);
                if (ax_GetDebugLevel() > 4) {
                    char ac[64];
                    std::snprintf(ac, sizeof ac, "  CGSTAB Failure (N)=[%" PRId32 "]", N);
                    ax_ShowMessageString(AX_MESSAGE_INFO, 4, ac);
                }
                ax_ErrorPush(acName, 0, "hxLEqBCGSTAB did not converge", __FILE__, __LINE__);
                return GM_RC_NOT_CONVERGED;
            }
            for (int32_t k = 0; k < N; ++k)
                adX[static_cast<size_t>(k) * nDim + c] = vSol[k];
            if (st_FittingInterrupted())
                return GM_RC_INTERRUPTED;
        }
        return 0;
    }
    int32_t nDense = 0;
    double* pdA = nullptr;
    // The array is released on each failing path from here on, since no holder owns it.
    if (hxSMtxToArray(&zA.m, &nDense, &pdA) != 0 || nDense != N) {
        void* p = pdA;
        hxFree(&p);
        return ax_Fail(acName, 51, "hxSMtxToArray");
    }
    std::vector<double> vRhsByPoint;
    try {
        vRhsByPoint.assign(static_cast<size_t>(nDim) * N, 0.0);
    } catch (const std::bad_alloc&) {
        void* p = pdA;
        hxFree(&p);
        return ax_Fail(acName, 60, "memory");
    }
    // Columns of N values into N rows of nDim.
    if (hxMtxTrn(nDim, N, vRhs.data(), vRhsByPoint.data()) != 0) {
        void* p = pdA;
        hxFree(&p);
        return ax_Fail(acName, 61, "hxMtxTrn");
    }
    // The solutions replace the right-hand sides, already in the order adX needs.
    const int iRc = hxSolveLEqGauss(N, nDim, pdA, vRhsByPoint.data());
    void* p = pdA;
    hxFree(&p);
    if (iRc != 0)
        return ax_Fail(acName, 54, "hxSolveLEqGauss");
    if (hxMtxCpy(N, nDim, vRhsByPoint.data(), adX) != 0)
        return ax_Fail(acName, 53, "hxMtxCpy");
    if (st_FittingInterrupted())
        return GM_RC_INTERRUPTED;
    return 0;
}
