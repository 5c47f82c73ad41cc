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

// Cleans the seam edges of the face's first outer loop: at a seam-edge
// vertex with four edge ends, an edge whose curve stops short of the vertex
// and would reach it across a side of its UV curve's surface gets a short
// edge of its own (the vertex is split between its point and the curve
// end; a failure there is reported and the cleaning goes on); an edge that
// strays from the surface's closing line by more than the fitting
// tolerance (and less than the limit of modification) gets the matching
// piece of the surface's boundary curve, its vertices move onto the new
// ends, a vertex where the neighbouring seam edge no longer ends is split,
// and the other edges at those vertices are refitted. bLoose widens the end
// fit of the neighbouring edges. 0 also for a surface closed in neither direction or a
// face without outer loop; otherwise the code of the failing step (seam
// edges already cleaned stay so). Each call keeps its own tolerances.
int ax_clnsem(AX_ELEMENT* pzFace, int bLoose);
// With bLoose 1.
int ax_clnsem1(AX_ELEMENT* pzFace);

// 1 when the UV curve's surface is closed across it and its boundary flag
// puts it on that closing line (1, 2, 5, 11, 12 closed in v; 3, 4, 6, 13,
// 14 closed in u). 0; 1 null output; 21 to 23 failing reads.
int ax_UvcIsOnSeam(AX_ELEMENT* pzUvc, int* pbOnSeam);

#endif
