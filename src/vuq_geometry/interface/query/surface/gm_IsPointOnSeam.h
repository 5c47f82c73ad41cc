// Whether a parameter lies on a boundary of a NURBS surface in one
// direction: the boundary of that direction nearer to the parameter (the
// start one below the middle of the range, else the end one) is evaluated
// at the other parameter and compared with the point. On a closed
// direction that boundary is the seam.
#ifndef GM_IS_POINT_ON_SEAM_H
#define GM_IS_POINT_ON_SEAM_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting (the fitting tolerance is the
// distance). iDirection 0 u, 1 v. adPoint may be null (distance 0). *piSide
// 1 the start boundary, 2 the end one, 0 neither. 0; 1 null arguments or a
// direction other than 0 and 1; 2 the range; 3 the evaluation.
int gm_IsPointOnSeam(const double adTol[3], const NF_SURFACE* pzSurface, int iDirection, const double adUv[2],
                     const double adPoint[3], int* piSide);

#endif
