// Filling the undetermined flags of a NURBS curve record: planar, analytic
// type, open/closed (always decided again, with the closing tolerance) and
// rational, in that order. Flags already decided stay.
#ifndef GM_CHECK_NBC_FLAG_ALL_H
#define GM_CHECK_NBC_FLAG_ALL_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. 0; 1 null arguments; 2
// planarity; 3 analytic type; 4 open/closed; 5 rational.
int gm_CheckNbcFlagAll(const double adTol[3], double dCloseTol, NW_CURVE* pzCurve);

// The open/closed flag of the curve (0 open, 1 closed, 2 periodic): an
// undetermined one decided by the library with the closing tolerance and
// stored; piFlag may be null. 0; 1 null arguments; else the library's code.
int gm_CheckNbcOpnCls(const double adTol[3], double dCloseTol, NW_CURVE* pzCurve, int* piFlag);

// The planar flag; an undecided one decided by nwPlnChk and stored
// (gr_CheckNbcPlanar, whose codes it returns). piFlag may be null.
int gm_CheckNbcPlanar(const double adTol[3], NW_CURVE* pzCurve, int* piFlag);
// The analytic type; an undecided one recognised (1 line, 3 circle; for a
// planar curve 5 parabola, 6 hyperbola, 4 ellipse; else 0) and stored
// (gr_CheckNbcType, whose codes it returns). piType may be null.
int gm_CheckNbcType(const double adTol[3], NW_CURVE* pzCurve, int* piType);

#endif
