/*
 * Goes from an edge to its curve, from there to the NURBS geometry, and evaluates that at its
 * start or end parameter.
 */
#include "vuq_element/factory/st_EdgeEndDerivative.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"

#include "nurbs/ac/ac_curve.h"

namespace st_edge {

int EndDerivative(const double adTol[3], AX_ELEMENT* pzEdge, bool fStart, double adPoint[3], double adFirst[3])
{
    AX_ELEMENT* pzCurve = nullptr;
    NW_CURVE* pzNurbs = nullptr;
    // A lookup that succeeds but yields null also gives 1, so pzNurbs is set from here on.
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr ||
        ax_GetCurveGeometryPtr(pzCurve, &pzNurbs) != 0 || pzNurbs == nullptr)
        return 1;
    double t = 0.0;
    if ((fStart ? ac_GetNbcStartParam(pzNurbs, &t) : ac_GetNbcEndParam(pzNurbs, &t)) != 0)
        return 2;
    // adFirst stays as evaluated; it is not reversed for the end parameter.
    return ax_gtptvc(adTol, 1, t, pzNurbs, adPoint, adFirst, nullptr) == 0 ? 0 : 3;
}

} // namespace st_edge
