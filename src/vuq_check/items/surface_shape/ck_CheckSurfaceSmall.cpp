/*
 * Records a trimmed surface that is narrower than a given width across U, across V or both. The
 * body entry passes the width and a callback to the shared walk, and the callback leads to the
 * element test. That test fetches the model tolerances and the surface geometry, leaves the
 * measuring to gm_IsSmallSurface, and turns its two flags and two widths into a single record.
 */
#include "vuq_check/items/surface_shape/ck_SurfaceShapeItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/shapes/ck_ErrorRecordsOfShapes.h"
#include "vuq_check/items/surface_shape/st_SurfaceItemWalk.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_geometry/interface/query/surface/gm_IsSmallSurface.h"

namespace {

int st_CheckSurfaceSmall(AX_ELEMENT* pzTSur, int64_t lData)
{
    return st_SurfaceItemStep<double, &ck_CheckSurfaceSmall>("st_CheckSurfaceSmall", "ck_CheckSurfaceSmall", pzTSur,
                                                             lData);
}

} // namespace

int ck_CheckSurfaceSmall(AX_ELEMENT* pzTSur, double dWidth, int* pbFound)
{
    static const char* const acName = "ck_CheckSurfaceSmall";
    int bMust = 0;
    // The null test comes first and short-circuits the call. Both failures share code 1 and the
    // same message.
    if (pbFound == nullptr || ck_ElementMustBeChecked2(pzTSur, AX_CHECK_SURFACE_SMALL, 0, &bMust) != 0)
        return ax_Fail(acName, 1, "ck_ElementMustBeChecked2");
    if (bMust == 0)
        return 0;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 2, "ax_GetTol");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 11, "ax_GetTSurGeometryPtr");
    int bU = 0, bV = 0;
    // A width that is not measured keeps -1, which no real width can equal, so a reader of the
    // record can tell it apart.
    double dWidthU = -1.0, dWidthV = -1.0;
    if (gm_IsSmallSurface(adTol, dWidth, pzSurface, &bU, &bV, &dWidthU, &dWidthV) != 0)
        return ax_Fail(acName, 12, "gm_IsSmallSurface");
    *pbFound = 0;
    // One narrow direction is enough. A plate of 10 by 0.005 tested against 0.01 gives bU 0 and bV
    // 1, and is recorded with a V width of about 0.005.
    if (bU == 0 && bV == 0)
        return 0;
    if (ck_SetErrorSurfaceSmall(pzTSur, bU != 0, bV != 0, dWidthU, dWidthV, nullptr) != 0)
        return ax_Fail(acName, 12, "ck_SetErrorSurfaceSmall");
    *pbFound = 1;
    return 0;
}

int ck_CheckSurfaceSmallInBody(AX_ELEMENT* pzBody, double dWidth)
{
    return st_WalkTrimmedSurfaces(pzBody, st_CheckSurfaceSmall, dWidth);
}
