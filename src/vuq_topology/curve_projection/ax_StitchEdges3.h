// Stitching coincident edges into shared edges: the ends of the edges that
// lie within model tolerance 0 of each other become one vertex, and edges
// that then join the same vertices along the same curve become one edge,
// which takes over the others' uv-curves.
#ifndef AX_STITCH_EDGES_3_H
#define AX_STITCH_EDGES_3_H

#include "hdr/ax_ElementRecord.h"

// Only the options 1, 0, 0 without output lists are built, and, while the
// model's merge-shell flag of edge stitching is 0 or 1, only for edges whose
// faces lie in at most one shell (so no shells are to be merged); with any
// other flag edges of different shells are stitched and the shells kept.
// Anything else refuses with AX_RC_NOT_AVAILABLE and an error record,
// changing nothing. Of two stitched edges the one of the smaller
// id stays. 0; 1 "NULL pointer"; 99 the failing step (stitches made
// before it stay).
int ax_StitchEdges3(int nEdge, AX_ELEMENT** apzEdge, int iOption1, int iOption2, int iOption3, int* pnOut,
                    AX_ELEMENT*** papzOut);

#endif
