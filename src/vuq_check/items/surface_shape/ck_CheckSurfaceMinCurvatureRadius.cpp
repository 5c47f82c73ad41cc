/*
 * Records surfaces that bend more tightly than a given radius. The radius is turned into a
 * curvature limit, the largest curvature is computed with its parameter position, and a value
 * above the limit is stored as a radius again.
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
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/surface/gm_CalcNbfMaxCurvature.h"

namespace {

// The limit is a double here, although the walk passes it as int64_t.
int st_CheckSurfaceMinCurvatureRadius(AX_ELEMENT* pzTSur, int64_t lData)
{
    return st_SurfaceItemStep<double, &ck_CheckSurfaceMinCurvatureRadius>(
        "st_CheckSurfaceMinCurvatureRadius", "ck_CheckSurfaceMinCurvatureRadius", pzTSur, lData);
}

} // namespace

int ck_CheckSurfaceMinCurvatureRadius(AX_ELEMENT* pzTSur, double dRadius, int* pbFound)
{
    static const char* const acName = "ck_CheckSurfaceMinCurvatureRadius";
    if (pbFound == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // The healing samples its own way near poles.
    const int iCalling = ax_GetFlagCallingProcess(ax_GetModel()) == 1 ? 1 : 0;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    int bMust = 0;
    if (ck_ElementMustBeChecked2(pzTSur, AX_CHECK_SURFACE_MIN_CURVATURE_RADIUS, 0, &bMust) != 0)
        return ax_Fail(acName, 2, "ck_ElementMustBeChecked2");
    if (bMust == 0)
        return 0;
    // With a positive tolerance this also keeps zero and negative radii away from the division
    // below. *pbFound is left unwritten.
    if (dRadius < adTol[1]) {
        // A note, not a failure: no surface can be judged against it.
        ax_ErrorPush(acName, 0, "LowerBoundRadius is too small.", __FILE__, __LINE__);
        return 0;
    }
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 11, "ax_GetTSurGeometryPtr");
    // A radius of 2 gives the limit 0.5; a curvature of 0.8 exceeds it and is recorded as radius
    // 1.25.
    const double dLimit = 1.0 / dRadius;
    double dCurvature = 0.0, dU = 0.0, dV = 0.0;
    if (gm_CalculateMaxCurvature(adTol, pzSurface, iCalling, dLimit, 0, &dCurvature, &dU, &dV) != 0)
        return ax_Fail(acName, 12, "gr_CalcNbfMaxCurvature2");
    // Written as a negation so that a NaN curvature also ends here as not found.
    if (!(dCurvature > dLimit)) {
        *pbFound = 0;
        return 0;
    }
    // Reached with large radii: for radius 10000 the limit is 0.0001, so with adTol[1] at 0.001 a
    // curvature of 0.0005 passes the test above but fails here.
    if (dCurvature < adTol[1])
        return ax_Fail(acName, 13, "invalid max curvature");
    if (ck_SetErrorSurfaceMinCurvatureRadius(pzTSur, 1.0 / dCurvature, dU, dV, nullptr) != 0)
        return ax_Fail(acName, 14, "ck_SetErrorSurfaceMinCurvatureRadius");
    *pbFound = 1;
    return 0;
}

int ck_CheckSurfaceMinCurvatureRadiusInBody(AX_ELEMENT* pzBody, double dRadius)
{
    return st_WalkTrimmedSurfaces(pzBody, st_CheckSurfaceMinCurvatureRadius, dRadius);
}
