/*
 * Has the geometry library look for badly proportioned patches of a trimmed surface against a
 * given ratio, and stores what it finds as one error record on that surface. The body-level
 * function walks the trimmed surfaces and hands each one, with the ratio, to a small adapter that
 * calls the per-surface function. That function gets tolerances and geometry first, then runs the
 * search, and writes a record only when the search returns at least one patch.
 */
#include "vuq_check/items/segments_patches/ck_CheckFragmentation.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/surfaces/ck_ErrorRecordsOfSurfaces.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_check/items/surface_shape/st_SurfaceItemWalk.h"
#include "vuq_geometry/check/surface_patch/gm_CheckNbfBadProportionPatch.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

int st_CheckSurfaceBadAspectPatch(AX_ELEMENT* pzTSur, int64_t lData)
{
    // The 11 is given explicitly here, while the patch-count and relative-narrowness items leave
    // that template argument at its default.
    return st_SurfaceItemStep<double, &ck_CheckSurfaceBadAspectPatch, 11>(
        "st_CheckSurfaceBadAspectPatch", "ck_CheckSurfaceBadAspectPatch", pzTSur, lData);
}

} // namespace

int ck_CheckSurfaceBadAspectPatch(AX_ELEMENT* pzTSur, double dRatio, int* pbFound)
{
    static const char* const NAME = "ck_CheckSurfaceBadAspectPatch";
    return KXU_GUARD_RC(NAME, 99, [&] {
        double adTol[3];
        NF_SURFACE* pzSurface = nullptr;
        if (const int iRc = st_SurfaceItemStart(NAME, pzTSur, AX_CHECK_SURFACE_BAD_ASPECT_PATCH, adTol, &pzSurface))
            return iRc;
        // Success with a null surface means there is nothing to test. pbFound is not written on
        // this path, so a caller must set it beforehand.
        if (pzSurface == nullptr)
            return 0;
        int n = 0;
        CkArray<int> zU, zV, zDir;
        CkArray<double> zRatio;
        // One count n covers all four arrays, so entry i of each belongs to the same patch.
        if (gm_CheckNbfBadAspectPatch(adTol, pzSurface, dRatio, &n, &zU.p, &zV.p, &zDir.p, &zRatio.p) != 0)
            return ax_Fail(NAME, 21, "gm_CheckNbfBadAspectPatch");
        if (n <= 0) {
            if (pbFound != nullptr)
                *pbFound = 0;
            return 0;
        }
        if (ck_SetErrorSurfaceBadAspectPatch(pzTSur, n, zU.p, zV.p, zDir.p, zRatio.p, nullptr) != 0)
            return ax_Fail(NAME, 22, "ck_SetErrorSurfaceBadAspectPatch");
        if (pbFound != nullptr)
            *pbFound = 1;
        return 0;
    });
}

int ck_CheckSurfaceBadAspectPatchInBody(AX_ELEMENT* pzBody, double dRatio)
{
    return st_WalkTrimmedSurfaces(pzBody, st_CheckSurfaceBadAspectPatch, dRatio);
}
