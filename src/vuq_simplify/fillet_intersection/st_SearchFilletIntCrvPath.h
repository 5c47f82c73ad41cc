// The path of intersection curves that replaces a side uv curve: from its
// start vertex to its end (tail) vertex over the graph of curves and
// connectors, as a first branch curve, a trunk of simple curves of one
// fillet face and a second branch curve. 0 found, -1 not found, 99 failure
// (logged under the operation's name).
#ifndef ST_SEARCH_FILLET_INT_CRV_PATH_H
#define ST_SEARCH_FILLET_INT_CRV_PATH_H

#include "vuq_simplify/fillet_intersection/st_FilletIntCrvTopology.h"

// -1 as well when the uv curve has no adjacent surface or its start vertex
// no connector. *piSurfaceType is set once the surface and the start
// connector are known; the outputs are cleared first.
int st_Search3IntCrv4ModifyingTopologyRelated2Fillet(AX_ELEMENT* pzUvc, int* piSurfaceType,
                                                     mox::KxmAttribute** ppzBranch0, st_FilletIntCrvChain* pvChain,
                                                     mox::KxmAttribute** ppzBranch1);
// From the simple curve reached at the connector on along its fillet face;
// after -1 the chain is as before the call.
int st_SearchTailVertexFromTrunk(AX_ELEMENT* pzTailVtx, mox::KxmAttribute* pzConnector, mox::KxmAttribute* pzIntCrv,
                                 mox::KxmAttribute* pzAdjSrf, st_FilletIntCrvChain* pvChain,
                                 mox::KxmAttribute** ppzBranch1);
int st_SearchTailVertexFromBranch0(AX_ELEMENT* pzTailVtx, AX_ELEMENT* pzOwnFace, mox::KxmAttribute* pzAdjSrf,
                                   mox::KxmAttribute* pzBranch0, st_FilletIntCrvChain* pvChain,
                                   mox::KxmAttribute** ppzBranch1);
// 0 when the branch curve's start connector stands on the tail vertex.
int st_SearchTailVertexFromBranch1(AX_ELEMENT* pzTailVtx, mox::KxmAttribute* pzBranch1);
int st_IsAdjacentSurfaceLinked2Trunk(mox::KxmAttribute* pzIntCrv, mox::KxmAttribute* pzAdjSrf, bool* pbIsLinked);

#endif
