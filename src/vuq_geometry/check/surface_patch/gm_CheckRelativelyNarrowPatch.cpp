/*
 * Runs the narrow-span scan of a surface once in u and once in v and gives the caller both span
 * lists together. The lists are built in local holders and handed over only after both scans have
 * succeeded, so a failing v scan also discards the u list.
 */
#include "vuq_geometry/check/surface_patch/gm_CheckRelativelyNarrowPatch.h"

#include "vuq_geometry/check/surface_patch/ax_CheckSurfaceCrease.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_surface.h"

#include <algorithm>

namespace {

// Owns one span list until it is handed out, so an early return frees it.
struct IntArray {
    int* p = nullptr;
    ~IntArray() { ax_free(reinterpret_cast<void**>(&p)); }
};

} // namespace

int gm_CheckRelativelyNarrowPatch2(const double adTol[3], double dRatio, NF_SURFACE* pzSurface, int bJointsOnly,
                                   int* pnU, int** ppiSpansU, int* pnV, int** ppiSpansV)
{
    const char* const acName = "gm_CheckRelativelyNarrowPatch2";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pnU != nullptr)
            *pnU = 0;
        if (pnV != nullptr)
            *pnV = 0;
        if (ppiSpansU != nullptr)
            *ppiSpansU = nullptr;
        if (ppiSpansV != nullptr)
            *ppiSpansV = nullptr;
        if (pnU == nullptr || ppiSpansU == nullptr || pnV == nullptr || ppiSpansV == nullptr || adTol == nullptr ||
            pzSurface == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        int anPoint[2] = {0, 0};
        for (int iDir = 0; iDir < 2; ++iDir)
            if (ac_GetNbfNumCpt(pzSurface, iDir, &anPoint[iDir]) != 0)
                return ax_Fail(acName, 11 + iDir, "ac_GetNbfNumCpt");
        IntArray az[2];
        int an[2] = {0, 0};
        // Room follows the control-point count of the direction, with at least 4 entries: 10
        // points give 13, a single one gives 4.
        for (int iDir = 0; iDir < 2; ++iDir)
            if (ax_calloc(std::max(4, anPoint[iDir] + 3), sizeof(int), reinterpret_cast<void**>(&az[iDir].p)) != 0)
                return ax_Fail(acName, 13 + iDir, "ax_calloc");
        if (gm_CheckRelativelyNarrowPatch2U(adTol, dRatio, pzSurface, 0, bJointsOnly, &an[0], nullptr, az[0].p) != 0)
            return ax_Fail(acName, 21, "gm_CheckRelativelyNarrowPatch2U");
        if (gm_CheckRelativelyNarrowPatch2V(adTol, dRatio, pzSurface, 0, bJointsOnly, &an[1], nullptr, az[1].p) != 0)
            return ax_Fail(acName, 21, "gm_CheckRelativelyNarrowPatch2V");
        *pnU = an[0];
        *pnV = an[1];
        // The swap leaves the holder with the null set on entry, so its destructor cannot free a
        // list the caller now owns. With a count of 0 the holder keeps and frees its array.
        if (an[0] > 0)
            std::swap(*ppiSpansU, az[0].p);
        if (an[1] > 0)
            std::swap(*ppiSpansV, az[1].p);
        return 0;
    });
}

int gm_CheckRelativelyNarrowPatch(const double adTol[3], double dRatio, NF_SURFACE* pzSurface, int* pnU,
                                  int** ppiSpansU, int* pnV, int** ppiSpansV)
{
    return gm_CheckRelativelyNarrowPatch2(adTol, dRatio, pzSurface, 1, pnU, ppiSpansU, pnV, ppiSpansV);
}
