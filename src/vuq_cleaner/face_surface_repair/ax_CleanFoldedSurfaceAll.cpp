/*
 * Breaks trimmed surfaces along the knot lines of narrow spans where the surface folds back on
 * itself. For each surface the narrow spans of both directions are collected, each span is tested
 * by comparing normals on four iso lines around it, and the knots of the folded spans become the
 * break parameters of a single ax_BreakTSur call. The body entry first makes its body current and
 * keeps it so during the walk. Surfaces without folded spans are not changed.
 */
#include "vuq_cleaner/face_surface_repair/ax_CleanFoldedSurfaceAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/face_surface_repair/st_BreakLogForBdf.h"
#include "vuq_cleaner/face_surface_repair/st_IsoparaTerminals.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_cleaner/representation_fix/ax_ForbidChangeStep.h"
#include "vuq_geometry/interface/query/surface/mkCheckNarrowPatch.h"
#include "vuq_list/KliListType.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_BreakTSur.h"
#include "vuq_utility/KutAxBlock.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_construct.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The fit entry of the check tolerances: the width under which a knot span
// is narrow and a chord between iso lines too short to judge a normal by.
constexpr double ST_FOLD_CHECK_FIT_TOL = 0.005;
// 150 degrees.
constexpr double ST_FOLD_ANGLE = 2.6179938779914944;

// The end points of the iso line at t with their normals, made from the
// unit first derivatives.
int st_GetTerminalPointOfIsopara(const double adTol[3], NF_SURFACE* pzSurface, int iDir, double t, double adStart[3],
                                 double adEnd[3], double adStartNormal[3], double adEndNormal[3])
{
    // az[0] is the start of the iso line and az[1] its end; the two pointer tables below let one
    // loop fill both sets of outputs.
    StIsoparaTerminal az[2];
    if (const int iRc = st_GetIsoparaTerminals(adTol, pzSurface, iDir, t, az))
        return iRc;
    double* const apdPoint[2] = {adStart, adEnd};
    double* const apdNormal[2] = {adStartNormal, adEndNormal};
    for (int i = 0; i < 2; ++i) {
        // A vanishing derivative gives a zero normal, which turns by nothing.
        double su[3] = {0, 0, 0}, sv[3] = {0, 0, 0};
        hxVecUnt(adTol[0], az[i].adSu, su);
        hxVecUnt(adTol[0], az[i].adSv, sv);
        // The cross product of two unit vectors is as long as the sine of the angle between them,
        // so this is not a unit normal. Its direction is what the fold test compares.
        apdNormal[i][0] = su[1] * sv[2] - su[2] * sv[1];
        apdNormal[i][1] = su[2] * sv[0] - su[0] * sv[2];
        apdNormal[i][2] = su[0] * sv[1] - su[1] * sv[0];
        std::copy(az[i].adPoint, az[i].adPoint + 3, apdPoint[i]);
    }
    return 0;
}

double st_Distance(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Whether the surface folds over inside the narrow span n of the direction
// (knot n to knot n + 1). Spans without a distinct knot on both sides are
// not folded.
int st_CheckSurfaceIsFolded(const double adTol[3], NF_SURFACE* pzSurface, int iDir, int nKnot, int n, int* pbFolded)
{
    static const char* const acName = "st_CheckSurfaceIsFolded";
    if (pbFolded == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbFolded = 0;
    // The test needs a knot before n and one after n + 1, so n must lie between 1 and nKnot - 3.
    // With 10 knots the last usable span is 7, which has knots 7 and 8 as its ends and knot 9
    // behind it.
    if (n < 1 || n > nKnot - 3)
        return 0;
    // The four iso line parameters in ascending order: adT[1] and adT[2] bound the span, adT[0]
    // and adT[3] are the nearest distinct knots outside it.
    double adT[4] = {0, 0, 0, 0};
    if (const int iRc = ac_GetNbfKnot(pzSurface, iDir, n, &adT[1]))
        return st_StepFail(acName, 11, iRc, "ac_GetNbfKnot");
    if (const int iRc = ac_GetNbfKnot(pzSurface, iDir, n + 1, &adT[2]))
        return st_StepFail(acName, 12, iRc, "ac_GetNbfKnot");
    bool bPrev = false, bNext = false;
    // Repeated knots are stepped over, as an iso line at the same parameter would compare a normal
    // with itself. For knots 0 0 0 0 0.5 0.501 1 1 1 1 and n = 4 the parameters become 0, 0.5,
    // 0.501 and 1.
    for (int k = n - 1; k >= 0 && !bPrev; --k) {
        if (const int iRc = ac_GetNbfKnot(pzSurface, iDir, k, &adT[0]))
            return st_StepFail(acName, 13, iRc, "ac_GetNbfKnot");
        bPrev = adT[1] - adT[0] > adTol[1];
    }
    for (int k = n + 1; k < nKnot && !bNext; ++k) {
        if (const int iRc = ac_GetNbfKnot(pzSurface, iDir, k, &adT[3]))
            return st_StepFail(acName, 14, iRc, "ac_GetNbfKnot");
        bNext = adT[3] - adT[2] > adTol[1];
    }
    if (!bPrev || !bNext)
        return 0;
    // Points and normals at the start (S, NS) and end (E, NE) of the four iso lines.
    double S[4][3], E[4][3], NS[4][3], NE[4][3];
    for (int m = 0; m < 4; ++m) {
        if (const int iRc = st_GetTerminalPointOfIsopara(adTol, pzSurface, iDir, adT[m], S[m], E[m], NS[m], NE[m]))
            return st_StepFail(acName, 21, iRc, "st_GetTerminalPointOfIsopara");
    }
    // A side whose points nearly coincide (collapsed to a point) has no
    // normals worth comparing.
    bool bStart = true, bEnd = true;
    // One short step among the three is enough to drop a side. adTol[2] is the 0.005 set by
    // st_CheckTSur, not the model's own fit tolerance.
    for (int m = 0; m < 3; ++m) {
        bStart = bStart && !(st_Distance(S[m], S[m + 1]) < adTol[2]);
        bEnd = bEnd && !(st_Distance(E[m], E[m + 1]) < adTol[2]);
    }
    // A fold has to turn the normal over and back again, so a side needs two turns beyond 150
    // degrees. Normals up, down, up, up give two turns and count as folded; up, up, down, down
    // give one and do not, since the surface merely continues facing the other way.
    int nStart = 0, nEnd = 0;
    for (int m = 0; m < 3; ++m) {
        if (bStart && hxVecAng(adTol[0], NS[m], NS[m + 1]) > ST_FOLD_ANGLE)
            ++nStart;
        if (bEnd && hxVecAng(adTol[0], NE[m], NE[m + 1]) > ST_FOLD_ANGLE)
            ++nEnd;
    }
    *pbFolded = nStart > 1 || nEnd > 1 ? 1 : 0;
    return 0;
}

// The knots of the folded narrow spans of one direction appended to the
// list; iSite the code of the fold test, + 1 and + 2 those of the knots.
int st_CollectFoldedKnots(const double adTol[3], NF_SURFACE* pzSurface, int iDir, int nKnot, int nNarrow,
                          const int* aiNarrow, int iSite, std::vector<double>* pvBreak)
{
    // Logs under the name of its caller, which passes the returned code on without logging it
    // again.
    static const char* const acName = "st_CheckTSur";
    for (int i = 0; i < nNarrow; ++i) {
        const int n = aiNarrow[i];
        int bFolded = 0;
        // With iSite 31 for U the codes are 31 for the fold test and 32 and 33 for the two knots;
        // V uses 41 to 43.
        if (const int iRc = st_CheckSurfaceIsFolded(adTol, pzSurface, iDir, nKnot, n, &bFolded))
            return st_StepFail(acName, iSite, iRc, "st_CheckSurfaceIsFolded");
        if (!bFolded)
            continue;
        double adKnot[2] = {0, 0};
        for (int j = 0; j < 2; ++j) {
            if (const int iRc = ac_GetNbfKnot(pzSurface, iDir, n + j, &adKnot[j]))
                return st_StepFail(acName, iSite + 1 + j, iRc, "ac_GetNbfKnot");
        }
        // Neighbouring folded spans share a knot: it is one line.
        for (const double t : adKnot) {
            // Spans 0.5 to 0.501 and 0.501 to 0.502 give three lines, not four: the second span
            // finds 0.501 already listed and adds 0.502 alone.
            const bool bListed = std::any_of(pvBreak->begin(), pvBreak->end(),
                                             [&](double d) { return std::fabs(d - t) <= adTol[1]; });
            if (!bListed)
                pvBreak->push_back(t);
        }
    }
    // Puts the break parameters in ascending order, whatever order the narrow spans were listed
    // in.
    std::sort(pvBreak->begin(), pvBreak->end());
    return 0;
}

// Goes from cheap to costly: permission, tolerances and geometry, narrow spans, fold tests, and
// the break last. Up to the break the surface is only read, so an earlier failure leaves the model
// as it was.
int st_CheckTSur(AX_ELEMENT* pzTSur)
{
    static const char* const acName = "st_CheckTSur";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        // The break rebuilds the faces of the surface.
        if (const int iRc = ax_StepTSurForbidden(acName, 2, pzTSur))
            return iRc;
        double adTol[3] = {0, 0, 0};
        if (const int iRc = ax_GetTol(adTol))
            return st_StepFail(acName, 5, iRc, "ax_GetTol");
        // Replaces the model's fit tolerance in this local copy, so both the narrow-span search
        // and the collapsed-side test measure against 0.005.
        adTol[2] = ST_FOLD_CHECK_FIT_TOL;
        NF_SURFACE* pzSurface = nullptr;
        if (const int iRc = ax_GetTSurGeometryPtr(pzTSur, &pzSurface); iRc != 0 || pzSurface == nullptr)
            return st_StepFail(acName, 6, iRc, "ax_GetTSurGeometryPtr");
        int nU = 0, nV = 0;
        // Receive the index lists of narrow spans that the check hands back through Out().
        KutAxBlock<int> ziU, ziV;
        if (const int iRc = mkCheckNarrowPatch2(adTol, pzSurface, MK_NARROW_MINIMUM, &nU, ziU.Out(), nullptr, &nV,
                                                ziV.Out(), nullptr))
            return st_StepFail(acName, 11, iRc, "mkCheckNarrowPatch2");
        // Most of the work is spared for a surface without narrow spans, as folds are looked for
        // nowhere else.
        if (nU <= 0 && nV <= 0)
            return 0;
        int32_t nUKnot = 0, nVKnot = 0;
        if (const int iRc = nfGetInt(pzSurface, nullptr, nullptr, nullptr, nullptr, &nUKnot, &nVKnot))
            return st_StepFail(acName, 20, iRc, "nfGetInt");
        std::vector<double> vU, vV;
        if (const int iRc = st_CollectFoldedKnots(adTol, pzSurface, 0, nUKnot, nU, ziU.Get(), 31, &vU))
            return iRc;
        if (const int iRc = st_CollectFoldedKnots(adTol, pzSurface, 1, nVKnot, nV, ziV.Get(), 41, &vV))
            return iRc;
        if (vU.empty() && vV.empty())
            return 0;
        // Set up before the break, while the trimmed surface still exists; pzTSur is not used
        // after it has been handed to ax_BreakTSur.
        const StBreakLogForBdf zLog(acName, pzTSur);
        int nPiece = 0;
        KutAxBlock<AX_ELEMENT*> zPieces;
        const int iBreak = ax_BreakTSur(pzTSur, static_cast<int>(vU.size()), vU.data(), static_cast<int>(vV.size()),
                                        vV.data(), &nPiece, zPieces.Out());
        // A break counts as done in the log only if it gave more than one piece. A call that
        // returns 0 with a single piece is logged as failed, yet the step itself still returns 0.
        zLog.Write(iBreak == 0 && nPiece > 1, "BreakFaceFolded", "FailedToBreakFaceFolded");
        if (iBreak != 0)
            return st_StepFail(acName, 51, iBreak, "ax_BreakTSur");
        return 0;
    });
}

}  // namespace

int ax_CleanFoldedSurfaceInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_CleanFoldedSurfaceInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        // The pieces take their ids from the body they are made in.
        const StBodyCurrent zCurrent(pzBody);
        // zCurrent has to outlive the walk, so it is declared in the same scope. A body that
        // cannot be made current shares code 1 with a null body and differs in the message.
        if (!zCurrent.Ok())
            return ax_Fail(acName, 1, "ax_SetCurrentBody");
        // The table-checked walk is used because a break replaces trimmed surfaces while the walk
        // is still running.
        return st_WalkDone(acName, "ax_DoForAllByTableCheckPB",
                           ax_DoForAllByTableCheckPB(pzBody, AX_LIST_BODY_TSUR, st_CheckTSur, AX_WALK_GO_ON,
                                                     AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO));
    });
}

int ax_CleanFoldedSurfaceAll()
{
    return st_ForEachLoadedBody(ax_CleanFoldedSurfaceInBody);
}
