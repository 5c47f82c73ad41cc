/*
 * Prepares the surfaces and existing UV geometry of a model or body, then produces the UV curves
 * by one of two exclusive routes, polylines or calculated curves. Each operation has a model-wide
 * and a one-body form, and the target's kind picks between them throughout. The steps work in
 * place on the same geometry, so their order matters: preparation, calculation, cusp breaking,
 * short segment removal, final clean-up. A failing operation does not stop those after it.
 */
#include "vuq_cleaner/healing_driver/curves_surfaces/Exec_cluval.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_BreakCuspInUvcAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_ExtendSurfWithEdgesNearBndAll.h"
#include "vuq_cleaner/healing_driver/self_intersection/ax_Improve2DCurveOfAcutelyConnectedEdgesInBody.h"
#include "vuq_cleaner/healing_driver/short_edges/ax_RemoveShortSegmentInBody.h"
#include "vuq_cleaner/preprocessing/ax_CalculateUVInBody.h"
#include "vuq_cleaner/preprocessing/ax_stdsrfInBody.h"
#include "vuq_cleaner/repair_steps/ax_CalculateUVPolylineAll.h"
#include "vuq_cleaner/repair_steps/ax_RemoveIllegalUvGeometryAll.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_file/entry_point/ax_ReportStatus.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_uv/ax_stfcpu.h"

namespace {

// The writer's value that asks for UV polylines.
const int ST_UV_WRITE_POLYLINE = 4;
// EXTEND_SURF_NEAR_EDGE: the extension also before the UV calculation.
const int ST_EXTEND_NEAR_EDGE_BEFORE_UV = 0x8;

int Sw(AxSwitchId e)
{
    return st_RepairSwitch(e);
}

bool IsModel(const HealStepTarget& zTarget)
{
    return zTarget.iKind == AX_HEAL_TARGET_MODEL;
}

int st_RemoveIllegalUv(const HealStepTarget& zTarget)
{
    return IsModel(zTarget) ? ax_RemoveIllegalUvGeometryAll() : ax_RemoveIllegalUvGeometryInBody(zTarget.pzElement);
}

int st_ModifyPlaneSize(const HealStepTarget& zTarget)
{
    // The tolerances are read before either form is chosen; if that fails, no plane is resized.
    double adTol[3];
    if (const int iRc = ax_GetTol(adTol))
        return ax_Fail("Exec_cluval", iRc, "ax_GetTol");
    return IsModel(zTarget) ? ax_ModifyPlaneSizeAll(adTol) : ax_ModifyPlaneSizeInBody(adTol, zTarget.pzElement);
}

int st_CalculateUv(const HealStepTarget& zTarget, int iUvWrite)
{
    if (IsModel(zTarget))
        return ax_cluval2(iUvWrite, 1, 1);
    // The element is needed for a body target alone, so a null one is refused here with code 1 and
    // not for a model target.
    if (zTarget.pzElement == nullptr)
        return ax_Fail("Exec_cluval", 1, "NULL input");
    return ax_CalculateUVInBody(static_cast<_AX_BODY*>(zTarget.pzElement), iUvWrite, 1, Sw(AX_SW_MAINTAIN_FACE_DIR),
                                Sw(AX_SW_CHECK_TFACE_SENSE));
}

}  // namespace

// Walks the body's face list and hands each face to ax_stfcpu; a null body gives code 1 before any
// walk.
int ax_CalculateUvcInBody(AX_ELEMENT* pzBody)
{
    if (pzBody == nullptr)
        return ax_Fail("ax_CalculateUvcInBody", 1, "NULL input");
    return ax_DoForAllPB(pzBody, AX_LIST_BODY_FACE, ax_stfcpu, AX_WALK_GO_ON, 0, 100);
}

int ax_CalculateUvcAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_CalculateUvcInBody, AX_WALK_GO_ON);
}

int Exec_cluval(const HealStepTarget& zTarget)
{
    // This value is both the gate of the whole step and the choice of route further down.
    const int iUvWrite = Sw(AX_SW_UV_WRITE_SWITCH);
    if (iUvWrite == 0)
        return 0;
    const bool bModel = IsModel(zTarget);
    AX_ELEMENT* pzBody = zTarget.pzElement;
    // This code survives only if no later operation runs, and one always does, since the last
    // branch has a calculation on either side.
    int iRc = st_ModifyPlaneSize(zTarget);
    // Illegal UV geometry would be taken as usable by the calculation.
    const bool bRemove = Sw(AX_SW_REMOVE_ILLEGAL_UVC) != 0;
    if (bRemove)
        iRc = st_RemoveIllegalUv(zTarget);
    // A bit test: a value of 0x9 asks for the extension here, a value of 0x1 does not.
    if ((Sw(AX_SW_EXTEND_SURF_NEAR_EDGE) & ST_EXTEND_NEAR_EDGE_BEFORE_UV) != 0)
        iRc = bModel ? ax_ExtendSurfWithEdgesNearBndAll() : ax_ExtendSurfWithEdgesNearBndInBody(pzBody);
    if (Sw(AX_SW_CHECK_OVERLAP_AT_CONNECTION_IN_LOOP) != 0)
        iRc = bModel ? ax_Improve2DCurveOfAcutelyConnectedEdgesAll()
                     : ax_Improve2DCurveOfAcutelyConnectedEdgesInBody(pzBody);
    if (iUvWrite == ST_UV_WRITE_POLYLINE) {
        ax_ReportStatus("Calculating all UV polyline curve!!");
        iRc = bModel ? ax_CalculateUVPolylineAll() : ax_CalculateUVPolylineInBody(pzBody);
    } else {
        ax_ReportStatus("Calculating all UV curve!!");
        iRc = st_CalculateUv(zTarget, iUvWrite);
        if (Sw(AX_SW_BREAK_CUSP_IN_UVC) != 0) {
            // Cusp breaking uses the tolerance just when the short segment removal below is
            // switched off.
            const int bUseTol = Sw(AX_SW_REMOVE_SEG_CRV) == 0;
            // Stricter than bRemove: a switch value of 2 turns on the removals before and after,
            // yet passes 0 here.
            const int bRemoveUv = Sw(AX_SW_REMOVE_ILLEGAL_UVC) == 1;
            const int bDivide = Sw(AX_SW_DIVIDE_SELFINT_FACE) != 0;
            iRc = bModel ? ax_BreakCuspInUvcAll(bUseTol, bRemoveUv, bDivide)
                         : ax_BreakCuspInUvcInBody(pzBody, bUseTol, bRemoveUv, bDivide);
            // Without removal of illegal geometry the curves are calculated a second time after
            // the cusps are broken; with it, the step relies on the removal at the end.
            if (Sw(AX_SW_REMOVE_ILLEGAL_UVC) == 0)
                iRc = st_CalculateUv(zTarget, iUvWrite);
            // Comes after the possible second calculation, so short segments are removed from the
            // curves that remain.
            if (Sw(AX_SW_REMOVE_SEG_CRV) != 0)
                iRc = bModel ? ax_RemoveShortSegmentAll() : ax_RemoveShortSegmentInBody(pzBody);
        }
    }
    // The removal's code replaces whatever the calculation returned, even a failure.
    return bRemove ? st_RemoveIllegalUv(zTarget) : iRc;
}
