/*
 * Walks the edges of a body and, for curves that carry a given type mark, throws away the stored
 * analytic form and derives it again from the NURBS data. A thin visitor per type fixes the mark
 * and hands the edge to st_AttachAnalyticLine, where the work is done. A curve that still has its
 * type is finished there; another goes on, as the switches allow, to the Bezier conversion and
 * then to new UV curves for the loops around the edge. That order matters, because the UV curves
 * are made from the converted edge curve.
 */
#include "vuq_cleaner/topology_repair/ax_AttachLineAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_apx/bezier/ax_ConvertCurveIntoBezier.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_cleaner/representation_fix/ax_ForbidChangeStep.h"
#include "vuq_geometry/interface/query/analytic/gm_AnalyticCurve.h"
#include "vuq_list/KliListType.h"
#include "vuq_uv/ax_SetPreciseUVCurveToLoop.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"

namespace {

// Compared directly with what ac_GetNbcType reports and written back by ac_SetNbcType, so the
// numbers must stay in step with that library.
enum : int { ST_NBC_GENERAL = 0, ST_NBC_LINE = 1, ST_NBC_CIRCLE = 3, ST_NBC_ELLIPSE = 4 };

// Takes one UV curve of the edge but works on the whole loop that holds it, so the loop's other UV
// curves are handled as well. An edge between two faces thus leads to one call for the loop on
// either side.
int st_CalcUvc(AX_ELEMENT* pzUvc)
{
    static const char* const acName = "st_CalcUvc";
    double adTol[3] = {0, 0, 0};
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(acName, 11, iRc, "ax_GetTol");
    AX_ELEMENT* pzLoop = nullptr;
    if (const int iRc = ax_GetUvcLoop(pzUvc, &pzLoop); iRc != 0 || pzLoop == nullptr)
        return st_StepFail(acName, 12, iRc, "ax_GetUvcLoop");
    if (const int iRc = ax_SetPreciseUVCurveToLoop(adTol, adTol[2], pzLoop))
        return st_StepFail(acName, 13, iRc, "ax_SetPreciseUVCurveToLoop");
    return 0;
}

// The list walk passes its visitor nothing but the element, so the wanted type has to be fixed in
// a function of its own.
int st_AttachLine(AX_ELEMENT* pzEdge)
{
    return st_AttachAnalyticLine(pzEdge, ST_NBC_LINE);
}

int st_AttachCircle(AX_ELEMENT* pzEdge)
{
    return st_AttachAnalyticLine(pzEdge, ST_NBC_CIRCLE);
}

int st_AttachEllipse(AX_ELEMENT* pzEdge)
{
    return st_AttachAnalyticLine(pzEdge, ST_NBC_ELLIPSE);
}

// The body is made current for the length of the walk. AX_WALK_GO_ON lets the walk pass a failing
// edge and reach the rest; acName is the public caller's name, so errors are logged under it.
int st_ForEdgesOfBody(const char* acName, AX_ELEMENT* pzBody, AX_LIST_VISITOR pfEdge)
{
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        const StBodyCurrent zCurrent(pzBody);
        if (!zCurrent.Ok())
            return ax_Fail(acName, AX_RC_INTERNAL, "ax_SetCurrentBody");
        return st_WalkDone(acName, "ax_DoForAllByTablePB",
                           ax_DoForAllByTablePB(pzBody, AX_LIST_BODY_EDGE, pfEdge, AX_WALK_GO_ON,
                                                AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO));
    });
}

}  // namespace

int st_AttachAnalyticLine(AX_ELEMENT* pzEdge, int iType)
{
    static const char* const acName = "st_AttachAnalyticLine";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        double adTol[3] = {0, 0, 0};
        if (const int iRc = ax_GetTol(adTol))
            return st_StepFail(acName, 1, iRc, "ax_GetTol");
        NW_CURVE* pzGeom = nullptr;
        if (const int iRc = ax_GetEdgeGeometryPtr(pzEdge, &pzGeom); iRc != 0 || pzGeom == nullptr)
            return st_StepFail(acName, 11, iRc, "ax_GetEdgeGeometryPtr");
        int iNow = ST_NBC_GENERAL;
        if (const int iRc = ac_GetNbcType(pzGeom, &iNow))
            return st_StepFail(acName, 12, iRc, "ac_GetNbcType");
        // Tested before the forbid mark, so a forbidden edge of another type gives 0 and not the
        // refusal code.
        if (iNow != iType)
            return 0;
        if (const int iRc = ax_StepEdgeForbidden(acName, 2, pzEdge))
            return iRc;
        // The form is taken afresh from the NURBS data; a stale one would
        // stand for a shape the curve no longer has.
        ac_UpdateNbcAnalytic(pzGeom, nullptr);
        // A failed attach is an expected answer here: the curve is not of the marked type. The
        // error is cleared, the mark goes back to general, and control runs on to the conversion
        // below instead of returning.
        if (const int iRc = gm_AttachAnalyticCurve(adTol, pzGeom)) {
            ax_ErrorClear(acName, iRc, "gm_AttachAnalyticCurve", __FILE__, __LINE__);
            if (const int iSet = ac_SetNbcType(pzGeom, ST_NBC_GENERAL))
                return st_StepFail(acName, 22, iSet, "ac_SetNbcType");
        } else {
            // The attach can succeed and still leave another type on the curve, so the type is
            // read again. A match ends the work with the curve's control points untouched; a
            // mismatch goes the same way as a failed attach.
            if (const int iRc = ac_GetNbcType(pzGeom, &iNow))
                return st_StepFail(acName, 12, iRc, "ac_GetNbcType");
            if (iNow == iType)
                return 0;
        }
        // With this switch off the edge keeps its control points and has merely lost the mark.
        // With it on, a cubic of five control points with one inner knot at 0.5 becomes two
        // segments sharing a point, 2 * 3 + 1 = 7 control points.
        if (st_RepairSwitch(AX_SW_NURBS_CV_BEZIER) == 0)
            return 0;
        AX_ELEMENT* pzCurve = nullptr;
        if (const int iRc = ax_GetEdgeCurve(pzEdge, &pzCurve); iRc != 0 || pzCurve == nullptr)
            return st_StepFail(acName, 23, iRc, "ax_GetEdgeCurve");
        if (const int iRc = ax_ConvertCurveIntoBezier(adTol, st_RepairSwitch(AX_SW_RESET_BEZIER_KNOT), pzCurve))
            return st_StepFail(acName, 24, iRc, "ax_ConvertCurveIntoBezier");
        // The conversion leaves the edge's UV curves without 2D curves, so with this switch off
        // they stay that way after a return of 0.
        if (st_RepairSwitch(AX_SW_UV_WRITE_SWITCH) == 0)
            return 0;
        // Unlike the walk over the body, this one stops at the first failure, and the edge is then
        // reported as failed.
        if (const int iRc = ax_DoForAllByTable(pzEdge, AX_LIST_EDGE_UVC, st_CalcUvc, AX_WALK_STOP))
            return st_StepFail(acName, 31, iRc, "ax_DoForAll");
        return 0;
    });
}

int ax_AttachLineInBody(AX_ELEMENT* pzBody)
{
    return st_ForEdgesOfBody("ax_AttachLineInBody", pzBody, st_AttachLine);
}

int ax_AttachLineAll()
{
    return st_ForEachLoadedBody(ax_AttachLineInBody);
}

int ax_AttachCircleInBody(AX_ELEMENT* pzBody)
{
    return st_ForEdgesOfBody("ax_AttachCircleInBody", pzBody, st_AttachCircle);
}

int ax_AttachCircleAll()
{
    return st_ForEachLoadedBody(ax_AttachCircleInBody);
}

int ax_AttachEllipseInBody(AX_ELEMENT* pzBody)
{
    return st_ForEdgesOfBody("ax_AttachEllipseInBody", pzBody, st_AttachEllipse);
}

int ax_AttachEllipseAll()
{
    return st_ForEachLoadedBody(ax_AttachEllipseInBody);
}
