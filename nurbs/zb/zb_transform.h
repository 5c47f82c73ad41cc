// Transformations of curves, surfaces and volumes in place, by 4x4 row-major
// matrices acting on column vectors (translation in the last column), and a
// small in-place matrix inversion. Functions return 0 or a positive code
// after one error-stack entry. A failed transformation leaves the record as
// it was.
#ifndef ZB_TRANSFORM_H
#define ZB_TRANSFORM_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

// Every control point mapped; a rigid motion keeps the analytic form (moved
// with the curve), any other matrix drops it and resets type and flags to -1.
int nwMtxNbs(const ZB_TOL* pzTol, const double adM[16], NW_CURVE* pzCurve);

// Every control point mapped; all cached data of the surface is dropped.
int nfMtxNbf(const ZB_TOL* pzTol, const double adM[16], NF_SURFACE* pzSurface);

// Every control point mapped; weights are not tested.
int nvMtxNbv(const ZB_TOL* pzTol, const double adM[16], NV_VOLUME* pzVolume);

// Euclidean points moved by adVec; cached data dropped, type kept.
int nwMovNbs(const ZB_TOL* pzTol, NW_CURVE* pzCurve, const double adVec[3]);

// adA (n x n, row-major) replaced by its inverse: Gauss-Jordan with partial
// pivoting; a pivot below undflw is singular (2).
int nwInvMat(const ZB_TOL* pzTol, double* adA, int32_t n);

} // extern "C"

#endif
