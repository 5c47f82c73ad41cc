// A tiny edge curve replaced by the line between its vertices.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself; the edge is left as it is.
#ifndef HL_APPROXIMATE_TINY_CURVE_INTO_LINE_H
#define HL_APPROXIMATE_TINY_CURVE_INTO_LINE_H

#include "hdr/ax_ElementRecord.h"

int hl_ApproximateTinyCurveIntoLine(const double adTol[3], AX_ELEMENT* pzEdge);

#endif
