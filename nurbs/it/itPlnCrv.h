// Where a NURBS curve (2D or 3D) crosses or touches a plane: a sign pass over
// the control polygon picks the knot spans that can meet the plane, each is
// sampled at 2 x order + 1 points, neighbouring samples are resolved by
// bisection (directly, or either side of an extremum of the distance), and
// repeats are dropped.
//
// Tolerances come as the pair (pnttol, undflw) of the record; fittol is not
// read. Each entry requires undflw <= pnttol^2. Failures push one entry on
// the calling thread's error stack and return a positive code.
#ifndef IT_PLN_CRV_H
#define IT_PLN_CRV_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

// u and v are the point's coordinates along the plane's u and v directions,
// measured from its origin.
typedef struct IT_PLANE_CURVE_POINT {
    double pnt[3];
    double u;
    double v;
    double t;
} IT_PLANE_CURVE_POINT;

// All intersection points in ascending curve parameter. *ppzPoints is a new
// block the caller releases with free(); null with *pnCount 0 when there are
// none or on failure. *piInPlane is 1 when every control point lies on the
// plane (then no points are reported). The thread tolerances are the pair
// (fitting 2 pnttol) during the call and the caller's again afterwards.
int itPlnCrv(const ZB_TOL* pzTol, const NF_PLANE* pzPlane, const NW_CURVE* pzCrv, int32_t* pnCount,
             IT_PLANE_CURVE_POINT** ppzPoints, int32_t* piInPlane);

// Side of a point: 0 within pnttol / 2 of the plane, 1 above (along the
// normal), 2 below; the distance is unsigned.
int itPLuplow(const ZB_TOL* pzTol, const double adPnt[3], const NF_PLANE* pzPlane, int32_t* piSide, double* pdDist,
              double* pdU, double* pdV);

// The crossing inside [t0, t1], whose ends lie on opposite sides or on the
// plane. adRecord: x, y, z, u, v, t. *piKind 1 the point at t0, 2 at t1,
// 0 found inside.
int itPCbisrch(const ZB_TOL* pzTol, const NF_PLANE* pzPlane, const NW_CURVE* pzCrv, double t0, double t1,
               double adRecord[6], int32_t* piKind);

} // extern "C"

#endif
