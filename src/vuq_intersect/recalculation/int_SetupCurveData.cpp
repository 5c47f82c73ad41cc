/*
 * Fetches the curve element of an edge and its NURBS record, then prepares the record's polynomial
 * form. Both lookups start from the edge itself, and each folds its failure code c into 10c + 1 or
 * 10c + 2.
 */
#include "vuq_intersect/recalculation/int_SetupCurveData.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_polynomial.h"

int int_SetupCurveData(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzCurveElement, NW_CURVE** ppzCurve)
{
    static const char* const acName = "int_SetupCurveData";
    if (ppzCurveElement == nullptr || ppzCurve == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzCurveElement = nullptr;
    *ppzCurve = nullptr;
    if (const int c = ax_GetEdgeCurve(pzEdge, ppzCurveElement))
        return ax_Fail(acName, 10 * c + 1, "ax_GetEdgeCurve");
    if (const int c = ax_GetEdgeGeometryPtr(pzEdge, ppzCurve))
        return ax_Fail(acName, 10 * c + 2, "ax_GetEdgeGeometryPtr");
    // Failure here is logged as a warning and returned unscaled; both outputs stay set and usable
    // by a caller that accepts the unprepared curve.
    if (const int c = ac_PrepareNbcPolynomial(*ppzCurve)) {
        ax_Warn(acName, c, "ac_PrepareNbcPolynomial");
        return c;
    }
    return 0;
}
