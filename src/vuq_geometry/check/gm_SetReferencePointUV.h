// The (u, v) of a point on a surface, taken on the side of a seam that a
// reference direction leaves towards.
#ifndef GM_SET_REFERENCE_POINT_UV_H
#define GM_SET_REFERENCE_POINT_UV_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting; dTol decides whether the
// surface is closed and whether a v-seam point is the point. adUVIn: the
// point's (u, v), or null to project the point. In a closed or periodic
// direction a parameter within the model's UV tolerance 0 of either end
// becomes the start when the reference direction runs along the derivative
// there, else the end. 0; 1 "NULL Pointer"; 11 the projection, 12 the
// evaluation, 21 the open/closed status, 22 the UV tolerance, 23 the
// parameter range, 41 and 42 the seam evaluations failed (adUVOut may then
// hold the unadjusted values).
int gm_SetReferencePointUV(const double adTol[3], double dTol, const double adPoint[3], const double adRefDir[3],
                           NF_SURFACE* pzSurface, const double* adUVIn, double adUVOut[2]);

#endif
