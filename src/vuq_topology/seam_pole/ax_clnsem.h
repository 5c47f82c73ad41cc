// Seam edges of faces on closed surfaces: the edges a loop runs along in
// both directions where it crosses its surface's closing line.
#ifndef AX_CLNSEM_H
#define AX_CLNSEM_H

#include "hdr/ax_ElementRecord.h"

// The edges that have two UV curves in the loop, each once, in the order
// the loop first meets them. *papzEdge is an ax_calloc array the caller
// frees with ax_free, null when there is none. 0; 1 "NULL pointer"; 11 the
// loop's UV curves; 12 a UV curve's edge; 13 allocation.
int ax_GetSeamEdgesInLoop(AX_ELEMENT* pzLoop, int* pnEdge, AX_ELEMENT*** papzEdge);

#endif
