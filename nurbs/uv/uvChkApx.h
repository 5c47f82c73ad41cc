// Approximation check of a parameter curve against its 3D curve, interval
// by interval between consecutive passing points: each interval is sampled
// densely enough to cross every knot span it touches, the lengths of the 3D
// curve and of the curve's image on the surface are compared (a gross
// mismatch shows a wrong path) and the image's distance from the 3D curve
// is measured at every sample and searched for its largest value between
// them. Intervals verified in an earlier round are left out while others
// fail, and checked against this curve before it passes. The surface is
// only read.
#ifndef UV_CHK_APX_H
#define UV_CHK_APX_H

#include <cstdint>

#include "nurbs/uv/uv_pass_table.h"
#include "nurbs/zb/zb_types.h"

extern "C" {

enum : int {
    UV_CHKAPX_RC_NO_CURVE = 1,
    UV_CHKAPX_RC_NO_SURFACE = 2,
    UV_CHKAPX_RC_NO_TABLE = 3,
    UV_CHKAPX_RC_NO_UV = 4,
    UV_CHKAPX_RC_NO_PARTS = 5,  // no parts table
    UV_CHKAPX_RC_PREPARE = 11,
    UV_CHKAPX_RC_EVAL = 12,
    UV_CHKAPX_RC_FOOT = 13,
    UV_CHKAPX_RC_NEAREST = 14,
    UV_CHKAPX_RC_TYPE = 15,
    UV_CHKAPX_RC_KNOTS = 21,
    UV_CHKAPX_RC_CURVE_KNOTS = 22,
    UV_CHKAPX_RC_LENGTH = 31,
    UV_CHKAPX_RC_MISMATCH = 40,  // parts and table do not correspond
    UV_CHKAPX_RC_NOT_REDUCING = 100
};

// Kinds of failure (*piClass): none, mixed, all of the length kind.
enum : int32_t { UV_CHKAPX_CLASS_NONE = 0, UV_CHKAPX_CLASS_SOME_LENGTH = 1, UV_CHKAPX_CLASS_ALL_LENGTH = 2 };

// pzTable: the round's passing points, whose interval marks (apxstate,
// apxdone) are updated; pzParts: the table the curve pzUv was built from
// (the round's points with the inserted pole entries). kntwis and next as
// the driver has them, chainnext the chain next-call flag. lastround 1 stops
// at the first failing interval; first 1 in the first round; relax 1 uses
// the relaxed length ratios. *pnBad failing intervals, *piClass, *pdMaxDev
// the largest distance of a 3D sample from its foot on the surface.
int uvChkApx(const NW_CURVE* pzCurve, const NF_SURFACE* pzSurface, UV_PASS_TABLE* pzTable,
             const UV_PASS_TABLE* pzParts, const NW_CURVE* pzUv, double dTol, int32_t kntwis, int32_t chainnext,
             int32_t next, int32_t lastround, int32_t first, int32_t relax, int32_t* pnBad, int32_t* piClass,
             double* pdMaxDev);

// Helpers of the check. Arrays are blocks of hxMemAlc the caller frees.

// Distinct knot values of the parameter ranges (knots closer than the
// underflow tolerance count once); every output may be null.
int ap_GetDistinctKnot(const NF_SURFACE* pzSurface, int32_t* pnU, double** ppdU, int32_t* pnV, double** ppdV);
int ap_GetDistinctKnotOf3DCurve(const NW_CURVE* pzCurve, int32_t* pn, double** ppd);
// Span i (0 .. n - 2) with values[i] <= x < values[i + 1], the last value in
// the last span; x within the underflow tolerance outside counts as inside.
int ap_GetIs(double x, int32_t n, const double* adValue, int32_t* piIndex);
// Samples of interval j of the parts table: 3D parameters, curve parameters
// and (u, v) pairs.
int ap_PrepareParameters(const UV_PASS_TABLE* pzParts, int32_t j, const double* adU, int32_t nU, const double* adV,
                         int32_t nV, const double* adT, int32_t nT, int32_t* pnSample, double** ppdT,
                         double** ppdS, double** ppdUv);
// The surface point at the (u, v) of the parameter curve at s, clamped into
// the surface's parameter range.
int ap_GetPointOnSurface(const NW_CURVE* pzUv, double s, const NF_SURFACE* pzSurface, double adPnt[3]);
// Length test of interval j: *piFlag 1 when the image and the 3D curve
// differ in length grossly.
int ap_IsDiscrepant3DAndUv3D(double dTol, const NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, const NW_CURVE* pzUv,
                             const UV_PASS_TABLE* pzParts, int32_t chainnext, int32_t next, int32_t iLast, int32_t j,
                             int32_t nSample, const double* adT, const double* adS, int32_t first, int32_t relax,
                             int32_t* piFlag);

} // extern "C"

#endif
