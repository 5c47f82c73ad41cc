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

// The plane through n points (three doubles each): three points by the
// routine above, more by a best-fit plane (iVariant non-zero: in-plane axes
// along the best-fit line of the points), its ranges the extent of the
// points in it. *ppzPlane as above. 0; 1 fewer than 3 points; 2 null
// argument; 3 the three-point plane failed (collinear points too); 11 the
// fit failed; 21 the record cannot be made.
int gr_CalcPlaneFromPoints(const double adTol[3], int iVariant, int n, const double* adPoints, NF_PLANE** ppzPlane);
// The geometry wrappers: variant 0, and the variant given.
int gm_CalcPlaneFromPoints(const double adTol[3], int n, const double* adPoints, NF_PLANE** ppzPlane);
int gm_CalcPlaneFromPoints2(const double adTol[3], int iVariant, int n, const double* adPoints, NF_PLANE** ppzPlane);

#endif
