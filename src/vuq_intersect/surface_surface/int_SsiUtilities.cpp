/*
 * Helpers for tracing the curve where two surfaces meet: they judge whether a trace has closed or
 * run back into itself, whether a point is near a surface border, and how the surfaces are
 * inclined at a point. They also release result data, split and test parameter sets of four values
 * (u, v on the first surface, then on the second), and grow arrays. The functions keep no state
 * between calls. Most return 0 or an error code, but int_SsiCheckUvInParamRange returns its
 * answer.
 */
#include "vuq_intersect/surface_surface/int_SsiUtilities.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vec3_internal.h"
#include "vecmath/hx_vector.h"
#include "vuq_geometry/check/gm_CalcDistFromPointToLine2.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_QVector.h"

#include <algorithm>
#include <cmath>

// Frees what the structure holds, not the structure itself. Each pointer is null after its
// release, so a second call finds nothing to free. If releasing the curve fails, the point array
// and the counters are left as they were.
int int_SsiFreeSSIData(SSIData* pzData)
{
    static const char* const acName = "int_SsiFreeSSIData";
    if (pzData == nullptr)
        return ax_Fail(acName, 11, "NULL pointer");
    if (pzData->pzSsiCurve != nullptr && nwFreNbs(&pzData->pzSsiCurve) != 0)
        return ax_Fail(acName, 21, "nwFreNbs");
    pzData->pzSsiCurve = nullptr;
    if (pzData->pPnt != nullptr) {
        void* pv = pzData->pPnt;
        if (ax_free(&pv) != 0)
            return ax_Fail(acName, 31, "ax_free");
        pzData->pPnt = nullptr;
    }
    pzData->nPnt = 0;
    pzData->nStatus = 0;
    return 0;
}

namespace {

// Turns a failed read into null, which each caller reports under its own code.
const SSIPoint* st_PointAt(QVector* pzPolyline, int i)
{
    void* pv = nullptr;
    if (ax_QVectorAt(pzPolyline, i, &pv) != 0)
        return nullptr;
    return static_cast<const SSIPoint*>(pv);
}

// How near the last step must pass an earlier point, over its length, to
// come back to it.
const double c_dSelfIntPassBy = 0.25;

// Distance from P to the segment from A to B.
double st_DistToSegment(const double P[3], const double A[3], const double B[3])
{
    const double D[3] = {B[0] - A[0], B[1] - A[1], B[2] - A[2]};
    const double W[3] = {P[0] - A[0], P[1] - A[1], P[2] - A[2]};
    const double dLen2 = hx::Dot(D, D);
    // Clamping f to 0..1 keeps the foot point on the segment: for A = (0,0,0), B = (2,0,0) and P =
    // (3,0,0), f is 6 / 4 = 1.5, cut to 1, and the distance is 1 to B, not 0 to the line. A
    // segment of zero length gives f = 0, the distance to A.
    const double f = dLen2 > 0.0 ? std::min(1.0, std::max(0.0, hx::Dot(W, D) / dLen2)) : 0.0;
    const double X[3] = {A[0] + f * D[0], A[1] + f * D[1], A[2] + f * D[2]};
    return hx::Dist(P, X);
}

// Whether the last of nCount points came back near an earlier one (all but
// the last four), the last step passing by it; *piPos the nearest such
// point. 0; 11, 12, 31 a point not
// read.
int st_SsiSelfIntCheck(const double adTol[3], int nCount, QVector* pzPolyline, int* pbFlag, int* piPos)
{
    static const char* const acName = "st_SsiSelfIntCheck";
    // Needs at least two points here, and five for the search below to look at one; the caller
    // returns early for four or fewer.
    const SSIPoint* pzLast = st_PointAt(pzPolyline, nCount - 1);
    if (pzLast == nullptr)
        return ax_Fail(acName, 11, "ax_QVectorAt");
    const SSIPoint* pzPrev = st_PointAt(pzPolyline, nCount - 2);
    if (pzPrev == nullptr)
        return ax_Fail(acName, 12, "ax_QVectorAt");
    const double s = hx::Dist(pzPrev->adPnt, pzLast->adPnt);
    int iNearest = -1;
    double dNearest = 0.0;
    // The last four points are neighbours on the trace and would be near in any case. With five
    // points only index 0 is compared.
    for (int i = 0; i <= nCount - 5; ++i) {
        const SSIPoint* pz = st_PointAt(pzPolyline, i);
        if (pz == nullptr)
            return ax_Fail(acName, 31, "ax_QVectorAt");
        const double d = hx::Dist(pz->adPnt, pzLast->adPnt);
        if (iNearest < 0 || d < dNearest)
            iNearest = i, dNearest = d;
    }
    // First condition: the nearest earlier point is no further from the last point than about the
    // length of the last step.
    int bFlag = iNearest >= 0 && dNearest - s < adTol[1] ? 1 : 0;
    if (bFlag != 0) {
        // Within a step of the last point is not yet a return: the last
        // step must pass by the earlier point, else a long step that merely
        // ends near it would close the trace there.
        const SSIPoint* pz = st_PointAt(pzPolyline, iNearest);
        if (pz == nullptr)
            return ax_Fail(acName, 31, "ax_QVectorAt");
        // With a step from (0,0,0) to (4,0,0) the limit is 1 plus the tolerance. An earlier point
        // at (2,0.5,0) is passed at 0.5 and counts as a return; one at (4,2,0) is within a step of
        // the end but 2 off the segment, so it does not.
        if (st_DistToSegment(pz->adPnt, pzPrev->adPnt, pzLast->adPnt) > c_dSelfIntPassBy * s + adTol[1])
            bFlag = 0;
    }
    if (pbFlag != nullptr)
        *pbFlag = bFlag;
    if (piPos != nullptr)
        *piPos = iNearest >= 0 ? iNearest : 0;
    return 0;
}

// 0 on the border band within dDist, 1 not; -1 a failure (pushed). A
// direction with abSeam set has no border: its two ends are one seam.
int st_SsiCheckPntOnBoundaryOn1Srf(const double adTol[3], double dDist, NF_SURFACE* pzSurf, const double adUv[2],
                                   const int* abSeam)
{
    static const char* const acName = "st_SsiCheckPntOnBoundaryOn1Srf";
    double adMin[2] = {0.0, 0.0}, adMax[2] = {1.0, 1.0};
    if (gm_GetSurfParamRange(pzSurf, &adMin[0], &adMax[0], &adMin[1], &adMax[1]) != 0) {
        ax_Fail(acName, 11, "gm_GetSurfParamRange");
        return -1;
    }
    double P[3];
    if (ax_sfvect(adTol, 0, adUv[0], adUv[1], pzSurf, P, nullptr, nullptr) != 0) {
        ax_Fail(acName, 21, "ax_sfvect");
        return -1;
    }
    // Each direction is tested by moving the point onto its nearer border with the other parameter
    // held, then measuring the move in space. This way dDist is a length, whatever the scale of
    // the parameters.
    for (int k = 0; k < 2; ++k) {
        if (abSeam != nullptr && abSeam[k] != 0)
            continue;
        // Only the outer tenths of the range are tried. For a range of 0 to 10 the limits are 1
        // and 9: 0.5 moves to 0, 9.5 moves to 10, and 5 is passed over without evaluating the
        // surface.
        const double dLow = 0.9 * adMin[k] + 0.1 * adMax[k];
        const double dHigh = 0.1 * adMin[k] + 0.9 * adMax[k];
        double adMoved[2] = {adUv[0], adUv[1]};
        if (adUv[k] < dLow)
            adMoved[k] = adMin[k];
        else if (adUv[k] > dHigh)
            adMoved[k] = adMax[k];
        else
            continue;
        double Q[3];
        if (ax_sfvect(adTol, 0, adMoved[0], adMoved[1], pzSurf, Q, nullptr, nullptr) != 0) {
            ax_Fail(acName, 21, "ax_sfvect");
            return -1;
        }
        if (hx::Dist(P, Q) < dDist)
            return 0;
    }
    return 1;
}

} // namespace

// Tries closure at the first point if asked, then a return to any earlier point outside the last
// four. The outputs start as "no hit" with position -1 and keep these values on failure.
int int_CheckPolylineSelfIntAtLastPoint(const double adTol[3], double dTol, QVector* pzPolyline, int bCheckClose,
                                        int* pbIsSelfInt, int* piPos)
{
    static const char* const acName = "int_CheckPolylineSelfIntAtLastPoint";
    if (pbIsSelfInt == nullptr)
        return ax_Fail(acName, 99, "pbIsSelfInt != 0");
    if (piPos == nullptr)
        return ax_Fail(acName, 99, "piPos != 0");
    *pbIsSelfInt = 0;
    *piPos = -1;
    if (adTol == nullptr || pzPolyline == nullptr)
        return ax_Fail(acName, 99, "NULL pointer");
    const int n = ax_QVectorGetSize(pzPolyline);
    if (n <= 4)
        return 0;
    const SSIPoint* P0 = st_PointAt(pzPolyline, 0);
    const SSIPoint* P1 = st_PointAt(pzPolyline, 1);
    const SSIPoint* P2 = st_PointAt(pzPolyline, 2);
    const SSIPoint* L1 = st_PointAt(pzPolyline, n - 1);
    const SSIPoint* L2 = st_PointAt(pzPolyline, n - 2);
    const SSIPoint* L3 = st_PointAt(pzPolyline, n - 3);
    if (P0 == nullptr || P1 == nullptr || P2 == nullptr || L1 == nullptr || L2 == nullptr || L3 == nullptr)
        return ax_Fail(acName, 99, "ax_QVectorAt");
    if (bCheckClose != 0) {
        const double a = hx::Dist(P0->adPnt, P1->adPnt);
        const double b = hx::Dist(P0->adPnt, P2->adPnt);
        const double c = hx::Dist(P0->adPnt, L1->adPnt);
        // The last point must be nearer to the start than the trace's own first steps reach. With
        // a = 1 and b = 1.5 for a bent start, c must be below 1.5 less adTol[2]; for a straight
        // start with equal steps both bounds are 2.
        if (c < std::min(2.0 * a, b) - adTol[2]) {
            double d1 = 1.0, d2 = 0.0;
            if (gm_CalcDistFromPointToLine2(adTol[1], L2->adPnt, L1->adPnt, P0->adPnt, nullptr, nullptr, nullptr,
                                            &d1) != 0 ||
                gm_CalcDistFromPointToLine2(adTol[1], L1->adPnt, L3->adPnt, L2->adPnt, nullptr, nullptr, nullptr,
                                            &d2) != 0)
                return ax_Fail(acName, 99, "gm_CalcDistFromPointToLine2");
            // Nearness alone is not closure: the trace must also head for the start. d1 tells how
            // far the last two points and the first are from lying on one line, d2 the same for
            // the last three points. With d2 = 0.2, d1 must be below 0.1 + dTol, so a trace that
            // bends more may miss by more.
            if (d1 < 0.5 * d2 + dTol) {
                *pbIsSelfInt = 1;
                *piPos = 0;
                return 0;
            }
        }
    }
    // Also reached when the closure test was made and failed, so a trace may still be found to
    // return to its first point here.
    int bFlag = 0, iPos = 0;
    if (st_SsiSelfIntCheck(adTol, n, pzPolyline, &bFlag, &iPos) != 0)
        return ax_Fail(acName, 99, "st_SsiSelfIntCheck");
    if (bFlag != 0) {
        *pbIsSelfInt = 1;
        *piPos = iPos;
    }
    return 0;
}

// Sets the flag to 0 if the point is near a border of either surface, 1 if near neither, and
// leaves it at -1 on failure. The second surface is not looked at once the first has answered 0.
int int_SsiCheckPntOnBoundary(const double adTol[3], double dDist, NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
                              const double adParam[4], int* pbParamFlag, const int abSeam[4])
{
    static const char* const acName = "int_SsiCheckPntOnBoundary";
    if (pbParamFlag == nullptr)
        return ax_Fail(acName, 99, "pbParamFlag");
    *pbParamFlag = -1;
    if (adTol == nullptr || pzSurf1 == nullptr || pzSurf2 == nullptr || adParam == nullptr)
        return ax_Fail(acName, 99, "NULL pointer");
    const int i1 = st_SsiCheckPntOnBoundaryOn1Srf(adTol, dDist, pzSurf1, adParam, abSeam);
    if (i1 < 0)
        return ax_Fail(acName, 99, "gm_GetSurfParamRange");
    if (i1 == 0) {
        *pbParamFlag = 0;
        return 0;
    }
    // The seam flags follow the order of the parameters, so the second surface takes the last two;
    // a null array must stay null and not be offset.
    const int i2 = st_SsiCheckPntOnBoundaryOn1Srf(adTol, dDist, pzSurf2, adParam + 2,
                                                  abSeam != nullptr ? abSeam + 2 : nullptr);
    if (i2 < 0)
        return ax_Fail(acName, 99, "gm_GetSurfParamRange");
    *pbParamFlag = i2;
    return 0;
}

// Works on local vectors throughout, so that any output may be null and a failure on either
// surface leaves all outputs untouched. The normals are returned at unit length, the u and v
// vectors as the query gives them.
int int_SsiNormalAndTangentVectors(const double adTol[3], NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
                                   const double adUv1[2], const double adUv2[2], double adSu1[3], double adSv1[3],
                                   double adNormal1[3], double adSu2[3], double adSv2[3], double adNormal2[3],
                                   double* pdCos)
{
    static const char* const acName = "int_SsiNormalAndTangentVectors";
    if (adTol == nullptr || pzSurf1 == nullptr || pzSurf2 == nullptr || adUv1 == nullptr || adUv2 == nullptr)
        return ax_Fail(acName, 11, "gm_GetVectorsOnSrf");
    double P[3], Su1[3], Sv1[3], N1[3], Su2[3], Sv2[3], N2[3], U1[3], U2[3];
    if (gm_GetVectorsOnSrf(adTol, pzSurf1, adUv1, P, Su1, Sv1, N1) != 0)
        return ax_Fail(acName, 11, "gm_GetVectorsOnSrf");
    if (hxVecUnt(adTol[1], N1, U1) != 0)
        return ax_Fail(acName, 12, "hxVecUnt");
    if (gm_GetVectorsOnSrf(adTol, pzSurf2, adUv2, P, Su2, Sv2, N2) != 0)
        return ax_Fail(acName, 21, "gm_GetVectorsOnSrf");
    if (hxVecUnt(adTol[1], N2, U2) != 0)
        return ax_Fail(acName, 22, "hxVecUnt");
    if (adSu1 != nullptr)
        hx::Copy3(adSu1, Su1);
    if (adSv1 != nullptr)
        hx::Copy3(adSv1, Sv1);
    if (adNormal1 != nullptr)
        hx::Copy3(adNormal1, U1);
    if (adSu2 != nullptr)
        hx::Copy3(adSu2, Su2);
    if (adSv2 != nullptr)
        hx::Copy3(adSv2, Sv2);
    if (adNormal2 != nullptr)
        hx::Copy3(adNormal2, U2);
    // Both normals have unit length, so the dot product is the cosine of their angle: 0.5 at 60
    // degrees, and near 1 or -1 where the surfaces almost touch tangentially.
    if (pdCos != nullptr)
        *pdCos = hx::Dot(U1, U2);
    return 0;
}

int int_SsiConvertUVParam(const double adParam[4], double adUv1[2], double adUv2[2])
{
    // A null source is no error: the result is 0 and the targets keep their old values.
    if (adParam == nullptr)
        return 0;
    if (adUv1 != nullptr)
        adUv1[0] = adParam[0], adUv1[1] = adParam[1];
    if (adUv2 != nullptr)
        adUv2[0] = adParam[2], adUv2[1] = adParam[3];
    return 0;
}

int int_SsiCheckUvInParamRange(const double adTol[3], double dUMin1, double dUMax1, double dVMin1, double dVMax1,
                               double dUMin2, double dUMax2, double dVMin2, double dVMax2, const double adParam[4],
                               int* pbInside)
{
    const double e = adTol != nullptr ? adTol[1] : 0.0;
    // The margin is taken inwards at both ends: with a range of 0 to 1 and e = 0.01, 0.005 is
    // outside and 0.5 inside. A value on the border counts as inside only if e is 0, as it is for
    // a null adTol, and a range narrower than 2e has no inside.
    const auto in = [e](double x, double lo, double hi) { return lo + e <= x && x <= hi - e; };
    const int bInside = adParam != nullptr && in(adParam[0], dUMin1, dUMax1) && in(adParam[1], dVMin1, dVMax1) &&
                                in(adParam[2], dUMin2, dUMax2) && in(adParam[3], dVMin2, dVMax2)
                            ? 1
                            : 0;
    if (pbInside != nullptr)
        *pbInside = bInside;
    // The result is the answer itself, 1 or 0, not an error code; null parameters give 0.
    return bInside;
}

int int_SsiCopyPnt(const SSIPoint* pzSource, SSIPoint* pzTarget)
{
    if (pzSource == nullptr || pzTarget == nullptr)
        return ax_Fail("int_SsiCopyPnt", 11, "NULL pointer");
    *pzTarget = *pzSource;
    return 0;
}

// After a return of 0 the capacity is greater than nNeeded, which is an index and not a count. A
// caller that appends therefore passes its present count.
int int_SsiGrowArray(void** ppArray, int nBlock, size_t nSize, int* pnCapacity, int nNeeded)
{
    static const char* const acName = "int_SsiGrowArray";
    if (ppArray == nullptr || pnCapacity == nullptr || nBlock <= 0 || nSize == 0 || nNeeded < 0) {
        erPush(acName, 1, "Illegal input");
        return 1;
    }
    if (*ppArray == nullptr) {
        // The added block covers an exact multiple: with blocks of 5, index 4 gives 5 elements and
        // index 5 gives 10.
        const int nCount = (nNeeded / nBlock + 1) * nBlock;
        if (ax_calloc(static_cast<size_t>(nCount), nSize, ppArray) != 0 || *ppArray == nullptr) {
            erPush(acName, 11, "ax_calloc");
            return 11;
        }
        *pnCapacity = nCount;
        return 0;
    }
    if (*pnCapacity > nNeeded)
        return 0;
    const int nCount = *pnCapacity + nBlock * ((nNeeded - *pnCapacity) / nBlock + 1);
    // The old capacity goes in as well as the new one, and *pnCapacity changes only after success,
    // so it must hold the array's true size on entry.
    if (ax_realloc(static_cast<size_t>(*pnCapacity), nSize, static_cast<size_t>(nCount), ppArray) != 0) {
        erPush(acName, 21, "ax_realloc");
        return 21;
    }
    *pnCapacity = nCount;
    return 0;
}
