// Marks of the two feet of a rib, so that the fix-up of its removal can join
// the two lines of edges the side walls leave on the base: one root-edge
// attribute per side, attached to that side's root edges, and one root-pair
// attribute attached to the two root-edge attributes (side 0 first). Both
// are attributes of the rib's body with the next free attribute id; they
// outlive the removal.
#ifndef ST_MARK_ROOT_EDGE_PAIRS_OF_RIB_H
#define ST_MARK_ROOT_EDGE_PAIRS_OF_RIB_H

#include "hdr/ax_ElementRecord.h"

#include <utility>
#include <vector>

enum : int {
    AX_SP_RIB_ROOT_PAIR = 1000090,
    AX_SP_RIB_ROOT_EDGES = 1000091,
};

// (root-edge attribute, root-pair attribute).
using st_RibRootPairList = std::vector<std::pair<AX_ELEMENT*, AX_ELEMENT*>>;

// Marks the root edges of both sides and pairs them. 0; 99 (logged).
int st_MarkRootEdgePairsOfRib(AX_ELEMENT* pzRib);
// A root-edge attribute attached to the edges. 0; 99 ("ppzRootEdges" for a
// null output).
int st_CreateRibRootAttr(_AX_BODY* pzBody, const std::vector<AX_ELEMENT*>& vEdge, AX_ELEMENT** ppzRootEdges);
// A root-pair attribute attached to the two root-edge attributes. 0; 99
// ("ppzRootPair" for a null output).
int st_CreateRibRootPair(_AX_BODY* pzBody, AX_ELEMENT* const apzRootEdges[2], AX_ELEMENT** ppzRootPair);
// Appends every (root-edge, root-pair) combination related to the edge. 0;
// 99.
int st_GetRelatedRibRootPairAttr(AX_ELEMENT* pzEdge, st_RibRootPairList& vList);
// The edge-pair callback of the free-edge filling: *pbIsSameRibPair 1 when
// the edges lie on the two opposite feet of one rib. 0; 99
// ("pbIsSameRibPair" for a null flag).
int st_IsEdgePairInSameRibRootPair(AX_ELEMENT* pzEdge1, AX_ELEMENT* pzEdge2, int* pbIsSameRibPair);

#endif
