// Vertices, edges and uv curves made from fillet intersection curves while
// the fillet faces are replaced: each curve becomes one edge and each
// connector one vertex per run, kept unique by the replacement context.
// 0 on success, -1 where noted (no element made, not a failure), 99 when a
// step failed (logged under the operation's name).
#ifndef ST_FILLET_INT_CRV_TOPOLOGY_H
#define ST_FILLET_INT_CRV_TOPOLOGY_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <map>
#include <vector>

namespace mox {
class KxmAttribute;
}

// Attribute objects ordered by element id, so that walks over the maps
// follow id order.
struct st_CompareIdAttrPtr {
    bool operator()(const mox::KxmAttribute* a, const mox::KxmAttribute* b) const;
};

// One replacement run: intersection curve to its edge, connector to its
// vertex. Plain handles; the elements belong to the body.
struct st_FilletReplaceContext {
    std::map<mox::KxmAttribute*, AX_ELEMENT*, st_CompareIdAttrPtr> mapIntCrvEdge;
    std::map<mox::KxmAttribute*, AX_ELEMENT*, st_CompareIdAttrPtr> mapConnectorVertex;
};

// An intersection curve walked from its start connector to its end (+1) or
// the other way (-1).
struct st_FilletIntCrvEntry {
    mox::KxmAttribute* pzIntCrv = nullptr;
    int iDir = 1;
};
using st_FilletIntCrvChain = std::vector<st_FilletIntCrvEntry>;

// Puts the vertex at the point, its edges' curves refitted to it and their
// uv-curves made again. 0; 11 to 18 the step that failed.
int st_MoveVertexOntoPoint(AX_ELEMENT* pzVertex, const double adPoint[3]);
// The connector's vertex: the one made before, the one linked to it (moved
// onto the connector's point), or a new one at its point with the next
// free id.
int st_CreateVertexFromConnector(mox::KxmAttribute* pzConnector, st_FilletReplaceContext* pzContext,
                                 AX_ELEMENT** ppzVtx);
// The curve's edge between the two vertices, made once and marked as a
// fillet work edge (value 1). -1: the curve is degenerate, or its trimming
// failed with both ends within the distance tolerance.
int st_CreateEdgeFromIntCrv(mox::KxmAttribute* pzIntCrv, AX_ELEMENT* pzStartVtx, AX_ELEMENT* pzEndVtx,
                            st_FilletReplaceContext* pzContext, AX_ELEMENT** ppzEdge);
// A new uv curve of the curve's edge on the trimmed surface, not yet in a
// loop. -1 (*ppzUvc untouched): the curve shrank to a point; its end vertex
// is merged into its start vertex and the map follows the survivor.
int st_CreateUvcFromIntCrv(mox::KxmAttribute* pzIntCrv, AX_ELEMENT* pzTSur, int iDir,
                           st_FilletReplaceContext* pzContext, AX_ELEMENT** ppzUvc);
// Replaces the uv curve in its loop by the uv curves of the first branch
// (+1), the chain and the second branch (-1); either may be null. All new
// uv curves are made before the loop changes; on failure they are deleted
// again and the loop is as it was. The old uv curve leaves the loop before
// it is deleted, so a failed deletion leaves the loop closed.
// The steps it names to the fillet step hook (one result code, 99, serves
// them all).
enum : int {
    ST_REPLACE_STEP_PREVIOUS = 1,  // the predecessor in the loop
    ST_REPLACE_STEP_MAKE = 2,      // each new uv curve
    ST_REPLACE_STEP_TAKE_OUT = 3,  // the old one out of the loop
    ST_REPLACE_STEP_INSERT = 4,    // each new one into the loop
    ST_REPLACE_STEP_DELETE = 5,    // the old one deleted
};
int st_ModifyFaceTopologyBy3IntersectionCurves(AX_ELEMENT* pzUvc, mox::KxmAttribute* pzBranch0,
                                               const st_FilletIntCrvChain& vChain, mox::KxmAttribute* pzBranch1,
                                               st_FilletReplaceContext* pzContext);

#endif
