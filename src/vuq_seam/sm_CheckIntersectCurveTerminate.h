// Whether a point of a curve lies at one of its ends.
#ifndef SM_CHECK_INTERSECT_CURVE_TERMINATE_H
#define SM_CHECK_INTERSECT_CURVE_TERMINATE_H

#include "nurbs/zb/zb_types.h"

enum SmCurveEnd { SM_END_NONE = 0, SM_END_START = 1, SM_END_END = 2 };

// *piEnd: SM_END_START when t lies in the first half of the curve's range and
// adPoint closer than adTol[0] to its start point; SM_END_END for the second
// half and the end point; else SM_END_NONE. 0; 100 a null argument; 110, 120
// the start and end parameters; 130, 140 the start and end points.
int sm_CheckIntersectCurveTerminate(const double adTol[3], double t, const double adPoint[3], const NW_CURVE* pzCurve,
                                    int* piEnd);

#endif
