// The NURBS net of a plane rebuilt from its plane form: orders 2 x 2 over
// the unit square, weights 1, the form's bounded rectangle as its corners.
#ifndef GM_CALC_NURBS_FROM_PLANE_H
#define GM_CALC_NURBS_FROM_PLANE_H

#include "nurbs/zb/zb_types.h"

// Corners P1 = O + a U + c V, P2 = O + a U + d V, P3 = O + b U + c V,
// P4 = O + b U + d V for the form's ranges [a, b] x [c, d]; the new surface
// (type 1, a copy of the form attached, flags decided) belongs to the
// caller, also when a step after its construction fails. *ppzSurface must
// hold null. 0; 1 the form (also null arguments); 2 construction; 5 the
// type; 3 copying, 4 attaching the form; 6 the flags.
int ap_RecalcSurfFromPlane(const double adTol[3], const NF_PLANE* pzPlane, NF_SURFACE** ppzSurface);

#endif
