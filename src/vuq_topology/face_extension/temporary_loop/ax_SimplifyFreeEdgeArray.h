// Simplification of a loop of free edges before it is filled: a run that
// borders one neighbouring face becomes one edge of that face, and a run of
// wire-frame edges one straight edge between its ends.
#ifndef AX_SIMPLIFY_FREE_EDGE_ARRAY_H
#define AX_SIMPLIFY_FREE_EDGE_ARRAY_H

#include "hdr/ax_ElementRecord.h"

// The nEdge edges form a closed loop. *papzOut (ax_calloc, the caller's;
// room for one edge per uv-curve of the loop) gets the simplified loop's
// edges in loop order, *pnOut their number. bKeep: no edge of the body is
// deleted (new ones may be made); bWireFrame: runs without a related face
// become straight edges; bUShape: runs whose uv-curves turn back are left
// as they are. A run whose partner run the simplification cannot follow,
// or cannot replace yet, stays as it is after a warning. 0; 1 null outputs
// ("NULL pointer"); 11 usage record; 12 temporary loop; 13 try positions;
// 14 edge collection; 15 allocation; 21 a run's check; 22 the new array;
// 23 removal of wire-frame runs; 24 removal of edges left unused; 99.
int ax_SimplifyFreeEdgeArray2(const double adTole[3], int nEdge, AX_ELEMENT** apzEdge, int bKeep, int bWireFrame,
                              int bUShape, int* pnOut, AX_ELEMENT*** papzOut);
// Neither wire-frame runs nor the U-shape test.
int ax_SimplifyFreeEdgeArray(const double adTole[3], int nEdge, AX_ELEMENT** apzEdge, int bKeep, int* pnOut,
                             AX_ELEMENT*** papzOut);

#endif
