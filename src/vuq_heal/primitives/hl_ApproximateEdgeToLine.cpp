/*
 * Builds a straight curve between an edge's two end vertices and swaps it in when the present
 * curve stays within dTol of it. Vertices and curve are read first, then the line is built and
 * measured against the curve. The edge is written only in the last step, so a refusal or an
 * earlier error leaves it as it was.
 */
#include "vuq_heal/primitives/hl_ApproximateEdgeToLine.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_geometry/interface/fitting/gm_CalcDistBetweenTwoNbc3.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/zb/zb_construct.h"

int hl_ApproximateEdgeToLine(AX_ELEMENT* pzEdge, double dTol, int, int)
{
    static const char* const NAME = "hl_ApproximateEdgeToLine";
    if (pzEdge == nullptr)
        return ax_Fail(NAME, 1, "NULL input");
    AX_ELEMENT *pzV0 = nullptr, *pzV1 = nullptr;
    double p0[3], p1[3];
    if (ax_GetEdgeVertices(pzEdge, &pzV0, &pzV1) != 0 || pzV0 == nullptr || pzV1 == nullptr ||
        ax_GetVertexGeometry(pzV0, p0) != 0 || ax_GetVertexGeometry(pzV1, p1) != 0)
        return ax_Fail(NAME, 2, "ax_GetEdgeVertices");
    NW_CURVE* pz = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pz) != 0 || pz == nullptr)
        return ax_Fail(NAME, 2, "ax_GetEdgeGeometryPtr");
    // The last knot sits at ncpnt + mord - 1: 4 points of order 4 have 8 knots, the last at index
    // 7. Reusing both end values gives the line the parameter range of the old curve.
    const double t0 = pz->knot[0], t1 = pz->knot[pz->ncpnt + pz->mord - 1];
    const double adCpnt[8] = {p0[0], p0[1], p0[2], 1.0, p1[0], p1[1], p1[2], 1.0};
    const double adKnot[4] = {t0, t0, t1, t1};
    na::CurveHolder zLine;
    if (nwStNURB2(2, 2, adCpnt, adKnot, 3, 0, zLine.Out()) != 0)
        return ax_Fail(NAME, 3, "nwStNURB2");
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 4, "ax_GetTol");
    double dDist = 0.0;
    if (gm_CalcDistBetweenTwoNbc(adTol, pz, zLine.Get(), GM_DIST_MAXIMUM, &dDist, nullptr, nullptr, nullptr) != 0)
        return ax_Fail(NAME, 4, "gm_CalcDistBetweenTwoNbc");
    // A distance equal to dTol still passes.
    if (dDist > dTol)
        return AX_NOT_AVAILABLE(NAME);
    if (ax_ReplaceEdgeGeometry(pzEdge, zLine.Get()) != 0)
        return ax_Fail(NAME, 5, "ax_ReplaceEdgeGeometry");
    return 0;
}
