// Whether merging the point of an edge at a parameter with a vertex would
// close a thin slit of a face: in a loop that touches itself the vertex
// lies across the face's outside from the edge, and merging the two would
// fill that gap in.
#ifndef AX_IS_INFILL_SLIT_OF_FACE_BY_MERGING_POINT_ON_EDGE_AND_VERTEX_H
#define AX_IS_INFILL_SLIT_OF_FACE_BY_MERGING_POINT_ON_EDGE_AND_VERTEX_H

#include "hdr/ax_ElementRecord.h"

// *pbSlit 1 when the merge fills a slit in every face that the edge and the
// vertex share, else 0 (also for an end vertex of the edge and for no
// shared face). The model is not changed, except that a face's UV curves
// are computed when they are missing. dTol the model distance of the
// merge. 0; 1 null edge, vertex or output; 11 the edge's vertices; 12 the
// edge's faces; 13 the vertex's faces; 21 the test of one face. On a
// failure *pbSlit stays 0.
int ax_IsInfillSlitOfFaceByMergingPointOnEdgeAndVertex(double dTol, AX_ELEMENT* pzEdge, double t,
                                                       AX_ELEMENT* pzVertex, int* pbSlit);

#endif
