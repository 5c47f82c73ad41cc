// An edge's curve replaced by the straight line between its vertices.
// Least form: done only when the curve already lies within the tolerance of
// that line; any other curve is refused.
#ifndef HL_APPROXIMATE_EDGE_TO_LINE_H
#define HL_APPROXIMATE_EDGE_TO_LINE_H

#include "hdr/ax_ElementRecord.h"

// iOption, iReserved: -1, 0. 0; 1 null edge; 2 vertices; 3 the line; 4 the
// distance; 5 the replacement; 90 (logged) a curve off the line.
int hl_ApproximateEdgeToLine(AX_ELEMENT* pzEdge, double dTol, int iOption, int iReserved);

#endif
