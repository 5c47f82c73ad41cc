// Breaking the edges of faces where intersection curves end, so that edges
// made from the curves end at vertices of the faces.
#ifndef AX_BREAK_EDGE_AT_CURVE_TERMINALS_H
#define AX_BREAK_EDGE_AT_CURVE_TERMINALS_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// A vertex is put at each end of every curve (one for a curve whose ends
// are closer than dTol) and the faces' edges are broken at those within
// the break tolerance; the vertices are deleted again unless an edge took
// them over. 0 (also for no curve); 99 for a failed step, logged under the
// function's name.
int ax_BreakEdgeAtCurveTerminals(const double adTole[3], double dTol, int nFace, AX_ELEMENT* const* apzFace,
                                 int nCurve, NW_CURVE* const* apzCurve);

#endif
