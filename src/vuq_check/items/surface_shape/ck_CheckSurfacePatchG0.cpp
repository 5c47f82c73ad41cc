/*
 * Records gaps inside a surface that the geometry library reports for a given gap limit. The body
 * entry sends the limit through the trimmed-surface walk to a static step, and the single-surface
 * check does the query and sets the record.
 */
#include "vuq_check/items/surface_shape/ck_SurfaceShapeItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/shapes/ck_ErrorRecordsOfShapes.h"
#include "vuq_check/items/surface_shape/st_SurfaceItemWalk.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_geometry/check/surface_patch/gm_IsSurfaceWithGap.h"

namespace {

// Binds the shared step to this check, with double as the type of the limit.
int st_CheckSurfacePatchG0(AX_ELEMENT* pzTSur, int64_t lData)
{
    return st_SurfaceItemStep<double, &ck_CheckSurfacePatchG0>("st_CheckSurfacePatchG0", "ck_CheckSurfacePatchG0",
                                                               pzTSur, lData);
}

} // namespace

int ck_CheckSurfacePatchG0(AX_ELEMENT* pzTSur, double dGap, int* pbFound)
{
    static const char* const acName = "ck_CheckSurfacePatchG0";
    if (pbFound == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int bMust = 0;
    if (ck_ElementMustBeChecked2(pzTSur, AX_CHECK_SURFACE_PATCH_G0, 0, &bMust) != 0)
        return ax_Fail(acName, 2, "ck_ElementMustBeChecked2");
    // Returns success without writing *pbFound, so its earlier value stands.
    if (bMust == 0)
        return 0;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 11, "ax_GetTSurGeometryPtr");
    int n = 0;
    KutAxBlock<int> zDirection, zPairs;
    KutAxBlock<double> zGap;
    // The limit is applied inside this call; the code below looks only at the number of entries
    // and at the arrays.
    if (gm_IsSurfaceWithGap2(pzSurface, dGap, &n, zDirection.Out(), zPairs.Out(), zGap.Out()) != 0)
        return ax_Fail(acName, 12, "gm_IsSurfaceWithGap2");
    *pbFound = 0;
    // No entries, or an array that was not delivered, counts as a surface without gaps.
    if (n <= 0 || zDirection.Get() == nullptr || zPairs.Get() == nullptr || zGap.Get() == nullptr)
        return 0;
    // One record takes all n entries together, not just the largest gap.
    if (ck_SetErrorSurfacePatchG0(pzTSur, n, zDirection.Get(), zPairs.Get(), zGap.Get(), nullptr) != 0)
        return ax_Fail(acName, 21, "ck_SetErrorSurfacePatchG0");
    *pbFound = 1;
    return 0;
}

int ck_CheckSurfacePatchG0InBody(AX_ELEMENT* pzBody, double dGap)
{
    return st_WalkTrimmedSurfaces(pzBody, st_CheckSurfacePatchG0, dGap);
}
