/*
 * Deforms a surface in one least-squares step: it builds the sample matrix S, gathers the targets
 * and the current Cartesian control points, solves for the new points and has a surface built from
 * them. Both entry points keep that order but solve different systems. The first shares one matrix
 * between x, y and z, so its input vectors run coordinate by coordinate; the second solves a joint
 * system with a deformation matrix, so its vectors run point by point. An interruption is passed
 * on unchanged, while other failures of a called step become that step's own code.
 */
#include "vuq_geometry/interface/fitting/gm_EvaluateFittingSurface.h"

#include "vuq_geometry/interface/fitting/gm_CreateSurfaceDeformationMat.h"
#include "vuq_geometry/interface/fitting/gm_CreateSurfaceSampleMat2.h"
#include "vuq_geometry/interface/fitting/gm_EvaluateNewControlPoints.h"
#include "vuq_geometry/interface/fitting/gm_UpdateSurfaceControlPoints.h"
#include "vuq_geometry/interface/fitting/st_FittingInterrupt.h"
#include "vuq_geometry/interface/fitting/st_FittingSparse.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "vecmath/hx_matrix.h"
#include "vecmath/hx_memory.h"
#include "vecmath/hx_sparse.h"

#include "nurbs/zb/zb_construct.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <new>
#include <vector>

namespace {

// The Cartesian control points (x, y, z) of the surface, v fastest: the
// least-squares step moves points, not homogeneous coordinates.
int st_ReadControlPoints(const NF_SURFACE* pzSurface, int32_t N, double dUnderflow, std::vector<double>* pv)
{
    // Four doubles per control point, the weight last. The allocation may throw; both callers
    // catch that and report 5.
    std::vector<double> v4(static_cast<size_t>(4) * N);
    if (nfGetDbl(pzSurface, v4.data(), nullptr, nullptr) != 0)
        return 1;
    pv->resize(static_cast<size_t>(3) * N);
    for (int32_t k = 0; k < N; ++k) {
        const double w = v4[4 * k + 3];
        // Homogeneous (2, 4, 6) with weight 2 becomes (1, 2, 3). A weight within the underflow of
        // zero leaves the coordinates undivided.
        const double s = std::fabs(w) > dUnderflow ? 1.0 / w : 1.0;
        for (int c = 0; c < 3; ++c)
            (*pv)[3 * k + c] = v4[4 * k + c] * s;
    }
    return 0;
}

// A X = S^T b + Q X0 with A = S^T S (cut to 3N) + Q, Q = alpha I + beta D.
int st_EvaluateNewControlPoints2(double dAlpha, double dBeta, int32_t /*n*/, int32_t N, int32_t M3,
                                 const HX_SMTX* pzS, const HX_SMTX* pzD, const double* adB, const double* adX0,
                                 double* adX)
{
    static const char* const acName = "st_EvaluateNewControlPoints2";
    const int32_t N3 = 3 * N;
    // M3 is the padded order of S, 3 max(n, N), so it cannot lie below the 3N unknowns.
    if (pzS == nullptr || pzD == nullptr || adB == nullptr || adX0 == nullptr || adX == nullptr || N < 1 || M3 < N3)
        return ax_Fail(acName, 1, "NULL Input");
    // Setting the gradient S^T (S X - b) + Q (X - X0) to zero gives the system solved here, which
    // is why Q is needed on both sides.
    st_SparseHolder zI, zQ, zSt, zA, zA2;
    if (hxSMtxUnit(N3, &zI.m) != 0)
        return ax_Fail(acName, 11, "hxSMtxUnit");
    if (hxSMtxCombine(kFittingDrop, dAlpha, dBeta, &zI.m, pzD, &zQ.m) != 0)
        return ax_Fail(acName, 12, "hxSMtxCombine");
    if (hxSMtxTrn(pzS, &zSt.m) != 0)
        return ax_Fail(acName, 11, "hxSMtxTrn");
    // The product transposes its second operand, so S^T is given twice: S^T (S^T)^T = S^T S.
    if (hxSMtxPrdTrn(kFittingDrop, &zSt.m, &zSt.m, &zA.m) != 0)
        return ax_Fail(acName, 12, "hxSMtxPrdTrn");
    // For n = 5 and N = 4 the product has order 15, but only the leading 12 rows and columns
    // belong to unknowns. The cut has to come before the sum, since Q has order 12.
    if (M3 != N3 && hxSMtxResize(N3, &zA.m) != 0)
        return ax_Fail(acName, 31, "hxSMtxResize");
    if (hxSMtxCombine(kFittingDrop, 1.0, 1.0, &zA.m, &zQ.m, &zA2.m) != 0)
        return ax_Fail(acName, 14, "hxSMtxCombine");
    std::vector<double> vStb, vQx, vRhs;
    try {
        // S^T keeps the order M3, so its product needs the full length; only the first 3N entries
        // enter the right-hand side.
        vStb.assign(static_cast<size_t>(M3), 0.0);
        vQx.assign(static_cast<size_t>(N3), 0.0);
        vRhs.assign(static_cast<size_t>(N3), 0.0);
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, 21, "memory");
    }
    if (hxSMtxPrdVec(M3, &zSt.m, adB, vStb.data()) != 0 || hxSMtxPrdVec(N3, &zQ.m, adX0, vQx.data()) != 0)
        return ax_Fail(acName, 12, "hxSMtxPrdVec");
    for (int32_t k = 0; k < N3; ++k)
        vRhs[k] = vStb[k] + vQx[k];
    if (ax_GetDebugLevel() > 5) {
        char ac[64];
        std::snprintf(ac, sizeof ac, "  Try Gauss method (3*N)=[%" PRId32 "]", N3);
        ax_ShowMessageString(AX_MESSAGE_INFO, 5, ac);
    }
    // The joint system is solved densely or not at all, so a larger one is turned away before the
    // 3N x 3N array is made.
    if (N3 > kFittingDenseLimit) {
        ax_ErrorPush(acName, 0, "hxLEqBCGSTAB did not converge", __FILE__, __LINE__);
        return GM_RC_NOT_CONVERGED;
    }
    int32_t nDense = 0;
    double* pdA = nullptr;
    const int iRcA = hxSMtxToArray(&zA2.m, &nDense, &pdA);
    void* pA = pdA;
    // An order other than 3N would not match the length of vRhs, so it counts as a failure; the
    // array is released on this path too.
    if (iRcA != 0 || nDense != N3) {
        hxFree(&pA);
        return ax_Fail(acName, 51, "hxSMtxToArray");
    }
    // The solution replaces vRhs. The matrix is freed before the result is looked at, so success
    // and failure both release it.
    const int iRc = hxSolveLEqGauss(N3, 1, pdA, vRhs.data());
    hxFree(&pA);
    if (iRc != 0)
        return ax_Fail(acName, 54, "hxSolveLEqGauss");
    if (hxMtxCpy(N3, 1, vRhs.data(), adX) != 0)
        return ax_Fail(acName, 53, "hxMtxCpy");
    // Asked after adX is filled, so the caller must go by the return code and not by adX.
    if (st_FittingInterrupted())
        return GM_RC_INTERRUPTED;
    return 0;
}

} // namespace

// adTarget may be null when n is 0. *ppzOut is handed on in the last step only, so an earlier
// failure leaves it as it was.
int gm_EvaluateFittingSurface(const double adTol[3], double dTension, NF_SURFACE* pzSurface, int32_t n,
                              const double* adUv, const double* adTarget, NF_SURFACE** ppzOut)
{
    static const char* const acName = "gm_EvaluateFittingSurface";
    if (adTol == nullptr || pzSurface == nullptr || ppzOut == nullptr || n < 0 || (n > 0 && adTarget == nullptr))
        return ax_Fail(acName, 1, "NULL Input");
    st_SparseHolder zS;
    int32_t N = 0;
    int iRc = st_CreateSurfaceSampleMat(adTol, pzSurface, n, adUv, &N, &zS.m);
    if (iRc == GM_RC_INTERRUPTED)
        return iRc;
    if (iRc != 0)
        return ax_Fail(acName, 1, "st_CreateSurfaceSampleMat");
    // S is square of order M, so the shorter of the two, samples or control points, is padded with
    // zeros.
    const int32_t M = std::max(n, N);
    std::vector<double> vB, vX0, vX, vCpnt;
    try {
        vB.assign(static_cast<size_t>(3) * M, 0.0);
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, 2, "memory");
    }
    try {
        vX0.assign(static_cast<size_t>(3) * M, 0.0);
        vCpnt.reserve(static_cast<size_t>(3) * N);
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, 3, "memory");
    }
    // From point order to one column of M values per coordinate. With n = 2 and N = 4, M is 4 and
    // the y of target 1 moves from index 4 to 1 x 4 + 1 = 5; rows 2 and 3 stay zero.
    for (int32_t r = 0; r < n; ++r)
        for (int c = 0; c < 3; ++c)
            vB[static_cast<size_t>(c) * M + r] = adTarget[3 * r + c];
    // vCpnt already has room for 3N values, so what can still throw is the homogeneous buffer
    // inside.
    try {
        if (st_ReadControlPoints(pzSurface, N, adTol[1], &vCpnt) != 0)
            return ax_Fail(acName, 4, "nfGetDbl");
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, 5, "memory");
    }
    for (int32_t k = 0; k < N; ++k)
        for (int c = 0; c < 3; ++c)
            vX0[static_cast<size_t>(c) * M + k] = vCpnt[3 * k + c];
    try {
        vX.assign(static_cast<size_t>(3) * N, 0.0);
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, 6, "memory");
    }
    iRc = gm_EvaluateNewControlPoints(dTension, n, N, M, 3, &zS.m, vB.data(), vX0.data(), vX.data());
    if (iRc == GM_RC_INTERRUPTED)
        return iRc;
    // A solve that did not converge also ends here and is reported as 7.
    if (iRc != 0)
        return ax_Fail(acName, 7, "gm_EvaluateNewControlPoints");
    // vX is in point order again, three values per point and no weight.
    if (gm_UpdateSurfaceControlPoints(pzSurface, 3, vX.data(), ppzOut) != 0)
        return ax_Fail(acName, 8, "gm_UpdateSurfaceControlPoints");
    return 0;
}

// Each size limit is tested as soon as its count is known: 3n before any matrix is built, 3N once
// the sample matrix has given N and before the deformation matrix is made.
int gm_EvaluateFittingSurface2(const double adTol[3], double dAlpha, double dBeta, NF_SURFACE* pzSurface, int32_t n,
                               const double* adUv, const double* adTarget, NF_SURFACE** ppzOut)
{
    static const char* const acName = "gm_EvaluateFittingSurface2";
    if (adTol == nullptr || pzSurface == nullptr || ppzOut == nullptr || n < 0 || (n > 0 && adTarget == nullptr))
        return ax_Fail(acName, 1, "NULL Input");
    // Widened so that a large n cannot overflow the product. 833 samples give 2499 and pass, 834
    // give 2502 and are refused.
    if (3 * static_cast<int64_t>(n) > kFittingDenseLimit) {
        ax_ErrorPush(acName, 0, "Too many constraints", __FILE__, __LINE__);
        return GM_RC_NOT_CONVERGED;
    }
    st_SparseHolder zS, zD;
    int32_t N = 0;
    int iRc = gm_CreateSurfaceSampleMat2(adTol, pzSurface, n, adUv, &N, &zS.m);
    if (iRc == GM_RC_INTERRUPTED)
        return iRc;
    if (iRc != 0)
        return ax_Fail(acName, 1, "gm_CreateSurfaceSampleMat2");
    const int32_t N3 = 3 * N;
    if (ax_GetDebugLevel() >= 6) {
        char ac[80];
        std::snprintf(ac, sizeof ac, "  Check Matrix size before Calculation (3*N)=[%" PRId32 "]", N3);
        ax_ShowMessageString(AX_MESSAGE_INFO, 6, ac);
    }
    if (N3 > kFittingDenseLimit) {
        ax_ErrorPush(acName, 0, "Too many control points", __FILE__, __LINE__);
        return GM_RC_NOT_CONVERGED;
    }
    iRc = gm_CreateSurfaceDeformationMat(adTol, pzSurface, &zD.m);
    if (iRc == GM_RC_INTERRUPTED)
        return iRc;
    if (iRc != 0)
        return ax_Fail(acName, 11, "gm_CreateSurfaceDeformationMat");
    // Both counts have passed the limit by now, so the product stays small.
    const int32_t M3 = 3 * std::max(n, N);
    std::vector<double> vB, vX0, vX, vCpnt;
    try {
        vB.assign(static_cast<size_t>(M3), 0.0);
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, 2, "memory");
    }
    try {
        vX0.assign(static_cast<size_t>(M3), 0.0);
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, 3, "memory");
    }
    // The joint system keeps x, y, z of a point together, so the targets go in as they are; with n
    // < N the entries from 3n on stay zero.
    std::copy(adTarget, adTarget + 3 * static_cast<size_t>(n), vB.begin());
    try {
        if (st_ReadControlPoints(pzSurface, N, adTol[1], &vCpnt) != 0)
            return ax_Fail(acName, 4, "nfGetDbl");
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, 5, "memory");
    }
    std::copy(vCpnt.begin(), vCpnt.end(), vX0.begin());
    try {
        vX.assign(static_cast<size_t>(N3), 0.0);
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, 6, "memory");
    }
    // vB and vX0 have the padded length M3, vX only the 3N unknowns left after the cut.
    iRc = st_EvaluateNewControlPoints2(dAlpha, dBeta, n, N, M3, &zS.m, &zD.m, vB.data(), vX0.data(), vX.data());
    if (iRc == GM_RC_INTERRUPTED)
        return iRc;
    if (iRc != 0)
        return ax_Fail(acName, 7, "st_EvaluateNewControlPoints2");
    if (gm_UpdateSurfaceControlPoints(pzSurface, 3, vX.data(), ppzOut) != 0)
        return ax_Fail(acName, 8, "gm_UpdateSurfaceControlPoints");
    return 0;
}
