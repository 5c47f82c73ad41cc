/*
 * Finds surfaces with more inflections than a given count and records the worst entry. The body
 * entry passes the limit through the walk to a static step, which leads to the single-surface
 * check.
 */
#include "vuq_check/items/surface_shape/ck_SurfaceShapeItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/shapes/ck_ErrorRecordsOfShapes.h"
#include "vuq_check/items/surface_shape/st_SurfaceItemWalk.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_geometry/check/inflection/gm_GetNbfInflection.h"
#include "vuq_utility/KutAxBlock.h"

namespace {

// The walk carries the limit as int64_t; the first template argument names the type the check
// takes.
int st_CheckSurfaceInflection(AX_ELEMENT* pzTSur, int64_t lData)
{
    return st_SurfaceItemStep<int32_t, &ck_CheckSurfaceInflection>("st_CheckSurfaceInflection",
                                                                   "ck_CheckSurfaceInflection", pzTSur, lData);
}

} // namespace

int ck_CheckSurfaceInflection(AX_ELEMENT* pzTSur, int32_t nCount, int* pbFound)
{
    static const char* const acName = "ck_CheckSurfaceInflection";
    double adTol[3];
    if (pbFound == nullptr || ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    int bMust = 0;
    if (ck_ElementMustBeChecked2(pzTSur, AX_CHECK_SURFACE_INFLECTION, 0, &bMust) != 0)
        return ax_Fail(acName, 2, "ck_ElementMustBeChecked2");
    // A surface that is not to be checked returns before *pbFound is written.
    if (bMust == 0)
        return 0;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 11, "ax_GetTSurGeometryPtr");
    int n = 0;
    KutAxBlock<int> zPatch, zDirection, zCount;
    if (gm_GetNbfInflection(adTol, pzSurface, nCount, &n, zPatch.Out(), zDirection.Out(), zCount.Out()) != 0)
        return ax_Fail(acName, 21, "gm_GetNbfInflection");
    *pbFound = 0;
    // Missing arrays are treated like an empty result, not as a failure.
    if (n <= 0 || zPatch.Get() == nullptr || zDirection.Get() == nullptr || zCount.Get() == nullptr)
        return 0;
    // The first of equal largest counts wins.
    int iBest = -1, nBest = 0;
    // Counts 3, 5, 5 give nBest 5 and iBest 1, because only a strictly larger count replaces the
    // best.
    for (int i = 0; i < n; ++i)
        if (zCount[static_cast<size_t>(i)] > nBest) {
            nBest = zCount[static_cast<size_t>(i)];
            iBest = i;
        }
    // iBest stays -1 when no count is above 0. The limit itself is allowed: with nCount 5, a best
    // count of 5 passes and 6 is recorded.
    if (iBest < 0 || nBest <= nCount)
        return 0;
    // zPatch holds two ints per entry, the other arrays one, so entry 2 reads zPatch[4] and
    // zPatch[5].
    const size_t k = static_cast<size_t>(iBest);
    if (ck_SetErrorSurfaceInflection(pzTSur, n, zPatch[2 * k], zPatch[2 * k + 1], zDirection[k], nBest, nullptr) != 0)
        return ax_Fail(acName, 22, "ck_SetErrorSurfaceInflection");
    *pbFound = 1;
    return 0;
}

int ck_CheckSurfaceInflectionInBody(AX_ELEMENT* pzBody, int32_t nCount)
{
    return st_WalkTrimmedSurfaces(pzBody, st_CheckSurfaceInflection, nCount);
}
