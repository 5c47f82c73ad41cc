/*
 * Searches a trimmed surface for points where the normal vanishes, judged by an angle limit, and
 * records their UV positions with the angles. The body function walks the trimmed surfaces with
 * the address of the limit, and the adapter reads it back and calls the per-surface check. Unlike
 * the crease and narrow-patch checks, the per-surface check tests the surface pointer itself.
 */
#include "vuq_check/items/segments_patches/ck_CheckCuspsAndNarrowPatches.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/surfaces/ck_ErrorRecordsOfSurfaces.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_geometry/check/surface_patch/gm_CheckSurfaceZeroNormal.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

int st_CheckSurfaceZeroNormal(AX_ELEMENT* pzTSur, int64_t lData)
{
    static const char* const NAME = "st_CheckSurfaceZeroNormal";
    const double* pdAngle = reinterpret_cast<const double*>(lData);
    if (pzTSur == nullptr || pdAngle == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    int bFound = 0;
    // The walk gets 2 for any failure of the check; the code that tells the cause is on the error
    // stack.
    if (const int iRc = ck_CheckSurfaceZeroNormal(pzTSur, *pdAngle, &bFound)) {
        ax_ErrorPush(NAME, iRc, "ck_CheckSurfaceZeroNormal", __FILE__, __LINE__);
        return 2;
    }
    return 0;
}

} // namespace

int ck_CheckSurfaceZeroNormal(AX_ELEMENT* pzTSur, double dAngle, int* pbFound)
{
    static const char* const NAME = "ck_CheckSurfaceZeroNormal";
    return KXU_GUARD_RC(NAME, 99, [&] {
        // Comes before the flag is cleared, so a null surface returns 1 and leaves pbFound as it
        // was.
        if (pzTSur == nullptr)
            return ax_Fail(NAME, 1, "null pointer");
        if (pbFound != nullptr)
            *pbFound = 0;
        int iMust = 0;
        if (ck_ElementMustBeChecked2(pzTSur, AX_CHECK_SURFACE_ZERO_NORMAL, 0, &iMust) != 0)
            return ax_Fail(NAME, 2, "ck_ElementMustBeChecked2");
        if (iMust == 0)
            return 0;
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(NAME, 3, "ax_GetTol");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(NAME, 4, "ax_GetTSurGeometryPtr");
        int n = 0;
        CkArray<double> zUv, zAngle;
        if (gm_CheckSurfaceZeroNormal(adTol, dAngle, pzSurface, &n, &zUv.p, &zAngle.p) != 0)
            return ax_Fail(NAME, 11, "gm_CheckSurfaceZeroNormal");
        // A positive count with either array missing is treated as nothing found, which keeps null
        // pointers out of the record call.
        if (n <= 0 || zUv.p == nullptr || zAngle.p == nullptr)
            return 0;
        // The positions come as a flat array of 2 * n values, u then v for each point, and are
        // viewed here as n pairs. Point 1 is therefore at values 2 and 3, and its angle at index 1
        // of zAngle.
        if (ck_SetErrorSurfaceZeroNormal(pzTSur, n, reinterpret_cast<const double(*)[2]>(zUv.p), zAngle.p,
                                         nullptr) != 0)
            return ax_Fail(NAME, 12, "ck_SetErrorSurfaceZeroNormal");
        if (pbFound != nullptr)
            *pbFound = 1;
        return 0;
    });
}

int ck_CheckSurfaceZeroNormalInBody(AX_ELEMENT* pzBody, double dAngle)
{
    // Passes the address of a parameter, so it must not be used after the walk has returned.
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_TSUR, st_CheckSurfaceZeroNormal, 0,
                                 reinterpret_cast<int64_t>(&dAngle), 0, 100);
}
