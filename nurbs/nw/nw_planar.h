// Analyses of curves: planarity with the best plane, recognition of a conic
// (line, parabola, hyperbola, circle, ellipse) and change of dimension and
// rational form. Functions return 0 or a positive code after one
// error-stack entry.
#ifndef NW_PLANAR_H
#define NW_PLANAR_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

// *piFlag: -1 control points on a line, 0 not planar, 1 planar with the
// plane's point and unit normal written to the outputs given (each optional).
int nwPlnChk(const ZB_TOL* pzTol, const NW_CURVE* pzCurve, int32_t* piFlag, double* adPlanePoint,
             double* adPlaneNormal);

// *piKind: 0 none, 1 line (order 2), 2 parabola, 3 hyperbola, 4 circle,
// 5 ellipse. For kinds 2 to 5 the origin (centre, or focus of parabola and
// hyperbola), the u and v axis vectors scaled by the conic's lengths and the
// angles of the start and end point (radians) are written.
int nwCvNbCo(const ZB_TOL* pzTol, const NW_CURVE* pzCurve, int32_t* piKind, double* adOrigin, double* adUVec,
             double* adVVec, double* pdBegin, double* pdEnd);

// Sets dim and ratflg and converts the control points; on failure the curve
// is left as it was.
int nwMdDmRtCp(const ZB_TOL* pzTol, int32_t iDim, int32_t iRat, NW_CURVE* pzCurve);
int nwMdDmCp(const ZB_TOL* pzTol, int32_t iDim, NW_CURVE* pzCurve);
int nwMdRtCp(const ZB_TOL* pzTol, int32_t iRat, NW_CURVE* pzCurve);

} // extern "C"

#endif
