// Grouping the edges of one plane into the face loops of the plane, the
// way a planar graph splits it into regions: every edge is walked once in
// each direction, and at a branch vertex the walk takes the edge that turns
// furthest left about the normal, so that each walk traces one region
// counter-clockwise. Loops of positive signed area about the normal bound
// regions; the others are the outer boundary of each connected piece and
// loops of negligible area.
#ifndef AX_CLASSIFY_EDGES_ON_PLANE_INTO_EDGE_LOOPS_H
#define AX_CLASSIFY_EDGES_ON_PLANE_INTO_EDGE_LOOPS_H

#include "hdr/ax_ElementRecord.h"

// adNormal need not be a unit vector. bKeepDangling 0 removes the chains
// that hang from the graph first and splits a loop that passes a vertex
// twice; 1 keeps them, walking a dangling edge there and back inside its
// loop. Each class comes as ax_ClassifyEdgesIntoEdgeLoops gives its loops:
// a count, the sizes and the edge arrays (ax_calloc, freed by the caller
// with ax_free; not handed out when not asked for or when there is no
// loop). 0; 1 "NULL pointer" (either count output, the normal, or edges
// missing) or a normal of zero length; 13 ax_GetEdgeCurve; 14
// ax_GetCurveDegenFlag; 15 st_CullDanglingEdges; 26
// st_SearchEffectiveLoopFromEdgeOnPlane; 99 an exception. A failure hands
// out nothing.
int ax_ClassifyEdgesOnPlaneIntoEdgeLoops(int nEdge, AX_ELEMENT** apzEdge, const double adNormal[3], int bKeepDangling,
                                         int* pnPositive, int** ppnPositiveSize, AX_ELEMENT**** ppapzPositive,
                                         int* pnOther, int** ppnOtherSize, AX_ELEMENT**** ppapzOther);

#endif
