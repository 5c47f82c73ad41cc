/*
 * Adds up the approximate lengths of the curves under an edge array, one edge at a time; the first
 * step that fails ends the call with its own code.
 */
#include "vuq_topology/edge_sequence/ax_GetEdgeArrayApxLength.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ax_GetEdgeArrayApxLength(const double adTol[3], int nEdge, AX_ELEMENT* const apzEdge[], double* pdLength)
{
    static const char* const acName = "ax_GetEdgeArrayApxLength";
    // A null apzEdge passes when nEdge is 0 or less, since the loop then reads nothing and the
    // length is 0.
    if (pdLength == nullptr || adTol == nullptr || (nEdge > 0 && apzEdge == nullptr))
        return ax_Fail(acName, 1, "NULL pointer");
    *pdLength = 0.0;
    // Kept apart from the output: if the second of two edges fails, the caller finds 0.0 and not
    // the first edge's length.
    double dSum = 0.0;
    for (int i = 0; i < nEdge; ++i) {
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(apzEdge[i], &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(acName, 11, "ax_GetEdgeGeometryPtr");
        double d = 0.0;
        if (ax_CalculateCurveLengthByPassPoints(adTol, pzCurve, &d) != 0)
            return ax_Fail(acName, 12, "ax_CalculateCurveLengthByPassPoints");
        dSum += d;
    }
    *pdLength = dSum;
    return 0;
}
