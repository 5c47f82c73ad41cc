// Moving the seam of a closed surface.
#ifndef GM_ROTATE_NBF_H
#define GM_ROTATE_NBF_H

#include "nurbs/zb/zb_types.h"

// A new surface (nfFreNbf), the given one re-parameterised so that direction
// iDir (0 u, 1 v) starts at t: it runs from t to the old end, goes on from
// the old start and ends at t again, normalised to [0, 1] in both
// directions. The geometry stays exactly; the rotation parameter, normal
// direction, the open/closed, pole and rational flags of both directions
// and the type code are those of the input (the analytic form is not carried over). The
// direction must close: its first and last rows of control points hold the
// same points.
//
// 0; 1 null arguments or a direction other than 0 and 1 ("NULL pointer");
// 11 start, 12 end parameter; 13 tolerances; 14 "invalid input (rotation
// position)" for t outside [start + underflow, end - underflow]; 21 the
// break at t; 22 the join (also a direction that does not close); 30
// normalisation; 31 flag copy; 32 and 33 the type code. *ppzResult is null
// after any failure.
int gm_RotateNbf(int iDir, double t, const NF_SURFACE* pzSurface, NF_SURFACE** ppzResult);

#endif
