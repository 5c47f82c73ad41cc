// Private to the wire-frame uniting: the edge history that records what
// became of every input edge, and the steps the uniting and its edge
// breaking share. Every step returns 0 or 99 after logging under its own
// name.
#ifndef ST_UNITE_WIRE_FRAME_H
#define ST_UNITE_WIRE_FRAME_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"
#include "vuq_topology/illegal_face/KtpDirectedEdge.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace vuq {
namespace unite {

// Group codes: a bit per group.
enum : int { GROUP_FIRST = 1, GROUP_SECOND = 2, GROUP_BOTH = 3 };

// The element id; raises "ax_getidx" when it cannot be read.
int32_t st_GetElemIndex(AX_ELEMENT* pzElem);

// Element-modify callbacks (edge and curve kinds) that put the id of the
// modified edge into the std::set<int32_t> they were registered with. 0;
// 99 without a set.
int st_CollectModifiedEdgeId(AX_ELEMENT* pzEdge, void* pData);
int st_CollectModifiedEdgeIdFromCurve(AX_ELEMENT* pzCurve, void* pData);

// Nodes 0 .. n-1 stand for the input edges. A node with an edge is current
// (in both maps); a replaced node has no edge and children, a removed one
// neither. Operations raise on failure.
class KtpEdgeHistory {
public:
    struct Node {
        int iGroup;
        AX_ELEMENT* pzEdge;
        int iDirection;
        std::vector<int> viChild;
    };

    // True when the edge had no current node; otherwise the new node follows
    // the edge's current node.
    bool AddEdge(AX_ELEMENT* pzEdge, int iDirection, int iGroup);
    // The node's edge became the edges given, in order along it.
    void ReplaceEdge(int iNode, const std::vector<AX_ELEMENT*>& vpzEdge);
    // Node i's edge was merged into node j's with relative direction r.
    void MergeInto(int iNode, int jNode, int iDirection);
    // The node's edge was deleted.
    void Remove(int iNode);
    // The vertices of the current edges whose group shares a bit with the
    // selector (an ax_calloc array, null for none).
    void CollectVertex(int iSelector, int* pnVertex, AX_ELEMENT*** papzVertex) const;
    std::vector<int> GetCurrentNodes() const;
    void CollectResult(int iNode, int iSign, std::vector<KtpDirectedEdge>& vResult) const;
    const Node& At(int iNode) const { return m_vNode.at(static_cast<size_t>(iNode)); }

private:
    void Leave(int iNode);

    std::vector<Node> m_vNode;
    std::map<int32_t, int> m_zNodeOfId;
    std::map<int, int32_t> m_zLive;
};

// 1 when the edge's curve carries the degenerate flag.
int st_IsDegenEdge(AX_ELEMENT* pzEdge, int* pbDegen);
int st_RemoveInvalidOpenEdges(const double adTol[3], double dTol, KtpEdgeHistory& zHistory);

int st_BreakEdgesByVertex(const double adTol[3], double dTol, bool bTwoGroups, int iMode, KtpEdgeHistory& zHistory);
int st_BreakIntersectingEdges(const double adTol[3], double dTol, int iMode, const std::set<int32_t>& zWork,
                              KtpEdgeHistory& zHistory, NF_SURFACE* pzSurface);

// Fits the curve ends of the edges at each vertex still there (by id) onto
// it; failures are recorded and the next vertex follows.
void st_FitEdgeTermsAtVertices(const double adTol[3], int iMode, const std::set<int32_t>& zVertexId);

} // namespace unite
} // namespace vuq

#endif
