/*
 * Reads both end points of a curve element by evaluating its start and then its end under one set
 * of tolerances from ax_GetTol, after checking that the element has a geometry.
 */
#include "vuq_geometry/check/ax_gtcvep.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ax_gtcvep(AX_ELEMENT* pzCurve, double adStart[3], double adEnd[3])
{
    static const char* const acName = "ax_gtcvep";
    if (pzCurve == nullptr || adStart == nullptr || adEnd == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    NW_CURVE* pzGeometry = nullptr;
    if (ax_GetCurveGeometryPtr(pzCurve, &pzGeometry) != 0 || pzGeometry == nullptr)
        return ax_Fail(acName, 2, "NULL geometry");
    double adTol[3] = {};
    if (const int rc = ax_GetTol(adTol))
        return ax_Fail(acName, rc, "ax_GetTol");
    if (const int rc = ax_GetCurveStartPoint(adTol, pzCurve, adStart))
        return ax_Fail(acName, rc, "ax_GetCurveStartPoint");
    // By now adStart has been handed to the start evaluation, so a failure here can leave it
    // filled.
    if (const int rc = ax_GetCurveEndPoint(adTol, pzCurve, adEnd))
        return ax_Fail(acName, rc, "ax_GetCurveEndPoint");
    return 0;
}
