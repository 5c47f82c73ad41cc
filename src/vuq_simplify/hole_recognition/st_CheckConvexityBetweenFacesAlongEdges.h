// The convexity class of a face group along a loop of edges, and whether a
// mixed loop is nearly convex by length.
#ifndef ST_CHECK_CONVEXITY_BETWEEN_FACES_ALONG_EDGES_H
#define ST_CHECK_CONVEXITY_BETWEEN_FACES_ALONG_EDGES_H

#include "hdr/ax_ElementRecord.h"

// Classes of a loop.
enum : int {
    ST_LOOP_CONVEX = 1,  // some convex edge, no concave one
    ST_LOOP_CONCAVE = 2, // some concave edge, no convex one
    ST_LOOP_MIXED = 3    // both kinds, or neither
};

// An edge whose own query fails counts as neither kind (logged). 0, or 99.
int st_CheckConvexityBetweenFacesAlongEdges(int nFace, AX_ELEMENT* const* apzFace, int nEdge,
                                            AX_ELEMENT* const* apzEdge, int* peConvexity);
// True when the loop has convex edges and its concave edges make at most
// a tenth of the length of the convex and concave edges together; edges of
// neither kind are not counted. 0, or 99 (a failing length query is one).
int st_IsAlmostConvexLoop(int nFace, AX_ELEMENT* const* apzFace, int nEdge, AX_ELEMENT* const* apzEdge,
                          bool* pbIsAlmostConvex);

#endif
