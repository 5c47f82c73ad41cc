// Curves that are almost but not exactly collapsed (control points crowded
// together, nearly coincident end or joint control points), and surfaces
// with such boundaries.
#ifndef GM_CHECK_NBF_HAS_BAD_DEGEN_BOUNDARY_H
#define GM_CHECK_NBF_HAS_BAD_DEGEN_BOUNDARY_H

#include "nurbs/zb/zb_types.h"

// iSwitch 1: the piecewise Bezier polygon lies within legs of dDist (flag
// 1), or has a leg below the underflow tolerance (flag 2); 2: the first or
// last leg, or a leg at a joint of multiplicity order - 1, is shorter than
// 1e-5 / (order - 1); 3: the points at the distinct knots lie within dDist
// of the first (dDist doubled for a multi-span Bezier curve, halved for
// another multi-span curve). *piFlag 0 not bad, set on success only.
// adEndLegs: the first and last leg of the working polygon; adEndKnotGaps:
// the first and last span between distinct knots (both optional, cleared
// on entry). 0; 1 "NULL pointer"; 2 "invalid input (iSwitch)"; 11 copy; 12
// knot completion; 13 control points; 14 "invalid num of cpts"; 15 distinct
// knots; 32 "invalid num of knots"; 21 to 29 control points and knots; 31
// the Bezier test; 33 an evaluation; 51 end legs.
int gm_CheckNbcIsBadDegen(const double adTol[3], double dDist, const NW_CURVE* pzCurve, int iSwitch, int* piFlag,
                          double adEndLegs[2], double adEndKnotGaps[2]);

// The four boundaries u0, u1, v0, v1 in turn; an exactly degenerate one is
// skipped and its flag left as it was. The pair arrays hold four pairs. 0;
// 1 "NULL pointer"; 13 a boundary curve; 14 a boundary check.
int gm_CheckNbfHasBadDegenBoundary(const double adTol[3], double dDist, NF_SURFACE* pzSurface, int iSwitch,
                                   int aiFlag[4], double adEndLegs[8], double adEndKnotGaps[8]);

#endif
