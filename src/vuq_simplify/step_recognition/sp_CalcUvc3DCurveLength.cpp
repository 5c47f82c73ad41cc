/*
 * Goes from a uv curve to its edge, from there to the edge's curve, and returns the length
 * ax_clcvln measures on it. Each step needs the handle found by the one before, so the first
 * failure is recorded with its own code (11, 12 or 13) and ends the walk with -1.0, a value no
 * length can have.
 */
#include "vuq_simplify/step_recognition/sp_CalcUvc3DCurveLength.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_utility/ax_ErrorUtil.h"

double sp_CalcUvc3DCurveLength(AX_ELEMENT* pzUvc)
{
    static const char* const acName = "sp_CalcUvc3DCurveLength";
    AX_ELEMENT* pzEdge = nullptr;
    AX_ELEMENT* pzCurve = nullptr;
    // A null handle counts as a failure even when the call returned 0.
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr) {
        ax_ErrorPushHere(acName, 11, "ax_GetUvcEdge");
        return -1.0;
    }
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr) {
        ax_ErrorPushHere(acName, 12, "ax_GetEdgeCurve");
        return -1.0;
    }
    double dLength = 0.0;
    if (ax_clcvln(pzCurve, &dLength) != 0) {
        ax_ErrorPushHere(acName, 13, "ax_clcvln");
        return -1.0;
    }
    return dLength;
}
