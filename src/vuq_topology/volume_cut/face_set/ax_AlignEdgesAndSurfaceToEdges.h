// Pulling a row of moving edges onto their target edges: the gap between
// each pair is spread over the faces of the moving edges, whose other edges
// and surfaces follow, and every moving edge is merged into its target.
#ifndef AX_ALIGN_EDGES_AND_SURFACE_TO_EDGES_H
#define AX_ALIGN_EDGES_AND_SURFACE_TO_EDGES_H

#include "hdr/ax_ElementRecord.h"

// Pair i is apzMoving[i] and apzTarget[i]; the moving edges come in chain
// order. The connecting edges (counts may be 0) are removed first, merging
// their vertices, so that both rows meet. The displacement fades to zero
// over dRange, or, when dRange is not positive or larger, over the largest
// distance from the worst gap to a corner of the face's surface. A gap
// below adTol[2] moves nothing. Nothing is undone on a failure.
// 0; -1 a null pair array ("NULL pointer input"); -2 a negative count; 11,
// 12 removing a connecting edge; 21 the displacements (also "The reference
// edge is not topologically connected to the edge"); 22 the decay distance
// ("Too small surface?"); 23 moving the other edges; 24 merging; 25 moving
// the surfaces; 99.
int ax_AlignEdgesAndSurfaceToEdges(const double adTol[3], int nPair, AX_ELEMENT** apzMoving, AX_ELEMENT** apzTarget,
                                   int nConnect1, AX_ELEMENT** apzConnect1, int nConnect2, AX_ELEMENT** apzConnect2,
                                   double dRange);

#endif
