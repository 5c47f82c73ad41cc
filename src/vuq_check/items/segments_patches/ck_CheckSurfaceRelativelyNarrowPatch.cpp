/*
 * Searches a trimmed surface for patches that are narrow in relation to a ratio rather than to a
 * fixed width, and records their U and V indices. The body function hands the ratio to the shared
 * surface walk, whose adapter calls the per-surface check. That check decides first whether the
 * surface is to be tested and whether the ratio is usable, and only then fetches the geometry.
 */
#include "vuq_check/items/segments_patches/ck_CheckPatchUsageAndPole.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/surfaces/ck_ErrorRecordsOfSurfaces.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_check/items/surface_shape/st_SurfaceItemWalk.h"
#include "vuq_geometry/check/surface_patch/gm_CheckRelativelyNarrowPatch.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

int st_CheckSurfaceRelativelyNarrowPatch(AX_ELEMENT* pzTSur, int64_t lData)
{
    return st_SurfaceItemStep<double, &ck_CheckSurfaceRelativelyNarrowPatch>(
        "st_CheckSurfaceRelativelyNarrowPatch", "ck_CheckSurfaceRelativelyNarrowPatch", pzTSur, lData);
}

} // namespace

int ck_CheckSurfaceRelativelyNarrowPatch(AX_ELEMENT* pzTSur, double dRatio, int* pbFound)
{
    static const char* const NAME = "ck_CheckSurfaceRelativelyNarrowPatch";
    return KXU_GUARD_RC(NAME, 99, [&] {
        int iMust = 0;
        if (ck_ElementMustBeChecked2(pzTSur, AX_CHECK_SURFACE_RELATIVELY_NARROW_PATCH, 0, &iMust) != 0)
            return ax_Fail(NAME, 1, "ck_ElementMustBeChecked2");
        // A surface that is not to be checked ends as a success without writing pbFound, and so
        // does a ratio that is too small. The caller must set the flag beforehand.
        if (iMust == 0)
            return 0;
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(NAME, 2, "ax_GetTol");
        // A ratio this small cannot be inverted into a meaningful one.
        if (dRatio < adTol[1])
            return 0;
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(NAME, 11, "ax_GetTSurGeometryPtr");
        CkArray<int> zU, zV;
        // The search expects the inverse of the caller's ratio, so 0.01 is passed as 100. The test
        // against adTol[1] has to stay ahead of this division, as it turns away a ratio of zero
        // when that tolerance is positive.
        if (gm_CheckRelativelyNarrowPatch2(adTol, 1.0 / dRatio, pzSurface, 0, &zU.n, &zU.p, &zV.n, &zV.p) != 0)
            return ax_Fail(NAME, 12, "gm_CheckRelativelyNarrowPatch2");
        // A record needs an entry in at least one direction, and only a completed search sets the
        // flag to 0.
        if (zU.n <= 0 && zV.n <= 0) {
            if (pbFound != nullptr)
                *pbFound = 0;
            return 0;
        }
        if (ck_SetErrorSurfaceRelativelyNarrowPatch(pzTSur, zU.n, zU.p, zV.n, zV.p, nullptr) != 0)
            return ax_Fail(NAME, 14, "ck_SetErrorSurfaceRelativelyNarrowPatch");
        if (pbFound != nullptr)
            *pbFound = 1;
        return 0;
    });
}

int ck_CheckSurfaceRelativelyNarrowPatchInBody(AX_ELEMENT* pzBody, double dRatio)
{
    return st_WalkTrimmedSurfaces(pzBody, st_CheckSurfaceRelativelyNarrowPatch, dRatio);
}
