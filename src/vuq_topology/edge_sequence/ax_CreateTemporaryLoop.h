// Temporary loops: a loop without a face whose uv-curves (one per edge, in
// the given order) let loop-based routines work on a chain of edges that
// bounds no face yet. The caller deletes the loop with ax_dellop.
#ifndef AX_CREATE_TEMPORARY_LOOP_H
#define AX_CREATE_TEMPORARY_LOOP_H

#include "hdr/ax_ElementRecord.h"

// The loop (no face, id -1) gets one uv-curve per edge on the trimmed
// surface (may be null); the direction flags follow the chain. *pbOpen (may
// be null) 1 for an open chain, 0 for a closed one. Results: -1 nCount below
// 1 (nothing made); 0; 11 the loop; 12, 13 a uv-curve made or appended; 20
// the single edge's vertices; 21 the closedness test or the direction
// settling; 22, 31 the vertices of the first or last two edges; 23 to 26 and
// 32 to 35 reading or setting the end uv-curves' directions. A failure
// deletes what it made and leaves *ppzLoop null. A chain whose first or last
// two edges share no vertex stops early with 0: the end flags found so far
// stay, the others stay 0, *pbOpen is 1.
int ax_CreateTemporaryLoop2(int nCount, AX_ELEMENT** apzEdge, AX_ELEMENT* pzTSur, AX_ELEMENT** ppzLoop,
                            int* pbOpen);
// Without trimmed surface.
int ax_CreateTemporaryLoop(int nCount, AX_ELEMENT** apzEdge, AX_ELEMENT** ppzLoop, int* pbOpen);

// Whether a chain of nCount edges from pzFirst to pzLast closes: one edge
// when it starts where it ends; two when they share both ends; more when
// the first and the last share any vertex. *pbClosed is 0 first. 0; 11 the
// vertices of either edge.
int ax_AreTerminalEdgesOfClosedLoop(AX_ELEMENT* pzFirst, AX_ELEMENT* pzLast, int nCount, int* pbClosed);

#endif
