// Axis-aligned boxes of curves and surfaces, from the convex hull of their
// control points (positive weights): the box of all control points, the same
// widened by a margin, a tight box of a whole curve from its control polygon
// refined at sample parameters, and boxes of parameter sub-ranges built span
// by span from Bezier points. Codes: 0 success; see each function for which
// ones push an error-stack entry.
//
// Extreme points are six triples: smallest x, largest x, smallest y, largest
// y, smallest z, largest z. On ties the point met first stays.
#ifndef ZB_BOX_H
#define ZB_BOX_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

// Box of the control points in the first iDim (2 or 3) coordinates. 1 without
// an entry for another iDim or a rational weight strictly inside (-eps, eps).
int nwBoxNbs2_2(double dEps, const NW_CURVE* pzCurve, int iDim, double* adMin, double* adMax);
int nwBoxNbs2(const ZB_TOL* pzTol, const NW_CURVE* pzCurve, int iDim, double* adMin, double* adMax);
// adBox: minimum corner then maximum corner, widened by dMargin on every side.
int nwGet3DBoxFromCpt(double dEps, double dMargin, const NW_CURVE* pzCurve, double adBox[6]);

int nfBoxNbf2_2(double dEps, const NF_SURFACE* pzSurface, double adMin[3], double adMax[3]);
int nfBoxNbf2(const ZB_TOL* pzTol, const NF_SURFACE* pzSurface, double adMin[3], double adMax[3]);
int nfGet3DBoxFromCpt(double dEps, double dMargin, const NF_SURFACE* pzSurface, double adBox[6]);

// Extreme points of the control polygon refined so that it passes through
// the curve at sample parameters of every span.
int nwBoxNbs3(const ZB_TOL* pzTol, const NW_CURVE* pzCurve, double adMinX[3], double adMaxX[3], double adMinY[3],
              double adMaxY[3], double adMinZ[3], double adMaxZ[3]);
// The box of those extreme points; outputs untouched on failure. No entry of
// its own.
int nwBoxNbs(const ZB_TOL* pzTol, const NW_CURVE* pzCurve, double adMin[3], double adMax[3]);

// Extreme Bezier points of span iSeg restricted to [a, b], orders up to 4;
// uses the curve's attached de Boor area.
int nwBoxSeg(const ZB_TOL* pzTol, int32_t iSeg, double a, double b, NW_CURVE* pzCurve, double adMinX[3],
             double adMaxX[3], double adMinY[3], double adMaxY[3], double adMinZ[3], double adMaxZ[3]);
// nwBoxSeg for orders up to 4, else the same by knot insertion; failures
// come back as 10 c + 1 and 10 c + 2, with no entry of its own.
int nwBoxSegExtPnt(const ZB_TOL* pzTol, int32_t iSeg, double a, double b, NW_CURVE* pzCurve, double adMinX[3],
                   double adMaxX[3], double adMinY[3], double adMaxY[3], double adMinZ[3], double adMaxZ[3]);
int nwBoxSegMinMax(const ZB_TOL* pzTol, int32_t iSeg, double a, double b, NW_CURVE* pzCurve, double adMin[3],
                   double adMax[3]);
// Box of the curve piece over [tb, te].
int nwBoxSeg2(const ZB_TOL* pzTol, NW_CURVE* pzCurve, double tb, double te, double adMin[3], double adMax[3]);

// Box of the control points of patch (iu, iv) (span indices).
int nfBx1Seg(const ZB_TOL* pzTol, int32_t iu, int32_t iv, const NF_SURFACE* pzSurface, double adMin[3],
             double adMax[3]);
// Box of the surface piece over [ub, ue] x [vb, ve].
int nfBoxSeg2(const ZB_TOL* pzTol, const NF_SURFACE* pzSurface, double ub, double ue, double vb, double ve,
              double adMin[3], double adMax[3]);

} // extern "C"

#endif
