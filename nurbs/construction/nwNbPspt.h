// Interpolation of a non-rational B-spline curve through space points at
// chord-length parameters, with end conditions (order 4 and above), without
// them (nwNbPspN), and as a polyline (CrtPyl); the basis-function
// derivatives the end conditions need; row equilibration of the system.
#ifndef NW_NB_PSPT_H
#define NW_NB_PSPT_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// n points (x, y, z each) through a curve of order k on [0, 1]. iType: 0
// natural (second derivatives 0 at the ends), 1 closed (first and second
// derivatives equal at the ends), 2 tangents of the circles through the
// three points at each end, 3 the end vectors adVec (start, end; their
// directions, length the chord length L, except for two points at order 4,
// where they are the Bezier end derivatives as given). Below order 4 the
// end condition is not used (nwNbPspN). The curve has n + 2 control points
// and dim and ratflg -1. 0, or a code with one error-stack entry and
// *ppzCurve left as it was: 1 type above 3, 2 no end vectors for type 3, 3
// nwNbPspN, 4 and 6 allocation of the curve, 5 work areas, 7 de Boor area, 8
// too few points for the order, 9 to 22 and 25 to 32 the basis rows, 23 and
// 24 no circle through the first or last three points, 33 a singular
// system, 34 null points or output, 35 all points coincide, 36 an end
// vector of zero length, 37 a result that is not finite.
int nwNbPspt(const ZB_TOL* pzTol, int32_t iType, int32_t k, int32_t n, const double* adPoints,
             const double* adVec, NW_CURVE** ppzCurve);

// n >= k points through a curve of order k with n control points, no end
// conditions; order 2 is CrtPyl. *ppzCurve must hold null. 1 output not
// empty, 2 bad order or count, 3 CrtPyl, 4 to 7 work areas, 8 curve
// allocation, 9 span, 10 basis, 11 singular system, 12 all points coincide,
// 13 a result that is not finite.
int nwNbPspN(const ZB_TOL* pzTol, int32_t k, int32_t n, const double* adPoints, NW_CURVE** ppzCurve);

// Order-2 curve through n >= 2 points at uniform parameters i / (n - 1);
// ratflg 0, dim -1. The pair is not used. *ppzCurve must hold null. 1 output
// not empty, 2 no points, 3 allocation.
int CrtPyl(const ZB_TOL* pzTol, int32_t n, const double* adPoints, NW_CURVE** ppzCurve);

// After nwSetBf filled the basis table of the curve's de Boor area for a
// parameter in span ir: the d-th derivatives of the order-mord basis
// functions ir - mord + 1 .. ir, left in row d of the area's derivative
// table (entry (d, j) at d + j * mord). 0; 1 no curve; 3 no de Boor area; 4
// d above mord - 1, below 0, or ir outside the spans.
int nwDrvBf(const ZB_TOL* pzTol, int32_t ir, int32_t d, NW_CURVE* pzCurve);

// Each row of the m x m matrix (row by row) and its four right-hand-side
// values divided by the row's largest absolute entry when that is above
// undflw. 0.
int st_ScaleRows(const ZB_TOL* pzTol, int32_t m, double* adMatrix, double* adRhs);

} // extern "C"

#endif
