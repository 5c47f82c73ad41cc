// Repair of an edge whose curve bends more sharply than the model's
// ModelMinCurvatureRadiusCrv allows somewhere: the curve is first replaced
// by a smoother interpolating cubic spline; when that still bends too
// sharply the edge is broken at its point of highest curvature and both
// halves are examined again.
#ifndef AX_BREAK_HIGH_CURVATURE_CURVE_H
#define AX_BREAK_HIGH_CURVATURE_CURVE_H

#include "hdr/ax_ElementRecord.h"

// Depth of the re-examination of halves beyond which the halves are left
// as they are.
enum : int { AX_HICURV_MAX_BREAK_DEPTH = 100 };

// *pbBroken 1 when the edge was broken, the halves (from its start, then to
// its end) in apzNew (both required). 0 (also when the curve bends within
// the limit); -100 the edge may not be changed; 1 the forbid-change test;
// 2 tolerances or the repair ("illegal radius" for a limit radius below
// the underflow tolerance).
int ax_BreakHighCurvatureCurve2(AX_ELEMENT* pzEdge, int* pbBroken, AX_ELEMENT* apzNew[2]);
// With the halves of every break examined again, to the depth above. 0; 2
// the repair of the edge failed (-100 included); 11, 21 that of the first,
// second half.
int ax_BreakHighCurvatureCurve(AX_ELEMENT* pzEdge);

#endif
