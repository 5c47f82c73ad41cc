/*
 * Looks for a constant-u or constant-v line by boxing two runs of a loop's UV curves, intersecting
 * the boxes and trying lines at fixed fractions of the common box. A candidate is tested first in
 * UV space against the whole loop, then in 3D against the ends of the four curves at the vertex,
 * and the first to pass both is taken. Finding none is a normal result with return 0, so callers
 * must read the found flag as well as the code. st_LoopsShouldBeBroken uses the same candidate
 * formula and UV test for two boxes supplied by its caller, without the 3D test.
 */
#include "vuq_topology/illegal_face/st_GetParamDividingInnerLoops.h"

#include "vuq_topology/face_division_param/df_SetIsoCrv.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp1.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/nf/nf_iso.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <exception>

namespace {

// The order is the preference, because the search stops at the first accepted line: the middle of
// the box first, then the quarters, then the eighths, those nearer the middle before the outer
// ones.
const double RATIOS[] = {0.5, 0.25, 0.75, 0.375, 0.625, 0.125, 0.875};

// Owns one curve and frees it on every way out, exceptions included. Copying is disabled because
// two owners would free the same curve twice. The creating calls write straight into p, so it
// should still be null when passed to them.
struct CurvePtr {
    NW_CURVE* p = nullptr;
    CurvePtr() = default;
    CurvePtr(const CurvePtr&) = delete;
    CurvePtr& operator=(const CurvePtr&) = delete;
    ~CurvePtr()
    {
        if (p != nullptr)
            nwFreNbs(&p);
    }
};

// The ratio counts from the maximum side down: r = 0 gives the box maximum and r = 1 the minimum.
// For a box with u from 0 to 8, iDir 0 and r = 0.25 give 0.75 * 8 + 0.25 * 0 = 6.
double st_Candidate(const AX_UV_BOX& z, int iDir, double r)
{
    return iDir == 0 ? (1 - r) * z.ad[3] + r * z.ad[0] : r * z.ad[1] + (1 - r) * z.ad[4];
}

void st_BoxAdd(AX_UV_BOX* pz, const double adMin[3], const double adMax[3])
{
    for (int i = 0; i < 3; ++i) {
        pz->ad[i] = std::min(pz->ad[i], adMin[i]);
        pz->ad[3 + i] = std::max(pz->ad[3 + i], adMax[i]);
    }
}

// Enlarges the box and does not reset it, so calls accumulate; the inverted default of AX_UV_BOX
// makes the first curve set the bounds. A negative return means that there is no 2D curve, a
// positive one that a call failed, and callers rely on the sign to tell them apart.
int st_AddCurveBox(const double adTol[3], AX_ELEMENT* pzUvc, AX_UV_BOX* pzBox)
{
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
        return 11;
    if (iStatus == 0 || pz2D == nullptr)
        return -1;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double adMin[3] = {0, 0, 0}, adMax[3] = {0, 0, 0};
    if (nwBoxNbs(&zTol, pz2D, adMin, adMax) != 0)
        return 12;
    // UV curves are flat, so z is forced to 0; the z pass of st_IntersectMMB then compares 0 with
    // 0 and cannot reject a pair of boxes.
    adMin[2] = adMax[2] = 0.0;
    st_BoxAdd(pzBox, adMin, adMax);
    return 0;
}

// Boxes just the two given curves, not those between them on the loop. A missing 2D curve comes
// back as -1 without an error entry here; failures and exceptions become 99.
int st_Get2CurvesMMB(const double adTol[3], AX_ELEMENT* pzA, AX_ELEMENT* pzB, AX_UV_BOX* pzBox)
{
    try {
        for (AX_ELEMENT* p : {pzA, pzB}) {
            if (p == nullptr)
                return ax_Fail("st_Get2CurvesMMB", 1, "NULL UV curve");
            const int iRc = st_AddCurveBox(adTol, p, pzBox);
            if (iRc < 0)
                return -1;
            if (iRc > 0)
                return ax_Fail("st_Get2CurvesMMB", 99, "curve box");
        }
        return 0;
    } catch (std::exception& e) {
        return ax_Fail("st_Get2CurvesMMB", 99, e.what());
    } catch (...) {
        return ax_Fail("st_Get2CurvesMMB", 99, "Unknown exception");
    }
}

// The line at dValue over the surface's range in the other direction.
int st_MakeLine(const NF_SURFACE* pzSurface, int iDir, double dValue, NW_CURVE** ppz)
{
    double ad[4];
    if (gm_GetSurfParamRange(pzSurface, &ad[0], &ad[1], &ad[2], &ad[3]) != 0)
        return 1;
    // o is the direction the line runs in. With iDir 0 both control points get u = dValue, while v
    // goes from ad[2] to ad[3]; the fourth value of each point is its weight, 1.
    const int o = 1 - iDir;
    double adCp[8] = {0, 0, 0, 1, 0, 0, 0, 1};
    adCp[iDir] = adCp[4 + iDir] = dValue;
    adCp[o] = ad[2 * o];
    adCp[4 + o] = ad[2 * o + 1];
    const double adKnot[4] = {0, 0, 1, 1};
    return nwStNURB(2, 2, adCp, adKnot, ppz);
}

int st_Check3dDistanceBetweenIsoCurveAndUVCs(const double adTol[3], double dTol0, const NF_SURFACE* pzSurface,
                                             const AX_SPLIT_UVCS& z, int iDir, double dValue, int* pbOk)
{
    static const char* const acName = "st_Check3dDistanceBetweenIsoCurveAndUVCs";
    *pbOk = 0;
    try {
        CurvePtr zIso;
        if ((iDir == 0 ? nfVisoCv(pzSurface, dValue, &zIso.p) : nfUisoCv(pzSurface, dValue, &zIso.p)) != 0 ||
            zIso.p == nullptr)
            return ax_Fail(acName, 99, "iso curve");
        // The knot at index order - 1 is where the curve's valid parameter range begins, and it
        // serves as the start value for the projections.
        const double dStart = zIso.p->knot[zIso.p->mord - 1];
        for (AX_ELEMENT* p : {z.pzOuter, z.pzInnerPrev, z.pzInner, z.pzOuterPrev}) {
            double d = 0.0;
            if (st_CheckMaxDistFromIsoCurveToEdge(adTol, zIso.p, p, dStart, &d) != 0)
                return ax_Fail(acName, 99, "st_CheckMaxDistFromIsoCurveToEdge");
            // The distance is the larger of the curve's two end distances, so a curve rejects the
            // line only when both its ends are closer than dTol0. End distances 0 and 5 with dTol0
            // 0.01 pass, which lets the line go through the vertex itself; 0 and 0.005 do not.
            if (d < dTol0)
                return 0;
        }
        *pbOk = 1;
        return 0;
    } catch (std::exception& e) {
        return ax_Fail(acName, 99, e.what());
    } catch (...) {
        return ax_Fail(acName, 99, "Unknown exception");
    }
}

// Tries both directions at one ratio before going on to the next, so a middle cut in v is
// preferred to a quarter cut in u. The loop is taken from pzOuter, and the UV test covers all its
// curves. Direction and parameter are written for each candidate tried, so they count only when
// *pbFound is 1.
int st_GetDividingParamForMMB(const double adTol[3], double dTol0, const NF_SURFACE* pzSurface,
                              const AX_SPLIT_UVCS& z, const AX_UV_BOX& zBox, int* pbFound, int* piDir,
                              double* pdParam)
{
    static const char* const acName = "st_GetDividingParamForMMB";
    if (pbFound == nullptr || piDir == nullptr || pdParam == nullptr)
        return ax_Fail(acName, 1, "NULL output");
    *pbFound = 0;
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetUvcLoop(z.pzOuter, &pzLoop) != 0 || pzLoop == nullptr)
        return ax_Fail(acName, 41, "ax_GetUvcLoop");
    for (const double r : RATIOS)
        for (int iDir = 0; iDir < 2; ++iDir) {
            const double d = st_Candidate(zBox, iDir, r);
            *piDir = iDir;
            *pdParam = d;
            int bOk = 0;
            if (st_CheckDividingParam(pzSurface, iDir, d, pzLoop, &bOk) != 0)
                return ax_Fail(acName, 44, "st_CheckDividingParam");
            // A line that overlaps a loop curve is dropped here, before an iso curve has to be
            // built for it.
            if (!bOk)
                continue;
            if (st_Check3dDistanceBetweenIsoCurveAndUVCs(adTol, dTol0, pzSurface, z, iDir, d, &bOk) != 0)
                return ax_Fail(acName, 45, "st_Check3dDistanceBetweenIsoCurveAndUVCs");
            if (bOk) {
                *pbFound = 1;
                return 0;
            }
        }
    return 0;
}

} // namespace

// Measures from the two ends of the 3D curve, not from its interior, so a curve that bows away
// between ends lying on the iso curve still gives a distance near 0.
int st_CheckMaxDistFromIsoCurveToEdge(const double adTol[3], const NW_CURVE* pzIso, AX_ELEMENT* pzUvc, double dStart,
                                      double* pdDist)
{
    static const char* const acName = "st_CheckMaxDistFromIsoCurveToEdge";
    if (pdDist == nullptr)
        return ax_Fail(acName, 1, "NULL output");
    *pdDist = 0.0;
    NW_CURVE* pz3D = nullptr;
    if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pz3D) != 0 || pz3D == nullptr)
        return ax_Fail(acName, 11, "ax_GetUvc3DCurveGeometryPtr");
    double adS[3], adE[3];
    if (gm_GetNbcTerminals(adTol, pz3D, 0, adS, adE, nullptr, nullptr) != 0)
        return ax_Fail(acName, 12, "gm_GetNbcTerminals");
    double d0 = 0.0, d1 = 0.0;
    if (ax_cvprp1(adTol, adTol[2], pzIso, adS, dStart, nullptr, nullptr, &d0) != 0)
        return ax_Fail(acName, 21, "ax_cvprp1");
    if (ax_cvprp1(adTol, adTol[2], pzIso, adE, dStart, nullptr, nullptr, &d1) != 0)
        return ax_Fail(acName, 22, "ax_cvprp1");
    *pdDist = std::max(d0, d1);
    return 0;
}


// Follows the loop's next links and includes both end curves; with pzFirst equal to pzLast it
// boxes that one curve. The box is enlarged, not reset, so pass a fresh one for a new run.
int st_GetLoopSmallMMB(const double adTol[3], AX_ELEMENT* pzFirst, AX_ELEMENT* pzLast, AX_UV_BOX* pzBox)
{
    static const char* const acName = "st_GetLoopSmallMMB";
    if (pzFirst == nullptr || pzLast == nullptr || pzBox == nullptr)
        return ax_Fail(acName, 1, "NULL UV curve");
    AX_ELEMENT* p = pzFirst;
    do {
        const int iRc = st_AddCurveBox(adTol, p, pzBox);
        if (iRc < 0)
            return -1;
        if (iRc > 0)
            return ax_Fail(acName, iRc, "nwBoxNbs");
        if (p == pzLast)
            break;
        AX_ELEMENT* pNext = nullptr;
        if (ax_GetUvcNextInLoop(p, &pNext) != 0 || pNext == nullptr)
            return ax_Fail(acName, 20, "ax_GetUvcNextInLoop");
        // Coming back to pzFirst also ends the walk, so a pzLast that is not on this loop gives
        // the box of the whole loop and return 0 rather than an endless walk.
        p = pNext;
    } while (p != pzFirst);
    return 0;
}

// Boxes that miss by no more than dTol are accepted, and the result then has its minimum above its
// maximum. With u ranges 0 to 2 and 2.3 to 5 and dTol 0.5 it holds minimum 2.3 and maximum 2, and
// ratio 0.5 gives 2.15, in the middle of the gap. On false the output is only partly filled.
bool st_IntersectMMB(double dTol, const AX_UV_BOX& a, const AX_UV_BOX& b, AX_UV_BOX* pzOut)
{
    for (int i = 0; i < 3; ++i) {
        pzOut->ad[i] = std::max(a.ad[i], b.ad[i]);
        pzOut->ad[3 + i] = std::min(a.ad[3 + i], b.ad[3 + i]);
        if (pzOut->ad[i] - pzOut->ad[3 + i] > dTol)
            return false;
    }
    return true;
}

// Crossing the loop is allowed, since the crossing count is not looked at; only an overlap clears
// the flag. The flag is set to 1 before the line is built, so it has a meaning only when the
// return is 0.
int st_CheckDividingParam(const NF_SURFACE* pzSurface, int iDir, double dValue, AX_ELEMENT* pzLoop, int* pbOk)
{
    static const char* const acName = "st_CheckDividingParam";
    if (pbOk == nullptr)
        return ax_Fail(acName, 1, "NULL output");
    *pbOk = 0;
    int nUvc = 0;
    AX_ELEMENT** ppUvc = nullptr;
    if (ax_GetAllUvcInLoop(pzLoop, &nUvc, &ppUvc) != 0)
        return ax_Fail(acName, 5, "ax_GetAllUvcInLoop");
    *pbOk = 1;
    CurvePtr zLine;
    DF_INT_PT zTable{};
    int iRc = 0;
    if (st_MakeLine(pzSurface, iDir, dValue, &zLine.p) != 0 || zLine.p == nullptr) {
        iRc = ax_Fail(acName, 21, "nwStNURB");
    } else if (df_InitIntPt(&zTable) != 0) {
        iRc = ax_Fail(acName, 31, "df_InitIntPt");
    } else {
        int bOverlap = 0, nInt = 0;
        if (df_CalUvIntersection2(zLine.p, nUvc, ppUvc, 0, 1, &bOverlap, &nInt, &zTable) != 0)
            iRc = ax_Fail(acName, 32, "df_CalUvIntersection2");
        else if (bOverlap)
            *pbOk = 0;
        // Released only on this branch, where df_InitIntPt has succeeded; the crossing call needs
        // the table even though its entries are not read here.
        df_FreeIntPt(&zTable);
    }
    // Failures after the list was fetched are kept in iRc instead of returning at once, so that
    // the array is freed on those paths too.
    ax_free(reinterpret_cast<void**>(&ppUvc));
    return iRc;
}

int st_GetParamDividingInnerLoops(const double adTol[3], double dTol0, const double adUvTol[2],
                                  const NF_SURFACE* pzSurface, const AX_SPLIT_UVCS& zUvc, int bTwoCurves,
                                  int* pbFound, int* piDir, double* pdParam)
{
    static const char* const acName = "st_GetParamDividingInnerLoops";
    (void)adUvTol;
    if (pbFound == nullptr || piDir == nullptr || pdParam == nullptr)
        return ax_Fail(acName, 1, "NULL output");
    *pbFound = 0;
    AX_UV_BOX zA, zB, zBox;
    if (bTwoCurves) {
        if (st_Get2CurvesMMB(adTol, zUvc.pzOuter, zUvc.pzInnerPrev, &zA) != 0)
            return ax_Fail(acName, 42, "st_Get2CurvesMMB");
        if (st_Get2CurvesMMB(adTol, zUvc.pzInner, zUvc.pzOuterPrev, &zB) != 0)
            return ax_Fail(acName, 43, "st_Get2CurvesMMB");
    } else {
        if (st_GetLoopSmallMMB(adTol, zUvc.pzOuter, zUvc.pzInnerPrev, &zA) != 0)
            return ax_Fail(acName, 42, "st_GetLoopSmallMMB");
        if (st_GetLoopSmallMMB(adTol, zUvc.pzInner, zUvc.pzOuterPrev, &zB) != 0)
            return ax_Fail(acName, 43, "st_GetLoopSmallMMB");
    }
    // Candidates come from the common part of both boxes, so each line lies within the range of
    // both runs, up to the tolerance adTol[1].
    if (!st_IntersectMMB(adTol[1], zA, zB, &zBox))
        return ax_Fail(acName, 45, "st_IntersectMMB");
    if (st_GetDividingParamForMMB(adTol, dTol0, pzSurface, zUvc, zBox, pbFound, piDir, pdParam) != 0)
        return ax_Fail(acName, 52, "st_GetDividingParamForMMB");
    // The retry passes 0 for bTwoCurves, so the recursion goes one level deep at most. It follows
    // an empty search, not a failed one: errors above have already returned.
    if (bTwoCurves && !*pbFound &&
        st_GetParamDividingInnerLoops(adTol, dTol0, adUvTol, pzSurface, zUvc, 0, pbFound, piDir, pdParam) != 0)
        return ax_Fail(acName, 53, "st_GetParamDividingInnerLoops");
    return 0;
}

// Return 0 with *pbOk 0 can mean that zOther sticks out of zKeep, and *pdParam is then left
// untouched, or that the line overlaps a loop curve. With zOther from u = 4 to 8 inside zKeep from
// 0 to 10, iDir 0 and ratio 0.25 test the line u = 7.
int st_LoopsShouldBeBroken(const double adUvTol[2], const NF_SURFACE* pzSurface, int iDir, AX_ELEMENT* pzLoop,
                           const AX_UV_BOX& zKeep, const AX_UV_BOX& zOther, double dRatio, int* pbOk,
                           double* pdParam)
{
    if (pbOk == nullptr || pdParam == nullptr)
        return ax_Fail("st_LoopsShouldBeBroken", 1, "NULL output");
    *pbOk = 0;
    const double t = adUvTol[0];
    if (zOther.ad[0] < zKeep.ad[0] - t || zOther.ad[3] > zKeep.ad[3] + t || zOther.ad[1] < zKeep.ad[1] - t ||
        zOther.ad[4] > zKeep.ad[4] + t)
        return 0;
    *pdParam = st_Candidate(zOther, iDir, dRatio);
    return st_CheckDividingParam(pzSurface, iDir, *pdParam, pzLoop, pbOk);
}
