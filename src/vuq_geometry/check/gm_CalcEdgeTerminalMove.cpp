/*
 * Evaluates a curve at both ends of its parameter range and measures how far each end lies from
 * the edge vertex paired with it.
 */
#include "vuq_geometry/check/gm_CalcEdgeTerminalMove.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/nw/nw_eval.h"

#include <cmath>

// The outputs are written only after every lookup and evaluation has succeeded, so a failure
// leaves the caller's values as they were.
int gm_CalcEdgeTerminalMove(AX_ELEMENT* pzEdge, AX_ELEMENT* pzCurve, double* pdStart, double* pdEnd)
{
    const char* const acName = "gm_CalcEdgeTerminalMove";
    if (pzEdge == nullptr || pzCurve == nullptr || pdStart == nullptr || pdEnd == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
    double adP0[3], adP1[3];
    // The calls run left to right and stop at the first failure, so no point is read from a null
    // vertex.
    if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0 || pzStart == nullptr || pzEnd == nullptr ||
        ax_GetVertexGeometry(pzStart, adP0) != 0 || ax_GetVertexGeometry(pzEnd, adP1) != 0)
        return ax_Fail(acName, 2, "ax_GetVertexGeometry");
    NW_CURVE* pz = nullptr;
    if (ax_GetCurveGeometryPtr(pzCurve, &pz) != 0 || pz == nullptr)
        return ax_Fail(acName, 3, "ax_GetCurveGeometryPtr");
    double adTol[3];
    double s = 0.0, e = 0.0, a[3], b[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 4, "ax_GetTol");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // The range must come first because s and e are the parameters evaluated next. The range start
    // is paired with the start vertex without testing direction: for an edge from x = 0 to x = 1,
    // a curve running from 1 to 0 gives 1 at both ends.
    if (gm_GetCurveParamRange(pz, &s, &e) != 0 || nwGtPtVc(&zTol, 0, s, pz, a, nullptr, nullptr) != 0 ||
        nwGtPtVc(&zTol, 0, e, pz, b, nullptr, nullptr) != 0)
        return ax_Fail(acName, 4, "nwGtPtVc");
    *pdStart = std::hypot(std::hypot(a[0] - adP0[0], a[1] - adP0[1]), a[2] - adP0[2]);
    *pdEnd = std::hypot(std::hypot(b[0] - adP1[0], b[1] - adP1[1]), b[2] - adP1[2]);
    return 0;
}
