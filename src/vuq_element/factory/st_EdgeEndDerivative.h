// The point and first derivative of an edge's curve at one of its ends.
#ifndef ST_EDGE_END_DERIVATIVE_H
#define ST_EDGE_END_DERIVATIVE_H

#include "hdr/ax_ElementRecord.h"

namespace st_edge {

// fStart: the start parameter, else the end. 0; 1 curve; 2 parameter; 3
// evaluation.
int EndDerivative(const double adTol[3], AX_ELEMENT* pzEdge, bool fStart, double adPoint[3], double adFirst[3]);

} // namespace st_edge

#endif
