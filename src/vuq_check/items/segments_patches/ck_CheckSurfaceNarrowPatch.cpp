/*
 * Searches a trimmed surface for patches narrower than a given width and records their indices and
 * widths, separately for U and V. The body function walks the trimmed surfaces and passes the
 * address of the width, which the adapter reads back for each surface before calling the
 * per-surface check. That check works under a mode guard that lasts for the whole search, and an
 * option flag chooses how the width is measured.
 */
#include "vuq_check/items/segments_patches/ck_CheckCuspsAndNarrowPatches.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/surfaces/ck_ErrorRecordsOfSurfaces.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_check/items/st_PdqnpModeGuard.h"
#include "vuq_geometry/interface/query/surface/mkCheckNarrowPatch.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

int st_CheckSurfaceNarrowPatch(AX_ELEMENT* pzTSur, int64_t lData)
{
    static const char* const NAME = "st_CheckSurfaceNarrowPatch";
    const double* pdWidth = reinterpret_cast<const double*>(lData);
    if (pdWidth == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    int bFound = 0;
    // The original code is kept on the error stack, while the walk gets 11 for any failure of the
    // check. The found flag is not used, since the record carries the result.
    if (const int iRc = ck_CheckSurfaceNarrowPatch(pzTSur, *pdWidth, &bFound)) {
        ax_ErrorPush(NAME, iRc, "ck_CheckSurfaceNarrowPatch", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

} // namespace

int ck_CheckSurfaceNarrowPatch(AX_ELEMENT* pzTSur, double dWidth, int* pbFound)
{
    static const char* const NAME = "ck_CheckSurfaceNarrowPatch";
    return KXU_GUARD_RC(NAME, 99, [&] {
        // Only the two library settings: this item leaves the intersection
        // switches alone.
        const StPdqnpModeGuard zGuard(false);
        const int bSmallestDist = ch_GetFlagCheckSurfaceNarrowPatchWithSmallestDist();
        // Cleared before the first return, so a surface that is skipped or fails also reports 0
        // rather than an old value.
        if (pbFound != nullptr)
            *pbFound = 0;
        int iMust = 0;
        if (ck_ElementMustBeChecked2(pzTSur, AX_CHECK_SURFACE_NARROW_PATCH, 0, &iMust) != 0)
            return ax_Fail(NAME, 1, "ck_ElementMustBeChecked2");
        if (iMust == 0)
            return 0;
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(NAME, 2, "ax_GetTol");
        // The width limit travels in the third tolerance; the search has no argument of its own
        // for it.
        adTol[2] = dWidth;
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(NAME, 11, "ax_GetTSurGeometryPtr");
        CkArray<int> zUIndex, zVIndex;
        CkArray<double> zUWidth, zVWidth;
        // The flag is passed inverted: a set flag gives 0, a cleared one gives 1.
        if (mkCheckNarrowPatch3(adTol, pzSurface, bSmallestDist != 0 ? 0 : 1, 0, 0, &zUIndex.n, &zUIndex.p,
                                &zUWidth.p, &zVIndex.n, &zVIndex.p, &zVWidth.p) != 0)
            return ax_Fail(NAME, 12, "mkCheckNarrowPatch3");
        // Both directions must be empty to end here; a strip in U alone is recorded with a V count
        // of 0.
        if (zUIndex.n <= 0 && zVIndex.n <= 0)
            return 0;
        if (ck_SetErrorSurfaceNarrowPatch(pzTSur, zUIndex.n, zUIndex.p, zUWidth.p, zVIndex.n, zVIndex.p, zVWidth.p,
                                          nullptr) != 0)
            return ax_Fail(NAME, 14, "ck_SetErrorSurfaceNarrowPatch");
        if (pbFound != nullptr)
            *pbFound = 1;
        return 0;
    });
}

int ck_CheckSurfaceNarrowPatchInBody(AX_ELEMENT* pzBody, double dWidth)
{
    // The address of the by-value parameter is good only until this function returns, so the walk
    // must be finished with it by then.
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_TSUR, st_CheckSurfaceNarrowPatch, 0,
                                 reinterpret_cast<int64_t>(&dWidth), 0, 100);
}
