// Filling the undetermined flags of a NURBS curve record: planar, analytic
// type, open/closed and rational. The kernel's names of the geometry
// routines gr_CheckNbcFlagAll, gr_CheckNbcOpnCls, gr_CheckNbcPlanar and
// gr_CheckNbcType, whose codes they return. Outputs may be null.
#ifndef GM_CHECK_NBC_FLAG_ALL_H
#define GM_CHECK_NBC_FLAG_ALL_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. Planar, type, open/closed
// (always decided again, with the closing tolerance) and rational, in that
// order; flags already decided stay.
int gm_CheckNbcFlagAll(const double adTol[3], double dCloseTol, NW_CURVE* pzCurve);
// The open/closed flag of the curve (0 open, 1 closed, 2 periodic), decided
// by the library with the closing tolerance and stored.
int gm_CheckNbcOpnCls(const double adTol[3], double dCloseTol, NW_CURVE* pzCurve, int* piFlag);
// The planar flag; an undecided one decided by nwPlnChk and stored.
int gm_CheckNbcPlanar(const double adTol[3], NW_CURVE* pzCurve, int* piFlag);
// The analytic type; an undecided one recognised (1 line, 3 circle; for a
// planar curve 5 parabola, 6 hyperbola, 4 ellipse; else 0) and stored.
int gm_CheckNbcType(const double adTol[3], NW_CURVE* pzCurve, int* piType);

#endif
