// Cubic parameter curve of an ordinary part with given end vectors: the
// vectors fix the second and the second-to-last control point, the curve
// interpolates the first and last point and the points between except the
// second and the second-to-last, whose parameters are not knots.
#ifndef UV_MK_CV_PT_VC_H
#define UV_MK_CV_PT_VC_H

#include "nurbs/uv/uv_pass_table.h"
#include "nurbs/zb/zb_types.h"

extern "C" {

enum : int {
    UV_MKCVPTVC_RC_INPUT = 1,  // no table, no surface, fewer than 2 points, no vectors or output
    UV_MKCVPTVC_RC_ALLOC_CURVE = 2,
    UV_MKCVPTVC_RC_ALLOC = 3,
    UV_MKCVPTVC_RC_MIDDLE = 11
};

enum : int {
    UV_CALCMID_RC_INPUT = 1,
    UV_CALCMID_RC_ALLOC = 2,
    UV_CALCMID_RC_KNOTS = 7,        // a knot difference below the underflow tolerance
    UV_CALCMID_RC_FIRST_PIVOT = 8,  // singular system
    UV_CALCMID_RC_PIVOT = 9
};

// adEndVec: (du, dv) at the first point, then at the last, already scaled
// to the spans they cover. The curve (2D, not rational, order 4, max(N, 4)
// control points) goes to *ppzCurve (nulled on entry; the caller frees it).
// With iCheckEnd set, an end vector that vanished (possibly by clamping
// into the surface range) gives -1 without an error-stack entry.
int uvMkCvPtVc(const UV_PASS_TABLE* pzTable, const double adEndVec[4], int32_t iCheckEnd, NW_CURVE** ppzCurve);

// Control points P2 .. PN-3 (pairs (u, v) in adCtrl, K = N of them) from the
// interpolation conditions at s2 .. sN-3, P0, P1, PN-2 and PN-1 given; the
// knots as uvMkCvPtVc builds them. Nothing to do below 5 points.
int ap_CalcMidCntrl(const UV_PASS_TABLE* pzTable, const double* adKnot, double* adCtrl);

} // extern "C"

#endif
