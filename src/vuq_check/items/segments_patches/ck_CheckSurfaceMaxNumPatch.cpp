/*
 * Counts the patches of a trimmed surface from its knots and records the surface when there are
 * more than the allowed number. The body function passes the limit through the shared surface walk
 * to an adapter, which calls the per-surface function. The record names only the surface; neither
 * the count nor the limit is stored with it.
 */
#include "vuq_check/items/segments_patches/ck_CheckFragmentation.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_check/items/surface_shape/st_SurfaceItemWalk.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfKnots2.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

int st_CheckSurfaceMaxNumPatch(AX_ELEMENT* pzTSur, int64_t lData)
{
    return st_SurfaceItemStep<int32_t, &ck_CheckSurfaceMaxNumPatch>(
        "st_CheckSurfaceMaxNumPatch", "ck_CheckSurfaceMaxNumPatch", pzTSur, lData);
}

} // namespace

int ck_CheckSurfaceMaxNumPatch(AX_ELEMENT* pzTSur, int32_t iLargest, int* pbFound)
{
    static const char* const NAME = "ck_CheckSurfaceMaxNumPatch";
    return KXU_GUARD_RC(NAME, 99, [&] {
        double adTol[3];
        NF_SURFACE* pzSurface = nullptr;
        if (const int iRc = st_SurfaceItemStart(NAME, pzTSur, AX_CHECK_SURFACE_MAX_NUM_PATCH, adTol, &pzSurface))
            return iRc;
        // No surface and no error means nothing to test, and pbFound keeps the value the caller
        // gave it.
        if (pzSurface == nullptr)
            return 0;
        CkArray<double> zU, zV;
        // The fourth-from-last argument picks the direction, 0 for U here and 1 for V below.
        if (gm_GetNbfKnots(adTol[1], pzSurface, 0, &zU.n, &zU.p) != 0)
            return ax_Fail(NAME, 12, "gm_GetNbfKnots");
        if (gm_GetNbfKnots(adTol[1], pzSurface, 1, &zV.n, &zV.p) != 0)
            return ax_Fail(NAME, 13, "gm_GetNbfKnots");
        // In 64 bits: a fine surface's product passes 32 bits.
        const int64_t nPatch = static_cast<int64_t>(zV.n - 1) * static_cast<int64_t>(zU.n - 1);
        // Knots bound the patches, so each direction has one patch fewer than knots. With 4 U
        // knots and 3 V knots there are 3 * 2 = 6 patches: a limit of 6 is still accepted, a limit
        // of 5 gives a record.
        if (nPatch <= iLargest) {
            if (pbFound != nullptr)
                *pbFound = 0;
            return 0;
        }
        if (ck_SetErrorSurfaceMaxNumPatch(pzTSur, nullptr) != 0)
            return ax_Fail(NAME, 14, "ck_SetErrorSurfaceMaxNumPatch");
        if (pbFound != nullptr)
            *pbFound = 1;
        return 0;
    });
}

int ck_CheckSurfaceMaxNumPatchInBody(AX_ELEMENT* pzBody, int32_t iLargest)
{
    return st_WalkTrimmedSurfaces(pzBody, st_CheckSurfaceMaxNumPatch, iLargest);
}
