// A planar NURBS curve classified as a conic (gr_cvnbco, whose codes it
// returns): *piKind 0 none, 1 line, 2 parabola, 3 hyperbola, 4 circle, 5
// ellipse, with the centre (or focus), the two axis vectors scaled by the
// conic's lengths and the angles of its ends. Every output but piKind may be null.
#ifndef AX_CVNBCO_H
#define AX_CVNBCO_H

#include "nurbs/zb/zb_types.h"

int ax_cvnbco(const double adTol[3], NW_CURVE* pzCurve, int* piKind, double adCentre[3], double adAxis1[3],
              double adAxis2[3], double* pdStart, double* pdEnd);

#endif
