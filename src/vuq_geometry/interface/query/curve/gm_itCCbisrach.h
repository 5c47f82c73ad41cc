// One bisection search for an intersection of two curves near a parameter
// pair.
#ifndef GM_IT_CC_BISRACH_H
#define GM_IT_CC_BISRACH_H

#include "gr_geometry/routines/intersection/gr_CurveIntersectionRecords.h"
#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. The record is written only
// on success. gr_itCCbisrach's codes: 0; 1 a missing argument; 11 the
// search failed.
int gm_itCCbisrach(const double adTol[3], const NW_CURVE* pzA, const NW_CURVE* pzB, double tA, double tB,
                   CurveBisectionResult* pzResult);

#endif
