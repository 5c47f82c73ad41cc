// New faces on estimated fillet adjacent surfaces, made while the fillet
// faces are replaced by their intersection curves: the face between two
// fillets bounded by the paths of both sides, or the half face bounded by
// one side's path and that side's own edge. 0, or 99 when a step failed
// (logged under the operation's name); a failure leaves no new face, loop
// or uv curve behind.
#ifndef ST_CREATE_NEW_FACE_ON_ADJACENT_SURFACE_H
#define ST_CREATE_NEW_FACE_ON_ADJACENT_SURFACE_H

#include "vuq_simplify/fillet_intersection/st_FilletIntCrvTopology.h"

// Side A is the uv curve's path, side B its partner's, both in one running
// sense already. The surface is simplified to an analytic one, else to a
// NURBS approximation, else kept.
int st_CreateNewFaceBetweenFillets(AX_ELEMENT* pzUvc, mox::KxmAttribute* pzAdjSrf, mox::KxmAttribute* pzBranch0A,
                                   const st_FilletIntCrvChain& vChainA, mox::KxmAttribute* pzBranch1A,
                                   mox::KxmAttribute* pzBranch0B, const st_FilletIntCrvChain& vChainB,
                                   mox::KxmAttribute* pzBranch1B, st_FilletReplaceContext* pzContext);
// The surface is used as it is; on a free edge the path runs backwards.
int st_CreateNewFaceFromHalfAdjacentSurface(AX_ELEMENT* pzUvc, mox::KxmAttribute* pzBranch0,
                                            const st_FilletIntCrvChain& vChain, mox::KxmAttribute* pzBranch1,
                                            st_FilletReplaceContext* pzContext);

#endif
