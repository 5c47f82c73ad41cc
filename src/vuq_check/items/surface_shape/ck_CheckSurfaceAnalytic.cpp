/*
 * Records trimmed surfaces whose geometry reports a type other than 0 or -1. The body entry walks
 * the surfaces through a static step, which calls the single-surface check; that check first asks
 * whether the element is to be checked at all.
 */
#include "vuq_check/items/surface_shape/ck_SurfaceShapeItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/shapes/ck_ErrorRecordsOfShapes.h"
#include "vuq_check/items/surface_shape/st_SurfaceItemWalk.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"

namespace {

// The found flag is dropped here, since the error record already carries the finding. Any failure
// code is pushed and then turned into 11.
int st_CheckSurfaceAnalytic(AX_ELEMENT* pzTSur)
{
    static const char* const acName = "st_CheckSurfaceAnalytic";
    int bFound = 0;
    if (const int iRc = ck_CheckSurfaceAnalytic(pzTSur, &bFound)) {
        ax_ErrorPush(acName, iRc, "ck_CheckSurfaceAnalytic", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

} // namespace

int ck_CheckSurfaceAnalytic(AX_ELEMENT* pzTSur, int* pbFound)
{
    static const char* const acName = "ck_CheckSurfaceAnalytic";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        int bMust = 0;
        if (pbFound == nullptr || ck_ElementMustBeChecked2(pzTSur, AX_CHECK_SURFACE_ANALYTIC, 0, &bMust) != 0)
            return ax_Fail(acName, 1, "ck_ElementMustBeChecked2");
        // *pbFound is not touched on this way out, so a caller has to set it beforehand, as the
        // step above does.
        if (bMust == 0)
            return 0;
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 11, "ax_GetTSurGeometryPtr");
        int iType = -1;
        if (ac_GetNbfType(pzSurface, &iType) != 0)
            return ax_Fail(acName, 21, "ac_GetNbfType");
        *pbFound = 0;
        if (iType == 0 || iType == -1)
            return 0;
        // The flag turns 1 only once the record is set; if setting it fails, *pbFound stays 0.
        if (ck_SetErrorSurfaceType(pzTSur, iType, nullptr) != 0)
            return ax_Fail(acName, 22, "ck_SetErrorSurfaceType");
        *pbFound = 1;
        return 0;
    });
}

int ck_CheckSurfaceAnalyticInBody(AX_ELEMENT* pzBody, double /*dUnused*/)
{
    return ax_DoForAllPB(pzBody, AX_LIST_BODY_TSUR, st_CheckSurfaceAnalytic, 0, 0, 100);
}
