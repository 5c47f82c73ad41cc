// Interpolating curves through 3D point rows: a B-spline of a chosen order
// or the Bessel cubic spline, and a straight line where the row is straight.
#ifndef GM_INTERPOL_PNTS_BY_BSPLINE_CRV_H
#define GM_INTERPOL_PNTS_BY_BSPLINE_CRV_H

#include "nurbs/zb/zb_types.h"

// Interpolation methods.
enum : int { GM_INTERPOL_GENERAL = 0, GM_INTERPOL_CUBIC_BESSEL = 1 };

// adTol: point coincidence, underflow, fitting. Method 0 interpolates by
// nwCvInterp of iOrder; method 1 by the Bessel cubic spline at chord-length
// parameters whatever the order. The curve goes to *ppzCurve when given
// (freed by the caller with nwFreNbs). 11 null points; 12 n < 2; 13 order
// below 2; 14 n below the order; 21 nwCvInterp; 31, 32 no memory; 33 the
// parameters ("no length"); 34 the cubic spline.
int gm_InterpolPntsByBsplineCrv(const double adTol[3], const double* adPoints, int n, int iMethod, int iOrder,
                                NW_CURVE** ppzCurve);

// The line from the first to the last point when no inner point lies
// farther than the fitting tolerance from that chord, else the Bessel cubic
// spline through all points. 1 n < 2; 13 a distance or the line failed;
// 21 the interpolation failed.
int gm_InterpolatePointByCrv(const double adTol[3], int n, const double* adPoints, NW_CURVE** ppzCurve);

#endif
