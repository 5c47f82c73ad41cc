// Closing an open temporary loop (a chain of edges) through free edges: a
// depth-first search from the chain's end over edges that bound exactly
// one face, back to the chain's start.
#ifndef AX_SEARCH_CLOSED_FREE_EDGE_LOOP_FROM_TEMP_LOOP_H
#define AX_SEARCH_CLOSED_FREE_EDGE_LOOP_FROM_TEMP_LOOP_H

#include "hdr/ax_ElementRecord.h"

// *pbFound 1 when a closing path exists (also for a chain that is closed
// already); then *pnEdge and *ppzEdge (ax_calloc, freed by the caller with
// ax_free) list the loop's edges in loop order, degenerate ones left out,
// followed by the free edges added. Otherwise 0, no edges and null. A free
// edge that leads nowhere is never tried again. 0; 1 "NULL pointer" (an
// output); 12 the loop's edges; 21 ax_GetLoopFirstUvc; 22, 24
// ax_GetUvcInfoInLoop; 23 ax_GetUvcPrevInLoop; 31 the search (its own
// record names the step, 24 "illegal connection flag", 26 "too many edges"
// past 100 edges); 32 the hand-out; 99 an exception.
int ax_SearchClosedFreeEdgeLoopFromTempLoop(AX_ELEMENT* pzLoop, int* pbFound, int* pnEdge, AX_ELEMENT*** ppzEdge);

#endif
