// Joining two NURBS surfaces along a common boundary, C0 across the seam,
// the u parameter shared in proportion to the surfaces' mean u lengths.
#ifndef NF_CON_NBF_H
#define NF_CON_NBF_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// Finds the boundaries that meet (nearest quarter points, either running
// direction), reorients both surfaces so that they meet at the first's
// u-end and the second's u-start, raises the lower u order and joins them
// with nfConNb1. 0 joined; -1 joined, but the boundaries lie farther apart
// than pnttol; else a code (1, 2 no surface, 3, 4 boundary curves, 5
// reversal, 6 distances, 9, 10 reorientation, 11, 12 order raise, 13 the
// join) with one error-stack entry and *ppzResult cleared. The inputs are
// not changed.
int nfConNbf(const ZB_TOL* pzTol, const NF_SURFACE* pzFirst, const NF_SURFACE* pzSecond, NF_SURFACE** ppzResult);

// The second surface appended after the first's u-end: same u and v orders
// and v counts; B's first column is dropped, B scaled to A's seam weight.
// The result is normalised to [0, 1]^2 with clamped ends and no interior
// knot of full multiplicity. *ppzResult must hold null. 0, -1 (gap), or 1,
// 2 no surface, 3 output not empty, 4, 7 work areas, 5 orders or counts
// differ, 6 v knots differ by more than 0.01, 8, 9 lengths, 10 zero total
// length, 11 building, 12 normalising, 15 end knots, 16 knot reduction.
int nfConNb1(const ZB_TOL* pzTol, const NF_SURFACE* pzFirst, const NF_SURFACE* pzSecond, NF_SURFACE** ppzResult);

// The four boundary curves: 0 v = v0 (code 1), 1 u = u1 (2), 2 v = v1 (3),
// 3 u = u0 (4). Curves made before a failure stay in apCurve for the caller
// to free. 0; 1 no surface; 2 to 5 the curve of output 0 to 3.
int SetBnd(const ZB_TOL* pzTol, const NF_SURFACE* pzSurface, int aiCode[4], NW_CURVE* apCurve[4]);

// adDist[8 i + j]: distance between the quarter points (a quarter of the
// way from the start) of apFirst[i] and apSecond[j]. 0; 1, 2 a null array
// or curve; 3, 4 evaluation in the first or second array.
int ChkCrv(const ZB_TOL* pzTol, NW_CURVE* const apFirst[4], NW_CURVE* const apSecond[8], double adDist[32]);

// Mean u length of a surface over (vcpnt - vord + 1)(vord - 1) + 1 v values.
// 0; 1 no surface; 2 LenNbs.
int LenNbf(const ZB_TOL* pzTol, const NF_SURFACE* pzSurface, double* pdLength);

// Polygon length of the u line at v over (ucpnt - uord + 1)(uord - 1)
// steps. 0; 1 no surface; 2, 3 evaluation.
int LenNbs(const ZB_TOL* pzTol, const NF_SURFACE* pzSurface, double v, double* pdLength);

} // extern "C"

#endif
