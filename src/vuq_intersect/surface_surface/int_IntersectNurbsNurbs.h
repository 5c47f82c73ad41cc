// The points where two NURBS curves meet, as pairs of curve parameters:
// both curves are cut into sample intervals (the knot spans, each in three
// for a rational curve), pairs of intervals whose boxes meet are bisected
// until the pieces are small, and each interval pair yields at most one
// answer.
#ifndef INT_INTERSECT_NURBS_NURBS_H
#define INT_INTERSECT_NURBS_NURBS_H

#include "nurbs/zb/zb_types.h"

// adTol[0]: the distance within which the curves meet (boxes, duplicates;
// half of it is the answer size of the bisection); adTol[1]: the parameter
// tolerance. *pnAnswer comes in as the room of aadAnswer (pairs: parameter
// on the first curve, on the second), at least 1, and goes out as the
// number found. Answers within adTol[0] of an earlier one on the first curve
// count once. The table's room is filled: the answers sorted by the first
// parameter (equal ones in the order found), then zeros; curves whose boxes
// lie apart leave it untouched.
// 0; -1 more answers than room (the table holds the room's number, sorted);
// errors on the NURBS library's error stack under "df_ItNbNb": 1, 2
// nwGetInt; 3, 4 nwBoxNbs; 5 memory; 6 a null argument, a room below 1 or
// a curve with a value that is not finite (ac_IsNbcFinite);
// 11, 12 gm_CheckNbcRational; 13, 14 gm_SamplePointsOnCurve; 21, 31
// nwGetIs; 22, 32 sp_BoxSeg; 23, 33 apStEPST; 34 the bisection; 35
// apStAnsr (first, second curve).
int int_IntersectNurbsNurbs(const double adTol[3], NW_CURVE* pzCurve1, NW_CURVE* pzCurve2, int* pnAnswer,
                            double (*aadAnswer)[2]);

#endif
