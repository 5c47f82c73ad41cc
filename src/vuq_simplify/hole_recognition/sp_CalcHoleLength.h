// The hole length of a loop of edges: the largest distance between points
// sampled along the edges' curves, the size measure of hole recognition
// and of the face extension.
#ifndef SP_CALC_HOLE_LENGTH_H
#define SP_CALC_HOLE_LENGTH_H

#include "hdr/ax_ElementRecord.h"

// pReserved is not read. 0; 1 null output; 10 the sampling failed; 20 the
// distance could not be computed.
int sp_CalcHoleLength(int nEdge, AX_ELEMENT* const* apzEdge, void* pReserved, double* pdLength);

#endif
