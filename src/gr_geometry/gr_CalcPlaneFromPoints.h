// Bounded planes through points.
#ifndef GR_CALC_PLANE_FROM_POINTS_H
#define GR_CALC_PLANE_FROM_POINTS_H

#include "nurbs/zb/zb_types.h"

// The plane through three points (nine doubles): origin P0, unit u towards
// P1, unit normal (P1 - P0) x (P2 - P0), v = normal x u, both ranges 0 .. 1.
// *ppzPlane is nulled first and on success receives a new record (free it
// with nfFreGeo). adTol: point coincidence, underflow, fitting (the
// underflow value is the zero length).
// 0; 1 null argument ("NULL pointer"); -1 coincident or collinear points
// (nothing reported); 21 the record cannot be made.
int gm_CalcPlaneFrom3Points(const double adTol[3], const double adPoints[9], NF_PLANE** ppzPlane);

#endif
