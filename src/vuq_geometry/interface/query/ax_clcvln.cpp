/*
 * Serves a curve element's length from the value stored on it, and measures the geometry only
 * while the length type is 0. A measurement sets the type to 2 and stores the length, so later
 * calls skip the geometry.
 */
#include "vuq_geometry/interface/query/ax_clcvln.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

enum : int { ST_LENGTH_MEASURED = 2 };

} // namespace

int ax_clcvln(AX_ELEMENT* pzCurve, double* pdLength)
{
    static const char* const acName = "ax_clcvln";
    int iType = 0;
    if (const int rc = ax_GetCurveLengthType(pzCurve, &iType))
        return ax_Fail(acName, rc, "ax_GetCurveLengthType");
    // Negative means that nothing was measured in this call, which sends the output to the stored
    // value below.
    double dMeasured = -1.0;
    if (iType == 0) {
        double adTol[3] = {};
        if (const int rc = ax_GetTol(adTol))
            return ax_Fail(acName, rc, "ax_GetTol");
        NW_CURVE* pzGeometry = nullptr;
        if (const int rc = ax_GetCurveGeometryPtr(pzCurve, &pzGeometry))
            return ax_Fail(acName, rc, "ax_GetCurveGeometryPtr");
        if (const int rc = ax_CalculateCurveLengthByPassPoints(adTol, pzGeometry, &dMeasured))
            return ax_Fail(acName, rc, "ax_CalculateCurveLengthByPassPoints");
        if (const int rc = ax_SetCurveLengthType(pzCurve, ST_LENGTH_MEASURED))
            return ax_Fail(acName, rc, "ax_SetCurveLengthType");
        if (const int rc = ax_SetCurveLength(pzCurve, dMeasured))
            return ax_Fail(acName, rc, "ax_SetCurveLength");
    }
    // Tested only after the measurement, so a null output still gets the length stored.
    if (pdLength == nullptr)
        return 0;
    // A measured 0 fails this test and is read back from the element, where it was just stored.
    if (dMeasured > 0.0) {
        *pdLength = dMeasured;
        return 0;
    }
    if (const int rc = ax_GetCurveLength(pzCurve, pdLength))
        return ax_Fail(acName, rc, "ax_GetCurveLength");
    return 0;
}
