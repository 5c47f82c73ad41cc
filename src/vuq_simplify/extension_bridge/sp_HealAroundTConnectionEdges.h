// Healing of the faces around T-connection edges (spike edges, degenerate
// faces, self-intersecting faces, sliver merges, tangent joins, side-edge
// stitching, work edges, trimming). Not built yet: it refuses and changes
// nothing, so that callers log it and go on.
#ifndef SP_HEAL_AROUND_T_CONNECTION_EDGES_H
#define SP_HEAL_AROUND_T_CONNECTION_EDGES_H

#include "hdr/ax_ElementRecord.h"

// pzAttr the T-connection-edges attribute; the flags select the healing
// steps; nKeepVertex and apzKeepVertex name vertices to keep.
// AX_RC_NOT_AVAILABLE (pushed); 1 a null attribute.
int sp_HealAroundTConnectionEdges(AX_ELEMENT* pzAttr, int bSpike, int bDegenFace, int bDivideSelfInt3,
                                  int bDivideSelfInt1, int bMergeSliver, int bConnectTanCrv, int bStitch,
                                  int bRemoveWorkEdge, int bTrim, int nKeepVertex, AX_ELEMENT* const* apzKeepVertex);

#endif
