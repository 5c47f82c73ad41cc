/*
 * Narrows down the small-area checks before a mesh is needed. st_SmallAreaSurface decides whether
 * a surface use has to be examined and hands out its surface and the tolerances;
 * st_SurfaceClearlyLarge can then take these to drop a surface whose area is well above the
 * threshold. Neither one reports a surface as small: that remains for the caller to find.
 */
#include "vuq_check/items/small_geometry/st_SmallAreaSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_geometry/check/mesh/gm_CalculateSurfaceArea.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"

int st_SmallAreaSurface(const char* acName, AX_ELEMENT* pzTSur, int32_t iCheck, double dArea, int* pbFound,
                        double adTol[3], NF_SURFACE** ppzSurface)
{
    *ppzSurface = nullptr;
    if (pbFound == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int iMust = 0;
    if (ck_ElementMustBeChecked2(pzTSur, iCheck, 0, &iMust) != 0)
        return ax_Fail(acName, 1, "ck_ElementMustBeChecked2");
    // A use that is not selected leaves *pbFound as the caller set it; a selected one has it reset
    // to 0.
    if (iMust == 0)
        return 0;
    *pbFound = 0;
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 2, "ax_GetTol");
    if (dArea < adTol[1])
        return 0;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 3, "ax_GetTSurGeometryPtr");
    int iType = 0;
    if (ac_GetNbfType(pzSurface, &iType) != 0)
        return ax_Fail(acName, 4, "ac_GetNbfType");
    if (iType == NF_TYPE_INFINITE_PLANE)
        return 0;
    *ppzSurface = pzSurface;
    return 0;
}

bool st_SurfaceClearlyLarge(const char* acName, const double adTol[3], double dArea, NF_SURFACE* pzSurface)
{
    const double dClear = 1.1 * dArea;
    int bComputed = 0;
    double dExact = 0.0;
    if (gm_CalcSurfaceAreaByAnalytic(adTol, pzSurface, &bComputed, &dExact) > 0)
        ax_Warn(acName, 0, "gm_CalcSurfaceAreaByAnalytic");
    else if (bComputed != 0 && dExact > dClear)
        return true;
    // The lower bound of the area must pass the limit: for dArea = 10 the limit is 11, so 12 with
    // an error of 0.5 is large, but 12 with an error of 1.5 stays undecided.
    int bDone = 0, bSmall = 0;
    double dProjected = 0.0, dError = 0.0;
    if (gm_CheckMinimumSurfaceAreaByProjection(adTol, dArea, pzSurface, &bDone, &bSmall, &dProjected, &dError) !=
        0)
        ax_Warn(acName, 0, "gm_CheckMinimumSurfaceAreaByProjection");
    else if (bDone != 0 && dProjected - dError > dClear)
        return true;
    // False means undecided, not small; failed tests also end here.
    return false;
}
