// Internal to the rough geodesic curve (ax_CreateGeodesicCurveOnShellRough):
// the graph over the B-rep between two points of a shell, searched for the
// shortest route and turned into new isolated edges.
//
// Nodes 0 and 1 are the start and end points, then vertices of the shell
// near them, then edge nodes (E, i): the point where the straight link from
// end point i meets edge E of its face. Links run from an end point, in the
// UV space of its face, to a vertex node, to an edge node or to the other
// point; between the other nodes the route runs along B-rep edges.
// Every routine returns 0, or 99 after logging under its own name, unless
// it says otherwise; tolerances are the calculation tolerances of ax_GetTol.
#ifndef ST_ROUGH_SHELL_PATH_H
#define ST_ROUGH_SHELL_PATH_H

#include "vuq_topology/shell_path_extrusion/st_EdgeIntersectionData.h"

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_types.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace vuq_shell_path {

enum RoughNodeKind : int { ROUGH_NODE_START = 0, ROUGH_NODE_END = 1, ROUGH_NODE_VERTEX = 2, ROUGH_NODE_EDGE = 3 };

struct RoughNode {
    int iKind = ROUGH_NODE_START;
    AX_ELEMENT* pzElement = nullptr;  // the point's face, the vertex or the edge
    int iFaceIndex = -1;              // edge nodes: the end point whose face the edge bounds
    int iPredecessor = -1;
    double dDistance = -1.0;  // -1: not reached
    bool bVisited = false;
};
using RoughNodes = std::vector<RoughNode>;

// (edge, end point index), ordered by edge id.
struct RoughEdgeKeyLess {
    bool operator()(const std::pair<AX_ELEMENT*, int>& a, const std::pair<AX_ELEMENT*, int>& b) const
    {
        const int32_t ia = KelCompareIdElementPtr::IdOf(a.first), ib = KelCompareIdElementPtr::IdOf(b.first);
        return ia != ib ? ia < ib : a.second < b.second;
    }
};
using VertexNodeIndex = std::map<AX_ELEMENT*, int, KelCompareIdElementPtr>;
using EdgeNodeIndex = std::map<std::pair<AX_ELEMENT*, int>, int, RoughEdgeKeyLess>;

struct RoughCurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using RoughCurvePtr = std::unique_ptr<NW_CURVE, RoughCurveFree>;

// A connecting curve from an end point (owned), its length and, for an
// edge link, the parameter on the edge's curve where it ends.
struct RoughLink {
    RoughCurvePtr pzCurve;
    double dLength = -1.0;
    double dParam = -1.0;
};
using RoughLinkMap = std::map<AX_ELEMENT*, RoughLink, KelCompareIdElementPtr>;

// The links of both end points and the direct link between them; the
// table owns every curve in it.
struct RoughLinkTable {
    RoughLinkMap amapVertexLink[2];
    RoughLinkMap amapEdgeLink[2];
    bool bDirectLink = false;
    RoughCurvePtr pzDirectCurve;
    double dDirectLength = -1.0;

    static const RoughLink* Find(const RoughLinkMap& map, AX_ELEMENT* pz)
    {
        const auto it = map.find(pz);
        return it == map.end() ? nullptr : &it->second;
    }
};

// A neighbour of a node: its index and the length along the B-rep to it.
using RoughNeighbors = std::vector<std::pair<int, double>>;

// ---- Graph and search ----

// The neighbours of node iNode by its kind; -1 for a kind without any
// (and for an edge node whose own link is missing).
int st_GetNeighborNode(const RoughNodes& vNode, int iNode, const VertexNodeIndex& mapVertex,
                       const EdgeNodeIndex& mapEdge, const RoughLinkTable& zTable, RoughNeighbors* pvNeighbor);
int st_GetPntNeighborNode(int iPoint, const VertexNodeIndex& mapVertex, const EdgeNodeIndex& mapEdge,
                          const RoughLinkTable& zTable, RoughNeighbors* pvNeighbor);
int st_GetVtxNeighborNode(const double adTol[3], AX_ELEMENT* pzVertex, const VertexNodeIndex& mapVertex,
                          const EdgeNodeIndex& mapEdge, const RoughLinkTable& zTable, RoughNeighbors* pvNeighbor);
int st_GetEdgeNeighborNode(const double adTol[3], AX_ELEMENT* pzEdge, int iPoint, const VertexNodeIndex& mapVertex,
                           const EdgeNodeIndex& mapEdge, const RoughLinkTable& zTable, RoughNeighbors* pvNeighbor);

// The piece of the edge's curve between the vertex (an end of the edge)
// and parameter t: side 1 from the curve's start, 2 to its end; for a
// closed edge the shorter piece (the end side on equal lengths). Outputs
// optional. 0; -1 when the vertex is no end of the edge; 99.
int st_GetTrimRangeBetweenVtxAndEdge(const double adTol[3], AX_ELEMENT* pzVertex, AX_ELEMENT* pzEdge, double t,
                                     int* piSide, double adRange[2], double* pdLength);

// The shortest-route loop from node 0 (distance 0), settling at most as
// many nodes as there are and stopping when the end point is settled.
int st_SearchRoughRoute(RoughNodes& vNode, const VertexNodeIndex& mapVertex, const EdgeNodeIndex& mapEdge,
                        const RoughLinkTable& zTable);

// The route from node 1 back to node 0 as new edges, one per step of
// non-zero length, with their faces, from the start to the end point; the
// edge intersection records of the steps from an end point onto an edge
// (in the order the steps were made). The outputs are replaced. 99
// ("st_FindEdgeBetweenNodes") when a step cannot be made; edges made
// before stay.
int st_GetShortestPath(const RoughNodes& vNode, const RoughLinkTable& zTable, std::vector<AX_ELEMENT*>* pvEdge,
                       std::vector<AX_ELEMENT*>* pvFace, std::vector<EdgeIntersectionData>* pvIntData);
// The step from node iB to node iA appended; 0 also when it is too short
// for an edge; -1 for a pair it cannot join.
int st_FindEdgeBetweenNodes(const RoughNodes& vNode, int iA, int iB, const RoughLinkTable& zTable,
                            std::vector<AX_ELEMENT*>* pvEdge, std::vector<AX_ELEMENT*>* pvFace,
                            std::vector<EdgeIntersectionData>* pvIntData);

// The record (edge, t) appended unless the edge already has one whose
// point lies closer than dTol.
int st_AddEdgeIntersectionData(const double adTol[3], double dTol, std::vector<EdgeIntersectionData>* pvIntData,
                               AX_ELEMENT* pzEdge, double t);

// ---- Nodes and links ----

// Vertex nodes: the vertices of the shell's loops nearer than dLimit to
// either point, in id order.
int st_CollectNearVtxInShell(AX_ELEMENT* pzShell, const double adPoint0[3], const double adPoint1[3], double dLimit,
                             RoughNodes* pvNode, VertexNodeIndex* pmapVertex);
// Edge nodes: each non-degenerate edge of face i as (E, i).
int st_CollectNearEdgeInFace(AX_ELEMENT* const apzFace[2], RoughNodes* pvNode, EdgeNodeIndex* pmapEdge);
// The vertex and edge links of point iPoint on its face.
int st_BuildFacePnt2NodeLink(const double adTol[3], double dTolCoinc, AX_ELEMENT* pzFace, const double adPoint[3],
                             const double adUv[2], double dLimit, const VertexNodeIndex& mapVertex,
                             const EdgeNodeIndex& mapEdge, RoughLinkTable* pzTable, int iPoint);
// The direct link of two points on one face.
int st_BuildPnt2PntLink(const double adTol[3], double dTolCoinc, AX_ELEMENT* pzFace, const double adUv0[2],
                        const double adUv1[2], double dLimit, RoughLinkTable* pzTable);
// The image on the face's surface of the UV line from A to B, usable
// (*pbConnected) when no longer than dLimit and crossing no loop of the
// face away from its ends (or shorter than dTolCoinc). The curve is
// handed out when usable.
int st_CreateConnectingCurveOnFace(const double adTol[3], double dTolCoinc, AX_ELEMENT* pzFace, const double adUvA[2],
                                   const double adUvB[2], double dLimit, bool* pbConnected, RoughCurvePtr* ppzCurve,
                                   double* pdLength);

// Both links of an edge linked from both points moved to the middle of
// their two parameters, when both new connecting curves are usable.
int st_RefineCommonEdgeLinkPosition(const double adTol[3], double dTolCoinc, AX_ELEMENT* const apzFace[2],
                                    const double aadUv[2][2], double dLimit, RoughLinkTable* pzTable);

} // namespace vuq_shell_path

#endif
