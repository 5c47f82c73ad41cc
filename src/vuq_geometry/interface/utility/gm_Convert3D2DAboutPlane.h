// Points and NURBS curves moved between model space and the frame of an
// analytic plane. Frame coordinates (s, t) are lengths along the unit u and
// v directions from the plane's origin (mode 0), or fractions of the plane's
// parameter ranges from its (u-min, v-min) corner (mode 1). A 3D point off
// the plane converts to the (s, t) of its foot along the normal.
//
// adTol: point coincidence, underflow, fitting; only the underflow value is
// used, as the zero length of the directions and the singularity limit of
// the inversion. Every failure is pushed under the function's name and the
// output is left unwritten.
#ifndef GM_CONVERT_3D_2D_ABOUT_PLANE_H
#define GM_CONVERT_3D_2D_ABOUT_PLANE_H

#include "nurbs/zb/zb_types.h"

enum : int {
    GM_PLANE_FRAME_PLAIN = 0,
    GM_PLANE_FRAME_NORMALISED = 1,
};

// 0; 1 null argument; 11 the plane matrix (unreadable plane, zero u or v
// direction); 21 the inverse (3D to 2D only).
int gm_ConvertPnt2Dto3D(const double adTol[3], const NF_PLANE* pzPlane, const double adPnt2D[2], double adPnt3D[3]);
int gm_ConvertPnt3Dto2D(const double adTol[3], const NF_PLANE* pzPlane, const double adPnt3D[3], double adPnt2D[2]);
int gm_ConvertPnt3Dto2D_2(const double adTol[3], int iMode, const NF_PLANE* pzPlane, const double adPnt3D[3],
                          double adPnt2D[2]);

// A new curve (the caller frees it with nwFreNbs) whose control points are
// those of pzCurve moved into the other space; knots, order and weights
// stay. A curve in frame coordinates holds (s, t, 0).
// 2D to 3D: 0; 1 null pointer; 11 matrix; 21 copy; 31 transform.
int gm_ConvertNbc2Dto3D(const double adTol[3], const NF_PLANE* pzPlane, const NW_CURVE* pzCurve,
                        NW_CURVE** ppzNewCurve);
// 3D to 2D: 0; 1 null pointer; 2 matrix; 3 copy; 4 transform.
int gm_ConvertNbc3Dto2D(const double adTol[3], int iMode, const NF_PLANE* pzPlane, const NW_CURVE* pzCurve,
                        NW_CURVE** ppzNewCurve);
// As gm_ConvertNbc2Dto3D on the given curve itself: 0; 1 null pointer;
// 11 matrix; 31 transform (the curve is then unchanged).
int gm_MoveNbc2Dto3D(const double adTol[3], const NF_PLANE* pzPlane, NW_CURVE* pzCurve);

#endif
