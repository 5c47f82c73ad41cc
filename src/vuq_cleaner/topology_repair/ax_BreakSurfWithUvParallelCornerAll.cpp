/*
 * Cuts degenerate strips off trimmed surfaces by breaking them at one knot value. The step for one
 * surface first drops those that cannot qualify: forbidden ones, spheres, and surfaces with no
 * parallel corner or no narrow knot span. It then walks inward from each side that holds a
 * parallel corner, one distinct knot line at a time, comparing each line with the boundary line.
 * The walk reads the surface and tries the split on separate pieces, so the topology stays as it
 * is until a side has been accepted. The first accepted side ends the search, so one call breaks a
 * surface at one value at most.
 */
#include "vuq_cleaner/topology_repair/ax_BreakSurfWithUvParallelCornerAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/face_surface_repair/st_BreakLogForBdf.h"
#include "vuq_cleaner/face_surface_repair/st_IsoparaTerminals.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_cleaner/preprocessing/st_NurbsRecordGuard.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_cleaner/representation_fix/ax_ForbidChangeStep.h"
#include "vuq_geometry/check/surface_shape/gm_CheckNbfUvParallel.h"
#include "vuq_geometry/interface/fitting/gm_CalcDistBetweenTwoNbc3.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_IsSmallSurface.h"
#include "vuq_geometry/interface/query/surface/mkCheckNarrowPatch.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_list/KliListType.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_BreakTSur.h"
#include "vuq_utility/KutAxBlock.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_break.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/zb/zb_construct.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>

namespace {

// Degrees: the parallel tolerance, which is also the walk's angle limit.
constexpr double ST_PARALLEL_TOL = 3.0;
// Degrees: a corner angle above this ends the walk at its line.
constexpr double ST_OPEN_CORNER = 30.0;
// Iso lines this far from the side end the walk.
constexpr double ST_WALK_DISTANCE = 0.24;
// Size limit for the piece to be cut off; being small in one direction is enough.
constexpr double ST_SMALL_STRIP = 0.27;
// Takes the place of the third model tolerance in the narrow span search alone.
constexpr double ST_NARROW_FIT_TOL = 0.005;
// 180 divided by pi, for the angles that hxVecAng gives in radians.
constexpr double ST_RAD_TO_DEG = 57.29577951308232;
// Analytic-form type of spheres, whose poles are parallel corners by form.
constexpr int ST_NBF_SPHERE = 4;

// The two u sides come before the two v sides, so a test against ST_SIDE_U_END tells the
// direction. The values also index abSide, whose slot 0 stays unused.
enum : int { ST_SIDE_U_START = 1, ST_SIDE_U_END = 2, ST_SIDE_V_START = 3, ST_SIDE_V_END = 4 };

// An angle in degrees folded into 0 to 90.
double st_Folded(double dDeg)
{
    // Opposite directions count as parallel: 178 gives min(178, 2) = 2, while 51 gives min(51,
    // 129) = 51.
    return std::min(std::fabs(dDeg), std::fabs(dDeg - 180.0));
}

// The smaller corner angle of the iso line's two end points, from 90.
int st_CheckTerminalPointOfIsopara(const double adTol[3], NF_SURFACE* pzSurface, int iDir, double t, double* pdAngle)
{
    if (pdAngle == nullptr)
        return ax_Fail("st_GetTerminalPointOfIsopara", 1, "NULL pointer");
    StIsoparaTerminal az[2];
    if (const int iRc = st_GetIsoparaTerminals(adTol, pzSurface, iDir, t, az))
        return iRc;
    // The largest value folding can give for an angle from 0 to 180, so each end point can only
    // lower it. With ends at 51 and 2 degrees the answer is 2.
    double dAngle = 90.0;
    for (const StIsoparaTerminal& z : az)
        dAngle = std::min(dAngle, st_Folded(hxVecAng(adTol[0], z.adSu, z.adSv) * ST_RAD_TO_DEG));
    *pdAngle = dAngle;
    return 0;
}

// Straight unless an inner control point, seen from the start, lies more
// than 2x degrees off the chord both ways.
int st_CheckNbcIsStraight(const double adTol[3], double x, NW_CURVE* pzCurve, int* pbStraight)
{
    static const char* const acName = "st_CheckNbcIsStraight";
    if (pbStraight == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbStraight = 1;
    double adStart[3], adEnd[3];
    if (const int iRc = gm_GetNbcTerminals(adTol, pzCurve, 0, adStart, adEnd, nullptr, nullptr))
        return st_StepFail(acName, 11, iRc, "gm_GetNbcTerminals");
    int nCpt = 0;
    if (const int iRc = ac_GetNbcNumCpt(pzCurve, &nCpt))
        return st_StepFail(acName, 11, iRc, "ac_GetNbcNumCpt");
    const double adChord[3] = {adEnd[0] - adStart[0], adEnd[1] - adStart[1], adEnd[2] - adStart[2]};
    // The first and last control points are left out because they define the chord. A curve with
    // two control points never enters the loop and counts as straight.
    for (int i = 1; i + 1 < nCpt; ++i) {
        double p[3];
        if (const int iRc = ac_GetNbcCptOrd(adTol[1], pzCurve, i, p))
            return st_StepFail(acName, 21, iRc, "ac_GetNbcCptOrd");
        const double d[3] = {p[0] - adStart[0], p[1] - adStart[1], p[2] - adStart[2]};
        // With x = 3 a point may lie up to 6 degrees off the chord. Folding lets a point behind
        // the start pass too, as long as it stays near the chord's line.
        if (st_Folded(hxVecAng(adTol[0], d, adChord) * ST_RAD_TO_DEG) > 2.0 * x) {
            *pbStraight = 0;
            return 0;
        }
    }
    return 0;
}

// The iso line at the value: its corner angle, whether it is straight, and
// the curve itself, which replaces the one held.
int st_CheckIsoCurve(const double adTol[3], double x, NF_SURFACE* pzSurface, int iDir, double t, int* pbStraight,
                     double* pdAngle, NwCachedDataGuard* pzCurve)
{
    static const char* const acName = "st_CheckIsoCurve";
    if (pbStraight == nullptr || pdAngle == nullptr || pzCurve == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (iDir != 0 && iDir != 1)
        return ax_Fail(acName, 13, "invalid UorV");
    if (const int iRc = st_CheckTerminalPointOfIsopara(adTol, pzSurface, iDir, t, pdAngle))
        return st_StepFail(acName, 11, iRc, "st_CheckTerminalPointOfIsopara");
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    // Of the range only u0 and v0 are used. Direction 0 fixes u at t and passes v0 as the other
    // value; direction 1 fixes v at t and passes u0.
    gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1);
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // In the thread's work buffer: the element's surface is only read.
    if (const int iRc = nfcNbsUvv(&zTol, iDir == 0 ? 1 : 2, iDir == 0 ? t : u0, iDir == 0 ? v0 : t, pzSurface,
                                  pzCurve->Out());
        iRc != 0 || pzCurve->Get() == nullptr)
        return st_StepFail(acName, 21, iRc, "nfNbsUvv");
    if (const int iRc = st_CheckNbcIsStraight(adTol, x, pzCurve->Get(), pbStraight))
        return st_StepFail(acName, 22, iRc, "st_CheckNbcIsStraight");
    return 0;
}

// The walk inward from the side; *pbBreak 1 with the knot value to break at.
int st_CheckSurfaceShouldBeBroken(const double adTol[3], double x, NF_SURFACE* pzSurface, int iSide, int iDir,
                                  int nKnot, int nNarrow, const int* aiNarrow, int* pbBreak, double* pdParam)
{
    static const char* const acName = "st_CheckSurfaceShouldBeBroken";
    if (pbBreak == nullptr || pdParam == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbBreak = 0;
    // Sides at the start count knot indices up from 0, sides at the end count down from the last
    // index c.
    const bool bFromStart = iSide == ST_SIDE_U_START || iSide == ST_SIDE_V_START;
    const int c = nKnot - 1, iStep = bFromStart ? 1 : -1;
    int i = bFromStart ? 0 : c;
    double t = 0.0;
    if (const int iRc = ac_GetNbfKnot(pzSurface, iDir, i, &t))
        return st_StepFail(acName, 11, iRc, "ac_GetNbfKnot");
    // zReference holds the boundary line for the whole walk, while zLine is replaced at each
    // further knot.
    NwCachedDataGuard zReference, zLine;
    // The candidate is the latest line whose angle was above x but not yet above ST_OPEN_CORNER.
    // iLine is the line finally chosen.
    int iCandidate = -1, iLine = -1;
    double dCandidate = 0.0, dLine = 0.0;
    for (bool bFirst = true;; bFirst = false) {
        int bStraight = 0;
        double dAngle = 0.0;
        // The boundary line is kept as the reference of the distances.
        NwCachedDataGuard* pzCurve = bFirst ? &zReference : &zLine;
        if (const int iRc = st_CheckIsoCurve(adTol, x, pzSurface, iDir, t, &bStraight, &dAngle, pzCurve))
            return st_StepFail(acName, 21, iRc, "st_CheckIsoCurve");
        // A bent line ends the walk without a break, even if a candidate was found before it.
        if (!bStraight)
            return 0;
        if (bFirst) {
            // The side itself must have a corner within x of parallel, otherwise there is no
            // degenerate strip to look for.
            if (dAngle > x)
                return 0;
        } else {
            double d = 0.0;
            if (const int iRc = gm_CalcDistBetweenTwoNbc3(adTol, ST_WALK_DISTANCE, 1, zReference.Get(), zLine.Get(),
                                                          GM_DIST_MAXIMUM, &d, nullptr, nullptr, nullptr))
                return st_StepFail(acName, 31, iRc, "gm_CalcDistBetweenTwoNbc3");
            // This test comes before the angle tests, so a line that is too far away is not chosen
            // however open its corner is. The break falls back to the last candidate, or is given
            // up when there is none.
            if (d > ST_WALK_DISTANCE - adTol[1]) {
                if (iCandidate < 0)
                    return 0;
                iLine = iCandidate, dLine = dCandidate;
                break;
            }
            // A corner of 51 degrees ends the walk at this line; one of 12 degrees is merely noted
            // below and the walk goes on.
            if (dAngle > ST_OPEN_CORNER) {
                iLine = i, dLine = t;
                break;
            }
            // A later line overwrites an earlier one, so the candidate is the farthest such line
            // still within the distance.
            if (dAngle > x)
                iCandidate = i, dCandidate = t;
        }
        bool bMoved = false;
        // Knots equal to t within the tolerance are stepped over, so a multiple knot does not
        // yield the same line twice.
        for (int k = i + iStep; k >= 0 && k <= c && !bMoved; k += iStep) {
            double dKnot = 0.0;
            if (const int iRc = ac_GetNbfKnot(pzSurface, iDir, k, &dKnot))
                return st_StepFail(acName, bFromStart ? 41 : 42, iRc, "ac_GetNbfKnot");
            if (std::fabs(dKnot - t) > adTol[1])
                i = k, t = dKnot, bMoved = true;
        }
        // No further distinct knot exists, so the walk ran to the opposite side and its last line
        // is put to the tests below.
        if (!bMoved) {
            iLine = i, dLine = t;
            break;
        }
    }
    // A line at the first or last knot index would leave nothing on one side of the break.
    if (iLine <= 0 || iLine >= c)
        return 0;
    // Span n is taken to start at knot n. From a start side with iLine = 1 only span 0 counts;
    // from an end side the spans from iLine up to c do.
    const bool bNarrowBefore = std::any_of(aiNarrow, aiNarrow + nNarrow, [&](int n) {
        return bFromStart ? n >= 0 && n < iLine : n >= iLine && n <= c;
    });
    if (!bNarrowBefore)
        return 0;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    NfCachedDataGuard zFirst, zSecond;
    // A trial split made to measure the strip. The real break happens later, in the calling step,
    // at the value handed back in pdParam.
    const int iSplit = nfBrkNb3(&zTol, iDir, dLine, pzSurface, zFirst.Out(), zSecond.Out());
    // A line at an end of the range leaves no strip to break off.
    if (iSplit < 0)
        return 0;
    if (iSplit != 0)
        return st_StepFail(acName, 51, iSplit, "nfBrkNb3");
    // The strip is the piece next to the side where the walk began: the first one from a start
    // side, the second from an end side.
    NF_SURFACE* pzStrip = bFromStart ? zFirst.Get() : zSecond.Get();
    if (pzStrip == nullptr)
        return 0;
    int bSmallU = 0, bSmallV = 0;
    if (const int iRc = gm_IsSmallSurface(adTol, ST_SMALL_STRIP, pzStrip, &bSmallU, &bSmallV))
        return st_StepFail(acName, 52, iRc, "gm_IsSmallSurface");
    if (bSmallU || bSmallV) {
        *pbBreak = 1;
        *pdParam = dLine;
    }
    return 0;
}

// Runs the tests from cheap to costly and answers 0 wherever one of them rules the surface out. A
// positive code from a query ends the step before anything is changed.
int st_BreakSurfWithUvParallelCorner(AX_ELEMENT* pzTSur)
{
    static const char* const acName = "st_BreakSurfWithUvParallelCorner";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        // The break rebuilds the faces of the surface.
        if (const int iRc = ax_StepTSurForbidden(acName, 2, pzTSur))
            return iRc;
        double adTol[3] = {0, 0, 0};
        if (const int iRc = ax_GetTol(adTol))
            return st_StepFail(acName, 3, iRc, "ax_GetTol");
        NF_SURFACE* pzSurface = nullptr;
        if (const int iRc = ax_GetTSurGeometryPtr(pzTSur, &pzSurface); iRc != 0 || pzSurface == nullptr)
            return st_StepFail(acName, 4, iRc, "ax_GetTSurGeometryPtr");
        int iType = 0;
        if (const int iRc = ac_GetNbfType(pzSurface, &iType))
            return st_StepFail(acName, 5, iRc, "ac_GetNbfType");
        if (iType == ST_NBF_SPHERE)
            return 0;
        int nParallel = 0;
        double adParallel[8] = {0, 0, 0, 0, 0, 0, 0, 0};
        if (const int iRc = gm_CheckNbfUvParallel(ST_PARALLEL_TOL, pzSurface, 0, &nParallel, adParallel, nullptr))
            return st_StepFail(acName, 6, iRc, "ax_CheckSurfaceUvParallel");
        if (nParallel <= 0)
            return 0;
        // Only the fit tolerance differs from the model's; the other two are passed on unchanged.
        const double adNarrowTol[3] = {adTol[0], adTol[1], ST_NARROW_FIT_TOL};
        int nU = 0, nV = 0;
        KutAxBlock<int> ziU, ziV;
        if (const int iRc = mkCheckNarrowPatch2(adNarrowTol, pzSurface, MK_NARROW_MINIMUM, &nU, ziU.Out(), nullptr,
                                                &nV, ziV.Out(), nullptr))
            return st_StepFail(acName, 11, iRc, "mkCheckNarrowPatch2");
        if (nU <= 0 && nV <= 0)
            return 0;
        int32_t nUKnot = 0, nVKnot = 0;
        if (const int iRc = nfGetInt(pzSurface, nullptr, nullptr, nullptr, nullptr, &nUKnot, &nVKnot))
            return st_StepFail(acName, 20, iRc, "nfGetInt");
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        if (const int iRc = gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1))
            return st_StepFail(acName, 21, iRc, "gm_GetSurfParamRange");
        bool abSide[5] = {false, false, false, false, false};
        // adParallel holds pairs of u and v, four at most. One corner can flag two sides: a corner
        // at (u0, v0) sets both the u start and the v start.
        for (int i = 0; i < nParallel && i < 4; ++i) {
            const double u = adParallel[2 * i], v = adParallel[2 * i + 1];
            abSide[ST_SIDE_U_START] = abSide[ST_SIDE_U_START] || std::fabs(u - u0) <= adTol[1];
            abSide[ST_SIDE_U_END] = abSide[ST_SIDE_U_END] || std::fabs(u - u1) <= adTol[1];
            abSide[ST_SIDE_V_START] = abSide[ST_SIDE_V_START] || std::fabs(v - v0) <= adTol[1];
            abSide[ST_SIDE_V_END] = abSide[ST_SIDE_V_END] || std::fabs(v - v1) <= adTol[1];
        }
        int bBreak = 0, iSide = 0;
        double dParam = 0.0;
        // Sides are tried in the order of the enum until one gives a break. iSide also changes for
        // sides that fail, but it is read only after bBreak is set.
        for (int s = ST_SIDE_U_START; s <= ST_SIDE_V_END && !bBreak; ++s) {
            const bool bU = s <= ST_SIDE_U_END;
            // Narrow spans in v say nothing about a u side, so a side is walked only if its own
            // direction has some.
            if (!abSide[s] || (bU ? nU : nV) <= 0)
                continue;
            if (const int iRc = st_CheckSurfaceShouldBeBroken(adTol, ST_PARALLEL_TOL, pzSurface, s, bU ? 0 : 1,
                                                              bU ? nUKnot : nVKnot, bU ? nU : nV,
                                                              bU ? ziU.Get() : ziV.Get(), &bBreak, &dParam))
                return st_StepFail(acName, 31, iRc, "st_CheckSurfaceShouldBeBroken");
            iSide = s;
        }
        if (!bBreak)
            return 0;
        // Made before the break, while pzTSur still stands for the unbroken surface.
        const StBreakLogForBdf zLog(acName, pzTSur);
        const bool bU = iSide <= ST_SIDE_U_END;
        int nPiece = 0;
        KutAxBlock<AX_ELEMENT*> zPieces;
        // One break value in one direction: the address of dParam serves as an array of length 1,
        // and the other direction gets count 0 and no array.
        const int iBreak = ax_BreakTSur(pzTSur, bU ? 1 : 0, bU ? &dParam : nullptr, bU ? 0 : 1, bU ? nullptr : &dParam,
                                        &nPiece, zPieces.Out());
        // A break that answers 0 but yields a single piece is logged as failed, though the step
        // still returns 0.
        zLog.Write(iBreak == 0 && nPiece > 1, "BreakFaceUvParallel", "FailedToBreakFaceUvParallel");
        if (iBreak != 0)
            return st_StepFail(acName, 51, iBreak, "ax_BreakTSur");
        return 0;
    });
}

}  // namespace

int ax_BreakSurfWithUvParallelCornerInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_BreakSurfWithUvParallelCornerInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        // The pieces take their ids from the body they are made in.
        const StBodyCurrent zCurrent(pzBody);
        if (!zCurrent.Ok())
            return ax_Fail(acName, 1, "ax_SetCurrentBody");
        return st_WalkDone(acName, "ax_DoForAllByTableCheckPB",
                           ax_DoForAllByTableCheckPB(pzBody, AX_LIST_BODY_TSUR, st_BreakSurfWithUvParallelCorner,
                                                     AX_WALK_GO_ON, AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO));
    });
}

int ax_BreakSurfWithUvParallelCornerAll()
{
    return st_ForEachLoadedBody(ax_BreakSurfWithUvParallelCornerInBody);
}
