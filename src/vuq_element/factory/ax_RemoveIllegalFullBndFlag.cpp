/*
 * Checks the claim of a UV curve that it covers a whole side of its surface, by comparing its
 * space curve with the boundary curve taken from the surface. Only a claim that is clearly wrong
 * is withdrawn; every other outcome leaves the flag as it was.
 */
#include "vuq_element/factory/ax_RemoveIllegalFullBndFlag.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_geometry/interface/query/curve/ax_CheckDuplicateNbs.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"

namespace {

// Boundary flags 1 to 4 name v-min, v-max, u-min, u-max; the surface's
// boundary curves are numbered u-min, u-max, v-min, v-max.
int st_SurfaceSideOfFlag(int iFlag)
{
    // The two numberings differ, so a flag must not be used as a side directly: flag 3 (u-min) is
    // side 1. The result 0 means that no whole side is claimed, and the caller then stops.
    switch (iFlag) {
    case 1: return 3;
    case 2: return 4;
    case 3: return 1;
    case 4: return 2;
    default: return 0;
    }
}

} // namespace

int ax_RemoveIllegalFullBndFlag2(AX_ELEMENT* pzUvc, int* pbRemoved)
{
    static const char* const acName = "ax_RemoveIllegalFullBndFlag2";
    // Set before the first step that can fail, so it is also 0 after an error.
    if (pbRemoved != nullptr)
        *pbRemoved = 0;
    int iFlag = 0;
    if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0)
        return ax_Fail(acName, 11, "ax_GetUvcBndFlag");
    const int iSide = st_SurfaceSideOfFlag(iFlag);
    if (iSide == 0)
        return 0;
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 12, "ax_GetUvc3DCurveGeometryPtr");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 13, "ax_GetUvcSurfaceGeometryPtr");
    NW_CURVE* pzBoundary = nullptr;
    int bDegenerate = 0;
    if (ac_GetNbfBndCrv(pzSurface, iSide, &pzBoundary, &bDegenerate) != 0 || pzBoundary == nullptr)
        return ax_Fail(acName, 14, "ac_GetNbfBndCrv");
    // A degenerate side has shrunk to a point, so comparing curves would say nothing about the
    // flag.
    if (bDegenerate != 0)
        return 0;
    int bDuplicate = 0;
    if (ax_CheckDuplicateNbs2(pzCurve, pzBoundary, &bDuplicate) != 0)
        return ax_Fail(acName, 21, "ax_CheckDuplicateNbs2");
    // The curves agree, so the claim holds and the flag stays.
    if (bDuplicate != 0)
        return 0;
    if (ax_SetUvcBndFlag(pzUvc, -1) != 0)
        return ax_Fail(acName, 21, "ax_SetUvcBndFlag");
    if (pbRemoved != nullptr)
        *pbRemoved = 1;
    return 0;
}

int ax_RemoveIllegalFullBndFlag(AX_ELEMENT* pzUvc)
{
    return ax_RemoveIllegalFullBndFlag2(pzUvc, nullptr);
}
