// The parameter curve of a 3D curve lying on a NURBS surface by point
// inversion: the 2D curve in the surface's (u, v) plane whose image on the
// surface follows the 3D curve within the calling thread's fitting
// tolerance, over the 3D curve's own parameters. The UV-space geometry
// falls back to it where uvMkPCrv gives up.
//
// Points of the curve are inverted onto the surface one after the other,
// each from the parameters of the one before, so that on a surface closed
// in u or v the parameters run on continuously across the seam (the curve
// may leave the parameter range by whole periods: placing it in a period is
// the caller's choice). Where the surface collapses (a pole) the
// parameter along the collapsed side is taken from the neighbouring points.
// The 2D curve is made of C1-joined cubic segments over the 3D curve's own
// parameter range (a straight line when that is close enough), refined
// until its image stays within the fitting tolerance of the 3D curve.
#ifndef UV_MK_PCRV_BY_INVERSION_H
#define UV_MK_PCRV_BY_INVERSION_H

#include "nurbs/zb/zb_types.h"

extern "C" {

enum : int {
    UV_MKPCRV_RC_INPUT = 1,     // null surface or curve, a boundary code above 4
    UV_MKPCRV_RC_DATA = 2,      // the curve or the surface cannot be read or evaluated
    UV_MKPCRV_RC_OFF = 3,       // the curve leaves the surface by more than the tolerance
    UV_MKPCRV_RC_ACCURACY = 4,  // no 2D curve within the tolerance
    UV_MKPCRV_RC_BUILD = 5      // the 2D record cannot be made
};

// Seam codes: the 2D curve runs along the seam of a surface closed in u
// (UV_SEAM_U) or in v (UV_SEAM_V).
enum : int { UV_SEAM_NONE = 0, UV_SEAM_U = 13, UV_SEAM_V = 23 };

// iBoundary 1 to 4 puts the curve onto the surface side u-min, u-max,
// v-min, v-max; 0 leaves it free. *ppz2D must hold null; the caller frees
// the new record (nwFreNbs). *pdGap (optional, written also on failure)
// the largest 3D distance measured between the 3D curve and the surface at
// the samples or the image of the final 2D curve; *piPole
// (optional) 1 when the curve touches a pole; *piSeam (optional) a seam
// code. 0, or a UV_MKPCRV_RC code after one error-stack entry.
int uvMkPCrvByInversion(const NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int iBoundary, NW_CURVE** ppz2D,
                        double* pdGap, int* piPole, int* piSeam);

} // extern "C"

#endif
