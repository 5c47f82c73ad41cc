// Edges on planes that hook sharply near an end broken at the hook, and
// trimmed surfaces with a narrow, strongly curved strip at one end of their
// long direction broken off it.
#ifndef AX_BREAK_BENDING_EDGE_ALL_H
#define AX_BREAK_BENDING_EDGE_ALL_H

#include "hdr/ax_ElementRecord.h"

#include "nurbs/zb/zb_types.h"

// Every loaded body of the current model, error mode 0.
int ax_BreakBendingEdgeAll();
// The body's faces; a failing face is logged and passed over. 0; 99 when
// the walk could not be made (logged).
int ax_BreakBendingEdgeInBody(AX_ELEMENT* pzBody);
int ax_BreakBendingSurfaceAll();
int ax_BreakBendingSurfaceInBody(AX_ELEMENT* pzBody);

// Degrees: the largest angle between the chord of the control polygon's
// farthest pair (from P0 and to the last point, the first found kept on a
// tie) and a leg of the polygon, legs of zero length skipped; 0 for two
// control points or fewer. 0; 1 null output; 11, 20, 21 the failing step.
int st_CheckNbcBendAngle(const double adTol[3], const NW_CURVE* pzCurve, double* pdAngle);
// One edge, broken where a hook within the first (then the last) tenth of
// its range becomes an edge of its own; *pbBroken 1 when it was. 0 also
// when left; -100 an edge marked forbid-change; else the failing step's
// code (logged).
int st_BreakBendingEdge(AX_ELEMENT* pzEdge, int* pbBroken);

#endif
