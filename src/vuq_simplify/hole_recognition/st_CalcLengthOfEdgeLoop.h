// The length of a loop of edges: all its edges' curves, or (with a face
// group) only the edges where the group is convex.
#ifndef ST_CALC_LENGTH_OF_EDGE_LOOP_H
#define ST_CALC_LENGTH_OF_EDGE_LOOP_H

#include "hdr/ax_ElementRecord.h"

int st_CalcLengthOfEdgeLoop(int nEdge, AX_ELEMENT* const* apzEdge, double* pdLoopLength);
int st_CalcLengthOfEdgeLoop(int nEdge, AX_ELEMENT* const* apzEdge, int nFace, AX_ELEMENT* const* apzFace,
                            double* pdLoopLength);

#endif
