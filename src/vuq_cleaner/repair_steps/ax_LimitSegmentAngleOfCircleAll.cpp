/*
 * Rebuilds the NURBS data of edge curves typed as circles so that their segments obey a given
 * circle segment count. The healing step reads the count from a switch and passes it to all loaded
 * bodies or to one. The body function puts the count into the NURBS library's own setting, walks
 * the edges, and lets a guard put the old count back. The edge function takes no count: it
 * converts under whatever setting is in force, so a direct caller has to set that first.
 */
#include "vuq_cleaner/repair_steps/ax_LimitSegmentAngleOfCircleAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/preprocessing/st_NurbsRecordGuard.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_geometry/interface/query/analytic/gm_AnalyticCurve.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_conic.h"

namespace {

// The curve keeps its geometry and is plain NURBS from now on.
void st_DropCircleForm(NW_CURVE* pzGeom)
{
    ac_SetNbcType(pzGeom, NW_TYPE_GENERAL);
}

}  // namespace

int ax_LimitSegmentAngleOfCircleAll(int iCount)
{
    return st_ForEachLoadedBodyWith<ax_LimitSegmentAngleOfCircleInBody>(iCount);
}

int ax_LimitSegmentAngleOfCircleInBody(AX_ELEMENT* pzBody, int iCount)
{
    static const char* const acName = "ax_LimitSegmentAngleOfCircleInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL input");
        // The old count must be read before the new one is set; otherwise the guard would restore
        // the new count.
        StSegmentCountGuard zSaved(nwGetCirMaxNumSeg, nwSetCirMaxNumSeg);
        if (const int iRc = zSaved.Save())
            return st_StepFail(acName, 11, iRc, "nwGetCirMaxNumSeg");
        if (const int iRc = nwSetCirMaxNumSeg(iCount))
            return st_StepFail(acName, 12, iRc, "nwSetCirMaxNumSeg");
        // An edge that answers with the forbid-change code does not make the walk fail, so the
        // other edges are still handled and the body can return 0.
        if (const int iRc =
                ax_DoForAllByTablePB(pzBody, AX_LIST_BODY_EDGE, st_LimitSegmentAngleOfCircle, AX_WALK_GO_ON, 0, 100))
            return st_StepFail(acName, 13, iRc, "ax_DoForAllByTablePB");
        return 0;
    });
}

int st_LimitSegmentAngleOfCircle(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "st_LimitSegmentAngleOfCircle";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        AX_ELEMENT* pzCurve = nullptr;
        if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(acName, 11, "ax_GetEdgeCurve");
        NW_CURVE* pzGeom = nullptr;
        if (ax_GetCurveGeometryPtr(pzCurve, &pzGeom) != 0 || pzGeom == nullptr)
            return ax_Fail(acName, 12, "ax_GetCurveGeometryPtr");
        int iType = NW_TYPE_GENERAL;
        if (const int iRc = ac_GetNbcType(pzGeom, &iType))
            return st_StepFail(acName, 13, iRc, "ac_GetNbcType");
        // The type is tested before the forbid-change mark, so a marked edge that is not a circle
        // still gives 0.
        if (iType != NW_TYPE_CIRCLE)
            return 0;
        int bForbid = 0;
        if (const int iRc = st_IsForbidChange(pzEdge, &bForbid))
            return st_StepFail(acName, 14, iRc, "st_IsForbidChange");
        // Returned without ax_fail, because passing over a protected edge is an expected outcome
        // and leaves no error entry.
        if (bForbid)
            return static_cast<int>(AX_RC_FORBID_CHANGE);
        double adTol[3];
        if (const int iRc = ax_GetTol(adTol))
            return st_StepFail(acName, 21, iRc, "ax_GetTol");
        // The circle is rebuilt from the form, so the form is taken afresh
        // from the NURBS data: a stale one must not move the edge.
        ac_UpdateNbcAnalytic(pzGeom, nullptr);
        // With no form to rebuild from, the curve must not go on claiming to be a circle, so only
        // its type code is changed.
        if (const int iRc = gm_AttachAnalyticCurve(adTol, pzGeom)) {
            st_DropCircleForm(pzGeom);
            return st_StepFail(acName, 22, iRc, "gm_AttachAnalyticCurve");
        }
        void* pForm = nullptr;
        // Attaching can succeed without giving a circle, for example when the net was stretched
        // into an ellipse. No callee code exists in that case, hence the 0 passed on.
        if (ac_GetNbcConstCircle(pzGeom, &pForm) != 0 || pForm == nullptr) {
            st_DropCircleForm(pzGeom);
            return st_StepFail(acName, 23, 0, "Internal error");
        }
        NwCachedDataGuard zNew;
        // The form belongs to pzGeom and is only borrowed, so it has to be used before the
        // geometry is replaced. The new curve is held by zNew. With a count of 4, a full circle
        // comes back in segments of at most 90 degrees.
        if (const int iRc = gm_CnvCircleToNURB(static_cast<const NW_CIRCLE*>(pForm), zNew.Out()))
            return st_StepFail(acName, 24, iRc, "gm_CnvCircleToNURB");
        if (zNew.Get() == nullptr)
            return st_StepFail(acName, 24, 0, "gm_CnvCircleToNURB");
        if (const int iRc = ax_ReplaceCurveGeometry(pzCurve, zNew.Get()))
            return st_StepFail(acName, 31, iRc, "ax_ReplaceCurveGeometry");
        return 0;
    });
}

int Exec_LimitSegmentAngleOfCircleAll(const HealStepTarget& zTarget)
{
    // The switch is read once, so the on/off test and both entries work with the same number.
    const int iCount = st_RepairSwitch(AX_SW_MAX_SEG_CIR);
    return st_RunHealStep(
        zTarget, iCount != 0, "Modifying NURBS expression of circle to limit max angle for a segment!!",
        [&] { return ax_LimitSegmentAngleOfCircleAll(iCount); },
        [&](AX_ELEMENT* pzBody) { return ax_LimitSegmentAngleOfCircleInBody(pzBody, iCount); });
}
