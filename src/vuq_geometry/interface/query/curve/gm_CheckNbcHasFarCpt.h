// Control points lying far from the curve they define (a control polygon
// that shoots out and comes back), and where to split the curve so that
// its pieces have none. A control point is far when it lies outside the
// axis-aligned box of half-width ratio x length around the curve's start
// point, or when its weight vanishes.
//
// Also the bend angles of a surface's control net at one control point.
#ifndef GM_CHECK_NBC_HAS_FAR_CPT_H
#define GM_CHECK_NBC_HAS_FAR_CPT_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. dFarRatio at least 1.
// *piHas 1 when there is a far control point. With pnParam given, the
// mid-parameters of the Bezier segments whose inner control points are
// far, ascending, in *padParam (ax_calloc, the caller frees it with
// ax_free; null when there are none or padParam is null). A curve of
// order 2 has no inner control points, so no parameters. 0; 1 null
// argument ("NULL pointer"); 2 "check ratio is invalid."; 11 to 14 range,
// start point or length; 21 counting; 31 to 34 the Bezier copy; 35 "knot
// parameters are not Bezier type"; 41, 42 memory or counting on the copy;
// 51, 52 a segment knot. No array is handed out after a failure.
int gm_CheckNbcHasFarCpt(const double adTol[3], const NW_CURVE* pzCurve, double dFarRatio, int* piHas,
                         int* pnParam, double** padParam);

// The control points outside the box of half-width d around adRef, or of
// weight below the underflow tolerance: their number, and 1 in aiMark
// (optional, one int per control point) for each, 0 for the others. 0; 1
// null argument; 11 the count; 12 a weight or a point could not be read.
int st_CheckCpts(const double adTol[3], double d, const NW_CURVE* pzCurve, const double adRef[3], int* pnFar,
                 int* aiMark);

// The angle in degrees between the legs from control point (i, j) to its
// neighbours (i - 1, j) and (i + 1, j), and likewise (i, j -+ 1) in the
// second direction; 180 for a straight net. The leg lengths go to the
// optional two-double outputs. A border index (or an unreadable point)
// leaves that direction's outputs unwritten.
void st_CalcCptBendAngle(const double adTol[3], const NF_SURFACE* pzSurface, int i, int j, double* pdAngle1,
                         double* pdAngle2, double* adLegs1, double* adLegs2);

#endif
