// Approximation of a 3D NURBS curve by one curve of cubic Bezier segments
// that has fewer segments than the given curve has polynomial pieces.
#ifndef AX_APPROXIMATE_NBC_INTO_BEZIER_H
#define AX_APPROXIMATE_NBC_INTO_BEZIER_H

#include "nurbs/zb/zb_types.h"

// adTol: distance, small (parameter comparisons), approximation. Segments
// are split at the worst deviation (at a knot of the curve when one lies in
// the segment) until each lies within 95 % of dTol, then neighbours are
// merged again where the merged segment still fits. iMode 1 builds a
// segment from end points and end tangents, 0 by interpolating four curve
// points. *ppzResult: a new order-4 curve (nwFreNbs) with triple interior
// knots over the curve's range. 0; -1 "failed to approximate" (as many
// segments as the curve has pieces); 1 null result address; 2 a mode above
// 1; 10 knots; 11, 12 start, end parameter; 13 the first segment; 25 a
// division; 31 merging; 41 the result; 99 exception.
int ax_ApproximateNbcIntoBezier(const double adTol[3], double dTol, unsigned int iMode, const NW_CURVE* pzCurve,
                                NW_CURVE** ppzResult);

#endif
