/*
 * Turns surfaces of revolution whose profile does not lie in a plane with the axis into general
 * surfaces. The model walk calls the body walk, and that runs one callback per trimmed surface.
 * The callback tests the type, then coplanarity, then drops the analytic form and resets the type
 * in place.
 */
#include "vuq_cleaner/face_surface_repair/ax_CheckRevProfileAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/check/gm_CheckRevProfile.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"

#include <cstdint>
#include <cstdio>

namespace {

const char* const NAME_ONE = "st_CheckRevProfileOne";

enum { ST_TYPE_GENERAL = 0, ST_TYPE_REVOLUTION = 6 };

// Gives the same number as the logged site and as the return code, so a code from this step names
// the place that failed and not the callee's own error.
#define ST_FAIL(code, callee) st_StepFail(NAME_ONE, (code), (code), (callee))

// Changes the geometry the trimmed surface holds, not a copy. Other types and coplanar profiles
// return 0 untouched, and codes 1 to 21 also leave the surface as it was.
int st_CheckRevProfileOne(AX_ELEMENT* pzTSur)
{
    return KXU_GUARD_RC(NAME_ONE, static_cast<int>(AX_RC_INTERNAL), [&] {
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            return ST_FAIL(1, "ax_GetTol");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
            return ST_FAIL(11, "ax_GetTSurGeometryPtr");
        int iType = -1;
        if (ac_GetNbfType(pzSurface, &iType) != 0)
            return ST_FAIL(12, "ac_GetNbfType");
        if (iType != ST_TYPE_REVOLUTION)
            return 0;
        int bPlanar = 0;
        if (gm_CheckRevProfile(adTol, pzSurface, &bPlanar) != 0)
            return ST_FAIL(21, "gm_CheckRevProfile");
        // A non-zero flag means the profile and the axis share a plane, so the surface may stay a
        // revolution.
        if (bPlanar != 0)
            return 0;
        // The null takes the analytic form off before the type is reset, so a surface that becomes
        // general carries no revolution data that contradicts it. If this fails, the type is not
        // touched.
        if (ac_UpdateNbfAnalytic(pzSurface, nullptr) != 0)
            return ST_FAIL(22, "ac_UpdateNbfAnalytic");
        if (ac_SetNbfType(pzSurface, ST_TYPE_GENERAL) != 0)
            return ST_FAIL(23, "ac_SetNbfType");
        if (ax_GetDebugLevel() > 1) {
            int32_t iId = 0;
            // Reached after the conversion is complete, and only at debug level 2 or higher. Code
            // 24 therefore reports a missing id on a surface that is already general.
            if (ax_getidx(pzTSur, &iId) != 0)
                return ST_FAIL(24, "ax_getidx");
            ax_ShowMessageString(AX_MESSAGE_INFO, 2, "Profile curve and axis are not coplanar.");
            char acText[64];
            // The fixed text is 34 characters and a 32-bit id at most 11, which with the
            // terminator makes 46 of the 64 bytes.
            std::snprintf(acText, sizeof acText, "Convert the type to general. ID=[%ld]", static_cast<long>(iId));
            ax_ShowMessageString(AX_MESSAGE_INFO, 2, acText);
        }
        return 0;
    });
}

}  // namespace

int ax_CheckRevProfileInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_CheckRevProfileInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        // The walk goes on past a failing surface, so one bad profile does not keep the others
        // from being checked.
        return st_WalkDone(acName, "ax_DoForAllPB",
                           ax_DoForAllPB(pzBody, AX_LIST_BODY_TSUR, st_CheckRevProfileOne, AX_WALK_GO_ON,
                                         AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO));
    });
}

int ax_CheckRevProfileAll()
{
    return st_ForEachLoadedBody(ax_CheckRevProfileInBody);
}
