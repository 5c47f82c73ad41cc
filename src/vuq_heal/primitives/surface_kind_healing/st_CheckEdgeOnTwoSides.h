// Whether an edge curve runs along sides of the surfaces of both its faces.
#ifndef ST_CHECK_EDGE_ON_TWO_SIDES_H
#define ST_CHECK_EDGE_ON_TWO_SIDES_H

#include "nurbs/zb/zb_types.h"

// *pbCoincident 1 when every sample of P (its knots and 2 x order steps
// per span) lies within the fitting tolerance of Q. 0; 1 no memory or null
// arguments; else the callee's code x 100 + the step: 3 P's data, 10 its
// knots, 11 a point of P, 15 the projection onto Q.
int CheckCoincident(const double adTol[3], NW_CURVE* pzP, NW_CURVE* pzQ, int* pbCoincident);

// iFlagA, iFlagB boundary flags of the edge's uv-curves on A and B. *pbGapA
// (*pbGapB) 1 when the flag is 1 to 4 and the curve does not lie along that
// side of A (B), else 0. 0; 1 a null output; else the failing callee's code.
int st_CheckEdgeOnTwoSides(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurfA, NF_SURFACE* pzSurfB,
                           int iFlagA, int iFlagB, int* pbGapA, int* pbGapB);

#endif
