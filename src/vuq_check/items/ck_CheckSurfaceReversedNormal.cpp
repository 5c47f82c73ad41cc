/*
 * Searches the surface under a trimmed surface for places where its normal turns over and records
 * one of them on the element. The body entry walks the trimmed surfaces and carries the threshold
 * as the address of a double packed into an int64_t, which the callback unpacks before it calls
 * the single-surface test. That test asks first whether the surface is to be checked, then needs
 * the tolerances and the geometry before it can search.
 */
#include "vuq_check/items/ck_CheckSurfaceSelfIntersect2.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/surfaces/ck_ErrorRecordsOfSurfaces.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_geometry/check/surface_patch/gm_CheckSurfaceReversedNormal.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

// Fits the single-surface test to the walk's callback signature. The found flag is dropped since
// the record holds the result, and whatever code the test fails with is pushed and folded into 11.
int st_CheckSurfaceReversedNormal(AX_ELEMENT* pzTSur, int64_t lThreshold)
{
    static const char* const NAME = "st_CheckSurfaceReversedNormal";
    const double* pdThreshold = reinterpret_cast<const double*>(lThreshold);
    if (pzTSur == nullptr || pdThreshold == nullptr)
        return ax_Fail(NAME, 1, "null pointer");
    int bFound = 0;
    if (const int iRc = ck_CheckSurfaceReversedNormal(pzTSur, *pdThreshold, &bFound)) {
        ax_ErrorPush(NAME, iRc, "ck_CheckSurfaceReversedNormal", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

} // namespace

int ck_CheckSurfaceReversedNormal(AX_ELEMENT* pzTSur, double dThreshold, int* pbFound)
{
    static const char* const NAME = "ck_CheckSurfaceReversedNormal";
    // Returns inside the lambda give the guard its result code; an exception thrown in there comes
    // out as 99.
    return KXU_GUARD_RC(NAME, 99, [&] {
        if (pzTSur == nullptr)
            return ax_Fail(NAME, 1, "null pointer");
        // Cleared before the selection test, so a surface that is not to be checked reports 0 and
        // not a stale value.
        if (pbFound != nullptr)
            *pbFound = 0;
        int iMust = 0;
        if (ck_ElementMustBeChecked2(pzTSur, AX_CHECK_SURFACE_REVERSED_NORMAL, 0, &iMust) != 0)
            return ax_Fail(NAME, 2, "ck_ElementMustBeChecked2");
        if (iMust == 0)
            return 0;
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(NAME, 3, "ax_GetTol");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(NAME, 4, "ax_GetTSurGeometryPtr");
        CkArray<double> zPoint;
        if (gm_CheckSurfaceReversedNormal(adTol, dThreshold, pzSurface, &zPoint.n, &zPoint.p) != 0)
            return ax_Fail(NAME, 11, "gm_CheckSurfaceReversedNormal");
        if (zPoint.n <= 0 || zPoint.p == nullptr)
            return 0;
        // The first place stands for all of them.
        if (ck_SetErrorSurfaceReversedNormal(pzTSur, 1, zPoint.p, nullptr) != 0)
            return ax_Fail(NAME, 22, "ck_SetErrorSurfaceReversedNormal");
        // Set only once the record has been written, so 1 means a record exists.
        if (pbFound != nullptr)
            *pbFound = 1;
        return 0;
    });
}

int ck_CheckSurfaceReversedNormalInBody(AX_ELEMENT* pzBody, double dThreshold)
{
    // The address of the by-value parameter is good only until this function returns, so it may
    // serve the walk but must not be kept.
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_TSUR, st_CheckSurfaceReversedNormal, 0,
                                 reinterpret_cast<int64_t>(&dThreshold), 0, 100);
}
