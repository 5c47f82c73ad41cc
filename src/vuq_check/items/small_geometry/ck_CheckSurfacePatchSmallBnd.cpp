/*
 * Reports surface patches with too short a boundary. The decision is made in
 * gm_CheckSurfacePatchDgn, which gets the geometry, the tolerances and two thresholds and returns
 * parallel arrays of spans, lengths and codes; these go into one error record for the surface. The
 * body version runs the same check over the trimmed surfaces through a callback.
 */
#include "vuq_check/items/small_geometry/ck_SmallGeometryItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/small_geometry/ck_ErrorRecordsOfSmallGeometry.h"
#include "vuq_geometry/check/surface_shape/gm_CheckSurfacePatchDgn.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

// lData is the caller's threshold array itself, as an integer. A null array is refused here with
// 1, before the check runs; a failure of the check becomes 11.
int st_CheckSurfacePatchSmallBnd(AX_ELEMENT* pzTSur, int64_t lData)
{
    static const char* const acName = "st_CheckSurfacePatchSmallBnd";
    const double* adThreshold = reinterpret_cast<const double*>(lData);
    if (adThreshold == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int bFound = 0;
    if (const int iRc = ck_CheckSurfacePatchSmallBnd(pzTSur, adThreshold, &bFound)) {
        ax_ErrorPush(acName, iRc, "ck_CheckSurfacePatchSmallBnd", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

// Holds the arrays the patch test allocates, so that they are freed on every return, also when
// storing the record fails. ax_free wants the address of a void pointer, hence the detour through
// pv. Copying an object would free the blocks twice.
struct StBlocks {
    int* aiSpan = nullptr;
    double* adLength = nullptr;
    int* aiCode = nullptr;
    ~StBlocks()
    {
        void* pv = aiSpan;
        ax_free(&pv);
        pv = adLength;
        ax_free(&pv);
        pv = aiCode;
        ax_free(&pv);
    }
};

} // namespace

int ck_CheckSurfacePatchSmallBnd(AX_ELEMENT* pzTSur, const double adThreshold[2], int* pbFound)
{
    static const char* const acName = "ck_CheckSurfacePatchSmallBnd";
    return KXU_GUARD_RC(acName, 99, [&] {
        // pbFound may be null here: a caller that needs only the record can leave it out.
        // Otherwise it is cleared before anything can fail.
        if (pbFound != nullptr)
            *pbFound = 0;
        if (adThreshold == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        int iMust = 0;
        if (ck_ElementMustBeChecked2(pzTSur, AX_CHECK_SURFACE_PATCH_SMALL_BND, 0, &iMust) != 0)
            return ax_Fail(acName, 1, "ck_ElementMustBeChecked2");
        if (iMust == 0)
            return 0;
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 2, "ax_GetTol");
        // The second threshold replaces the third tolerance for this test only; adTol is a local
        // array, so the model's tolerances are not changed.
        adTol[2] = adThreshold[1];
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 11, "ax_GetTSurGeometryPtr");
        int n = 0;
        StBlocks z;
        if (gm_CheckSurfacePatchDgn(adTol, adThreshold, pzSurface, &n, &z.aiSpan, &z.adLength, &z.aiCode) != 0)
            return ax_Fail(acName, 12, "gm_CheckSurfacePatchDgn");
        if (n < 1)
            return 0;
        // The arrays are handed on by a pointer cast without conversion, which is valid only while
        // both integer types have the same size.
        static_assert(sizeof(int) == sizeof(int32_t), "the record takes the patch test's integers");
        if (ck_SetErrorSurfaceSmallBndPatch(pzTSur, n, reinterpret_cast<const int32_t*>(z.aiSpan), z.adLength,
                                            reinterpret_cast<const int32_t*>(z.aiCode), nullptr) != 0)
            return ax_Fail(acName, 14, "ck_SetErrorSurfaceSmallBndPatch");
        if (pbFound != nullptr)
            *pbFound = 1;
        return 0;
    });
}

int ck_CheckSurfacePatchSmallBndInBody(AX_ELEMENT* pzBody, const double* adThreshold)
{
    // Both thresholds must stay alive until the walk is over, since the callback reads them
    // through this pointer for each surface.
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_TSUR, st_CheckSurfacePatchSmallBnd, 0,
                                 reinterpret_cast<int64_t>(adThreshold), 0, 100);
}
