// Healing of the faces around T-connection edges, the edges along which an
// extended face meets another face at a T. A fixed sequence of steps, most
// of them chosen by flags: edge ends fitted to their vertices, spike edges
// removed and faces divided along the rest, degenerate faces removed,
// self-intersecting faces divided, short edges and degenerate loops
// deleted, sliver faces merged, fillet work edges at the T-connections
// stitched or removed, tangent-continuous curves joined, faces trimmed and
// edge ends fitted once more. The edges and faces are read afresh from the
// attribute before every step, since each step changes the topology.
#ifndef SP_HEAL_AROUND_T_CONNECTION_EDGES_H
#define SP_HEAL_AROUND_T_CONNECTION_EDGES_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <vector>

// pzAttr the T-connection-edges attribute; the flags (non-zero on) select
// the steps; nKeepVertex and apzKeepVertex name vertices the join of
// tangent curves keeps. 0; 99 when reading the attribute, a step that may
// not fail or an exception failed (recorded; the changes made so far stay).
// The failures of the other steps are logged and the next step follows.
int sp_HealAroundTConnectionEdges(AX_ELEMENT* pzAttr, int bSpike, int bDegenFace, int bDivideSelfInt3,
                                  int bDivideSelfInt1, int bMergeSliver, int bConnectTanCrv, int bStitch,
                                  int bRemoveWorkEdge, int bTrim, int nKeepVertex, AX_ELEMENT* const* apzKeepVertex);

// A side edge by id and the end (1 start, 2 end) that touches a
// T-connection edge.
struct StTConnectionSideEdge {
    int32_t iEdgeId;
    int iEnd;
};
// Stitches each listed edge that still exists with the tangent-continuous
// edges connecting to it; a failed stitch is logged and the next follows.
// 0; 99 after logging.
int st_StitchSideEdges(const double adTol[3], const std::vector<StTConnectionSideEdge>& vzSideEdge);
#endif
