// The thinning of loop self-intersection records at narrow places: a
// crossing that only marks a tiny, degenerate or harmless pinch of the
// loop is dropped, and so is a record left without crossings or recorded
// as an overlap.
#include "vuq_topology/face_shell_check/st_LoopSelfIntersect.h"

#include "vuq_topology/face_shell_check/ax_CalculateLoopLength.h"
#include "vuq_topology/illegal_face/ax_IsSliverFace.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_CheckOnNbs.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_geometry/interface/utility/gr_NormalizeSurface.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/query/ax_CheckUvPntIsInFace.h"

#include "mox_utility/base/KxuException.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/vm/vm_obb.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_box.h"
#include "vecmath/hx_vector.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

using loopcheck::Curve;
using loopcheck::st_GetUvcInfo;

// A part of the loop counts as small while its length is at most this many times the gap between
// the two crossing points: a gap of 0.02 gives a limit of 0.2.
const double DEFAULT_RATIO = 10.0;
// How near a crossing parameter must lie to a curve's end to count as there.
const double END_PARAM_TOL = 0.01;

ZB_TOL st_Zb(const double adTol[3])
{
    return ZB_TOL{adTol[0], adTol[1], adTol[2]};
}

// Owns a surface copy and frees it on every way out of a function. Copying is forbidden because
// two owners would free the same surface twice.
struct Surface {
    NF_SURFACE* p = nullptr;
    Surface() = default;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface()
    {
        if (p != nullptr)
            nfFreNbf(&p);
    }
};

// The loop direction of a UV curve, 1 or -1; 0 when it cannot be told.
int st_LoopDirection(AX_ELEMENT* pzUvc)
{
    int iDir = 0;
    if (ax_getdir(pzUvc, &iDir) != 0 || (iDir != 1 && iDir != -1))
        return 0;
    return iDir;
}

// ---- Triangle test ----

int st_IsLoopTriangularNearIntPoint(int iMode, const double adTol[3], double dTol, double dAngleTol,
                                    AX_ELEMENT* pzLoop, AX_ELEMENT* pzA, AX_ELEMENT* pzB, double tA, double tB,
                                    int* pbTriangular)
{
    // Looks for three consecutive curves K, M, O where the crossing lies at K's end towards M, K
    // and M meet there with parallel tangents, and M lies on O within dTol. Each condition that
    // fails gives 0 with *pbTriangular 0; only failed queries give an error code.
    const char* const acName = "st_IsLoopTriangularNearIntPoint";
    *pbTriangular = 0;
    int nUvc = 0;
    if (ax_gnuvlp(pzLoop, &nUvc) != 0)
        return ax_Fail(acName, 1, "ax_gnuvlp");
    // In a loop of three, two steps from any curve always lead to the remaining one, so the
    // neighbour test below would tell nothing.
    if (nUvc < 4)
        return 0;
    AX_ELEMENT* pzBase = nullptr;
    AX_ELEMENT* pzOther = nullptr;
    int iWalk = 0;
    const AX_ELEMENT* apz[2] = {pzA, pzB};
    const double at[2] = {tA, tB};
    // A is tried first as K, and B only when A's crossing lies at neither of its ends.
    for (int k = 0; k < 2 && pzBase == nullptr; ++k) {
        AX_ELEMENT* pzUvc = const_cast<AX_ELEMENT*>(apz[k]);
        NW_CURVE* pzCurve = nullptr;
        if (st_GetUvcInfo(iMode, pzUvc, nullptr, nullptr, &pzCurve, nullptr) != 0 || pzCurve == nullptr)
            return ax_Fail(acName, 2, "st_GetUvcInfo");
        const int iDir = st_LoopDirection(pzUvc);
        if (iDir == 0)
            return ax_Fail(acName, 3, "invalid flag");
        double t0 = 0.0, t1 = 0.0;
        if (gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
            return ax_Fail(acName, 4, "gm_GetCurveParamRange");
        const bool bAtStart = std::fabs(at[k] - t0) < END_PARAM_TOL, bAtEnd = std::fabs(at[k] - t1) < END_PARAM_TOL;
        // The walk leaves K through the end where the crossing lies, seen in loop order. With
        // direction -1 the loop runs from t1 to t0, so a crossing at t0 is at K's loop end and the
        // walk goes forward (1); one at t1 makes it go backward (-1).
        if ((bAtEnd && iDir == 1) || (bAtStart && iDir == -1))
            iWalk = 1;
        else if ((bAtStart && iDir == 1) || (bAtEnd && iDir == -1))
            iWalk = -1;
        else
            continue;
        pzBase = pzUvc;
        pzOther = const_cast<AX_ELEMENT*>(apz[1 - k]);
    }
    // Both crossings lie inside their curves, so no corner can make a triangle.
    if (pzBase == nullptr)
        return 0;
    auto step = [iWalk](AX_ELEMENT* pzFrom, AX_ELEMENT** ppzTo) {
        return iWalk == 1 ? ax_GetUvcNextInLoop(pzFrom, ppzTo) : ax_GetUvcPrevInLoop(pzFrom, ppzTo);
    };
    AX_ELEMENT* pzMiddle = nullptr;
    AX_ELEMENT* pzSecond = nullptr;
    if (step(pzBase, &pzMiddle) != 0 || pzMiddle == nullptr || step(pzMiddle, &pzSecond) != 0)
        return ax_Fail(acName, 5, "ax_GetUvcNextInLoop");
    // Exactly one curve may lie between the pair on this side.
    if (pzSecond != pzOther)
        return 0;

    // Where K meets M on each edge curve.
    NW_CURVE* pzK = nullptr;
    NW_CURVE* pzM = nullptr;
    NW_CURVE* pzO = nullptr;
    if (ax_GetUvc3DCurveGeometryPtr(pzBase, &pzK) != 0 || ax_GetUvc3DCurveGeometryPtr(pzMiddle, &pzM) != 0 ||
        ax_GetUvc3DCurveGeometryPtr(pzOther, &pzO) != 0 || pzK == nullptr || pzM == nullptr || pzO == nullptr)
        return ax_Fail(acName, 6, "ax_GetUvc3DCurveGeometryPtr");
    // K's direction was already found valid when K was chosen, so only M's is checked.
    const int iDirK = st_LoopDirection(pzBase), iDirM = st_LoopDirection(pzMiddle);
    if (iDirM == 0)
        return ax_Fail(acName, 3, "invalid flag");
    double adK[2][3], adDK[2][3], adM[2][3], adDM[2][3];
    if (gm_GetNbcTerminals(adTol, pzK, 1, adK[0], adK[1], adDK[0], adDK[1]) != 0 ||
        gm_GetNbcTerminals(adTol, pzM, 1, adM[0], adM[1], adDM[0], adDM[1]) != 0)
        return ax_Fail(acName, 7, "gm_GetNbcTerminals");
    // Picks the terminal, 0 for the parameter start and 1 for the end, at the common corner.
    // Walking forward with both directions 1 gives K's end (1) and M's start (0); a reversed M
    // gives its end (1) instead.
    const int iEndK = -iDirK * iWalk == 1 ? 0 : 1, iEndM = iDirM * iWalk == 1 ? 0 : 1;
    double d[3];
    for (int k = 0; k < 3; ++k)
        d[k] = adK[iEndK][k] - adM[iEndM][k];
    // The chosen terminals must really meet in space; a loop joined only loosely at this corner is
    // not treated as a triangle.
    if (std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]) > adTol[0])
        return 0;
    double dAngle = 0.0;
    // An angle that cannot be found means no triangle, not an error.
    if (hxVecRad(adTol[1], adDK[iEndK], adDM[iEndM], &dAngle) != 0)
        return 0;
    // The derivatives follow the parameters, not the loop, so parallel and opposite tangents are
    // both accepted. With a tolerance of 1 degree, angles up to 1 or from 179 degrees pass.
    if (dAngle > dAngleTol && dAngle < M_PI - dAngleTol)
        return 0;
    // The loop runs back along itself through M.
    int bOn = 0;
    if (gm_CheckOnNbs(adTol, dTol, pzM, pzO, &bOn) != 0)
        return ax_Fail(acName, 8, "gm_CheckOnNbs");
    *pbTriangular = bOn;
    return 0;
}

// ---- A curve crossing itself ----

int st_CheckSelfIntPortionIsOnWholeCurve(int iMode, const double adTol[3], double dTol, AX_ELEMENT* pzUvc,
                                         double tA, double tB, int* pbOnWhole)
{
    // Splits the curve at its two crossing parameters into first, middle and last pieces and asks
    // whether the middle lies on either neighbour within dTol. If so, the curve runs back over
    // itself there instead of making a real loop.
    const char* const acName = "st_CheckSelfIntPortionIsOnWholeCurve";
    *pbOnWhole = 0;
    NW_CURVE* pzCurve = nullptr;
    if (st_GetUvcInfo(iMode, pzUvc, nullptr, nullptr, &pzCurve, nullptr) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 1, "st_GetUvcInfo");
    double t0 = 0.0, t1 = 0.0;
    if (gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
        return ax_Fail(acName, 2, "gm_GetCurveParamRange");
    const double lo = std::min(tA, tB), hi = std::max(tA, tB);
    const ZB_TOL zTol = st_Zb(adTol);
    Curve zFirst, zMiddle, zLast;
    // All three pieces need a positive parameter length, so a crossing at a curve end cannot be
    // split. That and a failed trim both answer 0, and the error stack is cleared so the failure
    // does not surface later as somebody else's.
    if (!(lo > t0 && hi > lo && t1 > hi) || nwTrmNbs(&zTol, t0, lo, pzCurve, &zFirst.p) != 0 ||
        nwTrmNbs(&zTol, lo, hi, pzCurve, &zMiddle.p) != 0 || nwTrmNbs(&zTol, hi, t1, pzCurve, &zLast.p) != 0) {
        erClear();
        return 0;
    }
    int bOn = 0;
    if (gm_CheckOnNbs(adTol, dTol, zMiddle.p, zFirst.p, &bOn) != 0)
        return ax_Fail(acName, 3, "gm_CheckOnNbs");
    // The last piece is tried only when the middle does not lie on the first.
    if (!bOn && gm_CheckOnNbs(adTol, dTol, zMiddle.p, zLast.p, &bOn) != 0)
        return ax_Fail(acName, 4, "gm_CheckOnNbs");
    *pbOnWhole = bOn;
    return 0;
}

// ---- Lengths of the two parts of the loop ----

int st_CalcLengthOfDividedLoop(int iMode, const double adTol[3], double dLimit, AX_ELEMENT* pzLoop, AX_ELEMENT* pzA,
                               AX_ELEMENT* pzB, double tA, double tB, int abLonger[2])
{
    // The crossing cuts the loop in two; abLonger[k] becomes 1 when part k is found longer than
    // dLimit. The caller drops the crossing unless both are 1.
    const char* const acName = "st_CalcLengthOfDividedLoop";
    abLonger[0] = abLonger[1] = 0;
    const ZB_TOL zTol = st_Zb(adTol);
    // On a single curve, part 1 is the piece between the two parameters and part 2 the rest of the
    // loop. With limit 0.2, a piece of 0.05 in a loop of 40 gives {0, 1}.
    if (pzA == pzB) {
        NW_CURVE* pzCurve = nullptr;
        if (st_GetUvcInfo(iMode, pzA, nullptr, nullptr, &pzCurve, nullptr) != 0 || pzCurve == nullptr)
            return ax_Fail(acName, 1, "st_GetUvcInfo");
        double L1 = 0.0, L = 0.0;
        if (nwLenNbs(&zTol, std::min(tA, tB), std::max(tA, tB), pzCurve, &L1) != 0)
            return ax_Fail(acName, 2, "nwLenNbs");
        if (ax_CalculateLoopLength(pzLoop, &L) != 0)
            return ax_Fail(acName, 3, "ax_CalculateLoopLength");
        abLonger[0] = dLimit < L1 ? 1 : 0;
        abLonger[1] = dLimit < L - L1 ? 1 : 0;
        return 0;
    }
    // Each curve's length before and after its crossing, in loop order.
    double adBefore[2], adAfter[2];
    AX_ELEMENT* apz[2] = {pzA, pzB};
    const double at[2] = {tA, tB};
    for (int k = 0; k < 2; ++k) {
        NW_CURVE* pzCurve = nullptr;
        if (st_GetUvcInfo(iMode, apz[k], nullptr, nullptr, &pzCurve, nullptr) != 0 || pzCurve == nullptr)
            return ax_Fail(acName, 1, "st_GetUvcInfo");
        double t0 = 0.0, t1 = 0.0, dHead = 0.0, dTail = 0.0;
        if (gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
            return ax_Fail(acName, 4, "gm_GetCurveParamRange");
        // A parameter slightly outside the range is moved to the nearest end. The empty side then
        // keeps length 0 and no length is asked for an empty interval.
        const double t = std::min(std::max(at[k], t0), t1);
        if ((t > t0 && nwLenNbs(&zTol, t0, t, pzCurve, &dHead) != 0) ||
            (t1 > t && nwLenNbs(&zTol, t, t1, pzCurve, &dTail) != 0))
            return ax_Fail(acName, 2, "nwLenNbs");
        const int iDir = st_LoopDirection(apz[k]);
        if (iDir == 0)
            return ax_Fail(acName, 5, "invalid flag");
        // A reversed curve is passed from t1 to t0, so head and tail change places. With 3 before
        // and 7 after the crossing in parameter order, direction -1 gives 7 before and 3 after in
        // loop order.
        adBefore[k] = iDir == 1 ? dHead : dTail;
        adAfter[k] = iDir == 1 ? dTail : dHead;
    }
    int nUvc = 0;
    if (ax_gnuvlp(pzLoop, &nUvc) != 0)
        return ax_Fail(acName, 6, "ax_gnuvlp");
    // Part 1 runs from A forward to B, part 2 from B forward to A; only
    // whole UV curves between them can flag a part. The walk is bounded by
    // the loop's size in case the pair does not lie on one ring.
    const double adStart[2] = {adAfter[0] + adBefore[1], adBefore[0] + adAfter[1]};
    AX_ELEMENT* apzFrom[2] = {pzA, pzB};
    AX_ELEMENT* apzTo[2] = {pzB, pzA};
    for (int k = 0; k < 2; ++k) {
        // Starts with the partial lengths of A and B on this side; the whole curves between them
        // are added as the walk meets them.
        double dLength = adStart[k];
        AX_ELEMENT* pzUvc = apzFrom[k];
        for (int nStep = 0;; ++nStep) {
            if (nStep > nUvc)
                return ax_Fail(acName, 7, "the pair does not lie on the loop");
            AX_ELEMENT* pzNext = nullptr;
            if (ax_GetUvcNextInLoop(pzUvc, &pzNext) != 0 || pzNext == nullptr)
                return ax_Fail(acName, 8, "ax_GetUvcNextInLoop");
            // The target's share is already in adStart, so the walk ends before adding it. When
            // the target follows directly, the part stays 0 whatever its starting length.
            if (pzNext == apzTo[k])
                break;
            double dUvc = 0.0;
            if (ax_CalculateUvcLength(pzNext, &dUvc) != 0)
                return ax_Fail(acName, 9, "ax_CalculateUvcLength");
            dLength += dUvc;
            // The exact length is not needed, so the walk stops once the limit is passed. With
            // limit 0.2, a start of 0.15 and one curve of 0.1 give 0.25 and set the flag.
            if (dLength > dLimit) {
                abLonger[k] = 1;
                break;
            }
            pzUvc = pzNext;
        }
    }
    return 0;
}

// ---- Seams ----

int st_IsPointNearCurve(const double adTol[3], double dTol, const double adPoint[3], NW_CURVE* pzCurve, int* pbNear)
{
    // Goes from cheap to costly: the axis-parallel box, then the oriented box, then the projection
    // onto the curve. A point outside either box by more than dTol is answered as not near without
    // projecting.
    const char* const acName = "st_IsPointNearCurve";
    if (pzCurve == nullptr || pbNear == nullptr)
        return ax_Fail(acName, 1, "null pointer");
    *pbNear = 0;
    const ZB_TOL zTol = st_Zb(adTol);
    double adBox[6];
    if (nwBoxNbs2(&zTol, pzCurve, 3, adBox, adBox + 3) != 0)
        return ax_Fail(acName, 2, "nwBoxNbs2");
    if (!hxBoxInc(dTol, adPoint, adBox))
        return 0;
    VM_OBB zObb;
    // The box is zeroed so that no field is undefined when the call fills it.
    std::memset(&zObb, 0, sizeof zObb);
    if (vmOBBNbc(&zTol, adTol[1], pzCurve, &zObb) != 0)
        return ax_Fail(acName, 11, "vmOBBNbc");
    int bIn = 0;
    if (vmOBBPntInt(dTol, &zObb, adPoint, &bIn) != 0)
        return ax_Fail(acName, 12, "vmOBBPntInt");
    if (!bIn)
        return 0;
    double t = 0.0, adFoot[3], dDist = 0.0;
    // Only the distance is used; the parameter and the foot are by-products. A distance of exactly
    // dTol counts as near.
    if (ax_cvprp0(adTol, adTol[2], pzCurve, adPoint, &t, adFoot, &dDist) != 0)
        return ax_Fail(acName, 21, "ax_cvprp0");
    *pbNear = dDist <= dTol ? 1 : 0;
    return 0;
}

int st_CheckIfPointIsNearSeam(const double adTol[3], double dTol, const double adPoint[3], AX_ELEMENT* pzLoop,
                              int* pbNear)
{
    const char* const acName = "st_CheckIfPointIsNearSeam";
    if (pbNear == nullptr)
        return ax_Fail(acName, 1, "null poiner");
    *pbNear = 0;
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(acName, 2, "ax_GetLoopFace");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 3, "ax_GetFaceSurfGeometryPtr");
    // Boundary curve 1 is u at its minimum, 3 is v at its minimum.
    const int aiBoundary[2] = {1, 3};
    // Looks at u, then v, and the failure codes tell which: 11 to 13 for u, 21 to 23 for v. One
    // boundary per direction is enough, because on a surface closed in that direction the minimum
    // and maximum curves coincide.
    for (int iUV = 0; iUV < 2; ++iUV) {
        int iStatus = 0;
        if (ac_GetNbfOpnCls(pzSurface, iUV, &iStatus) != 0)
            return ax_Fail(acName, 11 + 10 * iUV, "ac_GetNbfOpnCls");
        // Other states of this direction are passed over without asking for a boundary curve.
        if (iStatus != 1 && iStatus != 2)
            continue;
        NW_CURVE* pzBoundary = nullptr;
        if (ac_GetNbfBndCrv(pzSurface, aiBoundary[iUV], &pzBoundary, nullptr) != 0 || pzBoundary == nullptr)
            return ax_Fail(acName, 12 + 10 * iUV, "ac_GetNbfBndCrv");
        if (st_IsPointNearCurve(adTol, dTol, adPoint, pzBoundary, pbNear) != 0)
            return ax_Fail(acName, 13 + 10 * iUV, "st_IsPointNearCurve");
        // Near one seam is enough, so v is not examined after a hit in u.
        if (*pbNear)
            return 0;
    }
    return 0;
}

// The foot of a point on a surface of any parameter range, with the
// projection's boundary status (non-zero: the foot lies on the surface's
// parameter boundary).
int st_ProjectOnSurface(const double adTol[3], const NF_SURFACE* pzSurface, const double adPoint[3], double* pdU,
                        double* pdV, int* piStatus)
{
    // Works on a copy scaled to the unit range, leaving the face's own surface as it was, then
    // maps the foot back. With u from 2 to 6, s = 0.25 gives u = 3. An empty parameter range is
    // refused, as it cannot be scaled.
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    Surface zUnit;
    if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0 || !(u1 > u0) || !(v1 > v0) ||
        nfCpyNbf(pzSurface, &zUnit.p) != 0 || gr_NormalizeSurface(adTol, zUnit.p) != 0)
        return 1;
    double adFoot[3], s = 0.0, t = 0.0, dDist = 0.0;
    // Only a positive return code is treated as a failure.
    if (nfSfPrp0(zUnit.p, adPoint, adFoot, &s, &t, &dDist, piStatus) > 0)
        return 2;
    *pdU = u0 + s * (u1 - u0);
    *pdV = v0 + t * (v1 - v0);
    return 0;
}

// ---- One crossing ----

int st_CheckOneIntPointShouldBeOmitted(int iMode, double dTol, double dRatio, AX_ELEMENT* pzLoop, AX_ELEMENT* pzA,
                                       AX_ELEMENT* pzB, double tA, double tB, int* pbOmit)
{
    // Runs a chain of tests, the first reason to omit ending it with *pbOmit 1: triangle, curve
    // doubled on itself, a short part, seam, surface boundary, place in the face, sliver face. The
    // later tests work with PA, PB and their gap, so the points are computed first. When no test
    // speaks for omission, the crossing stays.
    const char* const acName = "st_CheckOneIntPointShouldBeOmitted";
    if (pzLoop == nullptr || pzA == nullptr || pzB == nullptr || pbOmit == nullptr)
        return ax_Fail(acName, 1, "null pointer");
    *pbOmit = 0;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 2, "ax_GetTol");
    // The points on the curves the crossing was found on.
    NW_CURVE* pzCurveA = nullptr;
    NW_CURVE* pzCurveB = nullptr;
    if (st_GetUvcInfo(iMode, pzA, nullptr, nullptr, &pzCurveA, nullptr) != 0 ||
        st_GetUvcInfo(iMode, pzB, nullptr, nullptr, &pzCurveB, nullptr) != 0 || pzCurveA == nullptr ||
        pzCurveB == nullptr)
        return ax_Fail(acName, 3, "st_GetUvcInfo");
    double PA[3], PB[3];
    if (ax_gtptvc(adTol, 0, tA, pzCurveA, PA, nullptr, nullptr) != 0 ||
        ax_gtptvc(adTol, 0, tB, pzCurveB, PB, nullptr, nullptr) != 0)
        return ax_Fail(acName, 4, "ax_gtptvc");
    const double dGap = std::sqrt((PA[0] - PB[0]) * (PA[0] - PB[0]) + (PA[1] - PB[1]) * (PA[1] - PB[1]) +
                                  (PA[2] - PB[2]) * (PA[2] - PB[2]));
    // A recorded crossing should have its two points within dTol. If not, the parameters do not
    // fit these curves and the tests below would mean nothing; the caller then keeps the crossing.
    if (dGap > dTol)
        return ax_Fail(acName, 5, "internal error");

    double dAngleTol = 0.0;
    if (ax_GetTolByIndex(3, &dAngleTol) != 0)
        return ax_Fail(acName, 11, "ax_GetTolByIndex");
    int bYes = 0;
    // This tolerance is held in degrees, while the triangle test compares radians.
    if (st_IsLoopTriangularNearIntPoint(iMode, adTol, dTol, dAngleTol * M_PI / 180.0, pzLoop, pzA, pzB, tA, tB,
                                        &bYes) != 0)
        return ax_Fail(acName, 12, "st_IsLoopTriangularNearIntPoint");
    if (bYes) {
        *pbOmit = 1;
        return 0;
    }
    // The split into three pieces has a meaning only when both parameters lie on one curve.
    if (pzA == pzB) {
        if (st_CheckSelfIntPortionIsOnWholeCurve(iMode, adTol, dTol, pzA, tA, tB, &bYes) != 0)
            return ax_Fail(acName, 11, "st_CheckSelfIntPortionIsOnWholeCurve");
        if (bYes) {
            *pbOmit = 1;
            return 0;
        }
    }
    int abLonger[2] = {0, 0};
    // The limit grows with the gap: 0.02 with ratio 10 gives 0.2. Neighbouring curves have no
    // whole curve between them on one side, so that side stays 0 and the crossing is omitted here.
    if (st_CalcLengthOfDividedLoop(iMode, adTol, dGap * dRatio, pzLoop, pzA, pzB, tA, tB, abLonger) != 0)
        return ax_Fail(acName, 21, "st_CalcLengthOfDividedLoop");
    if (!abLonger[0] || !abLonger[1]) {
        *pbOmit = 1;
        return 0;
    }
    // Both points must be near a seam. PB is examined only when PA is, so bNearB stays 0
    // otherwise.
    int bNearA = 0, bNearB = 0;
    if (st_CheckIfPointIsNearSeam(adTol, dTol, PA, pzLoop, &bNearA) != 0 ||
        (bNearA && st_CheckIfPointIsNearSeam(adTol, dTol, PB, pzLoop, &bNearB) != 0))
        return ax_Fail(acName, 31, "st_CheckIfPointIsNearSeam");
    if (bNearA && bNearB) {
        *pbOmit = 1;
        return 0;
    }

    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(acName, 41, "ax_GetLoopFace");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 42, "ax_GetFaceSurfGeometryPtr");
    // The remaining tests judge one point for the crossing, the middle of the gap, projected onto
    // the face's surface.
    const double adMid[3] = {0.5 * (PA[0] + PB[0]), 0.5 * (PA[1] + PB[1]), 0.5 * (PA[2] + PB[2])};
    double u = 0.0, v = 0.0;
    int iStatus = 0;
    if (st_ProjectOnSurface(adTol, pzSurface, adMid, &u, &v, &iStatus) != 0)
        return ax_Fail(acName, 43, "nfSfPrp0");
    // A foot on the parameter boundary ends the matter, before the position in the face is asked.
    if (iStatus != 0) {
        *pbOmit = 1;
        return 0;
    }
    int iWhere = 0;
    if (ax_CheckUvPntIsInFace(adTol, adTol[2], u, v, pzFace, &iWhere) != 0)
        return ax_Fail(acName, 44, "ax_CheckUvPntIsInFace");
    if (iWhere == 1) {
        *pbOmit = 1;
        return 0;
    }
    // With a null array only the number of loops is asked for.
    int nLoop = 0;
    if (ax_GetFaceAllLoop(pzFace, &nLoop, nullptr) != 0)
        return ax_Fail(acName, 51, "ax_GetFaceAllLoop");
    // The sliver test is reserved for faces with a single loop. With more loops the crossing is
    // kept without it.
    if (nLoop == 1) {
        int bSliver = 0;
        if (ax_IsSliverFace(dTol, pzFace, &bSliver) != 0)
            return ax_Fail(acName, 52, "ax_IsSliverFace");
        *pbOmit = bSliver ? 1 : 0;
    }
    return 0;
}

// The omitted crossings of one record go; *pnInt follows.
void st_CheckAndOmitIntPointOneUvcPair(int iMode, double dTol, double dRatio, AX_ELEMENT* pzLoop, AX_ELEMENT* pzA,
                                       AX_ELEMENT* pzB, int* pnInt, std::vector<double>* pvParam)
{
    // The parameters lie in pairs, A's before B's, one pair for each crossing. The test k + 1 <
    // size keeps both reads inside the vector, also when it is empty.
    size_t k = 0;
    while (k + 1 < pvParam->size()) {
        int bOmit = 0;
        if (st_CheckOneIntPointShouldBeOmitted(iMode, dTol, dRatio, pzLoop, pzA, pzB, (*pvParam)[k],
                                               (*pvParam)[k + 1], &bOmit) != 0) {
            // A crossing that cannot be judged is kept with a warning, so a failing query never
            // hides one.
            ax_Warn("st_CheckAndOmitIntPointOneUvcPair", 0, "st_CheckOneIntPointShouldBeOmitted");
            bOmit = 0;
        }
        if (!bOmit) {
            k += 2;
            continue;
        }
        // k stays where it is, as the next pair moves into the gap. In {a0, b0, a1, b1, a2, b2},
        // dropping the second pair at k = 2 leaves a2 at index 2.
        pvParam->erase(pvParam->begin() + static_cast<long>(k), pvParam->begin() + static_cast<long>(k) + 2);
        // The count falls with each erased pair; the caller checks that it is still half the
        // number of parameters.
        --*pnInt;
    }
}

} // namespace

namespace loopcheck {

// The limit ratio comes from the environment, read anew on each call. Unset, unreadable, not
// finite or not above 1 gives the default: "25" gives 25, while "1" and "abc" give 10.
double GetRatioForPartiallySmallFace()
{
    const char* acValue = std::getenv("QRV_RATIO_FOR_PARTIALLY_SMALL_FACE");
    if (acValue == nullptr)
        return DEFAULT_RATIO;
    const char* acEnd = acValue + std::strlen(acValue);
    // std::from_chars does not skip leading white space itself, so blanks and tabs are passed
    // here.
    while (acValue < acEnd && (*acValue == ' ' || *acValue == '\t'))
        ++acValue;
    double d = 0.0;
    const std::from_chars_result r = std::from_chars(acValue, acEnd, d);
    // Only the start of the text has to be a number; what follows it is ignored, so "12x" gives
    // 12. An empty text is an error and gives the default.
    if (r.ec != std::errc() || !std::isfinite(d) || !(d > 1.0))
        return DEFAULT_RATIO;
    return d;
}

// Works in place from the given first indexes; earlier entries are left alone. The pair and count
// lists run in step, but the parameter list has entries only for positive counts, hence its own
// index. With counts {2, -1, 1} there are two parameter entries: the middle record goes without
// one, and the last uses entry 1. A throw on a mismatch leaves the removals made so far.
void st_CheckAndOmitIntersectingPoint(int iMode, double dTol, AX_ELEMENT* pzLoop, AxUvcPairList* pzVecUvcPair,
                                      AxIntNumList* pzVecIntNum, AxIntParamList* pzVecVecParam, size_t iFirstRecord,
                                      size_t iFirstParam)
{
    KXU_ASSERT(pzVecUvcPair != 0 && pzVecIntNum != 0 && pzVecVecParam != 0);
    KXU_ASSERT(pzVecUvcPair->size() == pzVecIntNum->size());
    const double dRatio = GetRatioForPartiallySmallFace();
    size_t iRecord = iFirstRecord, iParam = iFirstParam;
    while (iRecord < pzVecIntNum->size()) {
        // A reference, so the thinning below lowers the count in the list itself. It must not be
        // used once this record is erased.
        int& nInt = (*pzVecIntNum)[iRecord];
        if (nInt == 0)
            KXU_THROW("*itIntNum != 0");
        // A negative count marks an overlap, which has no parameter entry. Moving or erasing at
        // iParam here would shift the parameters of all later records.
        if (nInt < 0) {
            pzVecUvcPair->erase(pzVecUvcPair->begin() + static_cast<long>(iRecord));
            pzVecIntNum->erase(pzVecIntNum->begin() + static_cast<long>(iRecord));
            continue;
        }
        if (iParam >= pzVecVecParam->size())
            KXU_THROW("*itIntNum * 2 == itParam->size()");
        std::vector<double>& vParam = (*pzVecVecParam)[iParam];
        // Two crossings need four parameters. A difference means the lists are out of step, and
        // going on would test parameters against the wrong curves.
        if (static_cast<size_t>(nInt) * 2 != vParam.size())
            KXU_THROW("*itIntNum * 2 == itParam->size()");
        const std::pair<AX_ELEMENT*, AX_ELEMENT*> zPair = (*pzVecUvcPair)[iRecord];
        st_CheckAndOmitIntPointOneUvcPair(iMode, dTol, dRatio, pzLoop, zPair.first, zPair.second, &nInt, &vParam);
        // Checked again after the thinning, before a count of 0 is trusted to mean an empty
        // parameter entry.
        if (static_cast<size_t>(nInt) * 2 != vParam.size())
            KXU_THROW("*itIntNum * 2 == itParam->size()");
        // With no crossing left the record goes from all three lists. Both indexes stay, as the
        // next record has moved into their places.
        if (nInt == 0) {
            pzVecUvcPair->erase(pzVecUvcPair->begin() + static_cast<long>(iRecord));
            pzVecIntNum->erase(pzVecIntNum->begin() + static_cast<long>(iRecord));
            pzVecVecParam->erase(pzVecVecParam->begin() + static_cast<long>(iParam));
            continue;
        }
        // Reached only by records that keep a crossing, so the two indexes move on together.
        ++iRecord;
        ++iParam;
    }
}

} // namespace loopcheck
