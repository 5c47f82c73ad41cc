// Ordinary parts of a parameter curve interpolated with end vectors taken
// from the 3D curve: its tangents at the part's ends split along the
// surface derivatives, sized, kept inside the parameter range and snapped
// onto a surface boundary the part starts or ends on. Where no end vector
// can be formed the part is interpolated plainly (uvMkNubs).
#ifndef AP_MK_NUB_SE_H
#define AP_MK_NUB_SE_H

#include <cstdint>

#include "nurbs/uv/uv_pass_table.h"
#include "nurbs/zb/zb_types.h"

extern "C" {

enum : int {
    AP_MKNUBSE_RC_INPUT = 1,  // no output or no table
    AP_MKNUBSE_RC_CURVE_FIRST = 11,
    AP_MKNUBSE_RC_CURVE_LAST = 12,
    AP_MKNUBSE_RC_SURF_FIRST = 13,
    AP_MKNUBSE_RC_SURF_LAST = 14,
    AP_MKNUBSE_RC_STEP_FIRST = 15,
    AP_MKNUBSE_RC_STEP_LAST = 16,
    AP_MKNUBSE_RC_ADJUST = 17,
    AP_MKNUBSE_RC_FALLBACK = 21,
    AP_MKNUBSE_RC_VECTORS = 22,
    AP_MKNUBSE_RC_OUT_OF_SURF = 23,
    AP_MKNUBSE_RC_DEGEN_FIRST = 30,
    AP_MKNUBSE_RC_DEGEN_LAST = 31,
    AP_MKNUBSE_RC_ALIGN_FIRST = 32,
    AP_MKNUBSE_RC_ALIGN_LAST = 33
};

// nbsflg (and the mode of ap_AdjustTerminalVector): 1 end-vector lengths
// from the steps of the curve parameter t, 0 from chords.
int ap_MkNubSE(const NW_CURVE* pzCurve, const NF_SURFACE* pzSurface, const UV_PASS_TABLE* pzTable, int32_t nbsflg,
               NW_CURVE** ppzCurve);

// Whether the 3D point is the pole of a degenerate u boundary (u-pole flag)
// or v boundary (v-pole flag) on the side of (u, v). 0, or 1 to 4 when the
// surface cannot be evaluated at the low u, high u, low v, high v pole.
int ap_CheckSurfaceDegenPoint(double dTol, const NF_SURFACE* pzSurface, double u, double v, const double adPnt[3],
                              int32_t* piVPole, int32_t* piUPole);

// Flag 1 when the surface point at (u, v) lies within dTol of the point
// (always with a null point). 0, or 1 when the surface cannot be evaluated.
int ap_IsSamePoint(double dTol, const NF_SURFACE* pzSurface, double u, double v, const double* adPnt,
                   int32_t* piFlag);

// Clears the components of the two vectors that point out of the parameter
// range at their points (within the small tolerance of a range end).
int ap_CheckVectorOutOfSurf(const double adUv0[2], double adVec0[2], const double adUv1[2], double adVec1[2],
                            const NF_SURFACE* pzSurface);

// End vectors (start du, dv, end du, dv) from the directions w0, w1 at the
// first and last point: iMode 1 scaled by the first and last t step, 0 sized
// by the chords. -1 (nothing pushed) for a vanishing chord or direction.
int ap_AdjustTerminalVector(const double adW0[2], const double adW1[2], const UV_PASS_TABLE* pzTable, int32_t iMode,
                            double adEndVec[4]);

// Turns the end vector of a point on exactly one kind of surface boundary
// onto that boundary when the 3D tangent runs along it.
int ap_AlignVectorOnBoundary(const NF_SURFACE* pzSurface, const UV_PASS_POINT* pzPoint, const double adTangent[3],
                             double adVec[2]);

} // extern "C"

#endif
