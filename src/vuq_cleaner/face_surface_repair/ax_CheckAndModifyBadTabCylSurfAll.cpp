/*
 * Finds tabulated cylinders whose sweeping curve crosses itself in projection and retypes them as
 * general surfaces, in place. The model walk calls the body walk, which hands each trimmed surface
 * to a callback that filters by type, runs the check and changes the type code. Surfaces of other
 * types and sound cylinders are left as they are.
 */
#include "vuq_cleaner/face_surface_repair/ax_CheckAndModifyBadTabCylSurfAll.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/check/surface_shape/gm_IsSurfTabCylAndSweepingCurveSelfInt2D.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"

#include <cstdint>
#include <cstdio>

namespace {

const char* const NAME_ONE = "st_CheckTabCylSweepingCurveForOneSurf";

// The type codes this step compares with and writes, as ac_GetNbfType and ac_SetNbfType use them.
enum { ST_TYPE_GENERAL = 0, ST_TYPE_TABCYL = 7 };

// Works through the surface's own geometry pointer, so the retyping takes effect in the model
// without a write-back. Each failure has its own code, and up to code 11 nothing has been changed
// yet.
int st_CheckTabCylSweepingCurveForOneSurf(AX_ELEMENT* pzTSur)
{
    return KXU_GUARD_RC(NAME_ONE, static_cast<int>(AX_RC_INTERNAL), [&] {
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            return st_StepFail(NAME_ONE, 1, 1, "ax_GetTol");
        double dTol6 = 0.0;
        if (ax_GetTolByIndex(6, &dTol6) != 0)
            return st_StepFail(NAME_ONE, 2, 2, "ax_GetTolByIndex");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
            return st_StepFail(NAME_ONE, 3, 3, "ax_GetTSurGeometryPtr");
        int iType = -1;
        if (ac_GetNbfType(pzSurface, &iType) != 0)
            return st_StepFail(NAME_ONE, 4, 4, "ac_GetNbfType");
        // The self-intersection check is meant for tabulated cylinders, so other types leave here
        // with 0, which the walk takes as success.
        if (iType != ST_TYPE_TABCYL)
            return 0;
        int bSelfInt = 0;
        if (gm_IsSurfTabCylAndSweepingCurveSelfInt2D(adTol, dTol6, pzSurface, &bSelfInt) != 0)
            return st_StepFail(NAME_ONE, 11, 11, "gm_IsSurfTabCylAndSweepingCurveSelfInt2D");
        if (bSelfInt == 0)
            return 0;
        // Only the type code changes; the control points and knots keep describing the same shape,
        // so faces and edges on the surface still fit.
        if (ac_SetNbfType(pzSurface, ST_TYPE_GENERAL) != 0)
            return st_StepFail(NAME_ONE, 12, 12, "ac_SetNbfType");
        if (ax_GetDebugLevel() > 1) {
            int32_t iId = 0;
            // The surface is already converted and the id serves the message alone, so a failed
            // lookup prints 0 instead of failing the step.
            if (ax_getidx(pzTSur, &iId) != 0)
                iId = 0;
            ax_ShowMessageString(AX_MESSAGE_INFO, 2,
                                 "The sweeping curve of tabcyl surface projected to the plane perpendicular to "
                                 "sweeping vector is self-intersecting.");
            char acText[64];
            // The fixed text takes 33 characters and a 32-bit id at most 11, so with the
            // terminator 45 of the 64 bytes are enough.
            std::snprintf(acText, sizeof acText, "Convert to general surface. ID=[%ld]", static_cast<long>(iId));
            ax_ShowMessageString(AX_MESSAGE_INFO, 2, acText);
        }
        return 0;
    });
}

}  // namespace

int ax_CheckAndModifyBadTabCylSurfInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_CheckAndModifyBadTabCylSurfInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        // One failing surface does not end the walk, so the surfaces after it are still checked.
        return st_WalkDone(acName, "ax_DoForAllPB",
                           ax_DoForAllPB(pzBody, AX_LIST_BODY_TSUR, st_CheckTabCylSweepingCurveForOneSurf,
                                         AX_WALK_GO_ON, AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO));
    });
}

int ax_CheckAndModifyBadTabCylSurfAll()
{
    return st_ForEachLoadedBody(ax_CheckAndModifyBadTabCylSurfInBody);
}
