/*
 * Records edges whose curve bends more tightly than a given radius. The radius is turned into a
 * curvature limit, the largest curvature is computed against it, and an excess is stored as a
 * radius together with its parameter. The body entry point walks the edges and passes the address
 * of the radius to a callback, which calls the single-edge check.
 */
#include "vuq_check/items/curve_shape/ck_CurveShapeItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/shapes/ck_ErrorRecordsOfShapes.h"
#include "vuq_geometry/check/gm_CalcNbcMaxCurvature.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

int st_CheckCurveMinCurvatureRadius(AX_ELEMENT* pzEdge, int64_t lData)
{
    static const char* const acName = "st_CheckCurveMinCurvatureRadius";
    // The data word is the address of a double, so the body function must pass a double and not a
    // float.
    const double* pdRadius = reinterpret_cast<const double*>(lData);
    if (pdRadius == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int bFound = 0;
    if (const int iRc = ck_CheckCurveMinCurvatureRadius(pzEdge, *pdRadius, &bFound)) {
        ax_ErrorPush(acName, iRc, "ck_CheckCurveMinCurvatureRadius", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

} // namespace

int ck_CheckCurveMinCurvatureRadius(AX_ELEMENT* pzEdge, double dRadius, int* pbFound)
{
    static const char* const acName = "ck_CheckCurveMinCurvatureRadius";
    if (pbFound == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    int bMust = 0;
    if (ck_ElementMustBeChecked2(pzEdge, AX_CHECK_CURVE_MIN_CURVATURE_RADIUS, 0, &bMust) != 0)
        return ax_Fail(acName, 2, "ck_ElementMustBeChecked2");
    if (bMust == 0)
        return 0;
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 5, "ax_GetEdgeCurve");
    int iDegen = 0;
    if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
        return ax_Fail(acName, 6, "ax_GetCurveDegenFlag");
    // Edges whose curve is flagged as degenerate are skipped before any geometry is fetched.
    if (iDegen == 1)
        return 0;
    // This must come before the reciprocal below, which would grow without bound as the radius
    // nears zero.
    if (dRadius < adTol[1]) {
        // A note, not a failure: no curve can be judged against it.
        ax_ErrorPush(acName, 0, "LowerBoundRadius is too small.", __FILE__, __LINE__);
        return 0;
    }
    NW_CURVE* pzGeometry = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzGeometry) != 0 || pzGeometry == nullptr)
        return ax_Fail(acName, 11, "ax_GetEdgeGeometryPtr");
    const double dLimit = 1.0 / dRadius;
    double dCurvature = 0.0, dParam = 0.0;
    if (gm_CalcNbcMaxCurvature(adTol, pzGeometry, dLimit, &dCurvature, &dParam) != 0)
        return ax_Fail(acName, 12, "gm_CalcNbcMaxCurvature");
    // A small radius means a large curvature, so the comparison is reversed: a radius of 0.5 gives
    // a limit of 2, and a curvature of exactly 2 passes. The negated form also sends NaN this way.
    if (!(dCurvature > dLimit)) {
        *pbFound = 0;
        return 0;
    }
    if (dCurvature < adTol[1])
        return ax_Fail(acName, 13, "invalid max curvature");
    // The record holds a radius, not a curvature: with the limit at 2, a curvature of 4 is stored
    // as 0.25.
    if (ck_SetErrorCurveMinCurvatureRadius(pzEdge, 1.0 / dCurvature, dParam, nullptr) != 0)
        return ax_Fail(acName, 14, "ck_SetErrorCurveMinCurvatureRadius");
    *pbFound = 1;
    return 0;
}

int ck_CheckCurveMinCurvatureRadiusInBody(AX_ELEMENT* pzBody, double dRadius)
{
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_EDGE, st_CheckCurveMinCurvatureRadius, 0,
                                 reinterpret_cast<int64_t>(&dRadius), 0, 100);
}
