// Undecided planar, type, open/closed and rational flags of a curve,
// decided and stored. Outputs may be null. Failures go onto the error
// stack whatever the debug level (gr_CheckNbcOpnCls: as logging says) and
// return the callee's code.
#ifndef GR_CHECK_NBC_FLAG_ALL_H
#define GR_CHECK_NBC_FLAG_ALL_H

#include "nurbs/zb/zb_types.h"

// Planar, type, open/closed (dCloseTol), rational (underflow tolerance).
int gr_CheckNbcFlagAll(const double adTol[3], double dCloseTol, NW_CURVE* pzCurve);
// Planar (1) exactly when the library's planarity check within the fitting
// tolerance says so; a decided flag is kept.
int gr_CheckNbcPlanar(const double adTol[3], NW_CURVE* pzCurve, int* piFlag);
// A decided type is kept; otherwise st_CheckAnalyticCurve decides it.
int gr_CheckNbcType(const double adTol[3], NW_CURVE* pzCurve, int* piType);
// Asks the library every time and keeps what it stores.
int gr_CheckNbcOpnCls(const double adTol[3], double dCloseTol, NW_CURVE* pzCurve, int* piFlag);
// Rational when a weight differs from 1 by more than dWeightTol; a decided flag is kept.
int gr_CheckNbcRational(const double adTol[3], double dWeightTol, NW_CURVE* pzCurve, int* piFlag);
// 1 line, 3 circle (within the fitting tolerance); for a planar curve the
// conic: 5 parabola, 6 hyperbola, 4 circle or ellipse; else 0.
int st_CheckAnalyticCurve(const double adTol[3], NW_CURVE* pzCurve, int* piType);

#endif
