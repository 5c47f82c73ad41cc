// Stitching of new edges together with the existing edges that leave one of
// their vertices tangentially along them and continue G1-continuously for
// no more than their length, so that coincident edges become shared ones.
#ifndef AX_STITCH_EDGES_WITH_CONNECTING_G1_CONTINUOUS_EDGES_H
#define AX_STITCH_EDGES_WITH_CONNECTING_G1_CONTINUOUS_EDGES_H

#include "hdr/ax_ElementRecord.h"

// adTol the calculation tolerances. 0 done, also when there was nothing to
// stitch; 1 null input; 99 an error, logged under the function's name.
int ax_StitchEdgesWithConnectingG1ContinuousEdges(const double adTol[3], int nEdge, AX_ELEMENT* const* apzEdge);

// ---- Step, declared for its tests ----

// The edges that continue G1 from the vertex pzBaseEdge and pzStartEdge
// share, along pzBaseEdge, starting with pzStartEdge: *papzContinuousEdge
// (ax_free; null with a count of 0 when nothing is collected) in element-id
// order. The search goes on beyond an edge only while that edge's far end is
// within the base edge's length of the shared vertex. 0; 99.
int st_CollectG1ContinuousEdgesAlongBaseEdgeFromSharedVertex(const double adTol[3], AX_ELEMENT* pzBaseEdge,
                                                             AX_ELEMENT* pzStartEdge, int* pnContinuousEdge,
                                                             AX_ELEMENT*** papzContinuousEdge);

#endif
