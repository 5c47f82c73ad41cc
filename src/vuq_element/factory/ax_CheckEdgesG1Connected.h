// Whether two edges continue each other with a common tangent direction
// through a vertex.
#ifndef AX_CHECK_EDGES_G1_CONNECTED_H
#define AX_CHECK_EDGES_G1_CONNECTED_H

#include "hdr/ax_ElementRecord.h"

// *pfConnected 1 when the directions leaving the vertex into the edges are
// parallel within dAngleDeg and the edges do not fold back; 0 otherwise,
// and when the second edge is closed or does not end at the vertex. A
// direction too short to judge fails (3, "short vector") with the flag 0.
int ax_CheckEdgesG1Connected(const double adTol[3], double dAngleDeg, AX_ELEMENT* pzVertex, AX_ELEMENT* pzEdgeA,
                             AX_ELEMENT* pzEdgeB, int* pfConnected);
// The directions the G1 test compares: the first from A's derivative at
// the vertex, pointing into A; the second from A's end point to B's
// control point next to the vertex, pointing into B. adPoints: A's end
// point and B's end control point; adVectors: the two directions (six
// doubles each). 1 null argument; 2 "Invalid topology!!" (the vertex is no
// end of the edge); an accessor's code.
int ax_Get2VectorsFromEdges(const double adTol[3], AX_ELEMENT* pzVertex, AX_ELEMENT* pzEdgeA, AX_ELEMENT* pzEdgeB,
                            double adPoints[6], double adVectors[6]);
// *piSide 1 the vertex is the edge's start, 2 its end; *pfInvalid 1 (side
// untouched) for a closed edge or a vertex that is neither end.
int ax_CheckEdgeVtxConnection(AX_ELEMENT* pzEdge, AX_ELEMENT* pzVertex, int* pfInvalid, int* piSide);

#endif
