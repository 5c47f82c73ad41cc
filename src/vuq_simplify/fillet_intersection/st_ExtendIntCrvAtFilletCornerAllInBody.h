// Which end of an intersection curve lies at an edge, and the curves of the
// fillet face across a uv curve, as the extension at fillet corners and
// fillet end edges asks them.
// Not built yet: refuses (AX_RC_NOT_AVAILABLE) rather than answer.
#ifndef ST_EXTEND_INT_CRV_AT_FILLET_CORNER_ALL_IN_BODY_H
#define ST_EXTEND_INT_CRV_AT_FILLET_CORNER_ALL_IN_BODY_H

#include "vuq_simplify/fillet_intersection/st_ExtendIntCrvs.h"

#include "hdr/ax_ElementRecord.h"

// Which end of the curve lies at the edge (*pbIsStartSide). 0; -1 neither
// vertex is related to a connector of the curve; -2 (bCheckBranches) more
// than one simple curve at the deciding connector; 99.
int st_JudgeEdgeLocationWrtFilletFace(mox::KxmAttribute* pzIntCrv, AX_ELEMENT* pzEdge, int bCheckBranches,
                                      int* pbIsStartSide);

// The simple curves of the fillet face across the uv curve's edge; the
// array is the caller's (ax_free). The count is left as it is when there is
// nothing. 0; 99.
int st_GetIntCrvOfNeighborFace(AX_ELEMENT* pzUvc, int* pnIntCrv, mox::KxmAttribute*** papzIntCrv);

#endif
