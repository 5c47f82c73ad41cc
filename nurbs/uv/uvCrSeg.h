// 3D curve of a parameter curve by cubic segments: the image S(u(t), v(t))
// of a parameter curve on a surface, span by span, as C1 cubic Hermite
// segments checked against the surface curve and joined into one curve.
#ifndef UV_CR_SEG_H
#define UV_CR_SEG_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

// One cubic segment X(s) = a0 + a1 s + a2 s^2 + a3 s^3, s in [0, 1]: a
// zero-filled block of 16 doubles.
typedef struct UV_CUBIC_SEG {
    double tag;   // read by nobody
    double x[4];  // a0 .. a3 of x
    double y[4];
    double z[4];
    double unused[3];
} UV_CUBIC_SEG;

// pzTol: pnttol and undflw for the evaluators (undflw also the smallest
// interval and the parameter tolerance), fittol the length tolerance of
// the approximation.

// Divides [ts, te] until each interval's image is one accepted cubic and
// appends the segments (allocated here, owned by the array) to apzSeg in
// order; iDepth 0 on the first call. iCheck 0 accepts an interval whose end
// vectors are both shorter than 5 length tolerances without checking.
// 0; 2 "Exceeded max segment" (count at nMax, depth above 30, interval
// below undflw), 3 out of memory, 10 k + step for a callee's code k; all
// under "uvCrSeg".
int uvCrSeg(const ZB_TOL* pzTol, const NW_CURVE* pzUv, const NF_SURFACE* pzSurface, int32_t nMax, double ts,
            double te, int32_t iCheck, int32_t iDepth, int32_t* pnSeg, UV_CUBIC_SEG** apzSeg);

// The end vector at te: the surface's image of the parameter derivative
// just before te when te is a break of the parameter curve and the two
// one-sided derivatives differ by more than 3 degrees, else adW1 scaled by
// the ratio of their lengths. 0 or 10 k + step (logged under "uvCrSeg").
int ap_AdjustEndVecLength(const ZB_TOL* pzTol, const NF_SURFACE* pzSurface, const NW_CURVE* pzUv, double ts,
                          double te, const double adD1[3], const double adW1[3], double adV1[3]);

// The Hermite cubic with X(0) = P0, X(1) = P1, X'(0) = V0, X'(1) = V1.
int uvCrSg3(const double adP0[3], const double adV0[3], const double adP1[3], const double adV1[3],
            UV_CUBIC_SEG* pzSeg);

// 0 when the segment follows the surface curve over [ts, te] within the
// length tolerance at seven inner samples, 1 when not (nothing logged),
// 2 to 6 when an evaluation, the Bezier or the tolerances fail.
int uvChkSg(const ZB_TOL* pzTol, const NW_CURVE* pzUv, const NF_SURFACE* pzSurface, double ts, double te,
            const UV_CUBIC_SEG* pzSeg);

// Joins n segments into one cubic curve over [0, 1], segment j over
// [j / n, (j + 1) / n]. *ppzCurve must be null. 0; 1 allocation failed or
// bad input. The segments stay with the caller.
int uvSetCv(int32_t nSeg, UV_CUBIC_SEG* const* apzSeg, NW_CURVE** ppzCurve);

} // extern "C"

#endif
