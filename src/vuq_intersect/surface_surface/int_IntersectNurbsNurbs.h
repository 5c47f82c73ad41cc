// The points where two NURBS curves meet, as pairs of curve parameters.
#ifndef INT_INTERSECT_NURBS_NURBS_H
#define INT_INTERSECT_NURBS_NURBS_H

#include "nurbs/zb/zb_types.h"

// *pnAnswer comes in as the room of aadAnswer (pairs: parameter on the
// first curve, on the second) and goes out as the number found, sorted by
// the first parameter; points closer than adTol[0] count as meeting.
// 0; -1 more answers than room (the table holds the first ones); 1 a null
// argument; 13, 14 sampling the first or second curve. Until the span-box
// subdivision is built the search starts from the nearest sample pairs and
// refines them by bisection.
int int_IntersectNurbsNurbs(const double adTol[3], NW_CURVE* pzCurve1, NW_CURVE* pzCurve2, int* pnAnswer,
                            double (*aadAnswer)[2]);

#endif
