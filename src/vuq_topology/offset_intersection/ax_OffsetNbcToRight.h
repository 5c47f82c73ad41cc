// Offset of a NURBS curve lying in a plane, within that plane. Lines and
// circular arcs are offset exactly; any other curve becomes a cubic spline
// through exact offset points, refined until it keeps within a fitting
// tolerance of the exact offset.
#ifndef AX_OFFSET_NBC_TO_RIGHT_H
#define AX_OFFSET_NBC_TO_RIGHT_H

#include "nurbs/zb/zb_types.h"

// adTol: the calculation tolerances ([1] the small tolerance, [2] the
// planarity tolerance). dLengthTol: the shortest acceptable offset length;
// dFitTol: the largest accepted distance from the exact offset. The offset
// moves the curve by dOffset along unit(T x N), T the curve's derivative
// and N the unit plane normal adNormalDir: a positive distance to the right
// of the direction of travel as seen from the side that N points to.
// Every output may be null; on entry the curve is nulled and both flags 0.
// *piReversed 1 when the offset runs against the curve (pushed through its
// centre of curvature); *piDegenerated 1 when reversed or shorter than
// dLengthTol. The offset is the caller's (nwFreNbs). 0; 99 after an error
// record.
int ax_OffsetNbcToRight(const double adTol[3], double dLengthTol, double dFitTol, NW_CURVE* pzNbc, double dOffset,
                        const double adNormalDir[3], NW_CURVE** ppzOffsetNbc, int* piDegenerated, int* piReversed);

#endif
