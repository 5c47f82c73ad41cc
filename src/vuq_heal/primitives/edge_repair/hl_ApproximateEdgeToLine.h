// An edge's free-form curve replaced by a straight line when it is straight
// within a tolerance, optionally only for a short edge and only when no
// smooth (G1) connection to a neighbouring edge would be broken.
#ifndef HL_APPROXIMATE_EDGE_TO_LINE_H
#define HL_APPROXIMATE_EDGE_TO_LINE_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. dStraightTol: how far the
// curve may leave the line. dLengthLimit: above the underflow tolerance,
// longer edges are left (-1.0: no limit). bG1Check: smooth neighbours are
// looked at. 0 replaced or not; 1, 2 "No vertex"; 3 the edge's curve; 4 its
// type; 5 its degenerate flag; 11 the straightness test; 21 the smooth
// neighbours; 22 the line's terminals; 31 the line's form; 32 the
// replacement; 99 an exception.
int hl_ApproximateEdgeToLine(const double adTol[3], double dStraightTol, AX_ELEMENT* pzEdge, double dLengthLimit,
                             int bG1Check);

// adLineTol: point coincidence, underflow, straightness. *pbLine 1 and
// *ppzLine a new NURBS line (nwFreNbs) when the curve is straight; a curve
// shorter than the point tolerance is not. 0; 11 the length; 12 the line
// test; 13 the NURBS line.
int check_crv_lin(const double adLineTol[3], NW_CURVE* pzCurve, int* pbLine, NW_CURVE** ppzLine);

#endif
