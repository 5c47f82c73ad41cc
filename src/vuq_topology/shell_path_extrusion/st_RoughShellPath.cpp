/*
 * Finds the shortest route between two points of a shell over a graph of nodes and turns that
 * route into new isolated edges. st_SearchRoughRoute runs first and writes distances, predecessors
 * and visited flags into the node list, asking st_GetNeighborNode for the costs around each
 * settled node. st_GetShortestPath then follows the predecessors back from the end point and has
 * st_FindEdgeBetweenNodes build one step at a time. Both phases read the same link table and node
 * list, so neither may change in between. Trim ranges between a vertex and an edge position come
 * from one helper in both phases, which keeps search costs and built pieces in agreement.
 */
#include "vuq_topology/shell_path_extrusion/st_RoughShellPath.h"

#include "vuq_topology/curve_projection/st_ProjectToConvexEdgePrecisely.h"

#include "vuq_topology/face_shell_check/st_GeometryOf.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_topology/shell_path_extrusion/ax_GetCommonEdgeOfTwoVertices.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/factory/KelBrepFactory.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace vuq_shell_path {

namespace {

// RC_EXCEPTION is what the guards return after a raise. RC_CANNOT is a quiet refusal that a caller
// can test: st_GetVtxNeighborNode just skips the link position, whereas st_SearchRoughRoute and
// st_GetShortestPath treat every non-zero code as a failure.
const int RC_EXCEPTION = 99;
const int RC_CANNOT = -1;

// The cast copies nothing, so the result lives only as long as adTol, and it holds only while
// ZB_TOL is laid out as these three doubles.
const ZB_TOL* st_Zb(const double adTol[3]) { return reinterpret_cast<const ZB_TOL*>(adTol); }

// Turns a failing return code into a raise, so callers need no check of their own but must run
// under a guard.
void st_EdgeVertices(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzStart, AX_ELEMENT** ppzEnd)
{
    if (ax_GetEdgeVertices(pzEdge, ppzStart, ppzEnd) != 0)
        AX_RAISE("ax_GetEdgeVertices");
}

// Serves both as the cost of a vertex-to-vertex step and as the measure for picking among parallel
// edges in st_FindEdgeBetweenVtx, so the two rank edges alike.
double st_WholeEdgeLength(AX_ELEMENT* pzEdge)
{
    AX_ELEMENT* pzCurve = nullptr;
    double d = 0.0;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || ax_clcvln(pzCurve, &d) != 0)
        AX_RAISE("ax_clcvln");
    return d;
}

// Length of the curve between parameters a and b; the callers pass the smaller parameter first.
double st_PartLength(const double adTol[3], NW_CURVE* pzCurve, double a, double b)
{
    double d = 0.0;
    if (ax_CalculatePartCurveLengthByPassPoints(adTol, pzCurve, a, b, &d) != 0)
        AX_RAISE("ax_CalculatePartCurveLengthByPassPoints");
    return d;
}

void st_ParamRange(NW_CURVE* pzCurve, double* pdStart, double* pdEnd)
{
    if (gm_GetCurveParamRange(pzCurve, pdStart, pdEnd) != 0)
        AX_RAISE("gm_GetCurveParamRange");
}

// A node reached twice keeps the cheaper way.
void st_AddNeighbor(RoughNeighbors* pv, int iNode, double dCost)
{
    // A linear scan is enough for the short lists around one node. With costs 5 and then 3 for the
    // same node, a single entry with cost 3 remains, so a closed edge or parallel edges never
    // yield duplicates.
    for (auto& z : *pv)
        if (z.first == iNode) {
            z.second = std::min(z.second, dCost);
            return;
        }
    pv->emplace_back(iNode, dCost);
}

// Gives -1 for a null vertex as well as for one without a node. Callers rely on the first case to
// drop the far end of a closed edge.
int st_NodeOfVertex(const VertexNodeIndex& map, AX_ELEMENT* pzVertex)
{
    if (pzVertex == nullptr)
        return -1;
    const auto it = map.find(pzVertex);
    return it == map.end() ? -1 : it->second;
}

// The point index is part of the key because one edge can carry two nodes, one for the link from
// each end point.
int st_NodeOfEdge(const EdgeNodeIndex& map, AX_ELEMENT* pzEdge, int iPoint)
{
    const auto it = map.find({pzEdge, iPoint});
    return it == map.end() ? -1 : it->second;
}

// An edge shared by several faces gets the face of its first UV curve, so steps along an edge
// report one face only. An edge without a UV curve raises.
AX_ELEMENT* st_FaceOfFirstUvc(AX_ELEMENT* pzEdge)
{
    AX_ELEMENT* pzUvc = nullptr;
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetEdgeFirstUvc(pzEdge, &pzUvc) != 0 || pzUvc == nullptr || ax_GetUvcFace(pzUvc, &pzFace) != 0)
        AX_RAISE("ax_GetUvcFace");
    return pzFace;
}

// The curve made an edge; the caller's curve stays its own.
void st_AppendStep(const double adTol[3], NW_CURVE* pzCurve, AX_ELEMENT* pzFace, std::vector<AX_ELEMENT*>* pvEdge,
                   std::vector<AX_ELEMENT*>* pvFace)
{
    // Both lists grow together, and only after the edge exists, so entry i of one belongs to entry
    // i of the other. The later reversal in st_GetShortestPath depends on that.
    AX_ELEMENT* pzEdge = nullptr;
    if (st_CreateNewIsoEdgeForNbc(adTol, pzCurve, nullptr, nullptr, &pzEdge) != 0 || pzEdge == nullptr)
        AX_RAISE("st_CreateNewIsoEdgeForNbc");
    pvEdge->push_back(pzEdge);
    pvFace->push_back(pzFace);
}

// The piece [a, b] of the edge's curve, reversed when asked, on [0, 1].
void st_TrimmedEdgeCurve(const double adTol[3], AX_ELEMENT* pzEdge, double a, double b, bool bReverse,
                         grh::CurveHolder& zOut)
{
    // Expects a to be the smaller parameter; the direction is carried by bReverse alone. The piece
    // is trimmed into its own holder, so the reversal works on that piece and not on the edge's
    // curve.
    grh::CurveHolder zPiece;
    if (nwTrmNbs(st_Zb(adTol), a, b, st_CurveOf(pzEdge), &zPiece.p) != 0 || zPiece.p == nullptr)
        AX_RAISE("nwTrmNbs");
    if (bReverse) {
        if (nwRevNbs(zPiece.p, &zOut.p) != 0 || zOut.p == nullptr)
            AX_RAISE("nwRevNbs");
    } else {
        zOut.Take(zPiece);
    }
    // Normalising comes last because the trimmed piece would otherwise keep a range such as [0.2,
    // 0.7] from the edge's curve.
    if (ax_NormalizeCurve(zOut.p) != 0)
        AX_RAISE("ax_NormalizeCurve");
}

// Point iPoint to node N (the other point, a vertex or an edge node); the
// step runs from iB to iA.
int st_FindEdgeFromPoint(const double adTol[3], double dTol0, const RoughNodes& vNode, int iA, int iB,
                         const RoughLinkTable& zTable, std::vector<AX_ELEMENT*>* pvEdge,
                         std::vector<AX_ELEMENT*>* pvFace, std::vector<EdgeIntersectionData>* pvIntData)
{
    // Node A is the end point when the route enters it; otherwise B is the start point. The kinds
    // 0 and 1 double as the point index into the link table. There is no guard here, so raises
    // surface in st_FindEdgeBetweenNodes.
    const bool bPointIsA = vNode[iA].iKind == ROUGH_NODE_END;
    const RoughNode& zPoint = vNode[bPointIsA ? iA : iB];
    const RoughNode& zOther = vNode[bPointIsA ? iB : iA];
    const int iPoint = zPoint.iKind;
    // B is A's predecessor, so the difference of their distances is the cost of this step. With
    // distances 12.000 and 12.004 and a tolerance of 0.01 the step is 0.004 long and gets no edge.
    const bool bZero = std::fabs(vNode[iA].dDistance - vNode[iB].dDistance) < dTol0;
    const NW_CURVE* pzLinkCurve = nullptr;
    if (zOther.iKind == ROUGH_NODE_START || zOther.iKind == ROUGH_NODE_END) {
        if (!zTable.bDirectLink || zTable.pzDirectCurve == nullptr)
            AX_RAISE("no pnt-to-pnt connection");
        if (bZero)
            return 0;
        // The direct link runs from the start point to the end point.
        st_AppendStep(adTol, zTable.pzDirectCurve.get(), zPoint.pzElement, pvEdge, pvFace);
        return 0;
    }
    // A missing link is answered with RC_CANNOT rather than a raise; st_GetShortestPath turns it
    // into a failure of the whole route.
    if (zOther.iKind == ROUGH_NODE_VERTEX) {
        const RoughLink* pz = RoughLinkTable::Find(zTable.amapVertexLink[iPoint], zOther.pzElement);
        if (pz == nullptr)
            return RC_CANNOT;
        pzLinkCurve = pz->pzCurve.get();
    } else if (zOther.iKind == ROUGH_NODE_EDGE) {
        const RoughLink* pz = RoughLinkTable::Find(zTable.amapEdgeLink[iPoint], zOther.pzElement);
        if (pz == nullptr)
            return RC_CANNOT;
        // Recorded before the zero-length test below, so a point lying on the edge still leaves
        // its intersection record although no step edge is made.
        if (st_AddEdgeIntersectionData(adTol, dTol0, pvIntData, zOther.pzElement, pz->dParam) != 0)
            AX_RAISE("st_AddEdgeIntersectionData");
        pzLinkCurve = pz->pzCurve.get();
    } else {
        return RC_CANNOT;
    }
    if (bZero)
        return 0;
    if (pzLinkCurve == nullptr)
        AX_RAISE("pzLinkCurve != 0");
    // Links run from their point: a step into the end point runs backwards.
    grh::CurveHolder zCurve;
    // The table keeps owning the link curve, so the step works on a copy or a reversed copy. A
    // link from the start point already runs the way of the route; one from the end point runs
    // from that point to the node and has to be turned.
    if (iPoint == ROUGH_NODE_START ? nwCpyNbs(pzLinkCurve, &zCurve.p) != 0 : nwRevNbs(pzLinkCurve, &zCurve.p) != 0)
        AX_RAISE(iPoint == ROUGH_NODE_START ? "nwCpyNbs" : "nwRevNbs");
    st_AppendStep(adTol, zCurve.p, zPoint.pzElement, pvEdge, pvFace);
    return 0;
}

// Joins a vertex and a link position on one of its edges by trimming the edge's curve between
// them. The edge node's iFaceIndex selects which end point's link supplies the position.
int st_FindEdgeBetweenEdgeAndVtx(const double adTol[3], const RoughNodes& vNode, int iA, int iB,
                                 const RoughLinkTable& zTable, std::vector<AX_ELEMENT*>* pvEdge,
                                 std::vector<AX_ELEMENT*>* pvFace)
{
    const bool bVertexIsB = vNode[iB].iKind == ROUGH_NODE_VERTEX;
    const RoughNode& zEdgeNode = vNode[bVertexIsB ? iA : iB];
    AX_ELEMENT* pzVertex = vNode[bVertexIsB ? iB : iA].pzElement;
    const RoughLink* pz = RoughLinkTable::Find(zTable.amapEdgeLink[zEdgeNode.iFaceIndex], zEdgeNode.pzElement);
    if (pz == nullptr)
        return RC_CANNOT;
    // The range helper chooses the side exactly as it did when st_GetVtxNeighborNode priced the
    // step, which matters on a closed edge, where the vertex can be reached both ways.
    int iSide = 0;
    double adRange[2] = {0, 0};
    const int iRc = st_GetTrimRangeBetweenVtxAndEdge(adTol, pzVertex, zEdgeNode.pzElement, pz->dParam, &iSide,
                                                     adRange, nullptr);
    if (iRc == RC_CANNOT)
        return RC_CANNOT;
    if (iRc != 0)
        AX_RAISE("st_GetTrimRangeBetweenVtxAndEdge");
    // Side 1 runs from the vertex, side 2 into it.
    const bool bReverse = bVertexIsB ? iSide == 2 : iSide == 1;
    // The range always runs with rising parameter. For a position t = 0.4 on [0, 1] and a vertex
    // at the start, the piece is [0, 0.4]: kept when the route leaves the vertex, reversed when it
    // arrives there.
    grh::CurveHolder zCurve;
    st_TrimmedEdgeCurve(adTol, zEdgeNode.pzElement, adRange[0], adRange[1], bReverse, zCurve);
    st_AppendStep(adTol, zCurve.p, st_FaceOfFirstUvc(zEdgeNode.pzElement), pvEdge, pvFace);
    return 0;
}

// Along the edge from B's link position to A's.
int st_FindEdgeBetweenEdge(const double adTol[3], const RoughNodes& vNode, int iA, int iB,
                           const RoughLinkTable& zTable, std::vector<AX_ELEMENT*>* pvEdge,
                           std::vector<AX_ELEMENT*>* pvFace)
{
    return KXU_GUARD_RC("st_FindEdgeBetweenEdge", RC_EXCEPTION, [&] {
        // Two edge nodes can be joined only when they sit on the same edge, one for each end
        // point; a pair on different edges fails the check.
        AX_ELEMENT* pzEdge = vNode[iA].pzElement;
        AX_CHECK(vNode[iB].pzElement == pzEdge);
        const RoughLink* pzA = RoughLinkTable::Find(zTable.amapEdgeLink[vNode[iA].iFaceIndex], pzEdge);
        const RoughLink* pzB = RoughLinkTable::Find(zTable.amapEdgeLink[vNode[iB].iFaceIndex], pzEdge);
        if (pzA == nullptr || pzB == nullptr)
            return RC_CANNOT;
        // The trim needs an ordered range, so the direction goes into the reverse flag. From 0.7
        // to 0.2 the piece [0.2, 0.7] is cut and reversed; from 0.2 to 0.7 it is kept as cut.
        const double tFrom = pzB->dParam, tTo = pzA->dParam;
        grh::CurveHolder zCurve;
        st_TrimmedEdgeCurve(adTol, pzEdge, std::min(tFrom, tTo), std::max(tFrom, tTo), tFrom > tTo, zCurve);
        st_AppendStep(adTol, zCurve.p, st_FaceOfFirstUvc(pzEdge), pvEdge, pvFace);
        return 0;
    });
}

// The shortest edge joining the two vertices, run from B's vertex.
int st_FindEdgeBetweenVtx(const double adTol[3], AX_ELEMENT* pzVertexA, AX_ELEMENT* pzVertexB,
                          std::vector<AX_ELEMENT*>* pvEdge, std::vector<AX_ELEMENT*>* pvFace)
{
    return KXU_GUARD_RC("st_FindEdgeBetweenVtx", RC_EXCEPTION, [&] {
        int nEdge = 0;
        AX_ELEMENT** apzEdge = nullptr;
        if (ax_GetCommonEdgeOfTwoVertices(pzVertexA, pzVertexB, &nEdge, &apzEdge) != 0)
            AX_RAISE("ax_GetCommonEdgeOfTwoVertices");
        // No common edge gives an empty list and RC_CANNOT, not a raise.
        const std::vector<AX_ELEMENT*> vEdge = st_Take(nEdge, apzEdge);
        if (vEdge.empty())
            return RC_CANNOT;
        AX_ELEMENT* pzBest = nullptr;
        double dBest = 0.0;
        for (AX_ELEMENT* pzEdge : vEdge) {
            const double d = st_WholeEdgeLength(pzEdge);
            // The strict comparison keeps the first of several equally long edges, so the choice
            // follows the order in which they are delivered.
            if (pzBest == nullptr || d < dBest) {
                pzBest = pzEdge;
                dBest = d;
            }
        }
        AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
        st_EdgeVertices(pzBest, &pzStart, &pzEnd);
        grh::CurveHolder zCurve;
        // The step has to leave B's vertex. If the curve ends there it is reversed; otherwise it
        // already starts there and is copied.
        if (pzEnd == pzVertexB ? nwRevNbs(st_CurveOf(pzBest), &zCurve.p) != 0
                               : nwCpyNbs(st_CurveOf(pzBest), &zCurve.p) != 0)
            AX_RAISE("nwCpyNbs");
        st_AppendStep(adTol, zCurve.p, st_FaceOfFirstUvc(pzBest), pvEdge, pvFace);
        return 0;
    });
}

} // namespace

// Neighbours of an end point come from its links alone. They are added to the list without
// clearing it, as in the other neighbour routines, so the caller must pass an empty list.
int st_GetPntNeighborNode(int iPoint, const VertexNodeIndex& mapVertex, const EdgeNodeIndex& mapEdge,
                          const RoughLinkTable& zTable, RoughNeighbors* pvNeighbor)
{
    return KXU_GUARD_RC("st_GetPntNeighborNode", RC_EXCEPTION, [&] {
        AX_CHECK(pvNeighbor != 0 && (iPoint == 0 || iPoint == 1));
        if (zTable.bDirectLink)
            st_AddNeighbor(pvNeighbor, 1 - iPoint, zTable.dDirectLength);
        for (const auto& z : zTable.amapVertexLink[iPoint]) {
            // A link whose element has no node in the graph is passed over, because there is no
            // index the search could relax.
            const int iNode = st_NodeOfVertex(mapVertex, z.first);
            if (iNode >= 0)
                st_AddNeighbor(pvNeighbor, iNode, z.second.dLength);
        }
        for (const auto& z : zTable.amapEdgeLink[iPoint]) {
            const int iNode = st_NodeOfEdge(mapEdge, z.first, iPoint);
            if (iNode >= 0)
                st_AddNeighbor(pvNeighbor, iNode, z.second.dLength);
        }
        return 0;
    });
}

int st_GetVtxNeighborNode(const double adTol[3], AX_ELEMENT* pzVertex, const VertexNodeIndex& mapVertex,
                          const EdgeNodeIndex& mapEdge, const RoughLinkTable& zTable, RoughNeighbors* pvNeighbor)
{
    return KXU_GUARD_RC("st_GetVtxNeighborNode", RC_EXCEPTION, [&] {
        AX_CHECK(pvNeighbor != 0);
        // The index i is both the end point and its node number, since nodes 0 and 1 are fixed to
        // the two points.
        for (int i = 0; i < 2; ++i)
            if (const RoughLink* pz = RoughLinkTable::Find(zTable.amapVertexLink[i], pzVertex))
                st_AddNeighbor(pvNeighbor, i, pz->dLength);
        const std::vector<AX_ELEMENT*> vEdge =
            st_Collect("ax_CollectAllEdgesAroundVertex", [&](int* pn, AX_ELEMENT*** papz) {
                return ax_CollectAllEdgesAroundVertex(pzVertex, pn, papz);
            });
        for (AX_ELEMENT* pzEdge : vEdge) {
            AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
            st_EdgeVertices(pzEdge, &pzStart, &pzEnd);
            // On a closed edge both ends are this vertex, and the null makes the node lookup below
            // answer -1, so the vertex never becomes its own neighbour.
            AX_ELEMENT* pzOther = pzStart == pzVertex ? pzEnd : pzStart;
            if (pzOther == pzVertex)
                pzOther = nullptr;
            // The nearest link position on the edge stops the way along it.
            int jBest = -1;
            double dBest = 0.0;
            for (int j = 0; j < 2; ++j) {
                const RoughLink* pz = RoughLinkTable::Find(zTable.amapEdgeLink[j], pzEdge);
                if (pz == nullptr)
                    continue;
                double d = 0.0;
                const int iRc = st_GetTrimRangeBetweenVtxAndEdge(adTol, pzVertex, pzEdge, pz->dParam, nullptr,
                                                                 nullptr, &d);
                if (iRc == RC_CANNOT)
                    continue;
                if (iRc != 0)
                    AX_RAISE("st_GetTrimRangeBetweenVtxAndEdge");
                // With link positions 3 and 7 away from the vertex on an edge of length 10, only
                // the one at 3 becomes a neighbour. The other position and the far vertex are
                // reached by going on from that node, so each stretch is priced once.
                if (jBest < 0 || d < dBest) {
                    jBest = j;
                    dBest = d;
                }
            }
            if (jBest >= 0) {
                const int iNode = st_NodeOfEdge(mapEdge, pzEdge, jBest);
                if (iNode >= 0)
                    st_AddNeighbor(pvNeighbor, iNode, dBest);
                // Skips the far vertex even when the edge position has no node, so a linked edge
                // is not offered as a whole step.
                continue;
            }
            const int iOther = st_NodeOfVertex(mapVertex, pzOther);
            if (iOther >= 0)
                st_AddNeighbor(pvNeighbor, iOther, st_WholeEdgeLength(pzEdge));
        }
        return 0;
    });
}

// An edge node leads back to its own end point, to the other link position on the edge, and to
// those edge vertices that no link position blocks.
int st_GetEdgeNeighborNode(const double adTol[3], AX_ELEMENT* pzEdge, int iPoint, const VertexNodeIndex& mapVertex,
                           const EdgeNodeIndex& mapEdge, const RoughLinkTable& zTable, RoughNeighbors* pvNeighbor)
{
    return KXU_GUARD_RC("st_GetEdgeNeighborNode", RC_EXCEPTION, [&] {
        AX_CHECK(pvNeighbor != 0 && (iPoint == 0 || iPoint == 1));
        // The search only reaches an edge node through a link in the table, so a missing own link
        // means that nodes and table do not match.
        const RoughLink* pzOwn = RoughLinkTable::Find(zTable.amapEdgeLink[iPoint], pzEdge);
        if (pzOwn == nullptr)
            return RC_CANNOT;
        st_AddNeighbor(pvNeighbor, iPoint, pzOwn->dLength);
        const double b = pzOwn->dParam;
        AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
        st_EdgeVertices(pzEdge, &pzStart, &pzEnd);
        NW_CURVE* pzCurve = st_CurveOf(pzEdge);
        // The pieces to the vertices run over the curve's own range, so that
        // they agree with the range helper whatever the parametrisation.
        double t0 = 0.0, t1 = 1.0;
        st_ParamRange(pzCurve, &t0, &t1);
        bool bKeepStart = true, bKeepEnd = true;
        // With b = 0.3 and c = 0.6 the other position lies between this node and the curve's end.
        // The end vertex is dropped and left to the other node, while the start vertex stays a
        // direct neighbour.
        if (const RoughLink* pzOther = RoughLinkTable::Find(zTable.amapEdgeLink[1 - iPoint], pzEdge)) {
            const double c = pzOther->dParam;
            const int iNode = st_NodeOfEdge(mapEdge, pzEdge, 1 - iPoint);
            if (iNode >= 0)
                st_AddNeighbor(pvNeighbor, iNode, st_PartLength(adTol, pzCurve, std::min(b, c), std::max(b, c)));
            (b < c ? bKeepEnd : bKeepStart) = false;
        }
        // On a closed edge both lookups can give the same node; st_AddNeighbor then keeps the
        // shorter of the two pieces.
        const int iStart = bKeepStart ? st_NodeOfVertex(mapVertex, pzStart) : -1;
        const int iEnd = bKeepEnd ? st_NodeOfVertex(mapVertex, pzEnd) : -1;
        if (iStart >= 0)
            st_AddNeighbor(pvNeighbor, iStart, st_PartLength(adTol, pzCurve, t0, b));
        if (iEnd >= 0)
            st_AddNeighbor(pvNeighbor, iEnd, st_PartLength(adTol, pzCurve, b, t1));
        return 0;
    });
}

int st_GetNeighborNode(const RoughNodes& vNode, int iNode, const VertexNodeIndex& mapVertex,
                       const EdgeNodeIndex& mapEdge, const RoughLinkTable& zTable, RoughNeighbors* pvNeighbor)
{
    return KXU_GUARD_RC("st_GetNeighborNode", RC_EXCEPTION, [&] {
        AX_CHECK(pvNeighbor != 0 && iNode >= 0 && static_cast<size_t>(iNode) < vNode.size());
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        const RoughNode& z = vNode[static_cast<size_t>(iNode)];
        // For the two points the kind is passed on as the point index, which works because the
        // first two enum values equal the node numbers.
        switch (z.iKind) {
        case ROUGH_NODE_START:
        case ROUGH_NODE_END:
            return st_GetPntNeighborNode(z.iKind, mapVertex, mapEdge, zTable, pvNeighbor);
        case ROUGH_NODE_VERTEX:
            return st_GetVtxNeighborNode(adTol, z.pzElement, mapVertex, mapEdge, zTable, pvNeighbor);
        case ROUGH_NODE_EDGE:
            return st_GetEdgeNeighborNode(adTol, z.pzElement, z.iFaceIndex, mapVertex, mapEdge, zTable, pvNeighbor);
        default:
            return RC_CANNOT;
        }
    });
}

// Measures only towards ends where the vertex really sits; the other length stays 0 and the choice
// of side does not use it. The null test keeps a null vertex from matching an edge whose own
// vertices are null.
int st_GetTrimRangeBetweenVtxAndEdge(const double adTol[3], AX_ELEMENT* pzVertex, AX_ELEMENT* pzEdge, double t,
                                     int* piSide, double adRange[2], double* pdLength)
{
    return KXU_GUARD_RC("st_GetTrimRangeBetweenVtxAndEdge", RC_EXCEPTION, [&] {
        AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
        st_EdgeVertices(pzEdge, &pzStart, &pzEnd);
        const bool bStart = pzVertex != nullptr && pzStart == pzVertex;
        const bool bEnd = pzVertex != nullptr && pzEnd == pzVertex;
        if (!bStart && !bEnd)
            return RC_CANNOT;
        NW_CURVE* pzCurve = st_CurveOf(pzEdge);
        double t0 = 0.0, t1 = 1.0;
        st_ParamRange(pzCurve, &t0, &t1);
        const double dToStart = bStart ? st_PartLength(adTol, pzCurve, t0, t) : 0.0;
        const double dToEnd = bEnd ? st_PartLength(adTol, pzCurve, t, t1) : 0.0;
        // On a closed edge with 3 to the start and 5 to the end, 5 <= 3 fails, so side 1 with the
        // range [t0, t] and length 3 comes out. On an open edge the single matching end decides.
        const bool bEndSide = bEnd && (!bStart || dToEnd <= dToStart);
        if (piSide != nullptr)
            *piSide = bEndSide ? 2 : 1;
        if (adRange != nullptr) {
            adRange[0] = bEndSide ? t : t0;
            adRange[1] = bEndSide ? t1 : t;
        }
        if (pdLength != nullptr)
            *pdLength = bEndSide ? dToEnd : dToStart;
        return 0;
    });
}

int st_SearchRoughRoute(RoughNodes& vNode, const VertexNodeIndex& mapVertex, const EdgeNodeIndex& mapEdge,
                        const RoughLinkTable& zTable)
{
    return KXU_GUARD_RC("st_SearchRoughRoute", RC_EXCEPTION, [&] {
        AX_CHECK(vNode.size() >= 2);
        // Only the start distance is set here. The caller must hand in fresh nodes, unvisited and
        // with distance -1, because leftovers from an earlier search would be taken for reached or
        // settled.
        vNode[0].dDistance = 0.0;
        for (size_t nRound = 0; nRound < vNode.size(); ++nRound) {
            int iSel = -1;
            // A negative distance means not reached and must be excluded, or it would win the
            // minimum. On equal distances the lower index is settled first.
            for (size_t i = 0; i < vNode.size(); ++i)
                if (!vNode[i].bVisited && vNode[i].dDistance >= 0.0 &&
                    (iSel < 0 || vNode[i].dDistance < vNode[static_cast<size_t>(iSel)].dDistance))
                    iSel = static_cast<int>(i);
            // What remains cannot be reached. The routine still returns 0 in that case, so the
            // caller has to look at the end point's bVisited to learn whether a route exists.
            if (iSel < 0)
                break;
            RoughNode& zSel = vNode[static_cast<size_t>(iSel)];
            zSel.bVisited = true;
            RoughNeighbors vNeighbor;
            if (st_GetNeighborNode(vNode, iSel, mapVertex, mapEdge, zTable, &vNeighbor) != 0)
                AX_RAISE("st_GetNeighborNode");
            for (const auto& z : vNeighbor) {
                RoughNode& zNext = vNode[static_cast<size_t>(z.first)];
                // A settled node is final, which holds as long as no step cost is negative.
                if (zNext.bVisited)
                    continue;
                const double dCandidate = zSel.dDistance + z.second;
                // If the end point was reached directly at 10 and a vertex at distance 4 lies 3
                // away from it, its distance drops to 7 and the vertex becomes its predecessor. An
                // equal candidate changes nothing.
                if (zNext.dDistance < 0.0 || zNext.dDistance > dCandidate) {
                    zNext.dDistance = dCandidate;
                    zNext.iPredecessor = iSel;
                }
            }
            if (vNode[ROUGH_NODE_END].bVisited)
                break;
        }
        return 0;
    });
}

int st_GetShortestPath(const RoughNodes& vNode, const RoughLinkTable& zTable, std::vector<AX_ELEMENT*>* pvEdge,
                       std::vector<AX_ELEMENT*>* pvFace, std::vector<EdgeIntersectionData>* pvIntData)
{
    return KXU_GUARD_RC("st_GetShortestPath", RC_EXCEPTION, [&] {
        AX_CHECK(pvEdge != 0 && pvFace != 0 && pvIntData != 0);
        // The search reports success without a route as well, so the settled end point is checked
        // here before any edge is made.
        AX_CHECK(vNode.size() >= 2 && vNode[ROUGH_NODE_END].bVisited);
        // Collected in local lists and moved out at the end, so the caller's vectors stay as they
        // were if a step fails.
        std::vector<AX_ELEMENT*> vEdge, vFace;
        std::vector<EdgeIntersectionData> vIntData;
        int iCur = ROUGH_NODE_END;
        bool bReached = false;
        // A sound route has fewer steps than there are nodes, so the bound stops the walk if the
        // predecessors form a cycle.
        for (size_t nStep = 0; nStep < vNode.size() && !bReached; ++nStep) {
            const int iPred = vNode[static_cast<size_t>(iCur)].iPredecessor;
            if (iPred < 0 || st_FindEdgeBetweenNodes(vNode, iCur, iPred, zTable, &vEdge, &vFace, &vIntData) != 0)
                AX_RAISE("st_FindEdgeBetweenNodes");
            bReached = iPred == ROUGH_NODE_START;
            iCur = iPred;
        }
        // The predecessors lead back to the start point, or the route is broken.
        AX_CHECK(bReached);
        // Each step edge already runs from predecessor to successor; only their order is
        // backwards. A route 0, 5, 3, 1 is built as 3 to 1, 5 to 3, 0 to 5, and reversing both
        // lists alike puts the edges head to tail with their faces still matched.
        std::reverse(vEdge.begin(), vEdge.end());
        std::reverse(vFace.begin(), vFace.end());
        *pvEdge = std::move(vEdge);
        *pvFace = std::move(vFace);
        *pvIntData = std::move(vIntData);
        return 0;
    });
}

int st_FindEdgeBetweenNodes(const RoughNodes& vNode, int iA, int iB, const RoughLinkTable& zTable,
                            std::vector<AX_ELEMENT*>* pvEdge, std::vector<AX_ELEMENT*>* pvFace,
                            std::vector<EdgeIntersectionData>* pvIntData)
{
    return KXU_GUARD_RC("st_FindEdgeBetweenNodes", RC_EXCEPTION, [&] {
        AX_CHECK(pvEdge != 0 && pvFace != 0 && pvIntData != 0);
        AX_CHECK(iA >= 0 && iB >= 0 && static_cast<size_t>(std::max(iA, iB)) < vNode.size());
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        // The value 0.01 holds if the call leaves dTol0 unwritten.
        double dTol0 = 0.01;
        ax_GetTolByIndex(0, &dTol0);
        const RoughNode& zA = vNode[static_cast<size_t>(iA)];
        const RoughNode& zB = vNode[static_cast<size_t>(iB)];
        // Handled before the length test because a step from a point onto an edge must leave its
        // intersection record even when it is too short for an edge.
        if (zA.iKind == ROUGH_NODE_END || zB.iKind == ROUGH_NODE_START)
            return st_FindEdgeFromPoint(adTol, dTol0, vNode, iA, iB, zTable, pvEdge, pvFace, pvIntData);
        // Nodes at practically the same distance coincide on the route, and trimming between them
        // would give a degenerate piece.
        if (std::fabs(zA.dDistance - zB.dDistance) < dTol0)
            return 0;
        if ((zA.iKind == ROUGH_NODE_EDGE && zB.iKind == ROUGH_NODE_VERTEX) ||
            (zA.iKind == ROUGH_NODE_VERTEX && zB.iKind == ROUGH_NODE_EDGE))
            return st_FindEdgeBetweenEdgeAndVtx(adTol, vNode, iA, iB, zTable, pvEdge, pvFace);
        if (zA.iKind == ROUGH_NODE_EDGE && zB.iKind == ROUGH_NODE_EDGE)
            return st_FindEdgeBetweenEdge(adTol, vNode, iA, iB, zTable, pvEdge, pvFace);
        if (zA.iKind == ROUGH_NODE_VERTEX && zB.iKind == ROUGH_NODE_VERTEX)
            return st_FindEdgeBetweenVtx(adTol, zA.pzElement, zB.pzElement, pvEdge, pvFace);
        return RC_CANNOT;
    });
}

// Compares points in space, not parameters, so the tolerance is a length and does not depend on
// how the edge's curve is parametrised.
int st_AddEdgeIntersectionData(const double adTol[3], double dTol, std::vector<EdgeIntersectionData>* pvIntData,
                               AX_ELEMENT* pzEdge, double t)
{
    return KXU_GUARD_RC("st_AddEdgeIntersectionData", RC_EXCEPTION, [&] {
        AX_CHECK(pvIntData != 0 && pzEdge != 0);
        NW_CURVE* pzCurve = st_CurveOf(pzEdge);
        double adPoint[3] = {0, 0, 0};
        if (ax_gtptvc(adTol, 0, t, pzCurve, adPoint, nullptr, nullptr) != 0)
            AX_RAISE("ax_gtptvc");
        for (const EdgeIntersectionData& z : *pvIntData) {
            if (z.pzEdge != pzEdge)
                continue;
            double adOld[3] = {0, 0, 0};
            if (ax_gtptvc(adTol, 0, z.dParam, pzCurve, adOld, nullptr, nullptr) != 0)
                AX_RAISE("ax_gtptvc");
            // The nested hypot is the three-dimensional distance: differences of 3, 4 and 12 give
            // 5 and then 13. A point already recorded this close counts as success and adds
            // nothing.
            if (std::hypot(std::hypot(adOld[0] - adPoint[0], adOld[1] - adPoint[1]), adOld[2] - adPoint[2]) < dTol)
                return 0;
        }
        pvIntData->push_back({pzEdge, t});
        return 0;
    });
}

} // namespace vuq_shell_path
