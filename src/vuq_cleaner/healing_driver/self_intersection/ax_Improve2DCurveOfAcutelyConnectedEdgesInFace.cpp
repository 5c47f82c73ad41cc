/*
 * Drops the UV curves on both sides of each sharp corner of a face and has them computed again.
 * The face form first sets the UV curves from the edges and goes on only when all are precise,
 * then walks loops and their UV curves to remove 2D geometry. The same precision test, asked
 * again, tells whether a removal took place, so the two tests must stay on either side of the
 * walk.
 */
#include "vuq_cleaner/healing_driver/self_intersection/ax_Improve2DCurveOfAcutelyConnectedEdgesInFace.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_check/items/ck_EdgeConnectionItems.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/face_geometry/ax_RemoveUvc2DGeometry.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_CheckPreciseUVCurveIsSet.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/ax_stfcpu.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>

namespace {

// A face made by a repair that already chose its UV curves.
const int ST_FACE_CREATED_BY_REPAIR = 3;
// Index of the angle tolerance among the model tolerances; its value is in degrees.
const int ST_MODEL_TOL_ANGLE = 3;
// The side of ck_CheckEdgesAcuteConnection that looks at the next UV curve.
const int ST_NEXT_CORNER = 2;

// Looks only at the corner towards the next UV curve, as the walk over the loop brings the corner
// behind it up with the previous one.
int st_Remove2DCurveIfAcutelyConnected2NextUvcInLoop(AX_ELEMENT* pzUvc)
{
    static const char* const acName = "st_Remove2DCurveIfAcutelyConnected2NextUvcInLoop";
    double dAngle = 0.0;
    if (const int iRc = ax_GetModelTolerance(ax_GetModel(), ST_MODEL_TOL_ANGLE, &dAngle))
        return st_StepFail(acName, 1, iRc, "ax_GetModelTolerance");
    int bAcute = 0;
    if (const int iRc = ck_CheckEdgesAcuteConnection(pzUvc, ST_NEXT_CORNER, dAngle, &bAcute))
        return st_StepFail(acName, 11, iRc, "ck_CheckEdgesAcuteConnection");
    if (bAcute == 0)
        return 0;
    if (const int iRc = ax_RemoveUvc2DGeometry(pzUvc))
        return st_StepFail(acName, 21, iRc, "ax_RemoveUvc2DGeometry");
    // Degenerate UV curves are stepped over, so this is the curve that really meets the corner.
    // Finding none is a failure even when the call returns 0, and by then the first curve's 2D
    // geometry is already gone.
    AX_ELEMENT* pzNext = nullptr;
    if (const int iRc = ax_GetNonDegenUvcNextInLoop(pzUvc, &pzNext); iRc != 0 || pzNext == nullptr)
        return st_StepFail(acName, 22, iRc, "ax_GetNonDegenUvcNextInLoop");
    if (const int iRc = ax_RemoveUvc2DGeometry(pzNext))
        return st_StepFail(acName, 23, iRc, "ax_RemoveUvc2DGeometry");
    return 0;
}

int st_Remove2DCurvesInLoop(AX_ELEMENT* pzLoop)
{
    return ax_DoForAll(pzLoop, AX_LIST_LOOP_UVC, st_Remove2DCurveIfAcutelyConnected2NextUvcInLoop, AX_WALK_GO_ON);
}

} // namespace

int ax_Improve2DCurveOfAcutelyConnectedEdgesInFace(AX_ELEMENT* pzFace)
{
    static const char* const acName = "ax_Improve2DCurveOfAcutelyConnectedEdgesInFace";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        int iStatus = 0;
        if (pzFace == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        if (const int iRc = ax_GetFaceCreateStatus(pzFace, &iStatus))
            return st_StepFail(acName, 1, iRc, "ax_GetFaceCreateStatus");
        if (iStatus == ST_FACE_CREATED_BY_REPAIR)
            return 0;
        if (const int iRc = ax_stfcpu(pzFace))
            return st_StepFail(acName, 11, iRc, "ax_stfcpu");
        int bPrecise = 0;
        if (const int iRc = ax_CheckPreciseUVCurveIsSet(pzFace, &bPrecise))
            return st_StepFail(acName, 12, iRc, "ax_CheckPreciseUVCurveIsSet");
        if (bPrecise == 0)
            return 0;
        if (const int iRc = ax_DoForAll(pzFace, AX_LIST_FACE_LOOP, st_Remove2DCurvesInLoop, AX_WALK_GO_ON))
            return st_StepFail(acName, 21, iRc, "ax_DoForAll");
        if (const int iRc = ax_CheckPreciseUVCurveIsSet(pzFace, &bPrecise))
            return st_StepFail(acName, 22, iRc, "ax_CheckPreciseUVCurveIsSet");
        // Everything was precise before the walk, so a face that still is has lost no curve and
        // needs no recomputation.
        if (bPrecise != 0)
            return 0;
        double adTol[3] = {0.0, 0.0, 0.0};
        if (const int iRc = ax_GetTol(adTol))
            return st_StepFail(acName, 23, iRc, "ax_GetTol");
        // The tolerance is 0.375 of the third value but at least twice the first. With 0.01 and
        // 0.1 it is max(0.0375, 0.02) = 0.0375; with 0.01 and 0.04 it is max(0.015, 0.02) = 0.02.
        adTol[2] = std::max(0.375 * adTol[2], 2.0 * adTol[0]);
        if (const int iRc = ax_CreateUVCurveOnFace(adTol, adTol[2], pzFace))
            ax_ErrorClear(acName, iRc, "ax_CreateUVCurveOnFace", __FILE__, __LINE__);
        // Runs even when the recomputation failed, and neither failure reaches the caller, who
        // gets 0.
        if (const int iRc = ax_stfcpu(pzFace))
            ax_ErrorClear(acName, iRc, "ax_stfcpu", __FILE__, __LINE__);
        return 0;
    });
}
