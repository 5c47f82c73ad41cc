/*
 * Joins two vertices with a straight edge, in two overloads. The first needs the given body to be
 * the current one, refuses coincident vertices and has the factory build the edge on a line curve.
 * The second measures the gap first: close vertices are merged and no edge is made, others get a
 * line edge that is created from the two points and then attached to the vertices. Both clear the
 * edge output before they read the model, so a later failure leaves it null.
 */
#include "vuq_simplify/hole_removal/sp_CreateEdgeConnectingVertices.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/body_marks/ax_mrrkdx.h"
#include "vuq_element/factory/KelBrepFactory.h"
#include "vuq_element/heal_helper/ax_CreateElement.h"
#include "vuq_geometry/interface/utility/gm_CreateLineNbc.h"
#include "vuq_list/ax_CurrentBody.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "mox_utility/base/KxuGuard.h"
#include "vecmath/hx_vector.h"

#include <cmath>

int sp_CreateEdgeConnectingVertices(AX_ELEMENT* pzBody, AX_ELEMENT* pzStart, AX_ELEMENT* pzEnd,
                                    AX_ELEMENT** ppzEdge)
{
    return KXU_GUARD_RC("sp_CreateEdgeConnectingVertices", 99, [&] {
        AX_CHECK(ppzEdge != nullptr);
        *ppzEdge = nullptr;
        AX_CHECK(pzBody != nullptr && pzStart != nullptr && pzEnd != nullptr);
        _AX_BODY* pzCurrent = nullptr;
        // pzBody serves this comparison alone. Neither the line nor the factory call receives it,
        // so the edge can only be tied to the right body by insisting that it is the current one.
        if (ax_GetCurrentBody(&pzCurrent) != 0 || static_cast<AX_ELEMENT*>(pzCurrent) != pzBody)
            AX_RAISE("ax_GetCurrentBody");
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        double adStart[3] = {0, 0, 0}, adEnd[3] = {0, 0, 0};
        if (ax_GetVertexGeometry(pzStart, adStart) != 0 || ax_GetVertexGeometry(pzEnd, adEnd) != 0)
            AX_RAISE("ax_GetVertexGeometry");
        const double adD[3] = {adEnd[0] - adStart[0], adEnd[1] - adStart[1], adEnd[2] - adStart[2]};
        // Squared lengths are compared, which saves the root. The limit itself counts as
        // coincident: with a tolerance of 0.5, a gap of 0.5 gives 0.25 <= 0.25 and is refused. A
        // gap of zero is refused even with a zero tolerance.
        if (hxVecDot(adD, adD) <= adTol[0] * adTol[0])
            AX_RAISE("Coincident vertices");
        grh::CurveHolder zLine;
        if (gm_CreateLineNbc(adStart, adEnd, &zLine.p) != 0 || zLine.p == nullptr)
            AX_RAISE("gm_CreateLineNbc");
        vuq::KelBrepFactory zFactory;
        *ppzEdge = zFactory.CreateEdge(zLine.p, pzStart, pzEnd, nullptr);
        return 0;
    });
}

int sp_CreateEdgeConnectingVertices(AX_ELEMENT* pzBody, AX_ELEMENT* pzFirstVtx, AX_ELEMENT** ppzNextVtx,
                                    AX_ELEMENT** ppzConnectingEdge)
{
    return KXU_GUARD_RC("sp_CreateEdgeConnectingVertices", 99, [&] {
        AX_CHECK(ppzConnectingEdge && ppzNextVtx);
        *ppzConnectingEdge = nullptr;
        double dTol = 0.0;
        if (ax_GetTolByIndex(5, &dTol) != 0)
            AX_RAISE("ax_GetTolByIndex");
        double adFirst[3] = {0, 0, 0}, adNext[3] = {0, 0, 0};
        // ppzNextVtx is both input and output: its vertex is read here and must be set by the
        // caller.
        if (ax_GetVertexGeometry(pzFirstVtx, adFirst) != 0 || ax_GetVertexGeometry(*ppzNextVtx, adNext) != 0)
            AX_RAISE("ax_GetVertexGeometry");
        const double adD[3] = {adNext[0] - adFirst[0], adNext[1] - adFirst[1], adNext[2] - adFirst[2]};
        // Strictly less, so a gap equal to the tolerance still gets an edge. With 0.05, a gap of
        // 0.049 merges and one of 0.051 does not.
        if (std::sqrt(hxVecDot(adD, adD)) < dTol) {
            if (ax_mrrkdx(pzFirstVtx, ppzNextVtx) != 0)
                AX_RAISE("ax_mrrkdx");
            *ppzNextVtx = nullptr;
            return 0;
        }
        int32_t iMaxEdge = 0;
        // One above the highest edge id is free: a highest id of 7 gives the new edge 8.
        if (ax_GetBodyMaxElementIndex(static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(pzBody)), AX_TYPE_EDGE,
                                      &iMaxEdge) != 0)
            AX_RAISE("ax_GetBodyMaxElementIndex");
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_CreateEdgeOfLineWith2Points(iMaxEdge + 1, 0, 1, 1, 1, 1, 1, adFirst, adNext, &pzEdge) != 0 ||
            pzEdge == nullptr)
            AX_RAISE("ax_CreateEdgeOfLineWith2Points");
        // The edge was built from coordinates alone, so this call makes the link to the vertices.
        // The output is set only afterwards, so a failed attachment reports no edge.
        if (ax_AttachVertexToEdge(pzEdge, pzFirstVtx, *ppzNextVtx) != 0)
            AX_RAISE("ax_AttachVertexToEdge");
        *ppzConnectingEdge = pzEdge;
        return 0;
    });
}
