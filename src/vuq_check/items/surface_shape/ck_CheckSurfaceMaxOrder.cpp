/*
 * Records surfaces whose order in either direction exceeds a limit. The single-surface check reads
 * both orders and compares the larger one; the body entry applies it to the trimmed surfaces of a
 * body through a static step.
 */
#include "vuq_check/items/surface_shape/ck_SurfaceShapeItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/shapes/ck_ErrorRecordsOfShapes.h"
#include "vuq_check/items/surface_shape/st_SurfaceItemWalk.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"

#include <algorithm>

namespace {

// The template arguments bind the shared step to this check and to its int32_t limit.
int st_CheckSurfaceMaxOrder(AX_ELEMENT* pzTSur, int64_t lData)
{
    return st_SurfaceItemStep<int32_t, &ck_CheckSurfaceMaxOrder>("st_CheckSurfaceMaxOrder", "ck_CheckSurfaceMaxOrder",
                                                                 pzTSur, lData);
}

} // namespace

int ck_CheckSurfaceMaxOrder(AX_ELEMENT* pzTSur, int32_t iOrder, int* pbFound)
{
    static const char* const acName = "ck_CheckSurfaceMaxOrder";
    int bMust = 0;
    if (pbFound == nullptr || ck_ElementMustBeChecked2(pzTSur, AX_CHECK_SURFACE_MAX_ORDER, 0, &bMust) != 0)
        return ax_Fail(acName, 1, "ck_ElementMustBeChecked2");
    // Leaves *pbFound as the caller set it, since nothing was judged.
    if (bMust == 0)
        return 0;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 11, "ax_GetTSurGeometryPtr");
    // An order is the degree plus one. With iOrder 4, orders 4 and 4 pass, while 4 and 6 are
    // recorded because the larger one, 6, is above the limit.
    int iOrderU = 0, iOrderV = 0;
    if (ac_GetNbfOrder(pzSurface, 0, &iOrderU) != 0)
        return ax_Fail(acName, 12, "ac_GetNbfOrder");
    if (ac_GetNbfOrder(pzSurface, 1, &iOrderV) != 0)
        return ax_Fail(acName, 13, "ac_GetNbfOrder");
    *pbFound = 0;
    // The limit is an order, not a degree.
    if (std::max(iOrderU, iOrderV) <= iOrder)
        return 0;
    // The record comes before the flag, so a failure here returns 14 with *pbFound still 0.
    if (ck_SetErrorSurfaceMaxOrder(pzTSur, nullptr) != 0)
        return ax_Fail(acName, 14, "ck_SetErrorSurfaceMaxOrder");
    *pbFound = 1;
    return 0;
}

int ck_CheckSurfaceMaxOrderInBody(AX_ELEMENT* pzBody, int32_t iOrder)
{
    return st_WalkTrimmedSurfaces(pzBody, st_CheckSurfaceMaxOrder, iOrder);
}
